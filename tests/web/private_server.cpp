/*
 * Runs one MariaDB server for the whole test program and hands out an emptied database on it. When
 * no server is there, Fresh has a data folder laid out, ports tried until the server reports
 * itself ready, and the tests' user given its rights. Later calls only drop the database and make
 * it again, so tables of one test do not reach the next. Connections record a refusal without
 * throwing, so ThrowIfRefused has to follow where one must not pass unseen.
 */
#include "web/private_server.h"

#include "web/mysql/record_set.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <stdexcept>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>

#include <csignal>
#endif

namespace web::test {

namespace {

constexpr int PatienceMs = 120'000;
constexpr int PortAttempts = 5;

[[noreturn]] void Fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

QString Locate(const QString& program) {
    QString path = QStandardPaths::findExecutable(program);
    // The server program often lies in an sbin folder, which is not on every user's search path.
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(program, {"/usr/sbin", "/usr/local/sbin"});
    if (path.isEmpty())
        Fail(program + " is missing; scripts/test installs it");
    return path;
}

/// A test program that crashes must leave no server behind.
void EndWithThisProgram([[maybe_unused]] QProcess& process) {
#ifdef Q_OS_LINUX
    // This runs in the child before the program is loaded, and the setting outlasts the loading.
    // Linux sends the signal when the thread that started the child ends, so that thread has to
    // live as long as the server is needed.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
}

void ThrowIfRefused(mysql::MYSQL_CONNECTION& connection) {
    if (connection.Error().Number() != 0)
        Fail(connection.Error().Description());
}

} // namespace

PrivateServer& PrivateServer::Fresh() {
    static PrivateServer server;
    // Null means the first use or a server ended by Kill, which resets the pointer.
    if (!server.process_)
        server.Start();
    const auto root = server.ConnectAsRoot();
    root->Execute(QString("DROP DATABASE IF EXISTS ") + Database);
    root->CreateDatabase(Database);
    ThrowIfRefused(*root);
    return server;
}

void PrivateServer::Start() {
    Install();
    // A failed Listen has ended its process, and the next draws another port. The fifth failure
    // gives up.
    for (int attempt = 1; !Listen(); ++attempt) {
        if (attempt == PortAttempts)
            Fail("The test server does not start");
    }
    const auto root = ConnectAsRoot();
    // Rights on *.* outlast the dropping of the database, so granting them once for each start is
    // enough.
    root->Execute(QString("GRANT ALL ON *.* TO %1@'%2' IDENTIFIED BY '%3'").arg(User, Host, Password));
    ThrowIfRefused(*root);
}

/// Small files and no waiting for the disk bring the start down to about a second.
QStringList PrivateServer::CommonOptions() const {
    // --no-defaults is only accepted as the first option. Installation and server share this list,
    // so both work on the same data folder with the same log size.
    return {"--no-defaults",
            "--datadir=" + folder_->filePath("data"),
            "--tmpdir=" + folder_->path(),
            "--skip-name-resolve",
            "--innodb-log-file-size=4M",
            "--innodb-buffer-pool-size=8M",
            "--innodb-flush-method=nosync",
            "--innodb-use-native-aio=0",
            "--debug-no-sync"};
}

void PrivateServer::Install() {
    // After a Kill this replaces the old folder, which is deleted with its data.
    folder_ = std::make_unique<QTemporaryDir>();
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(Locate("mariadb-install-db"), CommonOptions() << "--skip-test-db"
                                                                << "--auth-root-authentication-method=normal");
    if (!install.waitForFinished(PatienceMs) || install.exitCode() != 0)
        Fail("mariadb-install-db failed:\n" + QString::fromLocal8Bit(install.readAll()));
}

/// Tries one port; a server that finds it taken ends by itself. Asking for a free port first would leave a moment in
/// which a test program running alongside could take it.
bool PrivateServer::Listen() {
    port_ = QRandomGenerator::system()->bounded(10'000, 30'000);
    QStringList options = CommonOptions();
    options << QString("--bind-address=") + Host << "--port=" + QString::number(port_)
            << "--socket=" + folder_->filePath("socket") << "--character-set-server=utf8mb4"
            << "--sql-mode=ANSI,NO_BACKSLASH_ESCAPES"
            << "--user=root"; // Root must say so; for anyone else it is only a warning.

    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::MergedChannels);
    EndWithThisProgram(*process_);
    process_->start(Locate("mariadbd"), options);

    QByteArray log;
    // The output is gathered because the awaited words may arrive split over two reads. The wait
    // ends with false when the process ends or stays silent for PatienceMs; that limit holds for
    // each wait, not for the whole start.
    while (process_->waitForReadyRead(PatienceMs)) {
        log += process_->readAll();
        if (log.contains("ready for connections"))
            return true;
    }
    qWarning("%s", log.constData());
    Kill();
    return false;
}

void PrivateServer::Kill() {
    if (!process_)
        return;
    // Waiting until the process has ended keeps the destructor from deleting the data folder under
    // a running server.
    process_->kill();
    process_->waitForFinished();
    process_.reset();
}

std::shared_ptr<mysql::MYSQL_CONNECTION> PrivateServer::ConnectAsRoot() const {
    auto connection = mysql::MYSQL_CONNECTION::Create();
    // No database is named, because Fresh connects this way while `Database` may not exist.
    connection->OpenConnection(Host, "root", {}, {}, port_);
    ThrowIfRefused(*connection);
    return connection;
}

std::shared_ptr<mysql::MYSQL_CONNECTION> PrivateServer::Connect() const {
    auto connection = mysql::MYSQL_CONNECTION::Create();
    connection->OpenConnection(Host, User, Password, Database, port_);
    ThrowIfRefused(*connection);
    return connection;
}

void PrivateServer::Run(const QString& script) const {
    // Comment lines go before the script is split, so a ";" in one cuts nothing. A ";" inside a
    // quoted value would still split its statement.
    static const QRegularExpression comment("^\\s*--.*$", QRegularExpression::MultilineOption);
    // One connection serves the whole script, so session variables last from statement to
    // statement. A refusal stops the rest, but what ran before it stays done.
    const auto connection = Connect();
    for (const QString& statement : QString(script).remove(comment).split(';')) {
        if (statement.trimmed().isEmpty())
            continue;
        connection->Execute(statement);
        ThrowIfRefused(*connection);
    }
}

QStringList PrivateServer::Rows(const QString& query) const {
    const auto connection = Connect();
    const auto rows = connection->Execute(query);
    ThrowIfRefused(*connection);
    // The row (2, 'Bob', NULL) gives "2|Bob|NULL", the same as if the text NULL were stored.
    return rows->GetRowString({.ColumnDelimiter = "|", .NullExpr = "NULL"});
}

} // namespace web::test
