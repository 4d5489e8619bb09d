#pragma once

#include "web/mysql/connection.h"

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace web::test {

/// A real MariaDB server on 127.0.0.1, with a temporary data folder and a port of its own. Its defaults are the ones
/// that suit the program least: UTF-8, double quotes round names only, and no backslash escapes.
class PrivateServer {
public:
    static constexpr const char* Host = "127.0.0.1";
    static constexpr const char* User = "kv2024";
    static constexpr const char* Password = "chalk9";
    static constexpr const char* Database = "halls";

    /// The test program's one server, running, with `Database` made anew and empty.
    static PrivateServer& Fresh();

    ~PrivateServer() { Kill(); }

    int Port() const { return port_; }

    /// An open connection to `Database`, as `User`.
    std::shared_ptr<mysql::MYSQL_CONNECTION> Connect() const;

    /// Runs statements that end in ";" with every right, and throws when one is refused.
    void Run(const QString& script) const;

    /// The rows found, each with its values joined by "|".
    QStringList Rows(const QString& query) const;

    /// Ends the server without a word to its clients. The next `Fresh` starts another.
    void Kill();

private:
    PrivateServer() = default;

    void Start();
    void Install();
    bool Listen();
    QStringList CommonOptions() const;
    std::shared_ptr<mysql::MYSQL_CONNECTION> ConnectAsRoot() const;

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
};

} // namespace web::test
