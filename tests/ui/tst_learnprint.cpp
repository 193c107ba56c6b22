// Printing for any pupil or the whole class: which questions a worksheet holds and
// in which order, where each pupil and the answers start, the page limit, a
// cancelled print, and the dialog with nobody signed in.

#include <algorithm>
#include <set>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "ui/learnprint.h"
#include "ui/printjobs.h"
#include "uitestsupport.h"

using Kind = ui::PrintJob::Kind;
using Role = ui::PageRecord::Role;
using uitest::recorders;

namespace {

// A missed-questions line as the program writes it; a division line holds the divisor first.
QByteArray missedLine(const core::Fact &fact)
{
    // For a division, first is the dividend and second the divisor, so Fact::Division(19, 7) is
    // written as "7 / 19 = ...".
    const std::string expected = fact.ExpectedAnswer();
    const std::string text = fact.kind == core::FactKind::Times
        ? std::to_string(fact.first) + " x " + std::to_string(fact.second)
        : std::to_string(fact.second) + " / " + std::to_string(fact.first);
    return QByteArray::fromStdString(text + " = " + expected + "\t ***>  Your answer was  (0)\r\n");
}

// So many distinct times facts of the grid, each missed once.
QByteArray gridFacts(int count)
{
    QByteArray lines;
    // Fills the grid row by row. With a GridSize of 20, i = 19 is 1 x 20 and i = 20 is 2 x 1; 400
    // facts fill the grid, and a larger count would leave it.
    for (int i = 0; i < count; ++i)
        lines += missedLine(core::Fact::Times(1 + i / core::GridSize, 1 + i % core::GridSize));
    return lines;
}

int pdfPages(const QString &path)
{
    QFile file(path);
    // A file that is missing or cannot be opened counts as 0 pages, so a comparison with the
    // expected count fails instead of the helper.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Counts the page objects in the raw bytes. The lookahead leaves out "/Type /Pages", the node
    // of the page tree, which would otherwise add to the count. Latin-1 turns each byte into one
    // character, so binary parts do no harm.
    return int(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

// "Q", "A", "B" (blank), "G", "T" for each page, with "|" where another pupil starts.
QString roles(const std::vector<ui::PageRecord> &pages)
{
    QString text;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Compares neighbouring pages only. A blank page carries the name of the pupil it follows,
        // which is why two pupils on two sides give "QBAB|QBA".
        if (i > 0 && pages[i].pupil != pages[i - 1].pupil)
            text += QLatin1Char('|');
        // Indexed by the value of the role, so these letters must stay in the order of
        // PageRecord::Role.
        static const char marks[] = {'Q', 'A', 'B', 'G', 'T'};
        text += QLatin1Char(marks[int(pages[i].role)]);
    }
    return text;
}

QStringList questions(const std::vector<ui::PageRecord> &pages)
{
    QStringList lines;
    for (const ui::PageRecord &page : pages) {
        // Where answers run on after the questions, they are on pages of this role too, so the
        // list then also holds the "Answers" heading and the answers.
        if (page.role == Role::Questions)
            lines += page.lines;
    }
    return lines;
}

} // namespace

// The tests go two ways. One builds a PrintRequest by hand, turns it into a plan with PlanPrint
// and paints it to a PDF while recording what each page holds. The other drives a PrintDialog by
// the object names of its controls and reads back the file, the status line and the recorded
// messages. Pupils are the .MIS files a test writes into the scratch folder.
class TestLearnPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    void init();
    void cleanup() { scratch_.reset(); }

