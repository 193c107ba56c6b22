#include "startup.h"

#include "answerlog.h"
#include "factstate.h"
#include "missedfile.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/program.h"
#include "sharedstate.h"
#include "texts.h"

namespace core {

void CompactPupilAnswerLog()
{
    if (ReadOnlyStart())
        return;
    const std::string log = UserAnswerLogPath();
    if (!log.empty())
        CompactAnswerLog(log);
}

namespace {
bool readOnlyStart = false;
bool teacherStart = false;
} // namespace

void SetReadOnlyStart(bool readOnly)
{
    readOnlyStart = readOnly;
}

void SetTeacherStart(bool teacher)
{
    teacherStart = teacher;
    if (teacher)
        readOnlyStart = true;
}

bool TeacherStart()
{
    return teacherStart;
}

bool ReadOnlyStart()
{
    return readOnlyStart;
}

const char *ReadOnlySignInMessage()
{
    if (teacherStart)
        return CORE_TEXT(
            "core", "Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.");
    return CORE_TEXT("core", "Tavrin was started read-only, so no pupil can sign in: no answer could be kept.");
}

WindowHooks &Hooks()
{
    static WindowHooks hooks;
    return hooks;
}

void Main()
{
    SharedState &state = State();
    state.AppPath = platform::PupilFolder();

    if (readOnlyStart) {
        // Nobody signs in: the main window is made (its reset runs on it as at a
        // first sign-in) and shown with no pupil; nothing touches a pupil's file.
        state.LoginShown = True;
        state.ViewOtherUser = False;
        if (Hooks().PupilChanged)
            Hooks().PupilChanged();
        if (Hooks().ShowMainWindow)
            Hooks().ShowMainWindow();
        return;
    }

    if (Hooks().AskForName)
        Hooks().AskForName();
    if (platform::EndRequested())
        return;
    // A login closed without signing anyone in counts as Cancel: no nameless
    // pupil and no file named by the extension alone.
    if (state.UserName.empty()) {
        platform::EndProgram();
        return;
    }

    state.LoginShown = True;
    state.ViewOtherUser = False;
    EnsureMissedFile();
    CompactPupilAnswerLog();
    if (Hooks().ShowMainWindow)
        Hooks().ShowMainWindow();
}

SignInResult SignIn(const std::string &typedName)
{
    // A name that did not come through the key filter (pasted) must still never
    // change where a file goes.
    if (!IsValidPupilName(typedName))
        return SignInResult::InvalidName;
    if (readOnlyStart) {
        platform::MsgBox(ReadOnlySignInMessage(), CORE_TEXT("core", "Login"), platform::MsgIcon::Exclamation);
        return SignInResult::ReadOnly;
    }

    State().UserName = platform::UCase(typedName);
    if (Hooks().PupilChanged)
        Hooks().PupilChanged();
    EnsureMissedFile();
    CompactPupilAnswerLog();
    return SignInResult::Accepted;
}

} // namespace core
