#pragma once

#include "tournament/app_state.h"

#include <vector>

namespace setup {

/// Double and mixed elimination fill all the lines, single elimination the first five.
constexpr int PayoutLineCount = 8;

/// What each player of a place group wins.
struct PayoutLine {
    /// "1st place", "5th - 6th", "9 to 12th".
    QString Place;
    int Players = 1;
    bool Paid = false;
    double Amount = 0;
    /// 0 on the first line means that the table pays nobody, so that first place takes all.
    double Percent = 0;

    /// "126.00", or "N/A" beyond the paid places.
    QString AmountText() const;
    /// "60.0%", or "N/A" beyond the paid places.
    QString PercentText() const;
};

struct Prizes {
    /// Entry fees and pro extra fees. Green fees and break-pool tickets never go to prizes.
    double Registrations = 0;
    /// The added money or, when the bar matches them, the registrations again.
    double Added = 0;
    double Purse = 0;
    /// Element k is place group k + 1.
    std::vector<PayoutLine> Lines;

    /// What each player of place group 1 and up wins; 0 when it is not paid.
    double PrizeOf(int placeGroup) const;
};

/// Of the open tournament. Until the draw, the pro extra fees follow the players' current ratings.
Prizes PrizesOf(const AppState& state);
/// Of any tournament, with the pros that its roster has marked.
Prizes PrizesOf(const TourRecord& tour);

inline bool IsBarMatched(const TourRecord& tour) {
    return tour.BarMatch == BarMatchOn;
}

/// Cents are dropped from the fees' share only: added money goes to the purse whole.
double Purse(const TourRecord& tour, double registrations);

/// What a place worth `percent` would win if `players` entered and none paid an extra fee.
double ExamplePrize(const TourRecord& tour, double percent, double players);

/// The paid lines add up to `purse`. First place takes all when no range of the table serves `players`.
std::vector<PayoutLine> PayoutLines(const TourRecord& tour, int players, double purse);

} // namespace setup
