#include "weeklyprogress.h"

#include <algorithm>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>

#include "ansitext.h"
#include "artwork.h"
#include "core/csv.h"
#include "coretext.h"
#include "displayaccessible.h"
#include "language.h"
#include "learnreading.h"
#include "platform/runtime/program.h"
#include "printpage.h"

namespace ui {

namespace {

// The chart shows at most so many of the newest weeks, so that its bars stay
// readable; the table and the CSV have every week.
constexpr int ChartWeeks = 26;
// A colour-blind-safe set; the share right is dashed besides, so that the lines
// are told apart without their colours too.
const QColor AnswersColour(0x44, 0x77, 0xAA);
const QColor FluentColour(0x22, 0x88, 0x33);
const QColor ShareColour(0xCC, 0x33, 0x77);
// The printed chart is laid out at this width and scaled to the page.
constexpr double PrintChartWidth = 900;
constexpr char Title[] = QT_TRANSLATE_NOOP("ui::WeeklyProgressDialog", "Progress Over Weeks");
constexpr char NoAnswers[] = QT_TRANSLATE_NOOP("ui::WeeklyProgressDialog", "No answers have been logged yet.");

const char *const ColumnTitles[] = {
    //: Column title: the Monday of the week.
    QT_TRANSLATE_NOOP("ui::WeeklyProgressDialog", "Week starting"),
    //: Column title: the answers of the week.
    QT_TRANSLATE_NOOP("ui::WeeklyProgressDialog", "Answers"),
    //: Column title: the answers of the week that were right.
    QT_TRANSLATE_NOOP("ui::WeeklyProgressDialog", "Right"),
    //: Column title: the percentage of the week's answers that were right.
    QT_TRANSLATE_NOOP("ui::WeeklyProgressDialog", "Share right"),
    //: Column title: the facts known by heart at the end of the week.
    QT_TRANSLATE_NOOP("ui::WeeklyProgressDialog", "Facts fluent"),
    QT_TRANSLATE_NOOP("ui::WeeklyProgressDialog", "Median answer time"),
    //: Column title: the week's Timed Check, right of asked.
    QT_TRANSLATE_NOOP("ui::WeeklyProgressDialog", "Timed Check"),
};

QStringList columnTitles()
{
    QStringList titles;
    for (const char *column : ColumnTitles)
        titles << WeeklyProgressDialog::tr(column);
    return titles;
}

// Seconds in tenths with the locale's decimal point, never grouped, as in "2.2 s".
QString secondsText(std::int64_t tenths)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    //: A time in seconds: %1 is the number.
    return WeeklyProgressDialog::tr("%1 s").arg(locale.toString(double(tenths) / 10, 'f', 1));
}

// A4, or Letter where the locale measures in inches, as the print dialog has it.
QPageSize localPaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QDate dateOf(core::Day day)
{
    return QDate(1970, 1, 1).addDays(day);
}

// What a cell of the table shows, on screen and on paper: the share right as a
// percentage, the time in seconds; nothing of either in a week without answers.
QString cellText(const core::WeekFigures &week, int column)
{
    switch (column) {
    case WeeklyProgressDialog::WeekColumn: return DayCaption(week.monday);
    case WeeklyProgressDialog::AnswersColumn: return QString::number(week.answers);
    case WeeklyProgressDialog::RightColumn: return QString::number(week.right);
    case WeeklyProgressDialog::ShareColumn: return week.answers > 0 ? PercentText(week.ShareHundredths()) : QString();
    case WeeklyProgressDialog::FluentColumn: return QString::number(week.fluentFacts);
    case WeeklyProgressDialog::MedianColumn: return week.answers > 0 ? secondsText(week.MedianTenths()) : QString();
    case WeeklyProgressDialog::CheckColumn:
        //: The week's Timed Check: %1 answers right of %2 asked.
        return week.checkAsked > 0 ? WeeklyProgressDialog::tr("%1 of %2").arg(week.checkRight).arg(week.checkAsked)
                                   : QString();
    default: return QString();
    }
}

// The chart of the newest weeks: answers as bars and facts fluent as a line on
// the counts' axis at the left, the share right as a line on the percentage axis
// at the right, broken where a week has no answers. `fontPixels` above 0 sizes
// its texts in pixels, so that they keep their size on paper, where points would
// be taken at the printer's resolution.
QChart *weeklyChart(const core::WeeklyProgress &progress, int fontPixels = 0)
{
    auto *chart = new QChart;
    const std::vector<core::WeekFigures> &weeks = progress.weeks;
    const std::size_t first = weeks.size() > std::size_t(ChartWeeks) ? weeks.size() - ChartWeeks : 0;
    if (first > 0)
        chart->setTitle(WeeklyProgressDialog::tr("The newest %1 of %2 weeks").arg(ChartWeeks).arg(weeks.size()));

    auto *answers = new QBarSet(WeeklyProgressDialog::tr("Answers"));
    answers->setColor(AnswersColour);
    answers->setBorderColor(AnswersColour.darker(130));
    auto *bars = new QBarSeries;
    bars->append(answers);
    bars->setBarWidth(0.6);
    auto *fluent = new QLineSeries;
    fluent->setName(WeeklyProgressDialog::tr("Facts fluent"));
    fluent->setPen(QPen(FluentColour, 3));
    fluent->setPointsVisible(true);
    std::vector<QLineSeries *> shares;
    QStringList categories;
    std::int64_t most = 1;
    for (std::size_t i = first; i < weeks.size(); ++i) {
        const core::WeekFigures &week = weeks[i];
        const auto x = qreal(i - first);
        *answers << qreal(week.answers);
        fluent->append(x, qreal(week.fluentFacts));
        //: How the chart writes the Monday of a week under its bar (a QDate format: "5 Jan").
        categories << QLocale().toString(dateOf(week.monday), WeeklyProgressDialog::tr("d MMM"));
        most = std::max({most, week.answers, week.fluentFacts});
        if (week.answers == 0)
            continue;
        if (i == first || weeks[i - 1].answers == 0) {
            shares.push_back(new QLineSeries);
            shares.back()->setName(WeeklyProgressDialog::tr("Share right"));
            shares.back()->setPen(QPen(ShareColour, 3, Qt::DashLine));
            shares.back()->setPointsVisible(true);
        }
        shares.back()->append(x, qreal(week.ShareHundredths()));
    }
    chart->addSeries(bars);
    chart->addSeries(fluent);
    for (QLineSeries *share : shares)
        chart->addSeries(share);

    auto *axisWeeks = new QBarCategoryAxis;
    axisWeeks->append(categories);
    const int firstYear = dateOf(weeks.empty() ? 0 : weeks[first].monday).year();
    const int lastYear = dateOf(weeks.empty() ? 0 : weeks.back().monday).year();
    axisWeeks->setTitleText(firstYear == lastYear
            //: %1 is a year.
            ? WeeklyProgressDialog::tr("Week starting (%1)").arg(firstYear)
            //: %1 and %2 are years.
            : WeeklyProgressDialog::tr("Week starting (%1 to %2)").arg(firstYear).arg(lastYear));
    auto *axisCounts = new QValueAxis;
    axisCounts->setRange(0, qreal(most));
    axisCounts->applyNiceNumbers();
    axisCounts->setLabelFormat(QStringLiteral("%d"));
    axisCounts->setTitleText(WeeklyProgressDialog::tr("Answers, facts fluent"));
    auto *axisShare = new QValueAxis;
    axisShare->setRange(0, 100);
    axisShare->setTickCount(6);
    axisShare->setLabelFormat(QStringLiteral("%d"));
    axisShare->setTitleText(WeeklyProgressDialog::tr("Share right (%)"));
    chart->addAxis(axisWeeks, Qt::AlignBottom);
    chart->addAxis(axisCounts, Qt::AlignLeft);
    chart->addAxis(axisShare, Qt::AlignRight);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(axisWeeks);
        series->attachAxis(
            series->type() == QAbstractSeries::SeriesTypeLine && series != fluent ? axisShare : axisCounts);
    }
    // The share's pieces are one line: the key names it once.
    for (std::size_t i = 1; i < shares.size(); ++i) {
        for (QLegendMarker *marker : chart->legend()->markers(shares[i]))
            marker->setVisible(false);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);

