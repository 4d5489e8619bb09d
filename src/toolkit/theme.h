#pragma once

#include "base/color.h"
#include "base/typeface.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace toolkit {

// The house colours, which the art shares.
constexpr Color Felt = Rgb(0x1F, 0x6B, 0x4A);
constexpr Color DarkFelt = Rgb(0x12, 0x43, 0x2F);
constexpr Color Charcoal = Rgb(0x23, 0x27, 0x2B);
constexpr Color Ivory = Rgb(0xF5, 0xF0, 0xE1);
constexpr Color Brass = Rgb(0xC9, 0xA1, 0x4A);

/// Gives the whole program its style, font and a fixed light palette, so a dark desktop can't hide a label.
void ApplyTheme();

QColor ToQColor(Color color);
Color FromQColor(const QColor& color);
QFont ToQFont(const Typeface& typeface);

/// Black text would be hard to read on it.
bool IsDark(Color color);

/// `typeface`, made smaller by `step` points at a time until `text` fits in `pixels`, or it is down to `smallest`.
Typeface ShrunkToFit(Typeface typeface, const QString& text, int pixels, double smallest, double step);

/// The colour of a widget's text, and of its children's; disabled text is a faded version of it.
void SetForeColor(QWidget* widget, Color color);
/// Fills a label, panel or window; for a text box or a list it is the colour behind the text.
void SetBackColor(QWidget* widget, Color color);

/// Shows the hourglass for as long as it lives.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace toolkit
