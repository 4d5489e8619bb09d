#pragma once

#include "base/prompts.h"
#include "base/shell.h"
#include "core/deployment.h"
#include "toolkit/dialog.h"

enum class ErrorBoxButton { Resume = 501, End = 503 };

/// Tells the operator of an unexpected failure, and lets him mail its description to support.
class MyMsgbox : public toolkit::Dialog {
    Q_OBJECT
public:
    MyMsgbox(const QString& detail, const Deployment& deployment, Prompts& prompts, Shell& shell, QWidget* parent);

    /// Waits for his choice. The close box counts as "Resume".
    ErrorBoxButton WittyShow();
};
