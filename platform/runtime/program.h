#pragma once

#include <functional>
#include <string>

// Process-level services of the forms runtime: where the program lives, message
// boxes, and ending the program. Free of any GUI toolkit so the practice logic can
// run under a test driver; the windows install real handlers at start-up.
namespace platform {

// Records the program file's path as given: made absolute against the current
// directory, a bare name looked up along PATH, symbolic links deliberately not
// resolved, the file not checked. Test drivers use it to place the program in a
// scratch folder.
void SetProgramPath(const std::string &path);
// Records the program file's path from the start path (argv[0]), as main does.
// A folder of links to the program is a program folder of its own, so the start
// path's links are kept; but the start path is taken only when it names the very
// file that runs, since `exec -a` or a search path holding another file of that
// name can give any text. Otherwise the running executable's own path is taken.
void SetProgramPathFromStart(const std::string &startPath);
// The path SetProgramPathFromStart records, with the running program named by the
// caller (main passes "/proc/self/exe").
std::string ProgramPathFromStart(const std::string &startPath, const std::string &runningExecutable);
// The folder of the program file as it was started, links kept, without a trailing
// separator. The pupils' folder when no other is named.
std::string ProgramDirectory();

// The program has two places, named apart:
// - its code folder, where the control library is loaded from: the folder of the
//   program file with every link resolved (/usr/lib/tavrin when installed), never a
//   folder that pupils or other accounts write to;
// - the pupils' folder, which holds the pupils' files and Question.New: the one
//   named at start (--pupil-folder), else ProgramDirectory(). The help is the
//   program's own, beside its code (see the help window).
// Started from the build or a copied folder with nothing named, both are the same.
std::string CodeDirectory();
// The program file with every link resolved: the file in CodeDirectory().
std::string CodeFile();
// The folder of the program's own data (translations, help), named by where the
// code is and nothing else: <prefix>/share/tavrin for an installed code folder
// <prefix>/lib/tavrin, else share/tavrin beside the code folder, as a build has
// it (<build>/share/tavrin for <build>/bin). Whether it may be used is the
// caller's to check (IsProtectedDataPath).
std::string DataDirectory();
// The owner of the running program file: besides root, the only account whose
// library files the program loads.
unsigned ProgramFileOwner();

void SetPupilFolder(const std::string &folder);
// The folder named by SetPupilFolder, else ProgramDirectory().
std::string PupilFolder();

enum class MsgIcon { None, Information, Critical, Exclamation };

struct MessageBoxRequest {
    std::string text;
    std::string title; // empty: the runtime's default title
    MsgIcon icon = MsgIcon::None;
};

// The title a message box gets when the caller gives none.
std::string DefaultMessageTitle();

// Shows a modal message box with an OK button; returns when it is dismissed.
void MsgBox(const std::string &text, const std::string &title = {}, MsgIcon icon = MsgIcon::None);

// Replaces the message box handler (windows install a real one; tests a recorder).
// An empty function restores the default, which writes to standard error.
using MessageBoxHandler = std::function<void(const MessageBoxRequest &)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

// Ends the program at once. The handler (installed by the application) does the
// actual stopping; EndRequested() stays true afterwards so code that called End
// from inside a nested operation can see that nothing more must run.
void EndProgram();
bool EndRequested();
using EndHandler = std::function<void()>;
void SetEndHandler(EndHandler handler);
// For test drivers: forget an earlier EndProgram().
void ResetEndRequest();

} // namespace platform
