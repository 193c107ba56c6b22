// Every benchmark figure of the program in one run, each set beside its floor (the
// same work done by the plainest means at hand, measured in the same run) as a
// ratio, and that ratio beside its goal. Runs alternate between the program and
// its floor; each figure is the median of its runs. Run by bench/run.sh, which
// builds a release build and gives this a virtual X display.
//
// usage: bench_tavrin [--rounds N] [--big-rounds N] [--big-mb N] [--dir FOLDER] [--no-launch] [--only GROUPS]
//        bench_tavrin --halve FOLDER FILE   (one halving in a fresh process, for its peak memory)

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/answerlog.h"
#include "core/classfigures.h"
#include "core/factstate.h"
#include "core/missedfile.h"
#include "core/roster.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "floors.h"
#include "launch.h"
#include "measure.h"
#include "platform/runtime/linereader.h"
#include "platform/runtime/program.h"

namespace fs = std::filesystem;
using bench::median;

namespace {

struct Options {
    int rounds = 7;
    int bigRounds = 3;
    long bigMb = 200;
    std::string dir;
    bool launch = true;
    std::vector<std::string> only; // groups of figures to measure; empty: all
    bool wants(const std::string &group) const
    {
        return only.empty() || std::find(only.begin(), only.end(), group) != only.end();
    }
};

// The groups --only takes, in the order they run.
const char *const Groups[] = {"launch", "halving", "sign-in", "answer", "count", "roster", "log", "overview"};

struct Row {
    std::string figure;
    std::string unit;
    double value;
    double floor;
    std::string floorName;
    double goal;
    double process; // the same work by other programs started as processes; 0: none
    std::string processName;
};

std::vector<Row> rows;
std::string self; // this program, run again for one halving

void add(const std::string &figure, const std::string &unit, double value, double floor, const std::string &floorName,
    double goal, double process = 0, const std::string &processName = {})
{
    rows.push_back({figure, unit, value, floor, floorName, goal, process, processName});
    std::fprintf(stderr, "  %-44s %10.3f %-3s against %10.3f", figure.c_str(), value, unit.c_str(), floor);
    if (process > 0)
        std::fprintf(stderr, " (%s %.3f)", processName.c_str(), process);
    std::fputc('\n', stderr);
}

void print()
{
    std::printf("\n%-46s %13s %13s %8s %7s  %-7s %-34s %13s %8s  %s\n", "figure", "Tavrin", "floor", "ratio", "goal",
        "", "floor is", "process floor", "ratio", "process floor is");
    for (const Row &row : rows) {
        const double ratio = row.floor > 0 ? row.value / row.floor : 0;
        char value[32], floor[32], goal[16];
        std::snprintf(value, sizeof value, "%.3f %s", row.value, row.unit.c_str());
        std::snprintf(floor, sizeof floor, "%.3f %s", row.floor, row.unit.c_str());
        std::snprintf(goal, sizeof goal, "<=%.2fx", row.goal);
        std::printf("%-46s %13s %13s %7.2fx %7s  %-7s %-34s", row.figure.c_str(), value, floor, ratio, goal,
            ratio <= row.goal ? "met" : "MISSED", row.floorName.c_str());
        if (row.process > 0) {
            char process[32];
            std::snprintf(process, sizeof process, "%.3f %s", row.process, row.unit.c_str());
            std::printf(" %13s %7.2fx  %s", process, row.value / row.process, row.processName.c_str());
        }
        std::putchar('\n');
    }
}

// A pupil's file of at least `bytes` bytes in lines as the program writes them;
// returns the number of lines.
long writePupilFile(const std::string &path, long bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string chunk;
    long written = 0, lines = 0;
    char line[96];
    for (int a = 1; written < bytes; a = a % 20 + 1) {
        for (int b = 1; b <= 20 && written < bytes; ++b) {
            const int n = std::snprintf(
                line, sizeof line, "%d x %d = %d\t ***>  Your answer was  (%d)\r\n", a, b, a * b, a * b + 1);
            chunk.append(line, static_cast<std::size_t>(n));
            written += n;
            ++lines;
        }
        if (chunk.size() >= (1 << 20)) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            chunk.clear();
        }
    }
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
    return lines;
}

