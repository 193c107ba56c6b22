#include "fileopen.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "fileerror.h"
#include "folderfile.h"
#include "starttexts.h"

namespace platform {

void CloseQuietly(int fd) noexcept
{
    ::close(fd);
}

int OpenOrdinary(const std::string &path, int flags, struct stat &info)
{
    const Folder folder(FolderPartOf(path));
    return OpenAt(folder, NameOf(path), flags, info);
}

int OpenLocked(const std::string &path, int flags, short lockType, struct stat &info,
    const std::function<void(const struct stat &opened)> &beforeLock)
{
    const Folder folder(FolderPartOf(path));
    const std::string name = NameOf(path);
    for (int attempt = 0;; ++attempt) {
        const int fd = OpenAt(folder, name, flags, info);
        bool stillThere = false;
        try {
            beforeLock(info);
            LockWhole(fd, lockType, path);
            // Still the file at the name (through the same folder): a rewrite may
            // have put a new file there while the lock was awaited. What was
            // opened was decided on above; this only finds the newer file.
            struct stat now { };
            stillThere = ::fstat(fd, &now) == 0 && IsSameEntry(folder, name, now, true);
            if (stillThere)
                info = now;
        } catch (...) {
            CloseQuietly(fd);
            throw;
        }
        if (stillThere)
            return fd;
        CloseQuietly(fd);
        if (attempt >= MaxReopens)
            throw FileError(ErrPathFileAccess, path, "the file kept being replaced");
    }
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

namespace {

// The deadline of the innermost LockWaitScope of this thread; max() when none.
// Per thread, as the scope bounds what one thread's steps wait.
thread_local std::chrono::steady_clock::time_point scopeDeadline = std::chrono::steady_clock::time_point::max();

} // namespace

LockWaitScope::LockWaitScope(std::chrono::milliseconds wait)
    : outer_(scopeDeadline)
{
    scopeDeadline = std::min(outer_, std::chrono::steady_clock::now() + wait);
}

LockWaitScope::~LockWaitScope()
{
    scopeDeadline = outer_;
}

void LockWhole(int fd, short type, const std::string &path)
{
    static int command = F_OFD_SETLK;
    struct flock lock { };
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    // Never an unbounded wait: another account's program may hold the lock for as
    // long as it likes. The lock is asked for without waiting, again and again at
    // growing intervals, for at most LockWait.
    const auto deadline = std::min(scopeDeadline, std::chrono::steady_clock::now() + LockWait);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::fcntl(fd, command, &lock) == 0)
            return;
        const int err = errno;
        if (err == EINTR)
            continue;
        if (err == EINVAL && command == F_OFD_SETLK) {
            command = F_SETLK;
            continue;
        }
        if (err == ENOLCK || err == EOPNOTSUPP)
            return;
        if (err != EAGAIN && err != EACCES)
            throw FileError::FromErrno(err, path);
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            throw FileError(ErrPermissionDenied, path, starttext::Locked);
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

} // namespace platform
