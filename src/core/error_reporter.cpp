/*
 * Collects failures in a queue and shows them one after another, with `Guard` turning exceptions
 * into reports.
 */
#include "core/error_reporter.h"

void ErrorReporter::ReportError(const Failure& failure, const QString& label) {
    const QString detail = "Procedure: " + label + ". \r\nDescription: " + failure.Description +
                           ". \r\nSource: " + failure.Source + " / Error # " + QString::number(failure.Number);
    // A timer that fails on every tick must not bury the operator under copies of one report.
    if (reports_.contains(detail))
        return;
    reports_ << detail;
    // More than one entry means that an outer call is still in the loop below, for instance when a
    // timer fails while the display waits for the operator. That call shows this report in its
    // turn.
    if (reports_.size() > 1)
        return;
    // An entry is removed only after its display returns, so a repeat that arrives meanwhile is
    // still recognised as a duplicate. The display gets a copy because the list may grow while it
    // runs.
    for (; !reports_.isEmpty(); reports_.removeFirst()) {
        if (display_)
            display_(QString(reports_.first()));
    }
}

void ErrorReporter::Guard(const QString& label, const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        ReportError(failure, label);
    } catch (const std::exception& exception) {
        ReportError({Failure::Unexpected, QString::fromLocal8Bit(exception.what())}, label);
    }
}
