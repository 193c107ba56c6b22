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

// One answer of an answer log, as the fact states take it.
struct Answer {
    std::int32_t day; // days from 1970-01-01
    std::int16_t first;
    std::int16_t second;
    std::uint8_t division; // 1: a division (first : second), 0: times
    std::uint8_t right;
    std::int32_t ms;
};

// The answers of an answer log, parsed into an array (at *answers, valid until
// the next call) as a C program would: read in blocks of Block bytes, each line
// parsed field by field where it stands (the date's day worked out when it
// differs from the line before's), lines that are no answer (the header) passed
// over. Returns how many, -1 on a failure.
long ParseAnswers(const char *path, const Answer **answers);

// The same for a class: the folder read for its ordinary files ending ".mis" in
// any case, and the answer log beside each (".ans" in the case of ".mis") parsed
// into the array as above, one pupil after the other. Returns the answers in all
// and the pupils at *pupils, -1 on a failure.
long ParseClass(const char *dir, long *pupils);

// Appends `n` bytes (one line and its LF) to the answer log at `path` with the
// program's checks and nothing more: opened without following a link, without
// waiting and without a terminal; refused unless an ordinary file; locked
// (open-file-description write lock); still the file at its path once locked
// (stat); the header line `header` (with its LF) written first when the file is
// empty; closed.
bool AppendChecked(const char *path, const char *line, std::size_t n, const char *header);

// A fact's state as the program's rule keeps it, in a flat table of the grids'
// facts: the least an incremental update can touch.
struct FactState {
    std::int64_t answers, right, rightInARow;
    bool lastRight[2];
    std::int64_t lastMs[2];
    std::int64_t recent[5]; // the newest right answers' times, oldest first
    int recentCount;
    int box;
    std::int64_t lastStep, due, lastAnswered, lastMissed;
};
// The state of a grid fact (operands 1 to 20); every state starts as none answered.
FactState &GridState(bool division, int first, int second);
void ResetGridStates();
// One more answer of a grid fact, by the program's rule (factstate.h's ApplyAnswer).
void AddAnswer(
    bool division, int first, int second, std::int64_t day, bool right, std::int64_t ms, std::int64_t fluencyMs);

// Whether an ordinary file (a link followed) named `name` without regard to case
// is in the folder: the exact spelling tried first (fstatat), then the folder
// read entry by entry until one matches (strcasecmp). Its name goes to `found`
// (of `room` bytes). Returns 1 when found, 0 when not, -1 on a failure.
int FindNoCase(const char *dir, const char *name, char *found, std::size_t room);

} // namespace floors
