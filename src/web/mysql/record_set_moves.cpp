/*
 * Moves the current position of a record set over its live rows, stepping past deleted ones. The
 * named moves go through MoveToEnd or Step, these find their target with NextLiveRow, and MoveTo
 * then sets the position and settles pending edits. The position may rest on an edge outside the
 * rows, and trying to go further from there is an error.
 */
#include "web/mysql/record_set.h"
#include "web/mysql/sql_value.h"

namespace web::mysql {

int MYSQL_RS::AbsolutePosition() const {
    if (result_.RowCount() == 0)
        return NoPosition;
    if (BOF())
        return AtBof;
    return Eof() ? AtEof : position_;
}

void MYSQL_RS::SetAbsolutePosition(int position) {
    RequireOpen("AbsolutePosition");
    // The row is tested before anything changes, so a refused position leaves both the current row
    // and its edits alone.
    if (!result_.HasRow(position) || IsRowDeleted(position))
        throw ClientError(Misuse::InvalidPosition, "AbsolutePosition");
    MoveTo(position);
}

void MYSQL_RS::SetBookmark(int bookmark) {
    // A bookmark is simply a row number. The test is made here too, so that a closed set is
    // reported under this name.
    RequireOpen("Bookmark");
    SetAbsolutePosition(bookmark);
}

BookmarkOrder MYSQL_RS::CompareBookmarks(const QVariant& first, const QVariant& second) {
    const auto isObject = [](const QVariant& value) {
        // Null is a pointer type to Qt as well, so it is ruled out first.
        return !IsNull(value) && value.metaType().flags().testFlag(QMetaType::IsPointer);
    };
    if (isObject(first) || isObject(second))
        return BookmarkOrder::NotComparable;
    const std::partial_ordering order = CompareValues(first, second);
    if (std::is_eq(order))
        return BookmarkOrder::Equal;
    return std::is_gt(order) ? BookmarkOrder::Greater : BookmarkOrder::Less;
}

/// The position changes first, so a change that is written on running off the rows fails for want of a current row.
void MYSQL_RS::MoveTo(int row) {
    position_ = row;
    SettleEdits();
}

/// The nearest row beyond `row` that is not deleted, or else the edge.
int MYSQL_RS::NextLiveRow(int row, Direction direction) const {
    // It steps before it tests, so the starting row is never its own answer. With rows 2 and 3
    // deleted, going forward from 1 gives 4.
    do
        row += direction;
    while (IsRowDeleted(row));
    return result_.HasRow(row) ? row : Edge(direction);
}

void MYSQL_RS::MoveToEnd(Direction end, const char* source) {
    RequireOpen(source);
    if (RecordCount() == 0) {
        position_ = Edge(end);
        throw ClientError(Misuse::NoCurrentRecord, source);
    }
    // The search starts on the edge and comes inward: if row 5 of 5 is deleted, moving to the last
    // row lands on 4.
    MoveTo(NextLiveRow(Edge(end), end == Forward ? Backward : Forward));
}

void MYSQL_RS::Step(Direction direction, const char* source) {
    RequireOpen(source);
    // Stepping off the last live row onto the edge is allowed and ends loops quietly. A further
    // step from the edge is what throws.
    if (IsPastEnd(direction)) {
        position_ = Edge(direction);
        throw ClientError(Misuse::NoCurrentRecord, source);
    }
    MoveTo(NextLiveRow(position_, direction));
}

void MYSQL_RS::MoveFirst() {
    MoveToEnd(Backward, "MoveFirst");
}

void MYSQL_RS::MoveLast() {
    MoveToEnd(Forward, "MoveLast");
}

void MYSQL_RS::MovePrevious() {
    Step(Backward, "MovePrevious");
}

void MYSQL_RS::MoveNext() {
    Step(Forward, "MoveNext");
}

void MYSQL_RS::Move(int numRecords, int start) {
    RequireOpen("Move");
    if (RecordCount() == 0)
        throw ClientError(Misuse::NoCurrentRecord, "Move");
    // Returns before `start` is looked at, so a move by 0 goes nowhere whatever start is given.
    if (numRecords == 0)
        return;

    const Direction direction = numRecords > 0 ? Forward : Backward;
    // A negative start is refused going forward, and ignored going backward.
    if (direction == Forward ? start != 0 : start > 0)
        SetAbsolutePosition(start);
    else if (IsPastEnd(direction))
        throw ClientError(Misuse::NoCurrentRecord, "Move");
    // `moved` counts in the sign of the direction, so -2 from row 5 passes 4 and stops on 3.
    // Running onto the edge ends the move early without an error.
    for (int moved = 0; moved != numRecords && !IsPastEnd(direction); moved += direction)
        Step(direction, "Move");
}

} // namespace web::mysql
