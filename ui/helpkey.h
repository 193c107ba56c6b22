#pragma once

class QString;

// The program's help: F1 opens the help file from every window of the program,
// the dialogs and message boxes included, as the forms runtime's F1 does.
namespace ui {

// Opens a help file with the desktop's viewer; a missing or unopenable file is
// reported in a message box.
void OpenHelpFile(const QString &path);
// The help file the main window named at load; before that, the one in AppPath.
void OpenProgramHelp();
// Watches every window of the application for F1. Safe to call more than once.
void InstallHelpKey();

} // namespace ui
