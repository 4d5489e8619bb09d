/*
 * Once the operator agrees, copies the player database into a folder under the application data
 * and opens that folder in the shell. A failed copy ends the command early, so neither the success
 * message nor the folder appears.
 */
#include "core/database_copy.h"

#include "base/files.h"

#include <QDir>

void CopyDatabaseFile(const PlayerFile& players, const Folders& folders, Prompts& prompts, Shell& shell,
                      UnconfirmedWrites& unconfirmed) {
    if (!prompts.Confirm("Accessing VISTA OS Virtual \"Program File\" directory...\n\n"
                         "This will create a copy of your database file \"player.plr\" that can be copied & pasted to "
                         "a new PC. Continue?"))
        return;

    const QString folder = folders.AppDataFolder + "kordavex/";
    // `mkpath` also succeeds when the folder exists, so the command can be repeated.
    QDir().mkpath(folder);
    const QString copy = FileIn(folder, "Player.plr");
    const Replacement copied = players.CopyTo(copy);
    if (copied.Failed) {
        prompts.Tell(NotAbleToSave("Database copy", copy));
        return;
    }
    // An unconfirmed copy is still a copy: the operator gets this notice and then the success
    // message as well.
    if (unconfirmed.Tells(copy, copied))
        prompts.Tell(SavedUnconfirmed("Database copy", copy));
    prompts.Tell("Database file successfully created.  A \"Document and Setting\" folder will now open, allowing you "
                 "to copy the \"player.plr\" database for pasting to your new PC.");
    shell.OpenOwnFile(folder, prompts);
}
