// The second account's side of the race test: as fast as it can, puts a link of
// its own at each name the first account's steps use in the class folder,
// leading to a file or into a folder of the first account's, and takes it away
// again; sometimes renamed over whatever is at the name, sometimes made where
// the name is free. Runs until the file `stop` exists.
//
//   race_toggler <class folder> <target folder> <stop file> <NAME>...
#include <cstdio>
#include <sched.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 5)
        return 1;
    const char *folder = argv[1];
    const char *targets = argv[2];
    const char *stop = argv[3];
    unsigned long round = 0;
    while (access(stop, F_OK) != 0) {
        for (int i = 4; i < argc; ++i) {
            char name[4096], temp[4096], target[4096];
            std::snprintf(name, sizeof name, "%s/%s", folder, argv[i]);
            std::snprintf(temp, sizeof temp, "%s/.race-%s", folder, argv[i]);
            // Into the folder itself, or to its file of the same name.
            if (round % 3 == 0)
                std::snprintf(target, sizeof target, "%s", targets);
            else
                std::snprintf(target, sizeof target, "%s/%s", targets, argv[i]);
            if (round % 2 == 0) {
                unlink(temp);
                if (symlink(target, temp) == 0 && rename(temp, name) != 0)
                    unlink(temp);
            } else {
                (void)symlink(target, name);
            }
            // Let a step find the link, then take it away.
            sched_yield();
            unlink(name);
        }
        ++round;
    }
    return 0;
}
