// The progress grid's Fluency view: each fact's state as the pupil's answer log
// tells it, in colour, mark and words for screen readers; the Missed view left as
// it was; the log of the picked pupil; the fluency grid printed.

#include <algorithm>
#include <array>
#include <cmath>

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVector3D>

#include "core/answerlog.h"
#include "ui/learnprint.h"
#include "ui/progressgrid.h"
#include "uitestsupport.h"

using ui::Fluency;
using uitest::recorders;

namespace {

// An answer line of the log, as the practice writes it.
QByteArray answerLine(const char *day, const char *fact, const char *expected, bool right, int ms)
{
    // The five-string arg() fills %1 to %5 in one pass, and the second arg() puts the milliseconds
    // in the %6 that is left. A wrong answer is written with "0" as the answer given, so no
    // expected answer used here may itself be "0".
    return QStringLiteral("%1T09:00:00+00:00\ttable\t%2\t%3\t%4\t%5\t%6\n")
        .arg(QLatin1String(day), QLatin1String(fact), QLatin1String(expected),
            right ? QLatin1String(expected) : QLatin1String("0"),
            right ? QLatin1String("right") : QLatin1String("wrong"))
        .arg(ms)
        .toUtf8();
}

QByteArray answerLog(const QByteArray &lines)
{
    // The header must come first, on a line of its own. With no lines passed, the result is a log
    // that exists but holds no answers.
    return QByteArray(core::AnswerLogHeader) + '\n' + lines;
}

// A fact in each state, with the fluency time of 3 s:
//   7 x 8 right, then wrong: missed last time;
//   6 x 7 right three times, each slow: right but slow;
//   9 x 9 wrong once, then right 199 times, slow: right but slow, 99% right;
//   8 x 9 right, wrong, then right fast on two days: fluent, in box 3;
//   3 x 4 right fast on the days it fell due up to box 4, then slow: long-term;
//   2 x 5 the same, fast to the last: long-term, not just fluent;
//   19 / 7 wrong once: missed last time, never right.
QByteArray fiveStates()
{
    // Every line carries the time 09:00:00, so among answers of one day only their order in the
    // log tells which came last. Times of 3000 ms and less stand for fast answers here, those of
    // 4000 and more for slow ones. Several tests rest on the totals: 7 facts and 2 + 3 + 200 + 4 +
    // 5 + 5 + 1 = 220 answers.
    QByteArray lines = answerLine("2026-12-01", "7x8", "56", true, 1200)
        + answerLine("2026-12-02", "7x8", "56", false, 2500) + answerLine("2026-12-01", "6x7", "42", true, 5200)
        + answerLine("2026-12-01", "6x7", "42", true, 4000) + answerLine("2026-12-01", "6x7", "42", true, 4400)
        + answerLine("2026-12-01", "9x9", "81", false, 5000);
    // 199 right of 200 is 99.5%, which rounding to the nearest would show as 100%. With fewer
    // right answers the row "one miss in 200" would no longer test that.
    for (int i = 0; i < 199; ++i)
        lines += answerLine("2026-12-01", "9x9", "81", true, 5000);
    lines += answerLine("2026-11-29", "8x9", "72", true, 1500) + answerLine("2026-11-30", "8x9", "72", false, 4000)
        + answerLine("2026-12-01", "8x9", "72", true, 1800) + answerLine("2026-12-02", "8x9", "72", true, 2100);
    // The gaps between the days are 1, 3 and 7 days, and the next review is expected 14 days after
    // the last, on 2026-12-26. The fifth answer falls on the same day as the fourth, so it tests
    // that a slow extra answer neither ends the long-term state nor moves that date.
    lines += answerLine("2026-12-01", "3x4", "12", true, 1000) + answerLine("2026-12-02", "3x4", "12", true, 1100)
        + answerLine("2026-12-05", "3x4", "12", true, 900) + answerLine("2026-12-12", "3x4", "12", true, 1200)
        + answerLine("2026-12-12", "3x4", "12", true, 5000);
    lines += answerLine("2026-12-01", "2x5", "10", true, 1300) + answerLine("2026-12-02", "2x5", "10", true, 1000)
        + answerLine("2026-12-05", "2x5", "10", true, 1200) + answerLine("2026-12-12", "2x5", "10", true, 1500)
        + answerLine("2026-12-12", "2x5", "10", true, 1100);
    // A division fact is written with a colon, and its answer with quotient and remainder: 19 = 2
    // x 7 + 5 gives 2r5.
    lines += answerLine("2026-12-03", "19:7", "2r5", false, 3000);
    return lines;
}

// The pages of a PDF file and the size of its first page in points.
struct PdfFacts {
    // Stays 0 when the file cannot be opened, so a missing PDF fails the page count check.
    int pages = 0;
    // A default QSizeF is -1 by -1, so a file with no page box found cannot pass for any real
    // paper size.
    QSizeF firstPage;
};

// Searches the raw bytes for page entries instead of parsing the PDF, which works as long as the
// page dictionaries are written uncompressed.
PdfFacts readPdf(const QString &path)
{
    QFile file(path);
    PdfFacts facts;
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // decoding.
    const QString text = QString::fromLatin1(file.readAll());
    // The lookahead keeps "/Type /Pages", the node of the page tree, from being counted as a page,
    // along with any longer name that begins with "Page".
    facts.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
    // Takes the first box in the file, and only one whose origin is 0 0, so the two captured
    // numbers are width and height directly.
    const QRegularExpressionMatch box
        = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")).match(text);
    if (box.hasMatch())
        facts.firstPage = QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble());
    return facts;
}

