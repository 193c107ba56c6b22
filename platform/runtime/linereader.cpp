#include "linereader.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "fileerror.h"
#include "filefaults.h"
#include "fileopen.h"
#include "linecount.h"

namespace platform {

namespace {
constexpr std::size_t BufferSize = 64 * 1024;
// A file of a megabyte or more is read in larger blocks: a quarter of the system
// calls, still within the processor's cache.
constexpr std::int64_t LargeFile = 1024 * 1024;
constexpr std::size_t LargeBufferSize = 256 * 1024;
} // namespace

LineReader::LineReader() = default;

LineReader::~LineReader()
{
    Close();
}

LineReader::LineReader(LineReader &&other) noexcept
{
    *this = std::move(other);
}

LineReader &LineReader::operator=(LineReader &&other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        owned_ = std::exchange(other.owned_, false);
        path_ = std::move(other.path_);
        storage_ = std::move(other.storage_);
        split_ = std::move(other.split_);
        input_ = std::exchange(other.input_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        held_ = std::exchange(other.held_, 0);
        pos_ = std::exchange(other.pos_, 0);
        end_ = std::exchange(other.end_, 0);
        eof_ = std::exchange(other.eof_, false);
        skipLf_ = std::exchange(other.skipLf_, false);
        bytesRead_ = std::exchange(other.bytesRead_, 0);
        openedLength_ = std::exchange(other.openedLength_, 0);
    }
    return *this;
}

void LineReader::Open(const std::string &path)
{
    Close();
    CheckFileFault(FileOp::OpenInput, path);
    struct stat info { };
    const int fd = OpenOrdinary(path, O_RDONLY, info);
    // The open looked at the file already: its length is taken from there rather
    // than from one more system call (a class overview opens a thousand logs).
    start(fd, path, info.st_size);
    owned_ = true;
}

void LineReader::OpenIn(int dirFd, const std::string &name, const std::string &path)
{
    Close();
    CheckFileFault(FileOp::OpenInput, path);
    int fd;
    do {
        fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENOENT)
        throw FileError::FromErrno(ENOENT, path);
    struct stat info { };
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        start(fd, path, info.st_size);
        owned_ = true;
        return;
    }
    // A link (ELOOP), another kind of file, or a failure: Open's rules and reasons.
    if (fd >= 0)
        CloseQuietly(fd);
    Open(path);
}

void LineReader::Attach(int fd, const std::string &path)
{
    struct stat info { };
    start(fd, path, ::fstat(fd, &info) == 0 ? info.st_size : 0);
}

void LineReader::Attach(int fd, const std::string &path, std::int64_t length)
{
    start(fd, path, length);
}

void LineReader::start(int fd, const std::string &path, std::int64_t length)
{
    Close();
    fd_ = fd;
    owned_ = false;
    path_ = path;
    Reset();
    bytesRead_ = 0;
    openedLength_ = length;
}

void LineReader::Close() noexcept
{
    if (fd_ >= 0 && owned_)
        CloseQuietly(fd_);
    fd_ = -1;
    owned_ = false;
    Reset();
}

void LineReader::Reset() noexcept
{
    pos_ = 0;
    end_ = 0;
    eof_ = false;
    skipLf_ = false;
    held_ = 0;
}

void LineReader::Fill()
{
    CheckFileFault(FileOp::Read, path_);
    // Left uninitialised: every byte used is one read() wrote. The buffer is used
    // up here, so a larger one may take its place.
    const std::size_t size = openedLength_ >= LargeFile ? LargeBufferSize : BufferSize;
    if (capacity_ < size) {
        // Started on a cache line: counting and scanning the bytes goes about a
        // tenth faster than from an ordinary allocation's sixteen-byte alignment.
        constexpr std::size_t CacheLine = 64;
        storage_ = std::make_unique_for_overwrite<char[]>(size + CacheLine);
        void *start = storage_.get();
        std::size_t room = size + CacheLine;
        input_ = static_cast<char *>(std::align(CacheLine, size, start, room));
        capacity_ = size;
    }
    ssize_t got;
    do {
        got = ::read(fd_, input_, capacity_);
    } while (got < 0 && errno == EINTR);
    pos_ = 0;
    if (got < 0) {
        end_ = 0;
        throw FileError::FromErrno(errno, path_);
    }
    end_ = static_cast<std::size_t>(got);
    if (got > 0)
        held_ = bytesRead_ == 0 ? end_ : 0;
    bytesRead_ += got;
    if (got == 0)
        eof_ = true;
}

