#include "printjobs.h"

#include <algorithm>
#include <random>

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>

#include "ansitext.h"
#include "core/answerlog.h"
#include "core/questionengine.h"
#include "core/tablelisting.h"
#include "coretext.h"
#include "learnreading.h"
#include "platform/runtime/conversions.h"
#include "printpage.h"

namespace ui {

namespace {

// Page geometry. The rows of a page are counted in millimetres of the paper, not
// in device pixels, so that a plan has the same pages on every printer and PDF
// writer and can be counted before anything is painted.

struct Columns {
    int columns;
    double rowMm;
    double points;
};
constexpr Columns WorksheetColumns {2, 14, 16};
constexpr Columns TableColumns {2, 9, 13};

int rowsPerPage(QPageSize::PageSizeId paper, double rowMm)
{
    const double height = QPageSize(paper).size(QPageSize::Millimeter).height();
    // Half a millimetre spare: a page whose rows would fill it exactly keeps one
    // row fewer rather than depend on the rounding of a device's pixels.
    return std::max(1, int((height - 2 * PrintMarginMm - PrintHeadingMm - 0.5) / rowMm));
}

// Pages for so many lines in columns; a section with no lines still takes its page.
int pagesFor(std::size_t lines, QPageSize::PageSizeId paper, const Columns &layout)
{
    const std::size_t perPage = std::size_t(rowsPerPage(paper, layout.rowMm)) * std::size_t(layout.columns);
    return std::max(1, int((lines + perPage - 1) / perPage));
}

std::size_t gridIndex(const core::Fact &fact)
{
    return (fact.kind == core::FactKind::Division ? GridFacts / 2 : 0) + std::size_t(fact.first - 1) * core::GridSize
        + std::size_t(fact.second - 1);
}

// The facts of the worksheet: of the tables asked for, most missed first, as many
// as asked for, then shuffled when asked.
std::vector<core::Fact> pickFacts(
    const core::MissedTallies &tallies, const WorksheetOptions &options, std::mt19937 &random)
{
    std::vector<core::Fact> facts;
    for (const auto &[fact, record] : tallies.MostMissed(tallies.facts.size())) {
        if (InTables(fact, options.tables))
            facts.push_back(fact);
        if (options.atMost > 0 && facts.size() >= std::size_t(options.atMost))
            break;
    }
    if (options.shuffle)
        std::shuffle(facts.begin(), facts.end(), random);
    return facts;
}

MissedGridFigures missedFigures(const core::MissedTallies &tallies)
{
    MissedGridFigures figures;
    for (const auto &[fact, record] : tallies.facts) {
        if (!fact.OutsideGrid())
            figures.counts[gridIndex(fact)] = record.count;
    }
    figures.missed = tallies.missed;
    figures.outsideTimes = tallies.outsideTimes;
    figures.outsideDivision = tallies.outsideDivision;
    figures.unreadable = tallies.unreadable;
    return figures;
}

FluencyGridFigures fluencyFigures(const core::FactStates &states)
{
    FluencyGridFigures figures;
    for (core::FactKind kind : {core::FactKind::Times, core::FactKind::Division}) {
        for (int first = 1; first <= core::GridSize; ++first) {
            for (int second = 1; second <= core::GridSize; ++second) {
                const core::Fact fact {kind, first, second};
                figures.states[gridIndex(fact)] = FluencyOf(states.Of(fact), states.FluencyMs());
            }
        }
    }
    for (const auto &[fact, state] : states.All())
        figures.answers += state.answers;
    figures.unreadable = states.Unreadable();
    return figures;
}

// Counts the part's pages and adds it to the plan. Once the plan is over the page
// limit its parts are dropped and only the pages are counted on, so that memory
// stays bounded by the pages that could be printed.
void addPart(PrintPlan &plan, PrintPart part, bool twoSided)
{
    switch (part.kind) {
    case PrintJob::Kind::Worksheet:
        if (part.answersApart) {
            part.questionPages = pagesFor(part.facts.size(), plan.paper, WorksheetColumns);
            part.blankBeforeAnswers = twoSided && part.questionPages % 2 == 1 ? 1 : 0;
            part.answerPages = pagesFor(part.facts.size(), plan.paper, WorksheetColumns);
        } else {
            // The questions, a row "Answers", then the answers.
            part.questionPages = pagesFor(2 * part.facts.size() + 1, plan.paper, WorksheetColumns);
        }
        part.pages = part.questionPages + part.blankBeforeAnswers + part.answerPages;
        break;
    case PrintJob::Kind::ProgressGrid:
    case PrintJob::Kind::FluencyGrid: part.pages = 2; break;
    case PrintJob::Kind::TimesTable:
    case PrintJob::Kind::DivisionTable:
        part.pages = pagesFor(std::size_t(core::LevelBound(part.level)), plan.paper, TableColumns);
        break;
    }
    // On two sides each pupil starts on a sheet of its own: after a part that ends
    // on an odd page comes a blank one. Counted also once the parts are dropped.
    if (twoSided && plan.pages % 2 == 1) {
        if (!plan.parts.empty())
            plan.parts.back().blankAfter = 1;
        ++plan.pages;
    }
    plan.pages += part.pages;
    if (plan.TooLong())
        plan.parts.clear();
    else
        plan.parts.push_back(std::move(part));
}

// --- Painting ---

// The texts of the printed pages, translated as the print dialog's.
struct Printout {
    Q_DECLARE_TR_FUNCTIONS(ui::PrintDialog)
};

// The date a page is printed on, as the windows show a date.
QString today()
{
    return DateCaption(QDate::currentDate());
}

// Paints page after page, with a new page before each but the first, a check of
// the cancel flag before each, and its progress after each.
class PagePainter {
public:
    PagePainter(QPagedPaintDevice &device, QPainter &painter, const PrintControl &control, int total,
        std::vector<PageRecord> *record)
        : device(device)
        , painter(painter)
        , page(device)
        , control_(control)
        , total_(total)
        , record_(record)
    { }

