#include "base/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace {

QString EncodedQuery(const QueryValues& query) {
    QStringList pairs;
    for (const auto& [key, value] : query)
        pairs << key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return pairs.join(u'&');
}

/// The recipient and the subject, which the operator can write by hand; the body is left out.
QString MailNotStarted(const QUrl& address) {
    const QString subject = QUrlQuery(address).queryItemValue("subject", QUrl::FullyDecoded);
    return "Not able to start an e-mail message.\n\nPlease write to " + address.path(QUrl::FullyDecoded) +
           (subject.isEmpty() ? QString() : " with the subject \"" + subject + '"') + " from your e-mail program.";
}

} // namespace

QUrl WebAddress(const QString& page, const QueryValues& query) {
    // "host:8080/page" has a port, not a scheme.
    static const QRegularExpression scheme(R"(^[A-Za-z][A-Za-z0-9+.-]*:(?!\d))");
    QUrl address(page.contains(scheme) ? page : "http://" + page);
    if (!query.isEmpty())
        address.setQuery(EncodedQuery(query));
    return address;
}

QUrl MailAddress(const QString& recipient, const QueryValues& fields) {
    QUrl address("mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(recipient, "@")));
    if (!fields.isEmpty())
        address.setQuery(EncodedQuery(fields));
    return address;
}

void Shell::ShellOpen(const QUrl& address, Prompts& prompts) {
    Open(address, address.toString(), prompts);
}

void Shell::ShellOpen(const QString& typed, Prompts& prompts) {
    Open(WebAddress(typed), typed, prompts);
}

void Shell::Open(const QUrl& address, const QString& typed, Prompts& prompts) {
    const bool isMail = address.scheme() == u"mailto";
    const bool isWebPage = (address.scheme() == u"http" || address.scheme() == u"https") && !address.host().isEmpty();
    if (!address.isValid() || !(isWebPage || isMail)) {
        // An address that is not valid has lost its text, unless the caller kept it.
        prompts.Tell((typed.isEmpty() ? QString("An address that is not valid was refused.")
                                      : "This address was refused:\n\n" + typed) +
                         "\n\nOnly web pages (http, https) and e-mail (mailto) are opened.",
                     {}, Severity::Exclamation);
        return;
    }
    if (Launch(address))
        return;
    // Blanks shown as blanks give a long query places to wrap, and a browser reads them back as they were.
    prompts.Tell(isMail ? MailNotStarted(address)
                        : "Not able to open the web page\n\n" + address.toString() +
                              "\n\nPlease open it in your web browser.",
                 {}, Severity::Exclamation);
}

void Shell::OpenOwnFile(const QString& path, Prompts& prompts) {
    const QFileInfo file(path);
    // A desktop may take a file that is not there and show nothing.
    if (file.exists() && Launch(QUrl::fromLocalFile(path)))
        return;
    // The program's folders end with a separator, even one that is not there.
    const bool folder = file.isDir() || path.endsWith(u'/') || path.endsWith(u'\\');
    prompts.Tell(QString("Not able to open the %1\n\n%2\n\n%3")
                     .arg(folder ? "folder" : "file", QDir::toNativeSeparators(QDir::cleanPath(path)),
                          file.exists() ? "Please open it from your desktop." : "It is not there."),
                 {}, Severity::Exclamation);
}