void emptyFiles(const std::string &dir, int count, const char *pattern)
{
    fs::create_directories(dir);
    char name[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        std::ofstream(dir + "/" + name);
    }
}

void pointAt(const std::string &dir, const std::string &file)
{
    core::ResetState();
    core::State().AppPath = dir;
    core::State().UserName = "BENCH";
    core::State().UserFilePath = file;
}

// The process floor of a halving: the newer half by tail, made durable, moved
// into place and the folder made durable, as a shell script would.
void tailHalving(const std::string &dir, const std::string &file, long lines)
{
    const std::string temp = dir + "/Question.New";
    std::string from = "+";
    from += std::to_string(lines / 2 + 1);
    bench::run({"tail", "-n", from, file}, temp);
    bench::run({"sync", temp});
    bench::run({"mv", temp, file});
    bench::run({"sync", dir});
}

// The floor of a halving, in this process (floors.h).
void floorHalving(const std::string &dir)
{
    if (!floors::Halve(dir.c_str(), "BENCH.MIS", "Question.New"))
        throw std::runtime_error("the floor's halving failed: " + std::string(std::strerror(errno)));
}

void programHalving(const std::string &dir, const std::string &file)
{
    pointAt(dir, file);
    core::TrimMissedFile();
}

// Whether two files hold the same bytes.
bool sameBytes(const std::string &a, const std::string &b)
{
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    std::vector<char> x(1 << 20), y(1 << 20);
    while (first && second) {
        first.read(x.data(), std::streamsize(x.size()));
        second.read(y.data(), std::streamsize(y.size()));
        if (first.gcount() != second.gcount() || !std::equal(x.begin(), x.begin() + first.gcount(), y.begin()))
            return false;
    }
    return first.eof() && second.eof();
}

// The halving steps' results set side by side: `write` makes the pupil's file
// afresh, each step halves it, and what each kept must be the program's bytes.
void checkSameHalves(const std::string &dir, const std::function<void()> &write, const std::function<void()> &program,
    const std::vector<std::pair<std::string, std::function<void()>>> &others)
{
    const std::string file = dir + "/BENCH.MIS";
    const std::string kept = dir + "/KEPT.MIS";
    write();
    program();
    fs::rename(file, kept);
    for (const auto &[name, halve] : others) {
        write();
        halve();
        if (!sameBytes(file, kept))
            throw std::runtime_error("the " + name + " kept other bytes than the program");
    }
    fs::remove(kept);
}

// The floor's halving against the program's on files whose lines end every way:
// CR LF, a lone LF, a lone CR, a CR LF split between two of the floor's blocks,
// a last line with and without a line end, files under and over a megabyte (from
// where the program reads larger blocks). Each kept half must be the program's.
void checkMixedLineEnds(const std::string &dir)
{
    const std::string file = dir + "/BENCH.MIS";
    const char *const ends[] = {"\r\n", "\n", "\r", "\r\n", "\r\n", "\r\n\r\n", "\n\r"};
    for (unsigned variant = 0; variant < 12; ++variant) {
        std::string bytes;
        unsigned random = 12345 + variant * 7919;
        const std::size_t size = floors::Block * (variant % 6) + 5000 * variant + 100;
        while (bytes.size() < size) {
            random = random * 1103515245 + 12345;
            bytes.append(random >> 16 & 63, char('a' + variant));
            // A block boundary between the CR and the LF of a line end.
            const std::size_t next = (bytes.size() / floors::Block + 1) * floors::Block;
            if (variant % 2 && next - bytes.size() < 64 && next - bytes.size() > 1) {
                bytes.append(next - bytes.size() - 1, 'x');
                bytes += "\r\n";
            } else {
                bytes += variant == 0 ? "\r\n" : ends[(random >> 24) % std::size(ends)];
            }
        }
        if (variant % 3 == 1)
            bytes += "no line end";
        else if (variant % 3 == 2)
            bytes += "\r";
        const auto write = [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; };
        checkSameHalves(dir, write, [&] { programHalving(dir, file); }, {{"floor", [&] { floorHalving(dir); }}});
    }
}