    void tablesAreReadFromTheirText_data();
    void tablesAreReadFromTheirText();
    void worksheetHoldsTheQuestionsAskedFor_data();
    void worksheetHoldsTheQuestionsAskedFor();
    void shuffleChangesTheOrderButKeepsTheQuestions();
    void answersAndPupilsStartWhereTheSheetAsks_data();
    void answersAndPupilsStartWhereTheSheetAsks();
    void wholeClassStartsEachPupilOnANewPage();
    void withNobodySignedInAnyPupilIsPrinted();
    void tablesAndOptionsFollowWhatIsPrinted();
    void printOverThePageLimitIsRefusedBeforePainting();
    void cancelledWriteLeavesTheFileAsItWas();
    void cancelInTheDialogLeavesNoFile();
    void windowsThatCannotBeLoadedAreTold_data();
    void windowsThatCannotBeLoadedAreTold();

private:
    // A plan of the pupils' files of the scratch folder, by name.
    ui::PrintRequest worksheetOf(const QStringList &names) const
    {
        ui::PrintRequest request;
        // Pupils print in the order of the names given, and a name must be spelled as its file is.
        for (const QString &name : names)
            request.pupils.push_back({name.toStdString(), scratch_->file(name + QStringLiteral(".MIS")).toStdString()});
        // One name makes a single pupil's print, two or more a class print.
        request.wholeClass = names.size() > 1;
        return request;
    }
    static std::vector<ui::PageRecord> paint(const ui::PrintPlan &plan, const QString &path)
    {
        std::vector<ui::PageRecord> pages;
        // The empty control means no progress calls and no cancelling. The page count returned is
        // dropped, as callers look at the recorded pages.
        ui::WritePlanPdf(path, plan, {}, &pages);
        return pages;
    }
    QString status(ui::PrintDialog &dialog) const
    {
        return dialog.findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
    }
    QString lastMessage() const
    {
        // Gives the text of the newest recorded message box, or an empty string if there was none,
        // so a missing message shows up as a failed comparison.
        return recorders().messages.empty() ? QString() : QString::fromStdString(recorders().messages.back().text);
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

void TestLearnPrint::init()
{
    // A teacher's start: nobody signed in.
    scratch_ = std::make_unique<uitest::ScratchState>();
    // withNobodySignedInAnyPupilIsPrinted signs in DAN. This check stops a test from running with
    // a pupil left over from an earlier one, which would change what the dialog picks first.
    QVERIFY(core::State().UserName.empty());
}

void TestLearnPrint::tablesAreReadFromTheirText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("tables");
    QTest::newRow("empty: no choice") << "" << true << QList<int> {};
    QTest::newRow("ranges and numbers") << "2-5, 7, 10" << true << QList<int> {2, 3, 4, 5, 7, 10};
    QTest::newRow("blanks only between") << " 20 1 " << true << QList<int> {1, 20};
    // One table out of range refuses the whole text: 19 and 20 alone would be fine, but the 21
    // makes it invalid. The same goes for the 0 in the next row.
    QTest::newRow("beyond 20") << "19-21" << false << QList<int> {};
    QTest::newRow("zero") << "0, 3" << false << QList<int> {};
    QTest::newRow("range backwards") << "5-3" << false << QList<int> {};
    QTest::newRow("a word") << "seven" << false << QList<int> {};
}

void TestLearnPrint::tablesAreReadFromTheirText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QList<int>, tables);
    const std::optional<ui::TableSet> read = ui::ParseTables(text);
    QCOMPARE(read.has_value(), valid);
    // An invalid text has no set to look into, so the loop below must not be reached.
    if (!valid)
        return;
    QList<int> found;
    // Starts at 0, though no table 0 exists, so that a wrongly set entry there would be found too.
    // Walking the set by number gives rising order: " 20 1 " comes back as 1, 20.
    for (int table = 0; table <= core::GridSize; ++table) {
        if ((*read)[std::size_t(table)])
            found << table;
    }
    QCOMPARE(found, tables);
}

