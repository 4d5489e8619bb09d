/*
 * Installs an error display that shows each report in a modal window and can end the program from
 * there.
 */
#include "app/error_display.h"

#include "app/file_commands.h"
#include "core/ui/error_window.h"

#include <QApplication>

namespace app {

void ShowErrorsInWindow(AppState& state, std::function<void()> endProgram) {
    state.errors.SetDisplay([&state, endProgram = std::move(endProgram)](const QString& detail) {
        MyMsgbox window(detail, state.deployment, state.prompts, state.shell, QApplication::activeModalWidget());
        // "End" goes through only when `SaveBeforeEnding` agrees; otherwise the window comes back.
        // Any other button leaves the loop, and the program runs on.
        while (window.WittyShow() == ErrorBoxButton::End) {
            if (SaveBeforeEnding(state)) {
                state.SaveUnsaved();
                return endProgram();
            }
        }
    });
}

} // namespace app
