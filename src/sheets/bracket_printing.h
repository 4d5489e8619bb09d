#pragma once

#include "reports/print_target.h"
#include "sheets/drawing.h"

namespace sheets {

struct BracketType {
    Face Family;
    double NamePoints;
    double LabelPoints;
};

/// Draws a bracket with the names that stand in the tournament's slots.
void PrintBracket(reports::PrintTarget& target, const TourRecord& tour, const Drawing& drawing,
                  const BracketType& type);

} // namespace sheets
