#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A sequential text file of 8-bit lines. Lines are byte strings, kept exactly;
// reading ends a line at CR LF or at a lone LF (files edited elsewhere), writing
// always ends it with CR LF. Every failure throws FileError with the runtime's
// error number.
//
// Opening a file that this program already has open, where either side writes,
// fails with "File already open" (55) before anything is touched.
class TextFile {
public:
    enum class Mode {
        Input,  // read; a missing file is error 53
        Output, // write; created, or emptied when it exists
        Append, // write at the end; created when missing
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

    // Reads the next line, without its line end, into line. False at the end of
    // the file; a last line without a line end is still a line.
    bool ReadLine(std::string &line);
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
    void FillBuffer();
    void FlushBuffer();
    void WriteAll(const char *data, std::size_t size);
    void Forget() noexcept;
    void Release() noexcept;

    int fd_ = -1;
    Mode mode_ = Mode::Input;
    std::string path_;
    std::string buffer_;
    std::size_t bufferPos_ = 0;
    bool eof_ = false;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};

} // namespace platform
