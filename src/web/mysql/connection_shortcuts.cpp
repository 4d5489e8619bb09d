#include "web/mysql/client_error.h"
#include "web/mysql/connection.h"
#include "web/mysql/record_set.h"

#include <algorithm>

namespace web::mysql {

namespace {

constexpr const char* FlushTexts[] = {
    "HOSTS, LOGS, PRIVILEGES, STATUS, TABLES",
    "HOSTS",
    "LOGS",
    "PRIVILEGES",
    "STATUS",
    "TABLES",
    "TABLES WITH READ LOCK",
};

constexpr const char* LockTexts[] = {" READ", " READ LOCAL", " WRITE", " LOW_PRIORITY WRITE"};

enum class Subject { None, Table, User };

struct ShowForm {
    ShowType Type;
    const char* Text;
    Subject Needs = Subject::None;
    bool TakesLike = false;
};

constexpr ShowForm ShowForms[] = {
    {.Type = ShowType::Databases, .Text = "DATABASES ", .TakesLike = true},
    {.Type = ShowType::Tables, .Text = "TABLES ", .TakesLike = true},
    {.Type = ShowType::Columns, .Text = "COLUMNS FROM ", .Needs = Subject::Table, .TakesLike = true},
    {.Type = ShowType::Index, .Text = "INDEX FROM ", .Needs = Subject::Table},
    {.Type = ShowType::TableStatus, .Text = "TABLE STATUS ", .TakesLike = true},
    {.Type = ShowType::Status, .Text = "STATUS ", .TakesLike = true},
    {.Type = ShowType::Variables, .Text = "VARIABLES ", .TakesLike = true},
    {.Type = ShowType::Logs, .Text = "LOGS "},
    {.Type = ShowType::ProcessList, .Text = "PROCESSLIST"},
    {.Type = ShowType::Grants, .Text = "GRANTS FOR ", .Needs = Subject::User},
    {.Type = ShowType::CreateTable, .Text = "CREATE TABLE ", .Needs = Subject::Table},
    {.Type = ShowType::MasterStatus, .Text = "MASTER STATUS "},
    {.Type = ShowType::MasterLogs, .Text = "MASTER LOGS "},
    {.Type = ShowType::SlaveStatus, .Text = "SLAVE STATUS "},
    {.Type = ShowType::TableTypes, .Text = "TABLE TYPES "},
    {.Type = ShowType::Privileges, .Text = "PRIVILEGES "},
};

QString Required(const QString& argument, Misuse whenEmpty, const char* source) {
    if (argument.isEmpty())
        throw ClientError(whenEmpty, source);
    return argument;
}

void AppendLike(QString& statement, const QString& clause) {
    if (clause.isEmpty())
        return;
    if (!statement.endsWith(' '))
        statement += ' ';
    if (!clause.startsWith("LIKE", Qt::CaseInsensitive))
        statement += "LIKE ";
    statement += clause;
}

} // namespace

void MYSQL_CONNECTION::BeginTrans() {
    Execute("BEGIN");
}

void MYSQL_CONNECTION::CommitTrans() {
    Execute("COMMIT");
}

void MYSQL_CONNECTION::RollbackTrans() {
    Execute("ROLLBACK");
}

void MYSQL_CONNECTION::CreateDatabase(const QString& databaseName) {
    Execute("CREATE DATABASE " + Required(databaseName.trimmed(), Misuse::NoDatabase, "CreateDatabase"));
}

void MYSQL_CONNECTION::DisableKeys(const QString& tableName) {
    Execute("ALTER TABLE " + Required(tableName, Misuse::NoTable, "DisableKeys") + " DISABLE KEYS");
}

void MYSQL_CONNECTION::EnbleKeys(const QString& tableName) {
    Execute("ALTER TABLE " + Required(tableName, Misuse::NoTable, "EnbleKeys") + " ENABLE KEYS");
}

void MYSQL_CONNECTION::LockTable(const QString& tableName, LockType lockType) {
    const QString table = Required(tableName.trimmed(), Misuse::NoTable, "LockTable");
    if (lockType < LockType::Read || lockType > LockType::LowPriorityWrite)
        throw ClientError(Misuse::InvalidLockOption, "LockTable");
    Execute("LOCK TABLES " + table + LockTexts[static_cast<int>(lockType) - 1]);
}

void MYSQL_CONNECTION::UnlockTables() {
    Execute("UNLOCK TABLES");
}

void MYSQL_CONNECTION::Flush(FlushType flushType) {
    if (flushType < FlushType::All || flushType > FlushType::TablesWithReadLock)
        throw ClientError(Misuse::InvalidFlushOption, "Flush");
    Execute(QString("FLUSH ") + FlushTexts[static_cast<int>(flushType)]);
}

std::unique_ptr<MYSQL_RS> MYSQL_CONNECTION::Show(ShowType showType, const QString& tableName, const QString& likeClause,
                                                 const QString& user) {
    const auto form = std::ranges::find(ShowForms, showType, &ShowForm::Type);
    if (form == std::end(ShowForms))
        throw ClientError(Misuse::InvalidShowOption, "Show");

    QString statement = QString("SHOW ") + form->Text;
    if (form->Needs == Subject::Table)
        statement += Required(tableName.trimmed(), Misuse::ShowNeedsTable, "Show");
    if (form->Needs == Subject::User)
        statement += Required(user.trimmed(), Misuse::ShowNeedsUser, "Show");
    if (form->TakesLike)
        AppendLike(statement, likeClause.trimmed());
    return Execute(statement);
}

} // namespace web::mysql
