#pragma once

#include "web/mysql/stored_result.h"

#include <QString>
#include <QVariant>

namespace web::mysql {

class MYSQL_RS;

/// One column of the row that was current when `MYSQL_RS::Fields` was last called. A column that does not exist
/// never fails: its value is Empty and its description blank.
class MYSQL_FIELD {
public:
    MYSQL_FIELD(const MYSQL_FIELD&) = delete;
    MYSQL_FIELD& operator=(const MYSQL_FIELD&) = delete;

    /// The pending value where there is one, else the fetched one: text or Null, whatever the column's type.
    QVariant Value() const;
    /// Records a pending value, for `MYSQL_RS::Update` to write. Does nothing to a computed column or a deleted row.
    void SetValue(const QVariant& value);
    QVariant OriginalValue() const;

    QString Name() const { return Descriptor().Name; }
    QString Table() const { return Descriptor().Table; }
    int MySqlType() const { return Descriptor().Type; }
    int Flags() const { return Descriptor().Flags; }
    int Decimals() const { return Descriptor().Decimals; }
    quint8 NumericScale() const { return static_cast<quint8>(Decimals()); }
    /// The width defined for the column.
    int MaxLength() const { return Descriptor().Length; }
    int DefinedSize() const { return MaxLength(); }
    /// The number of characters in `Value()`.
    int Length() const { return static_cast<int>(Value().toString().size()); }
    int ActualSize() const { return Length(); }

private:
    friend class MYSQL_RS;

    explicit MYSQL_FIELD(MYSQL_RS& owner) : owner_(owner) {}

    void BindColumn(int row, int column);
    const FieldDescriptor& Descriptor() const;

    MYSQL_RS& owner_;
    int row_ = 0;
    int columnIndex_ = -1;
};

} // namespace web::mysql
