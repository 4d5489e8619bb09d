/*
 * Shows the money coming in, the prize percentage and the purse above a two-column table of prize
 * lines. Typed amounts go to WrapAdded and ApplyPrizePercent, whose results decide whether
 * SettingChanged is emitted. Refresh takes its amounts and lines from a single PrizesOf result, so
 * they belong to the same calculation. While the tournament is closed, both money fields give the
 * focus up again and a timer brings the refusal.
 */
#include "setup/ui/payout_section.h"

#include "base/numbers.h"
#include "setup/prize_fund.h"
#include "toolkit/form.h"
#include "toolkit/theme.h"

#include <QGridLayout>
#include <QTimer>

namespace setup {

using namespace toolkit;

namespace {

constexpr Color UnpaidColor = LightGrey;
constexpr Color WarningColor = Rgb(0xC0, 0, 0);

} // namespace

PayoutSection::PayoutSection(AppState& state, QWidget* parent) : Section("Frame1", state, parent) {
    AddFund();
    AddLines();
    reloadButton_ = Button("cmdUpdate", "Reload current default Hall table", [this] { ReloadHallTable(state_); });
    AddRow({reloadButton_, Help(HelpTopic::Payout)});
}

void PayoutSection::AddFund() {
    barMatch_ = Check("chkBar", "Bar match/Added:", [this](bool matched) { SetBarMatch(state_, matched); });
    added_ = Field("txtAdded", Keys::Money, 54, [this](const QString& typed) {
        // WrapAdded stands first so that it runs in every case. Once the tournament is drawn, only
        // the signal is held back.
        if (WrapAdded(state_, typed) && !tour_.IsDrawn())
            emit SettingChanged();
    });
    // Only a click selects the added money.
    added_->SetSelectsOnEntry(false);
    connect(added_, &EntryField::Confirmed, this, [this] { added_->clearFocus(); });

    percent_ = Field("txtPprize", Keys::Money, 34, [this](const QString& typed) {
        // Stored announces the change and Refused sends the operator back to the field; any other
        // result does nothing. The zero timer sets the focus after the current event, so that a
        // focus change still under way does not undo it.
        const PercentEntry entry = ApplyPrizePercent(state_, typed);
        if (entry == PercentEntry::Stored)
            emit SettingChanged();
        else if (entry == PercentEntry::Refused)
            QTimer::singleShot(0, percent_, qOverload<>(&QWidget::setFocus));
    });
    percent_->SetEscapeCommits(false);
    RefuseEntryWhenClosed(added_);
    RefuseEntryWhenClosed(percent_);

    registrations_ = Figure("lblTtlReg", 0);
    purse_ = Figure("txtPurse", 0);
    AddRow({Heading("Payout table"), Gap, barMatch_, added_});
    AddRow({Caption("Fee:"), registrations_, Gap, Caption("Prize %:"), percent_, Gap, Caption("Total prize:"), purse_});
}

void PayoutSection::RefuseEntryWhenClosed(QWidget* field) {
    // The operator is told once the click that brought the focus is over.
    auto* refusal = new QTimer(field);
    // No interval is set, so it fires as soon as the event loop is free. Starting it again while
    // it is pending still gives one message.
    refusal->setSingleShot(true);
    connect(refusal, &QTimer::timeout, this, [this] { RefusePayoutChange(state_); });
    Intercept(field, QEvent::FocusIn, [=, this](QEvent&) {
        // Read at each focus event, so the handler is installed once and follows the tournament as
        // it closes or another is loaded.
        if (!tour_.Closed)
            return false;
        field->clearFocus();
        refusal->start();
        return true;
    });
}

void PayoutSection::AddLines() {
    constexpr int LinesPerHalf = PayoutLineCount / 2;
    constexpr int LineHeight = 13;
    auto* halves = new QGridLayout;
    halves->setHorizontalSpacing(3);
    halves->setVerticalSpacing(1);
    for (int index = 0; index < PayoutLineCount; ++index) {
        LineLabels& line = lines_[index];
        line = {Make<Label>(Indexed("optDP", index), this), Figure(Indexed("txtDcent", index), 0),
                Make<Label>(Indexed("lblDCent", index), this)};
        line.Place->setIndent(index < LinesPerHalf ? 1 : 3);
        line.Percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for the widest text expected in each half keeps the percentages lined up from row
        // to row, whatever they show.
        line.Percent->setMinimumWidth(
            line.Percent->fontMetrics().horizontalAdvance(index < LinesPerHalf ? " 100.0%" : " 10.0%"));
        auto* cells = new QHBoxLayout;
        cells->setSpacing(0);
        for (Label* cell : {line.Place, line.Amount, line.Percent}) {
            cell->setFixedHeight(LineHeight);
            // The comparison serves as the stretch factor: 1 for the amount, which takes the spare
            // width, and 0 for the other two.
            cells->addWidget(cell, cell == line.Amount);
        }
        // Lines run down the left half, then the right: index LinesPerHalf lands in row 0, column
        // 1. PayoutLineCount has to be even, or the last index would open a third column.
        halves->addLayout(cells, index % LinesPerHalf, index / LinesPerHalf);
        halves->setColumnStretch(index / LinesPerHalf, 1);
    }

    // It lies over the lines that nobody wins.
    noPrize_ = Make<Label>("lblNoPrize", this,
                           "Cannot find any matched position from the current table in use. Prizes will default to "
                           "1st place gets all.  Please verify your Hall table and hit the button below. ");
    noPrize_->setWordWrap(true);
    noPrize_->setFont(ToQFont({.Points = 7}));
    noPrize_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    SetForeColor(noPrize_, WarningColor);
    SetBackColor(noPrize_, White);
    // Starts at row 1 so that 1st place stays in view. It shares its cells with the line labels
    // and is made after them, which puts it on top.
    halves->addWidget(noPrize_, 1, 0, LinesPerHalf - 1, 2);
    Rows()->addLayout(halves);
}

// A null `line` hides the row and leaves its old texts in place; they are set anew before the row
// is seen again.
void PayoutSection::ShowLine(int index, const PayoutLine* line) {
    const auto& [place, amount, percent] = lines_[index];
    for (Label* cell : {place, amount, percent})
        cell->setVisible(line);
    if (!line)
        return;
    place->setText(line->Place);
    amount->setText(line->AmountText());
    amount->setFont(ToQFont(line->Paid ? HeadingType : SectionType));
    percent->setText(line->PercentText());
    for (Label* cell : {place, amount, percent})
        SetBackColor(cell, line->Paid ? White : UnpaidColor);
}

void PayoutSection::Refresh() {
    const Prizes prizes = PrizesOf(state_);
    barMatch_->setChecked(IsBarMatched(tour_));
    added_->setEnabled(!IsBarMatched(tour_));
    added_->Show(FormatMoney(prizes.Added));
    registrations_->setText(FormatMoney(prizes.Registrations));
    percent_->Show(FormatNumber(tour_.PrizePercent, u"00.0"));
    purse_->setText(FormatMoney(prizes.Purse));
    // PrizesOf may give fewer lines than there are rows; the rows left over get a null pointer.
    for (int index = 0; index < PayoutLineCount; ++index)
        ShowLine(index, index < std::ssize(prizes.Lines) ? &prizes.Lines[index] : nullptr);
    // front() needs at least one line in the result. A first line without a percentage brings up
    // the warning.
    noPrize_->setVisible(prizes.Lines.front().Percent <= 0);
    reloadButton_->setEnabled(!tour_.IsDrawn());
}

} // namespace setup
