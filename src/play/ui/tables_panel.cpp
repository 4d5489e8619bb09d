/*
 * Lays out the hall's identity, a grid of tables and the game-time list, and connects each table's
 * signals to a command or to a signal of the panel. A change of the tournament refreshes the
 * tables, the list and the clocks, while a change of the hall refreshes only the identity lines. A
 * timer also drives the clocks between changes, and the views report who has just gone over time
 * so that the panel can sound one buzz for them all.
 */
#include "play/ui/tables_panel.h"

#include "base/numbers.h"
#include "bracket/live_bracket.h"
#include "play/table_commands.h"
#include "play/ui/table_view.h"
#include "toolkit/form.h"
#include "tournament/state_line.h"

#include <QComboBox>

namespace play {

using namespace toolkit;
using namespace std::chrono_literals;

namespace {

constexpr int PanelWidth = 3960;
constexpr int IdentityHeight = 1065;

/// A list that says so, on opening, when its tournament is closed.
class GameTimeList : public QComboBox {
public:
    GameTimeList(AppState& state, QWidget* parent) : QComboBox(parent), state_(state) {}

    // The list opens even when the tournament is closed, as the result of the check is not used
    // here.
    void showPopup() override {
        tournament::RefuseIfClosed(state_);
        QComboBox::showPopup();
    }

private:
    AppState& state_;
};

} // namespace

TablesPanel::TablesPanel(AppState& state, Simulator& simulator, QWidget* parent)
    : QWidget(parent), state_(state), simulator_(simulator) {
    setObjectName("Cap");
    SetBackColor(this, Black);
    AddIdentity();

    // In compact mode the area starts at the top and, being created after the identity lines, lies
    // over them with its black background.
    auto* area = Form(this).Put<QWidget>("CapTable", {0, state.IsCompact() ? 0 : IdentityHeight, PanelWidth, 7755});
    SetBackColor(area, Black);
    for (int table = 0; table < TableCount; ++table)
        AddTable(table, area);
    AddGameTime(area);

    clockTimer_.setObjectName("Timer5");
    // A match that runs over may be noticed up to ten seconds late.
    clockTimer_.start(10s);
    connect(&clockTimer_, &QTimer::timeout, this, &TablesPanel::RefreshClocks);
    connect(&state, &AppState::TourChanged, this, &TablesPanel::Refresh);
    connect(&state, &AppState::HallChanged, this, &TablesPanel::RefreshIdentity);
    // The signals tell only of later changes, so the panel fills itself once here. The tables and
    // the list must exist by now, since Refresh uses them unchecked.
    Refresh();
    RefreshIdentity();
}

void TablesPanel::AddIdentity() {
    const Form form(this);
    identity_[0] =
        form.Caption("lblHID_0", {0, 0, PanelWidth, 285}, {}, {{Face::Serif, 12, true}, Brass, Qt::AlignCenter});
    for (int line = 1; line < std::ssize(identity_); ++line) {
        identity_[line] = form.Caption(Indexed("lblHID", line), {0, 90 + 195 * line, PanelWidth, 195}, {},
                                       {{}, Ivory, Qt::AlignCenter});
    }
}

void TablesPanel::AddTable(int table, QWidget* area) {
    constexpr int Columns = 3;
    TableView* view = tables_[table] = new TableView(state_, table, area);
    // Tables fill the grid row by row: table 4 falls in column 1 of row 1, at 1410, 795.
    Place(view, TwipsPoint{180 + 1230 * (table % Columns), 105 + 690 * (table / Columns)});

    ErrorReporter& errors = state_.errors;
    connect(view, &TableView::Clicked, this,
            errors.Guarded("PicTableC", [this, table] { ClickTable(state_, simulator_, table); }));
    connect(view, &TableView::PlayerDropped, this, [this] { RefusePlayerDrop(state_); });
    connect(view, &TableView::PlayerPressed, this, &TablesPanel::PressPlayer);
    connect(view, &TableView::RackDropped, this, [this, table](int slot) {
        state_.errors.Guard("PicTableDG", [&] {
            if (DropMatch(state_, simulator_, table, slot))
                emit MatchPlaced(slot);
        });
    });
}

void TablesPanel::AddGameTime(QWidget* area) {
    const Form form(area);
    form.Caption("Label4", {2640, 7065, 840, 225}, "Game time", {{}, Ivory});
    minutes_ = form.Put<GameTimeList>("cmbTimeA", {2640, 7335, 1155, 315}, state_);
    minutes_->setFont(ToQFont({}));
    // The keyboard belongs to the calculator, whose digits would otherwise change the choice.
    minutes_->setFocusPolicy(Qt::NoFocus);
    for (int minutes = MinutesPerGameStep; minutes <= MostMinutesPerGame; minutes += MinutesPerGameStep)
        minutes_->addItem(TwoDigits(minutes) + " min.", minutes);
    // Qt emits activated only for a choice by the user, so setting the index in Refresh does not
    // write the value back.
    connect(minutes_, &QComboBox::activated, this, state_.errors.Guarded("cmbTimeAC", [this] {
        ChooseMinutesPerGame(state_, minutes_->currentData().toInt());
    }));

    // The text only describes the reckoning, which bracket::TimeAllowed does, so the two must be
    // kept in step. By its last rule a race to 5 counts as 8 games.
    const QString help =
        "Select the average time required to play one game, and the timer's digits above the " +
        state_.presentation.TableNounLong +
        "s will turn yellow when reasonnable duration is exceeded, which is determined as follow...\n\n"
        "-Race to 1: 1 game\n-Race to 2: 3 games\n-All others: ((Race * 2) - 2) games\n\n"
        "(Point your mouse at the timer to reveal the time allowed.)";
    Place(MakeHelpMark("imaHelp_1", area, state_.prompts, help), {3540, 7050, 240, 240});
}

void TablesPanel::Refresh() {
    for (TableView* view : tables_)
        view->Refresh();
    // A value that is not in the list gives index -1, which leaves the list without a choice.
    minutes_->setCurrentIndex(minutes_->findData(state_.mytour.MinutesPerGame));
    RefreshClocks();
}

void TablesPanel::RefreshIdentity() {
    // The index is not checked, so there must be no more lines than identity_ has labels.
    for (int line = 0; const QString& text : IdentityLines(state_.myhall))
        identity_[line++]->setText(text);
}

void TablesPanel::RefreshClocks() {
    bool buzz = false;
    for (TableView* view : tables_)
        buzz |= view->RefreshClock();
    // The views have already noted the overtime, so switching the buzz on later does not sound it
    // for matches that were over before.
    if (buzz && state_.mysettings.OvertimeBuzz)
        state_.PlaySoundRes(SoundId::OvertimeBuzz);
}

void TablesPanel::PressPlayer(const QString& alias, Qt::MouseButton button) {
    // The closed check comes first, so it applies to a press of any button, not just the right
    // one.
    if (tournament::RefuseIfClosed(state_) || button != Qt::RightButton || simulator_.IsRunning())
        return;
    if (const std::optional<int> slot = bracket::LiveBracket(state_).PlayingSlotOf(alias))
        emit PlayerMenuRequested(*slot);
}

} // namespace play
