#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A sequential text file of 8-bit lines. Lines are byte strings, kept exactly;
// reading ends a line at CR LF, at a lone LF or at a lone CR (files edited
// elsewhere), writing always ends it with CR LF. Every failure throws FileError
// with the runtime's error number.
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
    // Whether `path`, links followed, names the file open here.
    bool IsFileAt(const std::string &path) const;

    // Reads the next line, without its line end, into line. False at the end of
    // the file; a last line without a line end is still a line.
    bool ReadLine(std::string &line);
    // Counts the lines from the read position to the end of the file, by their
    // line ends in the buffer, without copying any; the position is then the end.
    std::int64_t CountLines();
    // Reads past up to `count` lines without copying them; returns how many there were.
    std::int64_t SkipLines(std::int64_t count);
    // Goes back to the first line.
    void Rewind();
    // End-of-file test.
    bool AtEnd();

    // Writes the line followed by CR LF. In Append mode the line goes to the file
    // at once, whole or not at all: a failed write is cut back off the file so no
    // half line is left for the next one to run into.
    void WriteLine(const std::string &line);
    // Writes out buffered lines and makes them durable (fsync).
    void Sync();
    // Writes out buffered lines and closes; throws when either fails.
    void Close();

private:
    friend class FileRewrite;

    void Adopt(int fd, Mode mode, const std::string &path, std::uint64_t device, std::uint64_t inode);
    void FillBuffer();
    bool Settle();
    bool NextLine(std::string *line);
    void FlushBuffer();
    void WriteAll(const char *data, std::size_t size, const char *tail, std::size_t tailSize);
    void Forget() noexcept;
    void Release() noexcept;

    int fd_ = -1;
    Mode mode_ = Mode::Input;
    std::string path_;
    std::string buffer_;                // lines waiting to be written
    std::unique_ptr<char[]> input_;     // bytes read: [inputPos_, inputEnd_) not yet used
    std::size_t inputPos_ = 0;
    std::size_t inputEnd_ = 0;
    bool eof_ = false;
    bool skipLf_ = false;          // the last line ended at a CR: an LF next belongs to it
    std::int64_t appendEnd_ = 0;   // Append: the file's length while the lock is held
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};

// Rewrites a text file through a temporary file beside it, then puts the
// temporary in the file's place in one rename, so that at every moment (a crash
// included) the file holds either its old lines or all of its new ones.
//
// The temporary is taken under an exclusive lock, so two rewrites (two programs
// on one folder) never share it: the second waits until the first has renamed or
// removed it, then makes a new one. A temporary found there that nobody holds (one
// left behind by a rewrite that stopped, a link, anything but an empty ordinary
// file of this user) is removed first, the file a link points at left untouched.
// The source is then opened for reading under a shared lock, which waits for an
// append under way and keeps further appends waiting until the rename is done;
// they then go to the new file.
//
// Lock order: the temporary first, then the source. Appends take only the source.
class FileRewrite {
public:
    // Throws FileError; nothing is left behind then. `path` names the file where it
    // really lives (no link); a file that is itself at tempPath is refused.
    FileRewrite(const std::string &path, const std::string &tempPath);
    // Without Commit the temporary is removed and the file is left as it was.
    ~FileRewrite();
    FileRewrite(const FileRewrite &) = delete;
    FileRewrite &operator=(const FileRewrite &) = delete;

    // A file of another account is refused (70) unless this account is root: the
    // renamed temporary would be this account's, and the file must keep its owner.
    //
    // The file being rewritten, open for reading at its first line.
    TextFile &Source() { return source_; }
    // Writes a line, with CR LF, to the temporary.
    void WriteLine(const std::string &line) { temp_.WriteLine(line); }
    // Gives the temporary the file's owner (where allowed) and permissions, makes
    // it durable and renames it to the file's path. Throws FileError; until the
    // rename the file is untouched.
    void Commit();

private:
    void RemoveTemp() noexcept;

    TextFile source_;
    TextFile temp_;
    std::string tempPath_;
    unsigned owner_ = 0;
    unsigned group_ = 0;
    unsigned permissions_ = 0;
};

} // namespace platform
