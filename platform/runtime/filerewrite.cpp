#include "filerewrite.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileerror.h"
#include "filefaults.h"
#include "fileopen.h"
#include "filesystem.h"
#include "openfiles.h"

namespace platform {

FileRewrite::FileRewrite(const std::string &path, const std::string &tempPath)
    : tempPath_(tempPath)
{
    // Taking the temporary would remove the very file to be rewritten.
    if (path == tempPath)
        throw FileError(ErrPathFileAccess, path, "the file has the temporary file's name");
    // The temporary: opened without following a link, locked, and used only when
    // it is still the file at its name, ordinary, empty and this user's own.
    for (int attempt = 0;; ++attempt) {
        if (attempt > MaxReopens)
            throw FileError(ErrPathFileAccess, tempPath, "the file kept being replaced");
        CheckFileFault(FileOp::OpenOutput, tempPath);
        CheckFileFault(FileOp::Lock, tempPath);
        int fd;
        do {
            fd = ::open(tempPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != ELOOP)
            throw FileError::FromErrno(errno, tempPath);
        struct stat info { };
        bool usable = false;
        if (fd >= 0) {
            try {
                if (::fstat(fd, &info) != 0)
                    throw FileError::FromErrno(errno, tempPath);
                if (S_ISDIR(info.st_mode))
                    throw FileError::FromErrno(EISDIR, tempPath);
                if (S_ISREG(info.st_mode)) {
                    RefuseIfOpenHere(info, true, tempPath);
                    LockWhole(fd, F_WRLCK, tempPath);
                    struct stat now { };
                    if (::lstat(tempPath.c_str(), &now) != 0 || !SameFile(now, info)) {
                        // Renamed or removed by the rewrite that held it: start afresh.
                        CloseQuietly(fd);
                        continue;
                    }
                    usable = now.st_size == 0 && now.st_nlink == 1 && now.st_uid == ::geteuid();
                }
            } catch (...) {
                CloseQuietly(fd);
                throw;
            }
        }
        if (usable) {
            temp_.Adopt(fd, TextFile::Mode::Output, tempPath, info);
            tempOwner_ = info.st_uid;
            tempGroup_ = info.st_gid;
            tempPermissions_ = info.st_mode & 07777;
            break;
        }
        // Left behind by a rewrite that stopped, another user's, a link or some
        // other kind of file: the name is removed (never the file a link points
        // at) and a new file made, so old lines never mix in and the new file is
        // ours to give the source's owner and permissions.
        if (::unlink(tempPath.c_str()) != 0 && errno != ENOENT) {
            const int err = errno;
            if (fd >= 0)
                CloseQuietly(fd);
            throw FileError::FromErrno(err, tempPath);
        }
        if (fd >= 0)
            CloseQuietly(fd);
    }

    try {
        CheckFileFault(FileOp::OpenInput, path);
        CheckFileFault(FileOp::Lock, path);
        struct stat info { };
        const int fd = OpenLocked(
            path, O_RDONLY, F_RDLCK, info, [&](const struct stat &opened) { RefuseIfOpenHere(opened, false, path); });
        source_.Adopt(fd, TextFile::Mode::Input, path, info);
        if (::geteuid() != 0 && info.st_uid != ::geteuid())
            throw FileError(ErrPermissionDenied, path, "the file belongs to another account, which keeps it");
        owner_ = info.st_uid;
        group_ = info.st_gid;
        permissions_ = info.st_mode & 07777;
    } catch (...) {
        RemoveTemp();
        throw;
    }
}

FileRewrite::~FileRewrite()
{
    RemoveTemp();
}

void FileRewrite::RemoveTemp() noexcept
{
    if (!temp_.IsOpen())
        return;
    // Still held under its lock, so the name is still ours unless a hand removed it.
    struct stat now { };
    if (::lstat(tempPath_.c_str(), &now) == 0 && now.st_dev == temp_.device_ && now.st_ino == temp_.inode_)
        ::unlink(tempPath_.c_str());
    temp_.Release();
}

void FileRewrite::Commit()
{
    temp_.FlushBuffer();
    // Owner first: changing it may clear permission bits. Either can be refused
    // (another user's file); the temporary then keeps what it was made with. What
    // the temporary has already (this user's own file, the usual permissions) is
    // not set again.
    const bool sameOwner = owner_ == tempOwner_ && group_ == tempGroup_;
    if (!sameOwner && ::fchown(temp_.fd_, owner_, group_) != 0
        && ::fchown(temp_.fd_, static_cast<uid_t>(-1), group_) != 0) {
        // Not allowed here; the group stays this user's.
    }
    if ((!sameOwner || permissions_ != tempPermissions_) && ::fchmod(temp_.fd_, permissions_) != 0) {
        // Not allowed here; the permissions stay as made.
    }
    CheckFileFault(FileOp::Sync, tempPath_);
    if (::fsync(temp_.fd_) != 0)
        throw FileError::FromErrno(errno, tempPath_);
    // Both files are finished here. Their descriptors stay open until after the
    // rename, to keep appends waiting; closing them then only drops the locks and
    // can change nothing in either file, so a failure to close is taken now, while
    // the file can still be left as it was.
    CheckFileFault(FileOp::Close, source_.path_);
    CheckFileFault(FileOp::Close, tempPath_);
    struct stat now { };
    if (::lstat(tempPath_.c_str(), &now) != 0 || now.st_dev != temp_.device_ || now.st_ino != temp_.inode_)
        throw FileError(ErrPathFileAccess, tempPath_, "the file was replaced while in use");
    CheckFileFault(FileOp::Rename, tempPath_);
    if (::rename(tempPath_.c_str(), source_.path_.c_str()) != 0)
        throw FileError::FromErrno(errno, tempPath_);
    temp_.Release();
    SyncDirectory(DirectoryOf(source_.path_));
    source_.Release();
}

} // namespace platform