    if (fontPixels > 0) {
        QFont font = chart->legend()->font();
        font.setPixelSize(fontPixels);
        chart->legend()->setFont(font);
        for (QAbstractAxis *axis : chart->axes()) {
            axis->setLabelsFont(font);
            axis->setTitleFont(font);
        }
        font.setBold(true);
        chart->setTitleFont(font);
    }
    return chart;
}

// The chart drawn into `target` as lines and text, not as an image.
void paintChart(QPainter &painter, const QRectF &target, const core::WeeklyProgress &progress)
{
    QGraphicsScene scene;
    QChart *chart = weeklyChart(progress, 16);
    scene.addItem(chart);
    const QRectF source(0, 0, PrintChartWidth, PrintChartWidth * target.height() / target.width());
    chart->setGeometry(source);
    // The chart lays out its axes and series when asked, not when it is resized.
    chart->layout()->activate();
    scene.render(&painter, target, source, Qt::KeepAspectRatio);
}

// The printed table's columns, as parts of the page's width.
constexpr double ColumnWidths[] = {0.17, 0.11, 0.1, 0.13, 0.13, 0.2, 0.16};
static_assert(std::size(ColumnWidths) == WeeklyProgressDialog::ColumnCount);

// A cell of the printed table, inside its column's share of the row.
QRectF cellOf(const PrintPage &page, int column, double y, double height)
{
    const QRectF body = page.body();
    double x = body.left();
    for (int before = 0; before < column; ++before)
        x += body.width() * ColumnWidths[before];
    return QRectF(x + page.mm(1.5), y, body.width() * ColumnWidths[column] - page.mm(3), height);
}

