// Every list and grid of the program takes the keys of a list, empty or filled, whatever is current in it or not.

#include "app/program.h"
#include "operator.h"
#include "players/player_fixtures.h"
#include "players/teams.h"
#include "stats/season_hall.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace app {
namespace {

/// The keys that a list or grid answers itself: copy, the moves, and the keys that choose, delete or search.
void PressListKeys(QAbstractItemView& view) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[]{{Qt::Key_C, Qt::ControlModifier},
                                                           {Qt::Key_Home, {}},
                                                           {Qt::Key_End, {}},
                                                           {Qt::Key_PageDown, {}},
                                                           {Qt::Key_PageUp, {}},
                                                           {Qt::Key_Down, {}},
                                                           {Qt::Key_Right, {}},
                                                           {Qt::Key_Up, {}},
                                                           {Qt::Key_Left, {}},
                                                           {Qt::Key_Space, {}},
                                                           {Qt::Key_Return, {}},
                                                           {Qt::Key_Delete, {}},
                                                           {Qt::Key_B, {}},
                                                           {Qt::Key_End, {}},
                                                           {Qt::Key_C, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : keys)
        QTest::keyClick(&view, key, modifiers);
}

/// A view asks its model for the current item's text even when nothing is current, as Copy does. Headers beyond the
/// columns are only asked: Qt's own models number them.
void AskForWhatIsNotThere(const QAbstractItemModel& model) {
    for (const int role : {Qt::DisplayRole, Qt::TextAlignmentRole, Qt::ToolTipRole})
        EXPECT_EQ(model.data(QModelIndex(), role), QVariant()) << role;
    for (const int section : {-1, model.columnCount()})
        model.headerData(section, Qt::Horizontal);
}

/// A drop-down list's own list belongs to its box, and a grid's header to its grid.
bool IsPartOfAnother(const QWidget& view) {
    if (qobject_cast<const QHeaderView*>(&view))
        return true;
    for (const QWidget* parent = view.parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QComboBox*>(parent))
            return true;
    return false;
}

/// Gives the keys to every list and grid of the window, and the names of those that took them.
QStringList PressInEveryList(QWidget& window) {
    QStringList names;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (view->window() != &window || IsPartOfAnother(*view))
            continue;
        SCOPED_TRACE(view->objectName().toStdString());
        PressListKeys(*view);
        AskForWhatIsNotThere(*view->model());
        names << view->objectName();
    }
    return names;
}

void ClickRow(const QTableView& grid, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, 0)).center());
}

TEST(ListKeys, EveryEmptyListTakesTheKeysOfAList) {
    TestHall hall;
    hall.SetUpEvent();
    hall.Tour().Calcutta = YesNoOption::Yes;
    hall.SaveAs();
    Program program(hall.state);
    ShowWindow(*program.pool);

    Open(*program.pool, "mnuCompiler", [](QWidget& window) {
        EXPECT_THAT(PressInEveryList(window), UnorderedElementsAre("Grid1", "Grid2", "Grid3", "List1", "Dir1"));
    });
    Open(*program.pool, "mnuTourSet", [](QWidget& window) {
        EXPECT_THAT(PressInEveryList(window), UnorderedElementsAre("List1", "List2", "List3", "lstMember"));
    });
    Open(*program.pool, "mnuCalcMan", [](QWidget& window) {
        EXPECT_THAT(PressInEveryList(window), UnorderedElementsAre("lstPLR", "lstHist", "cmbPlayer"));
    });
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
}

/// Two tournaments played and a third drawn, with a Calcutta; a team with members and one without.
struct FilledLists : SeasonHall {
    FilledLists() {
        PlayTwoTournaments();
        const int sharks = AddRecord(*this, "Sharks", players::Sex::Male, true);
        AddRecord(*this, "Jets", players::Sex::Male, true);
        for (const int member : {1, 2})
            players::AddMember(state, sharks, member);
        Enrol("autumn.tor", EliminationFormat::Double, {1, 2, 3, 4, 5, 6});
        Tour().Calcutta = YesNoOption::Yes;
        Tour().RandomizeCount = 1;
    }

    /// Where the player's name first stands on the chart.
    int SlotNamed(const QString& alias) {
        int slot = 1;
        while (slot < SlotCount && Tour().SlotName[slot].Trimmed() != alias)
            ++slot;
        return slot;
    }
};

TEST_F(FilledLists, EveryFilledListTakesTheKeysOfAList) {
    Program program(state);
    window::Pool& pool = *program.pool;
    ShowWindow(pool);

    Open(pool, "mnuCompiler", [this](QWidget& window) {
        EXPECT_THAT(PressInEveryList(window), UnorderedElementsAre("Grid1", "Grid2", "Grid3", "List1", "Dir1"));
        // The tournament in hand has no results yet.
        const auto& tournaments = Find<QTableView>(window, "Grid1");
        const auto& results = Find<QTableView>(window, "Grid2");
        for (int row = 0; row < tournaments.model()->rowCount() && results.model()->rowCount() == 0; ++row)
            ClickRow(tournaments, row);
        ASSERT_GT(results.model()->rowCount(), 0);
        prompts.TakeTexts();
        PressListKeys(Find<QAbstractItemView>(window, "Grid2"));
    });
    Open(pool, "mnuTourSet", [](QWidget& window) {
        for (const char* team : {"Sharks", "Jets"}) {
            if (Find(window, "PicMember").isVisible())
                Click(window, "cmdCloseMember");
            Choose(window, "List1", team);
            Click(window, "cmdMember");
            EXPECT_THAT(PressInEveryList(window), UnorderedElementsAre("List1", "List2", "List3", "lstMember"));
        }
    });
    Draw();
    Open(pool, "mnuCalcMan", [this](QWidget& window) {
        Type(window, "txtWager_0", "A");
        EXPECT_THAT(PressInEveryList(window), UnorderedElementsAre("lstPLR", "lstHist", "cmbPlayer"));
    });
    for (const char* alias : {"Fay", "Ann"}) {
        ChooseFromMenu(pool, SlotNamed(alias), "mnuInfo");
        EXPECT_THAT(PressInEveryList(pool), ElementsAre("lstInfoHistory"));
    }
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

} // namespace
} // namespace app
