#include "web/mysql/record_set.h"
#include "web/mysql/sql_value.h"

namespace web::mysql {

namespace {

void RequireSameLength(const QStringList& fieldList, const QVariantList& values, const char* source) {
    if (fieldList.size() != values.size())
        throw ClientError(Misuse::MismatchedLists, source);
}

void RequireFieldName(const QString& name, const char* source) {
    if (name.trimmed().isEmpty())
        throw ClientError(Misuse::InvalidField, source);
}

QString DateText(QDate date) {
    return date.isValid() ? date.toString(Qt::ISODate) : "0000-00-00";
}

QString TimeText(QTime time) {
    return time.isValid() ? time.toString(Qt::ISODate) : "00:00:00";
}

} // namespace

/// The set that takes a value given now; null on a deleted row, which takes none.
MYSQL_UPDATE_FIELDS* MYSQL_RS::BeginChange() {
    if (EditMode() == EditState::Deleted)
        return nullptr;
    if (editMode_ == EditState::Adding)
        return &NewRow();
    if (editMode_ == EditState::None) {
        editMode_ = EditState::Editing;
        editRow_ = position_;
    }
    return &pendingEdits_.Add(editRow_);
}

MYSQL_UPDATE_FIELDS& MYSQL_RS::NewRow() {
    return *pendingAdds_.Item(pendingAdds_.Count(), false);
}

void MYSQL_RS::EndChange() {
    editMode_ = EditState::None;
    editRow_ = 0;
}

void MYSQL_RS::SettleEdits() {
    if (connection_->AutoUpdate())
        Update();
    else
        DropPendingEdit();
}

void MYSQL_RS::DropPendingEdit() {
    if (editMode_ == EditState::Editing)
        pendingEdits_.Remove(editRow_, true);
    else if (editMode_ == EditState::Adding)
        pendingAdds_.Remove(pendingAdds_.Count(), false);
    EndChange();
}

void MYSQL_RS::CancelUpdate() {
    RequireOpen("CancelUpdate");
    RequireCurrentRow("CancelUpdate");
    DropPendingEdit();
}

void MYSQL_RS::RequireOneTable(const char* source) const {
    if (TableCount() != 1)
        throw ClientError(Misuse::MultipleTables, source);
}

void MYSQL_RS::RequireReadyToAdd() const {
    RequireOpen("AddNew");
    if (EditMode() != EditState::None)
        throw ClientError(Misuse::EditInProgress, "AddNew");
    if (TableCount() > 1)
        throw ClientError(Misuse::MultipleTables, "AddNew");
}

/// Statements go to the table of the first column.
QString MYSQL_RS::TargetTable(Misuse whenNone, const char* source) const {
    const QString& table = result_.Column(0).Table;
    if (table.isEmpty())
        throw ClientError(whenNone, source);
    return table;
}

int MYSQL_RS::AddNew() {
    return WhileExecuting("AddNew", [&] {
        RequireReadyToAdd();
        editMode_ = EditState::Adding;
        pendingAdds_.Add(0);
        return 0;
    });
}

int MYSQL_RS::AddNew(const QStringList& fieldList, const QVariantList& values) {
    return WhileExecuting("AddNew", [&] {
        RequireReadyToAdd();
        const QString table = TargetTable(Misuse::NoTableToUpdate, "AddNew");
        RequireSameLength(fieldList, values, "AddNew");
        QStringList literals;
        for (const QVariant& value : values)
            literals << (IsNull(value) ? "NULL" : value.toString());
        return Insert(table, fieldList.join(','), literals.join(','));
    });
}

int MYSQL_RS::AddNew(const QString& fieldList, const QString& values) {
    return WhileExecuting("AddNew", [&] {
        RequireReadyToAdd();
        const QString table = TargetTable(Misuse::NoTableToUpdate, "AddNew");
        RequireFieldName(fieldList, "AddNew");
        return Insert(table, fieldList, values);
    });
}

int MYSQL_RS::Insert(const QString& table, const QString& columns, const QString& values) {
    return connection_->Execute("INSERT INTO " + table + " (" + columns + ") VALUES(" + values + ")")
        ->AffectedRecords();
}

int MYSQL_RS::Update() {
    RequireOpen("Update");
    RequireOneTable("Update");
    if (editMode_ == EditState::None)
        return NothingPending;
    const int written = editMode_ == EditState::Editing ? WriteEdit() : WriteNewRow();
    EndChange();
    return written;
}

int MYSQL_RS::Update(const QStringList& fieldList, const QVariantList& values) {
    RequireOpen("Update");
    RequireOneTable("Update");
    RequireSameLength(fieldList, values, "Update");
    for (qsizetype i = 0; i < fieldList.size(); ++i)
        Fields(fieldList[i]).SetValue(values[i]);
    return Update();
}

int MYSQL_RS::Update(const QString& field, const QVariant& value) {
    RequireOpen("Update");
    RequireOneTable("Update");
    RequireFieldName(field, "Update");
    Fields(field).SetValue(value);
    return Update();
}

/// The row's pending values stay beside it, written or not: the stored result never changes.
int MYSQL_RS::WriteEdit() {
    RequireCurrentRow("Update");
    const int changed = DoUpdate();
    if (changed > 0)
        MarkEditsWritten();
    return changed;
}

int MYSQL_RS::WriteNewRow() {
    const int inserted = DoAdd();
    if (inserted == 0)
        DropPendingEdit();
    return inserted;
}

int MYSQL_RS::Delete() {
    RequireOpen("Delete");
    RequireCurrentRow("Delete");
    if (EditMode() != EditState::None)
        throw ClientError(Misuse::EditInProgress, "Delete");
    RequireOneTable("Delete");
    const int deleted = DoDelete();
    if (deleted > 0)
        deletedRows_.insert(position_);
    return deleted;
}

int MYSQL_RS::DoAdd() {
    const QString table = TargetTable(Misuse::NoTableToInsertInto, "DoAdd");
    QStringList columns;
    QStringList literals;
    for (const MYSQL_UPDATE_FIELD& field : NewRow()) {
        columns << field.Name;
        literals << Literal(field);
    }
    if (columns.isEmpty())
        throw ClientError(Misuse::NothingToInsert, "DoAdd");
    return Insert(table, columns.join(','), literals.join(','));
}

int MYSQL_RS::DoUpdate() {
    const QString table = TargetTable(Misuse::NoTableToUpdate, "DoUpdate");
    const QString assignments = BuildSetList();
    if (assignments.isEmpty())
        return 0;
    const QString key = BuildWhereClause(editRow_);
    if (key.isEmpty())
        throw ClientError(Misuse::NoKeyToUpdate, "DoUpdate");
    return connection_->Execute("UPDATE " + table + " SET " + assignments + " WHERE " + key)->AffectedRecords();
}

int MYSQL_RS::DoDelete() {
    const QString table = TargetTable(Misuse::NoTableToDeleteFrom, "DoDelete");
    const QString key = BuildWhereClause(position_);
    if (key.isEmpty())
        throw ClientError(Misuse::NoKeyToDelete, "DoDelete");
    return connection_->Execute("DELETE FROM " + table + " WHERE " + key)->AffectedRecords();
}

QString MYSQL_RS::Literal(const MYSQL_UPDATE_FIELD& field) const {
    return DbTick(field.Value, result_.Column(result_.ColumnNamed(field.Name)).Type);
}

QString MYSQL_RS::BuildSetList() {
    QStringList assignments;
    for (const MYSQL_UPDATE_FIELD& field : pendingEdits_.Add(editRow_)) {
        if (field.Updated)
            assignments << field.Name + "=" + Literal(field);
    }
    return assignments.join(',');
}

/// Names the row by the key it has on the server. A new key that is still pending, or was refused, may be another's.
QString MYSQL_RS::BuildWhereClause(int row) const {
    const MYSQL_UPDATE_FIELDS written = writtenEdits_.value(row);
    QStringList terms;
    for (int column = 0; column < FieldCount(); ++column) {
        const FieldDescriptor& descriptor = result_.Column(column);
        if (!descriptor.IsPrimaryKey())
            continue;
        const MYSQL_UPDATE_FIELD* newKey = written.Item(descriptor.Name);
        const QVariant value = newKey ? newKey->Value : result_.Value(row, column);
        terms << descriptor.Name + (IsNull(value) ? " IS " : "=") + DbTick(value, descriptor.Type);
    }
    return terms.join(" AND ");
}

void MYSQL_RS::MarkEditsWritten() {
    for (const MYSQL_UPDATE_FIELD& field : pendingEdits_.Add(editRow_))
        writtenEdits_[editRow_].Add(field.Name, field.Value);
}

QString MYSQL_RS::DbTick(const QVariant& value, int type) const {
    if (IsNull(value))
        return "NULL";
    switch (type) {
    case column_type::Date:
        return "'" + DateText(MomentOf(value).Date) + "'";
    case column_type::Time:
        return "'" + TimeText(MomentOf(value).Time) + "'";
    case column_type::DateTime: {
        const Moment moment = MomentOf(value);
        return "'" + DateText(moment.Date) + " " + TimeText(moment.Time) + "'";
    }
    default:
        RequireConnection("DbTick");
        return connection_->Esc(value.toString(), true);
    }
}

} // namespace web::mysql
