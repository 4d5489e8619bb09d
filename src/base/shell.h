#pragma once

#include "base/prompts.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

using QueryValues = QList<std::pair<QString, QString>>;

/// `page` with a query whose values are percent-encoded; "http://" goes in front when it has no scheme.
QUrl WebAddress(const QString& page, const QueryValues& query = {});

/// A mail link whose address and values ("subject", "body") are percent-encoded.
QUrl MailAddress(const QString& recipient, const QueryValues& fields = {});

/// The desktop's browser, mail program, file manager and editor. What the desktop can't open is told to the operator,
/// naming it whole so that he can open it by hand; what opens shows nothing more.
class Shell {
public:
    virtual ~Shell() = default;

    /// Opens an http, https or mailto address; anything else is refused, and told, since it may come from a file.
    void ShellOpen(const QUrl& address, Prompts& prompts);
    /// The same for an address as the operator typed it or a record keeps it, read as `WebAddress` reads it; a refused
    /// one is named as it was typed, even one that is no address at all.
    void ShellOpen(const QString& typed, Prompts& prompts);

    /// Opens one of the program's own files or folders with its associated program.
    void OpenOwnFile(const QString& path, Prompts& prompts);

protected:
    /// False when the desktop did not take it.
    virtual bool Launch(const QUrl& target) = 0;

private:
    void Open(const QUrl& address, const QString& typed, Prompts& prompts);
};
