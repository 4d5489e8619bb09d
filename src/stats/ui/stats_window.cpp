/*
 * Joins the folder picker, the three grids, the commands and the points editors into one window
 * over a Season. Clicks and buttons go through Run, which carries out the command under the error
 * guard and then shows all the season's tables again. Commands therefore change only the season's
 * or the application's data and leave the redrawing to Run. The three grids and the three tables
 * are matched by index.
 */
#include "stats/ui/stats_window.h"

#include "stats/exports.h"
#include "stats/player_grid.h"
#include "stats/ui/folder_picker.h"
#include "stats/ui/grid_view.h"
#include "stats/ui/points_editor.h"
#include "toolkit/entry_field.h"
#include "toolkit/theme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QListWidget>
#include <QRadioButton>

namespace stats {

using namespace toolkit;

namespace {

constexpr TwipsSize WindowSize{11850, 8580};
constexpr Color WindowColor = LightGrey;
constexpr Typeface ControlType{.Points = 7.5};
constexpr Typeface HeadingType{.Points = 7.5, .Bold = true};
constexpr int Spacing = 3;
// In pixels.
constexpr int ControlsHeight = 188;
constexpr int PickerWidth = 165;
constexpr int FolderNameWidth = 300;

// The order is that of tables_, and of the numbers in the grids' names less one.
enum { TournamentGrid, DetailGrid, PlayerGrid };

} // namespace

// tables_ points at the season's own tables, so Refresh and the exports read whatever the last
// command left in them.
frmData::frmData(AppState& state, QWidget* parent)
    : Dialog("frmData",
             state.presentation.AppTitle + " / Tour Stat Compiler / Preliminary BETA version for testing only", parent),
      state_(state), season_(state), tables_{&season_.Tournaments, &season_.Details, &season_.Players} {
    SetSize(WindowSize, ScreenSpot::Top);
    SetBackColor(this, WindowColor);
    setFont(ToQFont(ControlType));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    layout->setSpacing(Spacing);
    AddGrids(layout);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(2 * Spacing);
    controls->addLayout(MakePickers());
    controls->addLayout(MakeCommands());
    controls->addWidget(MakePointsFrame(), 1);
    layout->addLayout(controls);

    // This has to come last: opening a folder fires the Opened handler at once, and that uses the
    // grids, the folder label and, through Refresh, the list of counted tournaments.
    picker_->Open(state.folders.DataFolder);
}

void frmData::AddGrids(QBoxLayout* layout) {
    for (int index = 0; index < GridCount; ++index) {
        GridView* grid = grids_[index] = Make<GridView>("Grid" + QString::number(index + 1), this);
        // With their own size hints ignored and equal stretch, the grids share the height evenly
        // however many rows they hold.
        grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(grid, 1);
        // descending_ doesn't exist yet when this is connected. It is read only at a click, after
        // MakePickers has made it.
        connect(grid, &GridView::HeaderClicked, this, [=, this](int column) {
            // The season's table itself is sorted, not the grid's copy, so an export comes out in
            // the order on screen.
            Run(grid->objectName(), [&] { SortRows(*tables_[index], column, descending_->isChecked()); });
            // This must follow Run, whose Refresh selects the row again by its key.
            grid->clearSelection();
        });
    }
    connect(grids_[TournamentGrid], &GridView::RowClicked, this,
            [this](const Row& row) { Run("ShowTourResults", [&] { season_.ShowTourResults(row); }); });
    // A click on a player also ranks the players anew, so his row may move; GridView finds it
    // again by its Id#.
    connect(grids_[PlayerGrid], &GridView::RowClicked, this,
            [this](const Row& row) { Run("ShowPlayerHistory", [&] { NoteRanking(season_.ShowPlayerHistory(row)); }); });
}

QLayout* frmData::MakePickers() {
    descending_ = Make<QCheckBox>("chkDescending", this, "All sort in descending order");
    picker_ = new FolderPicker(state_.prompts, this);
    picker_->setFixedWidth(PickerWidth);
    picker_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    connect(picker_, &FolderPicker::Opened, this, [this](const QString& folder) {
        const QString path = QDir::toNativeSeparators(folder);
        // Cutting at the left keeps the end of the path, which tells the folders apart.
        folderName_->setText(folderName_->fontMetrics().elidedText(path, Qt::ElideLeft, FolderNameWidth));
        // Keys in this grid are places in the folder's list of files. Without this, a selected row
        // with key 2 would pass its selection to the third file of the new folder.
        grids_[TournamentGrid]->clearSelection();
        Run("LoadTourList", [&] { season_.OpenFolder(folder); });
    });

    auto* column = new QVBoxLayout;
    column->setSpacing(Spacing);
    column->addWidget(descending_);
    column->addWidget(picker_, 1);
    return column;
}

QLayout* frmData::MakeCommands() {
    // The text dumps are built in, but not on offer.
    exportFormats_ = new QButtonGroup(this);
    for (int format = 0; const char* caption : {"Space", "Tab", "HTML"}) {
        auto* option = Make<QRadioButton>(Indexed("Option1", format), this, caption);
        exportFormats_->addButton(option, format);
        // The button ids are the values of ExportFormat, and checkedId is turned back into one
        // when exporting. The increment stands here because this is the last use of `format` in
        // the round.
        option->setChecked(ExportFormat{format++} == ExportFormat::Html);
        option->hide();
    }

    auto* column = new QVBoxLayout;
    column->setSpacing(Spacing);
    column->addWidget(Button("cmdUp", "Sim increase all levels +1", [this] { SimulateLevels(season_.Players, +1); }));
    column->addWidget(Button("cmdDown", "Sim decrease all level -1", [this] { SimulateLevels(season_.Players, -1); }));
    column->addWidget(Button("cmdWrite", "Update main file", [this] { UpdateLevels(state_, season_.Players); }));
    column->addStretch();
    for (int number = 1; const Table* table : tables_) {
        // The table and the format are looked up at the click, so the export has the rows as they
        // are then.
        column->addWidget(Button(Indexed("Command2", number), QString("Export grid #%1  to HTML table").arg(number),
                                 [=, this] { ExportGrid(state_, *table, ExportFormat{exportFormats_->checkedId()}); }));
        ++number;
    }
    return column;
}

QWidget* frmData::MakePointsFrame() {
    auto* frame = Make<QWidget>("Frame1", this);
    frame->setFixedHeight(ControlsHeight);
    SetBackColor(frame, Ivory);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(2 * Spacing, 2, 2 * Spacing, 2);
    grid->setHorizontalSpacing(4 * Spacing);
    grid->setVerticalSpacing(2);
    // The left editor spans all four rows. The right one spans two, which leaves the rows under it
    // for the compile button and the folder's name.
    grid->addWidget(new PointsEditor(state_, false, frame), 0, 0, 4, 1);
    grid->addWidget(new PointsEditor(state_, true, frame), 0, 1, 2, 1);

    auto* heading = Make<Label>("Label1_0", frame, "Tournament compiled...");
    SetForeColor(heading, Felt);
    counted_ = Make<QListWidget>("List1", frame);
    counted_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    folderName_ = Make<Label>("Label2", frame);
    folderName_->setAlignment(Qt::AlignCenter);
    for (Label* label : {heading, folderName_})
        label->setFont(ToQFont(HeadingType));
    // The ranking is new, so the grid goes back to the top, where it begins.
    QPushButton* compile = Button("cmdPoint", "Compile points for current Tourney directory", [this] {
        NoteRanking(season_.CompilePoints());
        grids_[PlayerGrid]->scrollToTop();
    });
    grid->addWidget(heading, 0, 2);
    grid->addWidget(counted_, 1, 2);
    grid->addWidget(compile, 2, 1, 1, 2);
    grid->addWidget(folderName_, 3, 1, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return frame;
}

QPushButton* frmData::Button(const QString& name, const QString& caption, std::function<void()> command) {
    auto* button = Make<QPushButton>(name, this, caption);
    // The name and the command are captured by value, since both parameters are gone when the
    // button is clicked.
    connect(button, &QPushButton::clicked, this, [=, this] { Run(name, command); });
    return button;
}

void frmData::Run(const QString& label, const std::function<void()>& command) {
    // First of all the entry being typed is committed, so that a command such as compiling counts
    // with the new points. The hourglass lasts until the function returns, and so covers the
    // redrawing as well.
    CommitEditInHand(this);
    const Hourglass hourglass;
    state_.errors.Guard(label, command);
    Refresh();
}

void frmData::NoteRanking(bool ranked) {
    // The tick only matches the box to the ranking just made. It sorts nothing by itself, but the
    // next click on a header follows it. A ranking that failed leaves the box as it was.
    if (ranked)
        descending_->setChecked(true);
}

void frmData::Refresh() {
    // All three are shown again after any command, since one command may change several: a
    // player's history fills the details and also ranks the players.
    for (int index = 0; index < GridCount; ++index)
        grids_[index]->Show(*tables_[index]);
    counted_->clear();
    counted_->addItems(season_.Counted);
}

bool frmData::MayClose() {
    // The points editors write only to the hall's record in memory, and this is where the window
    // has it saved. Closing is never refused.
    state_.SaveHall();
    return true;
}

} // namespace stats
