#include "bracket/histories.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "bracket/identity.h"
#include "bracket/results.h"
#include "setup/ratings.h"
#include "tournament/tour_file.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <span>

namespace bracket {
namespace {

/// The tournament's name as an entry holds it.
QString EntryName(const TourRecord& tour) {
    constexpr int Room = decltype(HistoryEntry::Tournament)::Capacity;
    const QString name = tour.TourName.Trimmed();
    return name.size() > Room ? name.left(Room - 3) + "..." : name;
}

HistoryEntry EntryFor(const TourRecord& tour, const ResultGroup& group, const QString& name) {
    HistoryEntry entry;
    entry.Used = true;
    entry.Date = ShortDrawDate(tour);
    entry.Prize = group.Prize;
    entry.Place = group.Label;
    entry.Tournament = name;
    return entry;
}

/// A full history loses its oldest entry.
void Append(PlayerRecord& player, const HistoryEntry& entry) {
    const auto history = std::span(player.History).subspan(1);
    auto place = std::ranges::find_if(history, [](const HistoryEntry& old) { return !old.Used; });
    if (place == history.end())
        place = std::shift_left(history.begin(), history.end(), 1);
    *place = entry;
}

void NotePlace(TourRecord& tour, int position, int group) {
    tour.RosterNumbers(TourRecord::FinalPlace, 0) = PlacesRecorded;
    tour.RosterNumbers(TourRecord::FinalPlace, position) = static_cast<std::int16_t>(group);
}

/// The rating and level with which the player leaves the tournament.
void NoteLevel(AppState& state, int position) {
    TourRecord& tour = state.mytour;
    const std::optional<PlayerRecord> player = state.players.Read(tour.RosterPlayerId[position]);
    if (!player)
        return;
    tour.RosterRating[position] =
        static_cast<std::int16_t>(player->IsRated() ? RoundToInt(LeadingNumber(player->Level.Trimmed())) : NoRating);
    const bool paidProFee = setup::StoredClassification(tour, position).Pro;
    tour.RosterLevel[position] = setup::Classification{setup::Ispro(state, position).Level, paidProFee}.RosterLevel();
}

/// An entry of this tournament is one with its date and the name that its close wrote, whatever place and prize it
/// gives: an older release labelled the places its own way, and an entry carried over from the former folder may hold
/// another amount.
bool IsOfEvent(const HistoryEntry& held, const HistoryEntry& entry) {
    return held.Used && held.Date.Trimmed() == entry.Date.Trimmed() &&
           held.Tournament.Trimmed() == entry.Tournament.Trimmed();
}

/// An entry keeps the last two digits of the year. The draw's year is chosen between 2003 and 2050, so those are of
/// this century, and later ones can only be of the last.
std::optional<QDate> DateOf(const HistoryEntry& entry) {
    constexpr int LastChosenYear = 50;
    const QDate date = QDate::fromString(entry.Date.Trimmed().simplified(), "MMM d/yy");
    if (!date.isValid())
        return std::nullopt;
    return date.year() % 100 <= LastChosenYear ? date.addYears(100) : date;
}

/// A completion can't tell whether a full history dropped this tournament already, unless every entry it holds is
/// surely older: an entry of the same evening, of a later one or of a date that doesn't read may have pushed it out.
bool HasRoomFor(const PlayerRecord& player, const HistoryEntry& entry) {
    const auto history = std::span(player.History).subspan(1);
    if (std::ranges::any_of(history, [](const HistoryEntry& held) { return !held.Used; }))
        return true;
    const std::optional<QDate> date = DateOf(entry);
    return date && std::ranges::all_of(history, [&](const HistoryEntry& held) {
               const std::optional<QDate> heldDate = DateOf(held);
               return heldDate && *heldDate < *date;
           });
}

bool Holds(const PlayerRecord& player, const HistoryEntry& entry) {
    return std::ranges::any_of(player.History, [&](const HistoryEntry& held) { return IsOfEvent(held, entry); });
}

bool Lacks(const PlayerRecord& player, const HistoryEntry& entry) {
    return !Holds(player, entry) && HasRoomFor(player, entry);
}

enum class Written { Yes, AlreadyThere, NoRoom, GivenUp };

/// What is already written of a close that ran before is left as it is.
enum class Close { First, Again };

Written WriteHistory(AppState& state, int id, const HistoryEntry& entry, Close close) {
    // Opening a closed tournament writes nothing that is there already: a read-only database is no obstacle to that.
    if (close == Close::Again) {
        const std::optional<PlayerRecord> held = state.players.Read(id);
        if (held && !Holds(*held, entry) && !HasRoomFor(*held, entry))
            return Written::NoRoom;
        if (held && !Lacks(*held, entry))
            return Written::AlreadyThere;
    }
    bool lacking = false;
    bool retrying = false;
    const auto add = [&](PlayerRecord& player) {
        // A write that failed may still have reached the record: a retry must not add the entry a second time.
        if (close == Close::First)
            lacking = !retrying || !Holds(player, entry);
        else
            lacking = Lacks(player, entry);
        if (lacking)
            Append(player, entry);
    };
    for (;; retrying = true) {
        if (state.players.Change(id, add))
            break;
        const QString text = "Not able to save player tournament date, please verify that the file " +
                             QDir::toNativeSeparators(state.players.Path()) + " is not read-only and retry.";
        if (state.prompts.Ask(text, Buttons::RetryCancel) != Answer::Retry)
            return Written::GivenUp;
    }
    return lacking ? Written::Yes : Written::AlreadyThere;
}

struct Recorded {
    int Written = 0;
    /// The operator cancelled a write that failed, and the players after it were left out.
    bool GaveUp = false;
    /// The roster positions whose rating and level were noted.
    std::vector<int> Leveled;
    /// Players left as they are by a completion: a full history may have dropped the entry already.
    int Full = 0;
};

/// Adds the tournament to the histories under `name`, and notes on the roster the place of every ranked player and
/// the level of each one written.
Recorded WriteHistories(AppState& state, Close close, const QString& name) {
    TourRecord& tour = state.mytour;
    Recorded recorded;
    bool writing = true;
    for (const ResultGroup& group : ListResults(state)) {
        for (const QString& alias : group.Aliases) {
            const std::optional<int> position = PositionOfAlias(tour, alias);
            if (!position)
                continue;
            NotePlace(tour, *position, group.Group);
            // Once closed, a level on the roster is the one the player had at the close.
            if (close == Close::First) {
                NoteLevel(state, *position);
                recorded.Leveled.push_back(*position);
            }
            const int id = tour.RosterPlayerId[*position];
            // A placeholder of a lost player takes no history: nothing was written there, and nothing is retried.
            if (!writing || state.players.IsLost(id))
                continue;
            const Written outcome = WriteHistory(state, id, EntryFor(tour, group, name), close);
            writing = outcome != Written::GivenUp;
            recorded.Full += outcome == Written::NoRoom ? 1 : 0;
            if (outcome != Written::Yes)
                continue;
            if (close == Close::Again) {
                NoteLevel(state, *position);
                recorded.Leveled.push_back(*position);
            }
            ++recorded.Written;
        }
    }
    recorded.GaveUp = !writing;
    return recorded;
}

QString LeftOut(const QString& tourName, int written) {
    return "The results of " + tourName + " could not be recorded in " +
           (written > 0 ? QString("some players' records") : QString("the players' records")) +
           ".  They will be when the tournament is opened again.";
}

bool SamePlaces(const TourRecord& one, const TourRecord& other) {
    for (int position = 0; position <= MaxPlayers; ++position) {
        if (one.RosterNumbers(TourRecord::FinalPlace, position) !=
            other.RosterNumbers(TourRecord::FinalPlace, position))
            return false;
    }
    return true;
}

enum class Notes { Saved, NotWritable, Failed };

/// Only what the close would have saved goes into the file: its name, the one in every entry, stays as it was,
/// although the file may have been copied or renamed since.
Notes WriteNotes(AppState& state, TourRecord stored, const std::vector<int>& leveled) {
    if (!MayReplace(state.TourPath))
        return Notes::NotWritable;
    const TourRecord& tour = state.mytour;
    for (int position = 0; position <= MaxPlayers; ++position)
        stored.RosterNumbers(TourRecord::FinalPlace, position) = tour.RosterNumbers(TourRecord::FinalPlace, position);
    for (const int position : leveled) {
        stored.RosterRating[position] = tour.RosterRating[position];
        stored.RosterLevel[position] = tour.RosterLevel[position];
    }
    RemoveLeftoversOf(state.TourPath);
    if (ReplaceFile(state.TourPath, EncodeRecord(stored))) {
        state.prompts.Tell(NotAbleToSave("Tournament", state.TourPath));
        return Notes::Failed;
    }
    state.TourOnDisk = EncodeRecord(tour);
    return Notes::Saved;
}

} // namespace

void RecordResults(AppState& state) {
    if (!state.DatabaseSupport) {
        state.prompts.Tell("Original database missing, cannot record player's history.");
        return;
    }
    const Recorded recorded = WriteHistories(state, Close::First, EntryName(state.mytour));
    if (recorded.GaveUp)
        state.prompts.Tell(LeftOut(state.mytour.TourName.Trimmed(), recorded.Written));
    emit state.PlayersChanged();
}

int CompleteResults(AppState& state) {
    if (!state.mytour.Closed || !state.DatabaseSupport || state.IsSimulation())
        return 0;
    // The name is rebuilt from the file's name at every opening; the entries carry the one that the file held at the
    // close, and still holds.
    const std::optional<TourRecord> stored = tournament::ReadTourFile(state.TourPath).Tour;
    if (!stored)
        return 0;
    const TourRecord before = state.mytour;
    const auto [written, gaveUp, leveled, full] = WriteHistories(state, Close::Again, EntryName(*stored));
    if (written > 0)
        emit state.PlayersChanged();
    // A close cut short before its last save left the places off the file; a file that holds them is left alone. Places
    // that can't be saved are not kept either: they are worked out again wherever they are shown, and the tournament
    // stays as it was read, with nothing to save on leaving it.
    const bool placesMissing = !SamePlaces(state.mytour, before);
    const Notes notes = placesMissing ? WriteNotes(state, *stored, leveled) : Notes::NotWritable;
    if (notes == Notes::Saved)
        emit state.TourChanged();
    else
        state.mytour = before;

    // Told by the name that the entries carry, which a copy's own name may not be. Where some were written now, the
    // full histories that were left are told too, lest the others seem complete.
    const QString name = stored->TourName.Trimmed();
    const QString leftFull =
        full == 0 ? QString()
        : full == 1
            ? QString(
                  "  One player's record was left as it is: his history is full of results of that evening or later.")
            : "  " + QString::number(full) +
                  " players' records were left as they are: their histories are full of results of that evening or "
                  "later.";
    if (gaveUp && written == 0) {
        state.prompts.Tell(LeftOut(name, written) + leftFull);
    } else if (gaveUp) {
        state.prompts.Tell("The results of " + name + " were missing from some players' records.  " +
                           QString::number(written) + " of them have now been recorded, and the others will be when " +
                           "the tournament is opened again." + leftFull);
    } else if (written > 0) {
        state.prompts.Tell(
            "The results of " + name + " were missing from " +
            (written == 1 ? QString("one player's record") : QString::number(written) + " players' records") +
            ".  They have now been recorded." + leftFull);
    } else if (notes == Notes::Saved) {
        state.prompts.Tell("The final places of " + name + " were missing from its file.  They have now been saved.");
    }
    return written;
}

} // namespace bracket
