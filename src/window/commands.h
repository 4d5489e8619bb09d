#pragma once

#include "tournament/app_state.h"

#include <functional>

namespace window {

/// What the menus and the command bar offer.
enum class Command {
    Open,
    New,
    Save,
    SaveAs,
    Exit,
    TourSetup,
    HallSetup,
    Handicaps,
    Preferences,
    CopyDatabase,
    DataFolder,
    Tables,
    Ranking,
    Calcutta,
    Print,
    Compiler,
    EditAdvertising,
    ToggleAdvertising,
    Wheel,
    RosterPreview,
    RankingPreview,
    ResultsPreview,
    BreakPoolPreview,
    CalcuttaPreview,
    CalcuttaListingPreview,
    ToggleSearch,
    ToggleCalculator,
    ToggleBanner,
    Support,
    Simulator,
    Help,
    SignUp,
    About,
    EditRaces,
};

/// What the pop-up menus of a slot ask of match play.
enum class SlotCommand {
    /// The player at the slot won. On a finished match this is a correction.
    RegisterWin,
    /// Either slot of a finished match.
    EditResult,
    /// The slot of a player who is at a table.
    ReturnToWaiting,
    ReturnToInProgress,
    PlayerInfo,
    Announce,
    /// The operator has agreed to confirm the champion, whose slot it is.
    CloseTour,
};

/// The command's menu item is enabled.
bool IsAvailable(const AppState& state, Command command);

/// The refusals and warnings that come before a command. False when it must not run. `openSetup` is run when the
/// operator agrees to complete the set-up first.
bool MayRun(AppState& state, Command command, const std::function<void()>& openSetup);

/// The label under which a command's unexpected failure is reported.
QString ErrorLabel(Command command);

/// The preference that a View item turns over, or null for any other command.
Flag* HidingPreference(SettingsRecord& settings, Command command);
const Flag* HidingPreference(const SettingsRecord& settings, Command command);

/// Whether the box that a View item turns over is shown: its preference leaves it in and the layout has room for it.
bool IsBoxShown(const AppState& state, Command toggle);

} // namespace window
