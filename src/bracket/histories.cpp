#include "bracket/histories.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "bracket/close_finish.h"
#include "bracket/close_record.h"
#include "bracket/close_telling.h"
#include "bracket/identity.h"
#include "bracket/results.h"
#include "core/kept_files.h"
#include "setup/ratings.h"
#include "tournament/line_decisions.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"

#include <QDir>
#include <QScopeGuard>

namespace bracket {
namespace {

/// What a close that could not be saved leaves the operator to do.
QString NotClosed() {
    return "The tournament is not closed: right click the tournament champion's position to close it once the file can "
           "be written.";
}

/// The tournament's name as an entry holds it.
QString EntryName(const QString& tourName) {
    constexpr int Room = decltype(HistoryEntry::Tournament)::Capacity;
    const QString name = TrimBlanks(tourName);
    return name.size() > Room ? name.left(Room - 3) + "..." : name;
}

QString HistoriesUnread(const AppState& state) {
    return "The player database " + QDir::toNativeSeparators(state.players.Path()) +
           " could not be read, so the players' histories can't be found.  Please verify that the file is in place and "
           "retry.";
}

void NotePlace(TourRecord& tour, int position, int group) {
    tour.RosterNumbers(TourRecord::FinalPlace, 0) = PlacesRecorded;
    tour.RosterNumbers(TourRecord::FinalPlace, position) = static_cast<std::int16_t>(group);
}

/// The rating and level with which the player leaves the tournament.
void NoteLevel(AppState& state, int position, int id) {
    TourRecord& tour = state.mytour;
    const std::optional<PlayerRecord> player = state.players.Read(id);
    if (!player)
        return;
    tour.RosterRating[position] =
        static_cast<std::int16_t>(player->IsRated() ? RoundToInt(LeadingNumber(player->Level.Trimmed())) : NoRating);
    const bool paidProFee = setup::StoredClassification(tour, position).Pro;
    tour.RosterLevel[position] = setup::Classification{setup::Ispro(state, position).Level, paidProFee}.RosterLevel();
}

/// Notes the places and levels on the roster, and gives the entry and the history as found of every ranked player who
/// has a record, in the order of the places. A line kept apart goes in too, as the opening decided it, with no history
/// read, so that a finish with the database that holds him writes his entry. The entries carry the name that the file
/// is to hold. Nothing when a history could not be read and the operator gave up.
std::optional<CloseRecord> NoteResults(AppState& state) {
    TourRecord& tour = state.mytour;
    CloseRecord record;
    record.Database = state.players.DatabaseId();
    record.TourName = state.ClosedName.IsBlank() ? tour.TourName : state.ClosedName;
    record.Date = ShortDrawDate(tour);
    record.EntryName = EntryName(record.TourName.Raw());
    record.TourPath = state.TourPath;
    const auto listed = [&](int id) { return std::ranges::find(record.Players, id, &CloseRecord::Player::Id); };
    for (const ResultGroup& group : ListResults(state)) {
        for (const QString& alias : group.Aliases) {
            const std::optional<int> position = PositionOfAlias(tour, alias);
            if (!position)
                continue;
            NotePlace(tour, *position, group.Group);
            CloseRecord::Player player{.Position = *position, .Alias = tour.RosterAlias[*position]};
            player.Entry.Used = true;
            player.Entry.Date = record.Date;
            player.Entry.Prize = group.Prize;
            player.Entry.Place = group.Label;
            player.Entry.Tournament = record.EntryName;
            // Nothing is read for a line kept apart; an Id# that another line holds too is nobody's.
            if (const int own = tour.RosterPlayerId[*position]; state.PlayerIdAt(*position) == 0) {
                if (own > 0 && listed(own) == record.Players.end()) {
                    player.Id = own;
                    player.KeptApart = true;
                    player.HistoryRead = false;
                    record.Players.push_back(player);
                }
                continue;
            }
            // An Id# beyond the file and the placeholder of a lost player take no history.
            player.Id = state.PlayerIdAt(*position);
            if (state.players.IsLost(player.Id) || listed(player.Id) != record.Players.end())
                continue;
            std::optional<PlayerRecord> held;
            if (!Retrying(state, HistoriesUnread(state),
                          [&] { return (held = state.players.Read(player.Id)).has_value(); }))
                return std::nullopt;
            NoteLevel(state, *position, player.Id);
            player.Found = held->History;
            record.Players.push_back(player);
        }
    }
    return record;
}

} // namespace

bool SaveClosed(AppState& state) {
    if (IsUntitled(state.mytour) && !tournament::SaveTour(state))
        return false;
    // A line whose record could not be read when the tournament was opened is decided now, and told, for good.
    if (!Retrying(state, HistoriesUnread(state), [&] { return tournament::DecideUndecidedLines(state); })) {
        state.prompts.Tell("The tournament is not closed.  Right click the tournament champion's position to close it "
                           "once the player database can be read.");
        return false;
    }
    TourRecord& tour = state.mytour;
    const TourRecord open = tour;
    std::optional<CloseRecord> record;
    QString path;
    // Writes that landed but that the disk did not confirm count as done, and are told once, together.
    QStringList& unconfirmed = state.CloseUnconfirmed;
    unconfirmed.clear();
    // A close that takes an earlier record's place carries its name, as the file of that close would have; the name
    // goes back with a close that is not made.
    auto keepName = qScopeGuard([&state, name = state.ClosedName] { state.ClosedName = name; });
    if (state.DatabaseSupport) {
        // No history is found for this close while another close of the database has still to write one.
        const FinishedCloses earlier = FinishCloses(state);
        if (earlier.GaveUp && !earlier.Awaited) {
            tour = open;
            QStringList told = earlier.Told;
            told << "The tournament is not closed, since an earlier close has to be settled first.  Right click the "
                    "tournament champion's position to close it once " +
                        earlier.Until + ".";
            state.prompts.Tell(told.join("  "));
            return false;
        }
        QStringList told = earlier.Told;
        if (earlier.Awaited)
            state.ClosedName = earlier.Awaited->Record.TourName;
        record = NoteResults(state);
        if (!record || (earlier.Awaited && !TakeOver(*record, earlier.Awaited->Path, earlier.Awaited->Record))) {
            tour = open;
            told << (record ? earlier.Awaited->Differs
                            : "The tournament is not closed.  Right click the tournament champion's position to close "
                              "it once the player database can be read.");
            state.prompts.Tell(told.join("  "));
            return false;
        }
        if (!told.isEmpty())
            state.prompts.Tell(told.join("  "));
        path = NewCloseRecordPath(state.players.Path());
        const Replacement noted = WriteCloseRecord(path, *record);
        if (noted.Failed) {
            tour = open;
            // The tournament as it was before the close is saved again, in case its save when the final was won
            // failed, and one message tells of both files.
            const Replacement saved = state.AutoSaveActive() ? tournament::SaveNamedTourUntold(state) : Replacement{};
            QString told = NotAbleToSave("the record of a close", path);
            if (saved.Failed)
                told += "  " + QDir::toNativeSeparators(state.TourPath) + " could not be saved either.";
            told += "  " + NotClosed();
            if (saved.Unconfirmed && state.unconfirmedWrites.Tells(state.TourPath, saved))
                told += "  " + SavedUnconfirmed("Tournament", state.TourPath);
            state.prompts.Tell(told);
            return false;
        }
        if (noted.Unconfirmed)
            unconfirmed << path;
    }
    tour.Closed = true;
    // Nothing is saved, and the operator is told why, while the hall profile doesn't say where the event was held.
    const std::optional<Replacement> saved =
        tournament::HallAllowsSaving(state) ? std::optional(tournament::SaveNamedTourUntold(state)) : std::nullopt;
    if (saved && !saved->Failed) {
        // The file is closed, whether or not the disk confirmed it: the close has landed, and its histories follow.
        if (saved->Unconfirmed)
            unconfirmed.prepend(state.TourPath);
        if (record) {
            // Without this mark, the next finish learns from the tournament's file that the close was saved.
            record->Saved = true;
            if (WriteCloseRecord(path, *record).Unconfirmed && !unconfirmed.contains(path))
                unconfirmed << path;
        }
        if (const QStringList named = state.unconfirmedWrites.Named(unconfirmed); !named.isEmpty())
            state.prompts.Tell(CloseUnconfirmed(named, path));
        keepName.dismiss();
        return true;
    }
    unconfirmed.clear();
    if (saved)
        state.prompts.Tell(NotAbleToSave("Tournament", state.TourPath) + "  " + NotClosed());
    tour = open;
    state.TourRefused = EncodeRecord(tour);
    // A file that says closed after all, though its save failed late, keeps the record that it needs.
    if (record && CloseLanded(*record, state.TourPath).Is == Landed::No)
        (void)RemoveFile(path).Failed;
    return false;
}

void RecordResults(AppState& state) {
    if (!state.DatabaseSupport) {
        state.prompts.Tell("Original database missing, cannot record player's history.");
        return;
    }
    // Every earlier close was finished before this one was made, or told as it stays: only its own is left to do.
    const QStringList records = CloseRecordsOf(state.players.Path());
    if (records.isEmpty()) {
        state.CloseUnconfirmed.clear();
        return;
    }
    const FinishedCloses all = FinishCloses(state, records.back());
    state.CloseUnconfirmed.clear();
    if (!all.Told.isEmpty())
        state.prompts.Tell(all.Told.join("  "));
}

int CompleteResults(AppState& state) {
    if (state.IsSimulation())
        return 0;
    const FinishedCloses all = FinishCloses(state);
    QStringList told = all.Told;
    if (all.Awaited)
        told << all.Awaited->Told;
    if (!told.isEmpty())
        state.prompts.Tell(told.join("  "));
    return all.Written;
}

} // namespace bracket
