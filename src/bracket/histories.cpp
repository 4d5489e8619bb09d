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
#include <cstdlib>
#include <map>
#include <memory>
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

/// Notes the places and levels on the roster, and gives the entry and the history as found of every ranked player who
/// has a record, in the order of the places. The entries carry the name that the file is to hold. Nothing when a
/// history could not be read and the operator gave up.
std::optional<CloseRecord> NoteResults(AppState& state,
                                       const std::function<bool(const std::function<bool()>&)>& retry) {
    TourRecord& tour = state.mytour;
    CloseRecord record;
    record.Database = state.players.DatabaseId();
    record.TourName = state.ClosedName.IsBlank() ? tour.TourName : state.ClosedName;
    record.Date = ShortDrawDate(tour);
    record.EntryName = EntryName(record.TourName.Raw());
    record.TourPath = state.TourPath;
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
            std::optional<PlayerRecord> held;
            if (!retry([&] { return (held = state.players.Read(id)).has_value(); }))
                return std::nullopt;
            NoteLevel(state, *position, id);
            CloseRecord::Player player{
                .Position = *position, .Id = id, .Alias = tour.RosterAlias[*position], .Found = held->History};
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
/// the player file, "Tournament" for the close's record.
bool Persist(AppState& state, const QString& what, const QString& path, const std::function<bool()>& attempt) {
    while (!attempt()) {
        const QString text = "Not able to save " + what + ", please verify that the file " +
                             QDir::toNativeSeparators(path) + " is not read-only and retry.";
        if (state.prompts.Ask(text, Buttons::RetryCancel) != Answer::Retry)
            return false;
    }
    return true;
}

/// Where a player's history stands against his close.
enum class Standing { AsFound, WithEntry, Changed };

/// The one question that decides a write: the history as the close found it takes the entry, the same with the entry
/// has it, and any other was changed since in a way that the close can't know.
Standing StandingOf(const History& held, const CloseRecord::Player& player) {
    if (Same(held, player.Found))
        return Standing::AsFound;
    History after = player.Found;
    Append(after, player.Entry);
    return Same(held, after) ? Standing::WithEntry : Standing::Changed;
}

/// Whether the record at each player's Id# is his, decided as an opening decides it for the roster that the close's
/// players stand on.
std::vector<bool> BoundPlayers(const CloseRecord& record, const PlayerFile& players) {
    const auto roster = std::make_unique<TourRecord>();
    for (const CloseRecord::Player& player : record.Players) {
        for (int position = 1; position <= player.Position; ++position) {
            if (roster->RosterSex[position] == SexCode::Empty)
                roster->RosterSex[position] = SexCode::Male;
        }
        roster->RosterPlayerId[player.Position] = static_cast<std::int16_t>(player.Id);
        roster->RosterAlias[player.Position] = player.Alias;
        SetKeptApart(*roster, player.Position, player.KeptApart);
    }
    const tournament::RosterFindings findings = tournament::BindRoster(*roster, players);
    std::vector<bool> bound;
    for (const CloseRecord::Player& player : record.Players)
        bound.push_back(findings.Binding.PlayerId(*roster, player.Position) == player.Id);
    return bound;
}

struct Finished {
    /// The entries that this finish wrote.
    int Written = 0;
    /// The operator cancelled a write that failed; the players not yet written stay in the record.
    bool GaveUp = false;
    /// Players whose history was changed since the close found it: left as they are, named, and out of the record.
    QStringList Changed;
    /// Players whose record at their Id# the player file doesn't prove to be theirs: the record keeps them.
    QStringList Apart;
};

QString Named(const CloseRecord::Player& player) {
    return player.Alias.Trimmed() + " (Id# " + QString::number(player.Id) + ")";
}

/// Writes every player of the record whose history stands as the close found it, names those whose history changed
/// otherwise, and keeps in the record only those it can't decide yet; the record goes once nobody is left.
Finished Finish(AppState& state, const QString& path, const CloseRecord& record) {
    Finished finished;
    const std::vector<bool> bound = BoundPlayers(record, state.players);
    // Each player is decided on the first look at his history; only those who take the entry are written, so a
    // record whose players all hold it, or are all apart, needs no write.
    std::map<int, Standing> standings;
    std::vector<int> ids;
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        const CloseRecord::Player& player = record.Players[at];
        if (!bound[at]) {
            finished.Apart << player.Alias.Trimmed();
            continue;
        }
        const std::optional<PlayerRecord> held = state.players.Read(player.Id);
        if (!held)
            continue;
        const Standing standing = StandingOf(held->History, player);
        standings.emplace(player.Id, standing);
        if (standing == Standing::AsFound)
            ids.push_back(player.Id);
    }
    const auto playerOf = [&](int id) { return std::ranges::find(record.Players, id, &CloseRecord::Player::Id); };
    const bool written = ids.empty() || Persist(state, "player tournament date", state.players.Path(), [&] {
                             return state.players.Change(ids, [&](int id, PlayerRecord& held) {
                                 // An attempt that failed may have written some of them already.
                                 if (StandingOf(held.History, *playerOf(id)) == Standing::AsFound)
                                     Append(held.History, playerOf(id)->Entry);
                             });
                         });
    finished.GaveUp = !written;
    CloseRecord rest = record;
    rest.Players.clear();
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        CloseRecord::Player player = record.Players[at];
        const auto standing = standings.find(player.Id);
        if (!bound[at] || standing == standings.end()) {
            player.KeptApart = player.KeptApart || !bound[at];
            rest.Players.push_back(player);
        } else if (standing->second == Standing::Changed) {
            finished.Changed << Named(player);
        } else if (standing->second == Standing::AsFound) {
            // A write that was given up may have reached some records, but not surely the disk: they stay, and the
            // next finish finds them with their entry or without it.
            if (written)
                ++finished.Written;
            else
                rest.Players.push_back(player);
        }
    }
    const auto same = [](const CloseRecord::Player& a, const CloseRecord::Player& b) {
        return a.Id == b.Id && a.KeptApart == b.KeptApart;
    };
    if (rest.Players.empty()) {
        if (!RemoveFile(path))
            state.prompts.Tell(NotAbleToSave("Tournament", path));
    } else if (!std::ranges::equal(rest.Players, record.Players, same)) {
        if (WriteCloseRecord(path, rest))
            state.prompts.Tell(NotAbleToSave("Tournament", path));
    }
    if (finished.Written > 0)
        emit state.PlayersChanged();
    return finished;
}

