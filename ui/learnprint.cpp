#include "learnprint.h"

#include <functional>
#include <vector>

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ansitext.h"
#include "artwork.h"
#include "core/missedfile.h"
#include "core/questionengine.h"
#include "core/sharedstate.h"
#include "core/tablelisting.h"
#include "learnreading.h"
#include "platform/runtime/program.h"
#include "progressgrid.h"

namespace ui {

namespace {

// Page geometry in device pixels, from millimetres at the device's resolution.
class Page {
public:
    explicit Page(QPagedPaintDevice &device)
        : device_(device)
    { }
    double mm(double millimetres) const { return millimetres * device_.logicalDpiY() / 25.4; }
    QRectF body() const
    {
        const double margin = mm(18);
        return QRectF(margin, margin, device_.width() - 2 * margin, device_.height() - 2 * margin);
    }

private:
    QPagedPaintDevice &device_;
};

QFont pointFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The heading of a page; returns where the page's content starts.
double paintHeading(QPainter &painter, const Page &page, const QString &title, const QString &subtitle)
{
    const QRectF body = page.body();
    painter.setFont(pointFont(18, true));
    const QRectF titleBox(body.left(), body.top(), body.width(), page.mm(10));
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(pointFont(10));
    const QRectF subBox(body.left(), titleBox.bottom(), body.width(), page.mm(7));
    painter.drawText(subBox, Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    painter.drawLine(
        QPointF(body.left(), subBox.bottom() + page.mm(1)), QPointF(body.right(), subBox.bottom() + page.mm(1)));
    return subBox.bottom() + page.mm(6);
}

QString today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

// Lines of text in columns, page after page; returns the number of pages used.
int paintColumns(QPagedPaintDevice &device, QPainter &painter, bool &firstPage, const QString &title,
    const QString &subtitle, const QStringList &lines, int columns, double rowMm, double points)
{
    const Page page(device);
    int pages = 0;
    qsizetype next = 0;
    do {
        if (!firstPage)
            device.newPage();
        firstPage = false;
        ++pages;
        const double top = paintHeading(painter, page, title, subtitle);
        const QRectF body = page.body();
        const int rows = std::max(1, int((body.bottom() - top) / page.mm(rowMm)));
        const double columnWidth = body.width() / columns;
        painter.setFont(pointFont(points));
        for (int column = 0; column < columns && next < lines.size(); ++column) {
            for (int row = 0; row < rows && next < lines.size(); ++row, ++next) {
                const QRectF cell(
                    body.left() + column * columnWidth, top + row * page.mm(rowMm), columnWidth, page.mm(rowMm));
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, lines[next]);
            }
        }
    } while (next < lines.size());
    return pages;
}

int paintWorksheet(QPagedPaintDevice &device, QPainter &painter, const PrintJob &job)
{
    QStringList questions;
    QStringList answers;
    for (const auto &[fact, record] : job.tallies.MostMissed(job.tallies.facts.size())) {
        questions << FactCaption(fact) + QStringLiteral(" =  ____________");
        answers << FactCaption(fact) + QStringLiteral(" =  ") + QString::fromStdString(fact.ExpectedAnswer());
    }
    const QString pupil = fromAnsi(job.pupil);
    bool first = true;
    int pages = paintColumns(device, painter, first, QStringLiteral("Missed Questions of ") + pupil,
        QStringLiteral("Name: ____________________    Date: ") + today(), questions, 2, 14, 16);
    pages += paintColumns(device, painter, first, QStringLiteral("Answers"),
        QStringLiteral("Missed questions of ") + pupil + QStringLiteral(", ") + today(), answers, 2, 14, 16);
    return pages;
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
void paintGridPage(QPagedPaintDevice &device, QPainter &painter, const QString &title, const QString &subtitle,
    core::FactKind kind, const std::function<Square(const core::Fact &)> &squareOf, const std::vector<KeyItem> &key,
    const QString &figures)
{
    const Page page(device);
    const double top = paintHeading(painter, page, title, subtitle);
    const QRectF body = page.body();
    const int cells = core::GridSize + 1;
    const double side = std::min(body.width(), body.bottom() - top - page.mm(40)) / cells;
    painter.setFont(pointFont(7));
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
        painter.setFont(pointFont(9));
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
            painter.setFont(pointFont(7));
            painter.setPen(item.pen);
            painter.drawText(swatch, Qt::AlignCenter, item.mark);
            painter.setPen(Qt::black);
        }
        x += advance;
    }
    y += page.mm(10);
    painter.setFont(pointFont(10));
    painter.drawText(QRectF(body.left(), y, body.width(), page.mm(12)), Qt::AlignLeft | Qt::TextWordWrap, figures);
}

QString gridTitle(const PrintJob &job, core::FactKind kind, const QString &what)
{
    return (kind == core::FactKind::Times ? QStringLiteral("Times ") : QStringLiteral("Division ")) + what
        + QStringLiteral(" of ") + fromAnsi(job.pupil);
}

QString gridSubtitle(core::FactKind kind, const QString &squares)
{
    return (kind == core::FactKind::Times ? QStringLiteral("First factor down, second factor across; ")
                                          : QStringLiteral("Dividend down, divisor across; "))
        + squares + QLatin1Char(' ') + today();
}

void paintMissedGridPage(QPagedPaintDevice &device, QPainter &painter, const PrintJob &job, core::FactKind kind)
{
    std::vector<KeyItem> key;
    for (const MissBand &band : MissBands())
        key.push_back({band.color, Qt::black, QString(), QString::fromLatin1(band.label)});
    const std::int64_t beyond = kind == core::FactKind::Times ? job.tallies.outsideTimes : job.tallies.outsideDivision;
    paintGridPage(
        device, painter, gridTitle(job, kind, QStringLiteral("Facts")),
        gridSubtitle(kind, QStringLiteral("each square shows how often the fact was missed.")), kind,
        [&job](const core::Fact &fact) {
            const std::int64_t misses = job.tallies.Count(fact);
            const MissBand &band = BandOf(misses);
            return Square {band.color, band.from >= 4 ? QColor(Qt::white) : QColor(Qt::black),
                misses > 0 ? QString::number(misses) : QString()};
        },
        key,
        QStringLiteral("Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.")
            .arg(job.tallies.missed)
            .arg(beyond)
            .arg(job.tallies.unreadable));
}

void paintFluencyGridPage(QPagedPaintDevice &device, QPainter &painter, const PrintJob &job, core::FactKind kind)
{
    std::vector<KeyItem> key;
    for (const FluencyBand &band : FluencyBands())
        key.push_back({band.color, band.text, QString::fromUtf8(band.mark), QString::fromLatin1(band.label)});
    std::int64_t answers = 0;
    for (const auto &[fact, state] : job.states.All())
        answers += state.answers;
    const std::array<int, FluencyCount> counts = CountFluency(job.states, kind);
    auto count = [&counts](Fluency state) { return counts[std::size_t(state)]; };
    paintGridPage(
        device, painter, gridTitle(job, kind, QStringLiteral("Fluency")),
        gridSubtitle(kind, QStringLiteral("each square shows how well the fact is known.")), kind,
        [&job](const core::Fact &fact) {
            const FluencyBand &band = FluencyBandOf(FluencyOf(job.states.Of(fact), job.states.FluencyMs()));
            return Square {band.color, band.text, QString::fromUtf8(band.mark)};
        },
        key,
        QStringLiteral("In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, "
                       "long-term %5.  Answers in all: %6.  Unreadable lines: %7.")
            .arg(count(Fluency::NeverAnswered))
            .arg(count(Fluency::MissedLastTime))
            .arg(count(Fluency::RightButSlow))
            .arg(count(Fluency::Fluent))
            .arg(count(Fluency::LongTerm))
            .arg(answers)
            .arg(job.states.Unreadable()));
}

int paintTable(QPagedPaintDevice &device, QPainter &painter, const PrintJob &job)
{
    const core::Flag mode = job.kind == PrintJob::Kind::DivisionTable ? core::True : core::False;
    const std::string item = std::to_string(job.table);
    QStringList rows;
    for (const std::string &row : core::TableRows(mode, item, core::LevelBound(job.level)))
        rows << fromAnsi(row).trimmed();
    bool first = true;
    return paintColumns(device, painter, first, fromAnsi(core::TableCaption(mode, item)).trimmed(),
        QString::fromLatin1(core::LevelCaption(job.level)), rows, 2, 9, 13);
}

} // namespace

