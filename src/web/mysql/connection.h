#pragma once

#include "web/mysql/server_error.h"
#include "web/mysql/stored_result.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct st_mysql;

namespace web::mysql {

class MYSQL_RS;

constexpr int DefaultPort = 3306;

/// The state of a connection or a record set.
enum class ObjectState { Open = 0, Closed = 1 };

/// Any other code may be set too; it is kept, but never applied.
enum class ClientOption { ConnectTimeout = 0, Compress, NamedPipe, InitCommand, ReadDefaultFile, ReadDefaultGroup };

enum class FlushType { All = 0, Hosts, Logs, Privileges, Status, Tables, TablesWithReadLock };

enum class LockType { Read = 1, ReadLocal, Write, LowPriorityWrite };

enum class ShowType {
    Databases = 1,
    Tables,
    Columns,
    Index,
    TableStatus,
    Status,
    Variables,
    Logs,
    ProcessList,
    Grants,
    CreateTable,
    MasterStatus,
    MasterLogs,
    SlaveStatus,
    TableTypes = 17,
    Privileges,
};

/// A connection to a MySQL server. Misuse throws a `Failure`; what the server refuses is only recorded in `Error()`.
/// Whatever the server's own defaults, a session talks Windows-1252, takes double quotes as enclosing text, and takes
/// a backslash as an escape.
class MYSQL_CONNECTION : public std::enable_shared_from_this<MYSQL_CONNECTION> {
public:
    /// A connection is always shared: its record sets keep it alive.
    static std::shared_ptr<MYSQL_CONNECTION> Create();

    // Settings. The first three can be changed only while the connection is closed.
    bool AllowLocalInfile() const { return allowLocalInfile_; }
    void SetAllowLocalInfile(bool allow);
    /// "server=...; database=...; uid=...; pwd=...", read by `OpenConnection`.
    const QString& ConnectionString() const { return connectionString_; }
    void SetConnectionString(const QString& settings);
    int ConnectionTimeout() const { return connectionTimeout_; }
    void SetConnectionTimeout(int seconds);
    /// Whether a record set writes a pending change when it leaves the row, instead of dropping it.
    bool AutoUpdate() const { return autoUpdate_; }
    void SetAutoUpdate(bool autoUpdate) { autoUpdate_ = autoUpdate; }
    /// Takes effect at the next `OpenConnection`.
    void SetOption(ClientOption option, const QString& argument = {});
    void ClearOptions() { optionList_.clear(); }

    // Kept for the caller; they have no effect.
    int CommandTimeout() const { return commandTimeout_; }
    void SetCommandTimeout(int seconds) { commandTimeout_ = seconds; }
    int CursorLocation() const { return cursorLocation_; }
    void SetCursorLocation(int location) { cursorLocation_ = location; }

    /// An empty argument leaves what the connection string or an earlier call gave.
    ObjectState OpenConnection(const QString& hostName = {}, const QString& userName = {}, const QString& password = {},
                               const QString& dbName = {}, int port = DefaultPort);
    void CloseConnection();
    void Ping();
    bool SelectDb(const QString& dbName);
    const QString& DefaultDatabase() const { return dbName_; }
    void SetDefaultDatabase(const QString& dbName);

    ObjectState State() const { return handle_ ? ObjectState::Open : ObjectState::Closed; }
    MYSQL_ERR& Error() { return error_; }
    const QString& Hostname() const { return hostname_; }
    const QString& Username() const { return username_; }
    const QString& Password() const { return password_; }
    const QString& DbName() const { return dbName_; }

    /// The record set is closed when the statement returns no rows by its nature, or was refused.
    std::unique_ptr<MYSQL_RS> Execute(const QString& sql, int* recordsAffected = nullptr);
    /// The last statement, as it was given.
    const QString& QueryString() const { return queryString_; }
    QString QueryInfo() const;
    int LastInsertID() const;

    /// Makes text safe between single or double quotes; `addDelimiter` puts single ones round it.
    QString Esc(const QString& text, bool addDelimiter = false) const;

    // Short-cuts for common statements. Names and clauses go into them as they are.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    void CreateDatabase(const QString& databaseName);
    void DisableKeys(const QString& tableName);
    void EnbleKeys(const QString& tableName);
    void LockTable(const QString& tableName, LockType lockType);
    void UnlockTables();
    void Flush(FlushType flushType);
    std::unique_ptr<MYSQL_RS> Show(ShowType showType, const QString& tableName = {}, const QString& likeClause = {},
                                   const QString& user = {});

private:
    friend class MYSQL_RS;

    struct Release {
        void operator()(st_mysql* handle) const;
    };
    struct OptionEntry {
        ClientOption Code;
        QString Argument;
    };

    MYSQL_CONNECTION();

    void RequireOpen(const char* source) const;
    void RequireClosed(const char* source) const;
    void ReadConnectionString();
    QString* FieldOfSetting(const QString& setting);
    void ApplyOptions();
    bool Connect(int port);
    void CaptureServerError();

    /// Runs `statement` into `recordset` and returns the rows found or changed.
    int InternalExecute(MYSQL_RS& recordset, const QString& statement);

    struct Reply {
        int AffectedRecords = 0;
        /// None when the statement was refused or has no rows to give.
        std::optional<StoredResult> Result;
    };
    Reply Send(const QString& statement);

    std::vector<OptionEntry> optionList_;
    MYSQL_ERR error_;
    QString hostname_;
    QString username_;
    QString password_;
    QString dbName_;
    std::unique_ptr<st_mysql, Release> handle_;
    QString queryString_;
    QString connectionString_;
    bool autoUpdate_ = false;
    bool allowLocalInfile_ = false;
    int connectionTimeout_ = 0;
    int commandTimeout_ = 0;
    int cursorLocation_ = 0;
};

} // namespace web::mysql
