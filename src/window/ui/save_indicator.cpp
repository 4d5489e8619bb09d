/*
 * Spins a picture by timer while the tournament is being saved. BeginSaving starts the timer and
 * the frame count, and Turn advances the picture at each tick. EndSaving merely drops the flag; it
 * is Turn that stops the timer, once a whole turn has been shown. A click just explains the
 * saving.
 */
#include "window/ui/save_indicator.h"

#include "toolkit/art.h"

#include <QPainter>
#include <QTimer>

namespace window {
namespace {

// A step is 360 / 7, about 51 degrees, and a turn takes 7 x 100 = 700 ms.
constexpr int FramesPerTurn = 7;
constexpr std::chrono::milliseconds FrameTime{100};

constexpr auto AutoSaveHelp =
    "Auto-save is selected from the 'Setup' menu.  (Defaults to ON as soon as a tournament is created, named and saved "
    "once, and disabled until then.)  Any change to the tournament is then saved automatically.  This 8 ball spins to "
    "reflect this action.  With auto-save off, you will be prompted to save when closing or switching tournaments.  We "
    "advise you to leave this option ON, and not to worry about saving or about an unexpected power failure.";

} // namespace

SaveIndicator::SaveIndicator(AppState& state, QWidget* parent) : QAbstractButton(parent), timer_(new QTimer(this)) {
    setObjectName("PicSprite");
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    timer_->setObjectName("Timer10");
    timer_->setInterval(FrameTime);

    connect(timer_, &QTimer::timeout, this, &SaveIndicator::Turn);
    connect(&state, &AppState::BeginSaving, this, &SaveIndicator::BeginSaving);
    connect(&state, &AppState::EndSaving, this, &SaveIndicator::EndSaving);
    connect(this, &QAbstractButton::clicked, this, [&state] {
        state.prompts.Tell(state.mytour.Closed ? "This tournament is now closed.  No saving required." : AutoSaveHelp);
    });
}

void SaveIndicator::BeginSaving() {
    window()->setCursor(Qt::WaitCursor);
    // A save that begins while the last one is still spinning starts the count over, and so gets a
    // whole turn of its own.
    frames_ = 0;
    saving_ = true;
    timer_->start();
}

void SaveIndicator::EndSaving() {
    window()->unsetCursor();
    saving_ = false;
}

void SaveIndicator::Turn() {
    // For a save that ends before the first tick, seven ticks raise frames_ to 7, which is drawn
    // upright as 7 % 7 = 0, and the eighth stops the timer. After a longer save the picture goes
    // back upright from wherever it is.
    if (saving_ || frames_ < FramesPerTurn) {
        ++frames_;
    } else {
        frames_ = 0;
        timer_->stop();
    }
    update();
}

void SaveIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    // Rotation is about the origin, so the centre is moved there first and back afterwards.
    painter.translate(centre);
    painter.rotate(360.0 * (frames_ % FramesPerTurn) / FramesPerTurn);
    painter.translate(-centre);
    toolkit::PaintArt(painter, rect(), "save-indicator");
}

} // namespace window
