#include "bracket/close_finish.h"

#include "base/files.h"
#include "base/numbers.h"
#include "bracket/close_record.h"
#include "bracket/close_telling.h"
#include "core/kept_files.h"
#include "tournament/loading.h"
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

/// What the operator is told a close's record is, when it can't be written or removed.
constexpr auto RecordNoun = "the record of a close";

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

/// Whether the record at a player's Id# is his.
enum class Binds {
    His,
    NotHis,
    /// He was kept apart, and the record holds his alias again, renamed: his own record renamed back can't be told
    /// from somebody else's renamed to his alias, so he stays apart.
    CantTell,
};

/// Whether the record at each player's Id# is his, decided as an opening decides it for the roster that the close's
/// players stand on, every line that the close ranked with an Id# among them; a line that the open tournament, if it
/// is the record's, keeps apart is apart here too. Nothing when the player file could not be read to decide it.
std::optional<std::vector<Binds>> BoundPlayers(const CloseRecord& record, const AppState& state) {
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
    std::vector<Binds> bound;
    for (const CloseRecord::Player& player : record.Players) {
        if (open && state.LineKeptApart(player.Position))
            bound.push_back(Binds::NotHis);
        else if (findings.Binding.PlayerId(*roster, player.Position) == player.Id)
            bound.push_back(Binds::His);
        else
            bound.push_back(std::ranges::binary_search(findings.CantTell, player.Position) ? Binds::CantTell
                                                                                           : Binds::NotHis);
    }
    return bound;
}

/// Whether `history` holds `entry` already, byte for byte.
bool Holds(const History& history, const HistoryEntry& entry) {
    const QByteArray bytes = EncodeRecord(entry);
    return std::ranges::any_of(history, [&](const HistoryEntry& held) { return EncodeRecord(held) == bytes; });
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
    // A closed file of that tournament proves that the close landed, wherever it lies and whatever stands where it lay;
    // an open one elsewhere proves nothing, being the file renamed before its close landed or a copy made before it.
    if (!openPath.isEmpty() && QFileInfo(openPath) != QFileInfo(record.TourPath) &&
        FileSays(record, openPath, true) == Landed::Yes)
        return Landed::Yes;
    return FileSays(record, record.TourPath, false);
}

bool AwaitedBy(const CloseRecord& record, const AppState& state) {
    const QString& path = state.TourPath;
    if (path.isEmpty() || state.mytour.Closed || QFileInfo(path) == QFileInfo(record.TourPath))
        return false;
    decltype(record.Date) date;
    date = ShortDrawDate(state.mytour);
    const bool same =
        date == record.Date && std::ranges::all_of(record.Players, [&](const CloseRecord::Player& player) {
            return state.mytour.RosterPlayerId[player.Position] == player.Id;
        });
    return same && ((!record.Awaits.isEmpty() && QFileInfo(record.Awaits) == QFileInfo(path)) ||
                    FileSays(record, path, true) == Landed::No);
}

bool TakeOver(CloseRecord& close, const QString& earlierPath, const CloseRecord& earlier) {
    if (close.Date != earlier.Date || close.TourName != earlier.TourName)
        return false;
    for (const CloseRecord::Player& player : earlier.Players) {
        const auto own = std::ranges::find(close.Players, player.Position, &CloseRecord::Player::Position);
        if (own == close.Players.end() || own->Id != player.Id ||
            EncodeRecord(own->Entry) != EncodeRecord(player.Entry))
            return false;
    }
    for (const CloseRecord::Player& player : earlier.Players) {
        // Each history is decided by what the earlier close found, which this close's entry is to follow.
        auto own = std::ranges::find(close.Players, player.Position, &CloseRecord::Player::Position);
        if (player.HistoryRead) {
            own->Found = player.Found;
            own->HistoryRead = true;
        }
    }
    close.Supersedes =
        CloseRecord::Superseded{.Name = QFileInfo(earlierPath).fileName(), .Check = CheckOfCloseRecord(earlier)};
    return true;
}

