/*
 * Opens, renames, syncs and removes files relative to a folder's descriptor, so that the steps of
 * one operation stay in the same folder even when its path is replaced meanwhile. A Folder owns
 * that descriptor; the path kept beside it serves error messages and fault checks. OpenAt tries a
 * name without following links, examines a link through a descriptor of its own before opening the
 * target, then checks the file it opened. The descriptor it returns is the caller's to close.
 */
#include "folderfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "accesscheck.h"
#include "fileerror.h"
#include "filefaults.h"
#include "fileopen.h"
#include "starttexts.h"

namespace platform {

namespace {

// Expects a mode already known not to be a regular file, folder or link; those would be called "a
// special file".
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

int openFolder(int at, const std::string &path)
{
    int fd;
    do {
        // openat fails on an empty path, so "" becomes "."; O_DIRECTORY turns away a name that is
        // not a folder.
        fd = ::openat(at, path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw FileError::FromErrno(errno, path);
    return fd;
}

// A failure comes back as a negative descriptor with errno intact, since OpenAt decides by ELOOP,
// ENOENT and ENXIO what to do next.
int openAtRetrying(int at, const std::string &name, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::openat(at, name.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The target of the link open at `linkFd` (an O_PATH descriptor of the link).
std::string linkTargetOf(int linkFd, const std::string &path)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t got = ::readlinkat(linkFd, "", target.data(), target.size());
        if (got < 0)
            throw FileError::FromErrno(errno, path);
        // readlinkat cuts a long target without saying so, so a full buffer counts as possibly
        // cut: a target of 256 bytes fills the first buffer and is read again with 512.
        if (std::size_t(got) < target.size()) {
            target.resize(std::size_t(got));
            return target;
        }
        if (target.size() >= 65536)
            throw FileError::FromErrno(ENAMETOOLONG, path);
        target.resize(target.size() * 2);
    }
}

} // namespace

Folder::Folder(const std::string &path)
    : fd_(openFolder(AT_FDCWD, path))
    , path_(path)
{ }

// openat ignores the parent when `relative` is absolute, and path_ follows suit: from "/a", "b"
// gives "/a/b" and "/c" gives "/c".
Folder::Folder(const Folder &parent, const std::string &relative)
    : fd_(openFolder(parent.fd_, relative))
    , path_(relative.empty() || relative == "." ? parent.path_
              : relative[0] == '/'              ? relative
                                                : parent.PathOf(relative))
{ }

Folder::~Folder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Folder::Folder(Folder &&other) noexcept
    : fd_(other.fd_)
    , path_(std::move(other.path_))
{
    // Both destructors would otherwise close the same descriptor.
    other.fd_ = -1;
}

Folder &Folder::operator=(Folder &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

std::string Folder::PathOf(const std::string &name) const
{
    if (path_.empty() || path_ == ".")
        return name;
    return path_ == "/" ? "/" + name : path_ + "/" + name;
}

std::string FolderPartOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string &path)
{
    // A path ending in a separator gives an empty name.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int OpenAt(const Folder &folder, const std::string &name, int flags, struct stat &info, OpenedAt *where)
{
    const std::string path = folder.PathOf(name);
    const int common = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    std::string target;
    // O_NOFOLLOW makes a link fail with ELOOP, which is what enters the loop below; a file created
    // here gets 0666 less the umask.
    int fd = openAtRetrying(folder.Fd(), name, flags | O_NOFOLLOW | common, 0666);
    for (int attempt = 0; fd < 0 && errno == ELOOP; ++attempt) {
        // The name is a link. Its owner and its target come from the link itself,
        // opened once: another account can replace the name meanwhile, not the
        // link this descriptor holds.
        const int link = openAtRetrying(folder.Fd(), name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (link < 0)
            throw FileError::FromErrno(errno, path);
        struct stat linkInfo { };
        try {
            if (::fstat(link, &linkInfo) != 0)
                throw FileError::FromErrno(errno, path);
            if (!S_ISLNK(linkInfo.st_mode)) {
                // The link was replaced by a file meanwhile: open the name afresh.
                if (attempt >= MaxReopens)
                    throw FileError(ErrPathFileAccess, path, "the file kept being replaced");
                ::close(link);
                // `continue` goes back to the loop's test, so another attempt is made only if the
                // name is a link once more.
                fd = openAtRetrying(folder.Fd(), name, flags | O_NOFOLLOW | common, 0666);
                continue;
            }
            RefuseForeignLinkOwner(path, linkInfo.st_uid);
            target = linkTargetOf(link, path);
        } catch (...) {
            ::close(link);
            throw;
        }
        ::close(link);
        // A relative target is resolved from this folder. Without O_CREAT a missing one fails with
        // ENOENT, which gets its own message if the caller asked to create.
        fd = openAtRetrying(folder.Fd(), target, (flags & ~O_CREAT) | common);
        if (fd < 0 && errno == ENOENT && (flags & O_CREAT))
            throw FileError(ErrPathFileAccess, path,
                "it is a symbolic link to a missing file, and a link is never followed to create one");
        // Leaving here keeps an ELOOP from the target from being taken for a link at `name`.
        break;
    }
    if (fd < 0) {
        // Saved first, as the fstatat below can overwrite errno.
        const int err = errno;
        // A pipe without a reader refuses a non-blocking open for writing (ENXIO).
        struct stat what { };
        if (err == ENXIO && ::fstatat(folder.Fd(), name.c_str(), &what, AT_SYMLINK_NOFOLLOW) == 0
            && !S_ISREG(what.st_mode) && !S_ISDIR(what.st_mode) && !S_ISLNK(what.st_mode))
            throw FileError(
                ErrPathFileAccess, path, std::string("it is ") + kindName(what.st_mode) + ", not an ordinary file");
        throw FileError::FromErrno(err, path);
    }
    try {
        if (::fstat(fd, &info) != 0)
            throw FileError::FromErrno(errno, path);
        if (S_ISDIR(info.st_mode))
            throw FileError::FromErrno(EISDIR, path);
        if (!S_ISREG(info.st_mode))
            throw FileError(
                ErrPathFileAccess, path, std::string("it is ") + kindName(info.st_mode) + ", not an ordinary file");
        if ((flags & O_ACCMODE) != O_RDONLY && info.st_nlink > 1)
            throw FileError(ErrPathFileAccess, path, starttext::HardLinked);
    } catch (...) {
        ::close(fd);
        throw;
    }
    // Set only once the file has passed the checks, so `where` is untouched when this throws.
    if (where)
        where->linkTarget = std::move(target);
    return fd;
}

void SyncFd(int fd, const std::string &path)
{
    CheckFileFault(FileOp::Sync, path);
    if (::fsync(fd) != 0)
        throw FileError::FromErrno(errno, path);
}

void SyncFolder(const Folder &folder)
{
    // Best effort: a folder that cannot be synced leaves the rename done all the same.
    if (::fsync(folder.Fd()) != 0) { }
}

void RenameAt(const Folder &folder, const std::string &from, const std::string &to)
{
    CheckFileFault(FileOp::Rename, folder.PathOf(from));
    if (::renameat(folder.Fd(), from.c_str(), folder.Fd(), to.c_str()) != 0)
        throw FileError::FromErrno(errno, folder.PathOf(from));
}

void UnlinkAt(const Folder &folder, const std::string &name)
{
    CheckFileFault(FileOp::Remove, folder.PathOf(name));
    // With flags 0 a folder is refused, and a link is removed itself, not its target.
    if (::unlinkat(folder.Fd(), name.c_str(), 0) != 0)
        throw FileError::FromErrno(errno, folder.PathOf(name));
}

void UnlinkIfSame(const Folder &folder, const std::string &name, const struct stat &made) noexcept
{
    // A link put at the name has an inode of its own, so it is not mistaken for `made` and stays.
    if (IsSameEntry(folder, name, made, false))
        ::unlinkat(folder.Fd(), name.c_str(), 0);
}

bool IsSameEntry(const Folder &folder, const std::string &name, const struct stat &info, bool follow)
{
    struct stat now { };
    // Inode numbers are unique only within one device, so both are compared; a name that cannot be
    // looked up gives false.
    return ::fstatat(folder.Fd(), name.c_str(), &now, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0
        && now.st_dev == info.st_dev && now.st_ino == info.st_ino;
}

bool IsOrdinaryFileAt(const Folder &folder, const std::string &name)
{
    struct stat info { };
    return ::fstatat(folder.Fd(), name.c_str(), &info, 0) == 0 && S_ISREG(info.st_mode);
}

} // namespace platform
