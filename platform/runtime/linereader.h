#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "linecount.h"

// The one line reader of the pupils' files. It reads a file in large blocks and
// hands out one line at a time, with the line-end rules of linecount.h: CR LF, a
// lone LF and a lone CR each end a line, also when a read splits them, and a last
// line without a line end is still a line.
//
// It never blocks and stays bounded whatever the folder holds: a file it opens
// itself is opened without waiting and refused unless the opened file is an
// ordinary one (a name renamed to a named pipe in between cannot slip through),
// a link of another account is not followed, and a line may be read with a limit
// past which it is skipped, not held. It keeps no entry in the program's table of
// open files, so it may run off the window thread.
namespace platform {

class LineReader {
public:
    static constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();

    enum class Read {
        End,      // no more lines
        Line,     // a whole line
        Overlong, // a line longer than the limit: its first `limit` bytes, the rest skipped
    };

    LineReader();
    ~LineReader();
    LineReader(LineReader &&other) noexcept;
    LineReader &operator=(LineReader &&other) noexcept;
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // Opens the file for reading, as said above. Throws FileError.
    void Open(const std::string &path);
    // The same for the file `name` of the folder open as `dirFd` (at `path`):
    // looked up in that folder, not along the path again, so that reading the
    // files of one folder costs one lookup each. A link, or a file that is not an
    // ordinary one, is handed to Open, which takes or refuses it as it does.
    void OpenIn(int dirFd, const std::string &name, const std::string &path);
    // Reads from a descriptor that the caller owns and keeps open (a text file's).
    void Attach(int fd, const std::string &path);
    // The same, the file's length being known already.
    void Attach(int fd, const std::string &path, std::int64_t length);
    // Closes a file that Open opened; forgets an attached one.
    void Close() noexcept;
    bool IsOpen() const { return fd_ >= 0; }

    // The next line, without its line end, into *line (or past it when null).
    Read Next(std::string *line, std::size_t limit = Unbounded);
    // The same, the line left where it stands: *line points into the reader's
    // buffer (or, for a line a read splits, at a copy of it) and is valid until
    // the next call. A long log is read without a copy of each line.
    Read NextInPlace(std::string_view *line, std::size_t limit = Unbounded)
    {
        // A line within the buffer, the usual case, is found here without a call.
        if (!skipLf_ && pos_ < end_) {
            const char *start = input_ + pos_;
            const std::size_t lineEnd = FindLineEnd(start, end_ - pos_);
            if (lineEnd < end_ - pos_ && lineEnd <= limit) {
                skipLf_ = start[lineEnd] == '\r';
                pos_ += lineEnd + 1;
                *line = std::string_view(start, lineEnd);
                return Read::Line;
            }
        }
        return nextInPlace(line, limit);
    }
    // Reads past up to `count` lines without copying them; returns how many there were.
    std::int64_t SkipLines(std::int64_t count);
    // Hands the lines from here to the end of the file to `put`, each followed by
    // CR LF, in runs of bytes: lines that end in CR LF already go as they are, a
    // buffer at a time. The position is then the end.
    void CopyLines(const std::function<void(const char *, std::size_t)> &put);
    // Counts the lines from here to the end of the file, by their line ends in the
    // buffer, without copying any; the position is then the end.
    std::int64_t CountLines();
    bool AtEnd();
    // Back to the first line.
    void Rewind();

    // Bytes read from the file so far, and its length when it was opened.
    std::int64_t BytesRead() const { return bytesRead_; }
    std::int64_t OpenedLength() const { return openedLength_; }

private:
    Read nextInPlace(std::string_view *line, std::size_t limit);
    void Fill();
    bool Settle();
    void Reset() noexcept;
    void start(int fd, const std::string &path, std::int64_t length);

    int fd_ = -1;
    bool owned_ = false;
    std::string path_;
    std::unique_ptr<char[]> storage_; // holds input_, a cache line larger
    std::string split_;               // NextInPlace's line when a read splits it
    char *input_ = nullptr;           // bytes read: [pos_, end_) not yet used
    std::size_t capacity_ = 0;        // the size of input_
    std::size_t held_ = 0;            // bytes of the file's start in input_ from its first read, or 0
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool skipLf_ = false; // the last line ended at a CR: an LF next belongs to it
    std::int64_t bytesRead_ = 0;
    std::int64_t openedLength_ = 0;
};

} // namespace platform