void halving(const std::string &dir, const std::string &label, long bytes, int rounds)
{
    const std::string file = dir + "/BENCH.MIS";
    long lines = 0;
    const auto write = [&] { lines = writePupilFile(file, bytes); };
    const auto program = [&] { programHalving(dir, file); };
    const auto floor = [&] { floorHalving(dir); };
    const auto tail = [&] { tailHalving(dir, file, lines); };
    std::vector<double> tavrin, inProcess, process;
    bench::alternate(rounds, write, {program, floor, tail}, {&tavrin, &inProcess, &process});
    // All three must have kept the same bytes.
    checkSameHalves(dir, write, program, {{"floor", floor}, {"tail", tail}});
    add("halving a " + label + " file", "ms", median(tavrin) * 1e3, median(inProcess) * 1e3,
        "C read+write+fsync+rename", 1.2, median(process) * 1e3, "tail+sync+mv+sync");
}

long halvingPeakKb(const std::string &dir, long bytes)
{
    const std::string file = dir + "/BENCH.MIS";
    writePupilFile(file, bytes);
    return bench::peakKbOf({self, "--halve", dir, file});
}

void signIn(const std::string &root, int rounds)
{
    const std::string dir = root + "/school";
    emptyFiles(dir, 10999, "P%05d.MIS");
    const std::string file = dir + "/BENCH.MIS";
    long lines = 0;
    const auto write = [&] { lines = writePupilFile(file, 32000); };
    const auto program = [&] {
        core::ResetState();
        core::State().AppPath = dir;
        if (core::SignIn("bench") != core::SignInResult::Accepted)
            throw std::runtime_error("the sign-in was refused");
    };
    // The name as the sign-in makes it of what was typed: in capitals, with ".MIS".
    const auto floor = [&] {
        if (!floors::SignIn(dir.c_str(), "BENCH.MIS", "Question.New", 32000))
            throw std::runtime_error("the floor's sign-in failed: " + std::string(std::strerror(errno)));
    };
    const auto tail = [&] { tailHalving(dir, file, lines); };
    std::vector<double> tavrin, inProcess, process;
    bench::alternate(rounds, write, {program, floor, tail}, {&tavrin, &inProcess, &process});
    // The sign-in must have halved the pupil's file as the floors did.
    checkSameHalves(dir, write, program, {{"floor", floor}, {"tail", tail}});
    add("sign-in, 32000-byte file, 11,000 entries", "ms", median(tavrin) * 1e3, median(inProcess) * 1e3,
        "C case-blind open + halving", 1.2, median(process) * 1e3, "tail+sync+mv+sync");
    fs::remove_all(dir);
}

// The floor of recording a wrong answer: the same bytes by open, lock, write, close,
// with the lock the program's append takes (an open-file-description write lock on
// the whole file).
void rawAppend(const std::string &path, const std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    struct flock lock { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLKW, &lock) != 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
        ::close(fd);
        throw std::runtime_error("cannot append to " + path);
    }
    ::close(fd);
}

// The same with the checks a safe append makes, which the plain floor leaves out:
// the file opened must be an ordinary file (fstat) and, once locked, still the one
// at its path (stat), or a halving that replaced it would lose the line.
void checkedAppend(const std::string &path, const std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    struct stat opened {
    }, atPath {};
    struct flock lock { };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool ok = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::fcntl(fd, F_OFD_SETLKW, &lock) == 0
        && ::stat(path.c_str(), &atPath) == 0 && atPath.st_ino == opened.st_ino && atPath.st_dev == opened.st_dev
        && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    ::close(fd);
    if (!ok)
        throw std::runtime_error("cannot append to " + path);
}

