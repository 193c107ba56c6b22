#pragma once

#include <cstddef>
#include <cstdint>

// The benchmark's floors in this process: each does one figure's work by plain
// system calls (open, read, write, fsync, rename, readdir) and nothing else, no
// check or lock the work itself does not need, no line copied one at a time. They
// are written as C, so that a figure sets the program beside the least its work
// costs on this machine, without another program's start in the way.
//
// A line ends, as in the program, at CR LF, at a lone LF or at a lone CR; a last
// line without a line end is still a line. Every function returns false (or -1)
// with errno set when a system call fails.
namespace floors {

// Bytes read or written at a time.
constexpr std::size_t Block = 256 * 1024;

// Keeps the newer half of the lines of `name` in the folder `dir`, byte for byte
// as the program does (count / 2 lines dropped, the rest each ending in CR LF):
// the lines are read once to count them, the newer half read again from the block
// where it starts and written to `temp` in that folder, which is made durable and
// renamed over the file; the folder is then made durable. A file of fewer than two
// lines is left as it is.
bool Halve(const char *dir, const char *name, const char *temp);

// A pupil's sign-in as far as files go: the pupil's file found without regard to
// case (the name as given opened first, as the exact spelling wins; the folder
// read only when it is not there) and halved as Halve does when it holds at least
// `threshold` bytes.
bool SignIn(const char *dir, const char *name, const char *temp, std::int64_t threshold);

// The lines of a file, read in blocks of Block bytes; -1 on a failure.
std::int64_t CountLines(const char *path);

// The names of the folder's ordinary files (a link followed) ending ".mis" in any
// case, the extension cut off, in listing order, one after the other each with
// its NUL, at *names (valid until the next call); as the program's roster, a name
// starting with a dot is left out unless it is the extension alone. Returns how
// many, -1 on a failure.
long ListMisFiles(const char *dir, const char **names);

} // namespace floors
