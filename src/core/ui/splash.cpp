#include "core/ui/splash.h"

#include "toolkit/controls.h"
#include "toolkit/theme.h"

using namespace toolkit;

frmSplash::frmSplash(const Presentation& presentation, Use use, QWidget* parent)
    : Dialog("frmSplash", presentation.AppTitle, parent) {
    setWindowFlags(use == Use::StartUp ? Qt::SplashScreen : Qt::Dialog | Qt::FramelessWindowHint);
    SetSize({7005, 3960}, ScreenSpot::UpperThird);
    SetBackColor(this, Charcoal);
    Place(Make<Picture>("imaLog", this, presentation.Art("splash")), {330, 0, 6345, 3960});

    auto* closeButton = Make<QPushButton>("cmdSplash", this, "Close");
    Place(closeButton, {5475, 3375, 930, 330});
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setVisible(use == Use::About);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSplash::keyPressEvent(QKeyEvent*) {
    accept();
}
