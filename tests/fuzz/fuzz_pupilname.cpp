// The name rules from arbitrary input, read two ways:
//  - as 16-bit key codes typed into the login's name box: each goes through the
//    capital step and the key filter as the login dialog applies them, and the box
//    keeps at most 8 characters. A code above 26 survives only as a capital A-Z
//    (a letter in either case), a code of 26 or less is returned untouched, and
//    whatever the box then holds, when not empty, signs in as that name.
//  - as a name that reached the box without the filter (pasted): it signs in only
//    when its capitals are 1 to 8 letters A-Z; then UserName is those capitals and
//    the pupil's file is UserName.MIS in AppPath. Any other name changes nothing.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/missedfile.h"
#include "core/roster.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "fuzzsupport.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/program.h"

namespace {

std::string scratch;

constexpr std::size_t NameBoxLimit = 8;
constexpr std::int16_t KeyBackspace = 8;

bool isCapital(int c)
{
    return c >= 'A' && c <= 'Z';
}

bool isSmall(int c)
{
    return c >= 'a' && c <= 'z';
}

bool validName(const std::string &name)
{
    if (name.empty() || name.size() > NameBoxLimit)
        return false;
    for (const char c : name) {
        if (!isCapital(c) && !isSmall(c))
            return false;
    }
    return true;
}

std::string capitals(const std::string &name)
{
    std::string out = name;
    for (char &c : out) {
        if (isSmall(c))
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Empties the scratch folder of the files a sign-in made.
void clearScratch()
{
    for (const platform::DirEntry &entry : platform::ListDirectory(scratch))
        ::unlink((scratch + "/" + entry.name).c_str());
}

void checkSignIn(const std::string &typed)
{
    core::ResetState();
    core::State().AppPath = scratch;
    core::State().UserName = "BEFORE";
    const core::SignInResult result = core::SignIn(typed);
    const bool valid = validName(typed);
    FUZZ_CHECK(core::IsValidPupilName(typed) == valid, "IsValidPupilName(\"%s\") says %d", escaped(typed).c_str(),
        int(!valid));
    if (!valid) {
        FUZZ_CHECK(result == core::SignInResult::InvalidName, "\"%s\" signed in", escaped(typed).c_str());
        FUZZ_CHECK(core::State().UserName == "BEFORE" && core::State().UserFilePath.empty(),
            "a refused name \"%s\" changed the state", escaped(typed).c_str());
        FUZZ_CHECK(
            platform::ListDirectory(scratch).empty(), "a refused name \"%s\" made a file", escaped(typed).c_str());
        return;
    }
    const std::string name = capitals(typed);
    FUZZ_CHECK(result == core::SignInResult::Accepted, "\"%s\" was refused", escaped(typed).c_str());
    FUZZ_CHECK(core::State().UserName == name, "UserName \"%s\" for \"%s\"", escaped(core::State().UserName).c_str(),
        escaped(typed).c_str());
    FUZZ_CHECK(core::State().UserFilePath == scratch + "/" + name + ".MIS", "UserFilePath \"%s\"",
        escaped(core::State().UserFilePath).c_str());
    const auto files = platform::ListDirectory(scratch);
    FUZZ_CHECK(files.size() == 1 && files[0].name == name + ".MIS",
        "after signing in \"%s\" the folder holds %zu files", name.c_str(), files.size());
    ::unlink(core::State().UserFilePath.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char folder[] = "/dev/shm/tavrin-fuzz-name-XXXXXX";
    if (!::mkdtemp(folder)) {
        char fallback[] = "/tmp/tavrin-fuzz-name-XXXXXX";
        if (!::mkdtemp(fallback))
            std::abort();
        scratch = fallback;
    } else {
        scratch = folder;
    }
    std::atexit([] {
        clearScratch();
        ::rmdir(scratch.c_str());
    });
    platform::SetMessageBoxHandler([](const platform::MessageBoxRequest &request) {
        FUZZ_CHECK(false, "unexpected message box \"%s\"", escaped(request.text).c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Typed: two bytes a key code.
    std::string box;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto typed = static_cast<std::int16_t>(data[i] | (data[i + 1] << 8));
        std::int16_t code = core::CapitalKey(typed);
        FUZZ_CHECK(code == (isSmall(typed) ? typed - 'a' + 'A' : typed), "CapitalKey(%d) = %d", typed, code);
        const std::int16_t before = code;
        const std::int16_t returned = core::FilterNameKey(code);
        FUZZ_CHECK(returned == code, "FilterNameKey(%d) returned %d but left the code %d", before, returned, code);
        if (before <= 26)
            FUZZ_CHECK(code == before, "FilterNameKey(%d) changed a control code to %d", before, code);
        else
            FUZZ_CHECK(code == (isCapital(before) ? before : 0), "FilterNameKey(%d) = %d", before, code);
        if (code == KeyBackspace && !box.empty())
            box.pop_back();
        else if (code > 26 && box.size() < NameBoxLimit)
            box += static_cast<char>(code);
    }
    if (!box.empty()) {
        FUZZ_CHECK(validName(box), "typed keys left \"%s\" in the name box", escaped(box).c_str());
        checkSignIn(box);
    }

    // Pasted: the bytes as they are.
    checkSignIn(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
