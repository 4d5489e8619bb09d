#include "tournament/loading.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "core/kept_files.h"
#include "tournament/aliases.h"
#include "tournament/defaults.h"
#include "tournament/published_pages.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"
#include "tournament/upgrades.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopedValueRollback>

#include <algorithm>
#include <cstdlib>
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

/// What reading a roster line's player found.
struct AliasChange {
    int Position = 0;
    QString Before, Now;
    bool Refused = false;
};

/// Refuses the changes that would leave a blank, a reserved word, what could not have been typed or two players of
/// one alias on the roster. Each refusal keeps an alias that others may then clash with, so this goes on until nothing
/// more is refused.
void RefuseUnusableAliases(const TourRecord& tour, std::vector<AliasChange>& changes) {
    const auto aliasAt = [&](int position) {
        const auto change = std::ranges::find(changes, position, &AliasChange::Position);
        return change != changes.end() && !change->Refused ? change->Now : tour.RosterAlias[position].Trimmed();
    };
    for (bool refusedOne = true; refusedOne;) {
        refusedOne = false;
        for (AliasChange& change : changes) {
            if (change.Refused)
                continue;
            const auto clashes = [&](int other) {
                return other != change.Position && aliasAt(other).compare(change.Now, Qt::CaseInsensitive) == 0;
            };
            change.Refused = !CanBeAlias(change.Now) || std::ranges::any_of(RosterPositions(tour), clashes);
            refusedOne = refusedOne || change.Refused;
        }
    }
}

/// A damaged alias is shown with what does not print marked, so that the operator sees that something is there.
QString Shown(const QString& alias) {
    QString shown = alias;
    for (QChar& character : shown) {
        if (!character.isPrint())
            character = QChar::ReplacementCharacter;
    }
    return shown;
}

QString ListOf(const QStringList& names) {
    return names.size() < 2 ? names.join("") : names.first(names.size() - 1).join(", ") + " and " + names.last();
}

/// The roster lines whose player the database no longer holds, told in one message.
QString LostPlayers(const PlayerFile& players, const QStringList& aliases) {
    const bool one = aliases.size() == 1;
    const QString them = one ? aliases.front() : QString("them");
    return "The player database " + QDir::toNativeSeparators(players.Path()) + " no longer holds the record" +
           (one ? "" : "s") + " of " + ListOf(aliases) + ".  This tournament keeps " + them +
           " on its roster, but without a player record: nothing is read from the player database or recorded there "
           "for " +
           them + ".";
}

/// The break-pool winner and the tickets of the break-pool sequence are named by the Id#, which goes with the line.
void MoveId(TourRecord& tour, int position, int id) {
    constexpr int WinnerPrefix = 7;
    const int former = tour.RosterPlayerId[position];
    if (former == id)
        return;
    if (!tour.BreakWinner.IsBlank() && RoundToInt(LeadingNumber(tour.BreakWinner.Raw().left(WinnerPrefix))) == former)
        tour.BreakWinner = FormatNumber(id, u"0000") + " - " + tour.RosterAlias[position].Trimmed();
    // Zero ends the sequence.
    const auto first = tour.BreakSequence.begin() + 1;
    if (former != 0)
        std::replace(first, std::find(first, tour.BreakSequence.end(), 0), static_cast<std::int16_t>(former),
                     static_cast<std::int16_t>(id));
    tour.RosterPlayerId[position] = static_cast<std::int16_t>(id);
}

