/*
 * Shows the tournament's payout table in an editor and offers tools that replace its contents.
 * What the editor holds is a working copy: the tools load into it or save it as the hall's
 * default, and `Store` alone writes it to the tournament. `SetEditing` switches between viewing
 * and editing, and shares that state with the other frames through `auction_.EditingTable`. The
 * edit button only emits a signal; whoever listens has to call `SetEditing`.
 */
#include "calcutta/ui/table_frame.h"

#include "calcutta/prizes.h"
#include "core/hall_defaults.h"
#include "hall/payout_checks.h"
#include "hall/ui/payout_editor.h"

namespace calcutta {

using namespace toolkit;

namespace {

constexpr auto Help =
    "The table values are representing the Calcutta \"Prize\" money distribution.  All columns must add up to 100%.  "
    "Although the Calcutta manager monitors the logic and will advise if there are any obvious errors, ensuring a "
    "coherent player range and prize distribution is passed on to you.";

// Singles and doubles keep their tables in separate grids, and only the grid of the asked format
// is read, with the shape that belongs to it.
hall::PayoutTable TableOfFormat(bool single, const auto& singleGrid, const auto& doubleGrid) {
    const hall::TableShape shape = hall::CalcuttaShape(single);
    return single ? hall::ReadTable(singleGrid, shape) : hall::ReadTable(doubleGrid, shape);
}

/// Into the hall's record or the tournament's.
void WriteTableOfFormat(const hall::PayoutTable& table, bool single, auto& record) {
    if (single)
        hall::WriteTable(table, record.CalcuttaTableSingle);
    else
        hall::WriteTable(table, record.CalcuttaTableDouble);
}

} // namespace

TableFrame::TableFrame(AppState& state, Auction& auction, QWidget* parent)
    : Frame(state.prompts, 0, Help, parent), state_(state), auction_(auction) {
    const Form form(this);
    const hall::PayoutTable table = CalcuttaTable(state.mytour);
    editor_ = form.Put<hall::PayoutEditor>("PicGrid", {120, 375}, table.Shape.Ranges, Navy, state.prompts);
    editor_->LoadTable(table);
    editButton_ = form.Button("Command5", {120, ToTwips(editor_->geometry().bottom()) - 195, 630, 270}, {},
                              state.errors.Guarded("Command5_Click", [this] {
                                  // The editor's box is closed before the signal, so that
                                  // listeners don't find a cell still open.
                                  editor_->CloseBox();
                                  emit EditClicked();
                              }));
    editButton_->setFont(ToQFont({.Family = Face::Serif, .Bold = true}));
    noAllocation_ = form.Caption("lblNoPrize", {120, 2460, 3795, 240}, "No table allocation, 1st place gets all.",
                                 {{.Bold = true}, Color{0xC0}, Qt::AlignCenter});

    const bool single = state.mytour.IsSingle();
    // Put together at each click, so the question carries the name that the tournament has at that
    // time.
    const auto tourTable = [this] { return QString(state_.mytour.TourName.Trimmed() + " tournament table"); };
    // The commands outlive this constructor, so they copy `tourTable` and `single` instead of
    // referring to them.
    AddTool("Command7", 105, 780, "Undo change",
            [=, this] { OfferTable("Reload " + tourTable() + " as previously saved?", CalcuttaTable(state_.mytour)); });
    AddTool("Command2", 915, 930, "Load KV default", [=, this] {
        OfferTable("Load " + tourTable() + " as per " + state_.presentation.AppTitle + " Calcutta default?",
                   TableOfFormat(single, CalcuttaDefaultSingle(), CalcuttaDefaultDouble()));
    });
    AddTool("Command3", 1875, 960, "Load Hall default", [=, this] {
        OfferTable("Load " + tourTable() + " as per Hall Calcutta default?",
                   TableOfFormat(single, state_.myhall.CalcuttaTableSingle, state_.myhall.CalcuttaTableDouble));
    });
    AddTool("Command1", 2865, 1065, "Set as new hall default", [this] { SetAsHallDefault(); });
    // Has to come last: it sets up the editor, the edit button and the tools, which must all exist
    // by now.
    SetEditing(false);
}

void TableFrame::AddTool(const QString& name, int left, int width, const QString& caption,
                         std::function<void()> command) {
    tools_.push_back(Form(this).Button(name, {left, 2820, width, 510}, caption,
                                       state_.errors.Guarded(name + "_Click", std::move(command))));
}

// While the flag is set, the wager frame refuses to register a wager or to change its paid option.
// Turning editing off neither stores nor reverts the table; what the editor holds stays there
// until `Store` or another load.
void TableFrame::SetEditing(bool editing) {
    auction_.EditingTable = editing;
    editor_->SetEditable(editing);
    editButton_->setText(editing ? "Done" : "Edit");
    for (QPushButton* tool : tools_)
        tool->setVisible(editing);

    // A long tournament name is shortened to this many pixels, so that the rest of the title keeps
    // its place.
    constexpr int NameRoom = 125;
    const QString name = fontMetrics().elidedText(state_.mytour.TourName.Trimmed(), Qt::ElideRight, NameRoom);
    setTitle(editing ? QString("EDITING Calcutta payout table") : PlainCaption(name + " / Calcutta payout table"));
    SetForeColor(this, editing ? Rgb(255, 0, 0) : Navy);
}

void TableFrame::ShowNoAllocation(bool shown) {
    noAllocation_->setVisible(shown);
}

// The box is closed before the table is read for the balance check and for writing. An unbalanced
// table stays in the editor, where the operator can go on correcting it.
bool TableFrame::Store() {
    editor_->CloseBox();
    if (!hall::IsBalanced(editor_->Table()))
        return false;
    WriteTableOfFormat(editor_->Table(), state_.mytour.IsSingle(), state_.mytour);
    emit state_.TourChanged();
    return true;
}

// Confirming replaces the editor's contents only, so the tournament keeps its own table until
// `Store`.
void TableFrame::OfferTable(const QString& question, const hall::PayoutTable& table) {
    if (state_.prompts.Confirm(question))
        editor_->LoadTable(table);
}

// The balance is checked before the question, so nobody confirms a table that is then refused.
// Only the hall's grid for this tournament's format is replaced; the other format keeps its
// default. The hall's record is saved at once, whether or not the tournament's table is stored
// later.
void TableFrame::SetAsHallDefault() {
    if (!hall::IsBalanced(editor_->Table())) {
        state_.prompts.Tell("Cannot save an unbalanced table as New Hall default.");
    } else if (state_.prompts.Confirm("Set new Hall default Calcutta table as per current table?")) {
        WriteTableOfFormat(editor_->Table(), state_.mytour.IsSingle(), state_.myhall);
        state_.SaveHall();
    }
}

} // namespace calcutta