    // False once cancelled: no further page is painted.
    bool Next(const std::string &pupil, PageRecord::Role role)
    {
        if (control_.Cancelled())
            return false;
        if (painted_ > 0)
            device.newPage();
        ++painted_;
        if (record_)
            record_->push_back({pupil, role, {}});
        if (control_.progress)
            control_.progress(painted_, total_);
        return true;
    }
    void Note(const QString &line)
    {
        if (record_)
            record_->back().lines << line;
    }
    int Painted() const { return painted_; }

    QPagedPaintDevice &device;
    QPainter &painter;
    const PrintPage page;

private:
    const PrintControl &control_;
    int total_;
    std::vector<PageRecord> *record_;
    int painted_ = 0;
};

// Lines of text in columns, page after page, each line made when its page is
// painted; `line` gives the text and whether it is bold.
bool paintColumns(PagePainter &pages, const std::string &pupil, PageRecord::Role role, const QString &title,
    const QString &subtitle, std::size_t count, const std::function<QString(std::size_t, bool &)> &line,
    const Columns &layout, QPageSize::PageSizeId paper)
{
    QPainter &painter = pages.painter;
    const PrintPage &page = pages.page;
    const int rows = rowsPerPage(paper, layout.rowMm);
    std::size_t next = 0;
    do {
        if (!pages.Next(pupil, role))
            return false;
        const double top = PaintPageHeading(painter, page, title, subtitle);
        const QRectF body = page.body();
        const double columnWidth = body.width() / layout.columns;
        for (int column = 0; column < layout.columns && next < count; ++column) {
            for (int row = 0; row < rows && next < count; ++row, ++next) {
                bool bold = false;
                const QString text = line(next, bold);
                painter.setFont(PrintFont(layout.points, bold));
                const QRectF cell(body.left() + column * columnWidth, top + row * page.mm(layout.rowMm), columnWidth,
                    page.mm(layout.rowMm));
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
                pages.Note(text);
            }
        }
    } while (next < count);
    return true;
}

bool paintBlank(PagePainter &pages, const std::string &pupil, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!pages.Next(pupil, PageRecord::Role::Blank))
            return false;
    }
    return true;
}

QString questionLine(const core::Fact &fact)
{
    return FactCaption(fact) + QStringLiteral(" =  ____________");
}

