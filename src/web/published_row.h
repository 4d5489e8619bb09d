#pragma once

#include "base/text.h"
#include "web/mysql/connection.h"

#include <QStringList>

#include <vector>

namespace web {

struct Column {
    QString Name;
    QString Value;
};

/// What one row of the publishing database receives. Its INSERT and its UPDATE are made from the same list.
using PublishedRow = std::vector<Column>;

enum class Statement { Insert, Update };

/// The web site's way of saying that an optional field is blank.
template <std::size_t Width>
QString OrX(const Text<Width>& field) {
    return field.IsBlank() ? "X" : field.Trimmed();
}

/// `value` between double quotes, which nothing in it can close.
QString Quoted(const mysql::MYSQL_CONNECTION& connection, const QString& value);

QStringList ColumnNames(const PublishedRow& row);

/// The quoted values, separated by commas.
QString ValueList(const mysql::MYSQL_CONNECTION& connection, const PublishedRow& row);

/// Name, `equals` and the trimmed, quoted value of every column but `key`, separated by commas.
QString Assignments(const mysql::MYSQL_CONNECTION& connection, const PublishedRow& row, const QString& key,
                    const QString& equals);

} // namespace web
