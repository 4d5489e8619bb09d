/*
 * Builds the window from a row of table and room level options, an explanatory text, the grid and
 * a row of buttons, and keeps them in step with shownTable_. A choice of table goes through
 * ShowTable, which passes the number to ChooseHandicapTable and then updates the grid, the buttons
 * and the text. Options and buttons act through Run, which closes the grid's editor first, so that
 * a pending cell edit is stored before a command reads or replaces the table. Closing the window
 * hands the shown table to SettleHandicaps.
 */
#include "setup/ui/handicap_window.h"

#include "setup/handicap_choice.h"
#include "setup/handicap_tables.h"
#include "setup/ui/handicap_grid.h"
#include "setup/ui/option_group.h"
#include "toolkit/entry_field.h"
#include "toolkit/limited_box.h"
#include "toolkit/theme.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include <utility>

namespace setup {

using namespace toolkit;

namespace {

constexpr TwipsSize WindowSize{11925, 8550};
constexpr int Margin = 6;
constexpr Typeface StoryType{.Points = 7.5};
// SaveStory fills HandicapText3 from the same box, so this limit has to suit both fields.
constexpr int StoryLength = decltype(HallRecord::HandicapText1)::Capacity;

/// The record holds line breaks as two characters.
QString StoredForm(QString text) {
    // Expects bare "\n", as toPlainText gives it: "a\nb" grows from 3 to 4 characters. Text that
    // already holds "\r\n" would end up with a doubled "\r".
    return text.replace("\n", "\r\n");
}

} // namespace

frmHand::frmHand(AppState& state, bool& roomAsked, QWidget* parent)
    : Dialog("frmHand", state.presentation.AppTitle + " / Level & Handicap table", parent), state_(state),
      roomAsked_(roomAsked) {
    SetSize(WindowSize, ScreenSpot::Top);
    SetBackColor(this, Ivory);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Margin - 2);
    layout->addLayout(MakeChoices());
    layout->addLayout(MakeStory(), 1);
    layout->addWidget(grid_ = new HandicapGridView(state, this));
    layout->addLayout(MakeCommands());

    NameLevels(state.myhall);
    TourRecord& tour = state.mytour;
    // Opening the window already writes the table to the tournament, before the operator chooses
    // anything. shownTable_ starts from the stored value, so the two agree when ShowTable runs.
    tour.HandicapTable = static_cast<std::int16_t>(ShownHandicapTable(tour));
    shownTable_ = tour.HandicapTable;
    ShowTable();
    if (tour.IsDrawn()) {
        // The zero timer holds the message back until the event loop runs, when the constructor is
        // done. With `this` as context, it is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            state_.prompts.Tell("You may work on the tables even if a tournament is in progress, but you may not "
                                "change the table selection.  Note that any editing made on a table currently in use "
                                "by a tournament will have a direct impact.");
        });
    }
}

QLayout* frmHand::MakeChoices() {
    auto* row = new QHBoxLayout;
    row->setSpacing(2 * Margin);
    // The order of the captions counts: ChooseTable takes index + 1 as the table number, so "Table
    // 1" (0) is 1 and "No table " (3) is 4.
    tables_ = MakeOptions("optTable", {"Table 1", "Table 2", "Table 3", "No table "}, row, &frmHand::ChooseTable);
    for (QAbstractButton* option : tables_->buttons()) {
        option->setFont(ToQFont({.Bold = true}));
        SetForeColor(option, Felt);
    }
    row->addStretch();
    row->addWidget(new Label("Adjust Room level", this));
    roomLevels_ = MakeOptions("optRoom", {"1", "2", "3"}, row, &frmHand::ChooseRoomLevel);
    // Here the button index is itself the stored level, so caption "1" stands for RoomLevel 0,
    // unlike the tables, which are shifted by one.
    roomLevels_->Show(state_.myhall.RoomLevel);
    return row;
}

OptionGroup* frmHand::MakeOptions(const QString& name, const QStringList& captions, QLayout* place,
                                  void (frmHand::*choose)(int)) {
    auto* group = new OptionGroup(this);
    for (const QString& caption : captions) {
        // The group's size before the button is added is the next free index: 0, then 1, and so
        // on. Show and the `choose` methods depend on these ids following the order of the
        // captions.
        const int index = static_cast<int>(group->buttons().size());
        group->addButton(Make<QRadioButton>(Indexed(name, index), this, caption), index);
        place->addWidget(group->button(index));
    }
    connect(group, &OptionGroup::Chosen, this, [=, this](int index) { Run(name, [&] { (this->*choose)(index); }); });
    return group;
}

QLayout* frmHand::MakeStory() {
    // Each line break counts as two characters against the limit, because StoredForm lengthens it
    // on saving. A text that fits the box therefore still fits the record.
    story_ =
        Make<LimitedBox<QPlainTextEdit>>("txtStory", this, TextLimit{.Capacity = StoryLength, .BreaksAsTwo = true});
    story_->setTabChangesFocus(true);
    KeepToCodePage(story_, state_.prompts);
    story_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // saveStoryButton_ is not made until MakeCommands, so nothing may change the text before that
    // has run. The constructor first fills the box in ShowTable, after all the parts exist.
    connect(story_, &QPlainTextEdit::textChanged, this, [this] { saveStoryButton_->setEnabled(true); });
    fixedStory_ = Make<Label>("lblStory", this);
    fixedStory_->setWordWrap(true);

    auto* place = new QVBoxLayout;
    for (QWidget* text : std::initializer_list<QWidget*>{story_, fixedStory_}) {
        text->setFont(ToQFont(StoryType));
        // With their size hints ignored, a long text cannot force the window to grow. Both widgets
        // share the stretch given to this layout, and ShowStory makes just one of them visible.
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        place->addWidget(text);
    }
    return place;
}