QString answerLine(const core::Fact &fact)
{
    return FactCaption(fact) + QStringLiteral(" =  ") + QString::fromStdString(fact.ExpectedAnswer());
}

bool paintWorksheet(PagePainter &pages, const PrintPart &part, QPageSize::PageSizeId paper)
{
    const QString pupil = fromAnsi(part.pupil);
    //: The heading of a worksheet; %1 is the pupil
    const QString title = Printout::tr("Missed Questions of %1").arg(pupil);
    //: The top of a worksheet: a line to write the name on, then the date
    const QString subtitle = Printout::tr("Name: ____________________    Date: %1").arg(today());
    const std::size_t facts = part.facts.size();
    if (!part.answersApart) {
        return paintColumns(
            pages, part.pupil, PageRecord::Role::Questions, title, subtitle, 2 * facts + 1,
            [&part, facts](std::size_t i, bool &bold) {
                if (i < facts)
                    return questionLine(part.facts[i]);
                bold = i == facts;
                //: The heading above the answers of a worksheet
                return i == facts ? Printout::tr("Answers") : answerLine(part.facts[i - facts - 1]);
            },
            WorksheetColumns, paper);
    }
    return paintColumns(
               pages, part.pupil, PageRecord::Role::Questions, title, subtitle, facts,
               [&part](std::size_t i, bool &) { return questionLine(part.facts[i]); }, WorksheetColumns, paper)
        && paintBlank(pages, part.pupil, part.blankBeforeAnswers)
        && paintColumns(
            pages, part.pupil, PageRecord::Role::Answers, Printout::tr("Answers"),
            //: %1 is the pupil, %2 the date
            Printout::tr("Missed questions of %1, %2").arg(pupil, today()), facts,
            [&part](std::size_t i, bool &) { return answerLine(part.facts[i]); }, WorksheetColumns, paper);
}

// How one square of a printed grid looks.
struct Square {
    QColor fill;
    QColor pen;
    QString text;
};

// One colour of a printed grid's key: a swatch, with the mark its squares show, and its text.
struct KeyItem {
    QColor fill;
    QColor pen;
    QString mark;
    QString label;
};

// A page with the grid of one kind of fact, its key and a line of figures.
bool paintGridPage(PagePainter &pages, const std::string &pupil, const QString &title, const QString &subtitle,
    core::FactKind kind, const std::function<Square(const core::Fact &)> &squareOf, const std::vector<KeyItem> &key,
    const QString &figures)
{
    if (!pages.Next(pupil, PageRecord::Role::Grid))
        return false;
    QPainter &painter = pages.painter;
    const PrintPage &page = pages.page;
    const double top = PaintPageHeading(painter, page, title, subtitle);
    pages.Note(title);
    const QRectF body = page.body();
    const int cells = core::GridSize + 1;
    const double side = std::min(body.width(), body.bottom() - top - page.mm(40)) / cells;
    painter.setFont(PrintFont(7));
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const QRectF cell(body.left() + column * side, top + row * side, side, side);
            QString text;
            if (row == 0 && column > 0) {
                text = QString::number(column);
            } else if (column == 0 && row > 0) {
                text = QString::number(row);
            } else if (row > 0) {
                const Square square = squareOf(core::Fact {kind, row, column});
                painter.fillRect(cell, square.fill);
                painter.setPen(square.pen);
                text = square.text;
            }
            if (!text.isEmpty())
                painter.drawText(cell, Qt::AlignCenter, text);
            painter.setPen(Qt::black);
            if (row > 0 && column > 0)
                painter.drawRect(cell);
        }
    }
    // The key, as many swatches a row as the page is wide, and the figures beyond the grid.
    double y = top + cells * side + page.mm(6);
    double x = body.left();
    for (const KeyItem &item : key) {
        painter.setFont(PrintFont(9));
        const double labelWidth = painter.fontMetrics().horizontalAdvance(item.label);
        const double advance = std::max(page.mm(34), page.mm(9.5) + labelWidth);
        if (x > body.left() && x + advance > body.right()) {
            x = body.left();
            y += page.mm(7);
        }
        const QRectF swatch(x, y, page.mm(5), page.mm(5));
        painter.fillRect(swatch, item.fill);
        painter.drawRect(swatch);
        painter.drawText(QRectF(swatch.right() + page.mm(1.5), y, advance - page.mm(6.5), page.mm(5)),
            Qt::AlignLeft | Qt::AlignVCenter, item.label);
        if (!item.mark.isEmpty()) {
            painter.setFont(PrintFont(7));
            painter.setPen(item.pen);
            painter.drawText(swatch, Qt::AlignCenter, item.mark);
            painter.setPen(Qt::black);
        }
        x += advance;
    }
    y += page.mm(10);
    painter.setFont(PrintFont(10));
    painter.drawText(QRectF(body.left(), y, body.width(), page.mm(12)), Qt::AlignLeft | Qt::TextWordWrap, figures);
    pages.Note(figures);
    return true;
}

