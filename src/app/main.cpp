#include "app/program.h"
#include "toolkit/art.h"
#include "toolkit/desktop_shell.h"
#include "toolkit/loudspeaker.h"
#include "toolkit/message_boxes.h"
#include "toolkit/theme.h"
#include "tournament/start_up.h"
#include "window/ui/pool.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

int main(int argc, char** argv) {
    // A point is 20 twips and a pixel 15, whatever the screen claims.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication application(argc, argv);
    toolkit::ApplyTheme();

    const Presentation presentation = SetupSport(Sport::Pool);
    QApplication::setWindowIcon(toolkit::ArtIcon(presentation.Art("icon")));

    toolkit::MessageBoxes prompts(presentation.AppTitle);
    SystemClock clock;
    Random random(static_cast<quint32>(clock.Now().toMSecsSinceEpoch()));
    toolkit::Loudspeaker speaker;
    toolkit::DesktopShell shell;
    const Folders folders(QApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const int screenWidthPx = QApplication::primaryScreen()->size().width();
    AppState state({prompts, clock, random, speaker, shell, folders, screenWidthPx, presentation});

    tournament::OpenData(state);
    app::Program program(state);
    program.pool->show();
    return QApplication::exec();
}
