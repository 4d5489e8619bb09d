/*
 * Shows one table of the hall and turns presses, clicks and drops on it into signals, leaving
 * their meaning to whoever connects to them. Refresh copies the table's open flag, players and
 * race from the tournament record, while RefreshClock is called separately to read the running
 * clock and judge overtime against the minutes per game. The drag handlers share DropAt, so a drag
 * is judged by one rule while it hovers and when it is let go.
 */
#include "play/ui/table_view.h"

#include "base/dates.h"
#include "bracket/races.h"
#include "play/tables.h"
#include "toolkit/art.h"
#include "toolkit/drags.h"
#include "toolkit/form.h"

#include <QDragEnterEvent>
#include <QPainter>
#include <QTimer>

namespace play {

using namespace toolkit;

namespace {

constexpr Color NumberOn{0xC0C000};
constexpr Color NumberOff{0x808080};
constexpr Color InTime{0x00C000};
constexpr Color Overtime{0x00FFFF};

} // namespace

TableView::TableView(AppState& state, int table, QWidget* parent) : QWidget(parent), state_(state), table_(table) {
    setObjectName(Indexed("picTable", table));
    resize(ToQSize({1050, 690}));
    setAcceptDrops(true);

    const Form form(this);
    number_ = form.Caption(Indexed("TabNum", table), {15, 0, 240, 210}, QString::number(table + 1),
                           {.Font = {.Bold = true}, .Ink = NumberOff});
    number_->setToolTip(state.presentation.TableNoun + " number");
    // The clock starts in the in-time colour because overtime_ starts false, and RefreshClock
    // recolours it only when that flag changes.
    clock_ = form.Caption(Indexed("lblTimer", table), {255, 15, 555, 195}, {},
                          {{Face::Terminal, 6.75, true}, InTime, Qt::AlignCenter});
    race_ = form.Caption(Indexed("lblOF", table), {840, 45, 210, 180}, {}, {{.Points = 6.75}, White, Qt::AlignCenter});

    const bool pool = state.presentation.Sport == Sport::Pool;
    const CaptionStyle nameStyle{
        {Face::Sans, 7.5, true}, pool ? Black : White, (pool ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter};
    constexpr int RailWidth = 3;
    for (int seat = 0; seat < 2; ++seat) {
        Label* name = players_[seat] = form.Caption(Indexed(seat == 0 ? "lblP1" : "lblP2", table),
                                                    {30, 255 + 180 * seat, 990, 195}, {}, nameStyle);
        name->setIndent(pool ? RailWidth : 0);
        // The name is looked up at the moment of the press, so the signal carries whoever sits
        // there then, not who did when the view was built.
        Intercept(name, QEvent::MouseButtonPress, [this, seat](QEvent& event) {
            emit PlayerPressed(PlayerAt(seat), static_cast<QMouseEvent&>(event).button());
            return true;
        });
        // The release is taken here too. Otherwise it would pass up to the table, whose
        // mouseReleaseEvent would count it as a click on the table.
        Intercept(name, QEvent::MouseButtonRelease, [](QEvent&) { return true; });
    }
    AddHelp();
    Refresh();
}

void TableView::AddHelp() {
    const QString& noun = state_.presentation.TableNoun;
    // The lambda keeps its own copy of the noun, so it does not depend on the reference above. The
    // race is read at each click, which lets the same label explain a race in progress or an empty
    // triangle.
    race_->OnClick([this, noun] {
        state_.prompts.Tell(state_.mytour.TableRace[table_] >= 1
                                ? "This is the currently ongoing race taking place at this " + noun + "."
                                : QString("The current race is represented within this triangle when 2 players are "
                                          "assigned to this %1.  (Which is accomplished by dragging their %1 icon to "
                                          "this %1.")
                                      .arg(noun));
    });
    clock_->OnClick([this, noun] {
        state_.prompts.Tell(
            QString("This %1 timer starts when a %1 icon is dragged to a free %1.  If the time at the %1 "
                    "is excessive (based on the averaged time per game set at the bottom), the timer's "
                    "digits will turn Yellow and a beep will sound.")
                .arg(noun));
    });
}

QString TableView::PlayerAt(int seat) const {
    return (seat == 0 ? state_.mytour.TablePlayer1 : state_.mytour.TablePlayer2)[table_].Trimmed();
}

void TableView::Refresh() {
    const TourRecord& tour = state_.mytour;
    if (std::exchange(lit_, tour.TableOpen[table_]) != lit_) {
        SetForeColor(number_, lit_ ? NumberOn : NumberOff);
        update();
    }
    const bool busy = IsBusy(tour, table_);
    for (int seat = 0; seat < 2; ++seat)
        players_[seat]->setText(PlayerAt(seat));
    // Hiding these labels also affects drops: childAt finds only visible children, so on a free
    // table their places count as the table itself.
    for (Label* label : {players_[0], players_[1], clock_})
        label->setVisible(busy);
    race_->setText(busy ? QString::number(tour.TableRace[table_]) : "");
}

// Works out the time allowed from the race and the minutes per game. A table without a clock is
// treated as race 0 and shows zero time, and the tooltip reads N/A when no allowance comes back.
bool TableView::RefreshClock() {
    const std::optional<int> seconds = state_.clocks.Seconds(table_);
    const int race = seconds ? state_.mytour.TableRace[table_] : 0;
    const std::optional<int> allowed = bracket::TimeAllowed(race, state_.mytour.MinutesPerGame);
    clock_->setText(HoursAndMinutes(seconds.value_or(0)));
    clock_->setToolTip("Time allowed: " + (allowed ? HoursAndMinutes(*allowed) : "N/A"));

    // Going over is strict: with 2400 seconds allowed, 2400 is still in time and 2401 is over. A
    // missing clock compares below any allowance, so it is not overtime.
    const bool overtime = allowed && seconds > allowed;
    if (std::exchange(overtime_, overtime) == overtime)
        return false;
    SetForeColor(clock_, overtime ? Overtime : InTime);
    // Reached only when the flag has flipped. Going over gives true once, so the caller does not
    // buzz again at each tick, and coming back within time gives false.
    return overtime;
}

void TableView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The art is 15 twips taller than the widget, so its bottom edge is cut off.
    PaintArt(painter, ToQRect({0, 0, 1050, 705}), state_.presentation.Art(lit_ ? "table-on" : "table-off"));
}

void TableView::mousePressEvent(QMouseEvent*) {
    // Taking the press brings the release here.
}

// Qt sends the release to the widget that took the press, even when the pointer has left it.
// Letting go outside therefore cancels the click.
void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}

