#pragma once

#include "core/presentation.h"
#include "toolkit/dialog.h"

/// The card shown during start-up and, with a "Close" button, as the About window. Any key dismisses it.
class frmSplash : public toolkit::Dialog {
    Q_OBJECT
public:
    enum class Use { StartUp, About };

    frmSplash(const Presentation& presentation, Use use, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
