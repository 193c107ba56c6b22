/*
 * Replaces a file's contents by writing a temporary in the same folder and renaming it over the
 * name. The folder is opened once, and creation, identity check, rename and removal all go through
 * it. The file status taken at creation (made) decides whether the temporary's name may still be
 * renamed or removed.
 */
#include "filereplace.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "fileerror.h"
#include "filefaults.h"
#include "folderfile.h"

namespace platform {

namespace {

// Makes a new file of a random name in the folder; O_EXCL with O_NOFOLLOW never
// opens a file or a link someone put there first.
int createTemporary(const Folder &folder, const std::string &base, std::string &tempName, struct stat &made)
{
    std::random_device seed;
    std::mt19937_64 draw((std::uint64_t(seed()) << 32) ^ seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // 16 hex digits and the closing zero take 17 of the 20 bytes.
        char suffix[20];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(draw()));
        tempName = "." + base + "." + suffix + ".tmp";
        CheckFileFault(FileOp::OpenOutput, folder.PathOf(tempName));
        const int fd
            = ::openat(folder.Fd(), tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (::fstat(fd, &made) != 0) {
                // Saved first, as close may change errno.
                const int err = errno;
                ::close(fd);
                throw FileError::FromErrno(err, folder.PathOf(tempName));
            }
            return fd;
        }
        // Only a name already taken leads to another draw.
        if (errno != EEXIST)
            throw FileError::FromErrno(errno, folder.PathOf(tempName));
    }
    throw FileError(ErrFileAlreadyExists, folder.Path(), "no temporary file could be made in the folder");
}

} // namespace

void ReplaceFile(const std::string &path, std::string_view bytes)
{
    const Folder folder(FolderPartOf(path));
    const std::string base = NameOf(path);
    std::string tempName;
    struct stat made { };
    const int fd = createTemporary(folder, base, tempName, made);
    int open = fd;
    try {
        std::size_t done = 0;
        // write may take fewer bytes than asked: of 10, a result of 4 sets done to 4 and the next
        // call offers the last 6.
        while (done < bytes.size()) {
            CheckFileFault(FileOp::Write, path);
            const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                throw FileError::FromErrno(errno, path);
            }
            done += std::size_t(written);
        }
        // Must come before the rename, or a crash could leave the name on incomplete contents.
        SyncFd(fd, folder.PathOf(tempName));
        // Cleared before the close: after a failed one the number may already belong to another
        // file, which the handler must not close.
        open = -1;
        CheckFileFault(FileOp::Close, path);
        if (::close(fd) != 0)
            throw FileError::FromErrno(errno, path);
        // The temporary is renamed only while it is still the file made above.
        if (!IsSameEntry(folder, tempName, made, false))
            throw FileError(ErrPathFileAccess, folder.PathOf(tempName), "the file was replaced while in use");
        RenameAt(folder, tempName, base);
    } catch (...) {
        if (open >= 0)
            ::close(open);
        UnlinkIfSame(folder, tempName, made);
        throw;
    }
    // Outside the try, as the rename is done: an error thrown here leaves the new contents at the
    // path.
    SyncFolder(folder);
}

} // namespace platform
