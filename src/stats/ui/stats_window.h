#pragma once

#include "stats/season.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"

#include <array>
#include <functional>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QListWidget;

namespace stats {

class FolderPicker;
class GridView;

/// The tour statistics compiler: a folder's tournaments, results or a history, and the players, each in a grid.
class frmData : public toolkit::Dialog {
    Q_OBJECT
public:
    frmData(AppState& state, QWidget* parent);

private:
    static constexpr int GridCount = 3;

    bool MayClose() override;

    void AddGrids(QBoxLayout* layout);
    QLayout* MakePickers();
    QLayout* MakeCommands();
    QWidget* MakePointsFrame();
    QPushButton* Button(const QString& name, const QString& caption, std::function<void()> command);

    /// Commits the edit in hand, runs `command` under the error reporter, and shows what it left.
    void Run(const QString& label, const std::function<void()>& command);
    void NoteRanking(bool ranked);
    void Refresh();

    AppState& state_;
    Season season_;
    std::array<Table*, GridCount> tables_;
    std::array<GridView*, GridCount> grids_;
    QCheckBox* descending_;
    FolderPicker* picker_;
    QButtonGroup* exportFormats_;
    QListWidget* counted_;
    toolkit::Label* folderName_;
};

} // namespace stats