// The size of the table's titles: 10 points, or less (down to 7) where a word of
// a title (a translation) is wider than its column.
double headingPoints(const QPainter &painter, const PrintPage &page, const QStringList &titles)
{
    return PrintPointsThatFit(painter.device(), 10, 7, true, [&](const QFontMetricsF &metrics) {
        for (int column = 0; column < titles.size(); ++column) {
            const double width = cellOf(page, column, 0, 0).width();
            for (const QString &word : titles[column].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (metrics.horizontalAdvance(word) > width)
                    return false;
            }
        }
        return true;
    });
}

// The height of the table's heading row: one row, or as many lines as a title
// too long for its column (a translation) needs, wrapped at its words.
double headingHeight(
    const QPainter &painter, const PrintPage &page, const QStringList &titles, double points, double rowHeight)
{
    const QFontMetricsF metrics(PrintFont(points, true), painter.device());
    double needed = 0;
    for (int column = 0; column < titles.size(); ++column) {
        const QRectF cell = cellOf(page, column, 0, rowHeight);
        if (metrics.horizontalAdvance(titles[column]) > cell.width())
            needed = std::max(needed, metrics.boundingRect(cell, Qt::TextWordWrap, titles[column]).height());
    }
    return std::max(rowHeight, needed + page.mm(1.5));
}

// One row of the printed table; the numbers right-aligned under their titles.
// A week without answers is shaded, so that the gaps stand out as on the chart.
void paintRow(QPainter &painter, const PrintPage &page, double y, double height, const QStringList &cells, bool header,
    bool shaded, double points = 10)
{
    const QRectF body = page.body();
    if (shaded)
        painter.fillRect(QRectF(body.left(), y, body.width(), height), QColor(0xEE, 0xEE, 0xEE));
    painter.setFont(PrintFont(points, header));
    for (int column = 0; column < cells.size(); ++column)
        painter.drawText(cellOf(page, column, y, height),
            (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextWordWrap, cells[column]);
    if (header)
        painter.drawLine(QPointF(body.left(), y + height), QPointF(body.right(), y + height));
}

} // namespace