// 7 x 8 missed three times, 2 x 3 twice, then once each 17 x 19, 19 ÷ 7 and
// 3 x 4: most missed first, of equal counts the newest first.
void TestLearnPrint::worksheetHoldsTheQuestionsAskedFor_data()
{
    QTest::addColumn<int>("atMost");
    QTest::addColumn<QString>("tables");
    QTest::addColumn<QStringList>("expected");
    // An atMost of 0 sets no limit, and an empty table text no choice of tables. The last three
    // facts were each missed once, and 3 x 4 stands last in the file, so it leads them.
    QTest::newRow("all") << 0 << "" << QStringList {"7 x 8", "2 x 3", "3 x 4", "19 \u00F7 7", "17 x 19"};
    QTest::newRow("at most 2: the most missed") << 2 << "" << QStringList {"7 x 8", "2 x 3"};
    QTest::newRow("table 7: either factor, or the divisor") << 0 << "7" << QStringList {"7 x 8", "19 \u00F7 7"};
    QTest::newRow("tables 3-4") << 0 << "3-4" << QStringList {"2 x 3", "3 x 4"};
    // The 19 of 19 ÷ 7 is the dividend and does not count as its table. That fact is newer than 17
    // x 19, so if it did count, it would take the only place.
    QTest::newRow("at most 1 of table 19") << 1 << "19" << QStringList {"17 x 19"};
    QTest::newRow("a table none was missed of") << 0 << "20" << QStringList {};
}

void TestLearnPrint::worksheetHoldsTheQuestionsAskedFor()
{
    QFETCH(int, atMost);
    QFETCH(QString, tables);
    QFETCH(QStringList, expected);
    const core::Fact times78 = core::Fact::Times(7, 8), times23 = core::Fact::Times(2, 3);
    // The order of these lines matters: it decides which of the facts missed equally often is the
    // newest. Sorting or grouping them would change the expected lists.
    scratch_->writeFile(QStringLiteral("ANNA.MIS"),
        missedLine(times78) + missedLine(times23) + missedLine(times78) + missedLine(core::Fact::Times(17, 19))
            + missedLine(times23) + missedLine(core::Fact::Division(19, 7)) + missedLine(times78)
            + missedLine(core::Fact::Times(3, 4)));
    ui::PrintRequest request = worksheetOf({QStringLiteral("ANNA")});
    request.worksheet.atMost = atMost;
    // Taken without a check, so each row's table text must be one that ParseTables accepts.
    request.worksheet.tables = *ui::ParseTables(tables);
    const ui::PrintPlan plan = ui::PlanPrint(request);
    // With no question left, the plan has no part for the pupil but counts it as skipped. There
    // would be no pages to look at below, so the test ends here.
    if (expected.isEmpty()) {
        QVERIFY(plan.parts.empty());
        QCOMPARE(plan.skipped, 1);
        return;
    }
    const std::vector<ui::PageRecord> pages = paint(plan, scratch_->file(QStringLiteral("sheet.pdf")));
    QStringList asked;
    // Cuts a printed line at its equals sign, so that "7 x 8 =" and what follows becomes "7 x 8".
    for (const QString &line : questions(pages))
        asked << line.section(QStringLiteral(" ="), 0, 0);
    QCOMPARE(asked, expected);
    // The answers are the same facts in the same order.
    QCOMPARE(pages.back().role, Role::Answers);
    QCOMPARE(pages.back().lines.size(), expected.size());
    // On the answer page two blanks separate the equals sign from the answer, which tells its
    // lines apart from bare questions.
    QVERIFY2(pages.back().lines.first().startsWith(expected.first() + QStringLiteral(" =  ")),
        qPrintable(pages.back().lines.first()));
}