/// A roster line stays bound to its Id# while the record there is its player's: the same alias, one renamed with the
/// mark that every rename sets, or one whose alias is damaged past use. An Id# that the file lost, whose record is
/// the placeholder of a lost player or holds another alias that was never changed, so never his, loses the line: its
/// Id# is kept as a negative number, which no record has, so that neither the alias nor the results nor the fees of
/// one player can reach another's record. A line kept apart so finds its record again only when that holds its alias,
/// as a database put back from a copy does. Only a line that loses its record at this opening is told of.
void BindRosterToRecords(AppState& state, TourRecord& tour) {
    std::vector<AliasChange> changes;
    QStringList lost;
    std::optional<int> unreadable;
    for (const int position : RosterPositions(tour)) {
        const int stored = tour.RosterPlayerId[position];
        const int id = std::abs(stored);
        const QString before = tour.RosterAlias[position].Trimmed();
        const bool missing = state.players.IsLost(id);
        const std::optional<PlayerRecord> player = missing ? std::nullopt : state.players.Read(id);
        if (!missing && !player) {
            unreadable = unreadable.value_or(id);
            continue;
        }
        const QString now = player ? player->Alias.Trimmed() : QString();
        // The editor marks every rename, so an unmarked alias of another is another person's record.
        const bool his = player && (now == before || (stored > 0 && (player->AliasChanged || !CanBeAlias(now))));
        if (!his) {
            if (stored > 0) {
                MoveId(tour, position, -id);
                lost << before;
            }
            continue;
        }
        MoveId(tour, position, id);
        if (before != now)
            changes.push_back({position, before, now});
    }
    RefuseUnusableAliases(tour, changes);

    if (!lost.isEmpty())
        state.prompts.Tell(LostPlayers(state.players, lost), {}, Severity::Exclamation);
    if (unreadable) {
        state.prompts.Tell("An error occured while loading this tournament.  Please use the 'Email' button from the "
                           "upcoming window and include the tournament file (xxx.tor) as an attachment.  We will "
                           "investigate the problem promptly.");
        state.errors.ReportError({Failure::InputOutput, QString("Player %1 cannot be read").arg(*unreadable)},
                                 "SetTour");
    }
    QHash<QString, QString> renames;
    for (const AliasChange& change : changes) {
        if (change.Refused) {
            state.prompts.Tell("The player database gives " + change.Before + " the Alias \"" + Shown(change.Now) +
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
    const auto closedName = tour.Closed ? tour.TourName : decltype(tour.TourName)();
    tour.TourName = DisplayName(QFileInfo(path).fileName());
    const LoserOrder loserOrder = LoserOrderOf(tour);
    Upgrade(tour);
    Normalize(tour);
    TurnConfirmationOn(state, tour);

    const bool databaseSupport = BindToDatabase(tour, state.players);
    if (databaseSupport) {
        BindRosterToRecords(state, tour);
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
    state.ClosedName = closedName;
    state.loserOrder = loserOrder;
    state.LateEntryId = 0;
    state.clocks.LoadData(tour);
    UpdateTourName(state, path);
    emit state.TourLoaded();
    emit state.TourChanged();
    return Opening::Opened;
}

/// A file of another length than a tournament's is kept as it was before a save writes it at that length, which would
/// cut off what it holds beyond the record, or add to what it held. Whether it may be opened: not when it could be
/// saved over but no copy of it could be made.
bool KeepFileOfWrongLength(AppState& state, const QString& path) {
    constexpr qint64 Length = RecordSize<TourRecord>;
    const qint64 size = QFileInfo(path).size();
    const QLocale english(QLocale::English);
    const QString told = "The file " + QDir::toNativeSeparators(path) + " is " + english.toString(size) +
                         " bytes long, " + (size > Length ? "longer" : "shorter") +
                         " than a tournament file, which holds " + english.toString(Length) + ".";
    const QString opens = size > Length ? "the tournament opens from its first " + english.toString(Length) + " bytes"
                                        : "the tournament opens with the rest empty";
    if (!MayReplace(path)) {
        state.prompts.Tell(told + "  It can't be written, so it stays as it is, and " + opens + ".", {},
                           Severity::Exclamation);
        return true;
    }
    const std::optional<QString> kept = KeepBeside(path, Length);
    if (!kept) {
        state.prompts.Tell(told + "  No copy of it could be made, so it is not opened, and stays as it is.", {},
                           Severity::Exclamation);
        return false;
    }
    state.prompts.Tell(told + "  It is kept as it was in " + QDir::toNativeSeparators(*kept) + ", and " + opens +
                           "; the next save writes a file of a tournament's length.",
                       {}, Severity::Exclamation);
    return true;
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
    if (file.WrongLength && !KeepFileOfWrongLength(state, path))
        return Opening::Failed;
    const Opening opening = SetTour(state, *file.Tour, path);
    if (opening == Opening::Opened && state.mytour.State == TournamentState::Completed && !state.mytour.Closed) {
        state.prompts.Tell("This tournament is currently awaiting final results confirmation.  Please right click the "
                           "current champion as listed on the chart to close the tournament and register results in "
                           "individual player's record.");
    }
    return opening;
}

} // namespace tournament
