#include "bracket/close_finish.h"

#include "base/files.h"
#include "bracket/close_record.h"
#include "core/kept_files.h"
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
/// players stand on; nothing when the player file could not be read to decide it.
std::optional<std::vector<bool>> BoundPlayers(const CloseRecord& record, const PlayerFile& players) {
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
    if (findings.Unreadable)
        return std::nullopt;
    std::vector<bool> bound;
    for (const CloseRecord::Player& player : record.Players)
        bound.push_back(findings.Binding.PlayerId(*roster, player.Position) == player.Id);
    return bound;
}

struct Finished {
    /// The entries that this finish wrote.
    int Written = 0;
    /// The operator cancelled a write that failed, or the player file could not be read: the players not yet written
    /// stay in the record.
    bool GaveUp = false;
    bool Unreadable = false;
    /// Players whose history was changed since the close found it: left as they are, named, and out of the record.
    QStringList Changed;
    /// Players whose record at their Id# the player file doesn't prove to be theirs: the record keeps them.
    QStringList Apart;
    /// The disk did not confirm the histories that were written, which count as written.
    bool HistoriesUnconfirmed = false;
    /// What became of the record once its players were decided, when that did not go as it should: why it could not
    /// be removed or written anew, so that it still lists players who are decided, or why the disk did not confirm
    /// that change.
    std::optional<Failure> RecordKept;
    std::optional<Failure> RecordUnconfirmed;
    /// The record was taken away, rather than written anew with the players still to record.
    bool RecordRemoved = false;
};

QString Named(const CloseRecord::Player& player) {
    return player.Alias.Trimmed() + " (Id# " + QString::number(player.Id) + ")";
}

/// Writes every player of the record whose history stands as the close found it, names those whose history changed
/// otherwise, and keeps in the record only those it can't decide yet; the record goes once nobody is left.
Finished Finish(AppState& state, const QString& path, const CloseRecord& record) {
    Finished finished;
    // What can't be read decides nothing: the record stays as it is.
    const std::optional<std::vector<bool>> bindings = BoundPlayers(record, state.players);
    if (!bindings) {
        finished.GaveUp = finished.Unreadable = true;
        return finished;
    }
    const std::vector<bool>& bound = *bindings;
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
        if (!held) {
            finished.GaveUp = finished.Unreadable = true;
            return finished;
        }
        const Standing standing = StandingOf(held->History, player);
        standings.emplace(player.Id, standing);
        if (standing == Standing::AsFound)
            ids.push_back(player.Id);
    }
    const auto playerOf = [&](int id) { return std::ranges::find(record.Players, id, &CloseRecord::Player::Id); };
    const QString failed = "Not able to save player tournament date, please verify that the file " +
                           QDir::toNativeSeparators(state.players.Path()) + " is not read-only and retry.";
    const bool written = ids.empty() || Retrying(state, failed, [&] {
                             return state.players.Change(ids, [&](int id, PlayerRecord& held) {
                                 // An attempt that failed may have written some of them already.
                                 if (StandingOf(held.History, *playerOf(id)) == Standing::AsFound)
                                     Append(held.History, playerOf(id)->Entry);
                             });
                         });
    finished.GaveUp = !written;
    finished.HistoriesUnconfirmed = written && !ids.empty() && state.players.Unconfirmed();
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
    // A record that still lists players who are decided writes them no second time: each is found with his entry.
    if (rest.Players.empty()) {
        const Removal removed = RemoveFile(path);
        finished.RecordKept = removed.Failed;
        finished.RecordUnconfirmed = removed.Unconfirmed;
        finished.RecordRemoved = !removed.Failed;
    } else if (!std::ranges::equal(rest.Players, record.Players, same)) {
        const Replacement rewritten = WriteCloseRecord(path, rest);
        finished.RecordKept = rewritten.Failed;
        finished.RecordUnconfirmed = rewritten.Unconfirmed;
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
/// should, nor of a record whose write its save told the disk did not confirm.
QString Told(const QString& tourName, const Finished& finished, bool inHand, const QString& playerPath,
             const QString& recordPath, const QStringList& toldUnconfirmed) {
    QString told;
    if (finished.Unreadable) {
        told = "The player database " + QDir::toNativeSeparators(playerPath) + " could not be read.  " +
               LeftOut(tourName, 0);
    } else if (finished.GaveUp && finished.Written == 0) {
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
    if (finished.HistoriesUnconfirmed)
        told += "  " + SavedUnconfirmed("the results of " + tourName, playerPath);
    const QString record = QDir::toNativeSeparators(recordPath);
    if (finished.RecordKept) {
        told += "  " + record + " still lists players whose results are recorded now, since it could not be changed (" +
                finished.RecordKept->Description + "): they are found with their entry, and written no second time.";
    } else if (finished.RecordUnconfirmed && !(inHand && toldUnconfirmed.contains(recordPath))) {
        told += "  The disk did not confirm " +
                (finished.RecordRemoved ? "that " + record + " was removed"
                                        : "the change of " + record + ", which lists the histories still to write") +
                ": should a power cut undo it, its players are found with their entry, and written no second time.";
    }
    return told.trimmed();
}

/// A record that the program can't act on is moved out of the way under another name, lest it be taken for the
/// record of a later close.
QString KeepAside(const QString& path, const QString& why) {
    const QString shown = QDir::toNativeSeparators(path);
    const std::optional<QString> kept = KeepBeside(path);
    if (kept && !RemoveFile(path).Failed) {
        return shown + " " + why + ".  It has been moved to " + QDir::toNativeSeparators(*kept) +
               ", and no player's history was written from it.";
    }
    return shown + " " + why + ".  No player's history was written from it, and it could not be moved aside.";
}

/// What a tournament's file says of the close of a record: it is the record's tournament saved closed, or still open,
/// in which case the close never happened; or it is not that tournament, or can't be read, and tells nothing.
enum class Landed { Yes, No, Unknown };

Landed SaveLanded(const auto& record, const QString& tourPath) {
    const std::optional<TourRecord> stored = tournament::ReadTourFile(tourPath).Tour;
    if (!stored)
        return Landed::Unknown;
    decltype(record.Date) date;
    date = ShortDrawDate(*stored);
    // An open file holds the name that it was last saved with, which its close would replace.
    const bool isOf = (!stored->Closed || stored->TourName == record.TourName) && date == record.Date &&
                      std::ranges::all_of(record.Players, [&](const CloseRecord::Player& player) {
                          return std::abs(stored->RosterPlayerId[player.Position]) == player.Id;
                      });
    if (!isOf)
        return Landed::Unknown;
    return stored->Closed ? Landed::Yes : Landed::No;
}

} // namespace

FinishedCloses FinishCloses(AppState& state, const QString& own) {
    FinishedCloses all;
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
                if (RemoveFile(path).Failed)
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
            if (WriteCloseRecord(path, record).Failed)
                all.Told << NotAbleToSave("Tournament", path);
        }
        const Finished finished = Finish(state, path, record);
        all.Written += finished.Written;
        if (const QString told = Told(name, finished, path == own, state.players.Path(), path, state.CloseUnconfirmed);
            !told.isEmpty())
            all.Told << told;
        // Nothing else is written while a close has failed to write.
        if (finished.GaveUp) {
            all.GaveUp = true;
            break;
        }
    }
    return all;
}

