#pragma once

#include "reports/report_request.h"
#include "reports/ui/printers.h"
#include "toolkit/dialog.h"
#include "tournament/app_state.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

namespace reports {

/// Lets the operator pick a report, a printer and a number of copies. Print accepts it.
class frmPrint : public toolkit::Dialog {
    Q_OBJECT
public:
    /// `scorecardStyle` is the one thing that lasts from one opening to the next.
    frmPrint(AppState& state, const Printers& printers, ReportRequest request, ReportId& scorecardStyle,
             QWidget* parent);

    ReportRequest Chosen() const;
    /// Nothing for "Display only".
    std::optional<QString> PrinterName() const;
    int Copies() const { return copies_; }

private:
    void AddReportOptions();
    void AddStyleRow();
    void AddPrinterList();
    void AddButtons();

    void ChooseReport(ReportId report);
    void ChoosePrinter();
    void AddCopies(int more);
    void Refresh();

    AppState& state_;
    const Printers& printers_;
    /// Its `Id` is the selected option, which is the same for both scorecards.
    ReportRequest request_;
    ReportId& scorecardStyle_;
    int copies_ = 1;

    QLabel* printingLine_;
    QButtonGroup* options_;
    QWidget* styleRow_;
    QComboBox* printerList_;
    QLabel* copiesLabel_;
    std::array<QPushButton*, 3> printerButtons_;
};

} // namespace reports
