#pragma once

#include "tournament/app_state.h"

#include <vector>

namespace displays {

/// The roster positions that have not won yet, in order.
std::vector<int> WheelCandidates(const AppState& state);

/// The door-prize wheel. Angles are degrees, counterclockwise from the right; the pointer stands at the top.
class Wheel {
public:
    static constexpr double PointerAngle = 90;
    static constexpr double WeakestSpin = 12;
    static constexpr double StrongestSpin = 18;

    /// The first candidate's segment starts centred under the pointer.
    explicit Wheel(std::vector<int> candidates = {}) : candidates_(std::move(candidates)) {}

    const std::vector<int>& Candidates() const { return candidates_; }
    double SegmentAngle() const { return 360.0 / static_cast<double>(candidates_.size()); }
    /// Where the segment of `Candidates()[index]` begins, as the wheel stands.
    double StartAngle(int index) const;

    /// `force` is in degrees per tick.
    void Spin(double force);
    /// Turns the wheel a little, and slows it down. False once it has come to rest.
    bool Tick();

    /// The roster position under the pointer.
    int Winner() const;

private:
    std::vector<int> candidates_;
    double turned_ = 0;
    double force_ = 0;
    /// Ticks until the force drops by one.
    double countdown_ = 0;
};

} // namespace displays