// The heading of a grid page: which grid of which kind of fact, of whom.
QString gridTitle(const PrintPart &part, core::FactKind kind, bool fluency)
{
    const bool times = kind == core::FactKind::Times;
    const QString title = fluency
        ? (times ? Printout::tr("Times Fluency of %1") : Printout::tr("Division Fluency of %1"))
        : (times ? Printout::tr("Times Facts of %1") : Printout::tr("Division Facts of %1"));
    return title.arg(fromAnsi(part.pupil));
}

// How to read a grid page, and the date; %1 in each text is the date.
QString gridSubtitle(core::FactKind kind, bool fluency)
{
    const bool times = kind == core::FactKind::Times;
    const QString subtitle = fluency
        ? (times ? Printout::tr(
               "First factor down, second factor across; each square shows how well the fact is known. %1")
                 : Printout::tr("Dividend down, divisor across; each square shows how well the fact is known. %1"))
        : (times ? Printout::tr(
               "First factor down, second factor across; each square shows how often the fact was missed. %1")
                 : Printout::tr("Dividend down, divisor across; each square shows how often the fact was missed. %1"));
    return subtitle.arg(today());
}

bool paintMissedGridPage(PagePainter &pages, const PrintPart &part, core::FactKind kind)
{
    const MissedGridFigures &figures = part.missed;
    std::vector<KeyItem> key;
    for (const MissBand &band : MissBands())
        key.push_back({band.color, Qt::black, QString(), QCoreApplication::translate("ProgressGrid", band.label)});
    const std::int64_t beyond = kind == core::FactKind::Times ? figures.outsideTimes : figures.outsideDivision;
    return paintGridPage(
        pages, part.pupil, gridTitle(part, kind, false), gridSubtitle(kind, false), kind,
        [&figures](const core::Fact &fact) {
            const std::int64_t misses = figures.counts[gridIndex(fact)];
            const MissBand &band = BandOf(misses);
            return Square {band.color, band.from >= 4 ? QColor(Qt::white) : QColor(Qt::black),
                misses > 0 ? QString::number(misses) : QString()};
        },
        key,
        Printout::tr("Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.")
            .arg(figures.missed)
            .arg(beyond)
            .arg(figures.unreadable));
}

bool paintFluencyGridPage(PagePainter &pages, const PrintPart &part, core::FactKind kind)
{
    const FluencyGridFigures &figures = part.fluency;
    std::vector<KeyItem> key;
    for (const FluencyBand &band : FluencyBands())
        key.push_back({band.color, band.text, QString::fromUtf8(band.mark),
            QCoreApplication::translate("ProgressGrid", band.label)});
    std::array<int, FluencyCount> counts {};
    const std::size_t from = kind == core::FactKind::Division ? GridFacts / 2 : 0;
    for (std::size_t i = from; i < from + GridFacts / 2; ++i)
        ++counts[std::size_t(figures.states[i])];
    auto count = [&counts](Fluency state) { return counts[std::size_t(state)]; };
    return paintGridPage(
        pages, part.pupil, gridTitle(part, kind, true), gridSubtitle(kind, true), kind,
        [&figures](const core::Fact &fact) {
            const FluencyBand &band = FluencyBandOf(figures.states[gridIndex(fact)]);
            return Square {band.color, band.text, QString::fromUtf8(band.mark)};
        },
        key,
        Printout::tr("In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, "
                     "long-term %5.  Answers in all: %6.  Unreadable lines: %7.")
            .arg(count(Fluency::NeverAnswered))
            .arg(count(Fluency::MissedLastTime))
            .arg(count(Fluency::RightButSlow))
            .arg(count(Fluency::Fluent))
            .arg(count(Fluency::LongTerm))
            .arg(figures.answers)
            .arg(figures.unreadable));
}

