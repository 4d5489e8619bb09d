/*
 * Shows the result rows that `HistoryRows` makes from a player record, in a read-only table
 * without selection or focus. The order of the header labels, the column numbers and the cells of
 * a row must agree.
 */
#include "players/ui/history_list.h"

#include "players/player_form.h"
#include "toolkit/theme.h"

#include <QHeaderView>

namespace players {
namespace {

enum { TournamentColumn = 1, PrizeColumn = 3 };

} // namespace

HistoryList::HistoryList(QWidget* parent) : QTreeWidget(parent) {
    setFont(toolkit::ToQFont({.Points = 7.5}));
    setHeaderLabels({"Date", "Tournament", "Place", "Prize"});
    headerItem()->setTextAlignment(PrizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With its size hint ignored, the list takes whatever room the layout gives it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    header()->setFont(font());
    header()->setFixedHeight(16);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would undo it. The tournament name takes the
    // width that the other columns leave.
    header()->setSectionResizeMode(TournamentColumn, QHeaderView::Stretch);
}

void HistoryList::Show(const PlayerRecord& player) {
    // Clearing deletes the previous player's items, which the tree owns; the new ones belong to it
    // through their parent.
    clear();
    for (const QStringList& row : HistoryRows(player))
        (new QTreeWidgetItem(this, row))->setTextAlignment(PrizeColumn, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace players
