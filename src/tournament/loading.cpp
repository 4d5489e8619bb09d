#include "tournament/loading.h"

#include "tournament/aliases.h"
#include "tournament/defaults.h"
#include "tournament/published_pages.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"
#include "tournament/upgrades.h"

#include <QDir>
#include <QFileInfo>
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

/// A damaged player record may hold what the database editor would refuse as an alias.
bool CannotBeAlias(const QString& alias) {
    return alias.isEmpty() || alias.compare("Bye", Qt::CaseInsensitive) == 0 ||
           alias.compare("N/A", Qt::CaseInsensitive) == 0;
}

/// What reading a roster line's player found; an unreadable one is told in its turn, among the changes.
struct AliasChange {
    int Position = 0;
    QString Before, Now;
    bool Refused = false;
    std::optional<int> UnreadableId;
};

/// Refuses the changes that would leave a blank, a reserved word or two players of one alias on the roster. Each
/// refusal keeps an alias that others may then clash with, so this goes on until nothing more is refused.
void RefuseUnusableAliases(const TourRecord& tour, std::vector<AliasChange>& changes) {
    const auto aliasAt = [&](int position) {
        const auto change = std::ranges::find(changes, position, &AliasChange::Position);
        const bool taken = change != changes.end() && !change->Refused && !change->UnreadableId;
        return taken ? change->Now : tour.RosterAlias[position].Trimmed();
    };
    for (bool refusedOne = true; refusedOne;) {
        refusedOne = false;
        for (AliasChange& change : changes) {
            if (change.Refused || change.UnreadableId)
                continue;
            const auto clashes = [&](int other) {
                return other != change.Position && aliasAt(other).compare(change.Now, Qt::CaseInsensitive) == 0;
            };
            change.Refused = CannotBeAlias(change.Now) || std::ranges::any_of(RosterPositions(tour), clashes);
            refusedOne = refusedOne || change.Refused;
        }
    }
}

void TakeOverChangedAliases(AppState& state, TourRecord& tour) {
    std::vector<AliasChange> changes;
    for (const int position : RosterPositions(tour)) {
        const int id = tour.RosterPlayerId[position];
        const std::optional<PlayerRecord> player = state.players.Read(id);
        if (!player)
            changes.push_back({.Position = position, .UnreadableId = id});
        else if (const QString before = tour.RosterAlias[position].Trimmed(), now = player->Alias.Trimmed();
                 before != now)
            changes.push_back({position, before, now});
    }
    RefuseUnusableAliases(tour, changes);

    QHash<QString, QString> renames;
    for (const AliasChange& change : changes) {
        if (change.UnreadableId) {
            state.prompts.Tell("An error occured while loading this tournament.  Please use the 'Email' button from "
                               "the upcoming window and include the tournament file (xxx.tor) as an attachment.  We "
                               "will investigate the problem promptly.");
            state.errors.ReportError(
                {Failure::BadRecordNumber, QString("Player %1 cannot be read").arg(*change.UnreadableId)}, "SetTour");
            continue;
        }
        if (change.Refused) {
            state.prompts.Tell("The player database gives " + change.Before + " the Alias \"" + change.Now +
                               "\", which cannot be used in this tournament.  This tournament keeps the Alias " +
                               change.Before + ".");
            continue;
        }
        state.prompts.Tell("Please take note that Alias " + change.Before + " has been changed to " + change.Now +
                           " since the last time this tournament was loaded.  This tournament will now reflect the "
                           "new ID " +
                           change.Now + ".");
        renames[change.Before] = change.Now;
    }
    RenamePlayers(tour, renames);
}

/// The record is made ready on the side, so timers that tick behind a message still see the last tournament whole.
Opening SetTour(AppState& state, TourRecord tour, const QString& path) {
    const QScopedValueRollback busy(state.Busy, true);
    tour.FileTitle = QFileInfo(path).fileName();
    tour.TourName = DisplayName(QFileInfo(path).fileName());
    const LoserOrder loserOrder = LoserOrderOf(tour);
    Upgrade(tour);
    Normalize(tour);
    TurnConfirmationOn(state, tour);

    const bool databaseSupport = BindToDatabase(tour, state.players);
    if (databaseSupport) {
        TakeOverChangedAliases(state, tour);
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
    state.loserOrder = loserOrder;
    state.LateEntryId = 0;
    state.clocks.LoadData(tour);
    UpdateTourName(state, path);
    emit state.TourLoaded();
    emit state.TourChanged();
    return Opening::Opened;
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

Opening OpenTour(AppState& state, const QString& path) {
    const TourFile file = ReadTourFile(path);
    if (!file.Tour) {
        if (file.Error)
            state.errors.ReportError(*file.Error, "mnuOpenC");
        else
            state.prompts.Tell(QDir::toNativeSeparators(path) + " is not a tournament file, or is damaged.");
        return Opening::Failed;
    }
    const Opening opening = SetTour(state, *file.Tour, path);
    if (opening == Opening::Opened && state.mytour.State == TournamentState::Completed && !state.mytour.Closed) {
        state.prompts.Tell("This tournament is currently awaiting final results confirmation.  Please right click the "
                           "current champion as listed on the chart to close the tournament and register results in "
                           "individual player's record.");
    }
    return opening;
}

} // namespace tournament