namespace {

/// The file that holds the record's tournament closed: where its close saved it or, renamed since, the one open at
/// `openPath`. Empty when no file does.
QString ClosedFileOf(const CloseRecord& record, const QString& openPath) {
    if (FileSays(record, record.TourPath, false) == Landed::Yes)
        return record.TourPath;
    if (!openPath.isEmpty() && QFileInfo(openPath) != QFileInfo(record.TourPath) &&
        FileSays(record, openPath, true) == Landed::Yes)
        return openPath;
    return {};
}

// Writing: the histories of a record's players, the decisions that its tournament's file keeps, and the record that
// is left.

/// Puts into the tournament's file a line that this finish keeps apart, or that his own record binds again, before
/// anything is written or told: the editor, the statistics and the next opening ask that file. The open tournament,
/// when it is that file, follows.
void StoreDecisions(AppState& state, const CloseRecord& record, const std::vector<Binds>& bound, Finished& finished) {
    std::vector<tournament::LineDecision> decisions;
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        const CloseRecord::Player& player = record.Players[at];
        if (const bool his = bound[at] == Binds::His; his == player.KeptApart)
            decisions.push_back({player.Position, !his});
    }
    const QString tourPath = decisions.empty() ? QString() : ClosedFileOf(record, state.TourPath);
    if (tourPath.isEmpty()) {
        if (!decisions.empty())
            finished.DecisionsNowhere = record.TourPath;
        return;
    }
    const bool open = QFileInfo(tourPath) == QFileInfo(state.TourPath);
    const std::optional<Replacement> stored = tournament::StoreDecisions(tourPath, decisions, open);
    if (stored && stored->Failed)
        finished.DecisionsFailed = tourPath;
    else if (stored && stored->Unconfirmed)
        finished.DecisionsUnconfirmed = tourPath;
    if (!stored || stored->Failed || !open)
        return;
    for (const tournament::LineDecision& decision : decisions) {
        if (decision.Apart)
            state.Binding.KeepApart(state.mytour.RosterPlayerId[decision.Position],
                                    state.mytour.RosterAlias[decision.Position].Trimmed());
    }
    const bool onDisk = state.TourIsOnDisk();
    tournament::ApplyDecisions(state.mytour, decisions);
    if (onDisk)
        state.TourOnDisk = EncodeRecord(state.mytour);
}

