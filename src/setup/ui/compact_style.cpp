/*
 * Makes controls small enough for rows of RowHeight pixels. A proxy over Fusion answers for the
 * sizes of marks, buttons and combo boxes and hands other questions on to the base style.
 * MakeCompact gives its controls one shared style object.
 */
#include "setup/ui/compact_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

namespace setup {
namespace {

class CompactStyle final : public QProxyStyle {
public:
    // The QProxyStyle constructor that takes a style name has no parent argument, so the parent is
    // set afterwards.
    explicit CompactStyle(QObject* parent) : QProxyStyle("Fusion") { setParent(parent); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 12;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 2;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        switch (type) {
        case CT_CheckBox:
        case CT_RadioButton:
            // The 15 pixels hold the 12-pixel mark, the 2-pixel gap before the label and one to
            // spare.
            return {contents.width() + 15, RowHeight};
        case CT_PushButton:
            return {contents.width() + 10, RowHeight};
        case CT_ComboBox:
            return {contents.width() + 25, RowHeight};
        default:
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        constexpr int ArrowWidth = 14;
        // In a box 60 pixels wide, the arrow takes 14 pixels from x = 45 and leaves the last pixel
        // free.
        if (control == CC_ComboBox && part == SC_ComboBoxArrow)
            return option->rect.adjusted(option->rect.width() - ArrowWidth - 1, 0, -1, 0);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField)
            return option->rect.adjusted(3, 0, -ArrowWidth, 0);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override {
        // A list drops down and scrolls; as a menu, the 97 times of day would fill the screen.
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, details);
    }
};

} // namespace

void MakeCompact(QWidget* control) {
    // A widget does not own the style it is given, so one object can serve them all. It belongs to
    // the application, which has to exist before the first call.
    static QStyle* const style = new CompactStyle(qApp);
    control->setStyle(style);
    control->setFixedHeight(RowHeight);
}

} // namespace setup
