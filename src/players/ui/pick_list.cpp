/*
 * Draws lines of text supplied by a callback and turns clicks and cursor keys into Picked
 * requests. The owner answers by calling ShowLines with the row to mark, and that call is what
 * moves the selection. The model holds just a line count and fetches the texts through the
 * callback, so the owner's data must be up to date before ShowLines is called.
 */
#include "players/ui/pick_list.h"

#include "toolkit/theme.h"

#include <QAbstractListModel>
#include <QKeyEvent>

namespace players {

class PickList::Lines : public QAbstractListModel {
public:
    Lines(std::function<QString(int)> line, QObject* parent) : QAbstractListModel(parent), line_(std::move(line)) {}

    // A model reset makes the view drop its current line and selection, so ShowLines sets both
    // again afterwards.
    void SetCount(int count) {
        beginResetModel();
        count_ = count;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }

    QVariant data(const QModelIndex& index, int role) const override {
        // A view asks for the current line's text even when no line is current.
        if (role != Qt::DisplayRole || !index.isValid() || index.model() != this || index.row() >= count_)
            return {};
        return line_(index.row());
    }

private:
    std::function<QString(int)> line_;
    int count_ = 0;
};

PickList::PickList(std::function<QString(int row)> line, QWidget* parent)
    : QListView(parent), lines_(new Lines(std::move(line), this)) {
    setModel(lines_);
    setFont(toolkit::ToQFont({.Family = Face::Courier, .Points = 8.25}));
    setTextElideMode(Qt::ElideNone);
    setUniformItemSizes(true);
    setAlternatingRowColors(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

// The old selection is swapped out before comparing, so `moved` is true only for a real change. A
// refresh with the same row thus skips the scroll below.
void PickList::ShowLines(int count, std::optional<int> selected) {
    const bool moved = std::exchange(selected_, selected) != selected;
    if (count != lines_->rowCount({}))
        lines_->SetCount(count);
    const QModelIndex current = selected ? lines_->index(*selected) : QModelIndex();
    // NoUpdate moves the current line without touching the selection. The next call then replaces
    // the selection, or empties it when the index is invalid.
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    if (moved && selected)
        scrollTo(current);
    // With an unchanged count the model signals nothing, though the texts may differ, so the
    // repaint has to be asked for here.
    viewport()->update();
}

// The base class isn't called, since it would move the selection itself. A click below the last
// line does nothing.
void PickList::mousePressEvent(QMouseEvent* event) {
    if (const QModelIndex index = indexAt(event->position().toPoint()); index.isValid())
        emit Picked(index.row());
}

void PickList::keyPressEvent(QKeyEvent* event) {
    static const QHash<int, CursorAction> Moves{{Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},
                                                {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
                                                {Qt::Key_Home, MoveHome},     {Qt::Key_End, MoveEnd}};
    if (!Moves.contains(event->key())) {
        // An ignored key event goes on to the parent widget, so other keys still work there.
        event->ignore();
        return;
    }
    // moveCursor only works out the target from the current line. The row is then asked for, just
    // as with a click.
    if (const QModelIndex index = moveCursor(Moves[event->key()], Qt::NoModifier); index.isValid())
        emit Picked(index.row());
}

} // namespace players
