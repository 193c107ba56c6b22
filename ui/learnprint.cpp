#include "learnprint.h"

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

void paintGridPage(QPagedPaintDevice &device, QPainter &painter, const PrintJob &job, core::FactKind kind)
{
    const Page page(device);
    const bool times = kind == core::FactKind::Times;
    const double top = paintHeading(painter, page,
        (times ? QStringLiteral("Times Facts of ") : QStringLiteral("Division Facts of ")) + fromAnsi(job.pupil),
        (times ? QStringLiteral("First factor down, second factor across; ")
               : QStringLiteral("Dividend down, divisor across; "))
            + QStringLiteral("each square shows how often the fact was missed. ") + today());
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
                const std::int64_t misses = job.tallies.Count(core::Fact {kind, row, column});
                const MissBand &band = BandOf(misses);
                painter.fillRect(cell, band.color);
                painter.setPen(band.from >= 4 ? Qt::white : Qt::black);
                if (misses > 0)
                    text = QString::number(misses);
            }
            if (!text.isEmpty())
                painter.drawText(cell, Qt::AlignCenter, text);
            painter.setPen(Qt::black);
            if (row > 0 && column > 0)
                painter.drawRect(cell);
        }
    }
    // The key and the figures beyond the grid.
    double y = top + cells * side + page.mm(6);
    painter.setFont(pointFont(9));
    double x = body.left();
    for (const MissBand &band : MissBands()) {
        const QRectF swatch(x, y, page.mm(5), page.mm(5));
        painter.fillRect(swatch, band.color);
        painter.drawRect(swatch);
        const QString label = QString::fromLatin1(band.label);
        painter.drawText(
            QRectF(swatch.right() + page.mm(1.5), y, page.mm(30), page.mm(5)), Qt::AlignLeft | Qt::AlignVCenter, label);
        x += page.mm(34);
    }
    y += page.mm(10);
    painter.setFont(pointFont(10));
    const std::int64_t beyond = times ? job.tallies.outsideTimes : job.tallies.outsideDivision;
    painter.drawText(QRectF(body.left(), y, body.width(), page.mm(12)), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.")
            .arg(job.tallies.missed)
            .arg(beyond)
            .arg(job.tallies.unreadable));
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
        paintGridPage(device, painter, job, core::FactKind::Times);
        device.newPage();
        paintGridPage(device, painter, job, core::FactKind::Division);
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
        QStringLiteral("Times table"), QStringLiteral("Division table")});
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
    const bool table = cboWhat->currentIndex() >= TimesTableItem;
    spnTable->setEnabled(table);
    cboLevel->setEnabled(table);
}

bool PrintDialog::MakeJob(PrintJob &job)
{
    job = PrintJob {};
    job.paper = QPageSize::PageSizeId(cboPaper->currentData().toInt());
    job.table = spnTable->value();
    job.level = cboLevel->currentIndex();
    job.pupil = core::State().UserName;
    switch (cboWhat->currentIndex()) {
    case TimesTableItem: job.kind = PrintJob::Kind::TimesTable; return true;
    case DivisionTableItem: job.kind = PrintJob::Kind::DivisionTable; return true;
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
    static const char *const names[] = {"worksheet", "grid", "times", "division"};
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