// Makes unread bytes available unless the file is at its end, first dropping an
// LF that completes a CR LF whose CR ended the previous line. True at the end.
bool LineReader::Settle()
{
    for (;;) {
        if (pos_ >= end_) {
            if (eof_)
                return true;
            Fill();
            continue;
        }
        if (skipLf_) {
            skipLf_ = false;
            if (input_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        return false;
    }
}

bool LineReader::AtEnd()
{
    if (fd_ < 0)
        throw FileError(ErrBadFileName, path_, "the file is not open for reading");
    return Settle();
}

LineReader::Read LineReader::Next(std::string *line, std::size_t limit)
{
    if (line)
        line->clear();
    if (AtEnd())
        return Read::End;
    std::size_t kept = 0; // bytes of the line within the limit, at most `limit`
    bool over = false;
    for (;;) {
        const char *start = input_ + pos_;
        const std::size_t available = end_ - pos_;
        const std::size_t lineEnd = FindLineEnd(start, available);
        const std::size_t room = limit - kept;
        const std::size_t take = std::min(lineEnd, room);
        if (line)
            line->append(start, take);
        kept += take;
        over = over || lineEnd > room;
        const Read kind = over ? Read::Overlong : Read::Line;
        if (lineEnd < available) {
            skipLf_ = start[lineEnd] == '\r';
            pos_ += lineEnd + 1;
            return kind;
        }
        pos_ = end_;
        if (eof_ || (Fill(), eof_))
            return kind;
    }
}

LineReader::Read LineReader::nextInPlace(std::string_view *line, std::size_t limit)
{
    if (AtEnd()) {
        *line = {};
        return Read::End;
    }
    const char *start = input_ + pos_;
    const std::size_t available = end_ - pos_;
    const std::size_t lineEnd = FindLineEnd(start, available);
    if (lineEnd == available) {
        // The line goes on past what the buffer holds: put together by Next, which
        // finds this piece's end again once (a line a block at most).
        const Read kind = Next(&split_, limit);
        *line = split_;
        return kind;
    }
    skipLf_ = start[lineEnd] == '\r';
    pos_ += lineEnd + 1;
    if (lineEnd > limit) {
        *line = std::string_view(start, limit);
        return Read::Overlong;
    }
    *line = std::string_view(start, lineEnd);
    return Read::Line;
}

std::int64_t LineReader::SkipLines(std::int64_t count)
{
    std::int64_t skipped = 0;
    while (skipped < count && !AtEnd()) {
        // At the start of a line: the line ends in the buffer are found many at a
        // time rather than one line after another.
        const char *start = input_ + pos_;
        const std::size_t available = end_ - pos_;
        std::int64_t left = count - skipped;
        const std::size_t at = FindNthLineEnd(start, available, left, false);
        if (at < available) {
            skipLf_ = start[at] == '\r';
            pos_ += at + 1;
            return count;
        }
        skipped = count - left;
        const char last = start[available - 1];
        if (last == '\r' || last == '\n') {
            skipLf_ = last == '\r';
            pos_ = end_;
            continue;
        }
        // A line still open at the end of the buffer: finished across the next reads.
        std::size_t lineStart = available;
        while (lineStart > 0 && start[lineStart - 1] != '\r' && start[lineStart - 1] != '\n')
            --lineStart;
        pos_ += lineStart;
        if (Next(nullptr, 0) != Read::End)
            ++skipped;
    }
    return skipped;
}

void LineReader::CopyLines(const std::function<void(const char *, std::size_t)> &put)
{
    bool afterCr = false; // the last byte handed on is a CR: an LF next completes its CR LF
    bool any = false;
    char last = '\n';
    while (!AtEnd()) {
        const char *start = input_ + pos_;
        const std::size_t available = end_ - pos_;
        if (afterCr && start[0] != '\n')
            put("\n", 1);
        std::size_t from = 0;
        while (from < available) {
            const std::size_t at
                = from + FindOddLineEnd(start + from, available - from, from == 0 ? afterCr : start[from - 1] == '\r');
            if (at == available) {
                put(start + from, available - from);
                break;
            }
            if (start[at] == '\n') {
                put(start + from, at - from);
                put("\r\n", 2);
            } else {
                put(start + from, at + 1 - from);
                put("\n", 1);
            }
            from = at + 1;
        }
        afterCr = start[available - 1] == '\r';
        last = start[available - 1];
        any = true;
        pos_ = end_;
    }
    if (afterCr)
        put("\n", 1);
    else if (any && last != '\n')
        put("\r\n", 2);
    skipLf_ = false;
}

std::int64_t LineReader::CountLines()
{
    if (AtEnd())
        return 0;
    // The position is at the start of a line, so an LF first is a line end of its
    // own; a last line without a line end still counts.
    std::int64_t lines = 0;
    bool afterCr = false;
    char last = '\n';
    for (;;) {
        const std::size_t n = end_ - pos_;
        if (n > 0) {
            lines += CountLineEnds(input_ + pos_, n, afterCr);
            last = input_[end_ - 1];
        }
        pos_ = end_;
        if (eof_ || (Fill(), eof_))
            break;
    }
    if (last != '\r' && last != '\n')
        ++lines;
    skipLf_ = false;
    return lines;
}

void LineReader::Rewind()
{
    if (fd_ < 0)
        throw FileError(ErrBadFileName, path_, "the file is not open for reading");
    if (eof_ && held_ > 0 && static_cast<std::int64_t>(held_) == bytesRead_) {
        // The whole file came in one read and is still in the buffer: it is read
        // from there again.
        pos_ = 0;
        end_ = held_;
        skipLf_ = false;
        return;
    }
    if (::lseek(fd_, 0, SEEK_SET) < 0)
        throw FileError::FromErrno(errno, path_);
    Reset();
    bytesRead_ = 0;
}

} // namespace platform
