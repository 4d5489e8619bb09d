/*
 * Shows a dialog of thanks with a turning ball for some locales, a box that stops the greeting,
 * and buttons for mail and a web site. The constructor sizes the window, lays the background and
 * puts the rest on top, then AddLinks adds the buttons. Addresses are looked up in the deployment
 * at the click and not before, and nothing opens where the lookup gives none.
 */
#include "window/ui/welcome_window.h"

#include "toolkit/art.h"
#include "toolkit/form.h"

#include <QCheckBox>
#include <QPainter>
#include <QTimer>

namespace window {

using namespace toolkit;

namespace {

/// A ball that turns once in ten frames.
class TurningBall : public QWidget {
public:
    TurningBall(QString art, QWidget* parent) : QWidget(parent), art_(std::move(art)) {
        // The timer is a child of the ball and goes with it, so no tick can reach a ball that is
        // gone.
        auto* timer = new QTimer(this);
        timer->setObjectName("Timer1");
        connect(timer, &QTimer::timeout, this, [this] {
            // At 100 ms a frame, ten frames make one turn a second. Frame 9 is followed by 0, so
            // the angle stays below 360 degrees.
            frame_ = (frame_ + 1) % Frames;
            update();
        });
        timer->start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // QRectF keeps the half pixel: a width of 41 gives a centre at 20.5, where QRect would
        // round to 20 and the ball would wobble as it turns.
        const QPointF centre = QRectF(rect()).center();
        // The steps act on the art from the last to the first: its centre goes to the origin, it
        // is turned there, and it is moved back. Frame 3 is turned by 108 degrees.
        painter.translate(centre);
        painter.rotate(360.0 * frame_ / Frames);
        painter.translate(-centre);
        PaintArt(painter, rect(), art_);
    }

private:
    static constexpr int Frames = 10;

    QString art_;
    int frame_ = 0;
};

/// Empty where the locale has no ball of its own.
QString BallOfLocale() {
    const QString locale = QLocale().name();
    return locale == "en_US" ? "welcome-us" : locale == "en_CA" || locale == "fr_CA" ? "welcome-canada" : "";
}

} // namespace

frmWelcome::frmWelcome(AppState& state, QWidget* parent)
    : Dialog("frmWelcome", "Welcome to Kordavex V2.0", parent), state_(state) {
    SetSize({8265, 3960}, ScreenSpot::UpperThird);
    SetForeColor(this, Ivory);
    // Made before the other children, so that they lie above it, and after SetSize, so that rect()
    // is the final size.
    Make<Picture>("imaBack", this, "welcome-background")->setGeometry(rect());

    const Form form(this);
    auto* thanks =
        form.Put<Label>("Label1", {750, 450, 5400, 2400},
                        "Our thanks to the league that kindly lets its 9-ball handicap system serve as the "
                        "example of handicap table #1.\n\n"
                        "Our thanks also to all the tournament managers who sent us their comments.  Much of "
                        "this program began as one of their suggestions.");
    thanks->setFont(ToQFont({Face::Serif, 10.5, true}));
    thanks->setAlignment(Qt::AlignCenter);
    thanks->setWordWrap(true);
    SetForeColor(thanks, Rgb(0, 64, 0));

    if (const QString ball = BallOfLocale(); !ball.isEmpty())
        form.Put<TurningBall>("Picture1", {6915, 1140, 1020, 1020}, ball);

    auto* closeButton = form.Put<PictureButton>("Image2", {7860, 210, 195, 180}, "close");
    connect(closeButton, &PictureButton::clicked, this, &QDialog::accept);

    auto* noMore = form.Put<QCheckBox>("chkCredit", {300, 3300, 2700, 360}, "Don't show this anymore");
    noMore->setChecked(state.mysettings.NoWelcome);
    // The signal is clicked, which setChecked doesn't send, so settings are saved only when the
    // user ticks or clears the box. They are saved at once, however the dialog is closed later.
    connect(noMore, &QCheckBox::clicked, this, [this](bool ticked) {
        state_.mysettings.NoWelcome = ticked;
        state_.SaveSettings();
    });
    AddLinks();
}

void frmWelcome::AddLinks() {
    const struct {
        QString Desk, Subject;
    } mails[] = {{"Information", "Kordavex_Info"}, {"Sales", "Kordavex_Sales"}, {"Support", "Kordavex_Support"}};
    const Form form(this);
    for (int index = 0; const auto& mail : mails) {
        // The columns start at 3600, 4680 and 5760. An icon is 360 wide, so an offset of 360
        // centres it over its caption of 1080.
        const int left = 3600 + index * 1080;
        auto* link = form.Put<PictureButton>(Indexed("imaMail", index), {left + 360, 3240, 360, 270}, "mail");
        // The index moves on here, at its last use in the round, so that an icon and its caption
        // share a number.
        auto* caption = form.Put<Label>(Indexed("lblMail", index++), {left, 3525, 1080, 240}, mail.Desk);
        caption->setAlignment(Qt::AlignCenter);
        // The mail is captured by value, because the table is local and is gone by the time of a
        // click.
        connect(link, &PictureButton::clicked, this, state_.errors.Guarded("lblmail", [this, mail] {
            if (const auto address = state_.deployment.Require("Addresses/" + mail.Desk, state_.prompts))
                state_.shell.ShellOpen(MailAddress(*address, {{"subject", mail.Subject}, {"body", ""}}),
                                       state_.prompts);
        }));
    }

    auto* site = form.Put<PictureButton>("Image3", {7245, 3300, 360, 360}, "web");
    connect(site, &PictureButton::clicked, this, [this] {
        if (const auto address = state_.deployment.Require("Sites/Partner", state_.prompts))
            state_.shell.ShellOpen(WebAddress(*address), state_.prompts);
    });
}

} // namespace window
