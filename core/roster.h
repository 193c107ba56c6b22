#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

std::vector<std::string> ListUserNames();
void SelectUser(const std::string &entry);
// Deletes AppPath/SelectedUserFile (matched without regard to case). A missing
// file deletes nothing and stops nothing.
void DeleteUserFile();

// Step 1 of the name rules: the code of the character's capital form.
std::int16_t CapitalKey(std::int16_t code);
// Step 2: 0 for a code above 26 that is not a capital A-Z; returns the result.
std::int16_t FilterNameKey(std::int16_t &code);

} // namespace core
