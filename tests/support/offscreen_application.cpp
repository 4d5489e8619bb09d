#include "support/offscreen_application.h"

#include "toolkit/hidden_focus.h"
#include "toolkit/modal_windows.h"
#include "toolkit/theme.h"

OffscreenApplication::OffscreenApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    for (const char* folder : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home_.path().toLocal8Bit());
    // No print server answers there, so nothing that a test clicks can reach a real printer.
    qputenv("CUPS_SERVER", home_.filePath("cups.sock").toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    application_.emplace(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    toolkit::ApplyTheme();
    toolkit::KeepModalWindowsInView();
    toolkit::KeepTheKeyboardOffHiddenWidgets();

    // The offscreen platform remarks on everything that it leaves to a window manager.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}
