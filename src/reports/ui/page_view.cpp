/*
 * Paints a page into a pixmap once and copies that on later repaints, until the page, the size or
 * the pixel ratio changes.
 */
#include "reports/ui/page_view.h"

#include "reports/ui/page_painter.h"
#include "toolkit/placing.h"

#include <QPainter>

namespace reports {

void PageView::ShowPage(Page page, TwipsSize size) {
    page_ = std::move(page);
    // Without this, a new page of the same size would still show the old picture.
    picture_ = {};
    resize(toolkit::ToQSize(size));
    update();
}

void PageView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (picture_.size() != size() * ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::white);
        QPainter painter(&picture_);
        painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
        PaintPage(painter, page_);
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}

} // namespace reports
