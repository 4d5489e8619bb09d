#include "bracket/close_finish.h"

#include "base/files.h"
#include "base/numbers.h"
#include "bracket/close_record.h"
#include "bracket/close_telling.h"
#include "core/kept_files.h"
#include "tournament/line_decisions.h"
#include "tournament/loading.h"
#include "tournament/tour_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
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

/// Whether `tour` holds the record's tournament as far as its roster tells: its draw date, and each of the record's
/// players' Id#s at his position, as the binding reads them whatever their sign.
bool IsItsTournament(const CloseRecord& record, const TourRecord& tour) {
    decltype(record.Date) date;
    date = ShortDrawDate(tour);
    return date == record.Date && std::ranges::all_of(record.Players, [&](const CloseRecord::Player& player) {
               return std::abs(tour.RosterPlayerId[player.Position]) == player.Id;
           });
}

/// The open tournament is the record's, at the path of its close.
bool IsOpen(const AppState& state, const CloseRecord& record) {
    return !state.TourPath.isEmpty() && QFileInfo(state.TourPath) == QFileInfo(record.TourPath) &&
           IsItsTournament(record, state.mytour);
}

/// How often `history` holds `entry`, byte for byte: two identical entries of two events are two.
qsizetype Copies(std::span<const HistoryEntry> history, const HistoryEntry& entry) {
    const QByteArray bytes = EncodeRecord(entry);
    return std::ranges::count_if(history,
                                 [&](const HistoryEntry& held) { return held.Used && EncodeRecord(held) == bytes; });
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

/// What the file at `tourPath` says of a record's close: it holds the record's tournament saved closed, or still open,
/// in which case the close never happened; or it tells nothing, being another tournament or none that can be read. A
/// file under a name other than the close's (`renamed`) is that tournament only if it holds the name that it had then.
Landed FileSays(const CloseRecord& record, const QString& tourPath, bool renamed) {
    const std::optional<TourRecord> stored = tournament::ReadTourFile(tourPath).Tour;
    if (!stored)
        return Landed::Unknown;
    // A closed file holds the name that its close gave it. An open one holds the name that it was last saved with,
    // which its close would replace: at the close's own path that is the close's own file, while a file under another
    // name must still hold that name to be the one that was moved.
    const bool named = (!stored->Closed && !renamed) || stored->TourName == record.TourName;
    if (!named || !IsItsTournament(record, *stored))
        return Landed::Unknown;
    return stored->Closed ? Landed::Yes : Landed::No;
}

} // namespace

CloseLanding CloseLanded(const CloseRecord& record, const QString& openPath) {
    // A closed file of that tournament proves that the close landed, wherever it lies and whatever stands where it lay;
    // an open one elsewhere proves nothing, being the file renamed before its close landed or a copy made before it.
    const Landed there = FileSays(record, record.TourPath, false);
    if (there == Landed::Yes)
        return {Landed::Yes, record.TourPath};
    if (!openPath.isEmpty() && QFileInfo(openPath) != QFileInfo(record.TourPath) &&
        FileSays(record, openPath, true) == Landed::Yes)
        return {Landed::Yes, openPath};
    // Marked saved, it landed, though no file holds it closed where it can be found.
    return {record.Saved ? Landed::Yes : there, {}};
}

