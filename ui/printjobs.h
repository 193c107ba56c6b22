#pragma once

// What the print dialog prints, made and painted off the GUI thread. A print goes
// in two steps, each of which may run on any thread and stops once its cancel
// flag is set:
//   PlanPrint    reads each pupil's file, keeps only what the pages will show
//                (the facts picked for a worksheet, the squares of a grid) and
//                counts the pages, without painting anything;
//   PaintPlan    paints the planned pages on a printer or PDF writer, building
//                the lines of one page at a time.
// So a pupil's file of any size never turns into more than the pages printed, and
// a print that would take more than MaxPrintPages is refused before any page is
// painted.

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPageSize>
#include <QStringList>

#include "core/factstate.h"
#include "core/missedfacts.h"
#include "core/roster.h"
#include "progressgrid.h"

class QPagedPaintDevice;

namespace ui {

// The most pages one print may take; a larger one is refused, not cut short.
inline constexpr int MaxPrintPages = 500;

// What is printed, on which paper.
struct PrintJob {
    enum class Kind { Worksheet, ProgressGrid, TimesTable, DivisionTable, FluencyGrid };
    Kind kind = Kind::Worksheet;
    int table = 1; // TimesTable, DivisionTable: 1 to 20
    int level = 0; // TimesTable, DivisionTable: the level index, so its bound of rows
    QPageSize::PageSizeId paper = QPageSize::A4;
    std::string pupil;                                // Worksheet, ProgressGrid, FluencyGrid
    core::MissedTallies tallies;                      // Worksheet, ProgressGrid
    core::FactStates states {core::DefaultFluencyMs}; // FluencyGrid
};

// Tables 1 to GridSize; bit 0 is unused.
using TableSet = std::bitset<core::GridSize + 1>;
// "2-5, 7, 10": numbers and ranges from 1 to GridSize, separated by commas or
// blanks. Empty text is no choice of tables (an empty set); none for anything else.
std::optional<TableSet> ParseTables(const QString &text);
// Whether a fact belongs to one of the tables: a times fact by either factor, a
// division fact by its divisor, as the tables list them. With no table chosen,
// every fact does, those beyond 20 (Master level) too.
bool InTables(const core::Fact &fact, const TableSet &tables);

struct WorksheetOptions {
    bool shuffle = false;
    std::uint32_t seed = 0;   // of the shuffle
    int atMost = 0;           // the most missed first; 0: all
    TableSet tables;          // none: every fact
    bool answersApart = true; // the answers start on a new page
    bool twoSided = false;    // ... and on a new sheet; each pupil starts on one too
};

// A print as the dialog asks for it.
struct PrintRequest {
    PrintJob::Kind kind = PrintJob::Kind::Worksheet;
    int table = 1;
    int level = 0;
    QPageSize::PageSizeId paper = QPageSize::A4;
    std::vector<core::PupilFile> pupils; // in printing order; none for a table
    bool wholeClass = false;             // pupils with nothing to print are skipped
    WorksheetOptions worksheet;
};

// A grid page's figures: a square for each fact of the grid of each kind.
inline constexpr std::size_t GridFacts = 2 * core::GridSize * core::GridSize;
struct MissedGridFigures {
    std::array<std::int64_t, GridFacts> counts {};
    std::int64_t missed = 0;
    std::int64_t outsideTimes = 0;
    std::int64_t outsideDivision = 0;
    std::int64_t unreadable = 0;
};
struct FluencyGridFigures {
    std::array<Fluency, GridFacts> states {};
    std::int64_t answers = 0;
    std::int64_t unreadable = 0;
};

// One pupil's pages (or the table's), and what they show.
struct PrintPart {
    PrintJob::Kind kind = PrintJob::Kind::Worksheet;
    std::string pupil;
    std::vector<core::Fact> facts; // Worksheet: in printing order
    bool answersApart = true;
    MissedGridFigures missed;   // ProgressGrid
    FluencyGridFigures fluency; // FluencyGrid
    int table = 1;
    int level = 0;
    int questionPages = 0; // Worksheet: the questions, or the questions and answers run on
    int blankBeforeAnswers = 0;
    int answerPages = 0;
    int pages = 0;      // all of the part's pages, blanks included
    int blankAfter = 0; // before the next part, so that it starts on a new sheet
};

struct PrintPlan {
    QPageSize::PageSizeId paper = QPageSize::A4;
    std::vector<PrintPart> parts; // empty once pages is over the limit
    int pages = 0;                // of all parts, kept or not
    int skipped = 0;              // pupils with nothing to print
    bool cancelled = false;
    std::vector<std::pair<std::string, std::string>> errors; // file, why it could not be read to its end
    bool TooLong() const { return pages > MaxPrintPages; }
};

// A long step's progress (done of total) and its cancel flag; both may be left empty.
struct PrintControl {
    const std::atomic<bool> *cancel = nullptr;
    std::function<void(int done, int total)> progress;
    bool Cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

// Each painted page: whose, what it holds and its lines, for a caller that checks them.
struct PageRecord {
    enum class Role { Questions, Answers, Blank, Grid, Table };
    std::string pupil;
    Role role = Role::Questions;
    QStringList lines;
};

// Reads the pupils' files and plans their pages; progress counts the files.
PrintPlan PlanPrint(const PrintRequest &request, const PrintControl &control = {});
// The plan of one job whose figures are at hand (nothing is read).
PrintPlan PlanJob(const PrintJob &job);
// Paints the plan's pages on a device whose page size is already set; the number
// of pages painted, 0 when painting failed or was cancelled. Progress counts pages.
int PaintPlan(QPagedPaintDevice &device, const PrintPlan &plan, const PrintControl &control = {},
    std::vector<PageRecord> *record = nullptr);
// Writes the plan as a PDF file through a temporary file beside it, which takes
// the file's name only once every page is written: a cancelled or failed write
// leaves the file as it was. The number of pages, or 0.
int WritePlanPdf(const QString &path, const PrintPlan &plan, const PrintControl &control = {},
    std::vector<PageRecord> *record = nullptr);

// Paints the job page after page on a printer or a PDF writer whose page size is
// already set. A worksheet lists each missed fact once, most missed first, with
// room to write, and then the same facts with their answers from a new page; the
// progress grid and the fluency grid each take a page for times and one for
// division; a table runs over as many pages as its rows need. Returns the number
// of pages.
int PaintJob(QPagedPaintDevice &device, const PrintJob &job);
// Writes the job as a PDF file; the number of pages, or 0 when it could not be written.
int WritePdf(const QString &path, const PrintJob &job);

} // namespace ui
