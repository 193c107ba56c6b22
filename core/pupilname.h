#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The pupil-name rule, in one place: a first name of 1 to 8 letters A to Z, in
// capitals. The sign-in checks it, the login box's key filter and its paste
// validator keep to it, and so no name can ever change where a file goes.
namespace core {

inline constexpr std::size_t NameLimit = 8;

// The name letter a character stands for: its capital when it is a letter A to Z
// in either case, else 0.
char NameLetter(std::uint32_t code);

// True when the name, in capitals, is 1 to 8 letters A-Z.
bool IsValidPupilName(const std::string &name);

// The login box's key filter, in its two steps. Step 1: the code of the
// character's capital form.
std::int16_t CapitalKey(std::int16_t code);
// Step 2: 0 for a code above 26 that is not a capital A-Z; returns the result.
std::int16_t FilterNameKey(std::int16_t &code);

} // namespace core