// What a cell shows and says, to tell two views of a grid apart.
QStringList cellFaces(QTableWidget *table)
{
    QStringList faces;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // item() gives null for a cell that was never set, so the grid must have filled every
            // cell before this is called.
            const QTableWidgetItem *cell = table->item(row, column);
            // Text, both colours, tool tip and the screen reader's words are joined into one
            // string per cell, row by row, so comparing two lists finds a change in any of them.
            faces << cell->text() + QLatin1Char('|') + cell->background().color().name() + QLatin1Char('|')
                    + cell->foreground().color().name() + QLatin1Char('|') + cell->toolTip() + QLatin1Char('|')
                    + cell->data(Qt::AccessibleTextRole).toString();
        }
    }
    return faces;
}

// A colour as seen with a kind of colour blindness (Machado, Oliveira and
// Fernandes 2009, full severity), in sRGB 0 to 255.
QVector3D seenAs(const QColor &colour, const QString &vision)
{
    // Each matrix is stored row by row: three factors for the red that is seen, then for green,
    // then for blue. Every row adds up to 1 but for rounding, so greys and white stay as they are.
    static const QMap<QString, std::array<float, 9>> matrices {
        {QStringLiteral("normal"), {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {QStringLiteral("protanopia"),
            {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f}},
        {QStringLiteral("deuteranopia"),
            {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f}},
        {QStringLiteral("tritanopia"),
            {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f}},
    };
    // Undoes the sRGB curve, since the matrices apply to linear light and not to the stored 0 to
    // 255 values.
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Puts the sRGB curve back. The clamp is needed because the matrices can leave the range 0 to
    // 1: full yellow under protanopia gives a red of 0.152 + 1.053 = 1.205, which becomes 1 and so
    // 255, and pure red gives a blue of -0.004, which becomes 0.
    auto gamma = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        return float(255 * (v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055));
    };
    // The name must be one of the keys above. Any other yields a matrix of zeros, which turns
    // every colour black and makes all distances 0.
    const std::array<float, 9> &m = matrices[vision];
    const double r = linear(colour.red()), g = linear(colour.green()), b = linear(colour.blue());
    return QVector3D(gamma(m[0] * r + m[1] * g + m[2] * b), gamma(m[3] * r + m[4] * g + m[5] * b),
        gamma(m[6] * r + m[7] * g + m[8] * b));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. init() and cleanup() run around every single row, so no row sees files
// left by another.
class TestFluency : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    void init();
    // Runs after a failed test too. The windows are locals of the test functions, so they are gone
    // before their scratch files are.
    void cleanup() { scratch_.reset(); }

    void eachFactShowsItsState_data();
    void eachFactShowsItsState();
    void statesAreToldApartWithoutTheirColours_data();
    void statesAreToldApartWithoutTheirColours();
    void switchingViewsKeepsTheMissedView();
    void viewListIsATabStopWithAnAccessKey();
    void pickedPupilWithoutAnswersIsNeverAnswered_data();
    void pickedPupilWithoutAnswersIsNeverAnswered();
    void fluencyGridPrintsItsPages_data();
    void fluencyGridPrintsItsPages();
    void printDialogSavesTheFluencyGrid();

private:
    // The window on screen and active, with the signed-in pupil's figures in it.
    static bool showGrid(ui::ProgressGrid &grid)
    {
        // The spy is set up before show(), so a signal sent while the window is still opening is
        // not lost.
        QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
        grid.show();
        // The tests drive the window by keys and focus, which need it to be the active one.
        if (!QTest::qWaitForWindowActive(&grid))
            return false;
        // wait() only notices signals still to come, so one that has already arrived is looked for
        // first. The pupil's files must be written before this is called, or the figures shown
        // will lack them.
        return shown.count() > 0 || shown.wait(5000);
    }
    // The Fluency view picked as a pupil picks it: Alt+V, then the next entry.
    static void pickFluencyView(ui::ProgressGrid &grid)
    {
        // Needs an active window, so showGrid() comes first. The Down key goes to whichever widget
        // has the focus after Alt+V, so this also fails if the access key does not reach the view
        // list.
        QTest::keyClick(&grid, Qt::Key_V, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

void TestFluency::init()
{
    // Signs in ANNA with a single miss on file, 7 x 8 answered with 54. No answer log is written
    // here: each test adds the one it needs, and without it ANNA has none.
    scratch_ = std::make_unique<uitest::ScratchState>();
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "7 x 8 = 56\t ***>  Your answer was  (54)\r\n");
    // The program state is global, so it is set again for each row, and the path must point into
    // the new scratch folder.
    core::State().UserName = "ANNA";
    core::State().UserFilePath = scratch_->file(QStringLiteral("ANNA.MIS")).toStdString();
}

void TestFluency::eachFactShowsItsState_data()
{
    // Rows and columns count from 0, so a fact sits one below its numbers: row 6, column 7 is 7 x
    // 8.
    QTest::addColumn<QString>("gridName");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("said");
    QTest::newRow("never answered") << "grdTimes" << 0 << 0 << int(Fluency::NeverAnswered) << "1"
                                    << "1 x 1: never answered";
    // 7 x 8 has answers in the log but 8 x 7 has none, so this fails if the two orders were ever
    // merged.
    QTest::newRow("the other order is another fact") << "grdTimes" << 7 << 6 << int(Fluency::NeverAnswered) << "56"
                                                     << "8 x 7: never answered";
    // The median takes only the right answers: 1200 ms alone gives 1.2 s, while counting the wrong
    // 2500 ms as well would give about 1.9 s. A miss on 2026-12-02 brings the review on the next
    // day.
    QTest::newRow("missed last time")
        << "grdTimes" << 6 << 7 << int(Fluency::MissedLastTime) << "56"
        << "7 x 8: missed last time, 2 answers, 50% right, median 1.2 s, next review 2026-12-03";
    // The times 5200, 4000 and 4400 ms sort to 4000, 4400, 5200, so the middle one is 4.4 s.
    QTest::newRow("right but slow")
        << "grdTimes" << 5 << 6 << int(Fluency::RightButSlow) << "42"
        << "6 x 7: right but slow, 3 answers, 100% right, median 4.4 s, next review 2026-12-02";
    QTest::newRow("one miss in 200 is not 100%")
        << "grdTimes" << 8 << 8 << int(Fluency::RightButSlow) << "81"
        << "9 x 9: right but slow, 200 answers, 99% right, median 5.0 s, next review 2026-12-02";
    // Three right of four is 75%, and the median of 1500, 1800 and 2100 ms is 1.8 s. The review is
    // due 7 days after the last answer.
    QTest::newRow("fluent") << "grdTimes" << 7 << 8 << int(Fluency::Fluent) << "72"
                            << "8 x 9: fluent, 4 answers, 75% right, median 1.8 s, next review 2026-12-09";
    // Sorted, the times are 900, 1000, 1100, 1200 and 5000 ms, so the slow last answer leaves the
    // median at 1.1 s.
    QTest::newRow("long-term, though slow last time")
        << "grdTimes" << 2 << 3 << int(Fluency::LongTerm) << "12"
        << "3 x 4: long-term, 5 answers, 100% right, median 1.1 s, next review 2026-12-26";
    QTest::newRow("long-term, fluent too")
        << "grdTimes" << 1 << 4 << int(Fluency::LongTerm) << "10"
        << "2 x 5: long-term, 5 answers, 100% right, median 1.2 s, next review 2026-12-26";
    // The dividend picks the row and the divisor the column: row 18, column 6 is 19 divided by 7.
    // With no right answer there is no median, so other words take its place.
    QTest::newRow("division, never right")
        << "grdDivision" << 18 << 6 << int(Fluency::MissedLastTime) << "2r5"
        << "19 \u00F7 7: missed last time, 1 answer, 0% right, no right answer yet, next review 2026-12-04";
}

void TestFluency::eachFactShowsItsState()
{
    QFETCH(QString, gridName);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, state);
    QFETCH(QString, answer);
    QFETCH(QString, said);
    // The log has to be in place before the grid is shown, as the grid reads it for the signed-in
    // pupil.
    scratch_->writeFile(QStringLiteral("ANNA.ANS"), answerLog(fiveStates()));
    ui::ProgressGrid grid;
    QVERIFY(showGrid(grid));
    pickFluencyView(grid);
    QCOMPARE(grid.view(), ui::ProgressGrid::View::Fluency);

    auto *table = grid.findChild<QTableWidget *>(gridName);
    const ui::FluencyBand &band = ui::FluencyBandOf(Fluency(state));
    const QTableWidgetItem *cell = table->item(row, column);
    QCOMPARE(cell->background().color(), band.color);
    QCOMPARE(cell->foreground().color(), band.text);
    QCOMPARE(cell->text(), QString::fromUtf8(band.mark));
    QCOMPARE(cell->data(Qt::AccessibleTextRole).toString(), said);
    QString tip = said;
    // The tool tip is the spoken text with the answer put in before the first colon: "7 x 8:
    // missed last time, ..." becomes "7 x 8 = 56: missed last time, ...".
    QCOMPARE(cell->toolTip(), tip.insert(said.indexOf(QLatin1Char(':')), QStringLiteral(" = ") + answer));
    // What a screen reader reads of the cell.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    // Either pointer may be null, so both are checked before the cell is asked for.
    QVERIFY(view && view->tableInterface());
    QAccessibleInterface *readCell = view->tableInterface()->cellAt(row, column);
    QVERIFY(readCell);
    QCOMPARE(readCell->text(QAccessible::Name), said);
}

// Each state has its own colour, apart from the others and from the white of
// "Never missed" also as colour-blind eyes see them, and its own mark.
void TestFluency::statesAreToldApartWithoutTheirColours_data()
{
    QTest::addColumn<QString>("vision");
    for (const char *vision : {"normal", "protanopia", "deuteranopia", "tritanopia"})
        QTest::newRow(vision) << QString::fromLatin1(vision);
}

void TestFluency::statesAreToldApartWithoutTheirColours()
{
    QFETCH(QString, vision);
    // The list starts with the white of the Missed view, so each fluency colour is measured
    // against it as well as against the others.
    QList<QPair<QString, QColor>> colours {{QStringLiteral("Never missed"), ui::BandOf(0).color}};
    QSet<QString> marks;
    for (const ui::FluencyBand &band : ui::FluencyBands()) {
        colours.append({QString::fromLatin1(band.label), band.color});
        marks.insert(QString::fromUtf8(band.mark));
    }
    // A set drops duplicates, so its size matches the number of states only if no two share a
    // mark.
    QCOMPARE(marks.size(), ui::FluencyCount);
    // Starting j at i + 1 compares each pair once and never a colour with itself.
    for (qsizetype i = 0; i < colours.size(); ++i) {
        for (qsizetype j = i + 1; j < colours.size(); ++j) {
            // The distance is a straight line through red, green and blue, each 0 to 255, so black
            // and white are about 442 apart and 40 is the least allowed.
            const float apart = seenAs(colours[i].second, vision).distanceToPoint(seenAs(colours[j].second, vision));
            QVERIFY2(apart >= 40,
                qPrintable(QStringLiteral("%1 and %2: %3 apart").arg(colours[i].first, colours[j].first).arg(apart)));
        }
    }
}

// The window opens in the Missed view, and going to the Fluency view and back
// leaves every cell, the key and the summary as they were.
void TestFluency::switchingViewsKeepsTheMissedView()
{
    // The last line has no tabs and so is no answer. It must be counted as unreadable in the
    // summary without spoiling the 220 answers before it.
    scratch_->writeFile(QStringLiteral("ANNA.ANS"), answerLog(fiveStates() + "scribbled\n"));
    ui::ProgressGrid grid;
    QVERIFY(showGrid(grid));
    auto *times = grid.findChild<QTableWidget *>(QStringLiteral("grdTimes"));
    auto *division = grid.findChild<QTableWidget *>(QStringLiteral("grdDivision"));
    auto *summary = grid.findChild<QLabel *>(QStringLiteral("lblSummary"));
    auto *keyMissed = grid.findChild<QWidget *>(QStringLiteral("keyMissed"));
    auto *keyFluency = grid.findChild<QWidget *>(QStringLiteral("keyFluency"));
    QCOMPARE(grid.findChild<QComboBox *>(QStringLiteral("cboView"))->currentText(), QString("Missed"));
    QCOMPARE(grid.view(), ui::ProgressGrid::View::Missed);
    QCOMPARE(times->item(6, 7)->data(Qt::AccessibleTextRole).toString(), QString("7 x 8: missed once"));
    QVERIFY(keyMissed->isVisible());
    QVERIFY(!keyFluency->isVisible());
    // Taken before the first switch, as these are what the cells and summary are compared with
    // after coming back.
    const QStringList missedTimes = cellFaces(times);
    const QStringList missedDivision = cellFaces(division);
    const QString missedSummary = summary->text();

    pickFluencyView(grid);
    QCOMPARE(grid.view(), ui::ProgressGrid::View::Fluency);
    QVERIFY(!keyMissed->isVisible());
    QVERIFY(keyFluency->isVisible());
    QCOMPARE(times->item(6, 7)->data(Qt::AccessibleTextRole).toString(),
        QString("7 x 8: missed last time, 2 answers, 50% right, median 1.2 s, next review 2026-12-03"));
    // Fluent is 8 x 9; long-term are 3 x 4 and 2 x 5; right but slow are 6 x 7 and 9 x 9; missed
    // last time are 7 x 8 and 19 / 7. Together they make up the 7 facts of the log.
    QCOMPARE(summary->text(),
        QString("Answers: 220.  Fluent 1, long-term 2, right but slow 2, missed last time 2.  Unreadable lines: 1."));
    // Accessibility is switched on only while the objects are searched for missing names, here
    // with the Fluency view and its key on show.
    QAccessible::setActive(true);
    const QStringList unnamed = uitest::unnamedAccessibleObjects(&grid);
    QAccessible::setActive(false);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));

    // The focus is still on the view list, so Up goes back to the entry before, Missed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(grid.view(), ui::ProgressGrid::View::Missed);
    QVERIFY(keyMissed->isVisible());
    QVERIFY(!keyFluency->isVisible());
    QCOMPARE(cellFaces(times), missedTimes);
    QCOMPARE(cellFaces(division), missedDivision);
    QCOMPARE(summary->text(), missedSummary);
}