void TestLearnPrint::shuffleChangesTheOrderButKeepsTheQuestions()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), gridFacts(40));
    ui::PrintRequest request = worksheetOf({QStringLiteral("ANNA")});
    // Changes the one shared request and paints over the same file, so the sheets differ in
    // nothing but the shuffle and its seed.
    auto sheet = [&](bool shuffle, std::uint32_t seed) {
        request.worksheet.shuffle = shuffle;
        request.worksheet.seed = seed;
        return questions(paint(ui::PlanPrint(request), scratch_->file(QStringLiteral("sheet.pdf"))));
    };
    const QStringList ordered = sheet(false, 0);
    const QStringList first = sheet(true, 1);
    const QStringList second = sheet(true, 2);
    QCOMPARE(ordered.size(), 40);
    QVERIFY(first != ordered);
    QVERIFY(first != second);
    // Painted a third time after seed 2, which shows that the order depends on the seed alone and
    // not on earlier prints.
    QCOMPARE(sheet(true, 1), first); // a seed gives its order again
    QStringList sorted = first;
    QStringList sortedOrdered = ordered;
    sorted.sort();
    sortedOrdered.sort();
    // Sorted, both lists must be equal, so shuffling has neither lost nor doubled a question.
    QCOMPARE(sorted, sortedOrdered);

    // The dialog seeds each print anew, so that two prints differ.
    ui::PrintDialog dialog;
    ui::PrintRequest one, two;
    // Both requests come from the same dialog with no setting touched in between, so only the new
    // seed can make them differ.
    QVERIFY(dialog.MakeRequest(one));
    QVERIFY(dialog.MakeRequest(two));
    QVERIFY(one.worksheet.seed != two.worksheet.seed);
}

// A4 holds 32 questions a page. On two sides the answers, and each pupil, start on
// an odd page (a new sheet), with a blank page before them where needed.
void TestLearnPrint::answersAndPupilsStartWhereTheSheetAsks_data()
{
    QTest::addColumn<QList<int>>("facts"); // of each pupil
    QTest::addColumn<bool>("answersApart");
    QTest::addColumn<bool>("twoSided");
    QTest::addColumn<QString>("pages");
    QTest::newRow("one page, one side") << QList<int> {3} << true << false << "QA";
    // The questions take page 1, so page 2 stays blank and the answers start on page 3.
    QTest::newRow("one page, two sides") << QList<int> {3} << true << true << "QBA";
    QTest::newRow("two pages, two sides") << QList<int> {40} << true << true << "QQAA";
    // 70 questions need 3 pages (32 + 32 + 6). Page 4 is blank, and the answers take pages 5 to 7.
    QTest::newRow("three pages, two sides") << QList<int> {70} << true << true << "QQQBAAA";
    QTest::newRow("answers run on after the questions") << QList<int> {3} << false << false << "Q";
    // 20 questions, the heading and 20 answers make 41 lines, more than the 32 of one page.
    QTest::newRow("answers run on to a second page") << QList<int> {20} << false << false << "QQ";
    QTest::newRow("two pupils, one side") << QList<int> {3, 3} << true << false << "QA|QA";
    // The first pupil ends on page 3, so a blank page 4 lets the second start on page 5. Nothing
    // follows the last pupil, so no blank page is added at the end.
    QTest::newRow("two pupils, two sides") << QList<int> {3, 3} << true << true << "QBAB|QBA";
    QTest::newRow("two pupils of even pages, two sides") << QList<int> {40, 3} << true << true << "QQAA|QBA";
}

