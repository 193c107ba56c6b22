// Progress Over Weeks: one pupil's answer log read off the GUI thread and shown
// week by week as a chart and a table; the figures printed to PDF and exported as
// CSV, failures told with their reason; a pupil without answers told so.

#include <sys/stat.h>

#include <QChartView>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>

#include "core/answerlog.h"
#include "core/csv.h"
#include "core/factstate.h"
#include "ui/weeklyprogress.h"
#include "uitestsupport.h"

using ui::WeeklyProgressDialog;
using uitest::recorders;

namespace {

// Builds one tab-separated log line: time, kind, fact, expected, given, verdict, milliseconds. A
// wrong answer is always given as "0", so `expected` must be something else when `right` is false.
// ("2026-11-30", "7x8", "56", true, 1200) ends in 7x8, 56, 56, right, 1200.
QByteArray answerLine(const char *day, const char *fact, const char *expected, bool right, int ms)
{
    return QStringLiteral("%1T15:20:00+01:00\ttable\t%2\t%3\t%4\t%5\t%6\n")
        .arg(QLatin1String(day), QLatin1String(fact), QLatin1String(expected),
            right ? QLatin1String(expected) : QLatin1String("0"),
            right ? QLatin1String("right") : QLatin1String("wrong"))
        .arg(ms)
        .toUtf8();
}

// Three weeks, the middle one without answers (2026-11-30 and 2026-12-14 are Mondays):
//   week 1: 7 x 8 right twice within 3 s (fluent), 6 x 7 wrong then right on Sunday;
//   week 3: 6 x 7 right again (fluent), 7 x 8 wrong (no longer), 9 x 9 right once.
QByteArray threeWeeks()
{
    // The median takes wrong answers in too. Week 1 has 1200, 1800, 2600 and 4000 ms, so (1800 +
    // 2600) / 2 = 2.2 s; week 3 has 1500, 2000 and 3000 ms, so 2.0 s. Changing a time or a verdict
    // here changes the rows expected in the table and CSV tests.
    return QByteArray(core::AnswerLogHeader) + '\n' + answerLine("2026-11-30", "7x8", "56", true, 1200)
        + answerLine("2026-12-02", "7x8", "56", true, 1800) + answerLine("2026-12-03", "6x7", "42", false, 4000)
        + answerLine("2026-12-06", "6x7", "42", true, 2600) + answerLine("2026-12-14", "6x7", "42", true, 2000)
        + answerLine("2026-12-15", "7x8", "56", false, 3000) + answerLine("2026-12-16", "9x9", "81", true, 1500);
}

// One answer a week for `weeks` weeks from 2026-01-05, a Monday.
QByteArray manyWeeks(int weeks)
{
    QByteArray log = QByteArray(core::AnswerLogHeader) + '\n';
    for (int week = 0; week < weeks; ++week) {
        // Steps of 7 days keep every date a Monday. The bytes stay in a named variable because
        // answerLine gets a bare pointer into them.
        const QByteArray day = QDate(2026, 1, 5).addDays(7 * week).toString(Qt::ISODate).toLatin1();
        // Weeks 0, 3, 6 and so on are wrong, the others right, and each week is 50 ms slower: with
        // 104 weeks the last takes 1000 + 50 * 103 = 6150 ms.
        log += answerLine(day.constData(), "7x8", "56", week % 3 != 0, 1000 + 50 * week);
    }
    return log;
}

// Joins the cells of each row with bars, so that a failed comparison prints whole rows. Every cell
// needs an item, even a blank one; a blank cell leaves nothing between its bars.
QStringList rowsOf(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The pages a PDF file holds, counted from its page objects.
int pdfPages(const QByteArray &pdf)
{
    // The lookahead keeps out "/Type /Pages", the node of the page tree, which would add to the
    // count. Latin-1 turns each byte into one character, so binary streams do no harm. Page
    // objects must stand uncompressed in the file to be found.
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

} // namespace

// Qt Test runs each private slot as a test, once for every row its `_data` partner adds. init()
// and cleanup() go round each of those runs, so no row sees files left by another.
class TestWeeklyProgress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    void init() { scratch_ = std::make_unique<uitest::ScratchState>(); }
    void cleanup() { scratch_.reset(); }

    void theTableHoldsTheFiguresOfEachWeek();
    void withoutAnswersTheDialogSaysSo_data();
    void withoutAnswersTheDialogSaysSo();
    void thePdfRunsOverAsManyPagesAsTheWeeksNeed_data();
    void thePdfRunsOverAsManyPagesAsTheWeeksNeed();
    void theCsvReadsBackAsTheTable();
    void aFileThatCannotBeWrittenIsToldWithTheReason_data();
    void aFileThatCannotBeWrittenIsToldWithTheReason();
    void anUnreadableLogIsToldWithTheReason();

private:
    // The dialog on the pupil ANNA's log holding `log`, once its figures are shown;
    // none when they are not shown in time.
    std::unique_ptr<WeeklyProgressDialog> openOn(const QByteArray &log)
    {
        scratch_->writeFile(QStringLiteral("ANNA.ANS"), log);
        auto dialog = std::make_unique<WeeklyProgressDialog>(
            "ANNA", scratch_->file(QStringLiteral("ANNA.ANS")).toStdString(), core::DefaultFluencyMs);
        // The spy can be attached after construction because the result arrives through the event
        // loop, which first runs inside wait(). On a timeout the dialog is destroyed and the
        // caller's QVERIFY stops the test before using it.
        QSignalSpy shown(dialog.get(), &WeeklyProgressDialog::shown);
        return shown.wait(5000) ? std::move(dialog) : nullptr;
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

void TestWeeklyProgress::theTableHoldsTheFiguresOfEachWeek()
{
    const auto dialog = openOn(threeWeeks());
    QVERIFY(dialog);
    QVERIFY(!dialog->reading());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Progress Over Weeks"));
    // Week 1 has 3 of 4 right, 75%; week 3 has 2 of 3, rounded to 67%. The empty week keeps its
    // row and still counts one fluent fact, carried over from week 1, while its share and median
    // stay blank.
    const QStringList expected {
        QStringLiteral("2026-11-30|4|3|75%|1|2.2 s|"),
        QStringLiteral("2026-12-07|0|0||1||"),
        QStringLiteral("2026-12-14|3|2|67%|1|2.0 s|"),
    };
    QCOMPARE(rowsOf(dialog->table()), expected);
    // The week without answers says why its cells are blank.
    QCOMPARE(dialog->table()->item(1, WeeklyProgressDialog::ShareColumn)->data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("no answers"));
    // The latest week is the current row from the start.
    QCOMPARE(dialog->table()->currentRow(), 2);

    // isVisible() is false for any child of a window not yet shown, so the checks below need the
    // dialog on screen.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(dialog->chart()->isVisible());
    QVERIFY(dialog->table()->isVisible());
    QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("lblEmpty"))->isVisible());
    QCOMPARE(uitest::unnamedAccessibleObjects(dialog.get()).join(QLatin1Char(';')), QString());
    for (const char *button : {"cmdPrint", "cmdSavePdf", "cmdExportCsv"})
        QVERIFY2(dialog->findChild<QPushButton *>(QLatin1String(button))->isEnabled(), button);
    QVERIFY(recorders().messages.empty());
}

void TestWeeklyProgress::withoutAnswersTheDialogSaysSo_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("message");
    const QString none = QStringLiteral("No answers have been logged yet.");
    QTest::newRow("an empty log") << QByteArray() << none;
    QTest::newRow("the header alone") << QByteArray(core::AnswerLogHeader) + '\n' << none;
    // A summary line holds the state of a fact but no single answers to put into weeks, so this
    // log gets a message of its own although the pupil has practised.
    core::FactState state;
    core::ApplyAnswer(state, core::DayOf(2026, 10, 1), true, 1000, core::DefaultFluencyMs);
    QTest::newRow("summaries of a compacted log alone") << QByteArray(core::AnswerLogHeader) + '\n'
            + QByteArray::fromStdString(core::FormatSummaryLine(core::Fact::Times(7, 8), state))
            + '\n' << QStringLiteral("No answers have been logged since the log was last compacted.");
}

