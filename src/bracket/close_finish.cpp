#include "bracket/close_finish.h"

#include "base/files.h"
#include "bracket/close_record.h"
#include "core/kept_files.h"
#include "tournament/tour_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>

namespace bracket {
namespace {

// Deciding: where each player's history stands against what his close found, whether the record at his Id# is his,
// and whether the close happened at all.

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

/// The open tournament is the record's, its lines where the record's players stand.
bool IsOpen(const AppState& state, const CloseRecord& record) {
    decltype(record.Date) date;
    date = ShortDrawDate(state.mytour);
    return !state.TourPath.isEmpty() && QFileInfo(state.TourPath) == QFileInfo(record.TourPath) &&
           date == record.Date && std::ranges::all_of(record.Players, [&](const CloseRecord::Player& player) {
               return state.mytour.RosterPlayerId[player.Position] == player.Id;
           });
}

/// Whether the record at each player's Id# is his, decided as an opening decides it for the roster that the close's
/// players stand on, every line that the close ranked with an Id# among them; a line that the open tournament, if it
/// is the record's, keeps apart is apart here too. Nothing when the player file could not be read to decide it.
std::optional<std::vector<bool>> BoundPlayers(const CloseRecord& record, const AppState& state) {
    const PlayerFile& players = state.players;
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
    const bool open = IsOpen(state, record);
    const std::vector<int> undecided = state.Binding.Undecided(state.mytour);
    std::vector<bool> bound;
    for (const CloseRecord::Player& player : record.Players) {
        const bool apartInOpen =
            open && state.PlayerIdAt(player.Position) == 0 && !std::ranges::binary_search(undecided, player.Position);
        bound.push_back(findings.Binding.PlayerId(*roster, player.Position) == player.Id && !apartInOpen);
    }
    return bound;
}

/// What the file at `tourPath` says of a record's close: it holds the record's tournament saved closed, or still open,
/// in which case the close never happened; or it tells nothing, being another tournament or none that can be read. A
/// file under a name other than the close's (`renamed`) is that tournament only if it holds the name that it had then.
Landed FileSays(const CloseRecord& record, const QString& tourPath, bool renamed) {
    const std::optional<TourRecord> stored = tournament::ReadTourFile(tourPath).Tour;
    if (!stored)
        return Landed::Unknown;
    decltype(record.Date) date;
    date = ShortDrawDate(*stored);
    // A closed file holds the name that its close gave it. An open one holds the name that it was last saved with,
    // which its close would replace: at the close's own path that is the close's own file, while a file under another
    // name must still hold that name to be the one that was moved.
    const bool named = (!stored->Closed && !renamed) || stored->TourName == record.TourName;
    const bool isOf =
        named && date == record.Date && std::ranges::all_of(record.Players, [&](const CloseRecord::Player& player) {
            return std::abs(stored->RosterPlayerId[player.Position]) == player.Id;
        });
    if (!isOf)
        return Landed::Unknown;
    return stored->Closed ? Landed::Yes : Landed::No;
}

} // namespace

Landed CloseLanded(const CloseRecord& record, const QString& openPath) {
    if (record.Saved)
        return Landed::Yes;
    const Landed landed = FileSays(record, record.TourPath, false);
    const QFileInfo own(record.TourPath);
    if (landed != Landed::Unknown || own.exists() || own.isSymLink() || openPath.isEmpty() ||
        QFileInfo(openPath) == own)
        return landed;
    return FileSays(record, openPath, true);
}

namespace {

// Writing: the histories of a record's players, and the record that is left.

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
Finished Finish(AppState& state, const QString& path, CloseRecord record) {
    Finished finished;
    // What can't be read decides nothing: the record stays as it is.
    const std::optional<std::vector<bool>> bindings = BoundPlayers(record, state);
    if (!bindings) {
        finished.GaveUp = finished.Unreadable = true;
        return finished;
    }
    const std::vector<bool>& bound = *bindings;
    // A line that the close kept apart and that his own record now binds: his history as it stands is the one before
    // his entry, since nothing else writes it, and it is in the record before the entry is written.
    bool found = false;
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        CloseRecord::Player& player = record.Players[at];
        if (!bound[at] || player.HistoryRead)
            continue;
        const std::optional<PlayerRecord> held = state.players.Read(player.Id);
        if (!held) {
            finished.GaveUp = finished.Unreadable = true;
            return finished;
        }
        player.Found = held->History;
        player.HistoryRead = true;
        player.KeptApart = false;
        found = true;
    }
    if (found && WriteCloseRecord(path, record).Failed) {
        state.prompts.Tell(NotAbleToSave("Tournament", path));
        finished.GaveUp = true;
        return finished;
    }
    // Each player is decided on the first look at his history; only those who take the entry are written, so a
    // record whose players all hold it, or are all apart, needs no write.
    std::map<int, Standing> standings;
    std::vector<int> ids;
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        const CloseRecord::Player& player = record.Players[at];
        if (!bound[at]) {
            // Told once, when he is first found apart; the close in hand keeps apart whom its opening told.
            if (!player.KeptApart)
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
    finished.HistoriesUnconfirmed =
        written && !ids.empty() &&
        state.unconfirmedWrites.Tells(state.players.Path(), state.players.Unconfirmed().has_value());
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

// Telling: what the operator learns of a finish, and of a record that can't be finished.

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
/// record of a later close; the operator learns whose results it held, as far as its whole lines tell.
QString KeepAside(const QString& path, const CloseRecordFile::Remains& legible) {
    const QString shown = QDir::toNativeSeparators(path);
    QString held;
    if (!legible.Players.empty()) {
        QStringList named;
        for (const CloseRecord::Player& player : legible.Players)
            named << Named(player);
        held = "  What can be read of it lists the results of " +
               (legible.TourName ? legible.TourName->Trimmed() : QString("a tournament")) + " for " + named.join(", ") +
               ": please check " + (named.size() > 1 ? "these histories" : "this history") + " in the player database.";
    } else if (legible.TourName) {
        held = "  What can be read of it names the results of " + legible.TourName->Trimmed() + ".";
    }
    const std::optional<QString> kept = KeepBeside(path);
    if (kept && !RemoveFile(path).Failed) {
        return shown + " is damaged." + held + "  It has been moved to " + QDir::toNativeSeparators(*kept) +
               ", and no player's history was written from it.";
    }
    return shown + " is damaged." + held +
           "  No player's history was written from it, and it could not be moved aside.";
}

/// Why a file could not be read, without its path, which the message names already.
QString Why(const Failure& error, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path) + ": ";
    return error.Description.startsWith(shown) ? error.Description.sliced(shown.size()) : error.Description;
}

/// The folder out of which a record is moved to give its results up.
QString FolderOf(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

/// Why the file where a record's tournament lay tells nothing of its close.
QString SaysNothing(const CloseRecord& record) {
    const QString file = QDir::toNativeSeparators(record.TourPath);
    const QFileInfo info(record.TourPath);
    if (!info.exists() && !info.isSymLink())
        return file + " is no longer there";
    if (const std::optional<Failure> error = tournament::ReadTourFile(record.TourPath).Error)
        return file + " could not be read (" + Why(*error, record.TourPath) + ")";
    return file + " no longer holds that tournament";
}

} // namespace

FinishedCloses FinishCloses(AppState& state, const QString& only) {
    FinishedCloses all;
    if (state.players.Path().isEmpty())
        return all;
    const QString database = state.players.DatabaseId();
    const QStringList paths = only.isEmpty() ? CloseRecordsOf(state.players.Path()) : QStringList{only};
    for (const QString& path : paths) {
        RemoveLeftoversOf(path);
        const QString shown = QDir::toNativeSeparators(path);
        CloseRecordFile file = ReadCloseRecord(path);
        if (!file.Exists)
            continue;
        // A record that can't be finished holds up every later close, and is told with what lets it go on.
        if (file.Error) {
            all.Told << shown + " could not be read (" + Why(*file.Error, path) +
                            ").  It lists the players' histories that a close cut short has still to write: they will "
                            "be written once it can be read, and no tournament is closed before that.  Moving it out "
                            "of the folder " +
                            FolderOf(path) + " gives up the results that it lists.";
            all.GaveUp = true;
            all.Until = "that record can be read, or has been moved out of its folder";
            break;
        }
        if (!file.Record) {
            all.Told << KeepAside(path, file.Legible);
            continue;
        }
        CloseRecord& record = *file.Record;
        const QString name = record.TourName.Trimmed();
        if (record.Database.Raw() != database) {
            all.Told << "The results of " + name + " are still missing from some players' records.  They will be " +
                            "recorded when a tournament is opened with the player database that it was played with.";
            continue;
        }
        const Landed landed = CloseLanded(record, state.TourPath);
        if (landed == Landed::No) {
            // Its close never saved the file as closed, so it wrote no history: the record goes with it.
            if (RemoveFile(path).Failed)
                all.Told << NotAbleToSave("Tournament", path);
            continue;
        }
        if (landed == Landed::Unknown) {
            all.Told << "The results of " + name +
                            " have not been recorded in the players' records: " + SaysNothing(record) +
                            ", so whether it was closed can't be told.  " + shown +
                            " is kept: they will be recorded once the file is back, or is opened where it now lies, " +
                            "and no tournament is closed before that.  Moving " + shown + " out of the folder " +
                            FolderOf(path) + " gives up the results of " + name + ".";
            all.GaveUp = true;
            all.Until =
                QDir::toNativeSeparators(record.TourPath) + " is back, or that record has been moved out of its folder";
            break;
        }
        if (!record.Saved) {
            record.Saved = true;
            if (WriteCloseRecord(path, record).Failed)
                all.Told << NotAbleToSave("Tournament", path);
        }
        const Finished finished = Finish(state, path, record);
        all.Written += finished.Written;
        if (const QString told =
                Told(name, finished, !only.isEmpty(), state.players.Path(), path, state.CloseUnconfirmed);
            !told.isEmpty())
            all.Told << told;
        // Nothing else is written while a close has failed to write.
        if (finished.GaveUp) {
            all.GaveUp = true;
            all.Until = finished.Unreadable ? "the player database can be read" : "the player database can be written";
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

} // namespace bracket
