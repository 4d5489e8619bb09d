#include "stats/compiled_tour.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "bracket/places.h"
#include "core/names.h"
#include "setup/prize_fund.h"
#include "tournament/tour_file.h"

#include <algorithm>

namespace stats {
namespace {

constexpr std::array DoubleLabels{"1st place",  "2nd place",  "3rd place",  "4th place",  "5th & 6th",  "7th & 8th",
                                  "9th-->12th", "13th->16th", "17th->24th", "25th->32nd", "33rd->48th", "49th->64th"};
constexpr std::array SingleLabels{"1st place", "2nd place",  "3rd & 4th", "5th-->8th",
                                  "9th->16th", "17th->32nd", "33rd->64th"};

void ComputeFinalPlaces(TourRecord& tour) {
    for (const bracket::Placing& placing : bracket::Placings(tour)) {
        if (const std::optional<int> position = PositionOfAlias(tour, placing.Alias))
            tour.RosterNumbers(TourRecord::FinalPlace, *position) = static_cast<std::int16_t>(placing.Group);
    }
    tour.RosterNumbers(TourRecord::FinalPlace, 0) = PlacesRecorded;
}

enum class PlacesOnDisk { Written, Unconfirmed, LeftAsTheFileIs, NotWritten };

/// Puts the places of `tour`, when `places`, and the decisions of its binding into the file, and nothing else,
/// although `tour` has been upgraded and normalized since it was read: the editor and the next opening ask the file
/// whether a line is kept apart. A file of another length than a tournament's is left as it is: written, it would
/// lose its tail, which its opening keeps aside and tells of first. Its places are shown all the same.
PlacesOnDisk WritePlaces(const TourRecord& tour, const WholeTour& read, const QString& path, bool places,
                         std::span<const tournament::LineDecision> decisions) {
    if (read.WrongLength)
        return PlacesOnDisk::LeftAsTheFileIs;
    TourRecord stored = read.Stored;
    if (places) {
        for (int position = 0; position <= RosterCount(tour); ++position)
            stored.RosterNumbers(TourRecord::FinalPlace, position) =
                tour.RosterNumbers(TourRecord::FinalPlace, position);
    }
    if (!tournament::ApplyDecisions(stored, decisions) && !places)
        return PlacesOnDisk::LeftAsTheFileIs;
    const Replacement replaced = ReplaceFile(path, EncodeRecord(stored));
    return replaced.Failed        ? PlacesOnDisk::NotWritten
           : replaced.Unconfirmed ? PlacesOnDisk::Unconfirmed
                                  : PlacesOnDisk::Written;
}

/// The aliases of the lines that `decisions` keep apart and that the file, as `read`, does not.
QStringList NewlyApart(const TourRecord& tour, const WholeTour& read,
                       std::span<const tournament::LineDecision> decisions) {
    QStringList aliases;
    for (const tournament::LineDecision& decision : decisions) {
        if (decision.Apart && !IsKeptApart(read.Stored, decision.Position))
            aliases << tour.RosterAlias[decision.Position].Trimmed();
    }
    return aliases;
}

/// What the operator is told when the file of `tour` could not take the lines `apart` that the compile keeps apart:
/// each later compile decides them again, on what the player file holds then.
QString NotKeptApartInItsFile(const TourRecord& tour, const QString& path, const QStringList& apart) {
    const bool one = apart.size() == 1;
    return NotAbleToSave("Tournament", path) + "  The tournament " + tour.TourName.Trimmed() +
           " keeps its roster line" + (one ? " " : "s ") + Listed(apart) + " apart from the record" +
           (one ? " at its Id#, which is not that player's: that record gets"
                : "s at their Id#s, which are not those players': those records get") +
           " nothing from it.  Its file could not keep that, so each compile decides it again until it can.";
}

} // namespace

std::span<const char* const> PlaceLabels(bool single) {
    if (single)
        return SingleLabels;
    return DoubleLabels;
}

CompiledTour::CompiledTour(const WholeTour& read, const QString& path, Prompts& prompts, UnconfirmedWrites& unconfirmed,
                           const tournament::PlayerAliases& players)
    : tour_(read.Tour), prizes_(setup::PrizesOf(read.Tour)) {
    const tournament::RosterFindings findings = tournament::BindRoster(tour_, players);
    binding_ = findings.Binding;
    if (tour_.HasCalcutta())
        calcutta_ = calcutta::ComputeCalcutta(tour_);

    const bool places = tour_.RosterNumbers(TourRecord::FinalPlace, 0) != PlacesRecorded;
    if (places)
        ComputeFinalPlaces(tour_);
    const std::vector<tournament::LineDecision> decisions = tournament::DecisionsOf(tour_, findings);
    const PlacesOnDisk written = WritePlaces(tour_, read, path, places, decisions);
    if (written == PlacesOnDisk::NotWritten) {
        const QStringList apart = NewlyApart(tour_, read, decisions);
        prompts.Tell(apart.isEmpty() ? NotAbleToSave("Tournament", path) : NotKeptApartInItsFile(tour_, path, apart));
    } else if (written != PlacesOnDisk::LeftAsTheFileIs &&
               unconfirmed.Tells(path, written == PlacesOnDisk::Unconfirmed))
        prompts.Tell(SavedUnconfirmed("Tournament", path));
    // Only once the decisions are in the file, lest a kill behind a message lose them.
    setup::WarnOfMissingRange(tour_, prompts);
}

int CompiledTour::PlaceGroup(int position) const {
    const int group = tour_.RosterNumbers(TourRecord::FinalPlace, position);
    return group <= bracket::PlaceGroupCount(tour_) ? group : 0;
}

QString CompiledTour::PlaceLabel(int position) const {
    const int group = PlaceGroup(position);
    return group > 0 ? PlaceLabels(tour_.IsSingle())[group - 1] : "";
}

int CompiledTour::Points(const HallRecord& hall, int position) const {
    const int group = PlaceGroup(position);
    return group > 0 ? (tour_.IsSingle() ? hall.SingleElimPoints : hall.DoubleKoPoints)[group] : 0;
}

double CompiledTour::CalcuttaPrize(int placeGroup) const {
    const auto groups = hall::CalcuttaShape(tour_.IsSingle()).Groups;
    return placeGroup >= 1 && placeGroup <= std::ssize(groups) ? calcutta_.Prize[groups[placeGroup - 1].FirstPlace] : 0;
}

Winnings CompiledTour::WinningsOf(int position) const {
    const int group = PlaceGroup(position);
    const double feePrize = prizes_.PrizeOf(group);
    const double prize = tour_.RosterCalcuttaAmount[position] > 0 ? CalcuttaPrize(group) : 0;
    if (!tour_.RosterCalcuttaSplit[position])
        return {feePrize, 0, prize};
    const double half = TruncateMoney(prize / 2);
    return {feePrize, half, half};
}

std::vector<int> CompiledTour::Ranking() const {
    std::vector<int> positions;
    for (int position = 1, players = RosterCount(tour_); position <= players; ++position) {
        if (PlaceGroup(position) > 0)
            positions.push_back(position);
    }
    std::ranges::stable_sort(positions, {}, [this](int position) { return PlaceGroup(position); });
    return positions;
}

QStringList CompiledTour::PlaceSummary(const PlayerFile& players) const {
    const auto labels = PlaceLabels(tour_.IsSingle());
    std::vector<QStringList> names(labels.size());
    for (const int position : Ranking())
        names[PlaceGroup(position) - 1] << PlayerFullName(players, PlayerId(position));
    QStringList lines;
    for (int group = 1; group <= std::ssize(labels); ++group) {
        lines << FormatNumber(std::max(0.0, prizes_.PrizeOf(group)), u"00.00") + " / " + labels[group - 1] + " / " +
                     names[group - 1].join(" - ");
    }
    return lines;
}

QString PlayerFullName(const PlayerFile& players, int id) {
    const std::optional<PlayerRecord> player = players.Read(id);
    if (!player || player->FullName.IsBlank())
        return "N/A";
    return player->IsTeam() ? BTN(player->FullName.Trimmed()) : player->FullName.Trimmed();
}

} // namespace stats
