#include "floors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace floors {

namespace {

// One buffer for every read, and one for lines whose ends are rewritten (each
// lone CR or LF becomes two bytes); made once, as a C program's static arrays.
char input[Block];
char output[2 * Block];

// Line ends by sixty-four bytes: bit k of cr (lf) is set where p[k] is a CR (LF).
struct Ends {
    std::uint64_t cr;
    std::uint64_t lf;
};

Ends endsOf(const char *p)
{
#if defined(__SSE2__)
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    Ends ends {0, 0};
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
        ends.cr |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, crs)))) << (16 * k);
        ends.lf |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lfs)))) << (16 * k);
    }
#else
    Ends ends {0, 0};
    for (int k = 0; k < 64; ++k) {
        ends.cr |= std::uint64_t(p[k] == '\r') << k;
        ends.lf |= std::uint64_t(p[k] == '\n') << k;
    }
#endif
    return ends;
}

// The line ends among the sixty-four bytes: every CR, and every LF that does not
// follow one. `crBefore` is 1 when the byte before was a CR, and is left so of the
// last byte.
std::uint64_t lineEnds(Ends ends, std::uint64_t &crBefore)
{
    const std::uint64_t mask = ends.cr | (ends.lf & ~((ends.cr << 1) | crBefore));
    crBefore = ends.cr >> 63;
    return mask;
}

// The same for one byte.
bool lineEnd(char c, std::uint64_t &crBefore)
{
    const bool end = c == '\r' || (c == '\n' && !crBefore);
    crBefore = c == '\r';
    return end;
}

struct Tally {
    std::int64_t ends = 0;
    std::int64_t crs = 0;
    std::int64_t lfs = 0;
};

// Counts the line ends of [p, p + n): every CR and every LF, less the LFs that
// complete a CR LF. `crBefore` is 1 when the byte before p was a CR (an LF first
// then completes it), and is left so of the last byte. With `All`, the CRs and
// LFs are counted too: when there are as many of each as line ends, every line
// ends in CR LF. Sixteen bytes a step, each byte's count kept in a byte of its own
// and summed every 255 steps, with no bit count or branch a step.
template <bool All> void tally(const char *p, std::size_t n, std::uint64_t &crBefore, Tally &sum)
{
    if (n == 0)
        return;
    // A CR before p was counted as a line end of its own; with an LF here it is one.
    sum.ends -= crBefore && p[0] == '\n';
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    const auto add = [](std::int64_t &to, __m128i bytes) {
        const __m128i sums = _mm_sad_epu8(bytes, _mm_setzero_si128());
        to += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
    };
    while (i + 17 <= n) {
        __m128i ends = zero, crCount = zero, lfCount = zero;
        for (int step = 0; step < 255 && i + 17 <= n; ++step, i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 1));
            const __m128i cr = _mm_cmpeq_epi8(bytes, crs);
            const __m128i lf = _mm_cmpeq_epi8(bytes, lfs);
            // A CR followed by an LF leaves the line end to the LF.
            const __m128i crLf = _mm_and_si128(cr, _mm_cmpeq_epi8(next, lfs));
            ends = _mm_sub_epi8(ends, _mm_or_si128(_mm_andnot_si128(crLf, cr), lf));
            if constexpr (All) {
                crCount = _mm_sub_epi8(crCount, cr);
                lfCount = _mm_sub_epi8(lfCount, lf);
            }
        }
        add(sum.ends, ends);
        if constexpr (All) {
            add(sum.crs, crCount);
            add(sum.lfs, lfCount);
        }
    }
#endif
    for (; i < n; ++i) {
        const bool cr = p[i] == '\r';
        const bool lf = p[i] == '\n';
        sum.ends += lf || (cr && !(i + 1 < n && p[i + 1] == '\n'));
        if constexpr (All) {
            sum.crs += cr;
            sum.lfs += lf;
        }
    }
    crBefore = p[n - 1] == '\r';
}

// The offset in [p, p + n) of the `count`th line end (count >= 1), or n.
std::size_t findLineEnd(const char *p, std::size_t n, std::uint64_t crBefore, std::int64_t count)
{
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        std::uint64_t mask = lineEnds(endsOf(p + i), crBefore);
        const int here = __builtin_popcountll(mask);
        if (here < count) {
            count -= here;
            continue;
        }
        while (--count > 0)
            mask &= mask - 1;
        return i + std::size_t(__builtin_ctzll(mask));
    }
    for (; i < n; ++i) {
        if (lineEnd(p[i], crBefore) && --count == 0)
            return i;
    }
    return n;
}

