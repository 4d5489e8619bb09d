/*
 * Builds the addresses of published pages by plain appending, so a base address must end in its
 * slash.
 */
#include "tournament/published_pages.h"

#include "base/shell.h"

namespace tournament {

QString PublishingSite(const AppState& state) {
    return state.LocalServer ? "http://127.0.0.1/billiard/" : state.myhall.WebBaseUrl.Trimmed();
}

QUrl HallPage(const AppState& state) {
    return WebAddress(PublishingSite(state) + "index.php", {{"phall", state.myhall.WebUser.Trimmed()}});
}

QString TournamentPage(const QString& site, const QString& webTourId) {
    // Percent-encoding keeps an & or # in the id from ending the parameter.
    return site + "webtour.php?tourid=" + QString::fromLatin1(QUrl::toPercentEncoding(webTourId));
}

} // namespace tournament
