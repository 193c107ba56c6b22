#pragma once

class QString;

// The program's help: F1 opens the help window on the help file from every window
// of the program, the dialogs and message boxes included, as the forms runtime's
// F1 does.
namespace ui {

// Opens a help file, the contents page of its folder's pages, in the help window;
// a missing or unreadable file is reported in a message box.
void OpenHelpFile(const QString &path);
// Names the program's help file: "vantro.hlp" in the program's help folder,
// help/ in the program's data folder (ProgramDataPath). The main window names it
// when it loads; until then it is taken afresh.
void NameProgramHelpFile();
// A help page in the language in use: the page of the same name in the folder
// of the language's name beside it (help/de/start.html for help/start.html),
// where there is one that no other account can change; else the page itself, in
// English.
QString HelpPageInLanguage(const QString &englishPage);
// The program's help file as named, else as it would be named now, in the
// language in use (HelpPageInLanguage).
QString ProgramHelpFile();
// Opens the program's help file: F1 anywhere, and the main window's Help menu.
// A help file that another account could have changed (IsProgramData) is not
// shown; a message box says why.
void OpenProgramHelp();
// Watches every window of the application for F1. Safe to call more than once.
void InstallHelpKey();

} // namespace ui