int PaintWeeklyProgress(QPagedPaintDevice &device, const QString &pupil, const core::WeeklyProgress &progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const PrintPage page(device);
    const QRectF body = page.body();
    //: The printed heading: "Progress Over Weeks of" a pupil's name.
    const QString title = WeeklyProgressDialog::tr("Progress Over Weeks of %1").arg(pupil);
    const QString printed = DateCaption(QDate::currentDate());
    const std::vector<core::WeekFigures> &weeks = progress.weeks;
    int pages = 1;
    if (weeks.empty()) {
        const double top = PaintPageHeading(painter, page, title, WeeklyProgressDialog::tr("Printed %1").arg(printed));
        painter.setFont(PrintFont(12));
        painter.drawText(QRectF(body.left(), top, body.width(), page.mm(10)), Qt::AlignLeft | Qt::AlignVCenter,
            WeeklyProgressDialog::tr(NoAnswers));
        return painter.end() ? pages : 0;
    }
    //: %1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.
    const QString subtitle = WeeklyProgressDialog::tr("Weeks starting %1 to %2, Monday to Sunday; printed %3")
                                 .arg(DayCaption(weeks.front().monday), DayCaption(weeks.back().monday), printed);
    double y = PaintPageHeading(painter, page, title, subtitle);
    const double chartHeight = std::min(body.width() * 0.55, (body.bottom() - y) * 0.5);
    paintChart(painter, QRectF(body.left(), y, body.width(), chartHeight), progress);
    y += chartHeight + page.mm(6);

    const QStringList titles = columnTitles();
    const double rowHeight = page.mm(6.5);
    const double titlesPoints = headingPoints(painter, page, titles);
    const double titlesHeight = headingHeight(painter, page, titles, titlesPoints, rowHeight);
    paintRow(painter, page, y, titlesHeight, titles, true, false, titlesPoints);
    y += titlesHeight;
    for (const core::WeekFigures &week : weeks) {
        if (y + rowHeight > body.bottom()) {
            device.newPage();
            ++pages;
            //: The subtitle of a page the table of weeks goes on to.
            y = PaintPageHeading(painter, page, title, WeeklyProgressDialog::tr("%1 (continued)").arg(subtitle));
            paintRow(painter, page, y, titlesHeight, titles, true, false, titlesPoints);
            y += titlesHeight;
        }
        QStringList cells;
        for (int column = 0; column < WeeklyProgressDialog::ColumnCount; ++column)
            cells << cellText(week, column);
        paintRow(painter, page, y, rowHeight, cells, false, week.answers == 0);
        y += rowHeight;
    }
    return painter.end() ? pages : 0;
}

