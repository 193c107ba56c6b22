#include "textfile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "accesscheck.h"
#include "fileerror.h"
#include "filefaults.h"
#include "filesystem.h"

namespace platform {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
// How often an open is tried again when the file at the path changed while the
// lock was awaited; each retry means another program replaced it meanwhile.
constexpr int MaxReopens = 100;

// The files this program has open, by device and inode, with how many readers and
// writers. A handful at most, so a short vector searched in order.
struct OpenCount {
    std::uint64_t device;
    std::uint64_t inode;
    int readers;
    int writers;
};
std::vector<OpenCount> &openFiles()
{
    static std::vector<OpenCount> files = [] {
        std::vector<OpenCount> v;
        v.reserve(8);
        return v;
    }();
    return files;
}

OpenCount *findOpen(std::uint64_t device, std::uint64_t inode)
{
    for (OpenCount &entry : openFiles()) {
        if (entry.device == device && entry.inode == inode)
            return &entry;
    }
    return nullptr;
}

// Error 55 when this program has the file open and either side writes. Checked
// before any lock is awaited: the locks are per open file, so waiting for one that
// this program itself holds would never end.
void refuseIfOpenHere(const struct stat &info, bool writes, const std::string &path)
{
    const OpenCount *entry = findOpen(info.st_dev, info.st_ino);
    if (entry && (entry->writers > 0 || (writes && entry->readers > 0)))
        throw FileError(ErrFileAlreadyOpen, path, "the file is open in this program");
}

FileOp openOp(TextFile::Mode mode)
{
    switch (mode) {
    case TextFile::Mode::Input: return FileOp::OpenInput;
    case TextFile::Mode::Output: return FileOp::OpenOutput;
    case TextFile::Mode::Append: return FileOp::OpenAppend;
    }
    return FileOp::OpenInput;
}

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

void closeQuietly(int fd) noexcept
{
    ::close(fd);
}

// Opens an ordinary file without ever waiting: O_NONBLOCK keeps a named pipe
// without a partner from blocking the open, and the file is refused before
// anything is read or written unless it is an ordinary one. O_NONBLOCK stays set;
// it changes nothing for ordinary files.
//
// A symbolic link at the path is followed only when it belongs to this account or
// to root (another account sharing the folder could otherwise point it at a file
// of ours), and never to create the file it names. The link is looked at by
// itself first (O_NOFOLLOW), then followed; once open, the path must still be
// that link and still lead to the file opened, so a link swapped meanwhile is
// caught and the open tried again.
int openOrdinary(const std::string &path, int flags, struct stat &info)
{
    for (int attempt = 0;; ++attempt) {
        bool throughLink = false;
        struct stat link {};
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
            struct stat what {};
            if (err == ENXIO && ::stat(path.c_str(), &what) == 0 && !S_ISREG(what.st_mode) &&
                !S_ISDIR(what.st_mode))
                throw notOrdinary(path, what.st_mode);
            throw FileError::FromErrno(err, path);
        }
        if (::fstat(fd, &info) != 0) {
            const int err = errno;
            closeQuietly(fd);
            throw FileError::FromErrno(err, path);
        }
        if (throughLink) {
            struct stat linkNow {};
            struct stat fileNow {};
            if (::lstat(path.c_str(), &linkNow) != 0 || linkNow.st_dev != link.st_dev ||
                linkNow.st_ino != link.st_ino || ::stat(path.c_str(), &fileNow) != 0 ||
                fileNow.st_dev != info.st_dev || fileNow.st_ino != info.st_ino) {
                closeQuietly(fd);
                if (attempt >= MaxReopens)
                    throw FileError(ErrPathFileAccess, path, "the link kept being replaced");
                continue;
            }
        }
        if (S_ISDIR(info.st_mode)) {
            closeQuietly(fd);
            throw FileError::FromErrno(EISDIR, path);
        }
        if (!S_ISREG(info.st_mode)) {
            closeQuietly(fd);
            throw notOrdinary(path, info.st_mode);
        }
        return fd;
    }
}

