/*
 * Assembles the set-up window and coordinates its sections, which edit the shared tournament
 * record themselves. The constructor builds a top line, a column of sections and a column for the
 * roster; SetPlayerPanels later adds the player widgets. Signals from the sections either end in a
 * method here, such as the advice to players, or are passed on as signals of the window. Refresh
 * reads the lock and the name from the record to choose between questions and summary card, and to
 * show or hide the instructions. Closing first asks the player panels and then saves.
 */
#include "setup/ui/setup_window.h"

#include "setup/event_data.h"
#include "setup/event_texts.h"
#include "setup/ui/break_pool_section.h"
#include "setup/ui/calcutta_section.h"
#include "setup/ui/column.h"
#include "setup/ui/draw_date_section.h"
#include "setup/ui/entry_section.h"
#include "setup/ui/finalize_section.h"
#include "setup/ui/format_section.h"
#include "setup/ui/game_section.h"
#include "setup/ui/handicap_section.h"
#include "setup/ui/notes_section.h"
#include "setup/ui/notices.h"
#include "setup/ui/open_to_section.h"
#include "setup/ui/payout_section.h"
#include "setup/ui/race_section.h"
#include "setup/ui/summary_card.h"
#include "setup/validation.h"
#include "toolkit/theme.h"
#include "tournament/saving.h"

#include <QGridLayout>
#include <QTimer>

