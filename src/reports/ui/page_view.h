#pragma once

#include "reports/page.h"

#include <QPixmap>
#include <QWidget>

namespace reports {

/// A page on screen, at its own size.
class PageView : public QWidget {
public:
    using QWidget::QWidget;

    void ShowPage(Page page, TwipsSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Page page_;
    /// The page is painted once, and scrolled as a picture.
    QPixmap picture_;
};

} // namespace reports