// Tab reaches the view list right after the pupil's, and Alt+V from anywhere.
void TestFluency::viewListIsATabStopWithAnAccessKey()
{
    ui::ProgressGrid grid;
    QVERIFY(showGrid(grid));
    auto *pupil = grid.findChild<QComboBox *>(QStringLiteral("cboPupil"));
    auto *view = grid.findChild<QComboBox *>(QStringLiteral("cboView"));
    auto *tabs = grid.findChild<QTabWidget *>(QStringLiteral("tabGrids"));
    auto *table = grid.findChild<QTableWidget *>(QStringLiteral("grdTimes"));
    QPushButton *close = grid.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    pupil->setFocus();
    // The focus may arrive a little later than the call, so this waits for it before the first Tab
    // is sent.
    QTRY_COMPARE(QApplication::focusWidget(), pupil);
    QWidgetList stops;
    // Tab is pressed until the focus is back on the pupil list. The limit of 20 stops the loop if
    // the focus never returns there, and the comparison below then fails.
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
    } while (stops.size() < 20 && stops.last() != pupil);
    // The order counts as well as the members, and the pupil list at the end shows that the circle
    // closes.
    QCOMPARE(stops,
        (QWidgetList {
            view, tabs->tabBar(), table, grid.findChild<QPushButton *>(QStringLiteral("cmdWeeks")), close, pupil}));

    // Alt+V is tried from inside the table, a widget that takes key presses itself.
    table->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), view);
}

