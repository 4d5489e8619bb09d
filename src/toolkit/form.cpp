/*
 * Builds captions, buttons and engraved lines at fixed places, and hands events of widgets to
 * plain functions. Controls are made and placed through `Put`; captions and buttons are of
 * subclasses that paint a long text narrowed or wrapped. Double clicks reach their command through
 * an event filter, right clicks through a signal of Qt.
 */
#include "toolkit/form.h"

#include "toolkit/entry_field.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace toolkit {
namespace {

class Interceptor : public QObject {
public:
    Interceptor(QObject* watched, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : QObject(watched), type_(type), handler_(std::move(handler)) {}

    // The type is tested first, so the handler runs for no other event; true from it stops the
    // event here.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == type_ && handler_(*event); }

private:
    QEvent::Type type_;
    std::function<bool(QEvent&)> handler_;
};

/// A caption that is too long for the button goes on in a second line.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws the button without its text, which is then drawn over it with word wrap.
        option.text.clear();
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.drawItemText(rect().adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic,
                             option.palette, isEnabled(), text(), QPalette::ButtonText);
    }
};

/// A text that is too long for its place is narrowed, not cut.
class NarrowingLabel : public Label {
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent* event) override {
        // A negative indent is Qt's mark for "none set" and counts as 0.
        const int inset = std::max(indent(), 0);
        const QRect room = contentsRect().adjusted(inset, 0, -inset, 0);
        const int needed = fontMetrics().size(0, text()).width();
        if (wordWrap() || needed <= room.width())
            return Label::paintEvent(event);

        QStylePainter painter(this);
        drawFrame(&painter);
        painter.translate(room.topLeft());
        // Only the width shrinks: a text 120 wide in a room of 90 is scaled by 0.75, so the
        // rectangle below, 120 wide, covers 90.
        painter.scale(static_cast<double>(room.width()) / needed, 1);
        painter.drawItemText({0, 0, needed, room.height()}, alignment().toInt(), palette(), isEnabled(), text(),
                             foregroundRole());
    }
};

} // namespace

Label* Form::Caption(const QString& name, const TwipsRect& place, const QString& text,
                     const CaptionStyle& style) const {
    auto* label = Put<NarrowingLabel>(name, place, text);
    label->setFont(ToQFont(style.Font));
    label->setAlignment(style.Alignment);
    label->setWordWrap(style.Wraps);
    SetForeColor(label, style.Ink);
    return label;
}

QPushButton* Form::Button(const QString& name, const TwipsRect& place, const QString& text,
                          std::function<void()> command) const {
    auto* button = Put<WrappingButton>(name, place, PlainCaption(text));
    QObject::connect(button, &QPushButton::clicked, button, [button, command = std::move(command)] {
        // A button pressed by its shortcut may leave the focus in a field, so the edit is
        // committed before the command runs.
        CommitEditInHand(button);
        command();
    });
    return button;
}

void Form::Rule(const TwipsRect& place) const {
    // A square place gives an upright line. The plus signs turn the two different enums into
    // integers that can be combined.
    Put<QFrame>({}, place)->setFrameStyle((place.Width > place.Height ? +QFrame::HLine : +QFrame::VLine) |
                                          +QFrame::Sunken);
}

void Intercept(QObject* watched, QEvent::Type type, std::function<bool(QEvent&)> handler) {
    // `watched` is the filter's parent and deletes it. Of several filters on one object, the last
    // installed is asked first.
    watched->installEventFilter(new Interceptor(watched, type, std::move(handler)));
}

void OnDoubleClick(QWidget* widget, std::function<void()> command) {
    // Returning true keeps the double click from the widget's own handling.
    Intercept(widget, QEvent::MouseButtonDblClick, [command = std::move(command)](QEvent&) {
        command();
        return true;
    });
}

void OnRightClick(QWidget* widget, std::function<void(QPoint)> command) {
    // Qt emits the signal below only under this policy.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, command = std::move(command)](QPoint where) { command(widget->mapToGlobal(where)); });
}

} // namespace toolkit
