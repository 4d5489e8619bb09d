#pragma once

#include "toolkit/form.h"

namespace web {

constexpr Color LightOrange{0x80C0FF};

/// A label on the dark ground that the publishing windows share.
inline toolkit::Label* AddCaption(QWidget* window, const QString& name, const QString& text, const TwipsRect& place,
                                  const Typeface& typeface, Qt::Alignment alignment = Qt::AlignCenter,
                                  Color color = LightOrange) {
    return toolkit::Form(window).Caption(name, place, text, {typeface, color, alignment});
}

} // namespace web
