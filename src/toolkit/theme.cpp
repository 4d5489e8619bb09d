/*
 * Gives the program's widgets their look. ApplyTheme installs a style built on Fusion, then the
 * palette and default font that widgets inherit unless they are given their own. SetForeColor and
 * SetBackColor then override a few palette roles of a single widget. The program keeps colours and
 * typefaces in its own types, and the conversions here turn them into Qt's at the point of use.
 */
#include "toolkit/theme.h"

#include "toolkit/art.h"
#include "toolkit/hairline.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QToolTip>

namespace toolkit {
namespace {

constexpr Color FrameColor = Rgb(0xB8, 0xB2, 0x9F);

/// Fusion with our own folders and warning signs, and without the stock icons on OK, Yes and their kin.
class HouseStyle : public QProxyStyle {
public:
    HouseStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // Near its own button, a caption isn't taken for that of the next one in the row.
        return metric == PM_RadioButtonLabelSpacing ? 3 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_Frame)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion's own frame loses some of its sides at a display scale such as 1.5.
        const QRect box = option->rect;
        // QRect takes both corners as inside, so two corners on the same row or column give a
        // rectangle one pixel thick. Neighbouring sides share their corner pixel.
        for (const QRect& side : {QRect(box.topLeft(), box.topRight()), QRect(box.bottomLeft(), box.bottomRight()),
                                  QRect(box.topLeft(), box.bottomLeft()), QRect(box.topRight(), box.bottomRight())})
            FillHairline(*painter, side, ToQColor(FrameColor));
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        switch (icon) {
        case SP_DirIcon:
        case SP_DirClosedIcon:
        case SP_DirHomeIcon:
            return ArtIcon("folder");
        case SP_DirOpenIcon:
            return ArtIcon("folder-open");
        case SP_MessageBoxWarning:
            return ArtIcon("error");
        case SP_MessageBoxCritical:
            return ArtIcon("critical");
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

QString FamilyOf(Face face) {
    switch (face) {
    case Face::Serif:
        return "Liberation Serif";
    case Face::Courier:
        return "Liberation Mono";
    case Face::Terminal:
        return "DejaVu Sans Mono";
    // Sans leaves the switch for the return below it, so the function has an answer even for a
    // value that no case names.
    case Face::Sans:
        break;
    }
    return "Liberation Sans";
}

QPalette HousePalette() {
    // Qt works out the remaining shades, such as those of bevels, from these button and window
    // colours. The lines below replace only the roles that need a set colour.
    QPalette palette(QColor(0xEC, 0xE6, 0xD3), ToQColor(Ivory));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group, setColor fills the active, inactive and disabled groups alike, so the
        // disabled shade has to be set after it or it would be overwritten.
        palette.setColor(role, ToQColor(Charcoal));
        palette.setColor(QPalette::Disabled, role, QColor(0x8C, 0x8A, 0x80));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    palette.setColor(QPalette::AlternateBase, QColor(0xFA, 0xF7, 0xEE));
    palette.setColor(QPalette::ToolTipBase, ToQColor(Ivory));
    palette.setColor(QPalette::Highlight, ToQColor(Felt));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, ToQColor(Felt));
    return palette;
}

} // namespace

void ApplyTheme() {
    // QApplication takes ownership of the style. Tooltips keep a palette of their own, which is
    // why it is set separately below.
    QApplication::setStyle(new HouseStyle);
    QApplication::setPalette(HousePalette());
    QToolTip::setPalette(HousePalette());
    QApplication::setFont(ToQFont({.Points = 9}));
}

QColor ToQColor(Color color) {
    return {color.Red(), color.Green(), color.Blue()};
}

Color FromQColor(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}

QFont ToQFont(const Typeface& typeface) {
    QFont font(FamilyOf(typeface.Family));
    const bool fixed = typeface.Family == Face::Courier || typeface.Family == Face::Terminal;
    // The hint matters when the named family isn't installed: Qt then looks for a substitute of
    // the same kind, so columns set in a fixed font have a chance of staying aligned.
    font.setStyleHint(fixed ? QFont::Monospace : typeface.Family == Face::Serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(typeface.Points);
    font.setBold(typeface.Bold);
    font.setItalic(typeface.Italic);
    font.setUnderline(typeface.Underline);
    return font;
}

bool IsDark(Color color) {
    // qGray weighs green most and blue least, on a scale of 0 to 255. Felt (31, 107, 74) comes to
    // 75 and is dark; Brass (201, 161, 74) comes to 161 and is not.
    return qGray(ToQColor(color).rgb()) < 100;
}

Typeface ShrunkToFit(Typeface typeface, const QString& text, int pixels, double smallest, double step) {
    // The text is measured again at each size, since widths don't scale exactly with points.
    // `step` must be above zero, or a text that is too wide would keep the loop going. A text
    // still too wide at the end is left to the caller.
    while (typeface.Points > smallest && QFontMetrics(ToQFont(typeface)).horizontalAdvance(text) > pixels)
        typeface.Points -= step;
    return typeface;
}

void SetForeColor(QWidget* widget, Color color) {
    QColor faded = ToQColor(color);
    faded.setAlphaF(0.6F);
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), ToQColor(color));
    palette.setColor(QPalette::Disabled, widget->foregroundRole(), faded);
    palette.setColor(QPalette::WindowText, ToQColor(color));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, faded);
    // Text boxes and scrolling views draw their contents with the Text role, which the roles set
    // above need not include.
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget))
        palette.setColor(QPalette::Text, ToQColor(color));
    widget->setPalette(palette);
}

void SetBackColor(QWidget* widget, Color color) {
    // Starting from the widget's present palette keeps the text colours that SetForeColor may have
    // put there.
    QPalette palette = widget->palette();
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)) {
        palette.setColor(QPalette::Base, ToQColor(color));
    } else if (qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
        palette.setColor(QPalette::Button, ToQColor(color));
    } else {
        palette.setColor(QPalette::Window, ToQColor(color));
        widget->setBackgroundRole(QPalette::Window);
        // A plain widget lets its parent show through, so the colour would not appear without
        // this.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

Hourglass::Hourglass() {
    // Qt keeps override cursors on a stack, so hourglasses may be nested: the wait cursor goes
    // when the outermost one ends. Each push needs exactly one pop, hence no copies.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass() {
    QApplication::restoreOverrideCursor();
}

} // namespace toolkit