bool AwaitedBy(const CloseRecord& record, const AppState& state) {
    const QString& path = state.TourPath;
    if (path.isEmpty() || state.mytour.Closed || QFileInfo(path) == QFileInfo(record.TourPath))
        return false;
    return IsItsTournament(record, state.mytour) &&
           ((!record.Awaits.isEmpty() && QFileInfo(record.Awaits) == QFileInfo(path)) ||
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

// Writing: the histories of a record's players, the decisions that its tournament's file keeps, and the record that
// is left.

/// Puts into the tournament's file a line that this finish keeps apart, or that his own record binds again, before
/// anything is written or told: the editor, the statistics and the next opening ask that file. The open tournament,
/// when it is that file, follows.
void StoreDecisions(AppState& state, const CloseRecord& record, const std::vector<Binds>& bound, Finished& finished) {
    std::vector<tournament::LineDecision> decisions;
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        const CloseRecord::Player& player = record.Players[at];
        // A player settled for this record has his line decided already.
        if (player.Settled)
            continue;
        if (const bool his = bound[at] == Binds::His; his == player.KeptApart)
            decisions.push_back({player.Position, !his});
    }
    const QString tourPath = decisions.empty() ? QString() : CloseLanded(record, state.TourPath).ClosedFile;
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

/// The entries that the records finished so far in one pass gave each Id#, or found him holding: a line bound again
/// whose history holds as many copies of his entry holds none of his own record's.
using Given = std::map<int, std::vector<HistoryEntry>>;

/// The Id#s of the lines, in the records of the same database after `path`, whose history their close did not read.
std::set<int> UnreadAfter(const QString& path, const CloseRecord& record, const QStringList& records) {
    std::set<int> unread;
    for (qsizetype at = records.indexOf(path) + 1; at > 0 && at < records.size(); ++at) {
        if (const std::optional<CloseRecord> later = ReadCloseRecord(records[at]).Record;
            later && later->Database.Raw() == record.Database.Raw()) {
            for (const CloseRecord::Player& player : later->Players) {
                if (!player.HistoryRead)
                    unread.insert(player.Id);
            }
        }
    }
    return unread;
}

/// What a finish decided of one player of the record.
enum class Decided {
    /// Kept apart, or his record can't be told his: he stays in the record as he is.
    Waits,
    /// His history stands as the close found it, and takes the entry.
    Takes,
    /// He has the entry: written before, or settled for this record.
    Has,
    /// His history was changed since the close, and is left to the operator.
    Changed,
};

/// Writes every player of the record whose history stands as the close found it, names those whose history changed
/// otherwise, and keeps in the record only those it can't decide yet; the record goes once nobody is left. While the
/// disk has not confirmed the player file, or while a later record has still to find their history, those decided stay
/// in it, settled, before any later close reads a history.
Finished Finish(AppState& state, const QString& path, CloseRecord record, Given& given,
                const std::set<int>& unreadLater) {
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
    // the entry more often than the records before this one gave it him was given it elsewhere, from a copy of this
    // record, or by hand: whether it is the entry of this close can't be told, so he is named to check instead.
    bool found = false;
    std::vector<Decided> decided(record.Players.size(), Decided::Waits);
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        CloseRecord::Player& player = record.Players[at];
        if (bound[at] != Binds::His || player.HistoryRead)
            continue;
        const std::optional<PlayerRecord> held = state.players.Read(player.Id);
        if (!held) {
            finished.GaveUp = finished.Unreadable = true;
            return finished;
        }
        if (Copies(held->History, player.Entry) > Copies(given[player.Id], player.Entry)) {
            decided[at] = Decided::Changed;
            continue;
        }
        player.Found = held->History;
        player.HistoryRead = true;
        player.KeptApart = false;
        found = true;
    }
    if (found) {
        if (const Replacement noted = WriteCloseRecord(path, record); noted.Failed) {
            finished.GaveUp = true;
            finished.FoundUnwritten = noted.Failed;
            return finished;
        }
    }
    // Each player is decided on the first look at his history; only those who take the entry are written, so a
    // record whose players all hold it, or are all apart, needs no write.
    std::vector<int> ids;
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        const CloseRecord::Player& player = record.Players[at];
        if (decided[at] == Decided::Changed)
            continue;
        if (bound[at] == Binds::CantTell && !player.Settled) {
            finished.CantTell << Named(player);
            continue;
        }
        if (bound[at] != Binds::His) {
            // Told once, when he is first found apart; the close in hand keeps apart whom its opening told. One
            // settled for this record waits with it for the disk.
            if (!player.KeptApart && !player.Settled)
                finished.Apart << player.Alias.Trimmed();
            continue;
        }
        const std::optional<PlayerRecord> held = state.players.Read(player.Id);
        if (!held) {
            finished.GaveUp = finished.Unreadable = true;
            return finished;
        }
        const Standing standing = StandingOf(held->History, player);
        // Settled, his history says nothing more of this record unless the write was undone.
        decided[at] = standing == Standing::AsFound     ? Decided::Takes
                      : player.Settled                  ? Decided::Has
                      : standing == Standing::WithEntry ? Decided::Has
                                                        : Decided::Changed;
        if (decided[at] == Decided::Takes)
            ids.push_back(player.Id);
    }
    const auto playerOf = [&](int id) { return std::ranges::find(record.Players, id, &CloseRecord::Player::Id); };
    const bool written = ids.empty() || Retrying(state, HistoriesUnwritten(state.players.Path()), [&] {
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
    // A write that was given up may have reached some records, but not surely the disk: they stay in the record, and
    // the next finish finds them with their entry or without it; those found with it now are counted now.
    for (std::size_t at = 0; at < record.Players.size() && !written; ++at) {
        if (decided[at] != Decided::Takes)
            continue;
        const std::optional<PlayerRecord> held = state.players.Read(record.Players[at].Id);
        if (held && StandingOf(held->History, record.Players[at]) == Standing::WithEntry)
            ++finished.Written;
    }
    // A record whose players are decided goes once the disk confirms their histories; until then each stays in it,
    // settled, so that a write that the disk loses after all is made again by the next finish, and no later entry
    // makes him look changed.
    const bool keep = finished.HistoriesUnconfirmed || (ids.empty() && !state.players.ConfirmsWhatItHolds());
    CloseRecord rest = record;
    rest.Players.clear();
    // Whether this finish decided players whom the record did not yet hold settled: should it fail to let them go, or
    // to mark them, they would look changed to the next close's entry.
    bool settles = false;
    for (std::size_t at = 0; at < record.Players.size(); ++at) {
        CloseRecord::Player player = record.Players[at];
        const bool has = decided[at] == Decided::Has || (decided[at] == Decided::Takes && written);
        if (has || decided[at] == Decided::Takes)
            given[player.Id].push_back(player.Entry);
        if (decided[at] == Decided::Waits) {
            player.KeptApart = !player.Settled && (player.KeptApart || bound[at] != Binds::His);
            if (player.Settled && !keep)
                continue;
            rest.Players.push_back(player);
        } else if (decided[at] == Decided::Changed) {
            finished.Changed << Named(player);
        } else if (!written) {
            rest.Players.push_back(player);
        } else {
            settles = settles || !player.Settled;
            if (decided[at] == Decided::Takes)
                ++finished.Written;
            // A later record that has still to find his history counts this entry among those given him, which it
            // can only while this record holds him: he stays, settled, until that record has found it.
            if (keep || unreadLater.contains(player.Id)) {
                // His own record took the entry: a line that a finish had kept apart is his again, and stays settled.
                player.KeptApart = false;
                player.Settled = true;
                rest.Players.push_back(player);
            }
        }
    }
    const auto same = [](const CloseRecord::Player& a, const CloseRecord::Player& b) {
        return a.Id == b.Id && a.KeptApart == b.KeptApart && a.Settled == b.Settled && a.HistoryRead == b.HistoryRead;
    };
    if (rest.Players.empty()) {
        const Removal removed = RemoveFile(path);
        finished.RecordKept = removed.Failed;
        finished.RecordUnconfirmed = removed.Unconfirmed;
        finished.RecordRemoved = !removed.Failed;
        finished.Unsettled = removed.Failed && settles;
    } else if (!std::ranges::equal(rest.Players, record.Players, same)) {
        const Replacement rewritten = WriteCloseRecord(path, rest);
        finished.RecordKept = rewritten.Failed;
        finished.RecordUnconfirmed = rewritten.Unconfirmed;
        finished.Unsettled = rewritten.Failed && (keep || settles);
    }
    if (finished.Written > 0)
        emit state.PlayersChanged();
    return finished;
}

/// A record that the program can't act on is moved out of the way under another name, lest it be taken for the
/// record of a later close; the operator learns which results were not recorded, as far as its whole lines and the
/// histories tell, with what tells them from another event's entries of the same name.
QString KeepAside(const AppState& state, const QString& path, const CloseRecordFile::Remains& legible) {
    DamagedRecord found{.PlayerPath = state.players.Path()};
    // Each whole line is asked of the history at his Id#, when the record is of this player file and the record there
    // his: one whose history the close read is counted against it, and one kept apart was never written.
    CloseRecord whole;
    whole.Players = legible.Players;
    const bool ours = legible.Database && legible.Database->Raw() == state.players.DatabaseId();
    const std::optional<std::vector<Binds>> bound = ours ? BoundPlayers(whole, state) : std::nullopt;
    found.Unknowable = !ours    ? DamagedRecord::Why::OtherDatabase
                       : !bound ? DamagedRecord::Why::Unread
                                : DamagedRecord::Why::NotTheirs;
    for (std::size_t at = 0; at < legible.Players.size(); ++at) {
        const CloseRecord::Player& player = legible.Players[at];
        if (player.KeptApart || !player.HistoryRead) {
            found.Missing.push_back(player);
            continue;
        }
        const bool his = bound && (*bound)[at] == Binds::His;
        const std::optional<PlayerRecord> held = his ? state.players.Read(player.Id) : std::nullopt;
        if (his && !held)
            found.Unknowable = DamagedRecord::Why::Unread;
        if (!held)
            found.Unknown.push_back(player);
        else if (Copies(held->History, player.Entry) > Copies(player.Found, player.Entry))
            found.Recorded.push_back(player);
        // A damaged line may hold another entry than the one written: only a history untouched since the close read
        // it proves that his result is missing.
        else if (Same(held->History, player.Found))
            found.Missing.push_back(player);
        else
            found.Changed.push_back(player);
    }
    const std::optional<QString> kept = KeepBeside(path);
    const bool moved = kept && !RemoveFile(path).Failed;
    return Damaged(path, legible, found, moved ? *kept : QString());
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
    Given given;
    for (const QString& path : paths) {
        RemoveLeftoversOf(path);
        CloseRecordFile file = ReadCloseRecord(path);
        if (!file.Exists)
            continue;
        // A record that can't be finished holds up every later close, and is told with what lets it go on.
        if (file.Error) {
            all.Told << RecordUnread(path, *file.Error);
            all.GaveUp = true;
            all.Until = UntilReadable();
            break;
        }
        if (!file.Record) {
            all.Told << KeepAside(state, path, file.Legible);
            continue;
        }
        CloseRecord& record = *file.Record;
        const QString name = record.TourName.Trimmed();
        if (record.Database.Raw() != database) {
            all.Told << OtherDatabase(name);
            continue;
        }
        // A later close that takes this one's place decides it first: landed, it holds this one's entries.
        if (const auto superseding = SupersedingOf(path, record, records)) {
            // Two closes of one tournament leave files alike: only the later one's own file tells whether it landed.
            const Landed landed = CloseLanded(superseding->second, QString()).Is;
            if (landed == Landed::Unknown)
                continue;
            if (landed == Landed::Yes) {
                if (const std::optional<Failure> failed = RemoveFile(path).Failed) {
                    all.Told << SupersededNotRemoved(path, *failed, superseding->second);
                    all.GaveUp = true;
                    all.Until = UntilRemoved();
                    break;
                }
                continue;
            }
            // That close never happened, and wrote nothing: this record stands as it was.
            if (const std::optional<Failure> failed = RemoveFile(superseding->first).Failed) {
                all.Told << UnlandedNotRemoved(superseding->first, *failed, superseding->second);
            }
        }
        const Landed landed = CloseLanded(record, state.TourPath).Is;
        if (landed == Landed::No) {
            // Its close never saved the file as closed, so it wrote no history: the record goes with it.
            if (const std::optional<Failure> failed = RemoveFile(path).Failed) {
                all.Told << UnlandedNotRemoved(path, *failed, record);
            }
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
        const Finished finished = Finish(state, path, record, given, UnreadAfter(path, record, records));
        all.Written += finished.Written;
        if (const QString told =
                Told(name, finished, !only.isEmpty(), state.players.Path(), path, state.CloseUnconfirmed);
            !told.isEmpty())
            all.Told << told;
        // Nothing else is written while a close has failed to write, nor while a record lists players as still to
        // write whose histories a later close would find changed.
        if (finished.GaveUp || finished.Unsettled) {
            all.GaveUp = true;
            all.Until = UntilFinished(finished);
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