void TestWeeklyProgress::withoutAnswersTheDialogSaysSo()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, message);
    const auto dialog = openOn(log);
    QVERIFY(dialog);
    // Without this the checks that chart and table are hidden would pass for any dialog.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const auto *empty = dialog->findChild<QLabel *>(QStringLiteral("lblEmpty"));
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->text(), message);
    QVERIFY(!dialog->chart()->isVisible());
    QVERIFY(!dialog->table()->isVisible());
    for (const char *button : {"cmdPrint", "cmdSavePdf", "cmdExportCsv"})
        QVERIFY2(!dialog->findChild<QPushButton *>(QLatin1String(button))->isEnabled(), button);

    // A pupil who never answered has no log at all: the same.
    const WeeklyProgressDialog missing("BOB", scratch_->file(QStringLiteral("BOB.ANS")).toStdString());
    QSignalSpy shown(&missing, &WeeklyProgressDialog::shown);
    QVERIFY(shown.wait(5000));
    QCOMPARE(missing.findChild<QLabel *>(QStringLiteral("lblEmpty"))->text(),
        QStringLiteral("No answers have been logged yet."));
    QVERIFY(recorders().messages.empty());
}

void TestWeeklyProgress::thePdfRunsOverAsManyPagesAsTheWeeksNeed_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<bool>("severalPages");
    QTest::newRow("three weeks") << threeWeeks() << false;
    QTest::newRow("two years of weeks") << manyWeeks(104) << true;
}