void TestLearnPrint::answersAndPupilsStartWhereTheSheetAsks()
{
    QFETCH(QList<int>, facts);
    QFETCH(bool, answersApart);
    QFETCH(bool, twoSided);
    QFETCH(QString, pages);
    QStringList names;
    for (int i = 0; i < facts.size(); ++i) {
        names << QStringLiteral("P%1").arg(i);
        scratch_->writeFile(names.back() + QStringLiteral(".MIS"), gridFacts(facts[i]));
    }
    ui::PrintRequest request = worksheetOf(names);
    request.worksheet.answersApart = answersApart;
    request.worksheet.twoSided = twoSided;
    const ui::PrintPlan plan = ui::PlanPrint(request);
    const QString path = scratch_->file(QStringLiteral("sheet.pdf"));
    const std::vector<ui::PageRecord> painted = paint(plan, path);
    QCOMPARE(roles(painted), pages);
    // The bar only marks a change of pupil and is no page, so it is taken out before counting.
    // Blank pages do count.
    const int count = int(QString(pages).remove(QLatin1Char('|')).size());
    // The plan, the painted pages and the finished PDF must agree, since the page limit is judged
    // by the plan's number alone.
    QCOMPARE(plan.pages, count); // counted before painting
    QCOMPARE(pdfPages(path), count);
    if (!answersApart) {
        const QStringList lines = questions(painted);
        // Questions, one heading, then as many answers: 3 facts give 7 lines, with "Answers" at
        // index 3. Looking at facts[0] is enough because the rows with answers running on have one
        // pupil.
        QCOMPARE(lines.size(), 2 * facts[0] + 1);
        QCOMPARE(lines[facts[0]], QStringLiteral("Answers"));
    }
}

// Anna's worksheet, Bob's (nothing missed: skipped), Cara's, in one document.
void TestLearnPrint::wholeClassStartsEachPupilOnANewPage()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), gridFacts(3));
    // The names differ in case on purpose: a pupil's file must be found whether it is written .MIS
    // or .mis.
    scratch_->writeFile(QStringLiteral("bob.mis"), QByteArray());
    scratch_->writeFile(QStringLiteral("Cara.MIS"), gridFacts(40));
    ui::PrintDialog dialog;
    auto *pupil = dialog.findChild<QComboBox *>(QStringLiteral("cboPupil"));
    // With nobody signed in, the whole class is picked without a click.
    QCOMPARE(pupil->currentIndex(), int(ui::PrintDialog::WholeClassItem));
    const QString path = scratch_->file(QStringLiteral("class.pdf"));
    dialog.SaveTo(path);
    // ANNA's 3 facts take a page of questions and one of answers; Cara's 40 take two of each.
    QCOMPARE(pdfPages(path), 2 + 4);
    QCOMPARE(status(dialog),
        QStringLiteral("Saved %1 (6 pages). 1 pupil skipped: nothing to print.").arg(QDir::toNativeSeparators(path)));

    // The same request, page by page: each pupil's own pages, in the list's order.
    ui::PrintRequest request;
    QVERIFY(dialog.MakeRequest(request));
    const std::vector<ui::PageRecord> pages = paint(ui::PlanPrint(request), path);
    QCOMPARE(roles(pages), QStringLiteral("QA|QQAA"));
    QCOMPARE(pages.front().pupil, std::string("ANNA"));
    // The request carries the name in capitals, although the file is Cara.MIS and the list of
    // pupils shows it as "Cara".
    QCOMPARE(pages.back().pupil, std::string("CARA"));

    // The progress grids of the class skip the same pupil.
    dialog.findChild<QComboBox *>(QStringLiteral("cboWhat"))->setCurrentIndex(ui::PrintDialog::GridItem);
    dialog.SaveTo(path);
    // Bob is left out again, so the 4 pages belong to the two other pupils.
    QCOMPARE(pdfPages(path), 4);
}