bool writeAll(int fd, const char *p, std::size_t n)
{
    while (n > 0) {
        const ssize_t put = ::write(fd, p, n);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += put;
        n -= std::size_t(put);
    }
    return true;
}

ssize_t readSome(int fd, char *p, std::size_t n, off_t at)
{
    ssize_t got;
    do {
        got = at < 0 ? ::read(fd, p, n) : ::pread(fd, p, n, at);
    } while (got < 0 && errno == EINTR);
    return got;
}

// Writes [p, p + n) with every line end as CR LF; `afterCr` says whether a CR
// (already written as CR LF) came just before p, so that an LF next is its own.
bool writeCrLf(int fd, const char *p, std::size_t n, bool &afterCr)
{
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == '\n' && afterCr) {
            afterCr = false;
            continue;
        }
        afterCr = c == '\r';
        if (c == '\r' || c == '\n') {
            output[out++] = '\r';
            output[out++] = '\n';
        } else {
            output[out++] = c;
        }
    }
    return writeAll(fd, output, out);
}

// Where each block read in the first pass starts, how many line ends it holds and
// whether a CR ended the block before it.
struct Chunk {
    off_t offset;
    std::int64_t ends;
    std::uint64_t crBefore;
};

Chunk *chunks;
std::size_t chunkRoom;

bool closeBoth(int a, int b)
{
    const int err = errno;
    ::close(a);
    if (b >= 0)
        ::close(b);
    errno = err;
    return false;
}

// Halves the open file `src`, named `name` in the folder open as `dirFd`, as Halve
// says, when it holds at least `threshold` bytes. Closes src.
bool halveOpen(int dirFd, int src, const char *name, const char *temp, std::int64_t threshold)
{
    // First pass: the lines counted, block by block.
    std::size_t used = 0;
    off_t size = 0;
    std::uint64_t crBefore = 0;
    Tally whole;
    char last = '\n';
    ssize_t got = 0;
    for (;;) {
        got = readSome(src, input, Block, -1);
        if (got < 0)
            return closeBoth(src, -1);
        if (got == 0)
            break;
        if (used == chunkRoom) {
            chunkRoom = chunkRoom ? 2 * chunkRoom : 256;
            chunks = static_cast<Chunk *>(std::realloc(chunks, chunkRoom * sizeof(Chunk)));
            if (!chunks)
                std::abort();
        }
        Tally here;
        chunks[used] = {size, 0, crBefore};
        tally<true>(input, std::size_t(got), crBefore, here);
        chunks[used++].ends = here.ends;
        whole.ends += here.ends;
        whole.crs += here.crs;
        whole.lfs += here.lfs;
        size += got;
        last = input[got - 1];
    }
    const bool unended = last != '\r' && last != '\n';
    const std::int64_t half = (whole.ends + unended) / 2;
    if (size < threshold || half == 0) {
        ::close(src);
        return true;
    }

    // The block where the newer half starts: read again unless it is the last one,
    // still in the buffer.
    std::size_t c = 0;
    std::int64_t need = half;
    while (chunks[c].ends < need)
        need -= chunks[c++].ends;
    off_t at = chunks[c].offset;
    if (c + 1 < used) {
        got = readSome(src, input, Block, at);
        if (got < 0)
            return closeBoth(src, -1);
    } else {
        got = size - at;
    }
    std::size_t from = findLineEnd(input, std::size_t(got), chunks[c].crBefore, need);
    if (from >= std::size_t(got)) {
        // The file changed since the first pass.
        errno = EIO;
        return closeBoth(src, -1);
    }
    bool afterCr = input[from++] == '\r';

    const int out = ::openat(dirFd, temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0)
        return closeBoth(src, -1);
    // A file whose lines all end in CR LF is copied as it is; any other has its
    // line ends rewritten.
    const bool crLf = whole.ends == whole.crs && whole.crs == whole.lfs;
    for (;;) {
        const char *p = input + from;
        std::size_t n = std::size_t(got) - from;
        if (crLf) {
            if (afterCr && n > 0) {
                ++p;
                --n;
                afterCr = false;
            }
            if (!writeAll(out, p, n))
                return closeBoth(src, out);
        } else if (!writeCrLf(out, p, n, afterCr)) {
            return closeBoth(src, out);
        }
        // The first pass found the end: no read is spent to find it again.
        at += got;
        if (at >= size)
            break;
        got = readSome(src, input, Block, at);
        if (got < 0)
            return closeBoth(src, out);
        if (got == 0)
            break;
        from = 0;
    }
    if (unended && !writeAll(out, "\r\n", 2))
        return closeBoth(src, out);
    if (::fsync(out) != 0)
        return closeBoth(src, out);
    if (::close(out) != 0 || ::renameat(dirFd, temp, dirFd, name) != 0 || ::fsync(dirFd) != 0)
        return closeBoth(src, -1);
    return ::close(src) == 0;
}

