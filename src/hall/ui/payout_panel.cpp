/*
 * Edits two payout tables and a prize percentage in state_.myhall, and tries the shown table on an
 * example tournament. One editor serves both tables: the radio buttons lead to ShowTable, which
 * loads the chosen one from the record, and edits are written back as they are committed. A
 * simulation locks the editor and shows the amounts found by SimPO, which runs again when the
 * players, fee, added money or percentage change. Returning to the table reloads it from the
 * record, which also drops the amounts.
 */
#include "hall/ui/payout_panel.h"

#include "base/money.h"
#include "base/numbers.h"
#include "core/hall_defaults.h"
#include "hall/payout_checks.h"
#include "hall/ui/hall_help.h"
#include "hall/ui/hall_style.h"
#include "hall/ui/payout_editor.h"
#include "toolkit/entry_field.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>

namespace hall {

using namespace toolkit;

namespace {

constexpr Color UnbalancedColor = Rgb(255, 128, 128);

QString PercentField(double percent) {
    return FormatNumber(percent, u"00.0");
}

} // namespace

PayoutPanel::PayoutPanel(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    AddTable();
    AddPrizePercent();
    AddSimulator();
    doubleOption_->setChecked(true);
    // Checking doubleOption_ leaves singleOption_ unchecked as it was, so its toggled signal
    // doesn't fire and the first table has to be loaded here. The simulator's controls must exist
    // by now, because ShowTable hides and relabels them.
    ShowTable(false);
}

void PayoutPanel::AddTable() {
    const Form form(this);
    form.Caption("Label4_0", {780, 15, 1725, 285}, "Local payout table", HeadingStyle);
    AddHelpMark(state_, this, HelpTopic::PayoutTable, {2565, 30});
    form.Button("Command6", {3180, 15, 2040, 270}, "Open Handicap Tables", [this] { emit HandicapTablesRequested(); });
    resetButton_ = form.Button("Command5", {3180, 300, 2040, 270}, "Reset to Kordavex default",
                               state_.errors.Guarded("Command5_Click", [this] { ResetTable(); }));
    singleOption_ = form.Put<QRadioButton>("optSinDbl_0", {15, 315, 1530, 255}, "Single elimination");
    doubleOption_ = form.Put<QRadioButton>("optSinDbl_1", {1605, 315, 1560, 255}, "Double elimination");
    // One signal serves both buttons: they exclude each other, and the checked state of this one
    // becomes the argument `single`.
    connect(singleOption_, &QRadioButton::toggled, this, &PayoutPanel::ShowTable);

    // The columns are those of the double elimination shape; a table with fewer ranges shows N/A
    // in the rest.
    editor_ = form.Put<PayoutEditor>("PicGrid", {180, 600}, StandardShape(false).Ranges, Black, state_.prompts);
    connect(editor_, &PayoutEditor::Edited, this, [this] {
        // The record is written first, because ShowMarks judges the tables in the record and not
        // the one in the editor.
        WriteTable(editor_->Table(), state_.myhall.dbltable);
        ShowMarks();
    });
}

void PayoutPanel::AddPrizePercent() {
    const Form form(this);
    form.Caption("Label5_0", {60, 3075, 4215, 270},
                 "Standard percentage of total registration fee allocated to Prize:", TextStyle);
    prizePercent_ = form.Put<EntryField>("txtPerP", {4275, 3075, 540, 270}, Keys::Money, state_.prompts);
    prizePercent_->setAlignment(Qt::AlignCenter);
    prizePercent_->SetEscapeCommits(false);
    prizePercent_->Show(PercentField(state_.myhall.PrizePercent));
    connect(prizePercent_, &EntryField::Committed, this, [this] { ApplyPrizePercent(false); });
    Intercept(prizePercent_, QEvent::KeyPress, [this](QEvent& event) {
        const int key = static_cast<QKeyEvent&>(event).key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        ApplyPrizePercent(true);
        return true;
    });
    form.Caption("Label5_1", {4845, 3075, 195, 270}, "%", TextStyle);
    AddHelpMark(state_, this, HelpTopic::PrizePercent, {5025, 3090});
}

void PayoutPanel::AddSimulator() {
    auto* frame = Form(this).Put<QFrame>("fraSim", {60, 3405, 4275, 645});
    frame->setFrameShape(QFrame::StyledPanel);
    simulator_ = frame;
    // Stands outside the frame, so it stays in view to start a simulation while the frame is
    // hidden. SetSimulating gives it its text.
    simulateButton_ = Form(this).Button("Command3", {4365, 3405, 870, 645}, {},
                                        state_.errors.Guarded("SimPO", [this] { ToggleSimulation(); }));

    const Form form(simulator_);
    players_ = form.Put<QScrollBar>("HScroll1", {60, 90, 990, 225}, Qt::Horizontal);
    players_->setRange(2, MaxPlayers);
    players_->setPageStep(1);
    // Set before the signal is connected, so SimPO isn't called while fee_ and added_ are still
    // null.
    players_->setValue(32);
    connect(players_, &QScrollBar::valueChanged, this, &PayoutPanel::SimPO);

    const auto addAmount = [&](const QString& name, int left, double amount) {
        auto* box = form.Put<EntryField>(name, {left, 60, 645, 270}, Keys::Money, state_.prompts);
        box->SetEscapeCommits(false);
        box->Show(FormatMoney(amount));
        connect(box, &EntryField::Committed, this, [this, box] {
            // Put back in money format before SimPO runs, which copies the fee's text into the
            // explanation.
            box->Show(FormatMoney(FixC(box->text())));
            SimPO();
        });
        return box;
    };
    form.Caption("lblSPF_0", {1140, 60, 315, 270}, "Fee:", TextStyle);
    fee_ = addAmount("txtSP", 1470, 25);
    form.Caption("lblSPF_1", {2205, 60, 525, 270}, "Added:", TextStyle);
    added_ = addAmount("txtAD", 2730, 0);
    form.Button("Command2", {3465, 60, 750, 270}, "All range",
                state_.errors.Guarded("command2CHall", [this] { ShowAllRanges(); }));
    explanation_ = form.Caption("lblEx", {30, 375, 4215, 225}, {}, {{Face::Serif, 7.5}, HeadingGreen, Qt::AlignCenter});
}

void PayoutPanel::ShowTable(bool single) {
    // A pending edit must reach the record before StandardTable reads it below, or the editor
    // would be loaded with a table that lacks it.
    editor_->CloseBox();
    single_ = single;
    SetSimulating(false);
    editor_->LoadTable(StandardTable(state_.myhall.dbltable, single));
    ShowMarks();
}

// Both tables are judged, so an unbalanced one is marked even while the other is shown.
void PayoutPanel::ShowMarks() {
    for (QRadioButton* option : {singleOption_, doubleOption_}) {
        const bool balanced = IsBalanced(StandardTable(state_.myhall.dbltable, option == singleOption_));
        SetBackColor(option, balanced ? WindowGrey : UnbalancedColor);
    }
}

void PayoutPanel::ResetTable() {
    if (!state_.prompts.Confirm("Reset current " + FormatName() + " table as per " + state_.presentation.AppTitle +
                                " default?")) {
        return;
    }
    ResetPayoutDefaults(state_.myhall.dbltable, single_ ? PayoutTables::Single : PayoutTables::Double);
    ShowTable(single_);
}

// A plain commit accepts 0 to 100 and stores the number as typed; Enter accepts 1 to 100 and
// rounds it. So 0.5 is stored by a plain commit but refused on Enter. A refused number leaves the
// stored one alone, and the field shows that again.
void PayoutPanel::ApplyPrizePercent(bool byEnter) {
    double& stored = state_.myhall.PrizePercent;
    const double typed = FixC(prizePercent_->text());
    const int lowest = byEnter ? 1 : 0;
    const bool accepted = typed >= lowest && typed <= 100;
    if (accepted)
        stored = byEnter ? RoundMoney(typed, 1) : typed;
    prizePercent_->setText(PercentField(stored));
    if (!accepted) {
        state_.prompts.Tell(QString("The percentage of registrations allocated to prize must be between %1 and 100.  "
                                    "Now resetting previous value...")
                                .arg(lowest));
        FocusAndSelect(prizePercent_);
    }
    SimPO();
}

void PayoutPanel::ToggleSimulation() {
    if (simulating_) {
        ShowTable(single_);
    } else if (IsBalanced(editor_->Table())) {
        // SimPO does nothing until simulating_ is set, so this comes first.
        SetSimulating(true);
        SimPO();
    } else {
        state_.prompts.Ask("There are errors in your " + FormatName() + " elimination, cannot simulate payout.",
                           Buttons::OkCancel);
    }
}

void PayoutPanel::SetSimulating(bool on) {
    simulating_ = on;
    simulator_->setVisible(on);
    simulateButton_->setText(on ? "Return to table" : "Simulate payout");
    resetButton_->setEnabled(!on);
    editor_->SetEditable(!on);
}

ExampleEvent PayoutPanel::Example() const {
    return {FixC(fee_->text()), FixC(added_->text()), state_.myhall.PrizePercent};
}

// Also called when the prize percentage is applied outside a simulation, hence the early return.
void PayoutPanel::SimPO() {
    if (!simulating_)
        return;
    const ExampleEvent example = Example();
    const std::optional<ExampleAmounts> amounts = SimulateField(editor_->Table(), example, players_->value());
    // No range of the table matched this number of players. The grid and its explanation stay as
    // they were.
    if (!amounts) {
        state_.prompts.Tell("Could not match a player range with the Hall standard payout table.  Please make "
                            "correction to the table.");
        return;
    }
    editor_->ShowAmounts(*amounts);
    explanation_->setText(QString::number(players_->value()) + " players X " + fee_->text() + " fee, with " +
                          FormatMoney(example.PrizePercent) + "% to purse, + " + FormatMoney(example.AddedMoney) +
                          " added.");
}

// Its button lies in the simulator's frame and so is hidden outside a simulation. The number of
// players plays no part; moving the scroll bar brings back the amounts for one field.
void PayoutPanel::ShowAllRanges() {
    const ExampleEvent example = Example();
    editor_->ShowAmounts(SimulateAllRanges(editor_->Table(), example));
    explanation_->setText("Showing all range payouts based on " + FormatMoney(example.EntryFee) + " entry fee.");
}

} // namespace hall
