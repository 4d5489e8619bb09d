/*
 * Searches one column of a record set for a value, forward or backward over the live rows. The
 * four public searches differ in where they start and which way they go, and Find does the work
 * for all of them.
 */
#include "web/mysql/record_set.h"
#include "web/mysql/sql_value.h"

namespace web::mysql {

int MYSQL_RS::FindFirst(const QVariant& field, const QVariant& data, FindMethod method) {
    return Find(Edge(Backward), Forward, field, data, method, "FindFirst");
}

int MYSQL_RS::FindLast(const QVariant& field, const QVariant& data, FindMethod method) {
    return Find(Edge(Forward), Backward, field, data, method, "FindLast");
}

int MYSQL_RS::FindNext(const QVariant& field, const QVariant& data, FindMethod method) {
    return Find(position_, Forward, field, data, method, "FindNext");
}

int MYSQL_RS::FindPrevious(const QVariant& field, const QVariant& data, FindMethod method) {
    return Find(position_, Backward, field, data, method, "FindPrevious");
}

int MYSQL_RS::Find(int after, Direction direction, const QVariant& field, const QVariant& data, FindMethod method,
                   const char* source) {
    RequireOpen(source);
    // Comes before the field is looked up, so a wrong field name in an empty set gives NotFound
    // and no error.
    if (RecordCount() == 0)
        return NotFound;
    const int column = SearchColumn(field, source);
    // Edits are settled while the position still stands on the row they belong to, and even when
    // the search then finds nothing.
    if (method == FindMethod::Move)
        SettleEdits();

    // The starting row itself is not examined, so repeating FindNext goes on to the next match.
    int row = NextLiveRow(after, direction);
    // Texts must agree in letter case too, and Null as `data` matches no row, because that
    // comparison is unordered.
    while (result_.HasRow(row) && !std::is_eq(CompareValues(ShownValue(row, column), data)))
        row = NextLiveRow(row, direction);
    if (!result_.HasRow(row))
        return NotFound;
    if (method != FindMethod::TestOnly)
        position_ = row;
    return row;
}

int MYSQL_RS::SearchColumn(const QVariant& field, const char* source) const {
    const int column = result_.ColumnIndexOf(field.toString().trimmed());
    // Find needs a real column, so the -1 of an unknown name or number becomes an error here.
    if (column < 0)
        throw ClientError(Misuse::InvalidField, source);
    return column;
}

} // namespace web::mysql