void recordAnswer(const std::string &dir, int rounds)
{
    constexpr int Appends = 1000;
    const std::string file = dir + "/BENCH.MIS";
    const std::string line = core::FormatMissedLine(" 7", " x ", " 8", "56", "54");
    const std::string bytes = line + "\r\n";
    std::vector<double> tavrin, plain, checked;
    const auto appendLines = [&] {
        pointAt(dir, file);
        for (int i = 0; i < Appends; ++i)
            core::AppendMissedLine(line);
    };
    bench::alternate(
        rounds, [&] { std::ofstream(file, std::ios::trunc); }, appendLines,
        [&] {
            for (int i = 0; i < Appends; ++i)
                rawAppend(file, bytes);
        },
        &tavrin, &plain);
    if (fs::file_size(file) != bytes.size() * Appends)
        throw std::runtime_error("the appends wrote another size");
    std::vector<double> tavrinAgain;
    bench::alternate(
        rounds, [&] { std::ofstream(file, std::ios::trunc); }, appendLines,
        [&] {
            for (int i = 0; i < Appends; ++i)
                checkedAppend(file, bytes);
        },
        &tavrinAgain, &checked);
    add("recording one wrong answer", "us", median(tavrin) * 1e6 / Appends, median(plain) * 1e6 / Appends,
        "open+lock+write+close", 1.2);
    add("  the same, against the same checks", "us", median(tavrinAgain) * 1e6 / Appends,
        median(checked) * 1e6 / Appends, "+fstat+stat", 1.1);
}

void countLines(const std::string &dir, long bytes, const std::string &label, int rounds)
{
    const std::string file = dir + "/BENCH.MIS";
    const long lines = writePupilFile(file, bytes);
    std::vector<double> tavrin, inProcess, process;
    bench::alternate(rounds, [] {},
        {[&] {
             if (core::CountMissedLines(file) != lines)
                 throw std::runtime_error("the count is wrong");
         },
            [&] {
                if (floors::CountLines(file.c_str()) != lines)
                    throw std::runtime_error("the floor's count is wrong");
            },
            [&] {
                bench::run({"wc", "-l", file});
            }},
        {&tavrin, &inProcess, &process});
    add("counting the lines of a " + label + " file", "ms", median(tavrin) * 1e3, median(inProcess) * 1e3,
        "C read+vector count", 1.2, median(process) * 1e3, "wc -l");
}

// The day an answer log starts on; a log holds a hundred answers a day from it.
const core::Day LogFirstDay = core::DayOf(2026, 9, 1);

// A pupil's answer log of `answers` answers as the program writes them: a hundred
// a day, one kind of practice a day, the times and division grids with a Master
// question (factors up to 100) now and then, one answer in seven wrong, times
// from half a second to six and a half. Each `pupil` starts the facts and the
// wrong answers elsewhere, so that no two pupils' logs are alike.
void writeAnswerLog(const std::string &path, int answers, int pupil = 0)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << core::AnswerLogHeader << '\n';
    for (int i = 0; i < answers; ++i) {
        core::LoggedAnswer answer;
        answer.day = LogFirstDay + i / 100;
        answer.when = core::DayText(answer.day) + "T10:15:30+02:00";
        answer.kind = core::PracticeKind((i / 100 + pupil) % 5);
        const int n = i / 4 + pupil * 37;
        if (i % 50 == 49)
            answer.fact = core::Fact::Times(n % 100 + 1, n / 100 % 100 + 1);
        else if (i % 4 != 3)
            answer.fact = core::Fact::Times(n % 20 + 1, n / 20 % 20 + 1);
        else
            answer.fact = core::Fact::Division(n % 20 + 1, n / 20 % 20 + 1);
        answer.expected = answer.fact.ExpectedAnswer();
        answer.right = (i + pupil) % 7 != 0;
        answer.typed = answer.right ? answer.expected : "0";
        answer.ms = 500 + ((i + pupil * 101) * 7919) % 6000;
        out << core::FormatAnswerLine(answer) << '\n';
    }
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