void TestLearnPrint::withNobodySignedInAnyPupilIsPrinted()
{
    scratch_->writeFile(QStringLiteral("dan.MIS"), gridFacts(1));
    scratch_->writeFile(QStringLiteral("Cara.MIS"), gridFacts(2));
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), QByteArray());
    ui::PrintDialog dialog;
    auto *pupil = dialog.findChild<QComboBox *>(QStringLiteral("cboPupil"));
    QStringList items;
    for (int i = 0; i < pupil->count(); ++i)
        items << pupil->itemText(i);
    QCOMPARE(items, (QStringList {"Whole class", "ANNA", "Cara", "dan"}));

    // items was filled in the order of the box, so a position in it is also the index in the box.
    pupil->setCurrentIndex(items.indexOf(QStringLiteral("Cara")));
    const QString path = scratch_->file(QStringLiteral("cara.pdf"));
    dialog.SaveTo(path);
    QCOMPARE(status(dialog), QStringLiteral("Saved %1 (2 pages).").arg(QDir::toNativeSeparators(path)));
    ui::PrintRequest request;
    QVERIFY(dialog.MakeRequest(request));
    QCOMPARE(request.pupils.size(), std::size_t(1));
    // Both facts fit on the first page, so its two lines show that Cara's file was printed and not
    // dan's, which has one fact.
    QCOMPARE(paint(ui::PlanPrint(request), path).front().lines.size(), 2);

    // A pupil with nothing missed is told so, one pupil at a time.
    pupil->setCurrentIndex(items.indexOf(QStringLiteral("ANNA")));
    // A name not used before, so the check that no file exists cannot be upset by Cara's print.
    const QString none = scratch_->file(QStringLiteral("anna.pdf"));
    dialog.SaveTo(none);
    QVERIFY(!QFile::exists(none));
    QCOMPARE(lastMessage(), QStringLiteral("There are no missed questions to print."));

    // Signed in, the pupil is picked first.
    core::State().UserName = "DAN";
    core::State().UserFilePath = scratch_->file(QStringLiteral("dan.MIS")).toStdString();
    // A second dialog is needed, as the first was built while nobody was signed in.
    ui::PrintDialog signedIn;
    QCOMPARE(signedIn.findChild<QComboBox *>(QStringLiteral("cboPupil"))->currentText(), QStringLiteral("dan"));
}

