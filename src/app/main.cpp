/*
 * Starts the desktop program: it prepares Qt and the theme, builds the services that `AppState` is
 * given, routes errors to the window and then runs the event loop. The services are locals
 * declared before the state, so they are destroyed after it.
 */
#include "app/error_display.h"
#include "app/guarded_application.h"
#include "app/start_program.h"
#include "toolkit/art.h"
#include "toolkit/desktop_shell.h"
#include "toolkit/hidden_focus.h"
#include "toolkit/loudspeaker.h"
#include "toolkit/message_boxes.h"
#include "toolkit/modal_windows.h"
#include "toolkit/theme.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cstdlib>

int main(int argc, char** argv) {
    // A point is 20 twips and a pixel 15, whatever the screen claims.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    app::GuardedApplication application(argc, argv);
    toolkit::ApplyTheme();
    toolkit::KeepModalWindowsInView();
    toolkit::KeepTheKeyboardOffHiddenWidgets();

    const Presentation presentation = SetupSport(Sport::Pool);
    QApplication::setWindowIcon(toolkit::ArtIcon(presentation.Art("icon")));

    toolkit::MessageBoxes prompts(presentation.AppTitle);
    SystemClock clock;
    // The cast keeps the low 32 bits of the milliseconds, so the seed runs through its range about
    // every 49.7 days.
    Random random(static_cast<quint32>(clock.Now().toMSecsSinceEpoch()));
    toolkit::Loudspeaker speaker;
    toolkit::DesktopShell shell;
    const Folders folders(QApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const int screenWidthPx = QApplication::primaryScreen()->size().width();
    AppState state({prompts, clock, random, speaker, shell, folders, screenWidthPx, presentation});

    // Every file is whole on disk at every moment, so the program can end without unwinding.
    app::ShowErrorsInWindow(state, [] { std::_Exit(EXIT_FAILURE); });
    // Comes after the display is set and before the start: until a reporter is known, `notify`
    // lets exceptions through.
    application.ReportTo(state.errors);

    const std::unique_ptr<app::Program> program = app::StartProgram(state);
    // Without a program there is nothing to run, and the process ends as a success without
    // entering the event loop.
    return program ? QApplication::exec() : EXIT_SUCCESS;
}
