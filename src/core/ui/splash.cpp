/*
 * Lays a sport's picture over one card that serves two uses, told apart by the window flags and by
 * whether the button shows.
 */
#include "core/ui/splash.h"

#include "toolkit/form.h"

using namespace toolkit;

frmSplash::frmSplash(const Presentation& presentation, Use use, QWidget* parent)
    : Dialog("frmSplash", presentation.AppTitle, parent) {
    setWindowFlags(use == Use::StartUp ? Qt::SplashScreen : Qt::Dialog | Qt::FramelessWindowHint);
    SetSize({7005, 3960}, ScreenSpot::UpperThird);
    SetBackColor(this, Charcoal);

    const Form form(this);
    form.Put<Picture>("imaLog", {330, 0, 6345, 3960}, presentation.Art("splash"));

    auto* closeButton = form.Put<QPushButton>("cmdSplash", {5475, 3375, 930, 330}, "Close");
    // The button must not take the focus, or a key press could go to it instead of
    // `keyPressEvent`.
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setVisible(use == Use::About);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSplash::keyPressEvent(QKeyEvent*) {
    accept();
}
