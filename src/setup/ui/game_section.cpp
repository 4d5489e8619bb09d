/*
 * Records which game is played and, for "Other", the name the operator types. Either change
 * announces TourChanged, and the name box is visible only while the game is "Other".
 */
#include "setup/ui/game_section.h"

#include "setup/event_data.h"
#include "toolkit/entry_field.h"

namespace setup {

GameSection::GameSection(AppState& state, QWidget* parent) : Section("Frame12", state, parent) {
    constexpr int LongestName = 10;
    games_ = Options("optType", {"9B", "14.1", "8B", "Other"}, [this](int index) {
        SetGame(tour_, static_cast<GameCode>(index + 1));
        emit state_.TourChanged();
        if (tour_.Game == GameCode::Other)
            AskForName();
        Acknowledge();
    });
    // Older tournaments may be of this game, but no new one.
    games_->button(1)->hide();
    otherGame_ = Field("txtOther", toolkit::Keys::Any, 64, [this](const QString& typed) {
        NameOtherGame(tour_, typed);
        emit state_.TourChanged();
    });
    otherGame_->setMaxLength(LongestName);
    otherGame_->setPlaceholderText(UnnamedGame);

    // Button 1 is left out of the row but keeps its place in the group, so the indexes still match
    // the codes: "8B" is index 2 and code 3.
    AddRow({Heading("2) Game"), games_->button(0), games_->button(2), games_->button(3), Gap, otherGame_});
}

void GameSection::AskForName() {
    toolkit::FocusAndSelect(otherGame_);
}

void GameSection::Refresh() {
    const bool other = tour_.Game == GameCode::Other;
    games_->Show(static_cast<int>(tour_.Game) - 1);
    otherGame_->setVisible(other);
    // A game without a name leaves the box empty, so that the placeholder shows.
    otherGame_->Show(other && !LacksGameName(tour_) ? tour_.OtherGame.Trimmed() : QString());
}

} // namespace setup
