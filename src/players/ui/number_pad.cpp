/*
 * Shows a narrow pad of clickable pot numbers and emits Picked for the one clicked, without
 * assigning it to anyone. TourChanged runs Refresh, which shows the pad only in manual line-up
 * mode and colours each number by whether someone in the tour holds it.
 */
#include "players/ui/number_pad.h"

#include "players/line_up.h"
#include "toolkit/controls.h"
#include "toolkit/theme.h"

#include <QGridLayout>

namespace players {

using namespace toolkit;

namespace {

constexpr Color NumberTakenColor{0xFFFF};
constexpr Color NumberFreeColor = LightGrey;
constexpr int Rows = 32;

} // namespace

NumberPad::NumberPad(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName("PicStart");
    setFont(ToQFont({.Points = 6.75}));
    setFixedWidth(25);
    SetBackColor(this, DarkFelt);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    for (int number = 1; number <= MaxPlayers; ++number) {
        auto* label = Make<Label>(Indexed("lblRM", number), this, QString::number(number));
        label->setAlignment(Qt::AlignCenter);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        label->OnClick([this, number] { emit Picked(number); });
        // Numbers run down the columns: 1 goes to row 0 of column 0, 32 to row 31 of column 0, and
        // 33 to row 0 of column 1.
        grid->addWidget(label, (number - 1) % Rows, (number - 1) / Rows);
        numbers_.push_back(label);
    }
    connect(&state, &AppState::TourChanged, this, &NumberPad::Refresh);
    Refresh();
}

void NumberPad::Refresh() {
    const TourRecord& tour = state_.mytour;
    setVisible(tour.LineUpMode == LineUpMode::Manually);
    // isHidden tells whether the pad itself was hidden, unlike isVisible, which is also false
    // while a parent window isn't shown yet. The colours are thus set even before the window
    // appears.
    if (isHidden())
        return;
    for (int number = 1; number <= MaxPlayers; ++number) {
        const std::optional<int> holder = HolderOfNumber(tour, number);
        SetBackColor(numbers_[number - 1], holder ? NumberTakenColor : NumberFreeColor);
        numbers_[number - 1]->setToolTip(holder ? PlainToolTip(tour.RosterAlias[*holder].Trimmed()) : QString());
    }
}

} // namespace players
