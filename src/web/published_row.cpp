/*
 * Turns one list of columns into the pieces of an INSERT, names and values in matching order, or
 * of an UPDATE, name and value paired.
 */
#include "web/published_row.h"

namespace web {

QString Quoted(const mysql::MYSQL_CONNECTION& connection, const QString& value) {
    return u'"' + connection.Esc(value) + u'"';
}

QStringList ColumnNames(const PublishedRow& row) {
    QStringList names;
    for (const Column& column : row)
        names << column.Name;
    return names;
}

QString ValueList(const mysql::MYSQL_CONNECTION& connection, const PublishedRow& row) {
    QStringList values;
    for (const Column& column : row)
        values << Quoted(connection, column.Value);
    return values.join(u',');
}

// The key is left out because it picks the row rather than being rewritten. With "=" as `equals`,
// two columns come out as Tour="Open",Min="08".
QString Assignments(const mysql::MYSQL_CONNECTION& connection, const PublishedRow& row, const QString& key,
                    const QString& equals) {
    QStringList assignments;
    for (const Column& column : row) {
        if (column.Name != key)
            assignments << column.Name + equals + Quoted(connection, TrimBlanks(column.Value));
    }
    return assignments.join(u',');
}

} // namespace web
