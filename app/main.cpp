#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "core/startup.h"
#include "platform/forms/host/controlruntime.h"
#include "platform/forms/host/pluginfolders.h"
#include "platform/runtime/accesscheck.h"
#include "platform/runtime/program.h"
#include "platform/runtime/startoptions.h"
#include "ui/artwork.h"
#include "ui/coretext.h"
#include "ui/frmmain.h"
#include "ui/helpkey.h"
#include "ui/language.h"
#include "ui/messagebox.h"
#include "ui/textfit.h"
#include "ui/windowhooks.h"

namespace {

// Whether a window can be shown at all: without a display Qt cannot start, and a
// refusal is then told on standard error alone.
bool displayAvailable()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Decided before Qt runs any code of its own: where the program lies, whether
    // another account could change it, and which folders Qt may load plugins from
    // (never the program's folder when it fails the check, refusal included).
    platform::SetProgramPathFromStart(argc > 0 ? argv[0] : "");
    platform::UseProtectedPluginFolders();
    platform::StartPlan plan = platform::PlanStart(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (const std::string refusal = platform::ProgramFolderRefusal(platform::CodeFile(), platform::ProgramFileOwner());
        !refusal.empty()) {
        plan.action = platform::StartPlan::Refuse;
        plan.message = refusal;
    }
    if (plan.action == platform::StartPlan::Help) {
        // The usage in the desktop's language; no display needed.
        QCoreApplication app(argc, argv);
        ui::UseLanguage();
        std::fputs(ui::CoreText(platform::Usage()).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (plan.action == platform::StartPlan::Refuse) {
        const std::string text = platform::RefusalText(plan.message);
        const bool shown = displayAvailable();
        const std::unique_ptr<QCoreApplication> app
            = shown ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
        // The desktop's language for the texts of a start that ends at once.
        ui::UseLanguage();
        std::cerr << ui::CoreMessage(text).toLocal8Bit().constData() << std::endl;
        if (shown) {
            ui::InstallMessageBoxHandler();
            platform::MsgBox(text, "Tavrin", platform::MsgIcon::Critical);
        }
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    // The desktop's language, before the first window is made.
    ui::UseLanguage();
    ui::FitTextsOfEveryWindow();
    // The icon is handed to the window system once the first window is up: all
    // its sizes, decoded and converted, would otherwise delay the login dialog.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(ui::ProgramIcon()); });
    // The program ends with its main window, not when a dialog closes before the
    // main window is first shown.
    QApplication::setQuitOnLastWindowClosed(false);

    if (plan.pupilFolderNamed) {
        platform::SetPupilFolder(plan.pupilFolder);
        platform::ShareNewFilesWithGroup(plan.pupilFolder);
    }
    core::SetReadOnlyStart(plan.readOnly);
    core::SetTeacherStart(plan.teacher);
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
            QCoreApplication::translate("main",
                "The control library Rimbo (librimbo.so) could not be loaded, so "
                "Tavrin cannot start.\n\n%1")
                .arg(reason));
        return 1;
    }

    if (!plan.message.empty()) {
        std::cerr << "Tavrin: " << ui::CoreMessage(plan.message).toLocal8Bit().constData() << std::endl;
        platform::MsgBox(plan.message, "Tavrin", platform::MsgIcon::Information);
    }

    ui::InstallWindowHooks();
    core::Main();

    ui::frmMain *window = ui::MainForm();
    if (platform::EndRequested() || !window)
        return 0;
    QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
    return app.exec();
}
