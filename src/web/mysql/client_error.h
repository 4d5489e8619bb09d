#pragma once

#include "base/failure.h"

#include <QString>

namespace web::mysql {

/// The failures that the client classes detect themselves. What the server refuses is never raised: see `MYSQL_ERR`.
enum class Misuse {
    NoQuery = 40000,
    NoConnection = 40001,
    ConnectionClosed = 40002,
    InvalidFlushOption = 40004,
    RecordsetClosed = 40005,
    InvalidField = 40006,
    EditInProgress = 40007,
    MultipleTables = 40008,
    NoTableToDeleteFrom = 40009,
    NoKeyToDelete = 40010,
    NoTableToUpdate = 40011,
    NoKeyToUpdate = 40012,
    NoTableToInsertInto = 40013,
    NothingToInsert = 40014,
    NoCurrentRecord = 40015,
    NoTable = 40016,
    ConnectionOpen = 40017,
    InvalidLockOption = 40018,
    ShowNeedsTable = 40019,
    ShowNeedsUser = 40020,
    InvalidShowOption = 40021,
    NoDatabase = 40022,
    RecordsetOpen = 40023,
    InvalidPosition = 40024,
    MismatchedLists = 40025,
    InvalidSaveOption = 40026,
    InvalidDestination = 40027,
};

/// The failure to throw for it; `source` is the name of the member that was misused.
Failure ClientError(Misuse misuse, const QString& source);

/// Runs `work`; a failure inside it is raised again from `source`, with `heading` as the first line of its text.
auto WithHeading(const QString& source, const QString& heading, auto&& work) {
    try {
        return work();
    } catch (const Failure& failure) {
        throw Failure(failure.Number, heading + "\r\n" + failure.Description, source);
    }
}

auto WhileExecuting(const QString& member, auto&& work) {
    return WithHeading(member, "Error While Executing " + member, work);
}

} // namespace web::mysql