std::optional<Dragged> TableView::DropAt(QPoint position, const QMimeData* data) const {
    const QWidget* under = childAt(position);
    // The clock can be found here only while the table is busy, but the number and race labels
    // refuse drops on a free table as well.
    if (under == number_ || under == race_ || under == clock_)
        return std::nullopt;
    // A rack is tested first and is taken on the players' names too, unlike a dragged player.
    if (DraggedSlot(data, Dragged::Rack))
        return Dragged::Rack;
    // A name dropped on the players of a busy table is let fall; the table itself explains what to drag.
    if (DraggedSlot(data, Dragged::Player) && under != players_[0] && under != players_[1])
        return Dragged::Player;
    return std::nullopt;
}

void TableView::dragEnterEvent(QDragEnterEvent* event) {
    // A drag may enter over a label that refuses it, so entering is judged by position just like
    // moving.
    dragMoveEvent(event);
}

void TableView::dragMoveEvent(QDragMoveEvent* event) {
    if (DropAt(event->position().toPoint(), event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TableView::dropEvent(QDropEvent* event) {
    const std::optional<Dragged> dropped = DropAt(event->position().toPoint(), event->mimeData());
    if (!dropped) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The slot is read now because the event and its data may be gone by the time the timer fires.
    const std::optional<int> rack = DraggedSlot(event->mimeData(), Dragged::Rack);
    // The drop may raise a message, which has to wait until the drag is over.
    QTimer::singleShot(0, this, [this, rack] {
        // DropAt lets through only racks and players, so a drop without a rack slot is a player.
        if (rack)
            emit RackDropped(*rack);
        else
            emit PlayerDropped();
    });
}

} // namespace play