bool paintTable(PagePainter &pages, const PrintPart &part, QPageSize::PageSizeId paper)
{
    const core::Flag mode = part.kind == PrintJob::Kind::DivisionTable ? core::True : core::False;
    const std::string item = std::to_string(part.table);
    const std::vector<std::string> rows = core::TableRows(mode, item, core::LevelBound(part.level));
    return paintColumns(
        pages, std::string(), PageRecord::Role::Table, CoreText(core::TableCaption(mode, item)).trimmed(),
        CoreText(core::LevelCaption(part.level)), rows.size(),
        [&rows](std::size_t i, bool &) { return fromAnsi(rows[i]).trimmed(); }, TableColumns, paper);
}

bool paintPart(PagePainter &pages, const PrintPart &part, QPageSize::PageSizeId paper)
{
    switch (part.kind) {
    case PrintJob::Kind::Worksheet: return paintWorksheet(pages, part, paper);
    case PrintJob::Kind::ProgressGrid:
        return paintMissedGridPage(pages, part, core::FactKind::Times)
            && paintMissedGridPage(pages, part, core::FactKind::Division);
    case PrintJob::Kind::FluencyGrid:
        return paintFluencyGridPage(pages, part, core::FactKind::Times)
            && paintFluencyGridPage(pages, part, core::FactKind::Division);
    case PrintJob::Kind::TimesTable:
    case PrintJob::Kind::DivisionTable: return paintTable(pages, part, paper);
    }
    return false;
}

bool pupilJob(PrintJob::Kind kind)
{
    return kind == PrintJob::Kind::Worksheet || kind == PrintJob::Kind::ProgressGrid
        || kind == PrintJob::Kind::FluencyGrid;
}

} // namespace

std::optional<TableSet> ParseTables(const QString &text)
{
    TableSet tables;
    const QStringList items = text.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    static const QRegularExpression item(QStringLiteral("^(\\d{1,2})(?:[-\u2013](\\d{1,2}))?$"));
    for (const QString &text : items) {
        const QRegularExpressionMatch match = item.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        const int from = match.captured(1).toInt();
        const int to = match.captured(2).isEmpty() ? from : match.captured(2).toInt();
        if (from < 1 || to > core::GridSize || from > to)
            return std::nullopt;
        for (int table = from; table <= to; ++table)
            tables.set(std::size_t(table));
    }
    return tables;
}

bool InTables(const core::Fact &fact, const TableSet &tables)
{
    auto in = [&tables](std::int32_t number) {
        return number >= 1 && number <= core::GridSize && tables[std::size_t(number)];
    };
    if (tables.none())
        return true;
    return fact.kind == core::FactKind::Times ? in(fact.first) || in(fact.second) : in(fact.second);
}