QString LeftOut(const QString& tourName, int written) {
    return "The results of " + tourName + " could not be recorded in " +
           (written > 0 ? QString("some players' records") : QString("the players' records")) +
           ".  They will be when a tournament is opened again.";
}

QString Records(int count) {
    return count == 1 ? QString("one player's record") : QString::number(count) + " players' records";
}

/// What the operator is told of a finish; the close of the tournament in hand says nothing of what it wrote as it
/// should.
QString Told(const QString& tourName, const Finished& finished, bool inHand) {
    QString told;
    if (finished.GaveUp && finished.Written == 0) {
        told = LeftOut(tourName, 0);
    } else if (finished.GaveUp) {
        told = "The results of " + tourName + " were missing from some players' records.  " +
               QString::number(finished.Written) + " of them have now been recorded, and the others will be when a " +
               "tournament is opened again.";
    } else if (finished.Written > 0 && !inHand) {
        told = "The results of " + tourName + " were missing from " + Records(finished.Written) +
               ".  They have now been recorded.";
    }
    const QStringList& changed = finished.Changed;
    if (!changed.isEmpty()) {
        told += "  The results of " + tourName + " were not written into the record" + (changed.size() > 1 ? "s" : "") +
                " of " + changed.join(", ") + ": " + (changed.size() > 1 ? "they have" : "it has") +
                " changed since the close began, so whether " + (changed.size() > 1 ? "they hold" : "it holds") +
                " them already can't be told.  Please check " +
                (changed.size() > 1 ? "these histories" : "this history") + " in the player database.";
    }
    const QStringList& apart = finished.Apart;
    if (!apart.isEmpty()) {
        told += "  The results of " + tourName + " for " + apart.join(", ") +
                " will be recorded when a tournament is opened with a player database that holds " +
                (apart.size() > 1 ? "their records." : "that record.");
    }
    return told.trimmed();
}

/// The record names the file's tournament as it was closed, and players on its lines.
bool IsOf(const auto& record, const TourRecord& stored) {
    decltype(record.Date) date;
    date = ShortDrawDate(stored);
    return stored.TourName == record.TourName && date == record.Date &&
           std::ranges::all_of(record.Players, [&](const CloseRecord::Player& player) {
               return std::abs(stored.RosterPlayerId[player.Position]) == player.Id;
           });
}

