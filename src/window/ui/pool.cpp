/*
 * Puts the main window together and passes commands between its parts. Menus and command bar lead
 * to Run, which checks a command and hands it to Dispatch; that emits Commanded, and the handlers
 * registered with On pick out their own. Arrange derives the place and visibility of the panels
 * from the settings and from whether the tables are shown, so code that changes either has to see
 * that it runs. The scrolling board is stopped and started by signals, and stays stopped in the
 * squeezed form.
 */
#include "window/ui/pool.h"

#include "toolkit/entry_field.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"
#include "window/captions.h"
#include "window/search.h"
#include "window/ui/chart.h"
#include "window/ui/chart_furniture.h"
#include "window/ui/command_bar.h"
#include "window/ui/menus.h"
#include "window/ui/mini_map.h"
#include "window/ui/slot_gestures.h"
#include "window/ui/viewport.h"
#include "window/web_links.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

namespace window {

using namespace toolkit;

namespace {

// These are the sizes of the whole window with its frame; FitInFrame takes the frame off.
constexpr TwipsSize FullSize{15360, 11460};
constexpr TwipsSize CompactSize{12000, 8500};

struct PanelPlace {
    Panel Kind;
    TwipsPoint Wide;
    TwipsPoint Squeezed;
};

// The tables are missing here because ArrangeTables places them, and the message line because Hold
// places it once.
constexpr std::array PanelPlaces{
    PanelPlace{Panel::Board, {1890, 165}, {1890, 165}},    PanelPlace{Panel::BoardTitle, {3990, 180}, {3990, 180}},
    PanelPlace{Panel::Banner, {150, 8805}, {10965, 8700}}, PanelPlace{Panel::Calculator, {13860, 3060}, {10065, 3060}},
    PanelPlace{Panel::LateEntry, {30, 165}, {60, 975}},
};

// The board stands still while one of these commands is carried out; Dispatch restarts it
// afterwards.
bool StopsTheBoard(Command command) {
    using enum Command;
    return command == TourSetup || command == HallSetup || command == Preferences || command == Calcutta ||
           command == EditAdvertising || command == Wheel;
}

} // namespace

// Starting from the current form means that the first Arrange sees no change and does not start
// the board.
Pool::Pool(AppState& state) : state_(state), wasSqueezed_(IsSqueezed()) {
    setObjectName("Pool");
    setFixedSize(ToQSize(WholeSize()));
    move(0, 0);

    menus_ = new Menus(state, this);
    setMenuBar(menus_);
    auto* body = new QWidget(this);
    SetBackColor(body, Charcoal);
    setCentralWidget(body);

    commandBar_ = new CommandBar(state, body);
    commandBar_->resize(width(), ToPixels(300));
    viewport_ = new Viewport(state.IsCompact(), body);
    blinker_ = new Blinker(this);
    chart_ = new Chart(state, *blinker_);
    furniture_ = new ChartFurniture(state, *this, chart_);
    gestures_ = new SlotGestures(state, *chart_, *blinker_);
    viewport_->SetChart(chart_);
    // The map is created after the viewport, its sibling, and so lies above it.
    miniMap_ = new MiniMap(body);

    connect(menus_, &Menus::Chosen, this, &Pool::Run);
    connect(commandBar_, &CommandBar::Chosen, this, &Pool::Run);
    connect(furniture_, &ChartFurniture::RacesMenuWanted, menus_, &Menus::PopRacesMenu);
    connect(furniture_, &ChartFurniture::LocalServerSwitched, commandBar_, &CommandBar::ShowLocalServer);
    // One signal feeds the other, so that handlers registered through On for slot commands hear
    // the choices made by gesture.
    connect(gestures_, &SlotGestures::Chosen, this, &Pool::SlotCommanded);
    connect(gestures_, &SlotGestures::MenuOpening, this, &Pool::PopMenuOpening);
    connect(gestures_, &SlotGestures::ChoiceCarriedOut, this, &Pool::PopMenuCarriedOut);
    connect(miniMap_, &MiniMap::Moved, viewport_, &Viewport::ScrollAcross);
    // ToggleBox does not call Arrange itself, so this connection is what brings a changed
    // preference to the layout.
    connect(&state, &AppState::SettingsChanged, this, &Pool::Arrange);
    connect(&state, &AppState::TourChanged, this, [this] { setWindowTitle(WindowCaption(state_)); });
    connect(&state, &AppState::TourLoaded, this, [this] {
        StopAllBlinking();
        RestartBoard();
    });
    AnswerOwnCommands();

    setWindowTitle(WindowCaption(state));
    Arrange();
}

void Pool::On(Command command, std::function<void()> action) {
    // Every handler hears every command and drops those that are not its own. Several handlers can
    // therefore answer one command, in the order in which they were registered, each under its own
    // guard.
    connect(this, &Pool::Commanded, this, [this, command, action = std::move(action)](Command given) {
        if (given == command)
            state_.errors.Guard(ErrorLabel(command), action);
    });
}

void Pool::On(SlotCommand command, std::function<void(int)> action) {
    connect(this, &Pool::SlotCommanded, this, [this, command, action = std::move(action)](SlotCommand given, int slot) {
        if (given == command)
            state_.errors.Guard("PopMenu", [&] { action(slot); });
    });
}

void Pool::Run(Command command) {
    state_.errors.Guard(ErrorLabel(command), [&] {
        // An edit still open in a field is committed first, so that the check and the command see
        // its value.
        CommitEditInHand(this);
        // The callback lets the check lead to the tournament setup, which then goes through the
        // whole of Run, with its own guard and check.
        if (MayRun(state_, command, [this] { Run(Command::TourSetup); }))
            Dispatch(command);
    });
}

void Pool::Dispatch(Command command) {
    if (command == Command::TourSetup || command == Command::HallSetup)
        emit ClosePlayerInfo();
    // Advertising that is about to start needs its banner, so a hidden one is shown first.
    // ToggleBox does the reverse and stops running advertising when the banner is hidden. The two
    // do not call each other endlessly, because each acts on the opposite state of the flags.
    if (command == Command::ToggleAdvertising && state_.mysettings.HideBanner && !menus_->IsAdvertising())
        ToggleBox(Command::ToggleBanner);
    if (command == Command::Compiler)
        setCursor(Qt::WaitCursor);
    if (StopsTheBoard(command))
        emit StopScroll();

    // The handlers run directly within this emit, so the cursor and the board are restored only
    // after they have returned.
    emit Commanded(command);

    if (command == Command::Compiler)
        unsetCursor();
    if (StopsTheBoard(command))
        RestartBoard();
}

void Pool::AnswerOwnCommands() {
    On(Command::Exit, [this] { close(); });
    On(Command::Tables, [this] { ShowTable(); });
    On(Command::DataFolder, [this] { OpenDataFolder(state_); });
    On(Command::Support, [this] { OpenSupportPage(state_); });
    On(Command::SignUp, [this] { OpenSignUpPage(state_); });
    On(Command::Help, [this] { OpenHelpFile(state_); });
    for (const Command command : {Command::ToggleSearch, Command::ToggleCalculator, Command::ToggleBanner})
        On(command, [this, command] { ToggleBox(command); });
}

void Pool::Hold(Panel kind, QWidget* panel) {
    // A new parent hides a widget, but those that show themselves may have done so already.
    const bool shown = panel->testAttribute(Qt::WA_WState_ExplicitShowHide) && !panel->isHidden();
    // This call hides the panel, so its visibility has to be read before it and set again after
    // it.
    panel->setParent(ParentFor(kind));
    panel->setVisible(shown || kind == Panel::MessageLine);
    // A floating panel is neither placed nor remembered, so Arrange never touches it.
    if (kind == Panel::Floating)
        return;
    if (kind == Panel::MessageLine)
        Place(panel, {7740, 0, 3540, 270});
    // The map lies over the lower part of the tables, and stacking works only between siblings.
    // Both are children of the central widget.
    if (kind == Panel::Tables)
        panel->stackUnder(miniMap_);
    // A later panel of the same kind takes the place of the earlier one in this record, but the
    // earlier one is not deleted.
    panels_[kind] = panel;
    Arrange();
}

QWidget* Pool::ParentFor(Panel kind) const {
    if (kind == Panel::Tables || kind == Panel::Floating)
        return centralWidget();
    // The cast gives both branches a common type, which the two unrelated widget classes lack.
    return kind == Panel::MessageLine ? static_cast<QWidget*>(commandBar_) : chart_;
}

bool Pool::IsSqueezed() const {
    // The compact window is always squeezed. The full one is squeezed only while the tables are
    // shown and the preference asks for it.
    return state_.IsCompact() || (tablesShown_ && state_.mysettings.SqueezeBrackets);
}

void Pool::FindPlayerOnBracket(const QString& text) {
    StartBlinking(Blink::Search, SlotsMatching(state_, text));
}

void Pool::PopMenu(int slot) {
    state_.errors.Guard("PopMenu", [&] { gestures_->PopMenu(slot, true); });
}

void Pool::SetRacesShown(bool shown) {
    chart_->SetRacesShown(shown);
}

void Pool::SetAdvertising(bool running) {
    menus_->SetAdvertising(running);
}

void Pool::PopBannerMenu() {
    menus_->PopBannerMenu();
}

TwipsSize Pool::WholeSize() const {
    return state_.IsCompact() ? CompactSize : FullSize;
}

bool Pool::event(QEvent* event) {
    const bool shown = event->type() == QEvent::Show;
    // The window goes to the corner of the screen at its first showing only, so later ones keep
    // the place that the operator gave it.
    if (shown && !placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().topLeft());
    }
    // The frame is known once the window manager has put the window in it, which moves the window.
    if (shown || event->type() == QEvent::Move)
        FitInFrame();
    return QMainWindow::event(event);
}

