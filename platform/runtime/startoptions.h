#pragma once

#include <string>
#include <vector>

// The program's command line and what it means for the start: which folder holds
// the pupils' files, whether the start is read-only, and whether the program may
// start at all. Decided before any window exists, so that a refusal can be told on
// standard error even where no display can be opened.
namespace platform {

struct StartPlan {
    enum Action {
        Start,  // start, on `pupilFolder` when one was named
        Help,   // print Usage() and end
        Refuse, // print and show `message`, end with exit code 2
    };
    Action action = Start;
    bool pupilFolderNamed = false;
    std::string pupilFolder;
    bool readOnly = false;
    bool teacher = false; // --teacher: read-only for the pupils' files, for a teacher's work
    // Refuse: why. Start with readOnly on a folder this account cannot write: the
    // notice to show before the main window.
    std::string message;
    // Arguments that are not the program's, left for the window toolkit.
    std::vector<std::string> rest;
};

// Reads the arguments after the program's name:
//   --pupil-folder DIR, --pupil-folder=DIR   the pupils' folder, checked
//   --read-only                             a read-only start
//   --teacher                               the teacher's start (read-only for pupils' files)
//   --help                                  the usage
// A named folder that cannot be used safely refuses the start; one this account can
// read but not write gives a read-only start with a notice.
StartPlan PlanStart(const std::vector<std::string> &arguments);

// What --help prints.
std::string Usage();

// The text of a refusal, on standard error and in the message box.
std::string RefusalText(const std::string &reason);

} // namespace platform
