#include "window/ui/viewport.h"

#include "toolkit/controls.h"
#include "toolkit/placing.h"

#include <QScrollBar>

namespace window {

using namespace toolkit;

namespace {

constexpr int Top = 300;
constexpr int BarThickness = 300;
constexpr TwipsSize CompactChart{11700, 10725};

QScrollBar* MakeBar(const QString& name, Qt::Orientation orientation, QWidget* parent) {
    auto* bar = Make<QScrollBar>(name, parent, orientation);
    bar->setSingleStep(100);
    bar->hide();
    return bar;
}

/// A bar runs from the chart's near edge in sight to its far edge in sight, a page of what is in sight at a time.
void SetReach(QScrollBar* bar, int chart, int seen) {
    bar->setRange(0, std::max(0, chart - seen));
    bar->setPageStep(std::max(1, std::min(chart, seen)));
}

} // namespace

Viewport::Viewport(bool compact, QWidget* parent)
    : QWidget(parent), compact_(compact), across_(MakeBar("HScroll1", Qt::Horizontal, parent)),
      down_(MakeBar("VScroll1", Qt::Vertical, this)) {
    setObjectName("PicSc");
    connect(across_, &QScrollBar::valueChanged, this, &Viewport::ScrollAcross);
    connect(down_, &QScrollBar::valueChanged, this, [this](int twips) { chart_->move(chart_->x(), -ToPixels(twips)); });
    parent->installEventFilter(this);
    MakeRoomForTables(false);
}

bool Viewport::eventFilter(QObject* watched, QEvent* event) {
    // The window's frame, once it is known, takes its share of the room.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        MakeRoomForTables(tablesShown_);
    return QWidget::eventFilter(watched, event);
}

void Viewport::SetChart(QWidget* chart) {
    chart_ = chart;
    chart->setParent(this);
    Place(chart, compact_ ? TwipsRect{0, 0, CompactChart.Width, CompactChart.Height} : TwipsRect{0, 0, 15360, 10905});
    chart->lower();
}

void Viewport::MakeRoomForTables(bool tablesShown) {
    tablesShown_ = tablesShown;
    if (!compact_) {
        Place(this, {0, Top, 15360, 10905});
        return;
    }
    // The frame reaches down to the foot of the window, or to the bar that scrolls across. What the window's own frame
    // takes of its height, the bar that scrolls down gives back, down to the foot of the chart.
    const int foot = ToTwipsPoint({0, parentWidget()->height()}).Y - (tablesShown ? BarThickness : 0);
    const TwipsRect frame{0, Top, tablesShown ? 8055 : 12000, foot - Top};
    Place(this, frame);
    Place(down_, {frame.Width - BarThickness, 0, BarThickness, frame.Height});
    Place(across_, {0, frame.Bottom(), frame.Width, BarThickness});
    // Each bar reaches the chart's far edge: what is in sight is the frame less the bar that scrolls down.
    const TwipsSize seen{frame.Width - BarThickness, frame.Height};
    SetReach(down_, CompactChart.Height, seen.Height);
    SetReach(across_, CompactChart.Width, seen.Width);
    down_->show();
    across_->setVisible(tablesShown);
    if (!tablesShown)
        across_->setValue(0);
}

void Viewport::ScrollAcross(int twips) {
    chart_->move(-ToPixels(twips), chart_->y());
}

} // namespace window
