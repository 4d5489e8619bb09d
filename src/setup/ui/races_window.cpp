/*
 * Edits the races held in the tournament's RaceTable, in two sets of boxes of which the check box
 * enables one. Leaving a box checks its number and stores the whole enabled set at once; "Apply"
 * stores again, announces the change and saves. The constructor builds the boxes through AddRow,
 * and ShowSides decides which set can be typed in. Closing announces the change too, without
 * saving.
 */
#include "setup/ui/races_window.h"

#include "core/color_presets.h"
#include "setup/races.h"
#include "toolkit/controls.h"
#include "toolkit/theme.h"
#include "tournament/saving.h"

#include <QCheckBox>
#include <QGridLayout>

namespace setup {

using namespace toolkit;

namespace {

constexpr TwipsSize WindowSize{3300, 4500};
constexpr int BoxWidth = 44;

void Paint(Label* caption, Color color) {
    SetBackColor(caption, color);
    SetForeColor(caption, IsDark(color) ? White : Black);
    caption->setFont(ToQFont({.Bold = true}));
}

} // namespace

frmRace::frmRace(AppState& state, QWidget* parent) : Dialog("frmRace", "Editing races", parent), state_(state) {
    SetSize(WindowSize);
    SetBackColor(this, Ivory);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(4);
    for (int round = 0; round < RaceRounds; ++round) {
        rounds_[round] = AddRow(grid, round, RaceRoundNames[round]);
        // Round boxes are filled here and not again by ShowSides, so their text survives a switch
        // to sides and back. The table counts from 1: the box at index 0 shows RaceTable[1].
        rounds_[round]->Show(QString::number(state.mytour.RaceTable[round + 1]));
    }
    bySide_ = Make<QCheckBox>("Check1", this, "Use Winner / Loser only");
    grid->addWidget(bySide_, grid->rowCount(), 0, 1, 2);
    for (int side = 0; side < std::ssize(sides_); ++side)
        sides_[side] = AddRow(grid, RaceRounds + side, SideCaptions[side]);
    applyButton_ = Make<QPushButton>("cmdApply", this, "Apply");
    applyButton_->setEnabled(false);
    grid->addWidget(applyButton_, grid->rowCount(), 0, 1, 2);

    if (state.mytour.Racing() != RaceMode::ByHandicap)
        ShowSides(state.mytour.Racing() == RaceMode::BySide);
    // `clicked` comes from the operator alone, so the setChecked in ShowSides does not call this
    // again. Ticking stores nothing by itself; it waits for "Apply" or for a box to be left.
    connect(bySide_, &QCheckBox::clicked, this, [this](bool on) {
        ShowSides(on);
        applyButton_->setEnabled(true);
    });
    connect(applyButton_, &QPushButton::clicked, this, state.errors.Guarded("cmdApply", [this] { Apply(); }));
}

EntryField* frmRace::AddRow(QGridLayout* grid, int index, const QString& caption) {
    auto* label = Make<Label>(Indexed("lblDef", index), this, caption);
    label->setIndent(8);
    if (index < RaceRounds)
        Paint(label, RaceColors[index + 1]);
    auto* box = Make<EntryField>(Indexed("txtOF", index), this, Keys::Digits, state_.prompts);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(BoxWidth);
    // The button is made after the rows, so it is looked up through `this` when the operator
    // types, not captured here.
    connect(box, &QLineEdit::textEdited, this, [this] { applyButton_->setEnabled(true); });
    connect(box, &EntryField::Committed, this, state_.errors.Guarded("CheckRace", [this, box] {
        box->Show(QString::number(CheckRace(state_.prompts, box->text())));
        StoreRaces();
    }));

    // An empty QGridLayout already counts one row, so the first pair lands in row 1 and each later
    // pair goes below the last.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

void frmRace::ShowSides(bool bySide) {
    bySide_->setChecked(bySide);
    for (EntryField* box : rounds_)
        box->setEnabled(!bySide);
    for (int side = 0; side < std::ssize(sides_); ++side) {
        sides_[side]->setEnabled(bySide);
        sides_[side]->Show(bySide ? QString::number(state_.mytour.RaceTable[SideRaces[side]]) : "");
    }
}

// Writes just the set that the check box enables. Side races share RaceTable with the rounds, so
// storing both sets would let one overwrite entries of the other.
void frmRace::StoreRaces() {
    TourRecord& tour = state_.mytour;
    const auto store = [&](int race, const EntryField* box) {
        tour.RaceTable[race] = CheckRace(state_.prompts, box->text());
    };
    if (bySide_->isChecked()) {
        for (int side = 0; side < std::ssize(sides_); ++side)
            store(SideRaces[side], sides_[side]);
    } else {
        for (int round = 0; round < RaceRounds; ++round)
            store(round + 1, rounds_[round]);
    }
    tour.SetRacing(bySide_->isChecked() ? RaceMode::BySide : RaceMode::ByRound);
}

void frmRace::Apply() {
    // The box being typed in has not been committed yet, so it is finished before the table is
    // written, announced and saved.
    CommitEditInHand(this);
    StoreRaces();
    emit state_.TourChanged();
    tournament::SaveTour(state_);
    applyButton_->setEnabled(false);
}

bool frmRace::MayClose() {
    // Races that were stored without "Apply" are played all the same, so they must be the ones on show.
    emit state_.TourChanged();
    return true;
}

} // namespace setup