// Locks the whole file, waiting while another program holds a conflicting lock.
// Open-file-description locks where the kernel has them: unlike process locks they
// are not dropped when this program closes some other descriptor of the same file.
// A file system that keeps no locks is used unlocked, as it always was.
void lockWhole(int fd, short type, const std::string &path)
{
    static int command = F_OFD_SETLKW;
    struct flock lock {};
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

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The first CR or LF in [p, p + n), or n.
std::size_t findLineEnd(const char *p, std::size_t n)
{
    const void *lf = std::memchr(p, '\n', n);
    const std::size_t limit = lf ? static_cast<std::size_t>(static_cast<const char *>(lf) - p) : n;
    const void *cr = std::memchr(p, '\r', limit);
    return cr ? static_cast<std::size_t>(static_cast<const char *>(cr) - p) : limit;
}

// A word with the top bit set in each byte of w that equals c, and no other bit.
std::uint64_t bytesEqual(std::uint64_t w, unsigned char c)
{
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = w ^ (0x0101010101010101ULL * c);
    return ~(((x & Low7) + Low7) | x | Low7);
}

#if defined(__SSE2__)
// Bit k set where p[k] == c, for the 64 bytes from p.
std::uint64_t bitsEqual(const char *p, __m128i c)
{
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
        bits |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, c)))) << (16 * k);
    }
    return bits;
}
#endif

// The line ends in [p, p + n): every CR, and every LF that does not follow a CR.
// `afterCr` says whether the byte before p was a CR, and is left saying so of the
// last byte. Sixty-four bytes at a time with SSE2 (every x86-64 has it), else
// eight at a time where words are little-endian: counting runs at the speed the
// file is read, which a byte at a time it does not.
std::int64_t countLineEnds(const char *p, std::size_t n, bool &afterCr)
{
    std::int64_t ends = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    {
        const __m128i crs = _mm_set1_epi8('\r');
        const __m128i lfs = _mm_set1_epi8('\n');
        std::uint64_t crBefore = afterCr ? 1u : 0u; // a CR just before bit 0
        for (; i + 64 <= n; i += 64) {
            const std::uint64_t cr = bitsEqual(p + i, crs);
            const std::uint64_t lf = bitsEqual(p + i, lfs);
            ends += std::popcount(cr | (lf & ~((cr << 1) | crBefore)));
            crBefore = cr >> 63;
        }
        afterCr = crBefore != 0;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t crBefore = afterCr ? 0x80u : 0u; // a CR just before byte 0
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            const std::uint64_t cr = bytesEqual(w, '\r');
            const std::uint64_t lf = bytesEqual(w, '\n');
            const std::uint64_t endMask = cr | (lf & ~((cr << 8) | crBefore));
            // At most one top bit a byte: gathered into the top byte by one multiply.
            ends += static_cast<std::int64_t>(((endMask >> 7) * 0x0101010101010101ULL) >> 56);
            crBefore = cr >> 56;
        }
        afterCr = crBefore != 0;
    }
    for (; i < n; ++i) {
        ends += p[i] == '\r' || (p[i] == '\n' && !afterCr);
        afterCr = p[i] == '\r';
    }
    return ends;
}

} // namespace

TextFile::TextFile(const std::string &path, Mode mode)
{
    Open(path, mode);
}

TextFile::~TextFile()
{
    Release();
}

TextFile::TextFile(TextFile &&other) noexcept
{
    *this = std::move(other);
}

TextFile &TextFile::operator=(TextFile &&other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        mode_ = other.mode_;
        path_ = std::move(other.path_);
        buffer_ = std::move(other.buffer_);
        input_ = std::move(other.input_);
        inputPos_ = std::exchange(other.inputPos_, 0);
        inputEnd_ = std::exchange(other.inputEnd_, 0);
        eof_ = std::exchange(other.eof_, false);
        skipLf_ = std::exchange(other.skipLf_, false);
        appendEnd_ = other.appendEnd_;
        device_ = other.device_;
        inode_ = other.inode_;
    }
    return *this;
}