void Pool::FitInFrame() {
    // Before the native window exists there is no handle, and the frame counts as zero. Once the
    // size fits, the comparison below makes further move events do nothing.
    const QSize client = ToQSize(WholeSize()).shrunkBy(windowHandle() ? windowHandle()->frameMargins() : QMargins());
    if (client != size())
        setFixedSize(client);
}

void Pool::closeEvent(QCloseEvent* event) {
    // Without a closing check the window may close at once. With one, the value starts as false,
    // so a check that fails before it gives an answer keeps the window open.
    bool settled = !mayClose_;
    if (mayClose_)
        state_.errors.Guard("PoolQueryUnload", [&] { settled = mayClose_(); });
    event->setAccepted(settled);
}

void Pool::ShowTable() {
    tablesShown_ = !tablesShown_;
    // This has to be worked out before Arrange, which overwrites the remembered form.
    const bool formChanges = IsSqueezed() != wasSqueezed_;
    Arrange();
    // Arrange restarts the board only when the form changes. Closing the tables without such a
    // change is covered here, so the board is not restarted twice.
    if (!tablesShown_ && !formChanges)
        RestartBoard();
}

void Pool::ToggleBox(Command command) {
    // The command must be one that has a hiding preference, as the pointer is used unchecked. The
    // flag is true when the box is hidden.
    Flag& hidden = *HidingPreference(state_.mysettings, command);
    hidden = !hidden;
    if (command == Command::ToggleBanner && hidden && menus_->IsAdvertising())
        Run(Command::ToggleAdvertising);
    state_.SaveSettings();
}

