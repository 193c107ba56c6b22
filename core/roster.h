#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

std::vector<std::string> ListUserNames();
// SelectedUserFile becomes the entry in capitals followed by ".MIS". The file the
// entry was listed from is remembered too, so that where names differ only in
// case (bob.mis beside BOB.MIS) the picked file, not its namesake, is used. It is
// taken from the last ListUserNames of AppPath while that file is still there, so
// the folder is not listed a second time; otherwise the folder is listed afresh.
void SelectUser(const std::string &entry);
// The picked pupil's file: the file its entry was listed from while that is still
// there and still named by SelectedUserFile, else SelectedUserFile in AppPath
// matched without regard to case.
std::string SelectedUserFilePath();
// Deletes AppPath/SelectedUserFile (matched without regard to case). A missing
// file deletes nothing and stops nothing.
void DeleteUserFile();

// Step 1 of the name rules: the code of the character's capital form.
std::int16_t CapitalKey(std::int16_t code);
// Step 2: 0 for a code above 26 that is not a capital A-Z; returns the result.
std::int16_t FilterNameKey(std::int16_t &code);

} // namespace core
