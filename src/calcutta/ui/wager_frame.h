#pragma once

#include "calcutta/ui/calcutta_style.h"
#include "calcutta/wagers.h"
#include "tournament/app_state.h"

#include <array>

class QButtonGroup;
class QCheckBox;

namespace calcutta {

class OwnerList;

/// The sale of the competitor in hand. What is typed reaches the tournament only through `Register`.
class WagerFrame : public Frame {
    Q_OBJECT
public:
    enum class When { AnyTime, OnlyBeforeDraw };

    WagerFrame(AppState& state, const Auction& auction, QWidget* parent);

    /// Shows the wager on the auction's competitor, dropping what was typed for the last.
    void ShowCompetitor(const QString& fullName);

    bool IsChanged() const { return changed_; }
    /// False when it is refused, or the operator keeps a sale that he was about to undo.
    bool Register(When allowed = When::AnyTime);
    /// Offers to register what was changed. False when the operator wants that and it fails.
    bool OfferToRegister(When allowed);

signals:
    void Registered();
    void ReceiptClicked();

private:
    enum Field { Name, Address, City, Contact, Amount, Memo, IdCard, FieldCount };

    void AddFields();
    void AddWagerField(Field index, int row, const QString& caption, int width);
    void AddOptions();
    void AddOwnerList();
    void AddAuctioneer();

    bool Refuse(WagerPart part, bool tell);
    void CommitField(Field index);
    void ConfirmField(Field index);
    void TakeOwner();
    void ClickPaid(bool paid);
    /// The one spelling that a sale to the owner typed is stored, shown, listed and printed under.
    QString SaleName(const QString& typed) const;
    void KeepOwner();

    Wager Typed() const;
    void ShowOwner(const Owner& owner);
    void ShowWager();
    void ShowPaid(bool paid);
    QString Alias() const;

    AppState& state_;
    const Auction& auction_;
    QString competitorName_;
    bool changed_ = false;
    bool paid_ = false;
    /// The Id# of the owner whose details the fields were filled with, or 0.
    int takenId_ = 0;

    std::array<toolkit::EntryField*, FieldCount> fields_{};
    QButtonGroup* paidOptions_ = nullptr;
    QCheckBox* split_ = nullptr;
    OwnerList* owners_ = nullptr;
    QLabel* number_ = nullptr;
    QLabel* competitor_ = nullptr;
    QLabel* prizeWon_ = nullptr;
    QLabel* call_ = nullptr;
    QPushButton* receiptButton_ = nullptr;
};

} // namespace calcutta
