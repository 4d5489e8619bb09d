#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

using QueryValues = QList<std::pair<QString, QString>>;

/// `page` with a query whose values are percent-encoded; "http://" goes in front when it has no scheme.
QUrl WebAddress(const QString& page, const QueryValues& query = {});

/// A mail link whose address and values ("subject", "body") are percent-encoded.
QUrl MailAddress(const QString& recipient, const QueryValues& fields = {});

/// The desktop's browser, mail program, file manager and editor.
class Shell {
public:
    virtual ~Shell() = default;

    /// Opens an http, https or mailto address; anything else is refused, since it may come from a file.
    bool ShellOpen(const QUrl& address);

    /// Opens one of the program's own files or folders with its associated program.
    bool OpenOwnFile(const QString& path);

protected:
    virtual bool Launch(const QUrl& target) = 0;
};