void TextFile::Open(const std::string &path, Mode mode)
{
    if (IsOpen())
        throw FileError(ErrFileAlreadyOpen, path, "the channel is in use");
    CheckFileFault(openOp(mode), path);
    if (mode == Mode::Append)
        CheckFileFault(FileOp::Lock, path);

    const bool writes = mode != Mode::Input;
    int flags = 0;
    switch (mode) {
    case Mode::Input: flags = O_RDONLY; break;
    // Not O_TRUNC: the file is emptied only once it is known to be one this
    // program may empty (ordinary, not open here).
    case Mode::Output: flags = O_WRONLY | O_CREAT; break;
    case Mode::Append: flags = O_WRONLY | O_CREAT | O_APPEND; break;
    }

    for (int attempt = 0;; ++attempt) {
        struct stat info {};
        const int fd = openOrdinary(path, flags, info);
        try {
            refuseIfOpenHere(info, writes, path);
            if (mode == Mode::Output && ::ftruncate(fd, 0) != 0)
                throw FileError::FromErrno(errno, path);
            if (mode == Mode::Append) {
                lockWhole(fd, F_WRLCK, path);
                // A rewrite may have put a new file at the path while the lock was
                // awaited (or the file was deleted): the line belongs in that one.
                struct stat now {};
                if (::stat(path.c_str(), &now) != 0 || !sameFile(now, info)) {
                    closeQuietly(fd);
                    if (attempt >= MaxReopens)
                        throw FileError(ErrPathFileAccess, path, "the file kept being replaced");
                    continue;
                }
                appendEnd_ = now.st_size;
            }
        } catch (...) {
            closeQuietly(fd);
            throw;
        }
        Adopt(fd, mode, path, info.st_dev, info.st_ino);
        return;
    }
}

bool TextFile::IsFileAt(const std::string &path) const
{
    struct stat now {};
    return IsOpen() && ::stat(path.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_;
}

void TextFile::Adopt(int fd, Mode mode, const std::string &path, std::uint64_t device, std::uint64_t inode)
{
    fd_ = fd;
    mode_ = mode;
    path_ = path;
    buffer_.clear();
    inputPos_ = 0;
    inputEnd_ = 0;
    eof_ = false;
    skipLf_ = false;
    device_ = device;
    inode_ = inode;
    OpenCount *entry = findOpen(device, inode);
    if (!entry) {
        openFiles().push_back({device, inode, 0, 0});
        entry = &openFiles().back();
    }
    (mode == Mode::Input ? entry->readers : entry->writers) += 1;
}

void TextFile::Forget() noexcept
{
    std::vector<OpenCount> &files = openFiles();
    if (OpenCount *entry = findOpen(device_, inode_)) {
        (mode_ == Mode::Input ? entry->readers : entry->writers) -= 1;
        if (entry->readers <= 0 && entry->writers <= 0) {
            *entry = files.back();
            files.pop_back();
        }
    }
    fd_ = -1;
    buffer_.clear();
    inputPos_ = 0;
    inputEnd_ = 0;
}

void TextFile::Release() noexcept
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    Forget();
    closeQuietly(fd);
}

void TextFile::FillBuffer()
{
    CheckFileFault(FileOp::Read, path_);
    // Left uninitialised: every byte used is one read() wrote.
    if (!input_)
        input_ = std::make_unique_for_overwrite<char[]>(BufferSize);
    ssize_t got;
    do {
        got = ::read(fd_, input_.get(), BufferSize);
    } while (got < 0 && errno == EINTR);
    inputPos_ = 0;
    if (got < 0) {
        inputEnd_ = 0;
        throw FileError::FromErrno(errno, path_);
    }
    inputEnd_ = static_cast<std::size_t>(got);
    if (got == 0)
        eof_ = true;
}

// Makes unread bytes available unless the file is at its end, first dropping an
// LF that completes a CR LF whose CR ended the previous line. True at the end.
bool TextFile::Settle()
{
    for (;;) {
        if (inputPos_ >= inputEnd_) {
            if (eof_)
                return true;
            FillBuffer();
            continue;
        }
        if (skipLf_) {
            skipLf_ = false;
            if (input_[inputPos_] == '\n') {
                ++inputPos_;
                continue;
            }
        }
        return false;
    }
}

bool TextFile::AtEnd()
{
    if (!IsOpen() || mode_ != Mode::Input)
        throw FileError(ErrBadFileName, path_, "the file is not open for reading");
    return Settle();
}