int openFolder(const char *dir)
{
    return ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

bool Halve(const char *dir, const char *name, const char *temp)
{
    const int dirFd = openFolder(dir);
    if (dirFd < 0)
        return false;
    const int src = ::openat(dirFd, name, O_RDONLY | O_CLOEXEC);
    const bool ok = src >= 0 && halveOpen(dirFd, src, name, temp, 0);
    const int err = errno;
    ::close(dirFd);
    errno = err;
    return ok;
}

bool SignIn(const char *dir, const char *name, const char *temp, std::int64_t threshold)
{
    const int dirFd = openFolder(dir);
    if (dirFd < 0)
        return false;
    char found[256];
    std::strncpy(found, name, sizeof found - 1);
    found[sizeof found - 1] = 0;
    int src = ::openat(dirFd, found, O_RDONLY | O_CLOEXEC);
    if (src < 0 && errno == ENOENT) {
        // Another spelling, looked for in the folder.
        DIR *listing = ::fdopendir(::dup(dirFd));
        if (listing) {
            while (const dirent *entry = ::readdir(listing)) {
                if (::strcasecmp(entry->d_name, name) == 0 && std::strlen(entry->d_name) < sizeof found) {
                    std::strcpy(found, entry->d_name);
                    src = ::openat(dirFd, found, O_RDONLY | O_CLOEXEC);
                    break;
                }
            }
            ::closedir(listing);
        }
    }
    // No file yet: the program makes an empty one, which has nothing to halve.
    const bool ok = src >= 0 && halveOpen(dirFd, src, found, temp, threshold);
    const int err = errno;
    ::close(dirFd);
    errno = err;
    return ok;
}

std::int64_t CountLines(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    Tally sum;
    std::uint64_t crBefore = 0;
    char last = '\n';
    for (;;) {
        const ssize_t got = readSome(fd, input, Block, -1);
        if (got < 0) {
            closeBoth(fd, -1);
            return -1;
        }
        if (got == 0)
            break;
        tally<false>(input, std::size_t(got), crBefore, sum);
        last = input[got - 1];
    }
    ::close(fd);
    return sum.ends + (last != '\r' && last != '\n');
}

long ListMisFiles(const char *dir, const char **names)
{
    static char *list;
    static std::size_t room;
    DIR *listing = ::opendir(dir);
    if (!listing)
        return -1;
    std::size_t used = 0;
    long count = 0;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(listing);
        if (!entry) {
            if (errno != 0) {
                const int err = errno;
                ::closedir(listing);
                errno = err;
                return -1;
            }
            break;
        }
        const char *name = entry->d_name;
        const std::size_t length = std::strlen(name);
        if (length < 4 || ::strcasecmp(name + length - 4, ".mis") != 0 || (name[0] == '.' && length != 4))
            continue;
        if (entry->d_type != DT_REG) {
            struct stat info;
            if ((entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
                || ::fstatat(::dirfd(listing), name, &info, 0) != 0 || !S_ISREG(info.st_mode))
                continue;
        }
        if (used + length - 3 > room) {
            room = room ? 2 * room + length : 64 * 1024;
            list = static_cast<char *>(std::realloc(list, room));
            if (!list)
                std::abort();
        }
        std::memcpy(list + used, name, length - 4);
        list[used + length - 4] = 0;
        used += length - 3;
        ++count;
    }
    ::closedir(listing);
    *names = list;
    return count;
}

namespace {

Answer *answerArray;
std::size_t answerRoom;

// Days from 1970-01-01 of a civil date (the year counted from March, in eras of
// 400 years).
std::int32_t daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int digits(const char *p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// Parses the whole lines of [p, end), end just past an LF (a field runs to its
// tab or the LF, so no parse goes past it); the answers go to
// answerArray from *count on. `lastDate` holds the date text of the line before
// and `lastDay` its day.
void parseLines(const char *p, const char *end, long *count, char *lastDate, std::int32_t *lastDay)
{
    while (p < end) {
        const char *s = p;
        Answer a;
        // "2026-12-15T09:41:07+01:00<TAB>kind<TAB>7x8<TAB>56<TAB>56<TAB>right<TAB>2310"
        if (end - s < 40 || s[4] != '-' || s[25] != '\t')
            goto other;
        if (std::memcmp(s, lastDate, 10) != 0) {
            std::memcpy(lastDate, s, 10);
            *lastDay = daysFromCivil(digits(s, 4), digits(s + 5, 2), digits(s + 8, 2));
        }
        a.day = *lastDay;
        s += 26;
        while (*s != '\t' && *s != '\n')
            ++s;
        if (*s++ != '\t')
            goto other;
        {
            int v = 0;
            while (*s >= '0' && *s <= '9')
                v = v * 10 + (*s++ - '0');
            a.first = std::int16_t(v);
            a.division = *s++ == ':';
            v = 0;
            while (*s >= '0' && *s <= '9')
                v = v * 10 + (*s++ - '0');
            a.second = std::int16_t(v);
        }
        if (*s++ != '\t')
            goto other;
        while (*s != '\t' && *s != '\n')
            ++s;
        if (*s++ != '\t')
            goto other;
        while (*s != '\t' && *s != '\n')
            ++s;
        if (*s++ != '\t')
            goto other;
        a.right = *s == 'r';
        s += 6;
        {
            int v = 0;
            while (*s >= '0' && *s <= '9')
                v = v * 10 + (*s++ - '0');
            a.ms = v;
        }
        if (*s == '\r')
            ++s;
        if (*s != '\n')
            goto other;
        if (std::size_t(*count) == answerRoom) {
            answerRoom = answerRoom ? 2 * answerRoom : 4096;
            answerArray = static_cast<Answer *>(std::realloc(answerArray, answerRoom * sizeof(Answer)));
            if (!answerArray)
                std::abort();
        }
        answerArray[(*count)++] = a;
        p = s + 1;
        continue;
    other:
        // The header, or any other line: passed over.
        p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p))) + 1;
    }
}

