/*
 * Shows one registered player's level, dues, payment and Calcutta sale, and writes corrections
 * back to the open tournament. The constructor builds three rows of widgets once, and Refresh then
 * fills them from the tournament record. Edits made in a control run through Command, which looks
 * up where the player stands now, applies the change and calls Refresh. The card holds the
 * player's id rather than a position, so Commit has to run before Show is given another id.
 */
#include "players/ui/roster_card.h"

#include "base/numbers.h"
#include "core/levels.h"
#include "players/line_up.h"
#include "players/roster.h"
#include "players/ui/compact_style.h"
#include "setup/break_pool.h"
#include "setup/fees.h"
#include "setup/ratings.h"
#include "setup/ui/compact_style.h"
#include "toolkit/entry_field.h"
#include "toolkit/theme.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QRegularExpressionValidator>

namespace players {

using namespace toolkit;

namespace {

constexpr Typeface BoldType{.Points = CompactType.Points, .Bold = true};

} // namespace

RosterCard::RosterCard(AppState& state, QWidget* parent) : QFrame(parent), state_(state) {
    SetBackColor(this, Ivory);
    QVBoxLayout* column = Stack(this, 3);
    column->setSpacing(1);
    column->addLayout(MakeHeading());
    column->addLayout(MakeMoney());
    column->addLayout(MakeCalcuttaLine());
}

Label* RosterCard::Figure(const QString& name) {
    auto* figure = Make<Label>(name, this);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return figure;
}

QLayout* RosterCard::MakeHeading() {
    alias_ = Make<Label>("lblCardAlias", this);
    alias_->setFont(ToQFont({.Points = 9, .Bold = true}));
    level_ = Make<Label>("lblRating", this);
    level_->setFont(ToQFont(BoldType));
    SetForeColor(level_, Felt);
    potCaption_ = Caption("Manual draw:", this);
    potNumber_ = Figure("lblMD");
    potNumber_->setFont(ToQFont(BoldType));

    seeded_ = Make<QCheckBox>("chkSeed", this, "Seeded");
    seeded_->setToolTip("A seeded player keeps his position when the line-up is randomized");
    setup::MakeCompact(seeded_);
    // The edit hangs on clicked, which Qt does not emit for setChecked. Refresh can therefore fill
    // the box from the record without starting another edit.
    connect(seeded_, &QCheckBox::clicked, this,
            Command("chkSeed", [this](int position) { SetSeeded(state_, position, seeded_->isChecked()); }));

    byEmail_ = Make<PictureButton>("ImaMR", this, "mail");
    byEmail_->setCheckable(true);
    byEmail_->setToolTip("Click to identify an email registration");
    // The button takes ownership of the effect. Refresh reaches it again through graphicsEffect()
    // and sets the opacity as a property, 1.0 for a checked button and 0.3 otherwise.
    byEmail_->setGraphicsEffect(new QGraphicsOpacityEffect);
    connect(byEmail_, &PictureButton::clicked, this,
            Command("ImaMR", [this](int position) { ToggleEmailRegistration(state_, position); }));

    QHBoxLayout* heading = Row({alias_, level_, Gap, potCaption_, potNumber_, seeded_, byEmail_});
    heading->addStrut(FieldHeight);
    return heading;
}

QLayout* RosterCard::MakeMoney() {
    tickets_ = Make<EntryField>("txtED", this, Keys::Any, state_.prompts);
    // Admits up to four characters, digits and dots, and also an empty field. Reading the text as
    // a number is left to WrapBreakBought.
    tickets_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]{0,4}"), this));
    tickets_->SetSelectsOnEntry(true);
    tickets_->SetSelectsOnClick(true);
    connect(tickets_, &EntryField::Committed, this, Command("WrapBreakBought", [this](int position) {
                setup::WrapBreakBought(state_, position, tickets_->text());
            }));
    paid_ = Make<EntryField>("txtPaid", this, Keys::Money, state_.prompts);
    paid_->setMaxLength(8);
    connect(paid_, &EntryField::Committed, this,
            Command("ApplyPaid", [this](int position) { ApplyPaid(state_, position, paid_->text()); }));
    for (EntryField* field : {tickets_, paid_}) {
        field->setAlignment(Qt::AlignRight);
        field->setFixedSize(56, FieldHeight);
    }
    totalDue_ = Figure("lblTotalDue");
    totalDue_->setFont(ToQFont(BoldType));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    // Adds a caption and its figure as one row in the first two grid columns, and returns the
    // figure for Refresh to fill.
    const auto addFee = [&](int row, const QString& caption, const QString& name) {
        Label* figure = Figure(name);
        grid->addWidget(new Label(caption, this), row, 0);
        grid->addWidget(figure, row, 1);
        grid->setRowMinimumHeight(row, FieldHeight - 2);
        return figure;
    };
    entryFee_ = addFee(0, "Entry :", "lblPfee");
    greenFee_ = addFee(1, "Green:", "lblGreen");
    proFee_ = addFee(2, "Pro X :", "lblPro");
    grid->addWidget(Caption("Break pool ticket:", this), 0, 2);
    grid->addWidget(tickets_, 0, 3);
    grid->addWidget(Caption("Ttl Fee:", this), 1, 2);
    grid->addWidget(Caption("$ Paid:", this), 1, 3);
    grid->addWidget(totalDue_, 2, 2);
    grid->addWidget(paid_, 2, 3);
    grid->setColumnMinimumWidth(1, 38);
    grid->setColumnStretch(2, 1);
    return grid;
}