// Reads the next line into *line (or past it when line is null). False at the end.
bool TextFile::NextLine(std::string *line)
{
    if (line)
        line->clear();
    if (AtEnd())
        return false;
    for (;;) {
        const char *start = input_.get() + inputPos_;
        const std::size_t available = inputEnd_ - inputPos_;
        const std::size_t end = findLineEnd(start, available);
        if (line)
            line->append(start, end);
        if (end < available) {
            skipLf_ = start[end] == '\r';
            inputPos_ += end + 1;
            return true;
        }
        inputPos_ = inputEnd_;
        if (eof_ || (FillBuffer(), eof_))
            return true;
    }
}

bool TextFile::ReadLine(std::string &line)
{
    return NextLine(&line);
}

std::int64_t TextFile::SkipLines(std::int64_t count)
{
    std::int64_t skipped = 0;
    while (skipped < count && NextLine(nullptr))
        ++skipped;
    return skipped;
}

std::int64_t TextFile::CountLines()
{
    if (AtEnd())
        return 0;
    // The position is at the start of a line, so an LF first is a line end of its
    // own; a last line without a line end still counts.
    std::int64_t lines = 0;
    bool afterCr = false;
    char last = '\n';
    for (;;) {
        const std::size_t n = inputEnd_ - inputPos_;
        if (n > 0) {
            lines += countLineEnds(input_.get() + inputPos_, n, afterCr);
            last = input_[inputEnd_ - 1];
        }
        inputPos_ = inputEnd_;
        if (eof_ || (FillBuffer(), eof_))
            break;
    }
    if (last != '\r' && last != '\n')
        ++lines;
    skipLf_ = false;
    return lines;
}

void TextFile::Rewind()
{
    if (!IsOpen() || mode_ != Mode::Input)
        throw FileError(ErrBadFileName, path_, "the file is not open for reading");
    if (::lseek(fd_, 0, SEEK_SET) < 0)
        throw FileError::FromErrno(errno, path_);
    buffer_.clear();
    inputPos_ = 0;
    inputEnd_ = 0;
    eof_ = false;
    skipLf_ = false;
}

// Writes data and then tail; both in one system call where the kernel takes them whole.
void TextFile::WriteAll(const char *data, std::size_t size, const char *tail, std::size_t tailSize)
{
    CheckFileFault(FileOp::Write, path_);
    iovec parts[2] = {{const_cast<char *>(data), size}, {const_cast<char *>(tail), tailSize}};
    iovec *part = parts;
    int count = tailSize > 0 ? 2 : 1;
    while (count > 0) {
        const ssize_t put = ::writev(fd_, part, count);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::FromErrno(errno, path_);
        }
        auto left = static_cast<std::size_t>(put);
        while (count > 0 && left >= part->iov_len) {
            left -= part->iov_len;
            ++part;
            --count;
        }
        if (count > 0) {
            part->iov_base = static_cast<char *>(part->iov_base) + left;
            part->iov_len -= left;
        }
    }
}

void TextFile::WriteLine(const std::string &line)
{
    if (!IsOpen() || mode_ == Mode::Input)
        throw FileError(ErrBadFileName, path_, "the file is not open for writing");
    if (mode_ == Mode::Append) {
        try {
            WriteAll(line.data(), line.size(), "\r\n", 2);
        } catch (const FileError &) {
            // The lock is held, so the file's length before this line is known.
            if (::ftruncate(fd_, appendEnd_) != 0) {
                // Nothing more can be done; the error below says the line failed.
            }
            throw;
        }
        appendEnd_ += static_cast<std::int64_t>(line.size()) + 2;
        return;
    }
    buffer_ += line;
    buffer_ += "\r\n";
    if (buffer_.size() >= BufferSize)
        FlushBuffer();
}

void TextFile::FlushBuffer()
{
    if (mode_ == Mode::Input || buffer_.empty())
        return;
    std::string pending;
    pending.swap(buffer_);
    WriteAll(pending.data(), pending.size(), nullptr, 0);
    // Keep the buffer's room for the next lines.
    pending.clear();
    buffer_.swap(pending);
}

