/*
 * Turns system error codes into the runtime's error numbers and builds the text that what()
 * returns. FromErrno maps the code and fetches the system's wording, then the constructor joins
 * number, description, path and reason, keeping the parts except the description as fields. Both
 * switches end in a default, so an unlisted value still gives a result.
 */
#include "fileerror.h"

#include <cerrno>
#include <cstring>

namespace platform {

std::string ErrorDescription(int number)
{
    switch (number) {
    case ErrBadFileName: return "Bad file name or number";
    case ErrFileNotFound: return "File not found";
    case ErrFileAlreadyOpen: return "File already open";
    case ErrDeviceIO: return "Device I/O error";
    case ErrFileAlreadyExists: return "File already exists";
    case ErrDiskFull: return "Disk full";
    case ErrInputPastEnd: return "Input past end of file";
    case ErrTooManyFiles: return "Too many files";
    case ErrPermissionDenied: return "Permission denied";
    case ErrPathFileAccess: return "Path/File access error";
    case ErrPathNotFound: return "Path not found";
    default: return "Application-defined or object-defined error";
    }
}

// Several codes share one number, so the mapping cannot be reversed: EROFS and EACCES both become
// 70, and only the reason text still tells them apart. An unlisted code such as EISDIR becomes 75.
int ErrorNumberFromErrno(int err)
{
    switch (err) {
    case ENOENT: return ErrFileNotFound;
    case ENOTDIR: return ErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return ErrPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ErrDiskFull;
    case EIO: return ErrDeviceIO;
    case EEXIST: return ErrFileAlreadyExists;
    case EMFILE:
    case ENFILE: return ErrTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL: return ErrBadFileName;
    default: return ErrPathFileAccess;
    }
}

namespace {
// Error 53 on "a.txt" with an empty reason gives "53 File not found: a.txt", without parentheses.
std::string message(int number, const std::string &path, const std::string &reason)
{
    return std::to_string(number) + " " + ErrorDescription(number) + ": " + path
        + (reason.empty() ? std::string() : " (" + reason + ")");
}
} // namespace

// The base class is initialised first, so message() reads path and reason before they are moved
// from.
FileError::FileError(int number, std::string path, std::string reason)
    : std::runtime_error(message(number, path, reason))
    , number_(number)
    , path_(std::move(path))
    , reason_(std::move(reason))
{ }

FileError FileError::FromErrno(int err, const std::string &path)
{
    return FileError(ErrorNumberFromErrno(err), path, std::strerror(err));
}

} // namespace platform
