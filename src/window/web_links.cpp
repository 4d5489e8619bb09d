/*
 * Opens web pages, the help file and the data folder through the shell held in AppState, which
 * also supplies the prompts for it. The support and sign-up pages take their query from the hall's
 * record and share OpenMakersPage, which looks up the site and opens nothing without it.
 */
#include "window/web_links.h"

#include "core/version_mark.h"
#include "tournament/published_pages.h"

namespace window {
namespace {

void OpenMakersPage(AppState& state, const QString& page, const QueryValues& query) {
    // A slash is added only where the site's address lacks one at its end, so both ways of writing
    // the address lead to the same page.
    if (const auto site = state.deployment.Require("Sites/Maker", state.prompts))
        state.shell.ShellOpen(WebAddress(*site + (site->endsWith('/') ? "" : "/") + page, query), state.prompts);
}

} // namespace

void OpenSupportPage(AppState& state) {
    const HallRecord& hall = state.myhall;
    QString name = hall.HallName.Trimmed();
    if (const qsizetype apostrophe = name.indexOf('\''); apostrophe >= 0)
        name.remove(apostrophe, 1);

    // One call of arg fills all four places in a single pass, so a hall name that itself contains
    // %3 is left as it is.
    QueryValues query{
        {"client",
         QString("(%1 %2 / %3 %4").arg(QString(VersionLetter), name, hall.City.Trimmed(), hall.State.Trimmed())}};
    if (const QString manager = hall.Manager.Trimmed(); !manager.isEmpty())
        query.append({"tourmgr", manager});
    // The sample manager's address is not the hall's own, so it is left out just as a blank one
    // is.
    if (const QString email = hall.Email.Trimmed();
        !email.isEmpty() && email != state.deployment.Value("Addresses/SampleManager"))
        query.append({"email", email});
    OpenMakersPage(state, "support.php", query);
}

void OpenSignUpPage(AppState& state) {
    OpenMakersPage(state, "subscribe.php", {{"address", state.myhall.Email.Trimmed()}});
}

void OpenHallPage(AppState& state) {
    if (!tournament::PublishingSite(state).isEmpty())
        state.shell.ShellOpen(tournament::HallPage(state), state.prompts);
}

void OpenHelpFile(AppState& state) {
    state.shell.OpenOwnFile(state.folders.ProgramFolder + "KVhelp.html", state.prompts);
}

void OpenDataFolder(AppState& state) {
    state.prompts.Tell(
        "If you change or paste any files manually in the Data directory, please ensure that Kordavex "
        "is immediately closed and restarted following the change.  The Data directory will now open...");
    state.shell.OpenOwnFile(state.folders.DataFolder, state.prompts);
}

} // namespace window
