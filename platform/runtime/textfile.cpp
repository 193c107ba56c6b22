#include "textfile.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "fileerror.h"
#include "filefaults.h"

namespace platform {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

// The files this program has open, by device and inode, with whether a writer
// is among them.
struct OpenCount {
    int readers = 0;
    int writers = 0;
};
std::map<std::pair<std::uint64_t, std::uint64_t>, OpenCount> &openFiles()
{
    static std::map<std::pair<std::uint64_t, std::uint64_t>, OpenCount> files;
    return files;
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
        bufferPos_ = std::exchange(other.bufferPos_, 0);
        eof_ = std::exchange(other.eof_, false);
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

    const bool writes = mode != Mode::Input;
    // Refuse before opening: opening for output would already have emptied it.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0) {
        auto it = openFiles().find({before.st_dev, before.st_ino});
        if (it != openFiles().end() && (it->second.writers > 0 || (writes && it->second.readers > 0)))
            throw FileError(ErrFileAlreadyOpen, path, "the file is open in this program");
    }

    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::Input: flags |= O_RDONLY; break;
    case Mode::Output: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case Mode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw FileError::FromErrno(errno, path);

    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        throw FileError::FromErrno(err, path);
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw FileError::FromErrno(EISDIR, path);
    }

    fd_ = fd;
    mode_ = mode;
    path_ = path;
    buffer_.clear();
    bufferPos_ = 0;
    eof_ = false;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    OpenCount &count = openFiles()[{device_, inode_}];
    (writes ? count.writers : count.readers) += 1;
}

void TextFile::Forget() noexcept
{
    auto it = openFiles().find({device_, inode_});
    if (it != openFiles().end()) {
        (mode_ == Mode::Input ? it->second.readers : it->second.writers) -= 1;
        if (it->second.readers <= 0 && it->second.writers <= 0)
            openFiles().erase(it);
    }
    fd_ = -1;
    buffer_.clear();
    bufferPos_ = 0;
}

void TextFile::Release() noexcept
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    Forget();
    ::close(fd);
}

void TextFile::FillBuffer()
{
    CheckFileFault(FileOp::Read, path_);
    buffer_.resize(BufferSize);
    ssize_t got;
    do {
        got = ::read(fd_, buffer_.data(), BufferSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        const int err = errno;
        buffer_.clear();
        bufferPos_ = 0;
        throw FileError::FromErrno(err, path_);
    }
    buffer_.resize(static_cast<std::size_t>(got));
    bufferPos_ = 0;
    if (got == 0)
        eof_ = true;
}

bool TextFile::AtEnd()
{
    if (!IsOpen() || mode_ != Mode::Input)
        throw FileError(ErrBadFileName, path_, "the file is not open for reading");
    if (bufferPos_ < buffer_.size())
        return false;
    if (!eof_)
        FillBuffer();
    return bufferPos_ >= buffer_.size();
}

bool TextFile::ReadLine(std::string &line)
{
    line.clear();
    if (AtEnd())
        return false;
    for (;;) {
        const std::size_t lf = buffer_.find('\n', bufferPos_);
        if (lf != std::string::npos) {
            line.append(buffer_, bufferPos_, lf - bufferPos_);
            bufferPos_ = lf + 1;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        line.append(buffer_, bufferPos_, std::string::npos);
        bufferPos_ = buffer_.size();
        if (eof_ || (FillBuffer(), eof_))
            return true;
    }
}

void TextFile::WriteAll(const char *data, std::size_t size)
{
    CheckFileFault(FileOp::Write, path_);
    while (size > 0) {
        const ssize_t put = ::write(fd_, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::FromErrno(errno, path_);
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
}

void TextFile::WriteLine(const std::string &line)
{
    if (!IsOpen() || mode_ == Mode::Input)
        throw FileError(ErrBadFileName, path_, "the file is not open for writing");
    if (mode_ == Mode::Append) {
        std::string whole = line;
        whole += "\r\n";
        struct stat info {};
        const bool sized = ::fstat(fd_, &info) == 0;
        try {
            WriteAll(whole.data(), whole.size());
        } catch (const FileError &) {
            if (sized && ::ftruncate(fd_, info.st_size) != 0) {
                // Nothing more can be done; the error below says the line failed.
            }
            throw;
        }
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
    WriteAll(pending.data(), pending.size());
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

} // namespace platform
