#include "toolkit/form.h"

#include "toolkit/entry_field.h"

namespace toolkit {
namespace {

class Interceptor : public QObject {
public:
    Interceptor(QObject* watched, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : QObject(watched), type_(type), handler_(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == type_ && handler_(*event); }

private:
    QEvent::Type type_;
    std::function<bool(QEvent&)> handler_;
};

} // namespace

Label* Form::Caption(const QString& name, const TwipsRect& place, const QString& text,
                     const CaptionStyle& style) const {
    auto* label = Put<Label>(name, place, text);
    label->setFont(ToQFont(style.Font));
    label->setAlignment(style.Alignment);
    label->setWordWrap(style.Wraps);
    SetForeColor(label, style.Ink);
    return label;
}

QPushButton* Form::Button(const QString& name, const TwipsRect& place, const QString& text,
                          std::function<void()> command) const {
    auto* button = Put<QPushButton>(name, place, PlainCaption(text));
    QObject::connect(button, &QPushButton::clicked, button, [button, command = std::move(command)] {
        CommitEditInHand(button);
        command();
    });
    return button;
}

void Form::Rule(const TwipsRect& place) const {
    Put<QFrame>({}, place)->setFrameStyle((place.Width > place.Height ? +QFrame::HLine : +QFrame::VLine) |
                                          +QFrame::Sunken);
}

void Intercept(QObject* watched, QEvent::Type type, std::function<bool(QEvent&)> handler) {
    watched->installEventFilter(new Interceptor(watched, type, std::move(handler)));
}

} // namespace toolkit
