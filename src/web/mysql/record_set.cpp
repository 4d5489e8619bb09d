#include "web/mysql/record_set.h"

namespace web::mysql {

void MYSQL_RS::RequireOpen(const char* source) const {
    if (state_ != ObjectState::Open)
        throw ClientError(Misuse::RecordsetClosed, source);
}

void MYSQL_RS::RequireClosed(const char* source) const {
    if (state_ != ObjectState::Closed)
        throw ClientError(Misuse::RecordsetOpen, source);
}

void MYSQL_RS::RequireConnection(const char* source) const {
    if (!connection_)
        throw ClientError(Misuse::NoConnection, source);
}

void MYSQL_RS::RequireCurrentRow(const char* source) const {
    if (BOF() || Eof())
        throw ClientError(Misuse::NoCurrentRecord, source);
}

void MYSQL_RS::SetSource(const QString& source) {
    RequireClosed("Source");
    queryText_ = source;
}

void MYSQL_RS::SetActiveConnection(std::shared_ptr<MYSQL_CONNECTION> connection) {
    RequireClosed("ActiveConnection");
    connection_ = std::move(connection);
}

ObjectState MYSQL_RS::OpenRs(const QString& source, std::shared_ptr<MYSQL_CONNECTION> connection) {
    const QString statement = source.trimmed().isEmpty() ? queryText_ : source;
    if (statement.isEmpty())
        throw ClientError(Misuse::NoQuery, "OpenRs");
    if (connection)
        connection_ = std::move(connection);
    RequireConnection("OpenRs");
    connection_->InternalExecute(*this, statement);
    return state_;
}

void MYSQL_RS::OpenRecordset(const QString& statement) {
    RequireClosed("OpenRecordset");
    queryText_ = statement;
    MYSQL_CONNECTION::Reply reply = connection_->Send(statement);
    affectedRecords_ = reply.AffectedRecords;
    if (!reply.Result)
        return;
    result_ = std::move(*reply.Result);
    state_ = ObjectState::Open;
    position_ = 1;
    if (result_.RowCount() > 0)
        SettleEdits();
}

void MYSQL_RS::CloseRecordset() {
    if (state_ == ObjectState::Closed)
        return;
    SettleEdits();
    ResetState();
}

void MYSQL_RS::ResetState() {
    state_ = ObjectState::Closed;
    queryText_.clear();
    result_ = {};
    affectedRecords_ = 0;
    position_ = 0;
    field_.BindColumn(0, -1);
    pendingAdds_ = {};
    pendingEdits_ = {};
    writtenEdits_.clear();
    deletedRows_.clear();
}

void MYSQL_RS::Requery() {
    RequireConnection("Requery");
    const QString statement = queryText_;
    CloseRecordset();
    connection_->InternalExecute(*this, statement);
}

QStringList MYSQL_RS::TableNames() const {
    QStringList tables;
    for (int column = 0; column < FieldCount(); ++column) {
        const QString table = result_.Column(column).Table.trimmed();
        if (!table.isEmpty() && !tables.contains(table))
            tables << table;
    }
    return tables;
}

QStringList MYSQL_RS::ColumnNames() const {
    QStringList names;
    for (int column = 0; column < FieldCount(); ++column)
        names << result_.Column(column).Name;
    return names;
}

MYSQL_FIELD& MYSQL_RS::Fields(const QVariant& indexKey) {
    field_.BindColumn(position_, result_.ColumnIndexOf(indexKey));
    return field_;
}

QVariant MYSQL_RS::ShownValue(int row, int column) const {
    const MYSQL_UPDATE_FIELDS* edits = pendingEdits_.Item(row, true);
    const MYSQL_UPDATE_FIELD* pending = edits ? edits->Item(result_.Column(column).Name) : nullptr;
    return pending && pending->Updated ? pending->Value : result_.Value(row, column);
}

} // namespace web::mysql
