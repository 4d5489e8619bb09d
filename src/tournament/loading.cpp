#include "tournament/loading.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/kept_files.h"
#include "tournament/aliases.h"
#include "tournament/binding.h"
#include "tournament/defaults.h"
#include "tournament/line_decisions.h"
#include "tournament/published_pages.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"
#include "tournament/upgrades.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace tournament {
namespace {

/// Games and scores are entered in the confirmation window, so a tournament that records them needs it.
void TurnConfirmationOn(AppState& state, const TourRecord& tour) {
    if (IsUntitled(tour) ||
        !((tour.IsDrawn() && tour.RecordScores) || (tour.RecordGames && !state.mysettings.ConfirmWinner)))
        return;
    state.mysettings.ConfirmWinner = true;
    state.SaveSettings();
    state.prompts.Tell("This tournament settings indicates that 'Games' and/or 'Scores' were recorded.  Your Confirm "
                       "setting has been set ON.");
}

/// Binds a tournament that has no database, or no registrations, to this one. False when it belongs to another.
bool BindToDatabase(TourRecord& tour, const PlayerFile& players) {
    const bool nobodyRegistered = std::all_of(tour.RosterSex.begin() + 1, tour.RosterSex.end(),
                                              [](SexCode sex) { return sex == SexCode::Empty; });
    if (tour.DatabaseId.Raw() == UnboundDatabaseId || nobodyRegistered)
        tour.DatabaseId = players.DatabaseId();
    return tour.DatabaseId.Raw() == players.DatabaseId();
}

void TellOfForeignDatabase(Prompts& prompts, const TourRecord& tour) {
    prompts.Tell("The " + tour.TourName.Trimmed() +
                 " tournament was not created and setup using the Player Database currently residing on this PC." +
                 (tour.IsDrawn() ? "  The tournament can still be accessed, but without database support.  Hit the "
                                   "'Print' icon and select 'Roster list' to retrieve vital tournament data."
                                 : "  Since registrations already exist and the tournament is not yet in progress, it "
                                   "can only be loaded using the original 'Player.plr' database.  A new tournament "
                                   "will now open..."));
}

/// The record is made ready on the side, so timers that tick behind a message still see the last tournament whole.
/// `kept`: the file was kept as it was, since its next save changes it. `toKeep`: it is to be kept so before the first
/// write that lands, since it could not be written now.
Opening SetTour(AppState& state, TourRecord tour, const QString& path, bool kept = false, bool toKeep = false) {
    const QScopedValueRollback busy(state.Busy, true);
    tour.FileTitle = QFileInfo(path).fileName();
    const auto closedName = tour.Closed ? tour.TourName : decltype(tour.TourName)();
    tour.TourName = DisplayName(QFileInfo(path).fileName());
    const LoserOrder loserOrder = LoserOrderOf(tour);
    Upgrade(tour);
    Normalize(tour);
    TurnConfirmationOn(state, tour);

    const bool databaseSupport = BindToDatabase(tour, state.players);
    RosterBinding binding;
    std::vector<LineDecision> unstored;
    if (databaseSupport) {
        binding = BindRosterToRecords(state, tour, path, unstored);
    } else {
        TellOfForeignDatabase(state.prompts, tour);
        if (!tour.IsDrawn())
            return Opening::Refused;
    }
    if (tour.IsDrawn())
        tour.SetupLocked = true;
    if (!tour.WebLink.IsBlank())
        tour.WebLink = TournamentPage(state.myhall.WebBaseUrl.Trimmed(), tour.WebTourId.Trimmed());

    state.mytour = tour;
    state.DatabaseSupport = databaseSupport;
    state.Binding = binding;
    state.ClosedName = closedName;
    state.loserOrder = loserOrder;
    state.LateEntryId = 0;
    state.clocks.LoadData(tour);
    UpdateTourName(state, path);
    // Before anyone acts on its loading. What the opening made of a file that was kept as it was is its own until a
    // save writes it, so the decisions told to the operator are kept, and not made again at the next opening. The
    // decisions that the file could not take are the program's, not the operator's: they alone don't make the
    // tournament one to save, and each chance to write the file puts them in.
    state.TourOnDisk = IsUntitled(state.mytour) || kept ? QByteArray() : EncodeRecord(state.mytour);
    state.DecisionsUnstored = std::move(unstored);
    state.DecisionsLossTold = false;
    state.TourToKeep = toKeep ? path : QString();
    emit state.TourLoaded();
    emit state.TourChanged();
    return Opening::Opened;
}

enum class Keeping {
    /// Its next save changes nothing that the operator didn't.
    AsItIs,
    /// Its next save would change it, but it can't be written now: it is kept before the first write that lands.
    Later,
    /// Its next save changes it, and a copy keeps it as it was.
    Kept,
    /// It could be saved over, but no copy of it could be made.
    Refused,
};

/// A file that its next save would change beyond what the operator did is kept as it was before it is opened, and
/// told once: one of another length than a tournament's, which the save would cut or fill, one that an upgrade
/// changes or whose mark no release wrote, and one whose payout table is put right.
Keeping KeepBeforeChange(AppState& state, const TourFile& file, const QString& path) {
    constexpr qint64 Length = RecordSize<TourRecord>;
    std::optional<QString> changes = UpgradeNotice(file, path);
    if (const std::optional<QString> payout = PayoutNotice(file, path))
        changes = changes ? *changes + "  " + *payout : *payout;
    if (!file.WrongLength && !changes)
        return Keeping::AsItIs;
    const auto tell = [&](const QString& text) { state.prompts.Tell(text, {}, Severity::Exclamation); };
    // A file set aside by renaming it is gone from its place once kept, so its length is taken first.
    const qint64 size = QFileInfo(path).size();
    const bool writable = MayReplace(path);
    const std::optional<QString> kept = writable ? KeepBeside(path, Length) : std::nullopt;
    const Keeping keeping = !writable ? Keeping::Later : kept ? Keeping::Kept : Keeping::Refused;
    if (!file.WrongLength) {
        if (!writable)
            tell(*changes + "  It can't be written, so it stays as it is.");
        else if (!kept)
            tell(*changes + "  No copy of it could be made, so it is not opened: its next save would lose what it "
                            "holds now.");
        else
            tell(*changes + "  The file as it was is kept as " + QDir::toNativeSeparators(*kept) + ".");
        return keeping;
    }

    const QLocale english(QLocale::English);
    QString told = "The file " + QDir::toNativeSeparators(path) + " is " + english.toString(size) + " bytes long, " +
                   (size > Length ? "longer" : "shorter") + " than a tournament file, which holds " +
                   english.toString(Length) + ".";
    if (changes)
        told += "  " + *changes;
    const QString opens = size > Length ? "the tournament opens from its first " + english.toString(Length) + " bytes"
                                        : "the tournament opens with the rest empty";
    if (!writable)
        tell(told + "  It can't be written, so it stays as it is, and " + opens + ".");
    else if (!kept)
        tell(told + "  No copy of it could be made, so it is not opened, and stays as it is.");
    else
        tell(told + "  It is kept as it was in " + QDir::toNativeSeparators(*kept) + ", and " + opens +
             "; the next save writes a file of a tournament's length.");
    return keeping;
}

} // namespace

