/*
 * Holds pupil names to the letters A to Z, as single characters, whole names and typed keys. For
 * keys, CapitalKey has to run before FilterNameKey, which would otherwise turn a small letter into
 * 0.
 */
#include "pupilname.h"

#include "platform/runtime/conversions.h"

namespace core {

namespace {
// Key codes up to this are control keys (Backspace, Enter), which the filter passes.
constexpr std::int16_t ControlCodeBound = 26;
} // namespace

char NameLetter(std::uint32_t code)
{
    if (code >= 'a' && code <= 'z')
        return static_cast<char>(code - 'a' + 'A');
    if (code >= 'A' && code <= 'Z')
        return static_cast<char>(code);
    return 0;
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

std::int16_t CapitalKey(std::int16_t code)
{
    if (code >= 'a' && code <= 'z')
        return static_cast<std::int16_t>(code - 'a' + 'A');
    return code;
}

std::int16_t FilterNameKey(std::int16_t &code)
{
    // Changes the caller's code as well as returning it: Backspace (8) stays, while the digit 7
    // (55) becomes 0.
    if (code > ControlCodeBound && !(code >= 'A' && code <= 'Z'))
        code = 0;
    return code;
}

} // namespace core