namespace setup {

using namespace toolkit;
using namespace std::chrono_literals;

namespace {

constexpr TwipsSize WindowSize{11910, 8025};
constexpr Color WindowColor = LightGrey;
constexpr int SetupColumnWidth = 256;
constexpr int Spacing = 3;
/// How much of the roster's height the notices leave free above them.
constexpr int NoticeTop = 174;

} // namespace

// The order of building matters: MakeSetupColumn and MakeRosterColumn create the sections and
// `advice_`, which the connections after them use.
frmTour::frmTour(AppState& state, QWidget* parent)
    : Dialog("frmTour", {}, parent), state_(state), columns_(new QHBoxLayout), adviceTimer_(new QTimer(this)) {
    SetSize(WindowSize, ScreenSpot::Top);
    SetBackColor(this, WindowColor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing, 2, Spacing, Spacing);
    layout->setSpacing(2);
    layout->addLayout(MakeTopLine());
    layout->addLayout(columns_, 1);
    columns_->setSpacing(Spacing);
    columns_->addWidget(MakeSetupColumn());
    columns_->addLayout(MakeRosterColumn(), 1);

    // The search goes through children at any depth, so sections nested in other sections are
    // connected as well. It runs once: a section added to the window later would not reach
    // AdvisePlayer.
    for (const Section* section : findChildren<Section*>())
        connect(section, &Section::SettingChanged, this, &frmTour::AdvisePlayer);
    adviceTimer_->setObjectName("Timer6");
    adviceTimer_->setSingleShot(true);
    adviceTimer_->setInterval(2s);
    connect(adviceTimer_, &QTimer::timeout, advice_, &QWidget::hide);

    // A change that arrives while the window is hidden is left for showEvent. The sections listen
    // on their own; this Refresh covers the title, the top line and which panels show.
    for (const auto change : {&AppState::TourChanged, &AppState::HallChanged}) {
        connect(&state, change, this, [this] {
            if (isVisible())
                Refresh();
        });
    }
}

QLayout* frmTour::MakeTopLine() {
    location_ = Make<Label>("lblLocation", this);
    location_->setFont(ToQFont({.Points = 8, .Bold = true}));
    location_->setAlignment(Qt::AlignCenter);
    location_->OnClick(state_.errors.Guarded("lblLocation", [this] { emit HallSetupRequested(); }));

    webLink_ = Make<Label>("lblWebLink", this);
    webLink_->setFont(ToQFont({.Points = 7.5, .Underline = true}));
    SetForeColor(webLink_, Felt);
    webLink_->OnClick([this] { OpenWebLink(); });

    auto* line = new QHBoxLayout;
    line->addWidget(location_, 1);
    line->addWidget(webLink_);
    return line;
}

QWidget* frmTour::MakeSetupColumn() {
    auto* column = new Column("Frame3", "Tournament setup", this);
    column->setFixedWidth(SetupColumnWidth);
    questions_ = MakeQuestions(column);
    column->Add(questions_, 1);

    // The card's mount has the same stretch as the questions. Since Refresh shows one and hides
    // the other, the one on show takes the space and the payout and finalize sections keep their
    // place below.
    cardMount_ = new QWidget(column);
    SetBackColor(cardMount_, DarkFelt);
    StackPanels(cardMount_)->addWidget(new SummaryCard(state_, cardMount_), 0, Qt::AlignCenter);
    column->Add(cardMount_, 1);

    column->Add(new PayoutSection(state_, column));
    finalize_ = new FinalizeSection(state_, column);
    column->Add(finalize_);
    connect(finalize_, &FinalizeSection::LockRefused, this, &frmTour::PointAtUnnamedGame);
    connect(finalize_, &FinalizeSection::FlyerRequested, this, &frmTour::FlyerRequested);
    connect(finalize_, &FinalizeSection::HallSetupRequested, this, &frmTour::HallSetupRequested);
    connect(finalize_, &FinalizeSection::UploadRequested, this, &frmTour::UploadRequested);
    return column;
}

QWidget* frmTour::MakeQuestions(QWidget* parent) {
    auto* questions = new QWidget(parent);
    QVBoxLayout* sections = StackPanels(questions);
    // Sections are made and stacked in one step, so the order of the calls below is both the order
    // on screen and the order in which their controls take the focus.
    const auto add = [&](auto* section) {
        sections->addWidget(section);
        return section;
    };
    add(new DrawDateSection(state_, questions));
    game_ = add(new GameSection(state_, questions));
    // The handicap section lies inside the format section, which hands it out so that its signals
    // can be connected here.
    const HandicapSection* handicap = add(new FormatSection(state_, questions))->Handicap();
    const auto* calcutta = add(new CalcuttaSection(state_, questions));
    breakPool_ = add(new BreakPoolSection(state_, questions));
    add(new EntrySection(state_, questions));
    add(new RaceSection(state_, questions));
    add(new OpenToSection(state_, questions));
    connect(calcutta, &CalcuttaSection::ManagerClicked, this, &frmTour::OpenCalcutta);
    connect(handicap, &HandicapSection::TablesRequested, this, &frmTour::HandicapTablesRequested);
    connect(handicap, &HandicapSection::PlayerPointedAt, this, &frmTour::PlayerPointedAt);
    return questions;
}

QLayout* frmTour::MakeRosterColumn() {
    instructions_ = MakeInstructions(this);
    advice_ = MakeAdvice(this);
    advice_->hide();
    // Row 0 is a fixed strip and row 1 takes the remaining height. The notices sit in row 1;
    // SetPlayerPanels lets the roster span both rows, so its top 174 pixels stay uncovered when a
    // notice shows.
    rosterPlace_ = new QGridLayout;
    rosterPlace_->setSpacing(0);
    rosterPlace_->setRowMinimumHeight(0, NoticeTop);
    rosterPlace_->setRowStretch(1, 1);
    rosterPlace_->addWidget(instructions_, 1, 0);
    rosterPlace_->addWidget(advice_, 1, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->addLayout(rosterPlace_, 1);
    column->addWidget(new NotesSection(state_, this));
    return column;
}

// Call it after construction, as it fills layouts made there. Adding the widgets to these layouts
// makes them children of the window, which then owns them.
void frmTour::SetPlayerPanels(PlayerPanels panels) {
    rosterPlace_->addWidget(panels.Roster, 0, 0, 2, 1);
    // The roster shares its grid cell with the notices and was added last, so it would be drawn
    // over them unless lowered.
    panels.Roster->lower();
    columns_->addWidget(panels.NumberPad);
    columns_->addWidget(panels.Database);
    finalize_->AddDrawButtons(panels.DrawButtons);
    playersMayClose_ = std::move(panels.MayClose);
}

// A started tournament gets a message that must be answered. Before that, the notice appears for
// two seconds, and just when someone is registered. A second change within that time restarts the
// timer, so the notice stays two seconds from the latest one.
void frmTour::AdvisePlayer() {
    if (state_.mytour.State == TournamentState::InProgress) {
        state_.prompts.Tell("Making changes once the tournament has started is a bad idea.  Please ensure that "
                            "everyone gets advised.");
    } else if (RosterCount(state_.mytour) > 0) {
        advice_->show();
        adviceTimer_->start();
    }
}

WebStatusCode frmTour::WebStatus() const {
    return finalize_->WebStatus();
}

void frmTour::AskForTicketCount() {
    breakPool_->AskForTicketCount();
}

void frmTour::PointAtUnnamedGame() {
    // The check keeps the focus where it is when the command was refused for another reason.
    if (LacksGameName(state_.mytour))
        game_->AskForName();
}

void frmTour::OpenCalcutta() {
    // ValidTour has already told the operator what is missing, so a refusal just moves him to the
    // game's name if that is the gap.
    if (!ValidTour(state_)) {
        PointAtUnnamedGame();
        return;
    }
    tournament::SaveTour(state_);
    emit CalcuttaRequested();
}

void frmTour::OpenWebLink() {
    if (state_.mytour.WebLink.IsBlank())
        state_.prompts.Tell("You must upload the tournament before using this hyperlink.");
    else
        state_.shell.ShellOpen(state_.mytour.WebLink.Trimmed(), state_.prompts);
}

bool frmTour::MayClose() {
    // The player panels may be left unset, in which case nothing is asked. Their refusal comes
    // first, before anything is saved or the closing question appears.
    if (playersMayClose_ && !playersMayClose_())
        return false;
    if (!IsUntitled(state_.mytour)) {
        // A failure has been told, and the tournament stays open in the main window.
        tournament::SaveTour(state_);
        return true;
    }
    const Answer answer = state_.prompts.Ask("Save this new tournament setup?.", Buttons::YesNoCancel);
    // "No" closes without saving and "Cancel" keeps the window open. "Yes" closes once SaveTour
    // succeeds, so a failed save of an unnamed tournament does not lose it.
    return answer == Answer::No || (answer == Answer::Yes && tournament::SaveTour(state_));
}

void frmTour::Refresh() {
    const TourRecord& tour = state_.mytour;
    setWindowTitle(state_.presentation.AppTitle + " / Tournament " + tour.TourName.Trimmed() + FormatSuffix(tour) +
                   " / Setup");
    location_->setText(LocationLine(state_));
    // A long address gives way to the location line.
    const QString link = tour.WebLink.IsBlank() ? "Link to published tournament" : tour.WebLink.Trimmed();
    // What remains beside the location line, less four spacings: a window of 800 pixels and a hint
    // of 500 leave 800 - 500 - 12 = 288. It needs the text set just above, and a longer link loses
    // its middle.
    const int room = width() - location_->sizeHint().width() - 4 * Spacing;
    webLink_->setText(webLink_->fontMetrics().elidedText(link, Qt::ElideMiddle, room));
    questions_->setVisible(!tour.SetupLocked);
    cardMount_->setVisible(tour.SetupLocked);
    instructions_->setVisible(IsUntitled(tour));
}

void frmTour::showEvent(QShowEvent* event) {
    // Announcements were ignored while the window was hidden, so the record is read again before
    // it appears.
    Refresh();
    Dialog::showEvent(event);
    // No field is entered, and none refuses, before the operator chooses it.
    setFocus();
}

void frmTour::hideEvent(QHideEvent* event) {
    // The advice belongs to the change just made and must not greet the operator at the next
    // opening, even if its two seconds are not over.
    advice_->hide();
    Dialog::hideEvent(event);
}

} // namespace setup
