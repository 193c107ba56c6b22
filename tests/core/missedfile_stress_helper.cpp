// A second copy of the program, as far as the pupils' files go: the stress tests
// start several of these on one folder and kill or race them.
//
//   signin <folder> <NAME>                 sign NAME in (creates or halves NAME.MIS)
//   halve <folder> <NAME> <times>          halve NAME.MIS that many times
//   append <folder> <NAME> <id> <count> <pause µs>
//                                          append lines "A<id>-<seq> yyy…" (38 bytes)
//
// Exit status 0; 2 when the program would have shown a message; 1 on bad arguments.

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "core/missedfile.h"
#include "core/sharedstate.h"
#include "platform/runtime/program.h"

namespace {

std::string appendedLine(int id, int seq)
{
    std::string line = "A" + std::to_string(id) + "-" + std::to_string(seq) + " ";
    line.resize(38, 'y');
    return line;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return 1;
    const std::string command = argv[1];
    core::State().AppPath = argv[2];
    core::State().UserName = argv[3];
    bool messageShown = false;
    platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest &request) {
        std::fprintf(stderr, "message: %s\n", request.text.c_str());
        messageShown = true;
    });

    if (command == "signin") {
        core::EnsureMissedFile();
    } else if (command == "halve" && argc == 5) {
        core::State().UserFilePath = core::DataFilePath(core::State().UserName + ".MIS");
        for (int i = std::stoi(argv[4]); i > 0; --i)
            core::TrimMissedFile();
    } else if (command == "append" && argc == 7) {
        core::State().UserFilePath = core::DataFilePath(core::State().UserName + ".MIS");
        const int id = std::stoi(argv[4]);
        const int count = std::stoi(argv[5]);
        const auto pause = std::chrono::microseconds(std::stoi(argv[6]));
        for (int seq = 0; seq < count; ++seq) {
            core::AppendMissedLine(appendedLine(id, seq));
            std::this_thread::sleep_for(pause);
        }
    } else {
        return 1;
    }
    return messageShown ? 2 : 0;
}
