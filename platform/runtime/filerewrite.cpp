#include "filerewrite.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileerror.h"
#include "filefaults.h"
#include "fileopen.h"
#include "openfiles.h"

namespace platform {

namespace {

bool sameFolder(const Folder &a, const Folder &b)
{
    struct stat one { };
    struct stat two { };
    return ::fstat(a.Fd(), &one) == 0 && ::fstat(b.Fd(), &two) == 0 && SameFile(one, two);
}

} // namespace

FileRewrite::FileRewrite(const std::string &path, const std::string &tempName)
    : folder_(FolderPartOf(path))
    , name_(NameOf(path))
    , realFolder_(folder_, ".")
    , realName_(name_)
    , tempName_(tempName)
{
    for (int attempt = 0;; ++attempt) {
        CheckFileFault(FileOp::OpenInput, path);
        struct stat info { };
        OpenedAt where;
        const int fd = OpenAt(folder_, name_, O_RDONLY, info, &where);
        try {
            RefuseIfOpenHere(info, false, path);
            right_ = RewriteRightOf(info);
            if (right_ != RewriteRight::Allowed) {
                CloseQuietly(fd);
                return;
            }
            // Where the file really lives: beside its name, or where the link leads.
            Folder real
                = where.linkTarget.empty() ? Folder(folder_, ".") : Folder(folder_, FolderPartOf(where.linkTarget));
            const std::string realName = where.linkTarget.empty() ? name_ : NameOf(where.linkTarget);
            if (!IsSameEntry(real, realName, info, false))
                throw FileError(ErrPathFileAccess, path, "the file was replaced while in use");
            if (attempt == 0) {
                realFolder_ = std::move(real);
                realName_ = realName;
                // Taking the temporary would remove the very file to be rewritten.
                if (realName_ == tempName_)
                    throw FileError(ErrPathFileAccess, path, "the file has the temporary file's name");
                takeTemporary();
            } else if (realName != realName_ || !sameFolder(real, realFolder_)) {
                throw FileError(ErrPathFileAccess, path, "the file was replaced while in use");
            }
            CheckFileFault(FileOp::Lock, path);
            LockWhole(fd, F_RDLCK, path);
            // Once locked, still the file at both names: a rewrite that held the
            // temporary before this one may have renamed a new file into place.
            struct stat now { };
            if (::fstat(fd, &now) == 0 && IsSameEntry(realFolder_, realName_, now, false)
                && IsSameEntry(folder_, name_, now, true)) {
                source_.Adopt(fd, TextFile::Mode::Input, path, now);
                owner_ = now.st_uid;
                group_ = now.st_gid;
                permissions_ = now.st_mode & 07777;
                return;
            }
            CloseQuietly(fd);
        } catch (...) {
            CloseQuietly(fd);
            RemoveTemp();
            throw;
        }
        if (attempt >= MaxReopens) {
            RemoveTemp();
            throw FileError(ErrPathFileAccess, path, "the file kept being replaced");
        }
    }
}

void FileRewrite::takeTemporary()
{
    const std::string tempPath = realFolder_.PathOf(tempName_);
    // The temporary: opened without following a link, locked, and used only when
    // it is still the file at its name, ordinary, empty and this user's own.
    for (int attempt = 0;; ++attempt) {
        if (attempt > MaxReopens)
            throw FileError(ErrPathFileAccess, tempPath, "the file kept being replaced");
        CheckFileFault(FileOp::OpenOutput, tempPath);
        CheckFileFault(FileOp::Lock, tempPath);
        int fd;
        do {
            fd = ::openat(realFolder_.Fd(), tempName_.c_str(),
                O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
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
                    if (::fstat(fd, &now) != 0 || !IsSameEntry(realFolder_, tempName_, now, false)) {
                        // Renamed or removed by the rewrite that held it: start afresh.
                        CloseQuietly(fd);
                        continue;
                    }
                    usable = now.st_size == 0 && now.st_nlink == 1 && now.st_uid == ::geteuid();
                    info = now;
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
            return;
        }
        // Left behind by a rewrite that stopped, another user's, a link or some
        // other kind of file: the name is removed from the folder (never the file a
        // link points at) and a new file made, so old lines never mix in and the new
        // file is ours to give the source's owner and permissions.
        if (::unlinkat(realFolder_.Fd(), tempName_.c_str(), 0) != 0 && errno != ENOENT) {
            const int err = errno;
            if (fd >= 0)
                CloseQuietly(fd);
            throw FileError::FromErrno(err, tempPath);
        }
        if (fd >= 0)
            CloseQuietly(fd);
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
    struct stat made { };
    made.st_dev = temp_.device_;
    made.st_ino = temp_.inode_;
    UnlinkIfSame(realFolder_, tempName_, made);
    temp_.Release();
}

void FileRewrite::Commit()
{
    const std::string tempPath = realFolder_.PathOf(tempName_);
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
    SyncFd(temp_.fd_, tempPath);
    // Both files are finished here. Their descriptors stay open until after the
    // rename, to keep appends waiting; closing them then only drops the locks and
    // can change nothing in either file, so a failure to close is taken now, while
    // the file can still be left as it was.
    CheckFileFault(FileOp::Close, source_.path_);
    CheckFileFault(FileOp::Close, tempPath);
    struct stat made { };
    made.st_dev = temp_.device_;
    made.st_ino = temp_.inode_;
    if (!IsSameEntry(realFolder_, tempName_, made, false))
        throw FileError(ErrPathFileAccess, tempPath, "the file was replaced while in use");
    RenameAt(realFolder_, tempName_, realName_);
    temp_.Release();
    SyncFolder(realFolder_);
    source_.Release();
}

} // namespace platform
