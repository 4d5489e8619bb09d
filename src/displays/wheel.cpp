/*
 * Models the wheel's motion without timers or painting. Spin sets a force, and the caller repeats
 * Tick until it returns false; then Winner tells who is under the pointer. turned_ grows past 360
 * without being wrapped, so Winner reduces the index instead.
 */
#include "displays/wheel.h"

#include <cmath>

namespace displays {

std::vector<int> WheelCandidates(const AppState& state) {
    std::vector<int> candidates;
    for (int position = 1; position <= state.EntryCount(); ++position) {
        if (!state.mytour.WheelWon[position])
            candidates.push_back(position);
    }
    return candidates;
}

double Wheel::StartAngle(int index) const {
    return PointerAngle + (index - 0.5) * SegmentAngle() + turned_;
}

void Wheel::Spin(double force) {
    constexpr int TicksAtFullForce = 30;
    force_ = force;
    countdown_ = TicksAtFullForce;
}

bool Wheel::Tick() {
    constexpr int TicksPerDegree = 3;
    if (countdown_ > 0) {
        --countdown_;
    } else {
        --force_;
        // Each lower force lasts about three ticks per degree, so the wheel slows gently at first
        // and faster near the end. A spin of 12 turns for 239 ticks, one of 18 for 506.
        countdown_ = force_ * TicksPerDegree;
    }
    if (force_ <= 0)
        return false;
    turned_ += force_;
    return true;
}

int Wheel::Winner() const {
    const int count = static_cast<int>(candidates_.size());
    // With 8 candidates and 100 degrees turned, (90 - 167.5) / 45 is -1.72, which floors to -2 and
    // wraps to index 6. Truncation instead of floor would give -1, the wrong segment. The list
    // must not be empty.
    const int index = static_cast<int>(std::floor((PointerAngle - StartAngle(0)) / SegmentAngle()));
    return candidates_[(index % count + count) % count];
}

} // namespace displays