/// A record that the program can't act on is moved out of the way under another name, lest it be taken for the
/// record of a later close.
QString KeepAside(const QString& path, const QString& why) {
    const QString shown = QDir::toNativeSeparators(path);
    const std::optional<QString> kept = KeepBeside(path);
    if (kept && RemoveFile(path)) {
        return shown + " " + why + ".  It has been moved to " + QDir::toNativeSeparators(*kept) +
               ", and no player's history was written from it.";
    }
    return shown + " " + why + ".  No player's history was written from it, and it could not be moved aside.";
}

/// What a record not yet marked as saved says once its tournament's file is read: the close saved the file closed, the
/// close never did, or it can't be known.
enum class Landed { Yes, No, Unknown };

Landed SaveLanded(const CloseRecord& record, const QString& tourPath) {
    const std::optional<TourRecord> stored = tournament::ReadTourFile(tourPath).Tour;
    if (!stored)
        return Landed::Unknown;
    TourRecord named = *stored;
    // An open file holds the name that it was last saved with, and its close gives it the name that it opens with.
    if (!stored->Closed)
        named.TourName = record.TourName;
    if (!IsOf(record, named))
        return Landed::Unknown;
    return stored->Closed ? Landed::Yes : Landed::No;
}

struct FinishedAll {
    int Written = 0;
    /// A write was given up: the closes after it were not finished.
    bool GaveUp = false;
    QStringList Told;
};

/// Finishes every close of the player file that is not finished, oldest first, from their records alone. `own` is the
/// record of the close in hand, if any, of which only what went wrong is told.
FinishedAll FinishAll(AppState& state, const QString& own = {}) {
    FinishedAll all;
    if (state.players.Path().isEmpty())
        return all;
    const QString database = state.players.DatabaseId();
    for (const QString& path : CloseRecordsOf(state.players.Path())) {
        RemoveLeftoversOf(path);
        const QString shown = QDir::toNativeSeparators(path);
        CloseRecordFile file = ReadCloseRecord(path);
        if (file.Error) {
            all.Told << shown + " could not be read (" + file.Error->Description +
                            ").  It lists the players' histories that a close cut short has still to write: they "
                            "will be written when it can be read.";
            continue;
        }
        if (!file.Record) {
            all.Told << KeepAside(path, "is damaged");
            continue;
        }
        CloseRecord& record = *file.Record;
        const QString name = record.TourName.Trimmed();
        if (record.Database.Raw() != database) {
            all.Told << "The results of " + name + " are still missing from some players' records.  They will be " +
                            "recorded when a tournament is opened with the player database that it was played with.";
            continue;
        }
        if (!record.Saved) {
            Landed landed = SaveLanded(record, record.TourPath);
            // The tournament may have been renamed, and opened under its new name: a closed file of it settles it.
            if (landed == Landed::Unknown && !state.TourPath.isEmpty() && state.TourPath != record.TourPath &&
                SaveLanded(record, state.TourPath) == Landed::Yes)
                landed = Landed::Yes;
            if (landed == Landed::No) {
                // Its close never saved the file as closed, so it wrote no history: the record goes with it.
                if (!RemoveFile(path))
                    all.Told << NotAbleToSave("Tournament", path);
                continue;
            }
            if (landed == Landed::Unknown) {
                all.Told << "The results of " + name + " have not been recorded in the players' records: " +
                                QDir::toNativeSeparators(record.TourPath) +
                                " no longer holds that tournament, so whether it was closed can't be told.  " + shown +
                                " is kept, and they will be recorded when the file is back.";
                continue;
            }
            record.Saved = true;
            if (WriteCloseRecord(path, record))
                all.Told << NotAbleToSave("Tournament", path);
        }
        const Finished finished = Finish(state, path, record);
        all.Written += finished.Written;
        if (const QString told = Told(name, finished, path == own); !told.isEmpty())
            all.Told << told;
        // Nothing else is written while a close has failed to write.
        if (finished.GaveUp) {
            all.GaveUp = true;
            break;
        }
    }
    return all;
}

