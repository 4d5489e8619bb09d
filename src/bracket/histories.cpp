#include "bracket/histories.h"

#include "base/money.h"
#include "base/numbers.h"
#include "bracket/identity.h"
#include "bracket/results.h"
#include "setup/ratings.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <cmath>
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

/// Date, place and prize are worked out from the closed record alone, so they come out the same at every opening.
bool IsSameResult(const HistoryEntry& held, const HistoryEntry& entry) {
    return held.Used && held.Date == entry.Date && held.Place == entry.Place &&
           std::abs(held.Prize - entry.Prize) < 0.005;
}

bool IsSameEntry(const HistoryEntry& held, const HistoryEntry& entry) {
    return IsSameResult(held, entry) && held.Tournament == entry.Tournament;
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

/// A full history that holds only later tournaments has dropped this one already, or would have.
bool HasRoomFor(const PlayerRecord& player, const HistoryEntry& entry) {
    const auto history = std::span(player.History).subspan(1);
    if (std::ranges::any_of(history, [](const HistoryEntry& held) { return !held.Used; }))
        return true;
    const std::optional<QDate> date = DateOf(entry);
    return !date || std::ranges::any_of(history, [&](const HistoryEntry& held) {
        const std::optional<QDate> heldDate = DateOf(held);
        return !heldDate || *heldDate <= *date;
    });
}

/// The name is rebuilt from the file's name at every opening, so a copy, a Save as or a rename gives the entries that
/// the close wrote another name than the tournament has now. When the present name is on one of the roster's results
/// (this date, each player's place and prize), it is kept, so that another event of the same evening can't hide a
/// missing entry. Next comes the name that the file held, which a rename or a copy leaves as it was at the close. Last,
/// for a tournament saved under another name after its close: the close writes its players in one order and stops
/// wherever it was cut short, so the name it wrote is on a run of players from the first, and on nobody after them. A
/// name that another event shares with a few players happens to stand in no such run.
QString WrittenName(const AppState& state, const std::vector<ResultGroup>& groups) {
    const TourRecord& tour = state.mytour;
    const QString present = EntryName(tour);
    // The names on each player's results, in the order that the close writes them.
    std::vector<QSet<QString>> held;
    for (const ResultGroup& group : groups) {
        const HistoryEntry result = EntryFor(tour, group, present);
        for (const QString& alias : group.Aliases) {
            const std::optional<int> position = PositionOfAlias(tour, alias);
            const std::optional<PlayerRecord> player =
                position ? state.players.Read(tour.RosterPlayerId[*position]) : std::nullopt;
            // A result that newer ones have pushed out of a full history tells nothing.
            if (!player || !HasRoomFor(*player, result))
                continue;
            QSet<QString> names;
            for (const HistoryEntry& entry : std::span(player->History).subspan(1)) {
                if (IsSameResult(entry, result))
                    names << entry.Tournament.Trimmed();
            }
            if (names.contains(present))
                return present;
            held.push_back(names);
        }
    }
    const auto holds = [](const QString& name) {
        return [name](const QSet<QString>& names) { return names.contains(name); };
    };
    if (const std::optional<TourRecord> stored = tournament::ReadTourFile(state.TourPath).Tour) {
        if (const QString name = EntryName(*stored); std::ranges::any_of(held, holds(name)))
            return name;
    }
    QString written = present;
    std::ptrdiff_t longest = 0;
    for (const QString& name : held.empty() ? QSet<QString>() : held.front()) {
        const auto runEnd = std::ranges::find_if_not(held, holds(name));
        if (std::any_of(runEnd, held.end(), holds(name)) || runEnd - held.begin() <= longest)
            continue;
        longest = runEnd - held.begin();
        written = name;
    }
    return written;
}

bool Holds(const PlayerRecord& player, const HistoryEntry& entry) {
    return std::ranges::any_of(player.History, [&](const HistoryEntry& held) { return IsSameEntry(held, entry); });
}

bool Lacks(const PlayerRecord& player, const HistoryEntry& entry) {
    return !Holds(player, entry) && HasRoomFor(player, entry);
}

enum class Written { Yes, AlreadyThere, GivenUp };

/// What is already written of a close that ran before is left as it is.
enum class Close { First, Again };

Written WriteHistory(AppState& state, int id, const HistoryEntry& entry, Close close) {
    // Opening a closed tournament writes nothing that is there already: a read-only database is no obstacle to that.
    if (close == Close::Again) {
        const std::optional<PlayerRecord> held = state.players.Read(id);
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
};

/// Adds the tournament to the histories, and notes on the roster the place of every ranked player and the level of
/// each one written.
Recorded WriteHistories(AppState& state, Close close) {
    TourRecord& tour = state.mytour;
    const std::vector<ResultGroup> groups = ListResults(state);
    // The entries that a close left out are written under the name of those it wrote, so that they are found again.
    const QString name = close == Close::First ? EntryName(tour) : WrittenName(state, groups);
    int written = 0;
    bool writing = true;
    for (const ResultGroup& group : groups) {
        for (const QString& alias : group.Aliases) {
            const std::optional<int> position = PositionOfAlias(tour, alias);
            if (!position)
                continue;
            NotePlace(tour, *position, group.Group);
            // Once closed, a level on the roster is the one the player had at the close.
            if (close == Close::First)
                NoteLevel(state, *position);
            const int id = tour.RosterPlayerId[*position];
            if (!writing || !state.players.Holds(id))
                continue;
            const Written outcome = WriteHistory(state, id, EntryFor(tour, group, name), close);
            writing = outcome != Written::GivenUp;
            if (outcome != Written::Yes)
                continue;
            if (close == Close::Again)
                NoteLevel(state, *position);
            ++written;
        }
    }
    return {written, !writing};
}

} // namespace

void RecordResults(AppState& state) {
    if (!state.DatabaseSupport) {
        state.prompts.Tell("Original database missing, cannot record player's history.");
        return;
    }
    WriteHistories(state, Close::First);
    emit state.PlayersChanged();
}

int CompleteResults(AppState& state) {
    if (!state.mytour.Closed || !state.DatabaseSupport || state.IsSimulation())
        return 0;
    const TourRecord before = state.mytour;
    const auto [written, gaveUp] = WriteHistories(state, Close::Again);
    if (written > 0)
        emit state.PlayersChanged();
    // A close cut short after its histories, or whose last save failed, left the places off the file.
    if (written == 0 && EncodeRecord(state.mytour) == EncodeRecord(before))
        return 0;
    emit state.TourChanged();
    const bool saved = tournament::SaveTour(state);
    const QString name = state.mytour.TourName.Trimmed();
    if (written > 0 && gaveUp) {
        state.prompts.Tell("The results of " + name + " were missing from some players' records.  " +
                           QString::number(written) + " of them have now been recorded, and the others will be when " +
                           "the tournament is opened again.");
    } else if (written > 0) {
        state.prompts.Tell(
            "The results of " + name + " were missing from " +
            (written == 1 ? QString("one player's record") : QString::number(written) + " players' records") +
            (saved ? QString(".  They have now been recorded.")
                   : QString(".  They have now been recorded there, but the tournament file could not be saved.")));
    } else if (saved) {
        state.prompts.Tell("The final places of " + name + " were missing from its file.  They have now been saved.");
    }
    return written;
}

} // namespace bracket
