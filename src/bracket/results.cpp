#include "bracket/results.h"

#include "base/money.h"
#include "base/numbers.h"
#include "bracket/identity.h"
#include "setup/prizes.h"
#include "setup/ratings.h"

#include <algorithm>
#include <span>

namespace bracket {
namespace {

HistoryEntry EntryFor(const TourRecord& tour, const ResultGroup& group) {
    constexpr int Room = decltype(HistoryEntry::Tournament)::Capacity;
    const QString name = tour.TourName.Trimmed();
    HistoryEntry entry;
    entry.Used = true;
    entry.Date = ShortDrawDate(tour);
    entry.Prize = group.Prize;
    entry.Place = group.Label;
    entry.Tournament = name.size() > Room ? name.left(Room - 3) + "..." : name;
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

void NoteOnRoster(AppState& state, int position, int group) {
    TourRecord& tour = state.mytour;
    tour.RosterNumbers(TourRecord::FinalPlace, 0) = PlacesRecorded;
    tour.RosterNumbers(TourRecord::FinalPlace, position) = static_cast<std::int16_t>(group);
    const std::optional<PlayerRecord> player = state.players.Read(tour.RosterPlayerId[position]);
    if (!player)
        return;
    tour.RosterRating[position] =
        static_cast<std::int16_t>(player->IsRated() ? RoundToInt(LeadingNumber(player->Level.Trimmed())) : NoRating);
    const bool paidProFee = setup::StoredClassification(tour, position).Pro;
    tour.RosterLevel[position] = setup::Classification{setup::Ispro(state, position).Level, paidProFee}.RosterLevel();
}

/// False when the operator gives up.
bool WriteHistory(AppState& state, int id, const HistoryEntry& entry) {
    while (!state.players.Change(id, [&](PlayerRecord& player) { Append(player, entry); })) {
        const QString text = "Not able to save player tournament date, please verify that the file " +
                             state.players.Path() + " is not read-only and retry.";
        if (state.prompts.Ask(text, Buttons::RetryCancel) != Answer::Retry)
            return false;
    }
    return true;
}

} // namespace

QString PayoutLines(const AppState& state) {
    QStringList lines;
    for (const setup::PayoutLine& line : setup::PrizesOf(state).Lines) {
        if (!line.Paid || line.Amount <= 0)
            break;
        lines << AlignLeft(line.Place, 10) + MoneyColumn(line.Amount, 9);
    }
    return lines.join('\n');
}

QString RankingTitle(const AppState& state) {
    const TourRecord& tour = state.mytour;
    if (state.IsSimulation())
        return "Simulated Tournament results / Ranking";
    if (!tour.IsDrawn())
        return {};
    const QString stage = tour.State == TournamentState::Completed ? "Final results" : "Current ranking";
    return tour.TourName.Trimmed() + " tournament / " + stage + " / Draw : " + tour.DrawDay.Raw() + " " +
           tour.DrawMonth.Trimmed() + " " + tour.DrawYear.Raw() + " / " + tour.DrawTime.Raw();
}

QString ResultGroup::PrizeText() const {
    return Prize > 0 ? FormatMoney(Prize) : "--------";
}

QStringList ResultGroup::Lines(const std::function<bool(const QString& line)>& fits) const {
    QStringList lines{Names.value(0)};
    for (const QString& name : Names.mid(1)) {
        if (const QString longer = lines.last() + " - " + name; fits(longer))
            lines.last() = longer;
        else
            lines << name;
    }
    return lines;
}

std::vector<ResultGroup> ListResults(const AppState& state) {
    const TourRecord& tour = state.mytour;
    const setup::Prizes prizes = setup::PrizesOf(state);
    const int payoutLines = std::min<int>(tour.IsSingle() ? 5 : setup::PayoutLineCount, std::ssize(prizes.Lines));

    std::vector<ResultGroup> groups(PlaceGroupCount(tour));
    for (int number = 0; ResultGroup & group : groups) {
        group.Group = ++number;
        group.Label = number <= payoutLines ? prizes.Lines[number - 1].Place.trimmed() : PlaceName(tour, number);
        group.Prize = prizes.PrizeOf(number);
    }
    for (const Placing& placing : Placings(tour)) {
        groups[placing.Group - 1].Aliases << placing.Alias;
        groups[placing.Group - 1].Names << GetMainID(state, placing.Alias);
    }
    return groups;
}

void RecordResults(AppState& state) {
    if (!state.DatabaseSupport) {
        state.prompts.Tell("Original database missing, cannot record player's history.");
        return;
    }
    bool writing = true;
    for (const ResultGroup& group : ListResults(state)) {
        for (const QString& alias : group.Aliases) {
            const std::optional<int> position = PositionOfAlias(state.mytour, alias);
            if (!position)
                continue;
            NoteOnRoster(state, *position, group.Group);
            const int id = state.mytour.RosterPlayerId[*position];
            if (writing && state.players.Holds(id))
                writing = WriteHistory(state, id, EntryFor(state.mytour, group));
        }
    }
    emit state.PlayersChanged();
}

} // namespace bracket