/// A record that a close left beside its tournament's file, before the records came to lie beside the player file,
/// becomes one of those: the players that it names as written are done, the one in hand was found as it holds before
/// his write, and the others, which no write of that close has reached, as they stand now.
void TakeEarlierRecord(AppState& state, QStringList& told) {
    if (state.TourPath.isEmpty())
        return;
    const EarlierCloseRecordFile file = ReadEarlierCloseRecord(state.TourPath);
    if (!file.Exists)
        return;
    const QString shown = QDir::toNativeSeparators(file.Path);
    if (file.Error) {
        told << shown + " could not be read (" + file.Error->Description +
                    ").  It lists the players' histories that a close cut short has still to write: they will be "
                    "written when it can be read.";
        return;
    }
    const std::optional<TourRecord> stored = tournament::ReadTourFile(state.TourPath).Tour;
    if (!stored)
        return;
    TourRecord named = *stored;
    if (!stored->Closed)
        named.TourName = state.mytour.TourName;
    if (!file.Record || !IsOf(*file.Record, named)) {
        told << KeepAside(file.Path, "is damaged, or is not the record of this tournament's close");
        return;
    }
    const EarlierCloseRecord& earlier = *file.Record;
    if (!stored->Closed) {
        if (earlier.Done == 0 && !earlier.Before) {
            (void)RemoveFile(file.Path);
            return;
        }
        told << KeepAside(file.Path,
                          "records histories written for " + earlier.TourName.Trimmed() + ", whose file is not closed");
        return;
    }
    // Only the database that the tournament was played with holds its players as they stood.
    if (!state.DatabaseSupport)
        return;
    CloseRecord record{.TourName = earlier.TourName,
                       .Date = earlier.Date,
                       .EntryName = earlier.EntryName,
                       .TourPath = state.TourPath,
                       .Saved = true};
    record.Database = state.players.DatabaseId();
    for (int at = earlier.Done; at < std::ssize(earlier.Players); ++at) {
        CloseRecord::Player player = earlier.Players[at];
        if (at == earlier.Done && earlier.Before) {
            player.Found = *earlier.Before;
        } else if (const std::optional<PlayerRecord> held = state.players.Read(player.Id)) {
            player.Found = held->History;
        } else {
            // Not his record now, or none: he waits, as found later, for his database.
            continue;
        }
        record.Players.push_back(player);
    }
    RemoveLeftoversOf(file.Path);
    if (WriteCloseRecord(NewCloseRecordPath(state.players.Path()), record)) {
        told << NotAbleToSave("Tournament", state.players.Path());
        return;
    }
    if (!RemoveFile(file.Path))
        told << NotAbleToSave("Tournament", file.Path);
}

} // namespace

bool SaveClosed(AppState& state) {
    if (IsUntitled(state.mytour) && !tournament::SaveTour(state))
        return false;
    TourRecord& tour = state.mytour;
    const TourRecord open = tour;
    std::optional<CloseRecord> record;
    QString path;
    if (state.DatabaseSupport) {
        // No history is found for this close while another close of the database has still to write one.
        const FinishedAll earlier = FinishAll(state);
        if (earlier.GaveUp) {
            tour = open;
            QStringList told = earlier.Told;
            told << "The tournament is not closed, since the histories of an earlier close must be written first.  "
                    "Right click the tournament champion's position to close it once the player database can be "
                    "written.";
            state.prompts.Tell(told.join("  "));
            return false;
        }
        if (!earlier.Told.isEmpty())
            state.prompts.Tell(earlier.Told.join("  "));
        record = NoteResults(state, [&](const std::function<bool()>& read) {
            while (!read()) {
                const QString text = "The player database " + QDir::toNativeSeparators(state.players.Path()) +
                                     " could not be read, so the players' histories can't be found.  Please verify "
                                     "that the file is in place and retry.";
                if (state.prompts.Ask(text, Buttons::RetryCancel) != Answer::Retry)
                    return false;
            }
            return true;
        });
        if (!record) {
            tour = open;
            state.prompts.Tell("The tournament is not closed.  Right click the tournament champion's position to "
                               "close it once the player database can be read.");
            return false;
        }
        path = NewCloseRecordPath(state.players.Path());
        if (WriteCloseRecord(path, *record)) {
            state.prompts.Tell(NotAbleToSave("Tournament", path));
            tour = open;
            return false;
        }
    }
    tour.Closed = true;
    if (tournament::SaveTour(state)) {
        if (record) {
            // Without this mark, the next finish learns from the tournament's file that the close was saved.
            record->Saved = true;
            (void)WriteCloseRecord(path, *record);
        }
        return true;
    }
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
    const QStringList records = CloseRecordsOf(state.players.Path());
    const FinishedAll all = FinishAll(state, records.isEmpty() ? QString() : records.back());
    if (!all.Told.isEmpty())
        state.prompts.Tell(all.Told.join("  "));
}

int CompleteResults(AppState& state) {
    if (state.IsSimulation())
        return 0;
    QStringList told;
    TakeEarlierRecord(state, told);
    const FinishedAll all = FinishAll(state);
    told << all.Told;
    if (!told.isEmpty())
        state.prompts.Tell(told.join("  "));
    return all.Written;
}

} // namespace bracket