/// Writes every player of the record whose history stands as the close found it, names those whose history changed
/// otherwise, and keeps in the record only those it can't decide yet; the record goes once nobody is left.
Finished Finish(AppState& state, const QString& path, CloseRecord record) {
    Finished finished;
    // What can't be read decides nothing: the record stays as it is.
    const std::optional<std::vector<Binds>> bindings = BoundPlayers(record, state);
    if (!bindings) {
        finished.GaveUp = finished.Unreadable = true;
        return finished;
    }
    const std::vector<Binds>& bound = *bindings;
    StoreDecisions(state, record, bound, finished);
    // A line that the close kept apart and that his own record now binds: his history as it stands is the one before
    // his entry, since nothing else writes it, and it is in the record before the entry is written. One that holds
    // this close's entry already was given it elsewhere, from a copy of this record, or by hand: whether it is the
    // entry of this close can't be told, so he is named to check instead.
    bool found = false;
    std::vector<int> holdingIt;
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        CloseRecord::Player& player = record.Players[at];
        if (bound[at] != Binds::His || player.HistoryRead)
            continue;
        const std::optional<PlayerRecord> held = state.players.Read(player.Id);
        if (!held) {
            finished.GaveUp = finished.Unreadable = true;
            return finished;
        }
        if (Holds(held->History, player.Entry)) {
            holdingIt.push_back(player.Id);
            continue;
        }
        player.Found = held->History;
        player.HistoryRead = true;
        player.KeptApart = false;
        found = true;
    }
    if (found && WriteCloseRecord(path, record).Failed) {
        state.prompts.Tell(NotAbleToSave(RecordNoun, path));
        finished.GaveUp = true;
        return finished;
    }
    // Each player is decided on the first look at his history; only those who take the entry are written, so a
    // record whose players all hold it, or are all apart, needs no write.
    std::map<int, Standing> standings;
    std::vector<int> ids;
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        const CloseRecord::Player& player = record.Players[at];
        if (bound[at] == Binds::CantTell) {
            finished.CantTell << Named(player);
            continue;
        }
        if (bound[at] == Binds::NotHis) {
            // Told once, when he is first found apart; the close in hand keeps apart whom its opening told.
            if (!player.KeptApart)
                finished.Apart << player.Alias.Trimmed();
            continue;
        }
        if (std::ranges::find(holdingIt, player.Id) != holdingIt.end()) {
            standings.emplace(player.Id, Standing::Changed);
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
    finished.HistoriesUnconfirmed = written && !ids.empty() && state.players.Unconfirmed().has_value();
    finished.TellsUnconfirmed =
        written && !ids.empty() &&
        state.unconfirmedWrites.Tells(state.players.Path(), state.players.Unconfirmed().has_value());
    CloseRecord rest = record;
    rest.Players.clear();
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        CloseRecord::Player player = record.Players[at];
        const auto standing = standings.find(player.Id);
        if (bound[at] != Binds::His || standing == standings.end()) {
            player.KeptApart = player.KeptApart || bound[at] != Binds::His;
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
    // A record that still lists players who are decided writes them no second time: each is found with his entry. While
    // the disk has not confirmed their histories, the record stays, so that a write that the disk loses after all is
    // made again by the next finish.
    // A record kept so, and found again with every player written, goes only once the disk confirms them now.
    const bool keep = finished.HistoriesUnconfirmed || (ids.empty() && !state.players.ConfirmsWhatItHolds());
    if (!keep && rest.Players.empty()) {
        const Removal removed = RemoveFile(path);
        finished.RecordKept = removed.Failed;
        finished.RecordUnconfirmed = removed.Unconfirmed;
        finished.RecordRemoved = !removed.Failed;
    } else if (!keep && !std::ranges::equal(rest.Players, record.Players, same)) {
        const Replacement rewritten = WriteCloseRecord(path, rest);
        finished.RecordKept = rewritten.Failed;
        finished.RecordUnconfirmed = rewritten.Unconfirmed;
    }
    if (finished.Written > 0)
        emit state.PlayersChanged();
    return finished;
}

/// A record that the program can't act on is moved out of the way under another name, lest it be taken for the
/// record of a later close; the operator learns which results were not recorded, as far as its whole lines tell, with
/// what tells them from another event's entries of the same name.
QString KeepAside(const QString& path, const CloseRecordFile::Remains& legible) {
    const QString shown = QDir::toNativeSeparators(path);
    QString event = legible.TourName           ? legible.TourName->Trimmed()
                    : !legible.Players.empty() ? legible.Players.front().Entry.Tournament.Trimmed()
                                               : QString();
    const QString date = legible.Date               ? legible.Date->Trimmed()
                         : !legible.Players.empty() ? legible.Players.front().Entry.Date.Trimmed()
                                                    : QString();
    if (!event.isEmpty() && !date.isEmpty())
        event += " of " + date;
    QString held;
    if (!legible.Players.empty()) {
        QStringList entries;
        for (const CloseRecord::Player& player : legible.Players) {
            const HistoryEntry& entry = player.Entry;
            entries << Named(player) + ", " + entry.Place.Trimmed() + ", " +
                           (entry.Prize > 0 ? "prize " + FormatMoney(entry.Prize) : QString("no prize"));
        }
        held = "  The results " + (event.isEmpty() ? QString() : "of " + event + " ") +
               "that it lists were NOT recorded: " + entries.join("; ") + ".  Please enter " +
               (entries.size() > 1 ? "them" : "it") + " by hand where " +
               (entries.size() > 1 ? "they belong" : "it belongs") +
               ", and check the other players of that event: the lines of it that can't be read may list more.";
    } else if (!event.isEmpty()) {
        held = "  What can be read of it names the results of " + event + ", which were NOT recorded.";
    }
    const std::optional<QString> kept = KeepBeside(path);
    if (kept && !RemoveFile(path).Failed) {
        return shown + " is damaged, and no player's history was written from it." + held + "  It has been moved to " +
               QDir::toNativeSeparators(*kept) + ".";
    }
    return shown + " is damaged, and no player's history was written from it." + held +
           "  It could not be moved aside.";
}

/// A later record that takes this one's place, if there is one: its path, and its record.
std::optional<std::pair<QString, CloseRecord>> SupersedingOf(const QString& path, const CloseRecord& record,
                                                             const QStringList& records) {
    const QString name = QFileInfo(path).fileName();
    const QByteArray check = CheckOfCloseRecord(record);
    for (qsizetype at = records.indexOf(path) + 1; at > 0 && at < records.size(); ++at) {
        std::optional<CloseRecord> later = ReadCloseRecord(records[at]).Record;
        if (later && later->Database.Raw() == record.Database.Raw() && later->Supersedes &&
            later->Supersedes->Name == name && later->Supersedes->Check == check)
            return std::pair{records[at], *later};
    }
    return std::nullopt;
}

} // namespace

