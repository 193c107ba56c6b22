/*
 * Boils each pupil's answer log down to one row of figures, and turns such rows into CSV records.
 * ClassFigures walks the pupils of a folder and reads one log after another; the lines go into a
 * PupilFiguresBuilder through AddLine, and Finish then adds what only the final state of the facts
 * can tell. A log that cannot be read still gives a row, so one bad file does not cost the class
 * its overview. Cancelling returns the rows made so far.
 */
#include "classfigures.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/runtime/fileerror.h"
#include "platform/runtime/linereader.h"
#include "roster.h"
#include "texts.h"

namespace core {

// Keeps the facts pointer without owning it, so the choice must outlive the builder; null means
// that no fact is left out of the due count.
PupilFiguresBuilder::PupilFiguresBuilder(Day today, std::int64_t fluencyMs, const ClassFacts *facts)
    : today_(today)
    , facts_(facts)
    , states_(fluencyMs)
{ }

void PupilFiguresBuilder::AddLine(std::string_view line)
{
    const std::optional<AnswerFacts> answer = states_.AddLine(line);
    checks_.Add(answer);
    // The span includes today: with an OverviewDays of 7 and today as day 100, days 94 to 100
    // count. A later day, as from a clock set wrong, stays out of these sums, although states_ and
    // checks_ have already taken the line.
    if (!answer || answer->day > today_ || answer->day <= today_ - OverviewDays)
        return;
    ++figures_.answersWeek;
    figures_.rightWeek += answer->right ? 1 : 0;
    figures_.msWeek += answer->ms;
}

PupilFigures PupilFiguresBuilder::Finish(std::string pupil, std::string logPath)
{
    // Moves the sums out, so a builder can be finished only once.
    PupilFigures figures = std::move(figures_);
    figures.pupil = std::move(pupil);
    figures.logPath = std::move(logPath);
    figures.unreadable = states_.Unreadable();
    figures.lastCheck = checks_.Last();
    const std::int64_t fluencyMs = states_.FluencyMs();
    // Points at the states instead of copying them, so states_ must stay unchanged until
    // mostMissed is filled.
    std::vector<std::pair<Fact, const FactState *>> missed;
    for (const auto &[fact, state] : states_.All()) {
        if (state.Fluent(fluencyMs)) {
            ++figures.fluentAll;
            if (fact.kind == FactKind::Times && fact.first >= 1 && fact.first <= CoreTable && fact.second >= 1
                && fact.second <= CoreTable)
                ++figures.fluentCore;
        }
        // A fact overdue from an earlier day counts along with today's. The class's choice narrows
        // this figure alone, not the fluent counts or the misses.
        if (state.box >= 1 && state.due <= today_ && (!facts_ || facts_->Contains(fact)))
            ++figures.dueToday;
        figures.lastPractice = std::max(figures.lastPractice, state.lastAnswered);
        figures.lastMiss = std::max(figures.lastMiss, state.lastMissed);
        if (state.answers > state.right)
            missed.emplace_back(fact, &state);
    }
    // Most wrong answers first; of equal counts, the one missed most lately.
    const std::size_t kept = std::min<std::size_t>(3, missed.size());
    // Only the kept places need their order, so the rest is left unsorted. Comparing the facts
    // themselves last makes the outcome independent of the order in which equal entries arrived.
    std::partial_sort(
        missed.begin(), missed.begin() + std::ptrdiff_t(kept), missed.end(), [](const auto &a, const auto &b) {
            const std::int64_t wrongA = a.second->answers - a.second->right;
            const std::int64_t wrongB = b.second->answers - b.second->right;
            if (wrongA != wrongB)
                return wrongA > wrongB;
            if (a.second->lastMissed != b.second->lastMissed)
                return a.second->lastMissed > b.second->lastMissed;
            return a.first < b.first;
        });
    for (std::size_t i = 0; i < kept; ++i)
        figures.mostMissed.emplace_back(missed[i].first, missed[i].second->answers - missed[i].second->right);
    return figures;
}

namespace {

// What reading a log needs besides the log. A class's reading hands the same one
// from pupil to pupil, so that the reader's 64 kB buffer is allocated once for
// the class, not once per log: a school's overview reads a thousand short logs.
struct LogReading {
    platform::LineReader reader;
    // The class's folder, open while its logs are read (-1: each log opened by
    // its path): each log is looked up in it, not along the whole path again.
    int folder = -1;

