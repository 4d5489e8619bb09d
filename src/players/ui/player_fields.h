#pragma once

#include "players/editing.h"
#include "players/player_form.h"
#include "setup/ui/option_group.h"
#include "tournament/app_state.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QToolButton;

namespace toolkit {
class EntryField;
class Label;
} // namespace toolkit

namespace players {

/// The fields of one player's record. It keeps the edits until its owner saves them or shows another record.
class PlayerFields : public QWidget {
    Q_OBJECT
public:
    enum class Scope {
        Everything,
        /// Alias, sex and level are shown but can't be changed.
        Details,
    };

    PlayerFields(AppState& state, Scope scope, QWidget* parent);

    /// Drops the edits. A blank record shows as `NewRecord`.
    void Show(int id, const PlayerRecord& player);
    bool IsEdited() const { return Form() != shown_; }

    /// Checks and writes the edits, and gives the record's Id#. After a refusal the field at fault has the focus.
    std::optional<int> Save();

    /// Greys the fields while there is no record to edit. The help mark answers all the same.
    void SetHasRecord(bool hasRecord);

    void FocusOn(PlayerForm::Field field);

signals:
    void Edited();

private:
    void MakeTextFields();
    void MakeKindOptions();
    void MakeRatingList();
    void Arrange();

    PlayerForm Form() const;
    void OnEdited();
    void Refresh();
    /// The level is chosen from the hall's list, not typed.
    bool LevelIsPicked() const;
    void OfferRatings();
    void PickRating(int index);

    AppState& state_;
    Scope scope_;
    int id_ = NewRecord;
    PlayerForm shown_;
    std::array<toolkit::EntryField*, PlayerForm::FieldCount> fields_{};
    setup::OptionGroup* sexes_ = nullptr;
    QCheckBox* team_ = nullptr;
    QCheckBox* emailTour_ = nullptr;
    QComboBox* ratings_ = nullptr;
    QToolButton* ratingsButton_ = nullptr;
    toolkit::Label* levelName_ = nullptr;
    QWidget* levelHelp_ = nullptr;
};

} // namespace players
