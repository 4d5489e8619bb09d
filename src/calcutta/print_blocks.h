#pragma once

#include "reports/page_text.h"
#include "tournament/app_state.h"

#include <array>

// What the Calcutta's report and its receipt both print.

namespace calcutta {

/// The left edge of a page's second column.
constexpr double MiddleColumn = 4100;

/// Name, address and city of whoever gets what is not paid out.
using Beneficiary = std::array<QString, 3>;
Beneficiary BeneficiaryOf(const AppState& state);

/// Its three lines, from `y` down.
void PrintBeneficiary(reports::PrintTarget& target, const Beneficiary& beneficiary, double points, double y);

/// The hall's header, the page's title, and the tournament under it.
void PrintCalcuttaHeading(reports::PrintTarget& target, const AppState& state, const QString& title);

void PrintSectionRule(reports::PrintTarget& target, const QString& title, double points, double y);
void PrintRule(reports::PrintTarget& target, double y);

void PrintCalcuttaGrid(reports::PrintTarget& target, const TourRecord& tour, reports::PagePoint at);

/// The sale of one competitor, below `y`. Gives the y of its last line.
double PrintWagerBlock(reports::PrintTarget& target, const TourRecord& tour, double y, int position);

} // namespace calcutta