// The floor of reading an answer log: every line read by the program's line reader
// and cut at its tabs. Returns the number of fields.
std::size_t splitLogLines(const std::string &path)
{
    platform::LineReader reader;
    reader.Open(path);
    std::string line;
    std::string_view parts[8];
    std::size_t fields = 0;
    while (reader.Next(&line, core::MaxFactLineLength) != platform::LineReader::Read::End) {
        std::string_view rest = line;
        std::size_t count = 0;
        for (std::size_t tab; count < 7 && (tab = rest.find('\t')) != std::string_view::npos; ++count) {
            parts[count] = rest.substr(0, tab);
            rest.remove_prefix(tab + 1);
        }
        parts[count++] = rest;
        fields += count;
    }
    return fields;
}

// The answer log's figures: recording an answer in it against recording a wrong
// answer in the missed-questions file; the states of a long log against reading
// and splitting its lines; one answer added to the states against computing them
// all again.
void answerLog(const std::string &dir, int rounds)
{
    constexpr int Appends = 1000;
    const std::string missedFile = dir + "/BENCH.MIS";
    const std::string logFile = dir + "/BENCH.ANS";
    core::LoggedAnswer answer;
    answer.when = "2026-12-15T09:41:07+01:00";
    answer.day = core::DayOf(2026, 12, 15);
    answer.fact = core::Fact::Times(7, 8);
    answer.expected = "56";
    answer.typed = "54";
    answer.ms = 2310;
    const std::string logLine = core::FormatAnswerLine(answer);
    const std::string missedLine = core::FormatMissedLine(" 7", " x ", " 8", "56", "54");
    std::vector<double> logged, missed;
    const auto prepareAppends = [&] {
        std::ofstream(logFile, std::ios::trunc) << core::AnswerLogHeader << '\n';
        std::ofstream(missedFile, std::ios::trunc);
        pointAt(dir, missedFile);
    };
    const auto logAnswers = [&] {
        for (int i = 0; i < Appends; ++i) {
            if (!core::AppendAnswerLine(logFile, logLine))
                throw std::runtime_error("an answer was not logged");
        }
    };
    const auto missAnswers = [&] {
        for (int i = 0; i < Appends; ++i)
            core::AppendMissedLine(missedLine);
    };
    bench::alternate(rounds, prepareAppends, logAnswers, missAnswers, &logged, &missed);
    // Each side once more, to be checked.
    prepareAppends();
    missAnswers();
    const bool missedWhole = fs::file_size(missedFile) == (missedLine.size() + 2) * Appends;
    prepareAppends();
    logAnswers();
    if (!missedWhole || fs::file_size(logFile) != sizeof core::AnswerLogHeader + (logLine.size() + 1) * Appends)
        throw std::runtime_error("the appends wrote another size");
    add("recording one answer in the answer log", "us", median(logged) * 1e6 / Appends, median(missed) * 1e6 / Appends,
        "AppendMissedLine", 1.1);

    constexpr int Answers = 20000;
    writeAnswerLog(logFile, Answers);
    std::size_t facts = 0, fields = 0;
    std::vector<double> states, split;
    bench::alternate(
        rounds, [] {}, [&] { facts = core::ReadFactStates(logFile).All().size(); },
        [&] { fields = splitLogLines(logFile); }, &states, &split);
    if (fields != 1 + 7 * std::size_t(Answers) || facts == 0)
        throw std::runtime_error("the log of 20,000 answers was not read whole");
    add("fact states of a log of 20,000 answers", "ms", median(states) * 1e3, median(split) * 1e3,
        "LineReader lines cut at tabs", 1.5);

    // One answer more, against all of them computed again.
    const core::FactStates all = core::ReadFactStates(logFile);
    core::FactStates updated;
    const auto addAnswers = [&] {
        for (int i = 0; i < Appends; ++i)
            updated.Add(answer);
    };
    std::vector<double> added, full;
    bench::alternate(
        rounds, [&] { updated = all; }, addAnswers,
        [&] {
            if (core::ReadFactStates(logFile).All().size() != all.All().size())
                throw std::runtime_error("the states were computed differently");
        },
        &added, &full);
    // The answers are added once more to be checked.
    updated = all;
    addAnswers();
    if (updated.Of(answer.fact)->answers != all.Of(answer.fact)->answers + Appends)
        throw std::runtime_error("the answers were not added");
    add("one more answer in the fact states", "us", median(added) * 1e6 / Appends, median(full) * 1e6,
        "all 20,000 computed again", 0.01);
}

