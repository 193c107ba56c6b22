#pragma once

#include <functional>
#include <string>

// Process-level services of the forms runtime: where the program lives, message
// boxes, and ending the program. Free of any GUI toolkit so the practice logic can
// run under a test driver; the windows install real handlers at start-up.
namespace platform {

// Records the program file's path as it was started (argv[0]). It is made absolute
// against the current directory; symbolic links are deliberately not resolved.
void SetProgramPath(const std::string &startPath);
// The folder of the program file, without a trailing separator.
std::string ProgramDirectory();

enum class MsgIcon { None, Information, Critical, Exclamation };

struct MessageBoxRequest {
    std::string text;
    std::string title;  // empty: the runtime's default title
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