WeeklyProgressDialog::WeeklyProgressDialog(
    const std::string &pupil, const std::string &logPath, std::int64_t fluencyMs, QWidget *parent)
    : QDialog(parent)
    , pupil_(pupil)
    , logPath_(logPath)
    , fluencyMs_(fluencyMs)
    , cancel_(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("WeeklyProgress"));
    setWindowTitle(tr(Title));
    setWindowIcon(ProgramIcon());

    lblPupil = new QLabel(tr("Pupil: %1").arg(fromAnsi(pupil)), this);
    lblPupil->setObjectName(QStringLiteral("lblPupil"));
    QFont bold = lblPupil->font();
    bold.setBold(true);
    lblPupil->setFont(bold);

    chtWeeks = new QChartView(this);
    chtWeeks->setObjectName(QStringLiteral("chtWeeks"));
    chtWeeks->setAccessibleName(tr("Chart of answers, share right and facts fluent by week"));
    chtWeeks->setAccessibleDescription(tr("The table of weeks holds the same figures."));
    // The picture itself, which assistive tools find as a child of its own.
    chtWeeks->viewport()->setAccessibleName(chtWeeks->accessibleName());
    chtWeeks->setRenderHint(QPainter::Antialiasing);
    chtWeeks->setMinimumHeight(fontMetrics().height() * 16);
    chtWeeks->hide();

    lblEmpty = new QLabel(this);
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    lblEmpty->setAlignment(Qt::AlignCenter);
    lblEmpty->hide();

    tblWeeks = new QTableWidget(0, ColumnCount, this);
    tblWeeks->setObjectName(QStringLiteral("tblWeeks"));
    tblWeeks->setAccessibleName(tr("Weeks"));
    tblWeeks->setHorizontalHeaderLabels(columnTitles());
    tblWeeks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblWeeks->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblWeeks->setSelectionMode(QAbstractItemView::SingleSelection);
    tblWeeks->verticalHeader()->hide();
    tblWeeks->horizontalHeader()->setStretchLastSection(true);
    tblWeeks->hide();

    lblNotes = new QLabel(this);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    MakeAccessibleStatus(lblNotes, tr("Notes"));
    lblNotes->setWordWrap(true);
    lblStatus = new QLabel(tr("Reading..."), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    MakeAccessibleStatus(lblStatus, tr("Status"));
    lblStatus->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setAccessibleName(tr("Buttons"));
    cmdPrint = buttons->addButton(tr("&Print..."), QDialogButtonBox::ActionRole);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setAccessibleName(tr("Print"));
    cmdSavePdf = buttons->addButton(tr("Save as P&DF..."), QDialogButtonBox::ActionRole);
    cmdSavePdf->setObjectName(QStringLiteral("cmdSavePdf"));
    cmdSavePdf->setAccessibleName(tr("Save as PDF"));
    cmdExportCsv = buttons->addButton(tr("Export C&SV..."), QDialogButtonBox::ActionRole);
    cmdExportCsv->setObjectName(QStringLiteral("cmdExportCsv"));
    cmdExportCsv->setAccessibleName(tr("Export CSV"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("&Close"));
    close->setAccessibleName(tr("Close"));
    // Nothing to print or save until the figures are read.
    for (QPushButton *button : {cmdPrint, cmdSavePdf, cmdExportCsv}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    connect(cmdPrint, &QPushButton::clicked, this, &WeeklyProgressDialog::cmdPrint_Click);
    connect(cmdSavePdf, &QPushButton::clicked, this, &WeeklyProgressDialog::cmdSavePdf_Click);
    connect(cmdExportCsv, &QPushButton::clicked, this, &WeeklyProgressDialog::cmdExportCsv_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblPupil);
    layout->addWidget(chtWeeks, 3);
    layout->addWidget(lblEmpty, 1);
    layout->addWidget(tblWeeks, 2);
    layout->addWidget(lblNotes);
    layout->addWidget(lblStatus);
    layout->addWidget(buttons);
    resize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 100, fontMetrics().height() * 46);

    connect(&watcher_, &QFutureWatcherBase::finished, this, &WeeklyProgressDialog::showProgress);
    const auto cancel = cancel_;
    watcher_.setFuture(QtConcurrent::run(
        [logPath, fluencyMs, cancel] { return core::ReadWeeklyProgress(logPath, fluencyMs, cancel.get()); }));
}

WeeklyProgressDialog::~WeeklyProgressDialog()
{
    *cancel_ = true;
    watcher_.waitForFinished();
}

void WeeklyProgressDialog::fillTable()
{
    tblWeeks->setRowCount(int(progress_.weeks.size()));
    for (int row = 0; row < tblWeeks->rowCount(); ++row) {
        const core::WeekFigures &week = progress_.weeks[std::size_t(row)];
        for (int column = 0; column < ColumnCount; ++column) {
            auto *cell = new QTableWidgetItem(cellText(week, column));
            if (column != WeekColumn)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A blank cell is read as nothing: say why it is blank.
            if (week.answers == 0 && (column == ShareColumn || column == MedianColumn))
                cell->setData(Qt::AccessibleTextRole, tr("no answers"));
            if (column == CheckColumn && week.checkAsked == 0)
                cell->setData(Qt::AccessibleTextRole, tr("no check"));
            tblWeeks->setItem(row, column, cell);
        }
    }
    tblWeeks->resizeColumnsToContents();
    if (tblWeeks->rowCount() > 0) {
        // The newest week is what a teacher looks for first.
        tblWeeks->setCurrentCell(tblWeeks->rowCount() - 1, 0);
        tblWeeks->scrollToBottom();
    }
}

void WeeklyProgressDialog::showProgress()
{
    const core::WeeklyProgressRead read = watcher_.result();
    progress_ = read.progress;
    const bool any = !progress_.weeks.empty();
    QStringList notes;
    if (any) {
        QChart *old = chtWeeks->chart();
        chtWeeks->setChart(weeklyChart(progress_));
        delete old;
        fillTable();
        //: %1 is the pupil's fluency time in seconds.
        notes << tr("A fact is fluent once its two newest answers were right, each within %1.")
                     .arg(secondsText((fluencyMs_ + 50) / 100));
    } else {
        lblEmpty->setText(progress_.summarisedFacts > 0
                ? tr("No answers have been logged since the log was last compacted.")
                : tr(NoAnswers));
    }
    if (progress_.summarisedFacts > 0)
        notes << tr("Answers from before the log was last compacted count toward the facts fluent, but toward no "
                    "week's answers.");
    if (progress_.unreadable > 0)
        notes << tr("Unreadable lines: %1.").arg(progress_.unreadable);
    SetStatusText(lblNotes, notes.join(QLatin1Char(' ')));
    lblNotes->setVisible(!notes.isEmpty());
    chtWeeks->setVisible(any);
    tblWeeks->setVisible(any);
    lblEmpty->setVisible(!any);
    for (QPushButton *button : {cmdPrint, cmdSavePdf, cmdExportCsv})
        button->setEnabled(any);
    lblStatus->clear();
    if (!read.error.empty()) {
        // What could be read is shown; the user is told what could not.
        SetStatusText(lblStatus, tr("The answer log could not be read to its end."));
        // The path as it stands, in the program's 8-bit text.
        platform::MsgBox(tr("The answer log could not be read:").toStdString() + "\n" + logPath_ + "\n"
                + CoreText(read.error).toStdString(),
            {}, platform::MsgIcon::Exclamation);
    }
    if (any)
        tblWeeks->setFocus();
    emit shown();
}

void WeeklyProgressDialog::tellFailure(const QString &what, const QString &path, const QString &reason)
{
    SetStatusText(lblStatus, QStringLiteral("%1 %2").arg(what, QDir::toNativeSeparators(path)));
    platform::MsgBox(
        (what + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason).toStdString(),
        tr(Title).toStdString(), platform::MsgIcon::Exclamation);
}

int WeeklyProgressDialog::SavePdfTo(const QString &path)
{
    // Painted in memory first: the file is written whole or not at all, and a
    // failure has a reason to tell.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(localPaper());
        writer.setResolution(300);
        writer.setTitle(tr("Progress Over Weeks of %1").arg(fromAnsi(pupil_)));
        writer.setCreator(QStringLiteral("Tavrin"));
        pages = PaintWeeklyProgress(writer, fromAnsi(pupil_), progress_);
    }
    const QString notSaved = tr("The PDF file could not be saved:");
    if (pages == 0) {
        tellFailure(notSaved, path, tr("the pages could not be drawn"));
        return 0;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf.data()) != pdf.data().size() || !file.commit()) {
        tellFailure(notSaved, path, file.errorString());
        return 0;
    }
    const QString saved = QDir::toNativeSeparators(path);
    SetStatusText(
        lblStatus, pages == 1 ? tr("Saved %1 (1 page).").arg(saved) : tr("Saved %1 (%2 pages).").arg(saved).arg(pages));
    return pages;
}

