/*
 * Builds the preview dialog, in which a page that may be larger than its frame is moved about by
 * two scroll bars. The wheel changes only the values of the bars, and their signal moves the page,
 * so the bars alone hold the position. The Print button and the page scroller are placed on the
 * page, not on the frame.
 */
#include "reports/ui/preview_window.h"

#include "reports/ui/page_view.h"
#include "toolkit/form.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace reports {
namespace {

constexpr int WindowHeight = 7995;
constexpr int FrameHeight = 7640;
constexpr int BarThickness = 345;

} // namespace

frmDraw::frmDraw(PrintTarget drawn, bool compact, QWidget* parent)
    : Dialog("frmDraw", "Kordavex Tournament / Print Preview", parent), drawn_(std::move(drawn)) {
    const int frameWidth = compact ? 11550 : 12240;
    const int windowWidth = compact ? 12000 : 12600;
    SetSize({windowWidth, WindowHeight}, toolkit::ScreenSpot::Top);

    auto* frame = toolkit::Form(this).Put<QWidget>("PicBack", {0, 0, frameWidth, FrameHeight});
    page_ = toolkit::Make<PageView>("picDraw", frame);
    // Needs at least one page, since front() of an empty list is undefined.
    page_->ShowPage(drawn_.Pages().front(), drawn_.Size());

    across_ = AddScrollBar("HScroll1", Qt::Horizontal, {0, FrameHeight + 10, frameWidth, BarThickness},
                           drawn_.Size().Width - frameWidth);
    down_ = AddScrollBar("VScroll1", Qt::Vertical, {frameWidth + 15, 0, BarThickness, FrameHeight},
                         drawn_.Size().Height - FrameHeight);
    down_->setFocus();
    if (drawn_.Pages().size() > 1)
        AddPageScroller();
}

void frmDraw::OfferPrint() {
    auto* print = toolkit::Form(page_).Button("cmdPrt", {10575, 165, 645, 225}, "Print", [this] { accept(); });
    print->setFont(toolkit::ToQFont({}));
}

QScrollBar* frmDraw::AddScrollBar(const QString& name, Qt::Orientation orientation, const TwipsRect& place,
                                  int hidden) {
    auto* bar = toolkit::Form(this).Put<QScrollBar>(name, place, orientation);
    // A page that fits its frame gives a negative number here; its bar then stays at 0 and is
    // disabled. A page 12240 wide in a frame of 11550 leaves 690 to scroll.
    bar->setRange(0, std::max(hidden, 0));
    bar->setPageStep(2000);
    bar->setSingleStep(100);
    bar->setEnabled(hidden > 0);
    bar->setFocusPolicy(Qt::StrongFocus);
    // Reads both bars, so neither value may change before the constructor has set both members.
    connect(bar, &QScrollBar::valueChanged, this, [this] {
        toolkit::Place(page_, TwipsPoint{-across_->value(), -down_->value()});
    });
    return bar;
}

void frmDraw::AddPageScroller() {
    const toolkit::Form frame(toolkit::Form(page_).Put<QWidget>("fraPage", {9405, 1365, 2070, 255}));
    auto* caption = frame.Caption("lblPage", {0, 0, 1170, 255}, {}, {{Face::Serif}, Black, Qt::AlignCenter});
    auto* scroller = frame.Put<QScrollBar>("HScroll2", {1170, 0, 900, 255}, Qt::Horizontal);
    scroller->setRange(1, static_cast<int>(drawn_.Pages().size()));
    scroller->setPageStep(1);
    const auto turnTo = [this, caption](int number) {
        caption->setText(QString("Page %1 of %2").arg(number).arg(drawn_.Pages().size()));
        page_->ShowPage(drawn_.Pages()[number - 1], drawn_.Size());
    };
    connect(scroller, &QScrollBar::valueChanged, this, turnTo);
    // The range moved the scroller to 1 before the signal was connected, so the first caption has
    // to be set by hand.
    turnTo(1);
}

void frmDraw::wheelEvent(QWheelEvent* event) {
    constexpr int TwipsPerWheelUnit = 8;
    // A usual wheel notch is 120 units and so moves the page by 960 twips. Turning away from the
    // operator is positive and lowers the value; setValue keeps it in range.
    const QPoint turn = event->angleDelta() * TwipsPerWheelUnit;
    across_->setValue(across_->value() - turn.x());
    down_->setValue(down_->value() - turn.y());
}

} // namespace reports
