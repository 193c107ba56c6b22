/*
 * Qt tests that drive the teacher's dialogs against pupil files written into a scratch folder,
 * then check the tables, labels and files that result. Tests that read the overview table follow
 * one order: writeClass puts the files in place, the dialog is built, and openOverview waits for
 * its signal before a cell is read. Where an action opens a modal window, a uitest::WhenModal is
 * set up beforehand, because its callback has to work that window and close it. The class facts
 * tests go through the file instead: one dialog saves it, and a newly built dialog or grid has to
 * show what it says.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>

#include "core/answerlog.h"
#include "core/classfacts.h"
#include "core/csv.h"
#include "core/pupilsettings.h"
#include "core/startup.h"
#include "ui/classfactsdialog.h"
#include "ui/classoverview.h"
#include "ui/factgrid.h"
#include "ui/learnprint.h"
#include "ui/progressgrid.h"
#include "ui/pupilsettingsdialog.h"
#include "ui/weeklyprogress.h"
#include "uitestsupport.h"

// The teacher's windows with nobody signed in, as in the teacher's start: the
// class overview from the answer logs, a row's grid, its CSV, and the class's facts.
class TestClassOverview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    // Qt Test calls init before and cleanup after each test function, and again for each data row,
    // so a row starts with a new ScratchState and not with the files of the row before.
    void init() { scratch_ = std::make_unique<uitest::ScratchState>(); }
    void cleanup() { scratch_.reset(); }

    void overviewShowsEachPupilsFigures();
    // Qt Test runs a slot ending in _data first, to fill the table for the slot of the same name,
    // which then runs once per row. Renaming one means renaming the other.
    void anyColumnSortsFromTheKeyboard_data();
    void anyColumnSortsFromTheKeyboard();
    void aRowOpensThatPupilsGrid();
    void theOverviewExportsAsCsvInItsOrder();
    void theTeacherSetsAPupilsSettingsFromTheOverview();
    void classFactsAreChosenSavedAndOutlined();
    void aDamagedClassFactsFileIsToldAndEveryFactCounts();
    void everyAccessKeyOfTheTeachersWindowsIsItsOwn_data();
    void everyAccessKeyOfTheTeachersWindowsIsItsOwn();

private:
    // These helpers are not slots, so Qt Test does not run them as tests.
    void writeClass();
    void openOverview(ui::ClassOverviewDialog &overview);
    QStringList column(QTableWidget *table, int c) const;

    std::unique_ptr<uitest::ScratchState> scratch_;
};

namespace {

// Builds one log line through the program's own formatter, so the tests follow the log format if
// it changes. A wrong answer is typed as "1", so a fact whose expected answer is 1 cannot be
// logged as a miss with this helper. Times(7, 8) works, as it expects 56.
std::string line(core::Day day, const core::Fact &fact, bool right, std::int64_t ms)
{
    core::LoggedAnswer answer;
    answer.when = core::DayText(day) + "T09:30:00+01:00";
    answer.kind = core::PracticeKind::Table;
    answer.fact = fact;
    answer.expected = fact.ExpectedAnswer();
    answer.typed = right ? answer.expected : "1";
    answer.right = right;
    answer.ms = ms;
    return core::FormatAnswerLine(answer);
}

// Puts the header line first and ends every line with a newline. Lines go in unchecked, which is
// how writeClass gets a damaged one into CARL's log.
QByteArray logOf(const std::vector<std::string> &lines)
{
    QByteArray bytes = QByteArray(core::AnswerLogHeader) + "\n";
    for (const std::string &one : lines)
        bytes += QByteArray::fromStdString(one) + "\n";
    return bytes;
}

} // namespace

// ANNA practised a lot this week; CARL less, long ago, with a damaged line; BEN never.
void TestClassOverview::writeClass()
{
    const core::Day today = core::TodayLocal();
    std::vector<std::string> anna;
    // Wrong for i = 0, 2, 4 and 6, right for 1, 3, 5, 7, 8 and 9: four misses, six right answers,
    // and right answers at the end, which the fluent count relies on.
    for (int i = 0; i < 10; ++i)
        anna.push_back(line(today - 1, core::Fact::Times(7, 8), !(i < 8 && i % 2 == 0), 1200));
    // One slow miss, dated today. It makes 6 x 7 the second most missed fact and today ANNA's last
    // day of practice.
    anna.push_back(line(today, core::Fact::Times(6, 7), false, 60000));
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), QByteArray());
    scratch_->writeFile(QStringLiteral("ANNA.ANS"), logOf(anna));
    // BEN has a .MIS file and no log, and must still get a row.
    scratch_->writeFile(QStringLiteral("BEN.MIS"), QByteArray());
    scratch_->writeFile(QStringLiteral("CARL.MIS"), QByteArray());
    scratch_->writeFile(QStringLiteral("CARL.ANS"),
        logOf({line(today - 30, core::Fact::Times(3, 4), true, 800),
            line(today - 2, core::Fact::Times(3, 4), true, 900), "a scribbled line"}));
}

// The spy is connected after the dialog is built, so this relies on shown being emitted later,
// from the event loop that wait runs. The dialog need not be visible: most callers never call
// show. The wait gives up after five seconds.
void TestClassOverview::openOverview(ui::ClassOverviewDialog &overview)
{
    QSignalSpy shown(&overview, &ui::ClassOverviewDialog::shown);
    QVERIFY(shown.wait(5000));
}

// Reads a column from top to bottom as the table stands now, so after a sort the result is in the
// sorted order. Every row must have an item in that column.
QStringList TestClassOverview::column(QTableWidget *table, int c) const
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, c)->text();
    return cells;
}

void TestClassOverview::overviewShowsEachPupilsFigures()
{
    writeClass();
    ui::ClassOverviewDialog overview;
    openOverview(overview);
    QTableWidget *table = overview.table();
    using D = ui::ClassOverviewDialog;
    QCOMPARE(column(table, D::PupilColumn), (QStringList {"ANNA", "BEN", "CARL"}));
    // CARL's log holds two readable answers, but the one from 30 days ago is not counted here,
    // only the one from two days ago. The old one still matters for the fluent count below, which
    // needs two right answers to 3 x 4.
    QCOMPARE(column(table, D::AnswersColumn), (QStringList {"11", "0", "1"}));
    // ANNA: 10 x 1.2 s + 60 s = 72 s.
    QCOMPARE(column(table, D::MinutesColumn),
        (QStringList {
            QLocale().toString(1.2, 'f', 1), QLocale().toString(0.0, 'f', 1), QLocale().toString(0.0, 'f', 1)}));
    // ANNA: 6 of 11 right; BEN answered nothing.
    QCOMPARE(column(table, D::RightColumn), (QStringList {"55%", "", "100%"}));
    // ANNA's 7 x 8 ended on two right answers in time; CARL's 3 x 4 too.
    QCOMPARE(column(table, D::FluentCoreColumn), (QStringList {"1 of 144", "0 of 144", "1 of 144"}));
    QCOMPARE(table->item(1, D::LastPracticeColumn)->text(), QString());
    QVERIFY(!table->item(0, D::LastMissColumn)->text().isEmpty());
    // The most often missed fact comes first: four misses of 7 x 8, then one of 6 x 7.
    QCOMPARE(table->item(0, D::MostMissedColumn)->text(), QString("7 x 8 (4),  6 x 7 (1)"));
    QCOMPARE(column(table, D::LogColumn), (QStringList {"", "no answers yet", "1 unreadable line"}));
}

void TestClassOverview::anyColumnSortsFromTheKeyboard_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("order");
    using D = ui::ClassOverviewDialog;
    QTest::newRow("answers, most first") << int(D::AnswersColumn) << true << QStringList {"ANNA", "CARL", "BEN"};
    // A sort by the text shown would put "100%" before "55%", so this row fails unless the column
    // sorts by number. BEN's empty cell comes before both.
    QTest::newRow("share right: none first, 55% before 100%")
        << int(D::RightColumn) << false << QStringList {"BEN", "ANNA", "CARL"};
    QTest::newRow("last practice, latest first")
        << int(D::LastPracticeColumn) << true << QStringList {"ANNA", "CARL", "BEN"};
    // BEN and CARL both show 0.0 in this column. CARL's one counted answer took 0.9 s, which is
    // 0.015 minutes.
    QTest::newRow("minutes, least first") << int(D::MinutesColumn) << false << QStringList {"BEN", "CARL", "ANNA"};
    QTest::newRow("pupil, descending") << int(D::PupilColumn) << true << QStringList {"CARL", "BEN", "ANNA"};
}

void TestClassOverview::anyColumnSortsFromTheKeyboard()
{
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QStringList, order);
    writeClass();
    ui::ClassOverviewDialog overview;
    openOverview(overview);
    auto *sortBy = overview.findChild<QComboBox *>(QStringLiteral("cboSortBy"));
    auto *down = overview.findChild<QCheckBox *>(QStringLiteral("chkDescending"));
    QVERIFY(sortBy && down);
    // The direction is set before the column is chosen, so that the sort set off by activated
    // finds it in place.
    down->setChecked(descending);
    sortBy->setCurrentIndex(column);
    // setCurrentIndex does not emit activated, which QComboBox keeps for a choice by the user, so
    // the test emits it. The position in the box is taken to be the column number.
    emit sortBy->activated(column);
    // The fetched int named column hides the member function, hence this->.
    QCOMPARE(this->column(overview.table(), ui::ClassOverviewDialog::PupilColumn), order);
    // The header shows what the keys chose.
    QCOMPARE(overview.table()->horizontalHeader()->sortIndicatorSection(), column);
}

void TestClassOverview::aRowOpensThatPupilsGrid()
{
    writeClass();
    ui::ClassOverviewDialog overview;
    // Shown here, unlike in the other overview tests, because the table has to take the focus and
    // a key press.
    overview.show();
    openOverview(overview);
    QTableWidget *table = overview.table();
    table->setFocus();
    // Row 2 is CARL in the order the overview opens with: ANNA, BEN, CARL.
    table->setCurrentCell(2, 0);
    QString shownPupil;
    // Reads the pupil while the grid is open, then closes it with reject so that its modal loop
    // ends.
    uitest::WhenModal<ui::ProgressGrid> grid([&shownPupil](ui::ProgressGrid *opened) {
        shownPupil = opened->findChild<QComboBox *>(QStringLiteral("cboPupil"))->currentText();
        opened->reject();
    });
    QTest::keyClick(table, Qt::Key_Return);
    // Retries while events are processed, so the grid may also open after keyClick has returned.
    QTRY_VERIFY(grid.ran());
    QCOMPARE(shownPupil, QString("CARL"));
}

void TestClassOverview::theOverviewExportsAsCsvInItsOrder()
{
    writeClass();
    ui::ClassOverviewDialog overview;
    openOverview(overview);
    // Sorted by 11, 1 and 0 answers, the order is ANNA, CARL, BEN, which differs from the opening
    // order. The records below can only match if the export follows the table.
    overview.table()->sortByColumn(ui::ClassOverviewDialog::AnswersColumn, Qt::DescendingOrder);
    const QString path = scratch_->file(QStringLiteral("class.csv"));
    // SaveCsvTo returns the reason for a failure, and an empty string when the file was written.
    QCOMPARE(overview.SaveCsvTo(path), QString());
    const auto records = core::ParseCsv(scratch_->readFile(QStringLiteral("class.csv")).toStdString());
    QVERIFY(records);
    // One header record and three pupils.
    QCOMPARE(records->size(), std::size_t(4));
    QCOMPARE((*records)[0][0], std::string("Pupil"));
    QCOMPARE((*records)[1][0], std::string("ANNA"));
    QCOMPARE((*records)[1][1], std::string("11"));
    // The comma belongs to the cell, so the export has to quote it for the parser to give back one
    // field. The table shows two spaces after that comma, the file has one.
    QCOMPARE((*records)[1][9], std::string("7 x 8 (4), 6 x 7 (1)"));
    QCOMPARE((*records)[2][0], std::string("CARL"));
    QCOMPARE((*records)[3][0], std::string("BEN"));
    // Dates as ISO dates whatever the locale.
    QCOMPARE((*records)[1][7], core::DayText(core::TodayLocal()));

    // A folder that is not there: the reason, nothing written.
    QVERIFY(!overview.SaveCsvTo(scratch_->file(QStringLiteral("nowhere/class.csv"))).isEmpty());
}

// In the teacher's start: CARL's time per question set to no limit, and his
// answers left exactly as they were.
void TestClassOverview::theTeacherSetsAPupilsSettingsFromTheOverview()
{
    writeClass();
    // Kept from before the dialog opens, to compare byte for byte at the end.
    const QByteArray carlsLog = scratch_->readFile(QStringLiteral("CARL.ANS"));
    core::SetTeacherStart(true);
    ui::ClassOverviewDialog overview;
    openOverview(overview);
    // Starts as a text that is not empty, so the check for an empty result fails if the callback
    // never runs.
    QString saved = QStringLiteral("not saved");
    uitest::WhenModal<ui::PupilSettingsDialog> settings([&saved](ui::PupilSettingsDialog *dialog) {
        core::PupilSettings chosen = dialog->Chosen();
        chosen.checkSeconds = core::NoTimeLimit;
        dialog->Choose(chosen);
        saved = dialog->cmdSave_Click();
        dialog->accept();
    });
    overview.OpenSettings(2);
    // Both flags are put back before the first check, because a failing check returns from the
    // function at once and would leave them set for the tests that follow.
    core::SetTeacherStart(false);
    core::SetReadOnlyStart(false);
    QVERIFY(settings.ran());
    QCOMPARE(saved, QString());
    // The path tells which pupil is meant. The settings are not kept in that file: CARL.MIS is
    // still empty at the end.
    const core::PupilSettingsRead read
        = core::ReadPupilSettings(scratch_->file(QStringLiteral("CARL.MIS")).toStdString());
    QVERIFY(read.found);
    QCOMPARE(read.settings.checkSeconds, core::NoTimeLimit);
    QCOMPARE(scratch_->readFile(QStringLiteral("CARL.ANS")), carlsLog);
    QCOMPARE(scratch_->readFile(QStringLiteral("CARL.MIS")), QByteArray());
}

void TestClassOverview::classFactsAreChosenSavedAndOutlined()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), QByteArray());
    {
        ui::ClassFactsDialog dialog;
        QCOMPARE(dialog.Chosen(), core::ClassFacts {});
        dialog.findChild<QCheckBox *>(QStringLiteral("chkTable7"))->setChecked(true);
        dialog.findChild<QCheckBox *>(QStringLiteral("chkDivision"))->setChecked(true);
        auto *upTo = dialog.findChild<QComboBox *>(QStringLiteral("cboUpTo"));
        // Chosen by the item's data, not its position, so adding or reordering entries does not
        // change what is picked.
        upTo->setCurrentIndex(upTo->findData(10));
        QCOMPARE(dialog.cmdSave_Click(), QString());
    }
    // Compared byte for byte, so this fixes the file format: a first line with a version, then a
    // key, a tab and the value on each line.
    QCOMPARE(scratch_->readFile(QString::fromLatin1(core::ClassFactsFileName)),
        QByteArray("tavrin-class-facts 1\ntables\t7\ndivision\tyes\nup-to\t10\n"));
    {
        // Opened again, it shows the choice saved.
        ui::ClassFactsDialog dialog;
        QVERIFY(dialog.Chosen().tables[7] && dialog.Chosen().division && dialog.Chosen().upTo == 10);
    }
    {
        ui::ProgressGrid grid;
        QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
        QVERIFY(shown.wait(5000));
        // Row and column count from 0 while the factors count from 1, so a x b is at item(a - 1, b
        // - 1). With table 7 up to 10, both 7 x 10 and 10 x 7 are class facts; 7 x 11 is past the
        // limit and 6 x 8 has no 7 in it.
        auto *times = grid.findChild<ui::FactGrid *>(QStringLiteral("grdTimes"));
        QVERIFY(times->item(6, 9)->data(Qt::AccessibleTextRole).toString().endsWith(", a class fact")); // 7 x 10
        QVERIFY(times->item(9, 6)->data(Qt::AccessibleTextRole).toString().endsWith(", a class fact")); // 10 x 7
        QVERIFY(!times->item(6, 10)->data(Qt::AccessibleTextRole).toString().contains("class fact"));   // 7 x 11
        QVERIFY(!times->item(5, 7)->data(Qt::AccessibleTextRole).toString().contains("class fact"));    // 6 x 8
        // The grid is never shown, so isVisible would be false for any label. isVisibleTo asks
        // whether it would appear along with the grid.
        QVERIFY(grid.findChild<QLabel *>(QStringLiteral("lblClassFacts"))->isVisibleTo(&grid));
    }
    {
        // No table chosen: nothing saved, the teacher is told.
        ui::ClassFactsDialog dialog;
        dialog.Choose(core::ClassFacts {});
        uitest::WhenModal<QMessageBox> told([](QMessageBox *box) { box->accept(); });
        QVERIFY(!dialog.cmdSave_Click().isEmpty());
        QVERIFY(told.ran());
        // The refused save left the earlier choice in the file: table 7 is still there.
        QVERIFY(core::ReadClassFacts(scratch_->path().toStdString()).facts->tables[7]);
        // Every Fact removes the choice.
        QCOMPARE(dialog.cmdEveryFact_Click(), QString());
        QVERIFY(!core::ReadClassFacts(scratch_->path().toStdString()).found);
    }
    // With the file gone, a newly built grid has no class facts to tell of and hides the label.
    ui::ProgressGrid grid;
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    QVERIFY(shown.wait(5000));
    QVERIFY(!grid.findChild<QLabel *>(QStringLiteral("lblClassFacts"))->isVisibleTo(&grid));
}

void TestClassOverview::aDamagedClassFactsFileIsToldAndEveryFactCounts()
{
    const QByteArray damaged = "tavrin-class-facts 1\ntables\t7 x\n";
    scratch_->writeFile(QString::fromLatin1(core::ClassFactsFileName), damaged);
    ui::ClassFactsDialog dialog;
    auto *problem = dialog.findChild<QLabel *>(QStringLiteral("lblProblem"));
    QVERIFY(problem->isVisibleTo(&dialog));
    QVERIFY2(problem->text().contains("line 2") && problem->text().endsWith("so every fact is practised."),
        qPrintable(problem->text()));
    QCOMPARE(dialog.Chosen(), core::ClassFacts {});
    // Opening it changed nothing.
    QCOMPARE(scratch_->readFile(QString::fromLatin1(core::ClassFactsFileName)), damaged);
}

void TestClassOverview::everyAccessKeyOfTheTeachersWindowsIsItsOwn_data()
{
    // The names are matched in the test's chain of ifs, where one that matches nothing builds the
    // ProgressGrid. A new window needs both a name here and a branch there.
    QTest::addColumn<QString>("which");
    for (const char *which : {"overview", "class facts", "print", "weeks", "grid"})
        QTest::newRow(which) << QString::fromLatin1(which);
}

// Two controls of one window with the same Alt key: the second cannot be reached by it.
void TestClassOverview::everyAccessKeyOfTheTeachersWindowsIsItsOwn()
{
    QFETCH(QString, which);
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), QByteArray());
    std::unique_ptr<QDialog> dialog;
    if (which == QLatin1String("overview"))
        dialog = std::make_unique<ui::ClassOverviewDialog>();
    else if (which == QLatin1String("class facts"))
        dialog = std::make_unique<ui::ClassFactsDialog>();
    else if (which == QLatin1String("print"))
        dialog = std::make_unique<ui::PrintDialog>();
    else if (which == QLatin1String("weeks"))
        dialog = std::make_unique<ui::WeeklyProgressDialog>("ANNA", scratch_->file("ANNA.ANS").toStdString());
    else
        dialog = std::make_unique<ui::ProgressGrid>();
    QMap<QChar, QString> keys;
    QStringList clashes;
    // Takes the letter after the first ampersand, in lower case, as Alt does not tell cases apart:
    // "&Done" gives d. Text without an ampersand, or with one at its very end, has no key and is
    // passed over. A second text with the same letter is recorded as a clash along with the first.
    auto take = [&keys, &clashes](const QString &text) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.size())
            return;
        const QChar key = text.at(amp + 1).toLower();
        if (keys.contains(key))
            clashes << keys[key] + QStringLiteral(" / ") + text;
        keys[key] = text;
    };
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        take(button->text());
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        // A label's ampersand works as an access key only when the label has a buddy to pass the
        // focus to.
        if (label->buddy())
            take(label->text());
    }
    // Tab captions are neither buttons nor labels, so they are read from the tab widget itself.
    for (const QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            take(tabs->tabText(i));
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral(", "))));
    // Guards against passing with nothing compared, as when no control has an access key.
    QVERIFY(!keys.isEmpty());
}

// Makes the main function with a QApplication. The .moc include after it is needed because a class
// with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestClassOverview)
#include "tst_classoverview.moc"
