/*
 * Drives the whole program with random clicks, keys and menu choices, and fails if anything has
 * reached the error window. Each evening builds a RandomHall from a seed, opens one of its three
 * tournaments and lets a Monkey spend its actions from a timer-driven loop. The choices here and
 * the answers to prompts draw on the hall's one random generator, so a seed repeats a run only
 * while the order of draws stays the same.
 */
#include "bracket/statuses.h"
#include "endurance/random_hall.h"
#include "support/drags.h"
#include "support/gestures.h"
#include "toolkit/placing.h"
#include "tournament/loading.h"
#include "window/ui/chart.h"
#include "window/ui/pool.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A popup comes before a modal dialog, because an open menu or list takes the input even with a
// dialog beneath it. Null leaves only the main window to act on.
QWidget* FrontModal() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
}

/// Clicks and types at random in whichever window is in front.
class Monkey {
public:
    Monkey(RandomHall& hall, int actions) : hall_(hall), pool_(*hall.program->pool), actionsLeft_(actions) {}

    void Run() {
        ShowWindow(pool_);
        Schedule();
        loop_.exec();
    }

private:
    // Each call uses up a draw, so adding, removing or reordering one changes all that follows for
    // the same seed.
    bool OneIn(int chances) { return hall_.random.Between(1, chances) == 1; }

    /// The next action is on its way before this one begins, which may open a window and wait for it to close.
    void Schedule() {
        // With the loop as its context, a shot still pending when the Monkey is destroyed is
        // dropped along with it.
        QTimer::singleShot(0, &loop_, [this] {
            // Running out of actions isn't enough to stop: windows still open are dismissed one a
            // shot, so that nested event loops unwind before this one quits.
            if (actionsLeft_ <= 0 && !FrontModal())
                return loop_.quit();
            Schedule();
            // At 20 seconds a step, 500 actions cover 10000 seconds, a little under three hours of
            // play.
            hall_.disk.clock.Advance(20s);
            if (actionsLeft_-- > 0)
                Act();
            else
                Dismiss(*FrontModal());
        });
    }

    // A dialog ends with Rejected, so code waiting on its exec takes the path of a cancel.
    static void Dismiss(QWidget& window) {
        if (auto* dialog = qobject_cast<QDialog*>(&window))
            dialog->done(QDialog::Rejected);
        else
            window.close();
    }

    void Act() {
        // Input goes to the front window and not to one that it blocks. Closing a dialog about
        // once in 60 turns makes it unlikely that a single one uses up the run.
        QWidget* front = FrontModal();
        if (!front)
            return ActOnMainWindow();
        if (!front->isActiveWindow())
            front->activateWindow();
        if (auto* menu = qobject_cast<QMenu*>(front))
            ChooseFrom(*menu);
        else if (front->windowType() == Qt::Popup || OneIn(60))
            OneIn(4) ? Dismiss(*front) : static_cast<void>(front->close());
        else
            UseControl(*front);
    }

    void ActOnMainWindow() {
        // Brings the window back if an earlier action has hidden or closed it.
        pool_.show();
        const TourRecord& tour = hall_.state.mytour;
        const std::optional<int> waiting = bracket::UpdateStatus(tour).NextCall;
        if (OneIn(8)) {
            const QMenu* menu = hall_.Any(pool_.menuBar()->actions())->menu();
            if (QAction* item = menu ? hall_.Any(menu->actions()) : nullptr; item && item->isVisible())
                item->trigger();
        } else if (waiting && OneIn(10) && !tour.Closed) {
            // The picture is picked without asking whether its table is free, so drops on occupied
            // tables are tried too.
            Drop(Find(pool_, "picTable_" + QString::number(hall_.random.Between(0, 3))), toolkit::Dragged::Rack,
                 *waiting);
        } else if (OneIn(3)) {
            PressSlot();
        } else {
            UseControl(pool_);
        }
    }

    /// Mostly a slot that holds a match, since those have the most to offer.
    void PressSlot() {
        auto& chart = Find<window::Chart>(pool_, "PicMain");
        int slot = hall_.random.Between(1, SlotCount);
        const SlotState wanted = OneIn(3) ? SlotState::Finished : SlotState::InProgress;
        // Walks on from the random slot to one in the wanted state, wrapping from SlotCount to 1.
        // SlotCount steps lead back to the start, so the first pick stands if none qualifies. One
        // turn in five skips the search.
        for (int tries = OneIn(5) ? 0 : SlotCount; tries > 0 && hall_.state.mytour.SlotState[slot] != wanted; --tries)
            slot = slot % SlotCount + 1;
        if (const auto& place = chart.Layout().Slots[slot])
            QTest::mouseClick(&chart, Qt::RightButton, {}, toolkit::ToQRect(*place).center());
    }

