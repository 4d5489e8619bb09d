#pragma once

#include "toolkit/controls.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"

#include <QEvent>

#include <functional>

namespace toolkit {

struct CaptionStyle {
    Typeface Font;
    Color Ink = Black;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool Wraps = false;
};

/// Fills a window or panel whose controls have fixed places.
class Form {
public:
    explicit Form(QWidget* parent) : parent_(parent) {}

    template <typename Widget, typename... Arguments>
    Widget* Put(const QString& name, const TwipsRect& place, Arguments&&... arguments) const {
        auto* widget = Make<Widget>(name, parent_, std::forward<Arguments>(arguments)...);
        Place(widget, place);
        return widget;
    }

    Label* Caption(const QString& name, const TwipsRect& place, const QString& text, const CaptionStyle& style) const;
    QPushButton* Button(const QString& name, const TwipsRect& place, const QString& text,
                        std::function<void()> command) const;
    /// An engraved line, across or down as `place` lies.
    void Rule(const TwipsRect& place) const;

private:
    QWidget* parent_;
};

/// Shows `handler` the events of one type before `watched` sees them. It keeps an event by returning true.
void Intercept(QObject* watched, QEvent::Type type, std::function<bool(QEvent&)> handler);

void OnDoubleClick(QWidget* widget, std::function<void()> command);

/// `command` is told where on the screen its menu belongs.
void OnRightClick(QWidget* widget, std::function<void(QPoint)> command);

} // namespace toolkit
