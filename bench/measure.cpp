/*
 * Times steps with the steady clock and runs other programs as child processes. Both run and
 * peakKbOf go through start, which spawns the child with its standard output sent to a file, and
 * finish, which waits for it and throws unless it ends with code 0. The alternate that takes two
 * steps packs them into lists for the general one, which appends its measurements to the callers'
 * vectors.
 */
#include "measure.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace bench {

namespace {

// argv must hold at least the program's name: args[0] is what gets spawned, and the error text
// reads argv[0].
pid_t start(const std::vector<std::string> &argv, const std::string &output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char *> args;
    // The pointers borrow the strings of argv, which outlive the spawn call; the array must end in
    // a null pointer.
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number directly, so errno is not consulted.
    if (err != 0)
        throw std::runtime_error("cannot run " + argv[0]);
    return pid;
}

void finish(pid_t pid, const std::string &name, rusage *usage)
{
    int status = 0;
    // WEXITSTATUS means something only after a normal exit, hence WIFEXITED first; a child ended
    // by a signal counts as failed.
    if (wait4(pid, &status, 0, usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(name + " failed");
}

} // namespace

double secondsOf(const std::function<void()> &step)
{
    const auto begin = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void alternate(int rounds, const std::function<void()> &prepare, const std::function<void()> &a,
    const std::function<void()> &b, std::vector<double> *timesA, std::vector<double> *timesB)
{
    alternate(rounds, prepare, {a, b}, {timesA, timesB});
}

void alternate(int rounds, const std::function<void()> &prepare, const std::vector<std::function<void()>> &steps,
    const std::vector<std::vector<double> *> &times)
{
    // The further steps first, then the two compared, the one and the other first
    // in turn: each of the two follows the other and the further steps equally
    // often, so that what a step leaves behind (another program ending, the disk
    // still writing) falls on both alike.
    const auto run = [&](std::size_t k) {
        prepare();
        times[k]->push_back(secondsOf(steps[k]));
    };
    for (int i = 0; i < rounds; ++i) {
        for (std::size_t k = 2; k < steps.size(); ++k)
            run(k);
        // With three steps, round 0 runs 2, 0, 1 and round 1 runs 2, 1, 0.
        run(i % 2);
        run(1 - i % 2);
    }
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    // An even count averages the middle pair: 4, 1, 3, 2 sorts to 1, 2, 3, 4, mid is 2, and the
    // result is (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void run(const std::vector<std::string> &argv, const std::string &output)
{
    rusage usage {};
    finish(start(argv, output), argv[0], &usage);
}

long peakKbOf(const std::vector<std::string> &argv)
{
    rusage usage {};
    finish(start(argv, "/dev/null"), argv[0], &usage);
    // wait4 filled usage for this one child, so earlier children do not raise the figure; Linux
    // gives ru_maxrss in kB.
    return usage.ru_maxrss;
}

} // namespace bench
