#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "core/startup.h"
#include "platform/forms/controlruntime.h"
#include "platform/runtime/program.h"
#include "ui/artwork.h"
#include "ui/frmmain.h"
#include "ui/helpkey.h"
#include "ui/messagebox.h"
#include "ui/windowhooks.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    // The icon is handed to the window system once the first window is up: all
    // its sizes, decoded and converted, would otherwise delay the login dialog.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(ui::ProgramIcon()); });
    // The program ends with its main window, not when a dialog closes before the
    // main window is first shown.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::SetProgramPathFromStart(argc > 0 ? argv[0] : "");
    ui::InstallMessageBoxHandler();
    ui::InstallHelpKey();
    // End stops the program where it stands. No file is held open between
    // operations, so nothing is lost by skipping the unwinding.
    platform::SetEndHandler([] {
        std::fflush(nullptr);
        std::_Exit(0);
    });

    QString reason;
    if (!platform::ControlRuntime::instance().load(&reason)) {
        QMessageBox::critical(nullptr, QStringLiteral("Tavrin"),
                              QStringLiteral("The control library Rimbo (librimbo.so) could not be loaded, so "
                                             "Tavrin cannot start.\n\n%1")
                                  .arg(reason));
        return 1;
    }

    ui::InstallWindowHooks();
    core::Main();

    ui::frmMain *window = ui::MainForm();
    if (platform::EndRequested() || !window)
        return 0;
    QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
    return app.exec();
}
