#pragma once

#include <functional>
#include <string>

#include "pupilname.h"

namespace core {

// The three places where start-up and sign-in reach the windows. Any hook left
// empty is skipped, so a test driver can run a whole start-up without a window.
struct WindowHooks {
    std::function<void()> AskForName;     // modal login dialog; its OK calls SignIn
    std::function<void()> PupilChanged;   // main window reset (creates it hidden first)
    std::function<void()> ShowMainWindow; // modeless show, returns at once
};
WindowHooks &Hooks();

// Program entry after the runtime has started: records AppPath from the pupils'
// folder, asks for a name, makes sure of the pupil's file and shows the main window.
// Returns early when the login was cancelled (the program was ended).
void Main();

enum class SignInResult {
    Accepted,
    InvalidName, // not 1 to 8 letters A-Z after capitals: nothing changed
    ReadOnly,    // a read-only start: refused with a message, nothing changed
};

// A read-only start (a teacher viewing a class folder it cannot write): no login,
// the main window shows with no pupil, signing in is refused and nothing is ever
// written to the pupils' folder. Set before Main.
void SetReadOnlyStart(bool readOnly);
bool ReadOnlyStart();
// The teacher's start: a read-only start as far as the pupils' answers go (no
// missed-questions file or answer log is made, changed or halved), made for the
// teacher's windows: the class overview, printing, the class's facts and each
// pupil's settings, which the teacher may save.
void SetTeacherStart(bool teacher);
bool TeacherStart();
// At each sign-in: the pupil's answer log, once past its limit, is compacted.
void CompactPupilAnswerLog();
// The message a refused sign-in shows in a read-only start.
const char *ReadOnlySignInMessage();

// Signs a pupil in: capitals, the main window's reset, the pupil's file.
SignInResult SignIn(const std::string &typedName);

} // namespace core