PrintPlan PlanPrint(const PrintRequest &request, const PrintControl &control)
{
    PrintPlan plan;
    plan.paper = request.paper;
    const bool worksheet = request.kind == PrintJob::Kind::Worksheet;
    const bool twoSided = worksheet && request.worksheet.twoSided;
    if (!pupilJob(request.kind)) {
        PrintPart part;
        part.kind = request.kind;
        part.table = request.table;
        part.level = request.level;
        addPart(plan, std::move(part), false);
        return plan;
    }
    // One generator for the whole print, so that each print of a seed is the same.
    std::mt19937 random(request.worksheet.seed);
    const int files = int(request.pupils.size());
    for (int i = 0; i < files; ++i) {
        const core::PupilFile &file = request.pupils[std::size_t(i)];
        PrintPart part;
        part.kind = request.kind;
        part.pupil = platform::UCase(file.pupil);
        part.answersApart = request.worksheet.answersApart;
        bool nothing = false;
        if (request.kind == PrintJob::Kind::FluencyGrid) {
            const core::FactStatesRead read
                = core::ReadFactStatesQuietly(core::AnswerLogPath(file.path), control.cancel);
            if (!read.error.empty())
                plan.errors.emplace_back(core::AnswerLogPath(file.path), read.error);
            part.fluency = fluencyFigures(read.states);
            nothing = read.states.All().empty();
        } else {
            core::ReadControl reading;
            reading.cancel = control.cancel;
            if (control.progress) {
                reading.progress = [&control, i, files](std::int64_t done, std::int64_t total) {
                    control.progress(int(i * 1000 + (total > 0 ? done * 1000 / total : 1000)), files * 1000);
                };
            }
            const core::TallyResult read = core::TallyMissedFile(file.path, reading);
            if (!read.error.empty())
                plan.errors.emplace_back(file.path, read.error);
            if (worksheet) {
                part.facts = pickFacts(read.tallies, request.worksheet, random);
                nothing = part.facts.empty();
            } else {
                part.missed = missedFigures(read.tallies);
                nothing = read.tallies.missed == 0;
            }
        }
        if (control.Cancelled()) {
            plan.cancelled = true;
            plan.parts.clear();
            return plan;
        }
        if (control.progress)
            control.progress((i + 1) * 1000, files * 1000);
        // Of the whole class, a pupil with nothing to print is left out; one pupil's
        // grid is printed even when empty, as the window shows it.
        if (nothing && (worksheet || request.wholeClass)) {
            ++plan.skipped;
            continue;
        }
        addPart(plan, std::move(part), twoSided);
    }
    return plan;
}

PrintPlan PlanJob(const PrintJob &job)
{
    PrintPlan plan;
    plan.paper = job.paper;
    PrintPart part;
    part.kind = job.kind;
    part.pupil = job.pupil;
    part.table = job.table;
    part.level = job.level;
    if (job.kind == PrintJob::Kind::Worksheet) {
        std::mt19937 unused;
        part.facts = pickFacts(job.tallies, WorksheetOptions {}, unused);
    } else if (job.kind == PrintJob::Kind::ProgressGrid) {
        part.missed = missedFigures(job.tallies);
    } else if (job.kind == PrintJob::Kind::FluencyGrid) {
        part.fluency = fluencyFigures(job.states);
    }
    addPart(plan, std::move(part), false);
    return plan;
}

int PaintPlan(
    QPagedPaintDevice &device, const PrintPlan &plan, const PrintControl &control, std::vector<PageRecord> *record)
{
    if (plan.TooLong() || plan.parts.empty() || control.Cancelled())
        return 0;
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    PagePainter pages(device, painter, control, plan.pages, record);
    bool whole = true;
    for (const PrintPart &part : plan.parts) {
        whole = paintPart(pages, part, plan.paper) && paintBlank(pages, part.pupil, part.blankAfter);
        if (!whole)
            break;
    }
    // A printer is told to drop the pages of a cancelled print before they are
    // sent; a PDF writer's file is dropped by its caller.
    if (!whole) {
        if (auto *printer = dynamic_cast<QPrinter *>(&device))
            printer->abort();
    }
    const bool ended = painter.end();
    return whole && ended ? pages.Painted() : 0;
}

int WritePlanPdf(
    const QString &path, const PrintPlan &plan, const PrintControl &control, std::vector<PageRecord> *record)
{
    if (plan.TooLong() || plan.parts.empty())
        return 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    int pages = 0;
    {
        // The writer is gone before the file is committed: nothing is written after.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(plan.paper));
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("Tavrin"));
        writer.setCreator(QStringLiteral("Tavrin"));
        pages = PaintPlan(writer, plan, control, record);
    }
    if (pages == 0 || control.Cancelled()) {
        file.cancelWriting();
        return 0;
    }
    return file.commit() ? pages : 0;
}

int PaintJob(QPagedPaintDevice &device, const PrintJob &job)
{
    return PaintPlan(device, PlanJob(job));
}

int WritePdf(const QString &path, const PrintJob &job)
{
    return WritePlanPdf(path, PlanJob(job));
}

} // namespace ui
