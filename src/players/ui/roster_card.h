#pragma once

#include "tournament/app_state.h"

#include <QFrame>

#include <array>
#include <functional>

class QCheckBox;

namespace toolkit {
class EntryField;
class Label;
class PictureButton;
} // namespace toolkit

namespace players {

/// What one registered player owes and has paid.
class RosterCard : public QFrame {
    Q_OBJECT
public:
    RosterCard(AppState& state, QWidget* parent);

    /// Shows a registered player. The card follows him, not his position, so an amount that is being typed reaches
    /// him however the roster is ordered meanwhile.
    void Show(int playerId);

    /// Commits an amount that is being typed.
    void Commit();

private:
    QLayout* MakeHeading();
    QLayout* MakeMoney();
    QLayout* MakeCalcuttaLine();
    toolkit::Label* Figure(const QString& name);

    /// `edit` as a guarded command on the player's present position, after which the card shows the record again.
    std::function<void()> Command(const QString& label, std::function<void(int position)> edit);
    void Refresh();

    AppState& state_;
    int playerId_ = 0;
    toolkit::Label* alias_ = nullptr;
    toolkit::Label* level_ = nullptr;
    toolkit::Label* potCaption_ = nullptr;
    toolkit::Label* potNumber_ = nullptr;
    QCheckBox* seeded_ = nullptr;
    toolkit::PictureButton* byEmail_ = nullptr;
    toolkit::Label* entryFee_ = nullptr;
    toolkit::Label* greenFee_ = nullptr;
    toolkit::Label* proFee_ = nullptr;
    toolkit::Label* totalDue_ = nullptr;
    toolkit::EntryField* tickets_ = nullptr;
    toolkit::EntryField* paid_ = nullptr;
    /// The split, the owner and the amount.
    std::array<toolkit::Label*, 3> sale_{};
};

} // namespace players
