#pragma once

#include "toolkit/controls.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"

namespace web {

constexpr Color LightOrange{0x80C0FF};

/// A label on the dark ground that the publishing windows share.
inline toolkit::Label* AddCaption(QWidget* window, const QString& name, const QString& text, const TwipsRect& place,
                                  const Typeface& typeface, Qt::Alignment alignment = Qt::AlignCenter,
                                  Color color = LightOrange) {
    auto* label = toolkit::Make<toolkit::Label>(name, window, text);
    toolkit::Place(label, place);
    toolkit::SetForeColor(label, color);
    label->setFont(toolkit::ToQFont(typeface));
    label->setAlignment(alignment);
    return label;
}

} // namespace web
