#pragma once

#include "calcutta/prizes.h"
#include "calcutta/ui/calcutta_style.h"
#include "calcutta/wagers.h"
#include "tournament/app_state.h"

#include <array>

class QRadioButton;

namespace calcutta {

/// Who runs the Calcutta, who gets what is not paid out, and the pot and prizes so far. The allotment reaches the
/// tournament when its field is left, the rest through `Store`.
class SummaryFrame : public Frame {
    Q_OBJECT
public:
    struct Problem {
        QString Text;
        Buttons Choices;
        QLineEdit* Field;
    };

    SummaryFrame(AppState& state, const Auction& auction, QWidget* parent);

    void ShowPrize(const CalcuttaMoney& money);

    /// The first reason why the fields can't be stored.
    std::optional<Problem> Check() const;
    void Store();

signals:
    void AllotmentChanged();

private:
    toolkit::EntryField* AddText(const QString& name, int row, int left, const auto& field);
    void AddAllotment();
    void AddBeneficiary();
    void AddPrizes();

    bool RefuseAllotment(bool tell);
    void ApplyAllotment();
    void ShowAllotment();
    void ShowBeneficiary();

    AppState& state_;
    const Auction& auction_;
    toolkit::EntryField* stamp_ = nullptr;
    toolkit::EntryField* organizer_ = nullptr;
    toolkit::EntryField* allotment_ = nullptr;
    QLabel* remainder_ = nullptr;
    QRadioButton* toOther_ = nullptr;
    /// Name, address and city.
    std::array<toolkit::EntryField*, 3> beneficiary_{};
    std::array<QLabel*, 3> beneficiaryCaptions_{};
    QLabel* pot_ = nullptr;
    QLabel* fund_ = nullptr;
    std::array<QLabel*, PrizePlaces + 1> prizes_{};
    std::array<QLabel*, PrizePlaces + 1> percents_{};
};

} // namespace calcutta
