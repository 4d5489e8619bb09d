#pragma once

#include "tournament/app_state.h"
#include "window/chart_layout.h"
#include "window/chart_marks.h"
#include "window/scheme.h"
#include "window/ui/blinker.h"

#include <QRect>

class QPainter;

namespace window {

/// Everything that one painting of the chart reads.
struct ChartScene {
    const AppState& State;
    const ChartLayout& Layout;
    const std::vector<ChartMark>& Marks;
    const std::vector<LoserLabel>& LoserLabels;
    const Blinker& Blinking;
    /// Each slot shows its race in place of its player.
    bool RacesShown;
};

/// Paints what touches `area`, over the background.
void PaintChart(QPainter& painter, const QRect& area, const ChartScene& scene);

} // namespace window
