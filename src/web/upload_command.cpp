/*
 * Checks that the set-up can be locked and that a status was chosen, then saves the tournament and
 * tells the operator that nothing is uploaded.
 */
#include "web/upload_command.h"

#include "setup/validation.h"
#include "tournament/saving.h"

namespace web {

void UploadCommand(AppState& state, std::optional<setup::WebStatusCode> webStatus) {
    if (!setup::LockSetup(state))
        return;
    if (!webStatus) {
        state.prompts.Tell("You must indicate the 'Tournament & Registration' status using one of the 5 options in "
                           "section 9 (Finalize).");
        return;
    }
    // Saving comes first, so declining the question leaves the tournament saved.
    if (tournament::SaveTour(state) && state.prompts.Confirm("You must be connected to the Internet...  Continue?"))
        state.prompts.Tell("Your tournament has been saved.  This version does not upload anything to the Web.");
}

} // namespace web
