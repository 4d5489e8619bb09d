#include "web/mysql/client_error.h"

namespace web::mysql {

namespace {

const char* DescriptionOf(Misuse misuse) {
    switch (misuse) {
    case Misuse::NoQuery:
        return "No Query Specified.";
    case Misuse::NoConnection:
        return "A valid Connection object is required to Open a recordset.";
    case Misuse::ConnectionClosed:
        return "Connection Closed.";
    case Misuse::InvalidFlushOption:
        return "Invalid Flush Option.";
    case Misuse::RecordsetClosed:
        return "Recordset Closed.";
    case Misuse::InvalidField:
        return "Invalid Field Specified.";
    case Misuse::EditInProgress:
        return "Add/Edit in progress. Call CancelUpdate first.";
    case Misuse::MultipleTables:
        return "Cannot Add or Delete if source query is based on multiple tables.";
    case Misuse::NoTableToDeleteFrom:
        return "Could not identify the table to delete from.";
    case Misuse::NoKeyToDelete:
        return "Could not identify the record to delete. Include the Primary Key in your query.";
    case Misuse::NoTableToUpdate:
        return "Could not identify the table to update.";
    case Misuse::NoKeyToUpdate:
        return "Could not identify the record to update. Include the Primary Key in your query.";
    case Misuse::NoTableToInsertInto:
        return "Could not identify the table to Insert Into.";
    case Misuse::NothingToInsert:
        return "Cannot Insert new record. You must set the value of at least one field.";
    case Misuse::NoCurrentRecord:
        return "No Current Record. The requested operation requires a current record and either BOF or EOF are true.";
    case Misuse::NoTable:
        return "No Table specified.";
    case Misuse::ConnectionOpen:
        return "Operation not allowed when Connection is opened.";
    case Misuse::InvalidLockOption:
        return "Invalid Lock Option.";
    case Misuse::ShowNeedsTable:
        return "Missing Parameter. The specified Show Type requires a Table Name.";
    case Misuse::ShowNeedsUser:
        return "Missing Parameter. The specified Show Type requires a User.";
    case Misuse::InvalidShowOption:
        return "Invalid Show Option.";
    case Misuse::NoDatabase:
        return "No Database specified.";
    case Misuse::RecordsetOpen:
        return "Operation not allowed when Recordset is opened.";
    case Misuse::InvalidPosition:
        return "Invalid Record Position. The requested position refers to a Deleted record or is greater than "
               "RecordCount.";
    case Misuse::MismatchedLists:
        return "Mismatched Number of Elements. FieldList and Values must contain the same number of elements.";
    case Misuse::InvalidSaveOption:
        return "Invalid Save Option.";
    case Misuse::InvalidDestination:
        return "Invalid Destination File Name.";
    }
    return "";
}

} // namespace

Failure ClientError(Misuse misuse, const QString& source) {
    return {static_cast<int>(misuse), DescriptionOf(misuse), source};
}

} // namespace web::mysql
