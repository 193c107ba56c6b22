#include "filereplace.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "fileerror.h"
#include "filesystem.h"

namespace platform {

namespace {

// Opens a new file of a random name in the folder; O_EXCL with O_NOFOLLOW never
// opens a file or a link someone put there first.
int createTemporary(const std::string &dir, const std::string &base, std::string &tempPath)
{
    std::random_device seed;
    std::mt19937_64 draw((std::uint64_t(seed()) << 32) ^ seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[20];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(draw()));
        tempPath = dir + "/." + base + "." + suffix + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            throw FileError::FromErrno(errno, tempPath);
    }
    throw FileError(ErrFileAlreadyExists, dir, "no temporary file could be made in the folder");
}

} // namespace

void ReplaceFile(const std::string &path, std::string_view bytes)
{
    const std::string dir = DirectoryOf(path);
    const std::size_t slash = path.find_last_of('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string tempPath;
    const int fd = createTemporary(dir, base, tempPath);
    int open = fd;
    try {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                throw FileError::FromErrno(errno, path);
            }
            done += std::size_t(written);
        }
        if (::fsync(fd) != 0)
            throw FileError::FromErrno(errno, path);
        open = -1;
        if (::close(fd) != 0)
            throw FileError::FromErrno(errno, path);
    } catch (...) {
        if (open >= 0)
            ::close(open);
        ::unlink(tempPath.c_str());
        throw;
    }
    try {
        RenameFile(tempPath, path);
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
    SyncDirectory(dir);
}

} // namespace platform
