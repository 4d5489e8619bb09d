#pragma once

#include <QString>
#include <QVariant>

#include <list>
#include <vector>

namespace web::mysql {

/// A column's new value, kept beside the fetched row.
struct MYSQL_UPDATE_FIELD {
    QString Name;
    QVariant Value;
    bool Updated = false;
};

/// The pending values of one row, in the order in which they were last set. Names match in any letter case.
class MYSQL_UPDATE_FIELDS {
public:
    /// Replaces an earlier value of that name, and goes to the end.
    MYSQL_UPDATE_FIELD& Add(const QString& name, const QVariant& value);

    /// Null when absent. Positions count from 1.
    const MYSQL_UPDATE_FIELD* Item(const QString& name) const;
    const MYSQL_UPDATE_FIELD* Item(int position) const;
    int Count() const { return static_cast<int>(fields_.size()); }

    auto begin() { return fields_.begin(); }
    auto end() { return fields_.end(); }

private:
    std::vector<MYSQL_UPDATE_FIELD> fields_;
};

/// One set of pending values per row. A set stays where it is while others come and go.
class MYSQL_UPDATE {
public:
    /// The set of `row`, made when there is none. Row 0 stands for a row without a number, and always makes one.
    MYSQL_UPDATE_FIELDS& Add(int row);

    /// `indexKey` is a row number, or else a position counted from 1. Throws `std::out_of_range` when it is absent.
    void Remove(int indexKey, bool isRowNum);

    /// Null when absent.
    MYSQL_UPDATE_FIELDS* Item(int indexKey, bool isRowNum);
    const MYSQL_UPDATE_FIELDS* Item(int indexKey, bool isRowNum) const;
    int Count() const { return static_cast<int>(sets_.size()); }

private:
    struct RowSet {
        int Row = 0;
        MYSQL_UPDATE_FIELDS Fields;
    };

    std::list<RowSet> sets_;
};

} // namespace web::mysql