    LogReading() = default;
    // A copy would close the same descriptor a second time.
    LogReading(const LogReading &) = delete;
    LogReading &operator=(const LogReading &) = delete;
    ~LogReading()
    {
        if (folder >= 0)
            ::close(folder);
    }
};

PupilFigures readPupilFigures(LogReading &reading, const std::string &pupil, const std::string &logPath, Day today,
    std::int64_t fluencyMs, const ClassFacts *facts, const std::atomic<bool> *cancel)
{
    PupilFiguresBuilder builder(today, fluencyMs, facts);
    bool found = false;
    std::string error;
    platform::LineReader &reader = reading.reader;
    try {
        // Only the name after the last slash is looked up in the open folder, so that folder has
        // to be the log's own.
        const std::size_t slash = logPath.rfind('/');
        if (reading.folder >= 0 && slash != std::string::npos)
            reader.OpenIn(reading.folder, logPath.substr(slash + 1), logPath);
        else
            reader.Open(logPath);
        found = true;
        // Each line read where it stands in the reader's buffer, never copied.
        std::string_view line;
        // Checked before each line, so a long log stops quickly. The figures then cover only the
        // lines read so far and nothing in them says so: the caller has to look at its own flag.
        while (!(cancel && cancel->load(std::memory_order_relaxed))) {
            const platform::LineReader::Read read = reader.NextInPlace(&line, MaxFactLineLength);
            if (read == platform::LineReader::Read::End)
                break;
            // An overlong line records nothing: it is counted as unreadable.
            builder.AddLine(read == platform::LineReader::Read::Line ? line : std::string_view());
        }
    } catch (const platform::FileError &failure) {
        // A missing log is no error: the row just has logFound false. Otherwise the message is
        // chosen before found is set, since found still tells whether the failure came on opening
        // or partway through.
        if (failure.Number() != platform::ErrFileNotFound) {
            error = found ? CORE_TEXT("core", "the file could not be read to its end")
                          : (failure.Reason().empty() ? failure.Description() : failure.Reason());
            found = true;
        }
    }
    // The log is not held open while the next one is read; the buffer is kept.
    reader.Close();
    PupilFigures figures = builder.Finish(pupil, logPath);
    figures.logFound = found;
    figures.error = std::move(error);
    return figures;
}

} // namespace

PupilFigures ReadPupilFigures(const std::string &pupil, const std::string &logPath, Day today, std::int64_t fluencyMs,
    const ClassFacts *facts, const std::atomic<bool> *cancel)
{
    LogReading reading;
    return readPupilFigures(reading, pupil, logPath, today, fluencyMs, facts, cancel);
}

std::vector<PupilFigures> ClassFigures(
    const std::string &folder, Day today, const ClassFacts *facts, const ReadControl &control, std::int64_t fluencyMs)
{
    std::vector<PupilFigures> rows;
    const std::vector<PupilFile> files = PupilFiles(folder);
    rows.reserve(files.size());
    const auto total = static_cast<std::int64_t>(files.size());
    LogReading reading;
    // If this fails, folder is -1 again and each log is opened by its path instead.
    reading.folder = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const PupilFile &file : files) {
        if (control.cancel && control.cancel->load(std::memory_order_relaxed))
            break;
        rows.push_back(
            readPupilFigures(reading, file.pupil, AnswerLogPath(file.path), today, fluencyMs, facts, control.cancel));
        rows.back().missedPath = file.path;
        if (control.progress)
            control.progress(static_cast<std::int64_t>(rows.size()), total);
    }
    return rows;
}

std::string MostMissedText(const std::pair<Fact, std::int64_t> &missed)
{
    return missed.first.Text() + " (" + std::to_string(missed.second) + ")";
}

namespace {

// Numbers written with a dot whatever the locale, as spreadsheets read CSV.
std::string fixed(double value, int decimals)
{
    char text[32];
    // The decimal mark follows the C locale, so 1.5 may come out as 1,5. The format writes no
    // grouping marks, so a comma can only be the decimal one.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    std::replace(written.begin(), written.end(), ',', '.');
    return written;
}

std::string dayOrNone(Day day)
{
    // Day 0 is a real date, 1970-01-01, so only a negative day gives an empty cell.
    return day >= 0 ? DayText(day) : std::string();
}

} // namespace

std::vector<std::vector<std::string>> ClassFiguresCsv(const std::vector<PupilFigures> &rows)
{
    std::vector<std::vector<std::string>> records;
    records.push_back({"Pupil", "Answers (7 days)", "Minutes (7 days)", "Share right (7 days)", "Fluent of 144",
        "Fluent of all", "Due today", "Last practice", "Last miss", "Most missed", "Unreadable lines", "Problem",
        "Last Timed Check right", "Last Timed Check asked", "Last Timed Check day"});
    for (const PupilFigures &row : rows) {
        // The most missed facts share one cell, joined by commas, and the cells are returned
        // unquoted, so quoting is left to whoever writes the records out.
        std::string most;
        for (const auto &missed : row.mostMissed) {
            if (!most.empty())
                most += ", ";
            most += MostMissedText(missed);
        }
        // The cells must match the headings above in number and order. Milliseconds become
        // minutes, 90000 giving 1.5, and a pupil without answers in the week gets an empty share
        // instead of 0.
        records.push_back({row.pupil, std::to_string(row.answersWeek), fixed(double(row.msWeek) / 60000.0, 1),
            row.answersWeek > 0 ? fixed(row.ShareRightWeek(), 2) : std::string(), std::to_string(row.fluentCore),
            std::to_string(row.fluentAll), std::to_string(row.dueToday), dayOrNone(row.lastPractice),
            dayOrNone(row.lastMiss), most, std::to_string(row.unreadable), row.error,
            row.lastCheck ? std::to_string(row.lastCheck->right) : std::string(),
            row.lastCheck ? std::to_string(row.lastCheck->asked) : std::string(),
            row.lastCheck ? DayText(row.lastCheck->day) : std::string()});
    }
    return records;
}

} // namespace core
