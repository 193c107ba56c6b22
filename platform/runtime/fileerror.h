#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Error numbers of the runtime's file layer. Callers choose what to do by number.
inline constexpr int ErrBadFileName = 52;
inline constexpr int ErrFileNotFound = 53;
inline constexpr int ErrFileAlreadyOpen = 55;
inline constexpr int ErrDeviceIO = 57;
inline constexpr int ErrFileAlreadyExists = 58;
inline constexpr int ErrDiskFull = 61;
inline constexpr int ErrInputPastEnd = 62;
inline constexpr int ErrTooManyFiles = 67;
inline constexpr int ErrPermissionDenied = 70;
inline constexpr int ErrPathFileAccess = 75;
inline constexpr int ErrPathNotFound = 76;

// The runtime's description of an error number ("File not found").
std::string ErrorDescription(int number);
// The error number that stands for a system error code (errno).
int ErrorNumberFromErrno(int err);

// A failed file operation: the runtime's error number, the file it concerned and
// the system's own words for the cause.
class FileError : public std::runtime_error {
public:
    FileError(int number, std::string path, std::string reason);
    // From a system error code: the number is mapped, the reason is the system's text.
    static FileError FromErrno(int err, const std::string &path);

    int Number() const { return number_; }
    std::string Description() const { return ErrorDescription(number_); }
    const std::string &Path() const { return path_; }
    const std::string &Reason() const { return reason_; }

private:
    int number_;
    std::string path_;
    std::string reason_;
};

} // namespace platform
