#pragma once

#include <chrono>
#include <functional>
#include <string>

struct stat;

// Opening a file of the pupils' folder safely, and locking it: shared by the text
// file, the crash-safe rewrite and the line reader.
namespace platform {

// How often an open is tried again when the file at the path changed meanwhile;
// each retry means another program (or account) replaced it.
inline constexpr int MaxReopens = 100;

// Opens an ordinary file without ever waiting: O_NONBLOCK keeps a named pipe
// without a partner from blocking the open, and the file is refused (75, the kind
// named in the reason) before anything is read or written unless the opened file
// is an ordinary one. O_NONBLOCK stays set; it changes nothing for ordinary files.
//
// The file is opened through its folder (OpenAt): a symbolic link at the path is
// followed only when it belongs to this account or to root (another account
// sharing the folder could otherwise point it at a file of ours), decided on the
// link itself, and never to create the file it names. Throws FileError; `info` is
// the opened file's.
int OpenOrdinary(const std::string &path, int flags, struct stat &info);

// OpenOrdinary, then the whole file locked (F_RDLCK or F_WRLCK, see LockWhole).
// `beforeLock` looks at the opened file first and may refuse it by throwing (a
// file this program holds open: waiting for our own lock would never end). Once
// the lock is held the file must still be the one at the path: a rewrite may have
// put another file there meanwhile, or removed it; that one is then opened
// instead, up to MaxReopens times. `info` is then the file's as it is under the
// lock (its size included).
int OpenLocked(const std::string &path, int flags, short lockType, struct stat &info,
    const std::function<void(const struct stat &opened)> &beforeLock);

void CloseQuietly(int fd) noexcept;
bool SameFile(const struct stat &a, const struct stat &b);

// How long a lock held by another program is waited for before the step gives up.
inline constexpr std::chrono::milliseconds LockWait {2000};

// While one lives, every lock wait on this thread ends by one deadline, `wait`
// from its making: the steps of one answer (its missed-questions line and its
// answer-log line) together keep the window waiting at most that long.
class LockWaitScope {
public:
    explicit LockWaitScope(std::chrono::milliseconds wait = LockWait);
    ~LockWaitScope();
    LockWaitScope(const LockWaitScope &) = delete;
    LockWaitScope &operator=(const LockWaitScope &) = delete;

private:
    std::chrono::steady_clock::time_point outer_;
};

// Locks the whole file (F_RDLCK or F_WRLCK), waiting at most LockWait while
// another program holds a conflicting lock; then error 70, the reason saying
// nothing was written. Open-file-description locks where the kernel has them:
// unlike process locks they are not dropped when this program closes some other
// descriptor of the same file. A file system that keeps no locks is used
// unlocked, as it always was.
void LockWhole(int fd, short type, const std::string &path);

} // namespace platform