void TextFile::Sync()
{
    if (!IsOpen())
        throw FileError(ErrBadFileName, path_, "the file is not open");
    FlushBuffer();
    CheckFileFault(FileOp::Sync, path_);
    if (::fsync(fd_) != 0)
        throw FileError::FromErrno(errno, path_);
}

void TextFile::Close()
{
    if (!IsOpen())
        return;
    try {
        FlushBuffer();
        CheckFileFault(FileOp::Close, path_);
    } catch (...) {
        Release();
        throw;
    }
    const int fd = fd_;
    Forget();
    if (::close(fd) != 0 && errno != EINTR)
        throw FileError::FromErrno(errno, path_);
}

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
        struct stat info {};
        bool usable = false;
        if (fd >= 0) {
            try {
                if (::fstat(fd, &info) != 0)
                    throw FileError::FromErrno(errno, tempPath);
                if (S_ISDIR(info.st_mode))
                    throw FileError::FromErrno(EISDIR, tempPath);
                if (S_ISREG(info.st_mode)) {
                    refuseIfOpenHere(info, true, tempPath);
                    lockWhole(fd, F_WRLCK, tempPath);
                    struct stat now {};
                    if (::lstat(tempPath.c_str(), &now) != 0 || !sameFile(now, info)) {
                        // Renamed or removed by the rewrite that held it: start afresh.
                        closeQuietly(fd);
                        continue;
                    }
                    usable = now.st_size == 0 && now.st_nlink == 1 && now.st_uid == ::geteuid();
                }
            } catch (...) {
                closeQuietly(fd);
                throw;
            }
        }
        if (usable) {
            temp_.Adopt(fd, TextFile::Mode::Output, tempPath, info.st_dev, info.st_ino);
            break;
        }
        // Left behind by a rewrite that stopped, another user's, a link or some
        // other kind of file: the name is removed (never the file a link points
        // at) and a new file made, so old lines never mix in and the new file is
        // ours to give the source's owner and permissions.
        if (::unlink(tempPath.c_str()) != 0 && errno != ENOENT) {
            const int err = errno;
            if (fd >= 0)
                closeQuietly(fd);
            throw FileError::FromErrno(err, tempPath);
        }
        if (fd >= 0)
            closeQuietly(fd);
    }

    try {
        for (int attempt = 0;; ++attempt) {
            CheckFileFault(FileOp::OpenInput, path);
            CheckFileFault(FileOp::Lock, path);
            struct stat info {};
            const int fd = openOrdinary(path, O_RDONLY, info);
            try {
                refuseIfOpenHere(info, false, path);
                lockWhole(fd, F_RDLCK, path);
                struct stat now {};
                if (::stat(path.c_str(), &now) != 0 || !sameFile(now, info)) {
                    closeQuietly(fd);
                    if (attempt >= MaxReopens)
                        throw FileError(ErrPathFileAccess, path, "the file kept being replaced");
                    continue;
                }
            } catch (...) {
                closeQuietly(fd);
                throw;
            }
            source_.Adopt(fd, TextFile::Mode::Input, path, info.st_dev, info.st_ino);
            if (::geteuid() != 0 && info.st_uid != ::geteuid())
                throw FileError(ErrPermissionDenied, path, "the file belongs to another account, which keeps it");
            owner_ = info.st_uid;
            group_ = info.st_gid;
            permissions_ = info.st_mode & 07777;
            break;
        }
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
    struct stat now {};
    if (::lstat(tempPath_.c_str(), &now) == 0 && now.st_dev == temp_.device_ && now.st_ino == temp_.inode_)
        ::unlink(tempPath_.c_str());
    temp_.Release();
}

void FileRewrite::Commit()
{
    temp_.FlushBuffer();
    // Owner first: changing it may clear permission bits. Either can be refused
    // (another user's file); the temporary then keeps what it was made with.
    if (::fchown(temp_.fd_, owner_, group_) != 0 && ::fchown(temp_.fd_, static_cast<uid_t>(-1), group_) != 0) {
        // Not allowed here; the group stays this user's.
    }
    if (::fchmod(temp_.fd_, permissions_) != 0) {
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
    struct stat now {};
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
