#pragma once

#include <cstdint>
#include <string>

namespace core {

// Flags are 16-bit values holding -1 for true and 0 for false, nothing else.
using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

// State shared by the windows for the whole run. Texts are 8-bit (ANSI) byte strings.
struct SharedState {
    std::string UserName;
    std::string AppPath;      // the pupils' folder, no trailing separator
    std::string UserFilePath; // AppPath + "/" + UserName + ".MIS" (as found on disk)
    std::int32_t UserFileSize = 0;
    std::int16_t MaxNumber = 0;
    Flag DivisionMode = False;
    Flag RandomMode = False;
    Flag LoginShown = False;
    Flag ViewOtherUser = False;
    std::string SelectedUserFile; // bare file name of the pupil picked in the users dialog
};

// The one instance of the run.
SharedState &State();
// Back to all-zero; for test drivers.
void ResetState();

} // namespace core
