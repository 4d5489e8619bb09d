#pragma once

#include "base/failure.h"

#include <QString>
#include <QStringList>

#include <functional>

/// Where every unexpected failure ends up.
class ErrorReporter {
public:
    /// The program shows the error window; a test takes notes.
    using Display = std::function<void(const QString& detail)>;

    void SetDisplay(Display display) { display_ = std::move(display); }

    /// `label` names the failing procedure. A report made while another is on display waits its turn.
    void ReportError(const Failure& failure, const QString& label);

    /// Runs a command or a timer's tick, and reports whatever it throws.
    void Guard(const QString& label, const std::function<void()>& action);

    /// `action` under `Guard`, ready to be connected to a signal.
    auto Guarded(QString label, std::function<void()> action) {
        return [this, label = std::move(label), action = std::move(action)] { Guard(label, action); };
    }

private:
    Display display_;
    /// The first one is on display.
    QStringList reports_;
};
