#pragma once

#include "core/error_reporter.h"

#include <QApplication>

namespace app {

/// The last guard: whatever a handler throws goes to the error window, under the name of the control at work.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    void ReportTo(ErrorReporter& errors) { errors_ = &errors; }

    bool notify(QObject* receiver, QEvent* event) override {
        const QString label = receiver->objectName();
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception&) {
            if (!errors_)
                throw;
            errors_->Guard(label, [] { throw; });
            return true;
        }
    }

private:
    ErrorReporter* errors_ = nullptr;
};

} // namespace app
