/*
 * Offers three race modes over one row of boxes whose meaning depends on the mode: RaceInBox tells
 * which entry of RaceTable, if any, a box stands for. Typed values pass through CheckRace into
 * that entry. Refresh shows the boxes and captions that the mode uses.
 */
#include "setup/ui/race_section.h"

#include "setup/races.h"

#include <tuple>

namespace setup {

using namespace toolkit;

namespace {

constexpr int BoxWidth = 20;
constexpr int SideBoxes = 2;

} // namespace

RaceSection::RaceSection(AppState& state, QWidget* parent) : Section("Frame13", state, parent) {
    modes_ = Options("optRacing", {"D", "C", "H"}, [this](int index) { Choose(static_cast<RaceMode>(index)); });
    modes_->button(0)->setToolTip("Define detailled races definition");
    modes_->button(1)->setToolTip("Winner/Loser side races definition only");
    // This option cannot be clicked; Refresh marks it when Racing() gives that mode.
    modes_->button(2)->setEnabled(false);
    AddRow({Heading("7) Define Race"), modes_->button(0), modes_->button(1), modes_->button(2), Gap,
            Help(HelpTopic::Races)});

    drivenByTable_ = Make<Label>("lblT2R", this, "Races are driven by your handicap table #2");
    drivenByTable_->setMinimumHeight(RowHeight);
    QHBoxLayout* row = AddRow({drivenByTable_});
    for (int box = 0; box < RaceRounds; ++box) {
        row->addWidget(roundCaptions_[box] = Make<Label>(Indexed("lblDef", box), this, RoundCaptions[box]));
        if (box < SideBoxes) {
            sideCaptions_[box] = Make<Label>(Indexed("lblDef", RaceRounds + box), this, SideCaptions[box]);
            row->addWidget(sideCaptions_[box]);
        }
        boxes_[box] = Field(Indexed("txtOF", box), Keys::Digits, BoxWidth, [this, box](const QString& typed) {
            // The mode is read when the value arrives, since the same box can stand for another
            // entry after a change of mode. A box without a race leaves the table alone.
            if (const std::optional<int> race = RaceInBox(tour_.Racing(), box))
                tour_.RaceTable[*race] = CheckRace(state_.prompts, typed);
            emit state_.TourChanged();
        });
        boxes_[box]->setAlignment(Qt::AlignCenter);
        row->addWidget(boxes_[box]);
        row->addStretch();
    }
    // The remembered races belong to the tournament they came from and must not be written into
    // the next one.
    connect(&state, &AppState::TourLoaded, this, [this] { lastRounds_.reset(); });
}

void RaceSection::Choose(RaceMode mode) {
    auto& races = tour_.RaceTable;
    // Copied before ChooseRaceMode runs, as these two entries serve both modes and may be
    // overwritten by it.
    const std::pair before{races[LosersRace], races[WinnersRace]};
    if (!ChooseRaceMode(state_, mode))
        return;
    if (mode == RaceMode::BySide) {
        lastRounds_ = before;
    } else if (lastRounds_) {
        // Puts the two entries back and empties lastRounds_, so it happens once. With 5 and 7 set
        // by round, going to "C" and back to "D" gives 5 and 7 again.
        std::tie(races[LosersRace], races[WinnersRace]) = *std::exchange(lastRounds_, {});
        emit state_.TourChanged();
    }
}

void RaceSection::Refresh() {
    const RaceMode mode = tour_.Racing();
    modes_->Show(static_cast<int>(mode));
    drivenByTable_->setVisible(mode == RaceMode::ByHandicap);
    for (Label* caption : sideCaptions_)
        caption->setVisible(mode == RaceMode::BySide);
    for (int box = 0; box < RaceRounds; ++box) {
        roundCaptions_[box]->setVisible(mode == RaceMode::ByRound);
        const std::optional<int> race = RaceInBox(mode, box);
        boxes_[box]->setVisible(race.has_value());
        // Hidden boxes are filled too; box + 1 merely gives them an index to read.
        boxes_[box]->Show(QString::number(tour_.RaceTable[race.value_or(box + 1)]));
    }
}

} // namespace setup
