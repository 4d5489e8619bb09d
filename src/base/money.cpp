#include "base/money.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Cents times a percentage with two decimals has six decimals; anything finer is binary noise.
double WithoutNoise(double value) {
    constexpr double Grain = 1e7;
    constexpr double TooLargeToClean = 9e8;
    return std::abs(value) < TooLargeToClean ? std::round(value * Grain) / Grain : value;
}

} // namespace

// Adding 0.0 turns a negative zero into a plain one.

double TruncateMoney(double amount) {
    return std::trunc(WithoutNoise(amount)) + 0.0;
}

double RoundMoney(double amount, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = amount * scale;
    return std::isfinite(scaled) ? std::nearbyint(WithoutNoise(scaled)) / scale + 0.0 : amount;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0
                             : static_cast<int>(std::clamp<double>(RoundMoney(value), Limits::min(), Limits::max()));
}