// The floor of a large class's overview: the folder listed as the roster lists it
// (names ending ".mis" in any case) and each pupil's log beside it read whole in
// large blocks, nothing made of its bytes. Returns the pupils and the bytes read.
std::pair<std::size_t, std::size_t> listAndReadLogs(const std::string &dir)
{
    std::unique_ptr<DIR, int (*)(DIR *)> listing(::opendir(dir.c_str()), &::closedir);
    if (!listing)
        throw std::runtime_error("cannot list " + dir);
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(listing.get())) {
        const std::size_t length = std::strlen(entry->d_name);
        if (entry->d_type == DT_REG && length >= 4 && ::strcasecmp(entry->d_name + length - 4, ".mis") == 0)
            names.emplace_back(entry->d_name, length);
    }
    constexpr std::size_t Block = 64 * 1024;
    const auto block = std::make_unique_for_overwrite<char[]>(Block);
    std::size_t bytes = 0;
    for (std::string &name : names) {
        // The log keeps the case of the extension: ANNA.MIS beside ANNA.ANS.
        name.replace(name.size() - 3, 3, name[name.size() - 3] == 'M' ? "ANS" : "ans");
        const int fd = ::open((dir + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error("cannot open " + name);
        for (ssize_t got; (got = ::read(fd, block.get(), Block)) > 0;)
            bytes += std::size_t(got);
        ::close(fd);
    }
    return {names.size(), bytes};
}

// The class overview's figures: a class of 30 pupils with a year's log each
// against reading and splitting the same lines; a school of 1,000 pupils with a
// few answers each against listing the folder and reading the logs' bytes.
void overview(const std::string &root, int rounds)
{
    constexpr int Pupils = 30;
    constexpr int Answers = 20000;
    const std::string dir = root + "/class";
    fs::create_directories(dir);
    char name[32];
    std::vector<std::string> logs;
    for (int i = 0; i < Pupils; ++i) {
        std::snprintf(name, sizeof name, "PUPIL%02d", i);
        std::ofstream(dir + "/" + name + ".MIS");
        logs.push_back(dir + "/" + name + ".ANS");
        writeAnswerLog(logs.back(), Answers, i);
    }
    // The day of the logs' last answers: a week of them counts.
    const core::Day lastDay = LogFirstDay + (Answers - 1) / 100;
    std::vector<core::PupilFigures> figures;
    std::size_t fields = 0;
    std::vector<double> tavrin, split;
    bench::alternate(
        rounds, [] {}, [&] { figures = core::ClassFigures(dir, lastDay, nullptr); },
        [&] {
            fields = 0;
            for (const std::string &log : logs)
                fields += splitLogLines(log);
        },
        &tavrin, &split);
    const bool classWhole
        = figures.size() == Pupils && std::all_of(figures.begin(), figures.end(), [](const auto &row) {
              return row.logFound && row.error.empty() && row.unreadable == 0 && row.answersWeek == 700;
          });
    if (!classWhole || fields != Pupils * (1 + 7 * std::size_t(Answers)))
        throw std::runtime_error("the class's 30 logs were not read whole");
    add("class overview, 30 pupils x 20,000 answers", "ms", median(tavrin) * 1e3, median(split) * 1e3,
        "LineReader lines cut at tabs", 1.5);
    fs::remove_all(dir);

    // A school: a pupil's file each, and a log of 20 to 50 answers, all of one day.
    constexpr int School = 1000;
    const std::string schoolDir = root + "/school-logs";
    fs::create_directories(schoolDir);
    std::int64_t answers = 0;
    std::size_t logBytes = 0;
    for (int i = 0; i < School; ++i) {
        std::snprintf(name, sizeof name, "P%04d", i);
        std::ofstream(schoolDir + "/" + name + ".MIS");
        const std::string log = schoolDir + "/" + name + ".ANS";
        writeAnswerLog(log, 20 + i % 31, i);
        answers += 20 + i % 31;
        logBytes += fs::file_size(log);
    }
    std::pair<std::size_t, std::size_t> read;
    std::vector<double> school, listed;
    bench::alternate(
        rounds, [] {}, [&] { figures = core::ClassFigures(schoolDir, LogFirstDay, nullptr); },
        [&] { read = listAndReadLogs(schoolDir); }, &school, &listed);
    std::int64_t answered = 0;
    for (const core::PupilFigures &row : figures)
        answered += row.logFound && row.error.empty() ? row.answersWeek : 0;
    if (figures.size() != School || answered != answers || read.first != School || read.second != logBytes)
        throw std::runtime_error("the school's 1,000 logs were not read whole");
    add("class overview, 1,000 pupils", "ms", median(school) * 1e3, median(listed) * 1e3, "readdir+read of the logs",
        2.0);
    fs::remove_all(schoolDir);
}

void roster(const std::string &root, int rounds)
{
    const std::string dir = root + "/roster";
    emptyFiles(dir, 10000, "P%05d.MIS");
    std::vector<double> tavrin, inProcess, process;
    bench::alternate(rounds, [] {},
        {[&] {
             core::ResetState();
             core::State().AppPath = dir;
             if (core::ListUserNames().size() != 10000)
                 throw std::runtime_error("the roster is not 10,000 pupils");
         },
            [&] {
                const char *names = nullptr;
                if (floors::ListMisFiles(dir.c_str(), &names) != 10000)
                    throw std::runtime_error("the floor's roster is not 10,000 pupils");
            },
            [&] {
                bench::run({"find", dir, "-maxdepth", "1", "-iname", "*.mis"});
            }},
        {&tavrin, &inProcess, &process});
    add("the roster of 10,000 pupils", "ms", median(tavrin) * 1e3, median(inProcess) * 1e3, "C readdir+strcasecmp", 1.2,
        median(process) * 1e3, "find -iname '*.mis'");
    fs::remove_all(dir);
}

void launches(const std::string &root, int rounds)
{
    bench::Launcher launcher;
    if (!launcher.ready()) {
        std::fprintf(stderr, "no X display: the launch figures are left out (bench/run.sh gives one)\n");
        return;
    }
    const std::string dir = root + "/launch";
    fs::create_directories(dir);
    for (const char *file : {"tavrin", "librimbo.so", "libtavrin-ondemand.so"})
        fs::copy_file(std::string(TAVRIN_BIN_DIR) + "/" + file, dir + "/" + file, fs::copy_options::overwrite_existing);
    setenv("TAVRIN_COMPONENT_REGISTRY", (dir + "/components").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    fs::create_directories(root + "/runtime");
    fs::permissions(root + "/runtime", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (root + "/runtime").c_str(), 1);

    std::vector<double> tavrinMs, bareMs, tavrinKb, bareKb, mainKb;
    for (int i = 0; i < rounds; ++i) {
        fs::remove(dir + "/BENCH.MIS");
        const bench::Launch t = launcher.launch({dir + "/tavrin"}, dir, "Please Enter First Name", "bench");
        const bench::Launch b = launcher.launch({BARE_DIALOG}, dir, "Bare Qt Dialog", "");
        tavrinMs.push_back(t.ms);
        tavrinKb.push_back(t.windowKb);
        mainKb.push_back(t.mainKb);
        bareMs.push_back(b.ms);
        bareKb.push_back(b.windowKb);
    }
    add("launch to the login dialog", "ms", median(tavrinMs), median(bareMs), "bare Qt dialog", 1.05);
    add("resident memory at the login dialog", "MB", median(tavrinKb) / 1024, median(bareKb) / 1024, "bare Qt dialog",
        1.1);
    add("resident memory with the main window up", "MB", median(mainKb) / 1024, median(bareKb) / 1024, "bare Qt dialog",
        1.3);
}

int halveOnce(const std::string &dir, const std::string &file)
{
    pointAt(dir, file);
    core::TrimMissedFile();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    platform::SetMessageBoxHandler([](const platform::MessageBoxRequest &request) {
        std::fprintf(stderr, "message: %s\n", request.text.c_str());
        std::exit(1);
    });
    if (argc == 4 && std::strcmp(argv[1], "--halve") == 0)
        return halveOnce(argv[2], argv[3]);
    self = fs::read_symlink("/proc/self/exe").string();

    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        if (arg == "--rounds" && more)
            options.rounds = std::atoi(argv[++i]);
        else if (arg == "--big-rounds" && more)
            options.bigRounds = std::atoi(argv[++i]);
        else if (arg == "--big-mb" && more)
            options.bigMb = std::atol(argv[++i]);
        else if (arg == "--dir" && more)
            options.dir = argv[++i];
        else if (arg == "--no-launch")
            options.launch = false;
        else if (arg == "--only" && more) {
            std::stringstream list(argv[++i]);
            for (std::string group; std::getline(list, group, ',');) {
                if (std::find(std::begin(Groups), std::end(Groups), group) == std::end(Groups)) {
                    std::fprintf(stderr,
                        "unknown group %s: launch, halving, sign-in, answer, count, roster, log or overview\n",
                        group.c_str());
                    return 2;
                }
                options.only.push_back(group);
            }
        } else {
            std::fprintf(stderr,
                "usage: %s [--rounds N] [--big-rounds N] [--big-mb N] [--dir FOLDER] [--no-launch]\n"
                "       [--only launch,halving,sign-in,answer,count,roster,log,overview]\n",
                argv[0]);
            return 2;
        }
    }
    if (options.rounds < 1 || options.bigRounds < 1 || options.bigMb < 1)
        return 2;

    std::string base = options.dir;
    if (base.empty())
        base = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    std::string pattern = base + "/tavrin-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string root = pattern;
    const std::string big = std::to_string(options.bigMb) + " MB";
    int rc = 0;
    try {
        std::fprintf(stderr, "measuring in %s: %d rounds, %d for the %s files\n", root.c_str(), options.rounds,
            options.bigRounds, big.c_str());
        if (options.launch && options.wants("launch"))
            launches(root, options.rounds);
        const std::string files = root + "/files";
        fs::create_directories(files);
        if (options.wants("halving")) {
            checkMixedLineEnds(files);
            halving(files, "32 kB", 32000, options.rounds);
            halving(files, "2 MB", 2L << 20, options.rounds);
            halving(files, big, options.bigMb << 20, options.bigRounds);
            const long peakSmall = halvingPeakKb(files, 32000);
            const long peakBig = halvingPeakKb(files, options.bigMb << 20);
            add("peak memory halving " + big + " against 32 kB", "MB", peakBig / 1024.0, peakSmall / 1024.0,
                "halving 32 kB", 1.05);
        }
        if (options.wants("sign-in"))
            signIn(root, options.rounds);
        if (options.wants("answer"))
            recordAnswer(files, options.rounds);
        if (options.wants("count"))
            countLines(files, options.bigMb << 20, big, options.bigRounds);
        if (options.wants("roster"))
            roster(root, options.rounds);
        if (options.wants("log"))
            answerLog(files, options.rounds);
        if (options.wants("overview"))
            overview(root, options.rounds);
        print();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        rc = 1;
    }
    fs::remove_all(root);
    return rc;
}
