#include "startup.h"

#include "missedfile.h"
#include "sharedstate.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/program.h"

namespace core {

namespace {
constexpr std::size_t NameLimit = 8;
} // namespace

WindowHooks &Hooks()
{
    static WindowHooks hooks;
    return hooks;
}

bool IsValidPupilName(const std::string &name)
{
    const std::string capitals = platform::UCase(name);
    if (capitals.empty() || capitals.size() > NameLimit)
        return false;
    for (const char c : capitals) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

void Main()
{
    SharedState &state = State();
    state.AppPath = platform::ProgramDirectory();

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
    if (Hooks().ShowMainWindow)
        Hooks().ShowMainWindow();
}

SignInResult SignIn(const std::string &typedName)
{
    // A name that did not come through the key filter (pasted) must still never
    // change where a file goes.
    if (!IsValidPupilName(typedName))
        return SignInResult::InvalidName;

    State().UserName = platform::UCase(typedName);
    if (Hooks().PupilChanged)
        Hooks().PupilChanged();
    EnsureMissedFile();
    return SignInResult::Accepted;
}

} // namespace core