void LoadTour(AppState& state) {
    TourRecord tour = NewTournament(state.myhall, state.mysettings);
    if (state.simulation) {
        tour.TableOpen = state.mytour.TableOpen;
        tour.SingleFinal = state.mytour.SingleFinal;
        tour.MinutesPerGame = static_cast<std::int16_t>(state.simulation->MinutesPerGame);
    }
    SetTour(state, tour, state.folders.DataFolder + tour.FileTitle.Trimmed());
}

Opening OpenTour(AppState& state, const QString& chosen) {
    // File names match in any letter case: "CUP.tor" is the file that a Save As of "CUP" replaced.
    const QString path = SpeltAsOnDisk(chosen);
    // A tournament kept outside the data folders has its temporaries of a killed save taken away here.
    RemoveLeftoversOf(path);
    const TourFile file = ReadTourFile(path);
    if (!file.Tour) {
        if (file.Error)
            state.errors.ReportError(*file.Error, "mnuOpenC");
        else
            state.prompts.Tell(QDir::toNativeSeparators(path) + " is not a tournament file, or is damaged.");
        return Opening::Failed;
    }
    const Keeping keeping = KeepBeforeChange(state, file, path);
    if (keeping == Keeping::Refused)
        return Opening::Failed;
    if (const std::optional<QString> name = NameNotice(QFileInfo(path).fileName()))
        state.prompts.Tell(*name, {}, Severity::Exclamation);
    const Opening opening = SetTour(state, *file.Tour, path, keeping == Keeping::Kept, keeping == Keeping::Later);
    if (opening == Opening::Opened && state.mytour.State == TournamentState::Completed && !state.mytour.Closed) {
        state.prompts.Tell("This tournament is currently awaiting final results confirmation.  Please right click the "
                           "current champion as listed on the chart to close the tournament and register results in "
                           "individual player's record.");
    }
    return opening;
}

} // namespace tournament
