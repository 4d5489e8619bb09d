#pragma once

#include "reports/print_target.h"

class QPainter;

namespace reports {

/// The measures of the fonts and pictures that `PaintPage` draws with.
const Metrics& PaintedMetrics();

/// The painter's unit must be the twip.
void PaintPage(QPainter& painter, const Page& page);

} // namespace reports
