#pragma once

#include "tournament/app_state.h"

#include <QWidget>

namespace hall {

class LogoButton;

/// Shows the hall's logo, and lets the operator choose another. A choice is saved at once.
class LogoPanel : public QWidget {
    Q_OBJECT
public:
    LogoPanel(AppState& state, QWidget* parent);

private:
    void ChooseLogo();
    void SetLogo(const QString& path, const QImage& picture);

    AppState& state_;
    LogoButton* logo_;
};

} // namespace hall