// Both files are those of the pupil picked: one without answers shows every fact
// never answered, whatever the pupil before had answered; a log that cannot be
// read is told, with the file.
void TestFluency::pickedPupilWithoutAnswersIsNeverAnswered_data()
{
    QTest::addColumn<QString>("log"); // ANNA's: none, "header", or "folder" (not a file)
    QTest::newRow("no log") << "none";
    QTest::newRow("a log of no answers") << "header";
    QTest::newRow("a folder in the log's place") << "folder";
}

void TestFluency::pickedPupilWithoutAnswersIsNeverAnswered()
{
    QFETCH(QString, log);
    scratch_->writeFile(QStringLiteral("BOB.MIS"), QByteArray());
    // BOB gets the full log and ANNA at most an empty one, so anything of BOB's left behind after
    // the switch would show in ANNA's cells.
    scratch_->writeFile(QStringLiteral("BOB.ANS"), answerLog(fiveStates()));
    if (log == QLatin1String("header"))
        scratch_->writeFile(QStringLiteral("ANNA.ANS"), answerLog({}));
    else if (log == QLatin1String("folder"))
        QVERIFY(QDir(scratch_->path()).mkdir(QStringLiteral("ANNA.ANS")));
    ui::ProgressGrid grid;
    QVERIFY(showGrid(grid));
    pickFluencyView(grid);
    auto *pupil = grid.findChild<QComboBox *>(QStringLiteral("cboPupil"));
    auto *times = grid.findChild<QTableWidget *>(QStringLiteral("grdTimes"));
    auto *division = grid.findChild<QTableWidget *>(QStringLiteral("grdDivision"));
    // Set up after the first showing, so the waits below are for the changes of pupil and not for
    // the opening.
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    pupil->setCurrentIndex(pupil->findText(QStringLiteral("BOB")));
    QVERIFY(shown.wait(5000));
    QCOMPARE(times->item(7, 8)->background().color(), ui::FluencyBandOf(Fluency::Fluent).color);
    QCOMPARE(grid.states().All().size(), std::size_t(7));
    // ANNA was already shown once when the window opened, so messages from then are dropped and
    // only those of the second showing are counted.
    recorders().messages.clear();

    pupil->setCurrentIndex(pupil->findText(QStringLiteral("ANNA")));
    QVERIFY(shown.wait(5000));
    QVERIFY(grid.states().All().empty());
    // The miss of 7 x 8 comes from ANNA's other file, BOB's being empty, so this shows that both
    // files changed with the pupil.
    QCOMPARE(grid.tallies().Count(core::Fact::Times(7, 8)), 1);
    const QColor never = ui::FluencyBandOf(Fluency::NeverAnswered).color;
    for (QTableWidget *table : {times, division}) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *cell = table->item(row, column);
                QVERIFY2(cell->background().color() == never
                        && cell->data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral(": never answered")),
                    qPrintable(cell->data(Qt::AccessibleTextRole).toString()));
            }
        }
    }
    // Only the unreadable log brings a message, and exactly one. A log that is absent or holds
    // just its header is a normal case and stays silent.
    if (log == QLatin1String("folder")) {
        QCOMPARE(int(recorders().messages.size()), 1);
        QVERIFY2(QString::fromStdString(recorders().messages[0].text).contains(QStringLiteral("ANNA.ANS")),
            recorders().messages[0].text.c_str());
    } else {
        QVERIFY(recorders().messages.empty());
    }
}