void TestLearnPrint::tablesAndOptionsFollowWhatIsPrinted()
{
    ui::PrintDialog dialog;
    auto *what = dialog.findChild<QComboBox *>(QStringLiteral("cboWhat"));
    // Looks the control up as a plain QWidget, so one helper serves boxes, fields and lists. A
    // name that does not exist gives a null pointer, so renaming a control means changing it here
    // too.
    auto enabled
        = [&dialog](const char *name) { return dialog.findChild<QWidget *>(QLatin1String(name))->isEnabled(); };
    QVERIFY(enabled("cboPupil") && enabled("chkShuffle") && enabled("spnAtMost") && enabled("txtTables"));
    QVERIFY(enabled("chkAnswersApart") && enabled("chkTwoSided"));
    dialog.findChild<QCheckBox *>(QStringLiteral("chkAnswersApart"))->setChecked(false);
    // Two sides only matter when the answers start on a page of their own, so the choice is
    // disabled along with that one.
    QVERIFY(!enabled("chkTwoSided"));
    what->setCurrentIndex(ui::PrintDialog::TimesTableItem);
    QVERIFY(!enabled("cboPupil") && !enabled("chkShuffle") && !enabled("txtTables"));
    what->setCurrentIndex(ui::PrintDialog::FluencyGridItem);
    QVERIFY(enabled("cboPupil") && !enabled("spnAtMost"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblLimit"))->text(),
        QStringLiteral("At most 500 pages are printed in one go."));

    // Tables it cannot read stop the print with a word on how to write them.
    what->setCurrentIndex(ui::PrintDialog::WorksheetItem);
    dialog.findChild<QLineEdit *>(QStringLiteral("txtTables"))->setText(QStringLiteral("2-25"));
    ui::PrintRequest request;
    // The request is refused as a whole: 25 is beyond the grid, and the range is not cut down to
    // 2-20.
    QVERIFY(!dialog.MakeRequest(request));
    QVERIFY2(lastMessage().contains(QStringLiteral("2-5, 7, 10")), qPrintable(lastMessage()));
}

// A file of 200,000 distinct Master-level facts: the tally keeps 20,000 of them,
// whose worksheet would take 1,250 pages. It is refused before any page is
// painted, the plan keeping none of its facts; at most 100 questions print.
void TestLearnPrint::printOverThePageLimitIsRefusedBeforePainting()
{
    QByteArray lines;
    lines.reserve(200000 * 40);
    // 500 first factors times 400 second ones make 200,000 different facts, none in the grid
    // because both factors start at 21.
    for (int first = 21; first < 521; ++first) {
        for (int second = 21; second < 421; ++second) {
            lines += QByteArray::number(first) + " x " + QByteArray::number(second) + " = "
                + QByteArray::number(first * second) + "\t ***>  Your answer was  (0)\r\n";
        }
    }
    scratch_->writeFile(QStringLiteral("MAX.MIS"), lines);
    const ui::PrintPlan plan = ui::PlanPrint(worksheetOf({QStringLiteral("MAX")}));
    // 20,000 questions at 32 a page take 625 pages, and their answers 625 more.
    QCOMPARE(plan.pages, 1250);
    QVERIFY(plan.TooLong());
    QVERIFY(plan.parts.empty());

    ui::PrintDialog dialog;
    // MAX is the only pupil in the folder, so the first pupil item is this one.
    dialog.findChild<QComboBox *>(QStringLiteral("cboPupil"))->setCurrentIndex(ui::PrintDialog::FirstPupilItem);
    const QString path = scratch_->file(QStringLiteral("max.pdf"));
    dialog.SaveTo(path);
    QVERIFY(!QFile::exists(path));
    QVERIFY2(lastMessage().startsWith(QStringLiteral("This would take 1250 pages; at most 500 pages are printed")),
        qPrintable(lastMessage()));
    QCOMPARE(status(dialog), QStringLiteral("Not printed: 1250 pages would be more than 500."));

    dialog.findChild<QSpinBox *>(QStringLiteral("spnAtMost"))->setValue(100);
    dialog.SaveTo(path);
    // 100 questions need 4 pages, the last holding 4 of them, and the answers another 4. The limit
    // on questions is thus applied before the pages are counted.
    QCOMPARE(pdfPages(path), 8);
}

// Cancelled after its third page, a write stops there and leaves the file it
// would replace as it was, with no temporary file beside it.
void TestLearnPrint::cancelledWriteLeavesTheFileAsItWas()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), gridFacts(400));
    const ui::PrintPlan plan = ui::PlanPrint(worksheetOf({QStringLiteral("ANNA")}));
    // 400 questions fill 12 pages and half of a 13th; the answers take as many.
    QCOMPARE(plan.pages, 26);
    scratch_->writeFile(QStringLiteral("sheet.pdf"), "the sheet before");
    std::atomic<bool> cancel {false};
    ui::PrintControl control;
    control.cancel = &cancel;
    // Called as pages are finished, with the number done so far. Setting the flag at 3 must stop
    // the writer before it paints page 4, which the three recorded pages confirm.
    control.progress = [&cancel](int done, int) {
        if (done == 3)
            cancel = true;
    };
    std::vector<ui::PageRecord> pages;
    // A cancelled write returns 0, the same as no pages written, although three pages had been
    // painted and recorded.
    QCOMPARE(ui::WritePlanPdf(scratch_->file(QStringLiteral("sheet.pdf")), plan, control, &pages), 0);
    QCOMPARE(int(pages.size()), 3);
    QCOMPARE(scratch_->readFile(QStringLiteral("sheet.pdf")), QByteArray("the sheet before"));
    // Lists the whole folder, so a temporary file left behind under any ordinary name would show
    // up as a third entry.
    QCOMPARE(QDir(scratch_->path()).entryList(QDir::Files), (QStringList {"ANNA.MIS", "sheet.pdf"}));
}