bool Retrying(AppState& state, const QString& failed, const std::function<bool()>& attempt) {
    while (!attempt()) {
        if (state.prompts.Ask(failed, Buttons::RetryCancel) != Answer::Retry)
            return false;
    }
    return true;
}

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
    if (!file.Record) {
        told << KeepAside(file.Path, "is damaged, or is not the record of this tournament's close");
        return;
    }
    const EarlierCloseRecord& earlier = *file.Record;
    const QString name = earlier.TourName.Trimmed();
    const Landed landed = SaveLanded(earlier, state.TourPath);
    if (landed == Landed::Unknown) {
        told << KeepAside(file.Path, "is damaged, or is not the record of this tournament's close");
        return;
    }
    if (landed == Landed::No) {
        // Its close never saved the file as closed; one that wrote nothing goes with it.
        if (earlier.Done == 0 && !earlier.Before)
            (void)RemoveFile(file.Path).Failed;
        else
            told << KeepAside(file.Path, "records histories written for " + name + ", whose file is not closed");
        return;
    }
    // Only the database that the tournament was played with holds its players as they stood, and each of them must be
    // found in it as his own.
    const QString waits = "The results of " + name +
                          " are still missing from some players' records.  They will be recorded when the tournament "
                          "is opened with the player database that it was played with.";
    if (!state.DatabaseSupport) {
        told << waits;
        return;
    }
    CloseRecord record{.TourName = earlier.TourName,
                       .Date = earlier.Date,
                       .EntryName = earlier.EntryName,
                       .TourPath = state.TourPath,
                       .Saved = true};
    record.Database = state.players.DatabaseId();
    record.Players.assign(earlier.Players.begin() + earlier.Done, earlier.Players.end());
    const std::optional<std::vector<bool>> bound = BoundPlayers(record, state.players);
    if (!bound || std::ranges::find(*bound, false) != bound->end()) {
        told << waits;
        return;
    }
    for (CloseRecord::Player& player : record.Players) {
        const std::optional<PlayerRecord> held = state.players.Read(player.Id);
        if (!held) {
            told << waits;
            return;
        }
        player.Found = &player == &record.Players.front() && earlier.Before ? *earlier.Before : held->History;
    }
    RemoveLeftoversOf(file.Path);
    const QString taken = NewCloseRecordPath(state.players.Path());
    if (WriteCloseRecord(taken, record).Failed) {
        told << NotAbleToSave("Tournament", taken);
        return;
    }
    if (RemoveFile(file.Path).Failed)
        told << NotAbleToSave("Tournament", file.Path);
}

} // namespace bracket
