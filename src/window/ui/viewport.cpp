#include "window/ui/viewport.h"

#include "toolkit/controls.h"
#include "toolkit/placing.h"

#include <QScrollBar>

namespace window {

using namespace toolkit;

namespace {

constexpr int Top = 300;
constexpr int BarThickness = 300;

QScrollBar* MakeBar(const QString& name, Qt::Orientation orientation, int range, QWidget* parent) {
    auto* bar = Make<QScrollBar>(name, parent, orientation);
    bar->setRange(0, range);
    bar->setSingleStep(100);
    bar->setPageStep(range);
    bar->hide();
    return bar;
}

} // namespace

Viewport::Viewport(bool compact, QWidget* parent)
    : QWidget(parent), compact_(compact), across_(MakeBar("HScroll1", Qt::Horizontal, 3400, parent)),
      down_(MakeBar("VScroll1", Qt::Vertical, 2800, this)) {
    setObjectName("PicSc");
    connect(across_, &QScrollBar::valueChanged, this, &Viewport::ScrollAcross);
    connect(down_, &QScrollBar::valueChanged, this, [this](int twips) { chart_->move(chart_->x(), -ToPixels(twips)); });
    MakeRoomForTables(false);
}

void Viewport::SetChart(QWidget* chart) {
    chart_ = chart;
    chart->setParent(this);
    Place(chart, compact_ ? TwipsRect{0, 0, 11700, 10725} : TwipsRect{0, 0, 15360, 10905});
    chart->lower();
}

void Viewport::MakeRoomForTables(bool tablesShown) {
    if (!compact_) {
        Place(this, {0, Top, 15360, 10905});
        return;
    }
    // The frame reaches down to the foot of the window, or to the bar that scrolls across.
    const TwipsRect frame = tablesShown ? TwipsRect{0, Top, 8055, 7620} : TwipsRect{0, Top, 12000, 7920};
    Place(this, frame);
    Place(down_, {frame.Width - BarThickness, 0, BarThickness, frame.Height});
    Place(across_, {0, frame.Bottom(), frame.Width, BarThickness});
    down_->show();
    across_->setVisible(tablesShown);
    if (!tablesShown)
        across_->setValue(0);
}

void Viewport::ScrollAcross(int twips) {
    chart_->move(-ToPixels(twips), chart_->y());
}

} // namespace window
