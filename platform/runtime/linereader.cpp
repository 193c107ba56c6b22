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
        input_ = std::move(other.input_);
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

void LineReader::Attach(int fd, const std::string &path)
{
    struct stat info { };
    start(fd, path, ::fstat(fd, &info) == 0 ? info.st_size : 0);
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
}

void LineReader::Fill()
{
    CheckFileFault(FileOp::Read, path_);
    // Left uninitialised: every byte used is one read() wrote.
    if (!input_)
        input_ = std::make_unique_for_overwrite<char[]>(BufferSize);
    ssize_t got;
    do {
        got = ::read(fd_, input_.get(), BufferSize);
    } while (got < 0 && errno == EINTR);
    pos_ = 0;
    if (got < 0) {
        end_ = 0;
        throw FileError::FromErrno(errno, path_);
    }
    end_ = static_cast<std::size_t>(got);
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
        const char *start = input_.get() + pos_;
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

std::int64_t LineReader::SkipLines(std::int64_t count)
{
    std::int64_t skipped = 0;
    while (skipped < count && Next(nullptr, 0) != Read::End)
        ++skipped;
    return skipped;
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
            lines += CountLineEnds(input_.get() + pos_, n, afterCr);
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
    if (::lseek(fd_, 0, SEEK_SET) < 0)
        throw FileError::FromErrno(errno, path_);
    Reset();
    bytesRead_ = 0;
}

} // namespace platform