// Parses the log open as fd into answerArray from *count on, and closes it.
bool parseLog(int fd, long *count)
{
    char lastDate[10] = {};
    std::int32_t lastDay = 0;
    std::size_t kept = 0; // bytes of an unfinished line at the start of input
    for (;;) {
        const ssize_t got = readSome(fd, input + kept, Block - kept, -1);
        if (got < 0)
            return closeBoth(fd, -1);
        const std::size_t n = kept + std::size_t(got);
        if (got == 0) {
            // A last line without its LF: given one, in the room the buffer has.
            if (n > 0 && n < Block) {
                input[n] = '\n';
                parseLines(input, input + n + 1, count, lastDate, &lastDay);
            }
            break;
        }
        const char *last = static_cast<const char *>(memrchr(input, '\n', n));
        const std::size_t whole = last ? std::size_t(last - input) + 1 : 0;
        parseLines(input, input + whole, count, lastDate, &lastDay);
        kept = n - whole;
        // A line as long as the buffer is no answer: dropped.
        if (kept == Block)
            kept = 0;
        std::memmove(input, input + whole, kept);
    }
    ::close(fd);
    return true;
}

FactState gridStates[2][20][20];

} // namespace

long ParseAnswers(const char *path, const Answer **answers)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    long count = 0;
    if (fd < 0 || !parseLog(fd, &count))
        return -1;
    *answers = answerArray;
    return count;
}