void Pool::RestartBoard() {
    // The squeezed form hides the board, so there is nothing to scroll.
    if (IsSqueezed())
        emit StopScroll();
    else
        emit StartScroll();
}

void Pool::Arrange() {
    const bool squeezed = IsSqueezed();
    chart_->SetSqueezed(squeezed);
    furniture_->Arrange(squeezed);
    ArrangeTables();

    // Panels arrive one by one through Hold, so any kind may still be absent and is then skipped.
    for (const PanelPlace& place : PanelPlaces)
        if (panels_.contains(place.Kind))
            Place(panels_[place.Kind], squeezed ? place.Squeezed : place.Wide);
    // The late entry panel is placed above but not listed here, so its visibility is left as it
    // is.
    for (const auto& [kind, shown] : {std::pair{Panel::Tables, tablesShown_},
                                      {Panel::Board, !squeezed},
                                      {Panel::BoardTitle, !squeezed},
                                      {Panel::Banner, IsBoxShown(state_, Command::ToggleBanner)},
                                      {Panel::Calculator, IsBoxShown(state_, Command::ToggleCalculator)}})
        if (panels_.contains(kind))
            panels_[kind]->setVisible(shown);

    // The exchange stores the new form and returns the old one, so the board restarts only when
    // the form has changed.
    if (std::exchange(wasSqueezed_, squeezed) != squeezed)
        RestartBoard();
}

void Pool::ArrangeTables() {
    // In the wide form the tables lie over the chart, and only then is the map needed to reach
    // what they hide.
    const bool coversChart = tablesShown_ && !IsSqueezed();
    // The tables end at the right edge in both sizes: 8055 + 3945 = 12000 for the compact window
    // and 11400 + 3960 = 15360 for the full one.
    const TwipsRect cap{state_.IsCompact() ? 8055 : 11400, 0, state_.IsCompact() ? 3945 : 3960,
                        coversChart ? 11205 : 8820};
    if (panels_.contains(Panel::Tables))
        Place(panels_[Panel::Tables], cap);
    Place(miniMap_, TwipsPoint{cap.Left + 420, 9000});
    miniMap_->setVisible(coversChart);
    // Once the map is hidden the operator could no longer move the chart back, so it is returned
    // to its start here. The compact window is left out of this.
    if (!coversChart && !state_.IsCompact())
        miniMap_->Rewind();
    viewport_->MakeRoomForTables(tablesShown_);
    // The compact window keeps the closed icon, even while the tables are shown.
    commandBar_->ShowTablesIcon(tablesShown_ && !state_.IsCompact());
}

} // namespace window