int PaintJob(QPagedPaintDevice &device, const PrintJob &job)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    int pages = 0;
    switch (job.kind) {
    case PrintJob::Kind::Worksheet: pages = paintWorksheet(device, painter, job); break;
    case PrintJob::Kind::ProgressGrid:
        paintMissedGridPage(device, painter, job, core::FactKind::Times);
        device.newPage();
        paintMissedGridPage(device, painter, job, core::FactKind::Division);
        pages = 2;
        break;
    case PrintJob::Kind::FluencyGrid:
        paintFluencyGridPage(device, painter, job, core::FactKind::Times);
        device.newPage();
        paintFluencyGridPage(device, painter, job, core::FactKind::Division);
        pages = 2;
        break;
    case PrintJob::Kind::TimesTable:
    case PrintJob::Kind::DivisionTable: pages = paintTable(device, painter, job); break;
    }
    return painter.end() ? pages : 0;
}

int WritePdf(const QString &path, const PrintJob &job)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(job.paper));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Tavrin"));
    writer.setCreator(QStringLiteral("Tavrin"));
    return PaintJob(writer, job);
}

PrintDialog::PrintDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(QStringLiteral("Print"));
    setWindowIcon(ProgramIcon());

    cboWhat = new QComboBox(this);
    cboWhat->setObjectName(QStringLiteral("cboWhat"));
    cboWhat->setAccessibleName(QStringLiteral("What to print"));
    cboWhat->addItems({QStringLiteral("Missed questions worksheet, with answers"), QStringLiteral("Progress grid"),
        QStringLiteral("Times table"), QStringLiteral("Division table"), QStringLiteral("Fluency grid")});
    spnTable = new QSpinBox(this);
    spnTable->setObjectName(QStringLiteral("spnTable"));
    spnTable->setAccessibleName(QStringLiteral("Table"));
    spnTable->setRange(1, core::GridSize);
    cboLevel = new QComboBox(this);
    cboLevel->setObjectName(QStringLiteral("cboLevel"));
    cboLevel->setAccessibleName(QStringLiteral("Level"));
    for (int level = core::EasyLevel; level < core::LevelCount; ++level)
        cboLevel->addItem(QString::fromLatin1(core::LevelCaption(level)));
    for (int level = core::EasyLevel; level < core::LevelCount; ++level) {
        if (core::LevelBound(level) == core::State().MaxNumber)
            cboLevel->setCurrentIndex(level);
    }
    cboPaper = new QComboBox(this);
    cboPaper->setObjectName(QStringLiteral("cboPaper"));
    cboPaper->setAccessibleName(QStringLiteral("Paper"));
    cboPaper->addItem(QStringLiteral("A4"), int(QPageSize::A4));
    cboPaper->addItem(QStringLiteral("Letter"), int(QPageSize::Letter));
    if (QLocale().measurementSystem() == QLocale::ImperialUSSystem)
        cboPaper->setCurrentIndex(1);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAccessibleName(QStringLiteral("Status"));
    lblStatus->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&What:"), cboWhat);
    form->addRow(QStringLiteral("&Table:"), spnTable);
    form->addRow(QStringLiteral("&Level:"), cboLevel);
    form->addRow(QStringLiteral("P&aper:"), cboPaper);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(QStringLiteral("&Save as PDF..."), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("cmdSavePdf"));
    save->setAccessibleName(QStringLiteral("Save as PDF"));
    QPushButton *print = buttons->addButton(QStringLiteral("P&rint..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("cmdPrint"));
    print->setAccessibleName(QStringLiteral("Print"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(QStringLiteral("&Close"));
    close->setAccessibleName(QStringLiteral("Close"));
    connect(save, &QPushButton::clicked, this, &PrintDialog::cmdSavePdf_Click);
    connect(print, &QPushButton::clicked, this, &PrintDialog::cmdPrint_Click);
    buttons->setAccessibleName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cboWhat, &QComboBox::currentIndexChanged, this, &PrintDialog::cboWhat_Change);
    save->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblStatus);
    layout->addWidget(buttons);
    cboWhat_Change();
    cboWhat->setFocus();
}

void PrintDialog::cboWhat_Change()
{
    const int what = cboWhat->currentIndex();
    const bool table = what == TimesTableItem || what == DivisionTableItem;
    spnTable->setEnabled(table);
    cboLevel->setEnabled(table);
}

bool PrintDialog::MakeJob(PrintJob &job)
{
    // Field by field: a whole new job assigned here makes GCC warn falsely about
    // the tallies' map being used uninitialized.
    job.kind = PrintJob::Kind::Worksheet;
    job.tallies = core::MissedTallies {};
    job.states = core::FactStates(core::DefaultFluencyMs);
    job.paper = QPageSize::PageSizeId(cboPaper->currentData().toInt());
    job.table = spnTable->value();
    job.level = cboLevel->currentIndex();
    job.pupil = core::State().UserName;
    switch (cboWhat->currentIndex()) {
    case TimesTableItem: job.kind = PrintJob::Kind::TimesTable; return true;
    case DivisionTableItem: job.kind = PrintJob::Kind::DivisionTable; return true;
    case FluencyGridItem:
        // The answer log is read here: it is kept small by its compaction at sign-in.
        job.kind = PrintJob::Kind::FluencyGrid;
        job.states = core::ReadFactStates(core::UserAnswerLogPath());
        return true;
    case GridItem: job.kind = PrintJob::Kind::ProgressGrid; break;
    default: job.kind = PrintJob::Kind::Worksheet; break;
    }
    const core::TallyResult read = ReadTalliesShowingProgress(this, core::State().UserFilePath);
    if (read.cancelled)
        return false;
    // What could be read is printed; the pupil is told what could not.
    if (!read.error.empty())
        core::ReportUnreadablePupilFile(core::State().UserFilePath, read.error);
    job.tallies = read.tallies;
    if (job.kind == PrintJob::Kind::Worksheet && job.tallies.facts.empty()) {
        platform::MsgBox("There are no missed questions to print.", "Print", platform::MsgIcon::Information);
        return false;
    }
    return true;
}

void PrintDialog::SaveTo(const QString &path)
{
    PrintJob job;
    if (!MakeJob(job))
        return;
    const int pages = WritePdf(path, job);
    if (pages == 0) {
        lblStatus->setText(QStringLiteral("The file could not be written: ") + QDir::toNativeSeparators(path));
        return;
    }
    lblStatus->setText(QStringLiteral("Saved %1 (%2 %3).")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(pages)
                           .arg(pages == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
}

void PrintDialog::cmdSavePdf_Click()
{
    static const char *const names[] = {"worksheet", "grid", "times", "division", "fluency"};
    const QString suggested = QDir::home().filePath(fromAnsi(core::State().UserName) + QLatin1Char('-')
        + QLatin1String(names[cboWhat->currentIndex()]) + QStringLiteral(".pdf"));
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"), suggested,
        QStringLiteral("PDF files (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    SaveTo(path);
}

void PrintDialog::cmdPrint_Click()
{
    PrintJob job;
    if (!MakeJob(job))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(job.paper));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int pages = PaintJob(printer, job);
    lblStatus->setText(pages > 0 ? QStringLiteral("Printed %1 %2.").arg(pages).arg(pages == 1 ? "page" : "pages")
                                 : QStringLiteral("Nothing could be printed."));
}

} // namespace ui
