#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

struct st_mysql_res;
struct st_mysql_rows;

namespace web::mysql {

/// The server's codes of the column types that get a treatment of their own.
namespace column_type {
constexpr int Date = 10;
constexpr int Time = 11;
constexpr int DateTime = 12;
constexpr int String = 254;
} // namespace column_type

/// A column as the server describes it. The defaults stand for a column that does not exist.
struct FieldDescriptor {
    QString Name;
    /// Empty for a computed column.
    QString Table;
    int Length = 0;
    int Flags = 0;
    int Decimals = 0;
    int Type = column_type::String;

    bool IsPrimaryKey() const;
};

/// Owns the rows of a result, held by the client library. It needs its connection no longer.
/// Rows count from 1 and columns from 0.
class StoredResult {
public:
    /// The result of a closed record set: no rows and no columns.
    StoredResult() = default;
    explicit StoredResult(st_mysql_res* handle);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int FieldCount() const { return static_cast<int>(columns_.size()); }
    bool HasRow(int row) const { return row >= 1 && row <= RowCount(); }
    bool HasColumn(int column) const { return column >= 0 && column < FieldCount(); }

    const FieldDescriptor& Column(int column) const;

    /// The column that `key` gives by number (also as a text that reads as one) or by name; -1 when there is none.
    int ColumnIndexOf(const QVariant& key) const;
    /// The first column of that name in any letter case, even when the name reads as a number; -1 when there is none.
    int ColumnNamed(const QString& name) const;

    /// Text or Null; Empty outside the rows and columns.
    QVariant Value(int row, int column) const;

private:
    struct Release {
        void operator()(st_mysql_res* handle) const;
    };

    void ReadColumns();
    void IndexRows();

    std::unique_ptr<st_mysql_res, Release> handle_;
    std::vector<FieldDescriptor> columns_;
    QHash<QString, int> nameIndex_;
    std::vector<st_mysql_rows*> rows_;
};

} // namespace web::mysql