void TestFluency::fluencyGridPrintsItsPages_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("letter");
    QTest::newRow("every state, A4") << true << false;
    QTest::newRow("every state, Letter") << true << true;
    QTest::newRow("no answers, A4") << false << false;
}

// A page for times and one for division, on the paper picked.
void TestFluency::fluencyGridPrintsItsPages()
{
    QFETCH(bool, answered);
    QFETCH(bool, letter);
    ui::PrintJob job;
    job.kind = ui::PrintJob::Kind::FluencyGrid;
    job.paper = letter ? QPageSize::Letter : QPageSize::A4;
    job.pupil = "ANNA";
    if (answered) {
        // The text ends in a newline, so split() leaves an empty last piece, which is skipped. The
        // lines go in one by one without the log's header.
        for (const QByteArray &line : fiveStates().split('\n')) {
            if (!line.isEmpty())
                job.states.AddLine(line.toStdString());
        }
    }
    QCOMPARE(job.states.All().size(), std::size_t(answered ? 7 : 0));
    const QString path = scratch_->file(QStringLiteral("fluency.pdf"));
    // The count that WritePdf() returns is checked here, and the pages really in the file are
    // counted separately below.
    QCOMPARE(ui::WritePdf(path, job), 2);
    const PdfFacts pdf = readPdf(path);
    QCOMPARE(pdf.pages, 2);
    // Sizes are in points, 72 to the inch: Letter is 8.5 x 11 inches, so 612 x 792, and A4 is 210
    // x 297 mm, about 595.3 x 841.9. The tolerance of 1.5 leaves room for such rounding.
    const QSizeF paper = letter ? QSizeF(612, 792) : QSizeF(595, 842);
    QVERIFY2(qAbs(pdf.firstPage.width() - paper.width()) < 1.5 && qAbs(pdf.firstPage.height() - paper.height()) < 1.5,
        qPrintable(QStringLiteral("%1 x %2").arg(pdf.firstPage.width()).arg(pdf.firstPage.height())));
}