void TestWeeklyProgress::thePdfRunsOverAsManyPagesAsTheWeeksNeed()
{
    QFETCH(QByteArray, log);
    QFETCH(bool, severalPages);
    const auto dialog = openOn(log);
    QVERIFY(dialog);
    const QString path = scratch_->file(QStringLiteral("anna-weeks.pdf"));
    // Returns the number of pages written, or 0 when saving fails.
    const int pages = dialog->SavePdfTo(path);
    // Only one page against several is fixed, not an exact number. As 0 pages would also pass for
    // the short log, the next check rules that out.
    QCOMPARE(pages > 1, severalPages);
    QVERIFY(pages >= 1);
    const QByteArray pdf = scratch_->readFile(QStringLiteral("anna-weeks.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    // The number returned must agree with the pages really in the file.
    QCOMPARE(pdfPages(pdf), pages);
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("lblStatus"))->text().startsWith(QStringLiteral("Saved ")));
    QVERIFY(recorders().messages.empty());
}

void TestWeeklyProgress::theCsvReadsBackAsTheTable()
{
    const auto dialog = openOn(threeWeeks());
    QVERIFY(dialog);
    // Through the button, its file dialog answered with a name without an extension.
    QPushButton *exportCsv = dialog->findChild<QPushButton *>(QStringLiteral("cmdExportCsv"));
    // Set up before the click, since click() does not return until the modal file dialog is
    // closed.
    uitest::WhenModal<QFileDialog> answer([this](QFileDialog *files) {
        files->selectFile(scratch_->file(QStringLiteral("anna-weeks")));
        static_cast<QDialog *>(files)->accept(); // QFileDialog keeps its own protected
    });
    exportCsv->click();
    QVERIFY(answer.ran());

    // The name chosen had no extension; reading "anna-weeks.csv" shows that the export added it.
    const std::optional<std::vector<std::vector<std::string>>> records
        = core::ParseCsv(scratch_->readFile(QStringLiteral("anna-weeks.csv")).toStdString());
    QVERIFY(records);
    // The CSV holds plain numbers where the table has formatted text: 0.75 for 75%, 2.2 for "2.2
    // s". A figure that does not exist is an empty field, not 0.
    const std::vector<std::vector<std::string>> expected {
        {"Week starting", "Answers", "Right", "Share right", "Facts fluent", "Median answer time (s)",
            "Timed Check right", "Timed Check asked"},
        {"2026-11-30", "4", "3", "0.75", "1", "2.2", "", ""},
        {"2026-12-07", "0", "0", "", "1", "", "", ""},
        {"2026-12-14", "3", "2", "0.67", "1", "2.0", "", ""},
    };
    QCOMPARE(*records, expected);
    QVERIFY(recorders().messages.empty());
}

void TestWeeklyProgress::aFileThatCannotBeWrittenIsToldWithTheReason_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("PDF") << true;
    QTest::newRow("CSV") << false;
}

void TestWeeklyProgress::aFileThatCannotBeWrittenIsToldWithTheReason()
{
    QFETCH(bool, pdf);
    const auto dialog = openOn(threeWeeks());
    QVERIFY(dialog);
    // The folder "gone" is never created, so opening the file fails whatever rights the user
    // running the test has.
    const QString path = scratch_->file(pdf ? QStringLiteral("gone/anna.pdf") : QStringLiteral("gone/anna.csv"));
    QVERIFY(pdf ? dialog->SavePdfTo(path) == 0 : !dialog->SaveCsvTo(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(recorders().messages.size(), std::size_t(1));
    const QStringList lines = QString::fromStdString(recorders().messages[0].text).split(QLatin1Char('\n'));
    // The message has three lines: what failed, the path, the reason. The reason is only checked
    // for not being blank, as its wording is not fixed here.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0],
        pdf ? QStringLiteral("The PDF file could not be saved:") : QStringLiteral("The CSV file could not be saved:"));
    QCOMPARE(lines[1], path);
    QVERIFY2(!lines[2].trimmed().isEmpty(), "no reason given");
    QCOMPARE(recorders().messages[0].icon, platform::MsgIcon::Exclamation);
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("lblStatus"))->text().contains(path));
}

void TestWeeklyProgress::anUnreadableLogIsToldWithTheReason()
{
    // A named pipe in place of the log would block a reader that waited for a writer.
    const QString log = scratch_->file(QStringLiteral("ANNA.ANS"));
    // The pipe has no writer, so a plain blocking open for reading would never return and the wait
    // below would run out after 5 seconds.
    QCOMPARE(::mkfifo(QFile::encodeName(log).constData(), 0600), 0);
    const WeeklyProgressDialog dialog("ANNA", log.toStdString());
    QSignalSpy shown(&dialog, &WeeklyProgressDialog::shown);
    QVERIFY(shown.wait(5000));
    QCOMPARE(recorders().messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(recorders().messages[0].text),
        QStringLiteral("The answer log could not be read:\n") + log
            + QStringLiteral("\nit is a named pipe, not an ordinary file"));
    // After the message the dialog falls back to the same text as for an empty log.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblEmpty"))->text(),
        QStringLiteral("No answers have been logged yet."));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestWeeklyProgress)
#include "tst_weeklyprogress.moc"
