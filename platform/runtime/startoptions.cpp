/*
 * Turns the command line into a StartPlan and supplies the usage and refusal texts. PlanStart
 * first reads the arguments in order, then checks the named pupil folder once, and the verdict can
 * still make the start read-only or refuse it. It shows nothing itself: the outcome travels in the
 * plan's action, message and flags.
 */
#include "startoptions.h"

#include "accesscheck.h"
#include "starttexts.h"

namespace platform {

StartPlan PlanStart(const std::vector<std::string> &arguments)
{
    StartPlan plan;
    const std::string folderOption = "--pupil-folder";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--help") {
            plan.action = StartPlan::Help;
            // Help wins over whatever follows it, and the folder is not checked.
            return plan;
        }
        if (argument == "--read-only") {
            plan.readOnly = true;
        } else if (argument == "--teacher") {
            // The teacher's start: nobody signs in and no pupil's file is written,
            // as in a read-only start; the class's own files may be.
            plan.teacher = true;
            plan.readOnly = true;
        } else if (argument == folderOption) {
            // The option came last, so no argument is left to be its folder.
            if (i + 1 >= arguments.size()) {
                plan.action = StartPlan::Refuse;
                plan.message = starttext::FolderOptionWithoutFolder;
                return plan;
            }
            plan.pupilFolderNamed = true;
            // The next argument is taken whatever it looks like: "--pupil-folder --help" names a
            // folder called "--help". When the option is repeated, the last folder counts.
            plan.pupilFolder = arguments[++i];
        } else if (argument.starts_with(folderOption + "=")) {
            // "--pupil-folder=" with nothing after it still counts as naming a folder, with an
            // empty path that goes to the check below.
            plan.pupilFolderNamed = true;
            plan.pupilFolder = argument.substr(folderOption.size() + 1);
        } else {
            // Arguments not known here are kept in their order, not refused.
            plan.rest.push_back(argument);
        }
    }
    if (!plan.pupilFolderNamed)
        return plan;
    // A trailing separator names the same folder; AppPath is kept without one.
    while (plan.pupilFolder.size() > 1 && plan.pupilFolder.back() == '/')
        plan.pupilFolder.pop_back();
    // Checked only after the loop, so a --read-only given after the folder is already known when
    // the verdict is handled. The trimming above turns "/srv/a//" into "/srv/a" but leaves "/"
    // whole.
    const PupilFolderCheck check = CheckPupilFolder(plan.pupilFolder, AccountName());
    switch (check.verdict) {
    case PupilFolderCheck::Usable: break;
    case PupilFolderCheck::ReadOnly:
        // Asked for read-only, the teacher needs no notice of it.
        if (!plan.readOnly)
            plan.message = check.reason;
        // Set whether or not there is a notice, so a folder found read-only makes the whole start
        // read-only.
        plan.readOnly = true;
        break;
    case PupilFolderCheck::Refused:
        plan.action = StartPlan::Refuse;
        plan.message = check.reason;
        break;
    }
    return plan;
}

// The options are spelt out again here, so a change to those PlanStart compares must be made in
// both places.
std::string Usage()
{
    return START_TEXT("core",
        "Usage: tavrin [--pupil-folder FOLDER] [--read-only] [--teacher]\n"
        "Practise the times tables and the division tables.\n"
        "\n"
        "  --pupil-folder FOLDER  keep the pupils' files in FOLDER, which must exist;\n"
        "                         without it, the folder that holds the program file\n"
        "  --read-only            view the pupils' files without signing anyone in;\n"
        "                         nothing is written\n"
        "  --teacher              the teacher's start: sign nobody in, never write a\n"
        "                         pupil's file; the class overview, printing and the\n"
        "                         class's facts work for every pupil\n"
        "  --help                 show this text and end\n"
        "\n"
        "A pupil folder shared by several accounts must be writable through its group\n"
        "with the set-group-ID bit (chmod 2775), and not writable by every account.\n"
        "A folder this account can read but not write is opened read-only. A folder\n"
        "that cannot be used ends the program with exit code 2 and says why.\n");
}

std::string RefusalText(const std::string &reason)
{
    return FillText(starttext::CannotStart, {reason});
}

} // namespace platform