FinishedCloses FinishCloses(AppState& state, const QString& only) {
    FinishedCloses all;
    if (state.players.Path().isEmpty())
        return all;
    const QString database = state.players.DatabaseId();
    const QStringList records = CloseRecordsOf(state.players.Path());
    QStringList paths = only.isEmpty() ? records : QStringList{only};
    // The close in hand gives up the record whose place it takes, once it has landed.
    if (const std::optional<CloseRecord> inHand = only.isEmpty() ? std::nullopt : ReadCloseRecord(only).Record;
        inHand && inHand->Supersedes) {
        const QString earlier = QFileInfo(only).absolutePath() + u'/' + inHand->Supersedes->Name;
        if (records.contains(earlier))
            paths.prepend(earlier);
    }
    for (const QString& path : paths) {
        RemoveLeftoversOf(path);
        const QString shown = QDir::toNativeSeparators(path);
        CloseRecordFile file = ReadCloseRecord(path);
        if (!file.Exists)
            continue;
        // A record that can't be finished holds up every later close, and is told with what lets it go on.
        if (file.Error) {
            all.Told << shown + " could not be read (" + Why(*file.Error, path) +
                            ").  It may list the players' histories that a close cut short has still to write: whether "
                            "they are written is decided once it can be read, and no tournament is closed before "
                            "that.  Moving it out of the folder " +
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
        // A later close that takes this one's place decides it first: landed, it holds this one's entries.
        if (const auto superseding = SupersedingOf(path, record, records)) {
            // Two closes of one tournament leave files alike: only the later one's own file tells whether it landed.
            const Landed landed = CloseLanded(superseding->second, QString());
            if (landed == Landed::Unknown)
                continue;
            if (landed == Landed::Yes) {
                if (const std::optional<Failure> failed = RemoveFile(path).Failed) {
                    all.Told << shown + " could not be removed (" + Why(*failed, path) + ").  The close of " +
                                    QDir::toNativeSeparators(superseding->second.TourPath) +
                                    " took its place, and records the results of " + name +
                                    " once it has been removed.";
                    all.GaveUp = true;
                    all.Until = "that record can be removed";
                    break;
                }
                continue;
            }
            // That close never happened, and wrote nothing: this record stands as it was.
            if (RemoveFile(superseding->first).Failed)
                all.Told << NotAbleToSave(RecordNoun, superseding->first);
        }
        const Landed landed = CloseLanded(record, state.TourPath);
        if (landed == Landed::No) {
            // Its close never saved the file as closed, so it wrote no history: the record goes with it.
            if (RemoveFile(path).Failed)
                all.Told << NotAbleToSave(RecordNoun, path);
            continue;
        }
        if (landed == Landed::Unknown) {
            all.GaveUp = true;
            all.Until = UntilTold(record);
            if (AwaitedBy(record, state)) {
                // Kept with the record, so that the file is known as the one awaited once a save has renamed it.
                bool kept = true;
                if (QFileInfo(record.Awaits) != QFileInfo(state.TourPath)) {
                    record.Awaits = state.TourPath;
                    kept = !WriteCloseRecord(path, record).Failed;
                }
                if (kept) {
                    all.Awaited = AwaitedClose{
                        .Path = path, .Record = record, .Told = Waits(path, record), .Differs = Differs(path, record)};
                    break;
                }
            }
            all.Told << Undecided(path, record);
            break;
        }
        if (!record.Saved) {
            record.Saved = true;
            // The mark only spares the next finish a look at the tournament's file, which says the same: a record
            // that can't take it is finished all the same.
            (void)WriteCloseRecord(path, record).Failed;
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