// Cancel in the progress box, at once: the dialog says so and no file is written.
void TestLearnPrint::cancelInTheDialogLeavesNoFile()
{
    // Three pupils of 26 pages each make 78, well under the limit of 500, so the print is not
    // refused before the progress box appears.
    for (const char *name : {"ANNA", "BOB", "CARA"})
        scratch_->writeFile(QLatin1String(name) + QStringLiteral(".MIS"), gridFacts(400));
    ui::PrintDialog dialog;
    bool cancelled = false;
    // Queued before SaveTo and run once SaveTo handles events. If the progress box is not up by
    // then, cancelled stays false and the test fails rather than passing without a click.
    QTimer::singleShot(0, &dialog, [&dialog, &cancelled] {
        if (auto *box = dialog.findChild<QProgressDialog *>(QStringLiteral("PrintProgress"))) {
            box->findChild<QPushButton *>()->click();
            cancelled = true;
        }
    });
    const QString path = scratch_->file(QStringLiteral("class.pdf"));
    dialog.SaveTo(path);
    QVERIFY(cancelled);
    QCOMPARE(status(dialog), QStringLiteral("Cancelled: nothing was printed or saved."));
    QVERIFY(!QFile::exists(path));
    // The star after .pdf also catches temporary names that only add something to the file name.
    QCOMPARE(QDir(scratch_->path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files), QStringList());
}

// The functions below are already declared in the class, so the program's main and the moc output
// may stand before their definitions.
QTEST_MAIN(TestLearnPrint)
#include "tst_learnprint.moc"

void TestLearnPrint::windowsThatCannotBeLoadedAreTold_data()
{
    QTest::addColumn<QByteArray>("module"); // the file beside the program; empty: none
    // Permission bits for the file, written in octal; 0 leaves them alone, as in the row where
    // there is no file.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << 0 << "No such file";
    // A working copy of the real library, so its permissions are the only reason left to refuse
    // it.
    QTest::newRow("writable by every account") << QByteArray("built") << 0666 << "can be written by every account";
    // Here only the owner may write, so the refusal has to come from loading the content.
    QTest::newRow("not a library") << QByteArray("not a library\n") << 0644 << "libtavrin-ondemand.so";
}

// The print dialog and the weekly progress live in a module loaded on first use,
// only from the program's own folder and only when no other account can change
// it: otherwise the window does not open, and a message says why.
void TestLearnPrint::windowsThatCannotBeLoadedAreTold()
{
    QFETCH(QByteArray, module);
    QFETCH(int, mode);
    QFETCH(QString, reason);
    const QString path = scratch_->file(QStringLiteral("libtavrin-ondemand.so"));
    // The word "built" stands for a copy of the real module; any other text that is not empty is
    // written out as the file's content.
    if (module == "built") {
        QVERIFY(QFile::copy(QStringLiteral(TAVRIN_BIN_DIR "/libtavrin-ondemand.so"), path));
    } else if (!module.isEmpty()) {
        // The file is closed at the end of this block, so its content is on disk before the load
        // is tried.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(module);
    }
    if (mode)
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);

    // Takes away the windows linked into the test program, so the next call has to go through the
    // module file. They are put back below for the tests that follow.
    ui::UseOnDemandWindows(nullptr);
    QString why;
    QVERIFY(!ui::LoadOnDemandWindows(&why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    ui::RunPrintDialog(nullptr);
    ui::RunWeeklyProgress("KIM", scratch_->file(QStringLiteral("KIM.LOG")).toStdString(), 4000, nullptr);
    ui::UseOnDemandWindows(ui::LinkedOnDemandWindows());
    // One message from each of the two Run calls. LoadOnDemandWindows adds none: it only gives its
    // reason through why.
    QCOMPARE(int(recorders().messages.size()), 2);
    for (const platform::MessageBoxRequest &message : recorders().messages) {
        const QString text = QString::fromStdString(message.text);
        QVERIFY2(text.startsWith(QStringLiteral("A part of Tavrin (libtavrin-ondemand.so) could not be loaded")),
            qPrintable(text));
        // The box must carry the same reason that the direct load gave, so the user learns why and
        // not only that it failed.
        QVERIFY2(text.contains(why), qPrintable(text));
        QCOMPARE(message.icon, platform::MsgIcon::Critical);
    }
}
