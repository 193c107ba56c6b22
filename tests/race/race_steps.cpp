// The first account's side of the race test: the steps a sign-in and a practice
// take on a pupil's files, through the same core calls the windows make, over and
// over in a class folder where another account keeps swapping links in.
//
//   race_steps <class folder> <NAME> <steps>
//
// Prints how many messages the steps would have shown; exit status 0, 1 on bad
// arguments.

#include <cstdio>
#include <string>

#include "core/answerlog.h"
#include "core/classfacts.h"
#include "core/factstate.h"
#include "core/missedfile.h"
#include "core/pupilsettings.h"
#include "core/sharedstate.h"
#include "platform/runtime/program.h"

int main(int argc, char **argv)
{
    if (argc != 4)
        return 1;
    const std::string folder = argv[1];
    core::State().AppPath = folder;
    core::State().UserName = argv[2];
    const long steps = std::stol(argv[3]);
    long messages = 0;
    platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest &) { ++messages; });

    core::LoggedAnswer answer;
    answer.when = "2026-12-14T10:00:00+01:00";
    answer.day = core::DayOf(2026, 12, 14);
    answer.kind = core::PracticeKind::Table;
    answer.fact = core::Fact::Times(7, 8);
    answer.expected = "56";
    answer.typed = "54";
    answer.right = false;
    answer.ms = 2500;
    const std::string answerLine = core::FormatAnswerLine(answer);
    core::ClassFacts facts;
    facts.tables[7] = true;

    for (long step = 0; step < steps; ++step) {
        switch (step % 7) {
        case 0:
            // The sign-in: the case-blind look-up, then the file made, or halved.
            core::EnsureMissedFile();
            break;
        case 1: core::AppendMissedLine("7 x 8 = 56\t ***>  Your answer was  (54)"); break;
        case 2: core::AppendAnswerLine(core::UserAnswerLogPath(), answerLine); break;
        case 3: core::CompactAnswerLog(core::UserAnswerLogPath(), 256); break;
        case 4: core::TrimMissedFile(); break;
        case 5: {
            core::PupilSettings settings;
            settings.fluencySeconds = 3 + int(step % 3);
            core::WritePupilSettings(core::State().UserFilePath, settings);
            break;
        }
        case 6: core::WriteClassFacts(folder, facts); break;
        }
    }
    std::printf("%ld steps, %ld messages\n", steps, messages);
    return 0;
}