long ParseClass(const char *dir, long *pupils)
{
    DIR *listing = ::opendir(dir);
    if (!listing)
        return -1;
    long answers = 0;
    *pupils = 0;
    char log[256];
    while (const dirent *entry = ::readdir(listing)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (entry->d_type != DT_REG || length < 4 || length >= sizeof log
            || ::strcasecmp(entry->d_name + length - 4, ".mis") != 0)
            continue;
        std::memcpy(log, entry->d_name, length + 1);
        const bool upper = log[length - 3] == 'M';
        std::memcpy(log + length - 3, upper ? "ANS" : "ans", 3);
        const int fd = ::openat(::dirfd(listing), log, O_RDONLY | O_CLOEXEC);
        // Each pupil's answers in the array from its start, as a class is read a pupil at a time.
        long count = 0;
        if (fd >= 0 && !parseLog(fd, &count)) {
            ::closedir(listing);
            return -1;
        }
        answers += count;
        ++*pupils;
    }
    ::closedir(listing);
    return answers;
}

bool AppendChecked(const char *path, const char *line, std::size_t n, const char *header)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat opened, atPath;
    struct flock lock { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    bool ok = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::fcntl(fd, F_OFD_SETLKW, &lock) == 0
        && ::stat(path, &atPath) == 0 && atPath.st_ino == opened.st_ino && atPath.st_dev == opened.st_dev;
    if (ok && atPath.st_size == 0)
        ok = writeAll(fd, header, std::strlen(header));
    ok = ok && writeAll(fd, line, n);
    if (!ok)
        return closeBoth(fd, -1);
    return ::close(fd) == 0;
}

FactState &GridState(bool division, int first, int second)
{
    return gridStates[division][first - 1][second - 1];
}

void ResetGridStates()
{
    std::memset(gridStates, 0, sizeof gridStates);
}

void AddAnswer(
    bool division, int first, int second, std::int64_t day, bool right, std::int64_t ms, std::int64_t fluencyMs)
{
    static const int intervals[5] = {1, 3, 7, 14, 30};
    FactState &s = gridStates[division][first - 1][second - 1];
    if (s.answers == 0) {
        s.lastMs[0] = s.lastMs[1] = -1;
        s.lastStep = s.due = s.lastAnswered = s.lastMissed = -1;
    }
    ++s.answers;
    s.right += right;
    s.rightInARow = right ? s.rightInARow + 1 : 0;
    s.lastRight[1] = s.lastRight[0];
    s.lastRight[0] = right;
    s.lastMs[1] = s.lastMs[0];
    s.lastMs[0] = ms;
    s.lastAnswered = day;
    if (!right) {
        s.lastMissed = day;
        s.box = 1;
        s.lastStep = day;
        s.due = day + 1;
        return;
    }
    if (s.recentCount == 5) {
        std::memmove(s.recent, s.recent + 1, 4 * sizeof s.recent[0]);
        s.recent[4] = ms;
    } else {
        s.recent[s.recentCount++] = ms;
    }
    if (ms <= fluencyMs) {
        if (s.box == 0 || day > s.lastStep) {
            s.box = s.box < 5 ? s.box + 1 : 5;
            s.lastStep = day;
            s.due = day + intervals[s.box - 1];
        }
    } else if (s.box == 0) {
        s.box = 1;
        s.lastStep = day;
        s.due = day + 1;
    }
}

int FindNoCase(const char *dir, const char *name, char *found, std::size_t room)
{
    const int dirFd = openFolder(dir);
    if (dirFd < 0)
        return -1;
    struct stat info;
    if (::fstatat(dirFd, name, &info, 0) == 0 && S_ISREG(info.st_mode)) {
        ::close(dirFd);
        std::snprintf(found, room, "%s", name);
        return 1;
    }
    DIR *listing = ::fdopendir(dirFd);
    if (!listing) {
        closeBoth(dirFd, -1);
        return -1;
    }
    int result = 0;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(listing);
        if (!entry) {
            result = errno != 0 ? -1 : 0;
            break;
        }
        if (::strcasecmp(entry->d_name, name) != 0)
            continue;
        if (entry->d_type != DT_REG
            && (entry->d_type != DT_LNK || ::fstatat(dirFd, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)))
            continue;
        std::snprintf(found, room, "%s", entry->d_name);
        result = 1;
        break;
    }
    const int err = errno;
    ::closedir(listing);
    errno = err;
    return result;
}

} // namespace floors
