#include "web/mysql/field.h"

#include "web/mysql/record_set.h"

namespace web::mysql {

void MYSQL_FIELD::BindColumn(int row, int column) {
    row_ = row;
    columnIndex_ = column;
}

const FieldDescriptor& MYSQL_FIELD::Descriptor() const {
    return owner_.result_.Column(columnIndex_);
}

QVariant MYSQL_FIELD::Value() const {
    if (owner_.EditMode() != EditState::Adding)
        return owner_.ShownValue(row_, columnIndex_);
    const MYSQL_UPDATE_FIELD* pending = owner_.NewRow().Item(Name());
    return pending ? pending->Value : QVariant();
}

void MYSQL_FIELD::SetValue(const QVariant& value) {
    if (owner_.EditMode() != EditState::Adding)
        owner_.RequireCurrentRow("Value");
    if (Name().trimmed().isEmpty() || Table().trimmed().isEmpty())
        return;
    if (MYSQL_UPDATE_FIELDS* pending = owner_.BeginChange())
        pending->Add(Name(), value);
}

QVariant MYSQL_FIELD::OriginalValue() const {
    if (owner_.EditMode() == EditState::Adding)
        return QString("");
    return owner_.result_.Value(row_, columnIndex_);
}

} // namespace web::mysql
