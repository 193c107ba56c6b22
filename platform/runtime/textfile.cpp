/*
 * Reads or writes one ordinary file through a descriptor held from Open to Close. Reading goes
 * through the line reader; Output gathers lines in buffer_ and passes them on in blocks, while
 * Append writes each line at once. Adopt counts the file as open under its device and inode and
 * Forget takes that count back, so the two must stay paired. Sync and Close write out what still
 * waits; destroying the object or moving another into it drops those lines.
 */
#include "textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "fileerror.h"
#include "filefaults.h"
#include "fileopen.h"
#include "filesystem.h"
#include "openfiles.h"

namespace platform {

namespace {

// Output bytes go out once this many wait, so the buffer can exceed it by the last line or run
// added.
constexpr std::size_t BufferSize = 64 * 1024;

FileOp openOp(TextFile::Mode mode)
{
    switch (mode) {
    case TextFile::Mode::Input: return FileOp::OpenInput;
    case TextFile::Mode::Output: return FileOp::OpenOutput;
    case TextFile::Mode::Append: return FileOp::OpenAppend;
    }
    return FileOp::OpenInput;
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
        // The file held so far has to go first, or its descriptor would leak and it would stay
        // counted as open.
        Release();
        // With -1 the source counts as closed, so its destructor neither closes the descriptor nor
        // takes back the count, which moves here with device_ and inode_.
        fd_ = std::exchange(other.fd_, -1);
        mode_ = other.mode_;
        path_ = std::move(other.path_);
        buffer_ = std::move(other.buffer_);
        reader_ = std::move(other.reader_);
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

    struct stat info { };
    int fd;
    if (mode == Mode::Append) {
        // A rewrite may put a new file at the path while the lock is awaited (or
        // delete it): the line belongs in the file at the path once locked.
        fd = OpenLocked(
            path, flags, F_WRLCK, info, [&](const struct stat &opened) { RefuseIfOpenHere(opened, writes, path); });
        // WriteLine cuts the file back to this length after a failed write, so it has to be the
        // size seen under the lock.
        appendEnd_ = info.st_size;
    } else {
        fd = OpenOrdinary(path, flags, info);
        try {
            RefuseIfOpenHere(info, writes, path);
            // info keeps the length from before the emptying; Adopt uses the length for Input
            // only.
            if (mode == Mode::Output && ::ftruncate(fd, 0) != 0)
                throw FileError::FromErrno(errno, path);
        } catch (...) {
            // No member owns the descriptor before Adopt, so a failure up to here has to close it
            // by hand.
            CloseQuietly(fd);
            throw;
        }
    }
    Adopt(fd, mode, path, info);
}

void TextFile::Adopt(int fd, Mode mode, const std::string &path, const struct stat &info)
{
    fd_ = fd;
    mode_ = mode;
    path_ = path;
    buffer_.clear();
    // The file's length as the open found it: no second look needed.
    if (mode == Mode::Input)
        reader_.Attach(fd, path, info.st_size);
    device_ = info.st_dev;
    inode_ = info.st_ino;
    CountOpen(device_, inode_, mode != Mode::Input);
}

// Needs device_, inode_ and mode_ as Adopt left them, so that the count taken off matches the one
// put on. The descriptor stays open for the caller to close, and path_ stays for error messages.
void TextFile::Forget() noexcept
{
    CountClosed(device_, inode_, mode_ != Mode::Input);
    fd_ = -1;
    buffer_.clear();
    reader_.Close();
}

void TextFile::Release() noexcept
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    Forget();
    CloseQuietly(fd);
}

// The reading methods all come through here, so a closed file or one open for writing throws
// before the line reader is touched.
LineReader &TextFile::Reader()
{
    if (!IsOpen() || mode_ != Mode::Input)
        throw FileError(ErrBadFileName, path_, "the file is not open for reading");
    return reader_;
}

bool TextFile::AtEnd()
{
    return Reader().AtEnd();
}

bool TextFile::ReadLine(std::string &line)
{
    return Reader().Next(&line) != LineReader::Read::End;
}

LineReader::Read TextFile::ReadLine(std::string &line, std::size_t limit)
{
    return Reader().Next(&line, limit);
}

std::int64_t TextFile::SkipLines(std::int64_t count)
{
    return Reader().SkipLines(count);
}

std::int64_t TextFile::CountLines()
{
    return Reader().CountLines();
}

void TextFile::Rewind()
{
    Reader().Rewind();
    buffer_.clear();
}

// Writes data and then tail; both in one system call where the kernel takes them whole.
void TextFile::WriteAll(const char *data, std::size_t size, const char *tail, std::size_t tailSize)
{
    CheckFileFault(FileOp::Write, path_);
    // iovec has no const form; writev only reads from these bytes.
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
        // Drops the parts that went out whole. With 10 bytes of data, a tail of 2 and 11 written,
        // the data goes and left is 1, so the tail resumes at its second byte. An empty line's
        // part of length 0 is passed over too.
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

void TextFile::WriteLine(const std::string &line, LineEnd end)
{
    if (!IsOpen() || mode_ == Mode::Input)
        throw FileError(ErrBadFileName, path_, "the file is not open for writing");
    const std::string_view ending = end == LineEnd::CrLf ? "\r\n" : "\n";
    if (mode_ == Mode::Append) {
        try {
            WriteAll(line.data(), line.size(), ending.data(), ending.size());
        } catch (const FileError &) {
            // The lock is held, so the file's length before this line is known.
            if (::ftruncate(fd_, appendEnd_) != 0) {
                // Nothing more can be done; the error below says the line failed.
            }
            throw;
        }
        // Moves on only after the whole line is out: at length 100, "abc" with CR LF gives 105,
        // and a later failure cuts back to there.
        appendEnd_ += static_cast<std::int64_t>(line.size() + ending.size());
        return;
    }
    buffer_ += line;
    buffer_ += ending;
    if (buffer_.size() >= BufferSize)
        FlushBuffer();
}

void TextFile::CopyLinesTo(TextFile &to)
{
    LineReader &reader = Reader();
    if (!to.IsOpen() || to.mode_ != Mode::Output)
        throw FileError(ErrBadFileName, to.path_, "the file is not open for writing");
    reader.CopyLines([&to](const char *data, std::size_t size) { to.WriteBytes(data, size); });
}

// Output: bytes that hold their line ends already; a buffer's worth goes out
// without being copied first.
void TextFile::WriteBytes(const char *data, std::size_t size)
{
    // Bytes may go out directly only when nothing waits, or they would overtake earlier lines.
    if (buffer_.empty() && size >= BufferSize) {
        WriteAll(data, size, nullptr, 0);
        return;
    }
    buffer_.append(data, size);
    if (buffer_.size() >= BufferSize)
        FlushBuffer();
}

void TextFile::FlushBuffer()
{
    if (mode_ == Mode::Input || buffer_.empty())
        return;
    std::string pending;
    // Emptied before the write, so that after a failure a later Sync or Close does not send the
    // same bytes again.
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
        // The descriptor and the count are given up even when the last write fails; the caller
        // gets the error and a closed file.
        Release();
        throw;
    }
    const int fd = fd_;
    Forget();
    // After EINTR Linux has already freed the descriptor, and a second close could hit a file
    // opened since under the same number.
    if (::close(fd) != 0 && errno != EINTR)
        throw FileError::FromErrno(errno, path_);
}

} // namespace platform