bool WeeklyProgressDialog::SaveCsvTo(const QString &path)
{
    const std::string reason
        = core::WriteCsvFile(QFile::encodeName(path).toStdString(), core::WeeklyProgressCsv(progress_));
    if (!reason.empty()) {
        tellFailure(tr("The CSV file could not be saved:"), path, CoreText(reason));
        return false;
    }
    const QString exported = QDir::toNativeSeparators(path);
    SetStatusText(lblStatus,
        progress_.weeks.size() == 1 ? tr("Exported %1 (1 week).").arg(exported)
                                    : tr("Exported %1 (%2 weeks).").arg(exported).arg(progress_.weeks.size()));
    return true;
}

namespace {

// Asks where to save, suggesting the pupil's name in the home folder; empty when cancelled.
QString askSavePath(
    QWidget *parent, const QString &caption, const QString &suggested, const QString &filter, const QString &extension)
{
    QString path = QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggested + extension), filter,
        nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    return path;
}

} // namespace

void WeeklyProgressDialog::cmdSavePdf_Click()
{
    const QString path = askSavePath(this, tr("Save as PDF"), fromAnsi(pupil_) + QStringLiteral("-weeks"),
        tr("PDF files (*.pdf)"), QStringLiteral(".pdf"));
    if (!path.isEmpty())
        SavePdfTo(path);
}

void WeeklyProgressDialog::cmdExportCsv_Click()
{
    const QString path = askSavePath(this, tr("Export CSV"), fromAnsi(pupil_) + QStringLiteral("-weeks"),
        tr("CSV files (*.csv)"), QStringLiteral(".csv"));
    if (!path.isEmpty())
        SaveCsvTo(path);
}

void WeeklyProgressDialog::cmdPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(localPaper());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int pages = PaintWeeklyProgress(printer, fromAnsi(pupil_), progress_);
    if (pages == 0)
        SetStatusText(lblStatus, tr("Nothing could be printed."));
    else
        SetStatusText(lblStatus, pages == 1 ? tr("Printed 1 page.") : tr("Printed %1 pages.").arg(pages));
}

} // namespace ui
