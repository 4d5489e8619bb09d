/*
 * Wraps a result of the MySQL client library so that its values can be read by row and column
 * number. The constructor reads the column descriptions, then notes where each row lies, and Value
 * later uses those places to jump straight to a row. Names and values are converted from the code
 * page as they are read.
 */
#include "web/mysql/stored_result.h"

#include "base/text.h"
#include "web/mysql/sql_value.h"

#include <mysql.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace web::mysql {

namespace {

// The header repeats these codes so that it can do without the library's own header. The build
// stops if the two ever disagree.
static_assert(column_type::Date == MYSQL_TYPE_DATE && column_type::Time == MYSQL_TYPE_TIME &&
              column_type::DateTime == MYSQL_TYPE_DATETIME && column_type::String == MYSQL_TYPE_STRING);

FieldDescriptor Describe(const ::MYSQL_FIELD& field) {
    // The longest text types are wider than a signed 32-bit number can say.
    const unsigned long length = std::min<unsigned long>(field.length, std::numeric_limits<int>::max());
    return {.Name = FromCodePage(QByteArray(field.name)),
            .Table = FromCodePage(QByteArray(field.table)),
            .Length = static_cast<int>(length),
            .Flags = static_cast<int>(field.flags),
            .Decimals = static_cast<int>(field.decimals),
            .Type = field.type};
}

} // namespace

bool FieldDescriptor::IsPrimaryKey() const {
    return (Flags & PRI_KEY_FLAG) != 0;
}

void StoredResult::Release::operator()(st_mysql_res* handle) const {
    mysql_free_result(handle);
}

// Takes ownership of the handle, which must not be null, as both steps read through it.
StoredResult::StoredResult(st_mysql_res* handle) : handle_(handle) {
    ReadColumns();
    IndexRows();
}

void StoredResult::ReadColumns() {
    for (unsigned column = 0; column < mysql_num_fields(handle_.get()); ++column) {
        columns_.push_back(Describe(*mysql_fetch_field_direct(handle_.get(), column)));
        const QString key = columns_.back().Name.toCaseFolded();
        // The first of several equal names wins: with "ID" in column 0 and "id" in column 3, both
        // spellings give 0. Columns without a name can be reached by number alone.
        if (!key.isEmpty() && !nameIndex_.contains(key))
            nameIndex_.insert(key, static_cast<int>(column));
    }
}

/// The library keeps its rows in a linked list, where seeking by number would walk from the start every time.
void StoredResult::IndexRows() {
    rows_.resize(mysql_num_rows(handle_.get()));
    for (st_mysql_rows*& row : rows_) {
        // The place is noted before the fetch, because the fetch moves the library on to the next
        // row.
        row = mysql_row_tell(handle_.get());
        mysql_fetch_row(handle_.get());
    }
}

const FieldDescriptor& StoredResult::Column(int column) const {
    // Static, so that the reference given for a missing column stays valid after the call.
    static const FieldDescriptor none;
    return HasColumn(column) ? columns_[column] : none;
}

int StoredResult::ColumnIndexOf(const QVariant& key) const {
    bool isNumber = false;
    const double number = std::nearbyint(key.toDouble(&isNumber));
    // "inf" and "nan" read as numbers, but are names.
    if (!isNumber || !std::isfinite(number))
        return ColumnNamed(key.toString());
    // The number has been rounded, so "1.6" means column 2. A number out of range gives -1 and is
    // not tried as a name.
    return number >= 0 && number < FieldCount() ? static_cast<int>(number) : -1;
}

int StoredResult::ColumnNamed(const QString& name) const {
    return nameIndex_.value(name.toCaseFolded(), -1);
}

QVariant StoredResult::Value(int row, int column) const {
    if (!HasRow(row) || !HasColumn(column))
        return {};
    // Rows count from 1 but the list from 0. Seek, fetch and lengths belong together in this
    // order, since the lengths are those of the row fetched last.
    mysql_row_seek(handle_.get(), rows_[row - 1]);
    const char* bytes = mysql_fetch_row(handle_.get())[column];
    // The library marks NULL with a null pointer, while an empty text has a pointer and the length
    // 0.
    if (!bytes)
        return Null();
    const auto length = static_cast<qsizetype>(mysql_fetch_lengths(handle_.get())[column]);
    // The length is passed along because a value may itself contain zero bytes.
    return FromCodePage(QByteArrayView(bytes, length));
}

} // namespace web::mysql
