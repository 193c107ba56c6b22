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
    double value; // medians
    double floor;
    double valueMin; // minima
    double floorMin;
    std::string floorName;
    double goal;
    double process; // the same work by other programs started as processes; 0: none
    std::string processName;
};

std::vector<Row> rows;
std::string self; // this program, run again for one halving

// 20000 as "20,000".
std::string thousands(long n)
{
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

double minimum(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// A figure from the runs of each side, each run's measure times `scale`: the
// medians set side by side, and the minima.
void add(const std::string &figure, const std::string &unit, double scale, const std::vector<double> &tavrin,
    const std::vector<double> &floor, const std::string &floorName, double goal,
    const std::vector<double> &process = {}, const std::string &processName = {})
{
    const Row row {figure, unit, median(tavrin) * scale, median(floor) * scale, minimum(tavrin) * scale,
        minimum(floor) * scale, floorName, goal, median(process) * scale, processName};
    rows.push_back(row);
    std::fprintf(stderr, "  %-46s %10.3f %-3s against %10.3f (%.2fx, min %.2fx)", figure.c_str(), row.value,
        unit.c_str(), row.floor, row.value / row.floor, row.valueMin / row.floorMin);
    if (row.process > 0)
        std::fprintf(stderr, " (%s %.3f)", processName.c_str(), row.process);
    std::fputc('\n', stderr);
}

void print()
{
    std::printf("\n%-48s %13s %13s %7s %7s %7s  %-7s %-30s %13s %7s  %s\n", "figure", "Tavrin", "floor", "ratio", "min",
        "goal", "", "floor is", "process floor", "ratio", "process floor is");
    for (const Row &row : rows) {
        const double ratio = row.floor > 0 ? row.value / row.floor : 0;
        const double least = row.floorMin > 0 ? row.valueMin / row.floorMin : 0;
        char value[32], floor[32], goal[16];
        std::snprintf(value, sizeof value, "%.3f %s", row.value, row.unit.c_str());
        std::snprintf(floor, sizeof floor, "%.3f %s", row.floor, row.unit.c_str());
        std::snprintf(goal, sizeof goal, "<=%.2fx", row.goal);
        std::printf("%-48s %13s %13s %6.2fx %6.2fx %7s  %-7s %-30s", row.figure.c_str(), value, floor, ratio, least,
            goal, ratio <= row.goal ? "met" : "MISSED", row.floorName.c_str());
        if (row.process > 0) {
            char process[32];
            std::snprintf(process, sizeof process, "%.3f %s", row.process, row.unit.c_str());
            std::printf(" %13s %6.2fx  %s", process, row.value / row.process, row.processName.c_str());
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
    add("halving a " + label + " file", "ms", 1e3, tavrin, inProcess, "C read+write+fsync+rename", 1.2, process,
        "tail+sync+mv+sync");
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
    add("sign-in, 32000-byte file, 11,000 entries", "ms", 1e3, tavrin, inProcess, "C case-blind open + halving", 1.2,
        process, "tail+sync+mv+sync");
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
    add("recording one wrong answer", "us", 1e6 / Appends, tavrin, plain, "open+lock+write+close", 1.2);
    add("  the same, against the same checks", "us", 1e6 / Appends, tavrinAgain, checked, "+fstat+stat", 1.1);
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
    add("counting the lines of a " + label + " file", "ms", 1e3, tavrin, inProcess, "C read+vector count", 1.2, process,
        "wc -l");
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

// The sum of the answers the fact states counted, to be set beside a floor's.
std::int64_t answersCounted(const core::FactStates &states)
{
    std::int64_t answers = 0;
    for (const auto &entry : states.All())
        answers += entry.second.answers;
    return answers;
}

// Fact states of a log of `answers` answers against the C parse of its answers
// into an array (floors.h).
void factStates(const std::string &dir, int answers, int rounds)
{
    const std::string logFile = dir + "/BENCH.ANS";
    writeAnswerLog(logFile, answers);
    std::int64_t counted = 0;
    long parsed = 0;
    std::vector<double> states, floor;
    bench::alternate(
        rounds, [] {}, [&] { counted = answersCounted(core::ReadFactStates(logFile)); },
        [&] {
            const floors::Answer *array = nullptr;
            parsed = floors::ParseAnswers(logFile.c_str(), &array);
        },
        &states, &floor);
    if (counted != answers || parsed != answers)
        throw std::runtime_error("the log of " + std::to_string(answers) + " answers was not read whole");
    char figure[64];
    std::snprintf(figure, sizeof figure, "fact states of a log of %s answers", thousands(answers).c_str());
    add(figure, "ms", 1e3, states, floor, "C parse into an array", 1.2);
    fs::remove(logFile);
}

// The answer log's figures: recording an answer in it against the same append by
// system calls with the program's checks; the states of logs of 1,000 to a
// million answers against parsing their answers into an array; one answer added
// to the states against the same rule applied to a C table of states.
void answerLog(const std::string &dir, int rounds)
{
    constexpr int Appends = 1000;
    const std::string logFile = dir + "/BENCH.ANS";
    core::LoggedAnswer answer;
    answer.when = "2026-12-15T09:41:07+01:00";
    answer.day = core::DayOf(2026, 12, 15);
    answer.fact = core::Fact::Times(7, 8);
    answer.expected = "56";
    answer.typed = "54";
    answer.ms = 2310;
    const std::string logLine = core::FormatAnswerLine(answer);
    const std::string logBytes = logLine + "\n";
    const std::string header = std::string(core::AnswerLogHeader) + "\n";
    std::vector<double> logged, floor;
    const auto prepare = [&] { fs::remove(logFile); };
    const auto logAnswers = [&] {
        for (int i = 0; i < Appends; ++i) {
            if (!core::AppendAnswerLine(logFile, logLine))
                throw std::runtime_error("an answer was not logged");
        }
    };
    const auto floorAnswers = [&] {
        for (int i = 0; i < Appends; ++i) {
            if (!floors::AppendChecked(logFile.c_str(), logBytes.data(), logBytes.size(), header.c_str()))
                throw std::runtime_error("the floor's append failed: " + std::string(std::strerror(errno)));
        }
    };
    bench::alternate(rounds, prepare, logAnswers, floorAnswers, &logged, &floor);
    // Each side once more, to be checked: the same bytes.
    prepare();
    floorAnswers();
    const std::string floorLog = dir + "/FLOOR.ANS";
    fs::rename(logFile, floorLog);
    logAnswers();
    if (!sameBytes(logFile, floorLog) || fs::file_size(logFile) != header.size() + logBytes.size() * Appends)
        throw std::runtime_error("the appends wrote other bytes");
    fs::remove(floorLog);
    add("recording one answer in the answer log", "us", 1e6 / Appends, logged, floor, "C checked append", 1.2);

    for (const int answers : {1000, 20000, 100000, 1000000})
        factStates(dir, answers, rounds);

    // One answer more: the program's states against the same rule on a C table,
    // over answers of a few facts on days one after the other, right and wrong,
    // quick and slow.
    constexpr int Added = 100000;
    writeAnswerLog(logFile, 20000);
    const core::FactStates all = core::ReadFactStates(logFile);
    std::vector<core::LoggedAnswer> more(1000);
    for (std::size_t i = 0; i < more.size(); ++i) {
        const int k = int(i);
        more[i].day = LogFirstDay + k / 7;
        more[i].fact = k % 3 ? core::Fact::Times(k % 5 + 3, 8) : core::Fact::Division(k % 5 + 12, 4);
        more[i].right = k % 6 != 0;
        more[i].ms = 800 + (k * 977) % 4000;
    }
    core::FactStates updated;
    const auto addAnswers = [&](core::FactStates &states) {
        for (int i = 0; i < Added; ++i)
            states.Add(more[std::size_t(i) % more.size()]);
    };
    const auto floorAdd = [&] {
        for (int i = 0; i < Added; ++i) {
            const core::LoggedAnswer &a = more[std::size_t(i) % more.size()];
            floors::AddAnswer(a.fact.kind == core::FactKind::Division, a.fact.first, a.fact.second, a.day, a.right,
                a.ms, core::DefaultFluencyMs);
        }
    };
    std::vector<double> added, table;
    bench::alternate(
        rounds,
        [&] {
            updated = all;
            floors::ResetGridStates();
        },
        [&] { addAnswers(updated); }, floorAdd, &added, &table);
    // The same answers from no state on both sides: the same states.
    core::FactStates fresh;
    addAnswers(fresh);
    floors::ResetGridStates();
    floorAdd();
    for (const auto &[fact, state] : fresh.All()) {
        const floors::FactState &c = floors::GridState(fact.kind == core::FactKind::Division, fact.first, fact.second);
        const bool same = c.answers == state.answers && c.right == state.right && c.rightInARow == state.rightInARow
            && c.lastRight[0] == state.lastRight[0] && c.lastRight[1] == state.lastRight[1]
            && c.lastMs[0] == state.lastMs[0] && c.lastMs[1] == state.lastMs[1] && c.box == state.box
            && c.lastStep == state.lastStep && c.due == state.due && c.lastAnswered == state.lastAnswered
            && c.lastMissed == state.lastMissed && std::size_t(c.recentCount) == state.recentRightMs.size()
            && std::equal(state.recentRightMs.begin(), state.recentRightMs.end(), c.recent);
        if (!same)
            throw std::runtime_error("the floor's rule kept another state for " + fact.Text());
    }
    add("one more answer in the fact states", "ns", 1e9 / Added, added, table, "C rule on a table of states", 1.2);
    fs::remove(logFile);
}

// A class of `pupils` pupils with a log of `answers` answers each (no two alike),
// its overview against the C parse of every pupil's answers into an array.
void classOverview(const std::string &root, int pupils, int answers, int rounds)
{
    const std::string dir = root + "/class";
    fs::create_directories(dir);
    char name[32];
    std::int64_t week = 0, total = 0;
    for (int i = 0; i < pupils; ++i) {
        std::snprintf(name, sizeof name, "PUPIL%04d", i);
        std::ofstream(dir + "/" + name + ".MIS");
        const int count = answers > 0 ? answers : 20 + i % 31;
        writeAnswerLog(dir + "/" + name + ".ANS", count, i);
        week += std::min(count, 700);
        total += count;
    }
    // The day of the longest logs' last answers: a week of them counts.
    const core::Day lastDay = LogFirstDay + (std::max(answers, 50) - 1) / 100;
    std::vector<core::PupilFigures> figures;
    long parsed = 0, listed = 0;
    std::vector<double> tavrin, floor;
    bench::alternate(
        rounds, [] {}, [&] { figures = core::ClassFigures(dir, lastDay, nullptr); },
        [&] { parsed = floors::ParseClass(dir.c_str(), &listed); }, &tavrin, &floor);
    std::int64_t answered = 0;
    for (const core::PupilFigures &row : figures) {
        if (!row.logFound || !row.error.empty() || row.unreadable != 0)
            throw std::runtime_error("a pupil's log was not read whole");
        answered += row.answersWeek;
    }
    if (figures.size() != std::size_t(pupils) || answered != week || listed != pupils || parsed != total)
        throw std::runtime_error("the class's logs were not read whole");
    const std::string figure = answers > 0
        ? "class overview, " + std::to_string(pupils) + " pupils x " + thousands(answers) + " answers"
        : "class overview, " + thousands(pupils) + " pupils x 20 to 50 answers";
    add(figure, "ms", 1e3, tavrin, floor, "C readdir + parse into an array", 1.2);
    fs::remove_all(dir);
}

// The class overview's figures: a class of 30 pupils with a year's log each; ten
// pupils with 100 to 100,000 answers each (a thousand to a million in all); a
// school of 1,000 pupils with a few answers each.
void overview(const std::string &root, int rounds)
{
    classOverview(root, 30, 20000, rounds);
    for (const int answers : {100, 1000, 10000, 100000})
        classOverview(root, 10, answers, rounds);
    classOverview(root, 1000, 0, rounds);
}

// The case-blind look-up of a pupil's file in a folder of 11,000 files, for a
// pupil who is not there (the whole folder read) and for one whose file is spelt
// in other capitals (read up to it), against the C look-up (floors.h).
void lookUp(const std::string &root, int rounds)
{
    const std::string dir = root + "/school";
    emptyFiles(dir, 10999, "P%05d.MIS");
    std::ofstream(dir + "/Bench.mis");
    core::ResetState();
    core::State().AppPath = dir;
    for (const auto &[name, expected] : {std::pair<std::string, std::string> {"NOBODY.MIS", "NOBODY.MIS"},
             std::pair<std::string, std::string> {"BENCH.MIS", "Bench.mis"}}) {
        std::string path;
        char found[256] = "";
        int result = -1;
        std::vector<double> tavrin, floor;
        // A few milliseconds each: three times the rounds, for a steadier median.
        bench::alternate(
            3 * rounds, [] {}, [&] { path = core::DataFilePath(name); },
            [&] { result = floors::FindNoCase(dir.c_str(), name.c_str(), found, sizeof found); }, &tavrin, &floor);
        const bool there = expected != name;
        if (path != dir + "/" + expected || result != (there ? 1 : 0) || (there && expected != found))
            throw std::runtime_error("the look-ups of " + name + " found other files");
        add(there ? "finding a pupil in other capitals, 11,000 files" : "finding a pupil not there, 11,000 files", "ms",
            1e3, tavrin, floor, "C stat + readdir + strcasecmp", 1.2);
    }
    fs::remove_all(dir);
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
    add("the roster of 10,000 pupils", "ms", 1e3, tavrin, inProcess, "C readdir+strcasecmp", 1.2, process,
        "find -iname '*.mis'");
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
    const auto tavrin = [&] {
        fs::remove(dir + "/BENCH.MIS");
        const bench::Launch t = launcher.launch({dir + "/tavrin"}, dir, "Please Enter First Name", "bench");
        tavrinMs.push_back(t.ms);
        tavrinKb.push_back(double(t.windowKb));
        mainKb.push_back(double(t.mainKb));
    };
    const auto bare = [&] {
        const bench::Launch b = launcher.launch({BARE_DIALOG}, dir, "Bare Qt Dialog", "");
        bareMs.push_back(b.ms);
        bareKb.push_back(double(b.windowKb));
    };
    // The one and the other first in turn, so that what the first leaves behind
    // (its process ending, its pages freed) falls on both alike.
    for (int i = 0; i < rounds; ++i) {
        if (i % 2 == 0) {
            tavrin();
            bare();
        } else {
            bare();
            tavrin();
        }
    }
    add("launch to the login dialog", "ms", 1, tavrinMs, bareMs, "bare Qt dialog", 1.05);
    add("private memory at the login dialog", "MB", 1 / 1024.0, tavrinKb, bareKb, "bare Qt dialog", 1.1);
    add("private memory with the main window up", "MB", 1 / 1024.0, mainKb, bareKb, "bare Qt dialog", 1.3);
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
            add("peak memory halving " + big + " against 32 kB", "MB", 1 / 1024.0, {double(peakBig)},
                {double(peakSmall)}, "halving 32 kB", 1.05);
        }
        if (options.wants("sign-in")) {
            signIn(root, options.rounds);
            lookUp(root, options.rounds);
        }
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
