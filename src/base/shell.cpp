#include "base/shell.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString EncodedQuery(const QueryValues& query) {
    QStringList pairs;
    for (const auto& [key, value] : query)
        pairs << key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return pairs.join(u'&');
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

bool Shell::ShellOpen(const QUrl& address) {
    const bool isWebPage = (address.scheme() == u"http" || address.scheme() == u"https") && !address.host().isEmpty();
    return address.isValid() && (isWebPage || address.scheme() == u"mailto") && Launch(address);
}

bool Shell::OpenOwnFile(const QString& path) {
    return Launch(QUrl::fromLocalFile(path));
}
