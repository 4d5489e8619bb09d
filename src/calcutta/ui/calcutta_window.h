#pragma once

#include "calcutta/wagers.h"
#include "toolkit/dialog.h"
#include "tournament/app_state.h"

namespace calcutta {

class CompetitorLists;
class SummaryFrame;
class TableFrame;
class WagerFrame;

/// The Calcutta manager, where the competitors are auctioned. It saves the tournament on closing and before printing.
class frmCalcutta : public toolkit::Dialog {
    Q_OBJECT
public:
    /// `randomizeWarned` outlives the window, so that the advice to randomise comes once in a run.
    frmCalcutta(AppState& state, bool& randomizeWarned, QWidget* parent);

signals:
    void ListingRequested();
    void ReportRequested();
    void ReceiptRequested(int position);

protected:
    bool MayClose() override;

private:
    void HeadFoot();
    void AddFrames();

    void SelectCompetitor(int position);
    void ShowPrize();
    void ToggleTableEditing();
    void SetEditing(bool editing);

    bool SaveBeforePrinting();
    void PrintReceipt();

    bool StoreTable();
    bool SaveCalcutta();
    /// Tells why nothing is saved; Cancel leads to the offer to leave without saving.
    void RefuseToSave(const QString& reason, Buttons choices);

    AppState& state_;
    bool& randomizeWarned_;
    Auction auction_;
    CompetitorLists* lists_ = nullptr;
    TableFrame* table_ = nullptr;
    SummaryFrame* summary_ = nullptr;
    WagerFrame* wager_ = nullptr;
};

} // namespace calcutta
