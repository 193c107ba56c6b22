/*
 * Connects the core start-up hooks to the login and main windows through one shared pointer;
 * ShowMainWindow does nothing until PupilChanged has created the form.
 */
#include "windowhooks.h"

#include <QPointer>

#include "core/startup.h"
#include "frmlogin.h"
#include "frmmain.h"

namespace ui {

namespace {

// QPointer becomes null when the form is destroyed, so PupilChanged then builds another.
QPointer<frmMain> &mainForm()
{
    static QPointer<frmMain> form;
    return form;
}

} // namespace

void InstallWindowHooks()
{
    core::WindowHooks &hooks = core::Hooks();
    hooks.AskForName = [] {
        frmLogin login(mainForm());
        login.exec();
    };
    hooks.PupilChanged = [] {
        if (!mainForm())
            mainForm() = new frmMain;
        mainForm()->ResetForNewPupil();
    };
    hooks.ShowMainWindow = [] {
        if (!mainForm())
            return;
        if (core::ReadOnlyStart())
            mainForm()->ShowReadOnly();
        mainForm()->show();
    };
}

frmMain *MainForm()
{
    return mainForm();
}

} // namespace ui
