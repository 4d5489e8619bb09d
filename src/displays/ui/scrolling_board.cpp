/*
 * Rolls pages of text up into a frame, one after another, driven by a single timer. ShowNextPage
 * fills the labels and starts the quick steps, and Tick moves the text until it reaches the top,
 * waits for the reading time and calls for the next page. Showing and hiding the widget starts and
 * stops the cycle.
 */
#include "displays/ui/scrolling_board.h"

#include "core/color_presets.h"
#include "toolkit/controls.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"

#include <QShowEvent>

namespace displays {

using namespace toolkit;
using namespace std::chrono_literals;

namespace {

constexpr int BelowTheFrame = 1750;
// From 1750 in steps of 30 the text needs 59 steps to reach the top, ending at -20, which takes
// about 0.6 seconds at 10 ms a step.
constexpr int StepUp = 30;
constexpr auto StepTime = 10ms;
constexpr auto ReadingTime = 10s;

} // namespace

ScrollingBoard::ScrollingBoard(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), text_(Make<Label>("Label7", this)), title_(Make<Label>("lblJoin", parent)) {
    setObjectName("Picture4");
    resize(ToQSize({2085, 1755}));
    Place(text_, {0, BelowTheFrame, 2085, 1815});
    title_->resize(ToQSize({1245, 480}));
    text_->setFont(ToQFont({.Family = Face::Courier, .Bold = true}));
    title_->setFont(ToQFont({.Points = 9.75, .Bold = true, .Italic = true}));
    title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title_->setWordWrap(true);

    timer_.setObjectName("Timer14");
    connect(&timer_, &QTimer::timeout, this, state.errors.Guarded("Timer14", [this] { Tick(); }));
    connect(&state, &AppState::SettingsChanged, this, &ScrollingBoard::Refresh);
    Refresh();
}

void ScrollingBoard::Refresh() {
    const bool dark = state_.mysettings.Background != 0;
    SetBackColor(this, dark ? Black : Color{0xE6E6E6});
    SetBackColor(title_, dark ? Black : LightBackColor);
    for (QLabel* label : {text_, title_})
        SetForeColor(label, {dark ? 0x15D54F : 0x004000});
}

void ScrollingBoard::StartScroll(BoardPage page) {
    StopScroll();
    nextPage_ = page;
    // A hidden board stays idle; showEvent starts it when it comes into view.
    if (isVisible())
        ShowNextPage();
}

void ScrollingBoard::StopScroll() {
    timer_.stop();
    text_->clear();
    // The title is a child of the board's parent and isn't hidden with the board, so it has to be
    // emptied.
    title_->clear();
    MoveText(BelowTheFrame);
}

void ScrollingBoard::showEvent(QShowEvent*) {
    StartScroll();
}

void ScrollingBoard::hideEvent(QHideEvent*) {
    StopScroll();
}

void ScrollingBoard::ShowNextPage() {
    StopScroll();
    const PageContent page = BuildBoardPage(state_, nextPage_);
    title_->setText(page.Title);
    text_->setText(page.Text);
    // Wrapping would break lines whose columns are lined up in the fixed-width font.
    text_->setWordWrap(!page.InColumns);
    text_->setAlignment(Qt::AlignTop | (page.InColumns ? Qt::AlignLeft : Qt::AlignHCenter));
    timer_.start(StepTime);
}

void ScrollingBoard::Tick() {
    // Text already at the top on entry means that the reading time has just run out.
    if (textTop_ <= 0)
        return ShowNextPage();
    MoveText(textTop_ - StepUp);
    // Restarting the timer replaces the short step interval with the long pause.
    if (textTop_ <= 0)
        timer_.start(ReadingTime);
}

void ScrollingBoard::MoveText(int top) {
    textTop_ = top;
    Place(text_, TwipsPoint{0, top});
}

} // namespace displays
