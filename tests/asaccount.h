#pragma once

// Runs a piece of a test as another account, for the rules that tell accounts
// apart (whose link, whose file, who may write a folder). Only root can change its
// account, so without root the caller skips.

#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// The account "nobody" and its group "nogroup" on Debian: not root, no home, and in
// no group of the test's files.
inline constexpr uid_t OtherAccount = 65534;
inline constexpr gid_t OtherGroup = 65534;

// Runs `action` in a child process as OtherAccount and returns what it returned;
// nothing when not root or when the child failed. The child ends with _exit, so
// nothing of the parent (temporary folders included) is cleaned up twice.
inline std::optional<std::string> RunAsOtherAccount(const std::function<std::string()> &action)
{
    if (::geteuid() != 0)
        return std::nullopt;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(OtherGroup, OtherGroup, OtherGroup) != 0
            || ::setresuid(OtherAccount, OtherAccount, OtherAccount) != 0)
            ::_exit(3);
        const std::string result = action();
        std::size_t done = 0;
        while (done < result.size()) {
            const ssize_t put = ::write(pipeFds[1], result.data() + done, result.size() - done);
            if (put <= 0)
                ::_exit(4);
            done += static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

} // namespace testsupport
