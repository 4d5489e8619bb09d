#pragma once

#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "tournament/app_state.h"

#include <functional>

class QPlainTextEdit;

namespace setup {

class HandicapGridView;
class OptionGroup;

/// Edits the hall's handicap tables and room level. During set-up, the table on show is the tournament's.
class frmHand : public toolkit::Dialog {
    Q_OBJECT
public:
    /// `roomAsked` outlives the window: the warning about the room level is given once in a run.
    frmHand(AppState& state, bool& roomAsked, QWidget* parent);

signals:
    void PrintRequested(int table);
    /// The player at this roster position lacks a rating.
    void PlayerPointedAt(int position);

private:
    bool MayClose() override;
    void mousePressEvent(QMouseEvent* event) override;

    QLayout* MakeStory();
    QLayout* MakeChoices();
    QLayout* MakeCommands();
    OptionGroup* MakeOptions(const QString& name, const QStringList& captions, QLayout* place,
                             void (frmHand::*choose)(int index));
    /// Runs `command` under the error reporter, after the grid's edit in hand.
    void Run(const QString& label, const std::function<void()>& command);

    void ChooseTable(int index);
    void ChooseRoomLevel(int level);
    void ShowTable();
    void ShowStory();
    void SaveStory();
    void Reload();
    void Print();

    AppState& state_;
    bool& roomAsked_;
    int shownTable_;
    HandicapGridView* grid_;
    OptionGroup* tables_;
    OptionGroup* roomLevels_;
    QPlainTextEdit* story_;
    toolkit::Label* fixedStory_;
    QPushButton* saveStoryButton_;
    QPushButton* reloadButton_;
};

} // namespace setup
