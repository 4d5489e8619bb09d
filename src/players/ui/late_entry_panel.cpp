/*
 * Lets the operator choose a late entrant, register him with a click on the ball, or cancel the
 * choice. The panel keeps no copy of the entrant: `Refresh` asks `LateEntrant` each time. The
 * click handlers don't redraw anything themselves; that is left to the signals of `AppState`.
 */
#include "players/ui/late_entry_panel.h"

#include "bracket/statuses.h"
#include "core/color_presets.h"
#include "players/late_entry.h"
#include "toolkit/theme.h"

namespace players {

using namespace toolkit;

namespace {

// The pieces are joined without a separator, so each one but the last must end in its own space or
// line break.
constexpr auto Help =
    "You can register late-entries up to 64 players, as long as no one has completed a match.  Here are the simple "
    "steps to register a late-entry;\n\n"
    "-Select the player from your database and hit the \"Late Entry\" button. (visible if applicable.)\n"
    "-If the player qualifies, you will be returned to the bracket, his name now showing in the window.\n"
    "-Click the cue ball above his name to proceed with the registration.\n"
    "-A confirmation dialog will follow.\n"
    "-The registration will then take place, the brackets will re-adjust, and the new payout table scrolls-in.\n"
    "-The newly registered player position will flash for a few seconds.\n\n"
    "Note: Using this option when a tour features a Calcutta is risky business as wagers may have bet differently.  If "
    "your Maximum-Entry setting is already reached, you will be offered to increase your settings.  Previously paired "
    "players remain, so nobody should use this feature to sneak a Bye.  Make sure that everyone agrees to the changes "
    "(don't get in trouble!).";

Label* Text(const QString& name, const QString& text, const QRect& bounds, QWidget* parent) {
    auto* label = Make<Label>(name, parent, text);
    label->setFont(ToQFont({.Points = 8, .Bold = true}));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(bounds);
    return label;
}

} // namespace

// The "X" lies over the right end of the name: both end at 114, as 6 + 108 = 98 + 16. It must
// therefore be created after the name, so that it is stacked above it and gets the clicks there.
LateEntryPanel::LateEntryPanel(AppState& state, QWidget* parent)
    : Picture("late-entry-panel", parent), state_(state), name_(Text("lblGuyLate", "", {6, 56, 108, 18}, this)),
      cancel_(Text("lblKillLate", "X", {98, 56, 16, 18}, this)),
      calcuttaWarning_(Text("lblCalcWarning", "Calcutta", {3, 30, 42, 14}, this)) {
    setObjectName("imaPay");
    // The positions of the children are fixed pixels within the picture, so the panel takes the
    // picture's own size and isn't laid out.
    resize(sizeHint());
    SetForeColor(Text("lblLateTitle", "Late entry", {22, 4, 76, 14}, this), Ivory);
    MakeHelpMark("imaHelp_5", this, state.prompts, Help)->setGeometry(99, 4, 16, 16);
    calcuttaWarning_->setFont(ToQFont({.Points = 7}));
    calcuttaWarning_->setToolTip("A late entry changes the field that the Calcutta was auctioned on");
    SetForeColor(calcuttaWarning_, Brass);

    auto* ball = Make<PictureButton>("PicBall", this, "cue-ball");
    ball->setGeometry(44, 20, 32, 32);
    ball->setToolTip("Register the late entry");
    connect(ball, &PictureButton::clicked, this, state.errors.Guarded("PicBall", [this] { Enter(); }));
    name_->OnClick(state.errors.Guarded("lblGuyLate", [this] { Choose(); }));
    cancel_->setToolTip("Cancel this late entry");
    cancel_->OnClick(state.errors.Guarded("lblKillLate", [this] { ClearLateEntrant(state_); }));

    connect(&state, &AppState::TourChanged, this, &LateEntryPanel::Refresh);
    connect(&state, &AppState::PlayersChanged, this, &LateEntryPanel::Refresh);
    connect(&state, &AppState::SettingsChanged, this, &LateEntryPanel::Refresh);
    // The signals only report later changes, so the first state has to be fetched here, once all
    // the labels exist.
    Refresh();
}

void LateEntryPanel::Choose() {
    emit Clicked();
    // A simulation picks its entrant on the spot. In a real tournament the player comes from the
    // database, so the panel only asks for the set-up to be shown.
    if (state_.IsSimulation())
        ChooseSimulatedEntrant(state_);
    else
        emit SetupRequested();
}

void LateEntryPanel::Enter() {
    emit Clicked();
    // `Entered` is sent from the callback, not after the call, so a click on the ball alone
    // doesn't announce an entry.
    RegisterLateEntry(state_, [this](const QString& alias) { emit Entered(alias); });
}

void LateEntryPanel::Refresh() {
    const bool open = bracket::IsLateEntryOpen(state_);
    setVisible(open);
    // The entrant is looked up only while late entry is open. An empty name stands for no choice:
    // it brings up the prompt and hides the "X".
    const QString entrant = open ? LateEntrant(state_) : QString();
    name_->setText(entrant.isEmpty() ? "Select Player..." : entrant);
    cancel_->setVisible(!entrant.isEmpty());
    calcuttaWarning_->setVisible(!state_.IsSimulation() && state_.mytour.HasCalcutta());
    for (Label* label : {name_, cancel_}) {
        // The color comes from the settings, which is why `SettingsChanged` also leads here.
        SetBackColor(label, StatusColor(state_.mysettings, SlotState::InProgress));
        SetForeColor(label, Black);
    }
}

} // namespace players