QLayout* RosterCard::MakeCalcuttaLine() {
    for (int index = 0; index < std::ssize(sale_); ++index)
        sale_[index] = Make<Label>(Indexed("lblOwner", index), this);
    // A long owner's name must not widen the card: Ignored drops the label's own width hint, and
    // the stretch of 1 below gives it the room that the other two labels leave.
    sale_[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return Row({new Label("Calc.:", this), sale_[0], {sale_[1], 1}, sale_[2]});
}

// The position is looked up when the command runs, not when it is connected, because the roster
// may have been reordered in between. A player who has left the roster gets no edit, but the card
// is still refreshed. Refresh comes after the edit so that the controls show what the record now
// holds, even where that differs from what was entered. An exception from the edit skips it and
// goes to the guard.
std::function<void()> RosterCard::Command(const QString& label, std::function<void(int)> edit) {
    return state_.errors.Guarded(label, [this, edit = std::move(edit)] {
        if (const std::optional<int> position = PositionOfId(state_.mytour, playerId_))
            edit(*position);
        Refresh();
    });
}

// The edits go to the player in playerId_, so a caller that changes the selection must commit
// first, as RosterPanel does in SelectPlayer and Remove.
void RosterCard::Commit() {
    tickets_->Commit();
    paid_->Commit();
}

void RosterCard::Show(int playerId) {
    // exchange stores the new id and returns the old one. Going from player 5 to player 7 clears
    // the modified marks, so text typed for 5 does not count as an edit of 7. Showing 5 again
    // leaves the marks alone, since an amount may still be in the middle of being typed.
    if (std::exchange(playerId_, playerId) != playerId) {
        tickets_->setModified(false);
        paid_->setModified(false);
    }
    Refresh();
}

void RosterCard::Refresh() {
    const TourRecord& tour = state_.mytour;
    // Position 0 stands for a player who is not on the roster. The card then keeps its old
    // contents, and RosterPanel hides it.
    const int position = PositionOfId(tour, playerId_).value_or(0);
    if (position == 0)
        return;
    // The number from the pot and the seeding box exclude each other: manual line-ups show the
    // first, random ones the second.
    const bool manual = tour.LineUpMode == LineUpMode::Manually;
    alias_->setText(tour.RosterAlias[position].Trimmed());
    level_->setText(LevelName(setup::Ispro(state_, position).Level));
    potCaption_->setVisible(manual);
    potNumber_->setVisible(manual);
    potNumber_->setText(PotNumber(tour, position) > 0 ? TwoDigits(PotNumber(tour, position)) : "--");
    seeded_->setVisible(!manual);
    seeded_->setChecked(tour.RosterSeeded[position]);
    seeded_->setEnabled(!tour.IsDrawn());
    byEmail_->setVisible(state_.myhall.EmailRegistration == 1);
    byEmail_->setChecked(tour.RosterEmailReg[position]);
    byEmail_->graphicsEffect()->setProperty("opacity", byEmail_->isChecked() ? 1.0 : 0.3);

    const setup::Dues dues = setup::DuesOf(state_, position);
    entryFee_->setText(FormatMoney(dues.Entry));
    greenFee_->setText(FormatMoney(dues.Green));
    proFee_->setText(FormatMoney(dues.ProExtra));
    totalDue_->setText(FormatMoney(dues.Total()));
    // Without a break pool the field is disabled and blank, which sets it apart from a player with
    // 0 tickets.
    tickets_->setEnabled(tour.HasBreakPool());
    tickets_->Show(tour.HasBreakPool() ? QString::number(tour.RosterTickets[position]) : "");
    paid_->Show(FormatMoney(tour.RosterPaid[position]));

    // A blank owner means that the player is not sold. The three labels then read "Sp:Y" or
    // "Sp:N", owner and amount for a sale; only "Not sold" in the middle when there is a Calcutta
    // but no owner; and only "N/A" when there is no Calcutta.
    const bool sold = tour.HasCalcutta() && !tour.RosterCalcuttaOwner[position].IsBlank();
    sale_[0]->setText(!sold ? "" : tour.RosterCalcuttaSplit[position] ? "Sp:Y" : "Sp:N");
    sale_[1]->setText(sold ? tour.RosterCalcuttaOwner[position].Trimmed() : tour.HasCalcutta() ? "Not sold" : "N/A");
    sale_[2]->setText(sold ? FormatMoney(tour.RosterCalcuttaAmount[position]) : "");
}

} // namespace players
