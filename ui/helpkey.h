#pragma once

class QString;

// The program's help: F1 opens the help file from every window of the program,
// the dialogs and message boxes included, as the forms runtime's F1 does.
namespace ui {

// Opens a help file with the desktop's viewer; a missing or unopenable file is
// reported in a message box.
void OpenHelpFile(const QString &path);
// Names the program's help file: "vantro.hlp" in the pupils' folder (AppPath) as it
// is now. The main window names it when it loads; until then it is taken afresh.
void NameProgramHelpFile();
// The program's help file as named, else as it would be named now.
QString ProgramHelpFile();
// Opens the program's help file: F1 anywhere, and the main window's Help menu.
void OpenProgramHelp();
// Watches every window of the application for F1. Safe to call more than once.
void InstallHelpKey();

} // namespace ui
