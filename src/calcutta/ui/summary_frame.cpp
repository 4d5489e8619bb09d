/*
 * Builds the summary fields from the tournament record, checks them and writes them back. The
 * allotment takes its own path: `ApplyAllotment` stores it as soon as it is committed, then tells
 * the application and the listeners of this frame. The other fields live in their boxes until
 * `Store`, which does no checking of its own, so `Check` has to come first. Pot and prizes only
 * pass through `ShowPrize` to the captions.
 */
#include "calcutta/ui/summary_frame.h"

#include "base/money.h"
#include "base/numbers.h"
#include "hall/payout_cells.h"

#include <QFocusEvent>
#include <QRadioButton>

namespace calcutta {

using namespace toolkit;

namespace {

constexpr auto Help = "All information appearing in this summary section is part of the Calcutta printed report.  The "
                      "prizes will adjust dynamically as the auction progresses, and this as per the current Calcutta "
                      "payout table.";

constexpr int Margin = 90;
constexpr int RightEdge = 3780;

// Both ends count: 1 and 100 pass, 0.9 and 100.5 don't.
bool IsAllotment(double percent) {
    return percent >= 1 && percent <= 100;
}

} // namespace

// The box takes its length limit from the record field that it shows, so the operator can't type
// more than the record has room for. The box reaches from `left` to the common right edge.
EntryField* SummaryFrame::AddText(const QString& name, int row, int left, const auto& field) {
    EntryField* box = AddField(name, row, left, RightEdge - left);
    box->setMaxLength(field.Capacity);
    box->Show(field.Trimmed());
    return box;
}

SummaryFrame::SummaryFrame(AppState& state, const Auction& auction, QWidget* parent)
    : Frame(state.prompts, 2, Help, parent), state_(state), auction_(auction) {
    setTitle("Calcutta summary and details");
    AddCaption("Gaming Stamp / Calcutta board #", 0, Margin, 2370);
    stamp_ = AddText("txtStamp", 0, 2490, state.mytour.CalcuttaStamp);
    AddCaption("Organized by:", 1, Margin, 1020);
    organizer_ = AddText("txtOrg", 1, 1125, state.mytour.CalcuttaOrganizer);
    connect(organizer_, &EntryField::Committed, this, [this] { Capitalise(organizer_); });
    AddAllotment();
    AddBeneficiary();
    AddPrizes();
}

void SummaryFrame::AddAllotment() {
    AddCaption("Prize allotment VS Total Calcutta wager: ", 2, Margin, 2925);
    allotment_ = AddField("txtRetain", 2, 3045, 540, Keys::Money);
    allotment_->setAlignment(Qt::AlignCenter);
    allotment_->setReadOnly(state_.mytour.IsDrawn());
    AddCaption("%", 2, 3615, 195);
    AddCaption("Remainder:", 3, Margin, 840);
    remainder_ =
        Form(this).Caption("lblPer", {930, RowTop(3), 405, 240}, {}, {FigureStyle.Font, DarkTeal, Qt::AlignCenter});
    AddCaption("% going to:", 3, 1350, 870);
    ShowAllotment();

    connect(allotment_, &EntryField::Committed, this, &SummaryFrame::ApplyAllotment);
    // Confirming takes the focus out of the box only when the figure is acceptable; with a bad one
    // the cursor stays where the correction is due.
    connect(allotment_, &EntryField::Confirmed, this, [this] {
        if (IsAllotment(FixC(allotment_->text())))
            window()->setFocus();
    });
    // A click brings the focus first and the press second; only the press speaks.
    Intercept(allotment_, QEvent::FocusIn, [this](QEvent& event) {
        return RefuseAllotment(static_cast<QFocusEvent&>(event).reason() != Qt::MouseFocusReason);
    });
    // The press is answered here in full, which is why this returns true either way. When the
    // change is allowed, the box gets the focus with its whole text selected, and the press
    // doesn't go on to place a cursor in it.
    Intercept(allotment_, QEvent::MouseButtonPress, [this](QEvent&) {
        if (!RefuseAllotment(true)) {
            RemindOfWagers(state_.mytour, state_.prompts, "prize payout");
            FocusAndSelect(allotment_);
        }
        return true;
    });
}

void SummaryFrame::AddBeneficiary() {
    const TourRecord& tour = state_.mytour;
    const Form form(this);
    auto* toHall = form.Put<QRadioButton>("OptRetain_0", {2250, RowTop(3), 705, 240}, "Hall");
    toOther_ = form.Put<QRadioButton>("OptRetain_1", {2985, RowTop(3), 810, 240}, "Other");
    (tour.CalcuttaRemainderTo != 0 ? toOther_ : toHall)->setChecked(true);
    // Connected after the stored choice has been ticked, so that opening the frame doesn't bring
    // up the reminder. The two buttons share a parent and exclude each other, so the toggling of
    // this one reports a change in either direction.
    connect(toOther_, &QRadioButton::toggled, this, [this] {
        ShowBeneficiary();
        RemindOfWagers(state_.mytour, state_.prompts, "Calcutta");
    });

    const std::array captions{"Beneficiary:", "Address:", "City/State:"};
    for (int line = 0; const auto& field : {tour.BeneficiaryName, tour.BeneficiaryAddress, tour.BeneficiaryCity}) {
        beneficiaryCaptions_[line] = AddCaption(captions[line], 4 + line, Margin, 1020);
        EntryField* box = beneficiary_[line] = AddText(Indexed("txtCharity", line), 4 + line, 1125, field);
        connect(box, &EntryField::Committed, this, [box] { Capitalise(box); });
        ++line;
    }
    // Returning false lets the press go on to the box after the reminder, unlike the allotment's
    // press.
    Intercept(beneficiary_[0], QEvent::MouseButtonPress, [this](QEvent&) {
        RemindOfWagers(state_.mytour, state_.prompts, "Calcutta");
        return false;
    });
    // Has to follow the loop, since it goes through the boxes and captions created there.
    ShowBeneficiary();
}

void SummaryFrame::AddPrizes() {
    const Form form(this);
    AddCaption("Current Calcutta:", 7, Margin, 1230);
    pot_ = form.Caption("lblCurCalc", {1335, RowTop(7), 825, 240}, {}, FigureStyle);
    AddCaption("Ttl Prizes:", 7, 2190, 765);
    fund_ = form.Caption("txtpurse", {2970, RowTop(7), 825, 240}, {}, FigureStyle);

    constexpr std::array Ranks{"1st-", "2nd-", "3rd-", "4th-", "5th-", "6th-", "7th-", "8th-"};
    constexpr CaptionStyle AtRight{TextFont, DarkTeal, Qt::AlignRight | Qt::AlignVCenter};
    constexpr int PerColumn = PrizePlaces / 2;
    for (int line = 0; line < PrizePlaces; ++line) {
        const int left = line < PerColumn ? Margin : 2040;
        const int top = RowTop(8) + 60 + 225 * (line % PerColumn);
        form.Caption(Indexed("lblRank", line), {left, top, 360, 225}, Ranks[line], TextStyle);
        prizes_[line + 1] = form.Caption(Indexed("txtDcent", line), {left + 360, top, 765, 225}, {}, AtRight);
        percents_[line + 1] = form.Caption(Indexed("lblDcent", line), {left + 1140, top, 585, 225}, {}, AtRight);
    }
    form.Rule({1905, RowTop(8) + 60, 45, 900});
}

void SummaryFrame::ShowPrize(const CalcuttaMoney& money) {
    pot_->setText(FormatMoney(money.Pot));
    // The fund is known even while the table has no range to share it by.
    fund_->setText(FormatMoney(hall::PrizeShare(money.Pot, state_.mytour.CalcuttaAllotment)));
    // A place without a percentage is left blank, except the first, whose prize is shown as soon
    // as the table has a range. With 0% for first place the prize then appears, but its percentage
    // stays empty.
    for (int place = 1; place <= PrizePlaces; ++place) {
        const bool paid = money.Percent[place] > 0;
        prizes_[place]->setText(paid || (place == 1 && money.HasRange) ? FormatMoney(money.Prize[place]) : QString());
        percents_[place]->setText(paid ? hall::PercentText(money.Percent[place]) : QString());
    }
}

bool SummaryFrame::RefuseAllotment(bool tell) {
    return TurnAway(AllotmentRefusal(state_.mytour, auction_), tell);
}

// A figure out of range is refused before anything is stored: the tournament keeps its former
// allotment, while the box keeps the bad text, selected for correction. A good one is stored
// rounded and shown again from the record, so box and remainder agree with what was kept: 80
// leaves 20 as the remainder. Both signals go out after the record has changed, so listeners read
// the new value.
void SummaryFrame::ApplyAllotment() {
    const double typed = FixC(allotment_->text());
    if (!IsAllotment(typed)) {
        state_.prompts.Tell("The prize allotment percentage must be between 1 and 100%.");
        FocusAndSelect(allotment_);
        return;
    }
    state_.mytour.CalcuttaAllotment = RoundMoney(typed, 1);
    ShowAllotment();
    emit state_.TourChanged();
    emit AllotmentChanged();
}

void SummaryFrame::ShowAllotment() {
    allotment_->Show(FormatNumber(state_.mytour.CalcuttaAllotment, u"0.0"));
    remainder_->setText(FormatNumber(100 - state_.mytour.CalcuttaAllotment, u"0.0"));
}

void SummaryFrame::ShowBeneficiary() {
    for (QWidget* field : beneficiary_)
        field->setVisible(toOther_->isChecked());
    // The captions go with their boxes. Hiding clears nothing, so the texts are back when "Other"
    // is chosen again.
    for (QWidget* caption : beneficiaryCaptions_)
        caption->setVisible(toOther_->isChecked());
}

// Judges what the boxes show, not the record. A bad allotment offers Ok alone, while the
// beneficiary problems offer Cancel as well. With "Hall" chosen, any valid allotment passes. With
// "Other", 80% and a name passes, 80% without a name points to the name, and 100% points to the
// allotment whether there is a name or not, since nothing would be left for the beneficiary.
std::optional<SummaryFrame::Problem> SummaryFrame::Check() const {
    const double allotment = FixC(allotment_->text());
    // After the draw the allotment can't be corrected, so a bad one must not keep the window open.
    if (!IsAllotment(allotment) && !state_.mytour.IsDrawn())
        return Problem{"The prize allotment percentage must be between 1 and 100.", Buttons::Ok, allotment_};
    if (!toOther_->isChecked())
        return std::nullopt;

    const QString since = "Since 'Other' is selected as beneficiary, ";
    const bool named = !beneficiary_[0]->text().trimmed().isEmpty();
    if (allotment < 100) {
        if (named)
            return std::nullopt;
        return Problem{since + "you must at the minimum identify the beneficiary's name.", Buttons::OkCancel,
                       beneficiary_[0]};
    }
    return Problem{since + "allocating a minimum percentage of the Calcutta is expected" +
                       (named ? ".  The prize allotment is currently set to 100% towards prizes"
                              : " along with the name of the beneficiary.  The prize allotment is currently set to "
                                "100% towards prizes, and the beneficiary is not identified either."),
                   Buttons::OkCancel, allotment_};
}

// The beneficiary is stored even when "Hall" is chosen and its boxes are hidden, so a later change
// back to "Other" finds it again. The signal comes last, when the whole record is up to date.
void SummaryFrame::Store() {
    TourRecord& tour = state_.mytour;
    tour.CalcuttaStamp = stamp_->text().trimmed();
    tour.CalcuttaOrganizer = organizer_->text().trimmed();
    tour.CalcuttaRemainderTo = toOther_->isChecked() ? 1 : 0;
    tour.BeneficiaryName = beneficiary_[0]->text().trimmed();
    tour.BeneficiaryAddress = beneficiary_[1]->text().trimmed();
    tour.BeneficiaryCity = beneficiary_[2]->text().trimmed();
    emit state_.TourChanged();
}

} // namespace calcutta