QLayout* frmHand::MakeCommands() {
    auto* row = new QHBoxLayout;
    const auto add = [&](auto* button, std::function<void()> command) {
        connect(button, &QAbstractButton::clicked, this, [=, this] { Run(button->objectName(), command); });
        row->addWidget(button);
        return button;
    };
    saveStoryButton_ = add(Make<QPushButton>("cmdHandicap", this, "Save Text"), [this] { SaveStory(); });
    // Made without a caption, since ShowTable sets one to suit the table.
    reloadButton_ = add(Make<QPushButton>("cmdReload", this), [this] { Reload(); });
    row->addStretch();
    add(Make<PictureButton>("imaPrint", this, "print"), [this] { Print(); })->setToolTip("Print this table");
    add(Make<QPushButton>("Command3", this, "Close"), [this] { close(); });
    return row;
}

void frmHand::Run(const QString& label, const std::function<void()>& command) {
    grid_->CloseEditor();
    state_.errors.Guard(label, command);
}

void frmHand::ChooseTable(int index) {
    // Checked on the way out of the table, while shownTable_ still holds the old number. The
    // message is only a warning: the switch goes ahead.
    if (shownTable_ == RaceDrivingTable && !CheckTable2(state_)) {
        state_.prompts.Tell("One or more cell in Table #2 is incorrectly formatted.  There must be a \"Spot\" entry "
                            "below every valid rating value, and all " +
                            SpotRule +
                            "  Handicapped tournament using table #2 will not be accessible until you have a valid "
                            "table.");
    }
    shownTable_ = index + 1;
    ShowTable();
}

void frmHand::ChooseRoomLevel(int level) {
    // The flag is set before the question is put, so a "no" counts as asked too. The first click
    // asks and may leave the level alone; later clicks set the level without a question.
    if (std::exchange(roomAsked_, true) ||
        state_.prompts.Confirm("Modification to the room level will affect any tournaments in progress, along with "
                               "the Pro-fee charge for those at setup stage.  Use caution if making any changes...  "
                               "Continue?"))
        SetRoomLevel(state_, level);
    // The click has already checked the new button. After a refusal this puts the mark back on the
    // stored level.
    roomLevels_->Show(state_.myhall.RoomLevel);
}

void frmHand::ShowTable() {
    ChooseHandicapTable(state_, shownTable_);
    tables_->Show(shownTable_ - 1);
    grid_->ShowTable(shownTable_);
    for (QAbstractButton* level : roomLevels_->buttons())
        level->setEnabled(shownTable_ == ScaleTable);
    // Of the tables numbered from 1, just those up to RaceDrivingTable offer a reload, which is
    // why the caption and Reload's question need only two forms.
    reloadButton_->setVisible(shownTable_ <= RaceDrivingTable);
    reloadButton_->setText(shownTable_ == ScaleTable ? "Reload 9-Ball default table"
                                                     : "Reload Kordavex Race/Handicap default");
    ShowStory();
}

void frmHand::ShowStory() {
    const bool editable = shownTable_ != RaceDrivingTable && shownTable_ != NoHandicapTable;
    const QString text = shownTable_ == NoHandicapTable
                             ? "Kordavex handicapped tables will not be used for this tournament."
                             : HandicapExplanation(state_.myhall, shownTable_);
    story_->setVisible(editable);
    fixedStory_->setVisible(!editable);
    if (editable) {
        story_->setPlainText(text);
        story_->setFocus();
    } else {
        fixedStory_->setText(text);
    }
    // Must come last: setPlainText fires textChanged, which enables the button as if the operator
    // had typed.
    saveStoryButton_->setEnabled(false);
}

// Any table but ScaleTable is taken to be the one with HandicapText3. That holds because ShowStory
// leaves the save button disabled, and the box hidden, for RaceDrivingTable and NoHandicapTable.
void frmHand::SaveStory() {
    HallRecord& hall = state_.myhall;
    (shownTable_ == ScaleTable ? hall.HandicapText1 : hall.HandicapText3) =
        TrimBlanks(StoredForm(story_->toPlainText()));
    // When SaveHall returns false the button stays enabled, so the operator can try again.
    saveStoryButton_->setEnabled(!state_.SaveHall());
}

void frmHand::Reload() {
    const QString question = shownTable_ == ScaleTable ? "Reload default 9-Ball table & rating system?"
                                                       : "Reload Kordavex Race/Handicap & ratings system?";
    if (!state_.prompts.Confirm(question, "gamename"))
        return;
    ReloadHandicapTable(state_.myhall, shownTable_);
    state_.SaveHall();
    // Shows the hall's text again after the reload. Words typed in the box but not saved are lost
    // here.
    ShowStory();
}

void frmHand::Print() {
    if (shownTable_ == NoHandicapTable)
        state_.prompts.Tell("Please select a table.");
    else
        emit PrintRequested(shownTable_);
}

// Reached by a click on the window's own surface, which would not otherwise end an edit in the
// grid.
void frmHand::mousePressEvent(QMouseEvent*) {
    grid_->CloseEditor();
}

bool frmHand::MayClose() {
    // The pending edit has to be stored before the handicaps are settled, or they would be worked
    // out from the old cell. The window never refuses to close.
    grid_->CloseEditor();
    SettleHandicaps(state_, shownTable_, [this](int position) { emit PlayerPointedAt(position); });
    return true;
}

} // namespace setup
