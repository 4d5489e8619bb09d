#pragma once

#include "reports/print_target.h"
#include "toolkit/dialog.h"

class QScrollBar;

namespace reports {

class PageView;

/// Shows the pages of a report. It is accepted when the operator wants them on paper.
class frmDraw : public toolkit::Dialog {
    Q_OBJECT
public:
    frmDraw(PrintTarget drawn, bool compact, QWidget* parent);

    void OfferPrint();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QScrollBar* AddScrollBar(const QString& name, Qt::Orientation orientation, const TwipsRect& place, int hidden);
    void AddPageScroller();

    PrintTarget drawn_;
    PageView* page_;
    QScrollBar* across_;
    QScrollBar* down_;
};

} // namespace reports