    void ChooseFrom(QMenu& menu) {
        menu.setActiveAction(hall_.Any(menu.actions()));
        // The key may run an action that destroys the menu, so only this guarded pointer is used
        // afterwards.
        const QPointer<QMenu> open = &menu;
        QTest::keyClick(&menu, Qt::Key_Return);
        if (open && OneIn(5))
            open->close();
    }

    void UseControl(QWidget& window) {
        QList<QWidget*> controls = window.findChildren<QWidget*>();
        // findChildren also returns controls on hidden pages and in child windows. Empty ones must
        // go because ClickOn draws from 0 to width - 1.
        controls.removeIf([&](QWidget* control) {
            return !control->isVisible() || !control->isEnabled() || control->window() != &window ||
                   control->size().isEmpty();
        });
        if (controls.isEmpty())
            return;
        // Plain labels outnumber everything else.
        QWidget* control = hall_.Any(controls);
        for (int tries = 0; tries < 3 && control->focusPolicy() == Qt::NoFocus; ++tries)
            control = hall_.Any(controls);

        if (control->focusPolicy() != Qt::NoFocus)
            control->setFocus(Qt::MouseFocusReason);
        if (auto* list = qobject_cast<QComboBox*>(control); list && list->count() > 0 && !OneIn(10)) {
            list->setCurrentIndex(hall_.random.Between(0, list->count() - 1));
            // Qt emits activated for a user's choice but not for setCurrentIndex, so handlers of
            // that signal would not run without this.
            emit list->activated(list->currentIndex());
        } else if (qobject_cast<QLineEdit*>(control) || OneIn(10)) {
            TypeInto(control);
        } else {
            auto* view = qobject_cast<QAbstractItemView*>(control);
            // An item view takes mouse events on its viewport; a click sent to the view itself
            // would miss the items.
            ClickOn(view ? view->viewport() : control);
        }
    }

    void TypeInto(QPointer<QWidget> control) {
        static const QStringList texts{"",
                                       "0",
                                       "1",
                                       "3",
                                       "12.5",
                                       "25",
                                       "100",
                                       "99999999999",
                                       "1,2.3",
                                       "-7",
                                       "+2/6",
                                       "Ann",
                                       "Bye",
                                       "a@b.co",
                                       "<b>&x %1",
                                       "7*",
                                       "A rather long text, indeed, for a field"};
        constexpr std::array Keys{Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Up,
                                  Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Delete};
        if (!OneIn(4))
            QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : hall_.Any(texts)) {
            // Any key may close the window and destroy the control, hence the test before each
            // one.
            if (control)
                QTest::keyClick(control, character.toLatin1());
        }
        if (control && !OneIn(4))
            QTest::keyClick(control, hall_.Any(Keys), OneIn(8) ? Qt::ControlModifier : Qt::NoModifier);
    }

    void ClickOn(QWidget* control) {
        QPoint where(hall_.random.Between(0, control->width() - 1), hall_.random.Between(0, control->height() - 1));
        // A check box may be far wider than the part that answers a click, so buttons are hit near
        // the left edge: one of 80 by 24 at (6, 12).
        if (qobject_cast<QAbstractButton*>(control))
            where = {std::min(6, control->width() / 2), control->height() / 2};
        const QPointer<QWidget> clicked = control;
        QTest::mouseClick(control, OneIn(8) ? Qt::RightButton : Qt::LeftButton, {}, where);
        if (clicked && clicked->isVisible() && OneIn(10))
            QTest::mouseDClick(control, Qt::LeftButton, {}, where);
    }

    RandomHall& hall_;
    window::Pool& pool_;
    int actionsLeft_;
    QEventLoop loop_;
};

} // namespace

TEST(Monkey, NeitherCrashesTheProgramNorRaisesTheErrorWindow) {
    constexpr int ActionsPerEvening = 500;
    // Rounds counts actions, not evenings: 1500 gives three evenings, 1501 would give four.
    for (int evening = 0; evening * ActionsPerEvening < Rounds(1500); ++evening) {
        const quint32 seed = Seed() + evening;
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Remainders by 4 and by 3 pair each hall size with each tournament once in twelve
        // consecutive seeds; seed 5 gives 12 players and the closed event.
        RandomHall hall(seed, std::array{5, 12, 33, 8}[seed % 4]);
        tournament::OpenTour(hall.state, hall.disk.DataPath(RandomHall::Tournaments[seed % 3]));

        Monkey(hall, ActionsPerEvening).Run();

        EXPECT_THAT(hall.errors, IsEmpty());
    }
}
