#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "linereader.h"

struct stat;

namespace platform {

// A sequential text file of 8-bit lines. Lines are byte strings, kept exactly;
// reading goes through the line reader (LineReader: a line ends at CR LF, at a
// lone LF or at a lone CR), writing ends a line with CR LF unless LF is asked for.
// Every failure throws FileError with the runtime's error number.
//
// Only ordinary files are opened. A named pipe, a device or a socket is refused
// ("Path/File access error", 75, with the kind named in the reason) without
// waiting: the file is opened non-blocking and looked at before anything is read
// or written.
//
// Opening a file that this program already has open, where either side writes,
// fails with "File already open" (55) before anything is touched.
//
// Append mode holds an exclusive record lock (fcntl, which network file systems
// honour) on the file from Open to Close, so that lines appended by several
// programs never run into each other and a rewrite (FileRewrite) never misses
// one. Once the lock is held the file must still be the one at the path; when a
// rewrite has put another file there meanwhile, that one is opened instead.
class TextFile {
public:
    enum class Mode {
        Input,  // read; a missing file is error 53
        Output, // write; created, or emptied when it exists
        Append, // write at the end; created when missing; locked while open
    };
    // How a written line ends: CR LF (the pupils' files) or LF (the answer log).
    enum class LineEnd { CrLf, Lf };

    TextFile() = default;
    TextFile(const std::string &path, Mode mode);
    // Closes without writing out buffered lines and without reporting errors: an
    // operation that was cut short by an error leaves nothing half written behind.
    ~TextFile();
    TextFile(TextFile &&other) noexcept;
    TextFile &operator=(TextFile &&other) noexcept;
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    void Open(const std::string &path, Mode mode);
    bool IsOpen() const { return fd_ >= 0; }
    const std::string &Path() const { return path_; }

    // Reads the next line, without its line end, into line. False at the end of
    // the file; a last line without a line end is still a line.
    bool ReadLine(std::string &line);
    // The same, holding at most `limit` bytes of the line: a longer one gives its
    // first `limit` bytes and Overlong, the rest skipped; End at the end of the file.
    LineReader::Read ReadLine(std::string &line, std::size_t limit);
    // Counts the lines from the read position to the end of the file, by their
    // line ends in the buffer, without copying any; the position is then the end.
    std::int64_t CountLines();
    // Reads past up to `count` lines without copying them; returns how many there were.
    std::int64_t SkipLines(std::int64_t count);
    // Goes back to the first line.
    void Rewind();
    // End-of-file test.
    bool AtEnd();

    // Writes the line followed by CR LF (or LF). In Append mode the line goes to the file
    // at once, whole or not at all: a failed write is cut back off the file so no
    // half line is left for the next one to run into.
    void WriteLine(const std::string &line, LineEnd end = LineEnd::CrLf);
    // Writes the lines from the read position on to `to`, a file open for Output,
    // each ending in CR LF, as ReadLine and WriteLine one line at a time would, but
    // in runs of bytes; the read position is then the end.
    void CopyLinesTo(TextFile &to);
    // Append: the file's length while the lock is held (0: the file is new or empty).
    std::int64_t AppendEnd() const { return appendEnd_; }
    // Writes out buffered lines and makes them durable (fsync).
    void Sync();
    // Writes out buffered lines and closes; throws when either fails.
    void Close();

private:
    friend class FileRewrite;

    // `info` is the opened file's, looked at once the file was open (and locked).
    void Adopt(int fd, Mode mode, const std::string &path, const struct stat &info);
    LineReader &Reader();
    void FlushBuffer();
    void WriteBytes(const char *data, std::size_t size);
    void WriteAll(const char *data, std::size_t size, const char *tail, std::size_t tailSize);
    void Forget() noexcept;
    void Release() noexcept;

    int fd_ = -1;
    Mode mode_ = Mode::Input;
    std::string path_;
    std::string buffer_;         // lines waiting to be written
    LineReader reader_;          // Input: the lines, read from fd_
    std::int64_t appendEnd_ = 0; // Append: the file's length while the lock is held
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};

} // namespace platform
