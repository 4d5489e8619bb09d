#include "bracket/histories.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "bracket/close_record.h"
#include "bracket/identity.h"
#include "bracket/results.h"
#include "core/kept_files.h"
#include "setup/ratings.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"

#include <QDir>

#include <algorithm>
#include <span>

namespace bracket {
namespace {

using History = CloseRecord::History;

/// The tournament's name as an entry holds it.
QString EntryName(const QString& tourName) {
    constexpr int Room = decltype(HistoryEntry::Tournament)::Capacity;
    const QString name = TrimBlanks(tourName);
    return name.size() > Room ? name.left(Room - 3) + "..." : name;
}

/// A full history loses its oldest entry.
void Append(History& history, const HistoryEntry& entry) {
    const auto entries = std::span(history).subspan(1);
    auto place = std::ranges::find_if(entries, [](const HistoryEntry& old) { return !old.Used; });
    if (place == entries.end())
        place = std::shift_left(entries.begin(), entries.end(), 1);
    *place = entry;
}

/// Byte for byte, as the file holds them.
bool Same(const History& one, const History& other) {
    return std::ranges::equal(
        one, other, [](const HistoryEntry& a, const HistoryEntry& b) { return EncodeRecord(a) == EncodeRecord(b); });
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

/// Notes the places and levels on the roster, and gives the entry of every ranked player who has a record, in the
/// order of the places. The entries carry the name that the file is to hold.
CloseRecord NoteResults(AppState& state) {
    TourRecord& tour = state.mytour;
    CloseRecord record;
    record.TourName = state.ClosedName.IsBlank() ? tour.TourName : state.ClosedName;
    record.Date = ShortDrawDate(tour);
    record.EntryName = EntryName(record.TourName.Raw());
    for (const ResultGroup& group : ListResults(state)) {
        for (const QString& alias : group.Aliases) {
            const std::optional<int> position = PositionOfAlias(tour, alias);
            if (!position)
                continue;
            NotePlace(tour, *position, group.Group);
            // A line kept apart, an Id# beyond the file and the placeholder of a lost player take no history.
            const int id = state.PlayerIdAt(*position);
            if (state.players.IsLost(id))
                continue;
            NoteLevel(state, *position, id);
            CloseRecord::Player player{.Position = *position, .Id = id, .Alias = tour.RosterAlias[*position]};
            player.Entry.Used = true;
            player.Entry.Date = record.Date;
            player.Entry.Prize = group.Prize;
            player.Entry.Place = group.Label;
            player.Entry.Tournament = record.EntryName;
            record.Players.push_back(player);
        }
    }
    return record;
}

/// Tries until `attempt` succeeds or the operator gives up, which gives false. `what` is "player tournament date" for
/// the player file, "Tournament" for the close's record, which the operator knows by its tournament's file.
bool Persist(AppState& state, const QString& what, const QString& path, const std::function<bool()>& attempt) {
    while (!attempt()) {
        const QString text = "Not able to save " + what + ", please verify that the file " +
                             QDir::toNativeSeparators(path) + " is not read-only and retry.";
        if (state.prompts.Ask(text, Buttons::RetryCancel) != Answer::Retry)
            return false;
    }
    return true;
}

enum class Written { Yes, AlreadyThere, Unknown, GivenUp };

/// Whether `held` is `before` with other entries added after it, none of them `entry`: the write of `entry`, which
/// would have come right after `before`, never reached it. A history that was full in between has moved its entries,
/// and tells nothing.
bool LacksSince(const History& held, const History& before, const HistoryEntry& entry) {
    const auto entries = std::span(held).subspan(1);
    const auto from = std::span(before).subspan(1);
    const auto kept = std::ranges::find_if(from, [](const HistoryEntry& old) { return !old.Used; });
    const auto count = kept - from.begin();
    if (kept == from.end() || !std::ranges::all_of(kept, from.end(), [](const HistoryEntry& e) { return !e.Used; }))
        return false;
    const auto added = entries.subspan(static_cast<std::size_t>(count));
    const auto same = [](const HistoryEntry& a, const HistoryEntry& b) { return EncodeRecord(a) == EncodeRecord(b); };
    return std::ranges::equal(entries.first(static_cast<std::size_t>(count)),
                              from.first(static_cast<std::size_t>(count)), same) &&
           added.front().Used &&
           std::ranges::none_of(added, [&](const HistoryEntry& e) { return e.Used && same(e, entry); });
}

/// Adds the entry to a history that holds `before`, or `before` with the entries of later closes and not this one's.
/// One that holds `before` with the entry already is left as it is, and so is one that has changed otherwise since,
/// of which it can't be known: an entry just like this one may be another event's.
Written WriteEntry(AppState& state, const CloseRecord::Player& player, const History& before) {
    History after = before;
    Append(after, player.Entry);
    // Once the write is decided: the history that it changes, and what it makes of it.
    std::optional<std::pair<History, History>> write;
    Written outcome = Written::Unknown;
    const auto add = [&](PlayerRecord& held) {
        if (!write && Same(held.History, before)) {
            write.emplace(before, after);
        } else if (!write && LacksSince(held.History, before, player.Entry)) {
            write.emplace(held.History, held.History);
            Append(write->second, player.Entry);
        }
        if (write && Same(held.History, write->first)) {
            held.History = write->second;
            outcome = Written::Yes;
        } else if (write && Same(held.History, write->second)) {
            // A write that failed may still have reached the record.
            outcome = Written::Yes;
        } else {
            outcome = !write && Same(held.History, after) ? Written::AlreadyThere : Written::Unknown;
        }
    };
    if (!Persist(state, "player tournament date", state.players.Path(),
                 [&] { return state.players.Change(player.Id, add); }))
        return Written::GivenUp;
    return outcome;
}

struct Finished {
    int Written = 0;
    /// The operator cancelled a write that failed, and the players after it were left for the next opening.
    bool GaveUp = false;
    /// Players left as they are, whose record changed otherwise since the write in hand, or holds nobody now.
    QStringList Unknown;
    /// Players whose line the roster doesn't bind to the record at their Id# at this opening: the record is kept for
    /// them alone, for an opening with the database that holds them.
    QStringList Apart;
};

QString Named(const CloseRecord::Player& player) {
    return player.Alias.Trimmed() + " (Id# " + QString::number(player.Id) + ")";
}

/// Writes the players that the record has left, each once the record names him with the history he holds, and takes
/// the record away after the last.
Finished Finish(AppState& state, CloseRecord record) {
    Finished finished;
    const QString path = CloseRecordPath(state.TourPath);
    const bool untouched = record.Done == 0;
    CloseRecord rest = record;
    rest.Players.clear();
    rest.Done = 0;
    rest.Before.reset();
    for (; record.Done < std::ssize(record.Players); ++record.Done, record.Before.reset()) {
        const CloseRecord::Player& player = record.Players[record.Done];
        // A database put back in between may hold another person at his Id#; the opening told of his line. He stays
        // in the record as he was, the history before his write too if he was in hand.
        if (state.PlayerIdAt(player.Position) != player.Id) {
            if (rest.Players.empty())
                rest.Before = record.Before;
            rest.Players.push_back(player);
            finished.Apart << player.Alias.Trimmed();
            continue;
        }
        if (!record.Before) {
            std::optional<PlayerRecord> held;
            bool nobody = false;
            const bool read = Persist(state, "player tournament date", state.players.Path(), [&] {
                held = state.players.Read(player.Id);
                nobody = !held && (!state.players.Holds(player.Id) || state.players.IsLost(player.Id));
                return held || nobody;
            });
            if (read && nobody) {
                finished.Unknown << Named(player);
                continue;
            }
            record.Before = held ? std::optional(held->History) : std::nullopt;
            if (!read || !Persist(state, "Tournament", state.TourPath,
                                  [&] { return !WriteCloseRecord(state.TourPath, record); })) {
                finished.GaveUp = true;
                break;
            }
        }
        const Written outcome = WriteEntry(state, player, *record.Before);
        if (outcome == Written::GivenUp) {
            finished.GaveUp = true;
            break;
        }
        finished.Written += outcome == Written::Yes ? 1 : 0;
        if (outcome == Written::Unknown)
            finished.Unknown << Named(player);
    }
    // Gone for good before anything else is written: a record that came back after a power cut would find the
    // histories it lists in the state of its last player.
    if (!finished.GaveUp && !rest.Players.empty()) {
        // A record whose every player is still apart stays as it is.
        const bool same = untouched && rest.Players.size() == record.Players.size();
        if (!same && WriteCloseRecord(state.TourPath, rest))
            state.prompts.Tell(NotAbleToSave("Tournament", state.TourPath));
    } else if (!finished.GaveUp && !RemoveFile(path)) {
        state.prompts.Tell(NotAbleToSave("Tournament", path));
    }
    if (finished.Written > 0)
        emit state.PlayersChanged();
    return finished;
}

QString LeftOut(const QString& tourName, int written) {
    return "The results of " + tourName + " could not be recorded in " +
           (written > 0 ? QString("some players' records") : QString("the players' records")) +
           ".  They will be when the tournament is opened again.";
}

QString LeftUnknown(const QString& tourName, const QStringList& players) {
    if (players.isEmpty())
        return {};
    return "  The results of " + tourName + " were not written into the record" + (players.size() > 1 ? "s" : "") +
           " of " + players.join(", ") +
           ": it has changed since its close was cut short, so whether it holds them already can't be told.  Please "
           "check " +
           (players.size() > 1 ? "these histories" : "this history") + " in the player database.";
}

/// The record names the file's tournament as it was closed, and players on its lines.
bool IsOf(const CloseRecord& record, const TourRecord& stored) {
    decltype(record.Date) date;
    date = ShortDrawDate(stored);
    return stored.TourName == record.TourName && date == record.Date &&
           std::ranges::all_of(record.Players, [&](const CloseRecord::Player& player) {
               return stored.RosterPlayerId[player.Position] == player.Id;
           });
}

/// A record that the program can't act on is moved out of the way under another name, lest it be taken for the
/// record of a later close.
void KeepAside(AppState& state, const QString& path, const QString& why) {
    const QString shown = QDir::toNativeSeparators(path);
    const std::optional<QString> kept = KeepBeside(path);
    if (kept && RemoveFile(path)) {
        state.prompts.Tell(shown + " " + why + ".  It has been moved to " + QDir::toNativeSeparators(*kept) +
                           ", and no player's history was written from it.");
    } else {
        state.prompts.Tell(shown + " " + why +
                           ".  No player's history was written from it, and it could not be moved "
                           "aside.");
    }
}

} // namespace

bool SaveClosed(AppState& state) {
    // The record lies beside the file.
    if (IsUntitled(state.mytour) && !tournament::SaveTour(state))
        return false;
    TourRecord& tour = state.mytour;
    const TourRecord open = tour;
    std::optional<CloseRecord> record;
    if (state.DatabaseSupport)
        record = NoteResults(state);
    tour.Closed = true;
    const QString path = CloseRecordPath(state.TourPath);
    if (record) {
        RemoveLeftoversOf(path);
        // Told of the tournament's file, which the operator knows: it can't be saved closed without the record.
        if (WriteCloseRecord(state.TourPath, *record)) {
            state.prompts.Tell(NotAbleToSave("Tournament", state.TourPath));
            tour = open;
            return false;
        }
    }
    if (tournament::SaveTour(state))
        return true;
    tour = open;
    // A file that says closed after all, though its save failed late, keeps the record that it needs.
    const std::optional<TourRecord> onDisk = tournament::ReadTourFile(state.TourPath).Tour;
    if (record && onDisk && !onDisk->Closed)
        (void)RemoveFile(path);
    return false;
}

void RecordResults(AppState& state) {
    if (!state.DatabaseSupport) {
        state.prompts.Tell("Original database missing, cannot record player's history.");
        return;
    }
    const CloseRecordFile file = ReadCloseRecord(state.TourPath);
    const QString name = state.mytour.TourName.Trimmed();
    if (!file.Record) {
        state.prompts.Tell(LeftOut(name, 0));
        return;
    }
    const Finished finished = Finish(state, *file.Record);
    const QString told = (finished.GaveUp ? LeftOut(name, finished.Written) : QString()) +
                         LeftUnknown(file.Record->TourName.Trimmed(), finished.Unknown);
    if (!told.isEmpty())
        state.prompts.Tell(told.trimmed());
}

int CompleteResults(AppState& state) {
    if (state.IsSimulation())
        return 0;
    const CloseRecordFile file = ReadCloseRecord(state.TourPath);
    if (!file.Exists)
        return 0;
    const QString shown = QDir::toNativeSeparators(file.Path);
    if (file.Error) {
        state.prompts.Tell(shown + " could not be read (" + file.Error->Description +
                           ").  It lists the players' histories that a close cut short has still to write: they will "
                           "be written when it can be read.");
        return 0;
    }
    const std::optional<TourRecord> stored = tournament::ReadTourFile(state.TourPath).Tour;
    if (!stored)
        return 0;
    // An open file holds the name that it was last saved with, and its close gives it the name that it opens with.
    TourRecord named = *stored;
    if (!stored->Closed)
        named.TourName = state.mytour.TourName;
    if (!file.Record || !IsOf(*file.Record, named)) {
        KeepAside(state, file.Path, "is damaged, or is not the record of this tournament's close");
        return 0;
    }
    const CloseRecord& record = *file.Record;
    const QString name = record.TourName.Trimmed();
    if (!stored->Closed) {
        // Its close never saved the file as closed, so it wrote no history: the record goes with it.
        if (record.Done == 0 && !record.Before) {
            (void)RemoveFile(file.Path);
            return 0;
        }
        KeepAside(state, file.Path, "records histories written for " + name + ", whose file is not closed");
        return 0;
    }
    if (!state.DatabaseSupport) {
        state.prompts.Tell("The results of " + name +
                           " are still missing from some players' records.  They will be recorded when the tournament "
                           "is opened with the player database that it was played with.");
        return 0;
    }
    RemoveLeftoversOf(file.Path);
    const auto [written, gaveUp, unknown, apart] = Finish(state, record);

    QString leftUnknown = LeftUnknown(name, unknown);
    if (!apart.isEmpty()) {
        leftUnknown += "  The results of " + name + " for " + apart.join(", ") +
                       " will be recorded when the tournament is opened with a player database that holds " +
                       (apart.size() > 1 ? "their records." : "that record.");
    }
    if (gaveUp && written == 0) {
        state.prompts.Tell(LeftOut(name, written) + leftUnknown);
    } else if (gaveUp) {
        state.prompts.Tell("The results of " + name + " were missing from some players' records.  " +
                           QString::number(written) + " of them have now been recorded, and the others will be when " +
                           "the tournament is opened again." + leftUnknown);
    } else if (written > 0) {
        state.prompts.Tell(
            "The results of " + name + " were missing from " +
            (written == 1 ? QString("one player's record") : QString::number(written) + " players' records") +
            ".  They have now been recorded." + leftUnknown);
    } else if (!leftUnknown.isEmpty()) {
        state.prompts.Tell(leftUnknown.trimmed());
    }
    return written;
}

} // namespace bracket
