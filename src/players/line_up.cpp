/*
 * Puts the roster in order, either by a shuffle around the seeded players or by the pot numbers
 * that were picked. Both ways build a list of the present positions in their new order and hand it
 * to `Reorder`. The commands change `state.mytour` only after `setup::RefuseIfDrawn` has let them
 * pass, and then emit `TourChanged`.
 */
#include "players/line_up.h"

#include "players/roster.h"
#include "setup/validation.h"

#include <algorithm>
#include <limits>

namespace players {
namespace {

// Players without a number sort behind all others and keep their order among themselves, as the
// sort is stable. Numbers 3, 0, 1 at positions 1, 2, 3 give the order 3, 1, 2.
void SortByNumber(TourRecord& tour) {
    std::vector<int> order = RosterPositions(tour);
    std::ranges::stable_sort(order, {}, [&](int position) {
        const int number = PotNumber(tour, position);
        return number > 0 ? number : MaxPlayers + 1;
    });
    Reorder(tour, order);
}

// With positions 1 to 4 and 2 seeded, the unseeded are 1, 3, 4; if they are shuffled to 4, 1, 3,
// the order becomes 4, 2, 1, 3.
void ShuffleUnseeded(TourRecord& tour, Random& random) {
    std::vector<int> order = RosterPositions(tour);
    std::vector<int> unseeded = order;
    std::erase_if(unseeded, [&](int position) { return tour.RosterSeeded[position]; });
    random.Shuffle(unseeded);
    auto next = unseeded.begin();
    for (int& position : order) {
        // The flag is looked up before the slot is overwritten. `unseeded` holds exactly one entry
        // for each slot that passes, so `next` can't run past its end.
        if (!tour.RosterSeeded[position])
            position = *next++;
    }
    Reorder(tour, order);
}

} // namespace

void SetLineUpMode(AppState& state, LineUpMode mode) {
    TourRecord& tour = state.mytour;
    // Choosing the mode that is already set ends here without a message, even after the draw.
    if (mode == tour.LineUpMode || setup::RefuseIfDrawn(state))
        return;
    tour.LineUpMode = mode;
    for (const int position : RosterPositions(tour))
        tour.RosterNumbers(TourRecord::LineUpNumber, position) = 0;
    emit state.TourChanged();
}

bool Randomize(AppState& state) {
    TourRecord& tour = state.mytour;
    if (setup::RefuseIfDrawn(state))
        return false;
    if (tour.LineUpMode == LineUpMode::Manually) {
        state.prompts.Tell(
            "The starting line-up is selected manually.  Select 'At random' to randomize the positions.");
        return false;
    }
    if (RosterCount(tour) < 2) {
        state.prompts.Tell("At least 2 players must be registered to randomize the positions.");
        return false;
    }
    ShuffleUnseeded(tour, state.random);
    tour.LineUpMode = LineUpMode::AtRandom;
    // The count stays at the largest 16-bit value, 32767, instead of overflowing.
    if (tour.RandomizeCount < std::numeric_limits<std::int16_t>::max())
        ++tour.RandomizeCount;
    state.PlaySoundRes(SoundId::Shuffle);
    emit state.TourChanged();
    return true;
}

void SetSeeded(AppState& state, int position, bool seeded) {
    if (setup::RefuseIfDrawn(state))
        return;
    state.mytour.RosterSeeded[position] = seeded;
    emit state.TourChanged();
}

int PotNumber(const TourRecord& tour, int position) {
    return tour.RosterNumbers(TourRecord::LineUpNumber, position);
}

// `number` should be above 0: a search for 0 finds the first player who has not drawn.
std::optional<int> HolderOfNumber(const TourRecord& tour, int number) {
    for (const int position : RosterPositions(tour)) {
        if (PotNumber(tour, position) == number)
            return position;
    }
    return std::nullopt;
}

void PickNumber(AppState& state, std::optional<int> position, int number) {
    TourRecord& tour = state.mytour;
    if (setup::RefuseIfDrawn(state))
        return;
    if (!position) {
        state.prompts.Tell("Select a player in the registration list first.");
        return;
    }
    const std::optional<int> holder = HolderOfNumber(tour, number);
    if (holder && holder != position) {
        state.prompts.Tell("Number " + QString::number(number) + " has already been drawn by " +
                           tour.RosterAlias[*holder].Trimmed() + ".");
        return;
    }
    // Here the number is either free or his own. Picking his own again gives it back; picking
    // another overwrites, and so frees, the one he had.
    tour.RosterNumbers(TourRecord::LineUpNumber, *position) = static_cast<std::int16_t>(holder ? 0 : number);
    // The sort moves players, so `position` may belong to someone else from here on.
    SortByNumber(tour);
    state.PlaySoundRes(SoundId::Click);
    emit state.TourChanged();
}

// A manual line-up with an empty roster counts as complete.
bool IsLineUpComplete(const TourRecord& tour) {
    if (tour.LineUpMode != LineUpMode::Manually)
        return tour.RandomizeCount > 0;
    return std::ranges::all_of(RosterPositions(tour), [&](int position) { return PotNumber(tour, position) > 0; });
}

QString RandomizedText(const TourRecord& tour) {
    if (tour.RandomizeCount < 1)
        return "Positions have not yet been randomized";
    return "Positions have been randomized " + QString::number(tour.RandomizeCount) +
           (tour.RandomizeCount > 1 ? " times." : " time.");
}

} // namespace players
