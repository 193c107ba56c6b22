#include "fileopen.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "accesscheck.h"
#include "fileerror.h"

namespace platform {

namespace {

const char *kindName(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

FileError notOrdinary(const std::string &path, mode_t mode)
{
    return FileError(ErrPathFileAccess, path, std::string("it is ") + kindName(mode) + ", not an ordinary file");
}

} // namespace

void CloseQuietly(int fd) noexcept
{
    ::close(fd);
}

int OpenOrdinary(const std::string &path, int flags, struct stat &info)
{
    for (int attempt = 0;; ++attempt) {
        bool throughLink = false;
        struct stat link { };
        int fd;
        do {
            fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == ELOOP && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            RefuseForeignLinkOwner(path, link.st_uid);
            throughLink = true;
            do {
                fd = ::open(path.c_str(), (flags & ~O_CREAT) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            } while (fd < 0 && errno == EINTR);
            if (fd < 0 && errno == ENOENT && (flags & O_CREAT))
                throw FileError(ErrPathFileAccess, path,
                    "it is a symbolic link to a missing file, and a link is never followed to create one");
        }
        if (fd < 0) {
            const int err = errno;
            // A pipe without a reader refuses a non-blocking open for writing (ENXIO).
            struct stat what { };
            if (err == ENXIO && ::stat(path.c_str(), &what) == 0 && !S_ISREG(what.st_mode) && !S_ISDIR(what.st_mode))
                throw notOrdinary(path, what.st_mode);
            throw FileError::FromErrno(err, path);
        }
        if (::fstat(fd, &info) != 0) {
            const int err = errno;
            CloseQuietly(fd);
            throw FileError::FromErrno(err, path);
        }
        if (throughLink) {
            struct stat linkNow { };
            struct stat fileNow { };
            if (::lstat(path.c_str(), &linkNow) != 0 || linkNow.st_dev != link.st_dev || linkNow.st_ino != link.st_ino
                || ::stat(path.c_str(), &fileNow) != 0 || fileNow.st_dev != info.st_dev
                || fileNow.st_ino != info.st_ino) {
                CloseQuietly(fd);
                if (attempt >= MaxReopens)
                    throw FileError(ErrPathFileAccess, path, "the link kept being replaced");
                continue;
            }
        }
        if (S_ISDIR(info.st_mode)) {
            CloseQuietly(fd);
            throw FileError::FromErrno(EISDIR, path);
        }
        if (!S_ISREG(info.st_mode)) {
            CloseQuietly(fd);
            throw notOrdinary(path, info.st_mode);
        }
        return fd;
    }
}

int OpenLocked(const std::string &path, int flags, short lockType, struct stat &info,
    const std::function<void(const struct stat &opened)> &beforeLock)
{
    for (int attempt = 0;; ++attempt) {
        const int fd = OpenOrdinary(path, flags, info);
        bool stillThere = false;
        try {
            beforeLock(info);
            LockWhole(fd, lockType, path);
            struct stat now { };
            stillThere = ::stat(path.c_str(), &now) == 0 && SameFile(now, info);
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

void LockWhole(int fd, short type, const std::string &path)
{
    static int command = F_OFD_SETLKW;
    struct flock lock { };
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(fd, command, &lock) == 0)
            return;
        const int err = errno;
        if (err == EINTR)
            continue;
        if (err == EINVAL && command == F_OFD_SETLKW) {
            command = F_SETLKW;
            continue;
        }
        if (err == ENOLCK || err == EOPNOTSUPP)
            return;
        throw FileError::FromErrno(err, path);
    }
}

} // namespace platform
