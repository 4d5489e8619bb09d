#pragma once

#include "reports/dispatcher.h"
#include "reports/ui/printers.h"

#include <QObject>

namespace reports {

/// Takes a report from the chooser to the printer or the preview. Its windows open over whichever is in front,
/// and each call returns when the last of them is closed.
class PrintDesk : public QObject {
public:
    PrintDesk(AppState& state, std::unique_ptr<Printers> printers, QWidget* mainWindow);

    Dispatcher& Reports() { return dispatcher_; }

    /// Opens the chooser with a report preselected. Both scorecards are asked for as `ScorecardFull`.
    void Choose(const ReportRequest& request);

    /// Goes straight to the preview, whose Print button leads to the chooser.
    void Preview(ReportId report);

private:
    /// True when the operator pressed Print.
    bool ShowPreview(const ReportRequest& request, bool offerPrint);
    void Print(const ReportRequest& request, const QString& printerName, int copies);

    AppState& state_;
    Dispatcher dispatcher_;
    std::unique_ptr<Printers> printers_;
    QWidget* mainWindow_;
    ReportId scorecardStyle_ = ReportId::ScorecardFull;
};

} // namespace reports
