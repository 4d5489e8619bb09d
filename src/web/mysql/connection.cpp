#include "web/mysql/connection.h"

#include "base/text.h"
#include "web/mysql/client_error.h"
#include "web/mysql/record_set.h"

#include <mysql.h>

#include <algorithm>

namespace web::mysql {

namespace {

constexpr int DefaultTimeoutSeconds = 15;

/// The server's name for Windows-1252.
constexpr const char* CharacterSet = "latin1";

/// Under ANSI_QUOTES or NO_BACKSLASH_ESCAPES an escaped value could end its quotes. The mode is set whole, because
/// modes such as ANSI would bring those back; the character set is repeated for servers that ignore the handshake's.
constexpr const char* SessionSetUp = "SET NAMES latin1, SESSION sql_mode = 'STRICT_TRANS_TABLES'";

/// The library keeps its own copy of a text argument.
void ApplyOption(MYSQL* handle, ClientOption option, const QString& argument) {
    const QByteArray text = ToCodePage(argument);
    switch (option) {
    case ClientOption::ConnectTimeout: {
        bool isNumber = false;
        const unsigned seconds = argument.toUInt(&isNumber);
        if (isNumber)
            mysql_options(handle, MYSQL_OPT_CONNECT_TIMEOUT, &seconds);
        break;
    }
    case ClientOption::Compress:
        mysql_options(handle, MYSQL_OPT_COMPRESS, nullptr);
        break;
    case ClientOption::NamedPipe:
        mysql_options(handle, MYSQL_OPT_NAMED_PIPE, nullptr);
        break;
    case ClientOption::InitCommand:
        mysql_options(handle, MYSQL_INIT_COMMAND, text.constData());
        break;
    case ClientOption::ReadDefaultFile:
        mysql_options(handle, MYSQL_READ_DEFAULT_FILE, text.constData());
        break;
    case ClientOption::ReadDefaultGroup:
        mysql_options(handle, MYSQL_READ_DEFAULT_GROUP, text.constData());
        break;
    }
}

QString StringFromPointer(const char* bytes) {
    return FromCodePage(QByteArray(bytes));
}

void OverrideUnlessEmpty(QString& field, const QString& value) {
    if (!value.isEmpty())
        field = value;
}

} // namespace

void MYSQL_CONNECTION::Release::operator()(st_mysql* handle) const {
    mysql_close(handle);
}

std::shared_ptr<MYSQL_CONNECTION> MYSQL_CONNECTION::Create() {
    return std::shared_ptr<MYSQL_CONNECTION>(new MYSQL_CONNECTION);
}

MYSQL_CONNECTION::MYSQL_CONNECTION() {
    SetConnectionTimeout(DefaultTimeoutSeconds);
}

void MYSQL_CONNECTION::RequireOpen(const char* source) const {
    if (State() != ObjectState::Open)
        throw ClientError(Misuse::ConnectionClosed, source);
}

void MYSQL_CONNECTION::RequireClosed(const char* source) const {
    if (State() != ObjectState::Closed)
        throw ClientError(Misuse::ConnectionOpen, source);
}

void MYSQL_CONNECTION::SetAllowLocalInfile(bool allow) {
    RequireClosed("AllowLocalInfile");
    allowLocalInfile_ = allow;
}

void MYSQL_CONNECTION::SetConnectionString(const QString& settings) {
    RequireClosed("ConnectionString");
    connectionString_ = settings;
}

void MYSQL_CONNECTION::SetConnectionTimeout(int seconds) {
    RequireClosed("ConnectionTimeout");
    SetOption(ClientOption::ConnectTimeout, QString::number(seconds));
    connectionTimeout_ = seconds;
}

void MYSQL_CONNECTION::SetOption(ClientOption option, const QString& argument) {
    const auto entry = std::ranges::find(optionList_, option, &OptionEntry::Code);
    if (entry == optionList_.end())
        optionList_.push_back({option, argument});
    else
        entry->Argument = argument;
}

ObjectState MYSQL_CONNECTION::OpenConnection(const QString& hostName, const QString& userName, const QString& password,
                                             const QString& dbName, int port) {
    error_.Clear();
    CloseConnection();
    ReadConnectionString();
    OverrideUnlessEmpty(hostname_, hostName);
    OverrideUnlessEmpty(username_, userName);
    OverrideUnlessEmpty(password_, password);
    OverrideUnlessEmpty(dbName_, dbName);

    handle_.reset(mysql_init(nullptr));
    if (!handle_) {
        error_.SetError(-1, "Couldn't obtain a connection handler.");
        return State();
    }
    ApplyOptions();
    if (!Connect(port)) {
        CaptureServerError();
        CloseConnection();
    }
    return State();
}

void MYSQL_CONNECTION::ReadConnectionString() {
    for (const QString& setting : connectionString_.split(';')) {
        if (QString* field = FieldOfSetting(setting.trimmed()))
            OverrideUnlessEmpty(*field, setting.section('=', 1).trimmed());
    }
}

QString* MYSQL_CONNECTION::FieldOfSetting(const QString& setting) {
    const std::pair<const char*, QString*> fields[] = {
        {"SERVER", &hostname_}, {"DATABASE", &dbName_}, {"UID", &username_}, {"PWD", &password_}};
    for (const auto& [keyword, field] : fields) {
        if (setting.startsWith(keyword, Qt::CaseInsensitive))
            return field;
    }
    return nullptr;
}

void MYSQL_CONNECTION::ApplyOptions() {
    for (const OptionEntry& entry : optionList_)
        ApplyOption(handle_.get(), entry.Code, entry.Argument);
    const unsigned localInfile = allowLocalInfile_ ? 1 : 0;
    mysql_options(handle_.get(), MYSQL_OPT_LOCAL_INFILE, &localInfile);
    mysql_options(handle_.get(), MYSQL_SET_CHARSET_NAME, CharacterSet);
}

bool MYSQL_CONNECTION::Connect(int port) {
    const bool connected = mysql_real_connect(handle_.get(), ToCodePage(hostname_).constData(),
                                              ToCodePage(username_).constData(), ToCodePage(password_).constData(),
                                              ToCodePage(dbName_).constData(), port, nullptr, 0) != nullptr;
    return connected && mysql_query(handle_.get(), SessionSetUp) == 0;
}

void MYSQL_CONNECTION::CaptureServerError() {
    if (const unsigned number = mysql_errno(handle_.get()))
        error_.SetError(static_cast<int>(number), StringFromPointer(mysql_error(handle_.get())));
}

void MYSQL_CONNECTION::CloseConnection() {
    if (!handle_)
        return;
    handle_.reset();
    queryString_.clear();
}

void MYSQL_CONNECTION::Ping() {
    if (handle_)
        mysql_ping(handle_.get());
}

bool MYSQL_CONNECTION::SelectDb(const QString& dbName) {
    RequireOpen("SelectDb");
    error_.Clear();
    if (mysql_select_db(handle_.get(), ToCodePage(dbName).constData()) != 0) {
        CaptureServerError();
        return false;
    }
    dbName_ = dbName;
    return true;
}

void MYSQL_CONNECTION::SetDefaultDatabase(const QString& dbName) {
    RequireOpen("DefaultDatabase");
    SelectDb(dbName);
}

std::unique_ptr<MYSQL_RS> MYSQL_CONNECTION::Execute(const QString& sql, int* recordsAffected) {
    auto recordset = std::make_unique<MYSQL_RS>();
    recordset->SetActiveConnection(shared_from_this());
    const int affected = InternalExecute(*recordset, sql);
    if (recordsAffected)
        *recordsAffected = affected;
    return recordset;
}

int MYSQL_CONNECTION::InternalExecute(MYSQL_RS& recordset, const QString& statement) {
    error_.Clear();
    queryString_ = statement;
    const QString trimmed = statement.trimmed();
    if (trimmed.isEmpty())
        throw ClientError(Misuse::NoQuery, "InternalExecute");
    RequireOpen("InternalExecute");
    recordset.OpenRecordset(trimmed);
    CaptureServerError();
    return recordset.AffectedRecords();
}

MYSQL_CONNECTION::Reply MYSQL_CONNECTION::Send(const QString& statement) {
    const QByteArray bytes = ToCodePage(statement);
    if (mysql_real_query(handle_.get(), bytes.constData(), bytes.size()) != 0)
        return {};
    Reply reply;
    if (MYSQL_RES* rows = mysql_store_result(handle_.get()))
        reply.Result.emplace(rows);
    else if (mysql_field_count(handle_.get()) != 0)
        return {}; // Rows were due, but did not arrive.
    reply.AffectedRecords = static_cast<int>(mysql_affected_rows(handle_.get()));
    return reply;
}

QString MYSQL_CONNECTION::QueryInfo() const {
    RequireOpen("QueryInfo");
    return StringFromPointer(mysql_info(handle_.get()));
}

int MYSQL_CONNECTION::LastInsertID() const {
    RequireOpen("LastInsertID");
    return static_cast<int>(mysql_insert_id(handle_.get()));
}

QString MYSQL_CONNECTION::Esc(const QString& text, bool addDelimiter) const {
    const QByteArray bytes = ToCodePage(text);
    QByteArray buffer(2 * bytes.size() + 1, '\0');
    const unsigned long length =
        handle_ ? mysql_real_escape_string(handle_.get(), buffer.data(), bytes.constData(), bytes.size())
                : mysql_escape_string(buffer.data(), bytes.constData(), bytes.size());
    const QString escaped = FromCodePage(buffer.left(static_cast<qsizetype>(length)));
    return addDelimiter ? QString("'" + escaped + "'") : escaped;
}

} // namespace web::mysql
