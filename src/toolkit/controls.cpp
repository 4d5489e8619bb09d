/*
 * Builds the small widgets of a window: plain-text labels, art pictures, art buttons and panels
 * that can be dragged. Pictures and art buttons hold only the name of their art, and ask for it
 * anew for each size hint and each paint. A click on a label or an art button first commits the
 * edit in the focused field of its window, so the command that follows works with the committed
 * value.
 */
#include "toolkit/controls.h"

#include "toolkit/art.h"
#include "toolkit/entry_field.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace toolkit {
namespace {

// Owned by the panel, not the handle: it goes when the panel does, and Qt then drops it from the
// handle's filters.
class PanelMover : public QObject {
public:
    explicit PanelMover(QWidget* panel) : QObject(panel), panel_(panel) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!mouse->buttons().testFlag(Qt::LeftButton))
            return false;
        const QPoint pointer = mouse->globalPosition().toPoint();
        if (event->type() == QEvent::MouseButtonPress) {
            // The pointer is in screen coordinates and the panel in its parent's, but the
            // difference holds throughout a drag: pressed at x 500 with the panel at 100, the grip
            // is 400, and a pointer at 530 puts the panel at 130.
            grip_ = pointer - panel_->pos();
            panel_->raise();
        } else {
            panel_->move(WithinReach(pointer - grip_));
        }
        return true;
    }

private:
    QPoint WithinReach(QPoint topLeft) const {
        constexpr int Margin = 40;
        const QSize room = panel_->parentWidget()->size();
        // Some of the panel stays in reach: 300 wide in a parent of 1000, its left edge runs from
        // -260 to 960. The top never goes above 0.
        return {std::max(Margin - panel_->width(), std::min(topLeft.x(), room.width() - Margin)),
                std::max(0, std::min(topLeft.y(), room.height() - Margin))};
    }

    QWidget* panel_;
    QPoint grip_;
};

// Rendered at ratio 1, so the pixmap's pixels equal logical ones. Without art the size is invalid,
// which layouts read as no preference.
QSize NaturalSize(const QString& art) {
    return art.isEmpty() ? QSize() : Art(art).size();
}

} // namespace

QString Indexed(const QString& name, int index) {
    return name + u'_' + QString::number(index);
}

QString PlainCaption(QString text) {
    return text.replace("&", "&&");
}

QString PlainToolTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

Label::Label(QWidget* parent) : Label({}, parent) {}

Label::Label(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
}

void Label::OnClick(std::function<void()> command) {
    command_ = std::move(command);
    setCursor(Qt::PointingHandCursor);
}

void Label::mousePressEvent(QMouseEvent* event) {
    // Accepting the press is what brings the release to this label; an ignored one goes on to the
    // parent.
    event->setAccepted(command_ != nullptr);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->setAccepted(command_ != nullptr);
    // Letting go outside the label calls the click off.
    if (command_ && rect().contains(event->position().toPoint())) {
        CommitEditInHand(this);
        command_();
    }
}

Picture::Picture(QString art, QWidget* parent) : QWidget(parent), art_(std::move(art)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Picture::SetArt(const QString& art) {
    if (std::exchange(art_, art) != art)
        update();
}

QSize Picture::sizeHint() const {
    return NaturalSize(art_);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!art_.isEmpty())
        PaintArt(painter, rect(), art_);
}

PictureButton::PictureButton(QString art, QWidget* parent) : QAbstractButton(parent), art_(std::move(art)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Connected first, so it runs before the command: this button never takes the focus from a field.
    connect(this, &QAbstractButton::clicked, this, [this] { CommitEditInHand(this); });
}

void PictureButton::SetArt(const QString& art) {
    if (std::exchange(art_, art) != art)
        update();
}

QSize PictureButton::sizeHint() const {
    return NaturalSize(art_);
}

void PictureButton::paintEvent(QPaintEvent*) {
    if (art_.isEmpty())
        return;
    QPainter painter(this);
    painter.setOpacity(!isEnabled() ? 0.4 : isDown() ? 0.7 : 1);
    PaintArt(painter, rect(), art_);
}

PictureButton* MakeHelpMark(const QString& name, QWidget* parent, Prompts& prompts, const QString& explanation) {
    auto* mark = Make<PictureButton>(name, parent, "help");
    mark->setCursor(Qt::WhatsThisCursor);
    // `prompts` is held by reference and must outlive the mark; the explanation is copied.
    QObject::connect(mark, &PictureButton::clicked, mark, [&prompts, explanation] { prompts.Tell(explanation); });
    return mark;
}

void MakeMovable(QWidget* panel, QWidget* handle) {
    handle->installEventFilter(new PanelMover(panel));
}

} // namespace toolkit