// The dialog offers the fluency grid after the choices it had, with no table or
// level to pick, and saves the signed-in pupil's.
void TestFluency::printDialogSavesTheFluencyGrid()
{
    scratch_->writeFile(QStringLiteral("ANNA.ANS"), answerLog(fiveStates()));
    ui::PrintDialog print;
    auto *what = print.findChild<QComboBox *>(QStringLiteral("cboWhat"));
    QStringList choices;
    for (int i = 0; i < what->count(); ++i)
        choices << what->itemText(i);
    // The whole list is compared in order, so a new choice put anywhere but at the end would be
    // noticed.
    QCOMPARE(choices,
        (QStringList {"Missed questions worksheet, with answers", "Progress grid", "Times table", "Division table",
            "Fluency grid"}));
    what->setCurrentIndex(ui::PrintDialog::FluencyGridItem);
    QVERIFY(!print.findChild<QSpinBox *>(QStringLiteral("spnTable"))->isEnabled());
    QVERIFY(!print.findChild<QComboBox *>(QStringLiteral("cboLevel"))->isEnabled());
    ui::PrintJob job;
    QVERIFY(print.MakeJob(job));
    QCOMPARE(job.kind, ui::PrintJob::Kind::FluencyGrid);
    QCOMPARE(job.pupil, std::string("ANNA"));
    // 8 x 9 is fluent only in the full log, so this shows that the job carries ANNA's answers,
    // judged by the fluency time the job itself holds.
    QCOMPARE(ui::FluencyOf(job.states.Of(core::Fact::Times(8, 9)), job.states.FluencyMs()), Fluency::Fluent);

    const QString path = scratch_->file(QStringLiteral("grid.pdf"));
    print.SaveTo(path);
    QCOMPARE(readPdf(path).pages, 2);
    // The path is shown with the separators of the platform, so the expected text is converted in
    // the same way.
    QCOMPARE(print.findChild<QLabel *>(QStringLiteral("lblStatus"))->text(),
        QStringLiteral("Saved %1 (2 pages).").arg(QDir::toNativeSeparators(path)));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFluency)
#include "tst_fluency.moc"
