/*
 * Drives the question engine end to end with a scripted random source and a display that only
 * stores text. Each test starts from the state that init builds: a pupil with an empty missed
 * file, the Easy bound and a fresh engine. A typical test queues its draws, asks a question, puts
 * typed text into the answer box, checks it, and then reads back the panels, the counters and the
 * pupil's files. Draws must be queued before the question that uses them, and cleanup fails a test
 * whose engine drew more than was queued. The engine and the tests share core::State(), so a test
 * can change a mode or bound directly and the engine sees it at once.
 */
#include "corefixture.h"

#include <deque>
#include <set>

#include "core/answerlog.h"
#include "core/questionengine.h"
#include "platform/runtime/random.h"
#include "scriptedsource.h"
#include "stringdisplay.h"

using core::CheckOutcome;
using core::DisplayField;
using core::PracticeSet;
using core::StatField;

class TestQuestionEngine : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void levels_data();
    void levels();
    void firstPickOfATimesTable();
    void randomTimesStaysWithinTheLevel_data();
    void randomTimesStaysWithinTheLevel();
    void divisionQuestions_data();
    void divisionQuestions();
    void divisionSwapRuleForEveryDraw_data();
    void divisionSwapRuleForEveryDraw();
    void randomDivisionBeforeAnyPickDividesByOne();
    void tableQuestionBeforeAnyPickAsksNothing();
    void everyQuestionReseeds();
    void checkAnswer_data();
    void checkAnswer();
    void statisticsAndClearing();
    void sameQuestionTestedTwiceCountsTwice();
    void countsPastSixteenBits();
    void eachPanelTestsItsOwnQuestion();
    void percentText_data();
    void percentText();
    void practiceModeKeepsRandomOperandsUntilATablePick_data();
    void practiceModeKeepsRandomOperandsUntilATablePick();
    void resetLevelReturnsToEasy();
    void enterThenNextKeyAsksOnce();
    void everyTestedAnswerIsLoggedAndTimed_data();
    void everyTestedAnswerIsLoggedAndTimed();

private:
    void askTimes(int table, int factor);
    void askDivision(int table, int draw);
    QString text(PracticeSet set, DisplayField field) const
    {
        return QString::fromStdString(display->Text(set, field));
    }
    QString stat(StatField field) const { return QString::fromStdString(display->StatText(field)); }
    // Raw bytes of the missed file for the user name set in init, so comparisons cover the tab and
    // the CR LF exactly.
    QByteArray pupilFile() const { return fx.readRaw("ANNA.MIS"); }

    CoreFixture fx;
    std::unique_ptr<StringDisplay> display;
    std::unique_ptr<core::QuestionEngine> engine;
    ScriptedSource source;
};

void TestQuestionEngine::init()
{
    fx.setUp();
    // This is the Easy bound. Tests that pick no level rely on it, and some queue their draws with
    // a literal 5.
    core::State().MaxNumber = 5;
    core::State().UserName = "ANNA";
    core::EnsureMissedFile();
    display = std::make_unique<StringDisplay>();
    engine = std::make_unique<core::QuestionEngine>(core::State(), *display);
    // The same source object serves every test and data row, so it is replaced here to drop
    // leftover draws, the reseed count and the exhausted flag. The engine works on this very
    // object, which is why tests can go on queueing draws and reading counters after it is handed
    // over.
    source = ScriptedSource();
    engine->SetRandomSource(source);
}

void TestQuestionEngine::cleanup()
{
    // Checked here rather than in each test, so a surplus draw anywhere fails the test that caused
    // it.
    QVERIFY2(!source.exhausted, "the engine drew more often than the test expected");
    // The engine was built on the display, so it goes first.
    engine.reset();
    display.reset();
    fx.tearDown();
}

// Asks table x factor. SelectTable takes the zero-based list position, hence table - 1, and the
// table is the first operand, so only the factor is drawn. The bound is read when this runs, so a
// test needing a factor above 5 must select its level first. DivisionMode is left alone: after
// askDivision this would ask another division.
void TestQuestionEngine::askTimes(int table, int factor)
{
    engine->SelectTable(table - 1);
    source.queue(factor, core::State().MaxNumber);
    engine->NextQuestion();
}

// Asks a division from one table and one draw. The draw is the dividend unless it is smaller than
// the table; then the draw becomes the divisor and the table the dividend. The mode stays on
// division afterwards.
void TestQuestionEngine::askDivision(int table, int draw)
{
    core::State().DivisionMode = core::True;
    engine->SelectTable(table - 1);
    source.queue(draw, core::State().MaxNumber);
    engine->NextQuestion();
}

void TestQuestionEngine::levels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Easy") << 0 << 5 << "Easy :  1 To 5";
    QTest::newRow("Medium") << 1 << 10 << "Medium :  1 To 10";
    QTest::newRow("Hard") << 2 << 20 << "Hard :  1 To 20";
    QTest::newRow("Master") << 3 << 100 << "Master :  1 To 100";
}

void TestQuestionEngine::levels()
{
    QFETCH(int, index);
    QFETCH(int, bound);
    QFETCH(QString, caption);
    // Asked under the Easy bound, so that the level change below happens with a question already
    // on screen.
    askTimes(3, 2);
    const QString question = text(PracticeSet::Times, DisplayField::SecondOperand);

    engine->SelectLevel(index);

    QCOMPARE(int(core::State().MaxNumber), bound);
    QCOMPARE(int(core::LevelBound(index)), bound);
    QCOMPARE(QString(core::LevelCaption(index)), caption);
    // The current question stays.
    QCOMPARE(text(PracticeSet::Times, DisplayField::SecondOperand), question);
    // 3 x 2 from before the level change.
    QCOMPARE(engine->Question().AnswerNumber, 6.0);
}

void TestQuestionEngine::firstPickOfATimesTable()
{
    // Leftovers from an earlier question, planted so that the empty fields checked below prove
    // that asking clears them.
    display->SetText(PracticeSet::Times, DisplayField::AnswerBox, "old");
    display->SetText(PracticeSet::Times, DisplayField::Verdict, "Correct Answer");
    display->SetText(PracticeSet::Times, DisplayField::CorrectAnswer, " 12");

    askTimes(5, 3);

    QCOMPARE(core::State().RandomMode, core::False);
    QCOMPARE(int(engine->Question().TableNumber), 5);
    // Numbers are shown with a leading blank, which is part of the expected text here and
    // throughout these tests.
    QCOMPARE(text(PracticeSet::Times, DisplayField::FirstOperand), QString(" 5"));
    QCOMPARE(text(PracticeSet::Times, DisplayField::SecondOperand), QString(" 3"));
    QCOMPARE(engine->Question().AnswerNumber, 15.0);
    QCOMPARE(text(PracticeSet::Times, DisplayField::AnswerBox), QString());
    QCOMPARE(text(PracticeSet::Times, DisplayField::Verdict), QString());
    QCOMPARE(text(PracticeSet::Times, DisplayField::CorrectAnswer), QString());
    QVERIFY(display->HasFocusRequest());
    QCOMPARE(display->LastFocus(), PracticeSet::Times);
}

void TestQuestionEngine::randomTimesStaysWithinTheLevel_data()
{
    QTest::addColumn<int>("level");
    for (int level = 0; level < 4; ++level)
        QTest::addRow("%s", core::LevelCaption(level)) << level;
}

void TestQuestionEngine::randomTimesStaysWithinTheLevel()
{
    QFETCH(int, level);
    platform::RandomGenerator generator(2024);
    // A real generator replaces the script, because this test is about the range of many draws and
    // not about particular ones.
    engine->SetRandomSource(generator);
    engine->SelectLevel(level);
    const int bound = core::State().MaxNumber;
    engine->StartRandomTimes();
    QCOMPARE(core::State().RandomMode, core::True);
    QCOMPARE(core::State().DivisionMode, core::False);

    std::set<int> firsts;
    // The number of questions grows with the level, from 300 at Easy to 6000 at Master. With even
    // draws, the chance that a given number never comes up is about e to the power of -60, so the
    // coverage check after the loop does not fail by bad luck.
    for (int i = 0; i < 60 * bound; ++i) {
        engine->NextQuestion();
        const int first = text(PracticeSet::Times, DisplayField::FirstOperand).toInt();
        const int second = text(PracticeSet::Times, DisplayField::SecondOperand).toInt();
        QVERIFY(first >= 1 && first <= bound);
        QVERIFY(second >= 1 && second <= bound);
        QCOMPARE(engine->Question().AnswerNumber, double(first * second));
        firsts.insert(first);
    }
    // Each first operand was already found to lie in 1 to bound, so a set of this size means that
    // every one of them occurred, both ends included.
    QCOMPARE(int(firsts.size()), bound);
}

void TestQuestionEngine::divisionQuestions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("answer");
    // The draw 3 is below the table 7, so the two swap: 7 divided by 3 is 2 remainder 1, written
    // 2r1. The divisor is the panel's first operand and the dividend its second.
    QTest::newRow("7 at Easy, draw 3") << 0 << 7 << 3 << " 3"
                                       << " 7"
                                       << "2r1";
    // Here the draw is the larger number, so nothing swaps and the table stays the divisor: 9
    // divided by 3 is 3, with no remainder part.
    QTest::newRow("3 at Medium, draw 9") << 1 << 3 << 9 << " 3"
                                         << " 9"
                                         << "3";
    // Equal numbers need no swap and give 1.
    QTest::newRow("4, draw 4") << 0 << 4 << 4 << " 4"
                               << " 4"
                               << "1";
    // The level limits the draw and not the table, so table 20 is allowed at Easy. There every
    // draw from 1 to 5 is smaller than the table and swaps.
    QTest::newRow("20 at Easy, draw 1") << 0 << 20 << 1 << " 1"
                                        << " 20"
                                        << "20";
    QTest::newRow("20 at Easy, draw 3") << 0 << 20 << 3 << " 3"
                                        << " 20"
                                        << "6r2";
    QTest::newRow("20 at Easy, draw 5") << 0 << 20 << 5 << " 5"
                                        << " 20"
                                        << "4";
    QTest::newRow("3 at Master, draw 100") << 3 << 3 << 100 << " 3"
                                           << " 100"
                                           << "33r1";
}

void TestQuestionEngine::divisionQuestions()
{
    QFETCH(int, level);
    QFETCH(int, table);
    QFETCH(int, draw);
    QFETCH(QString, divisor);
    QFETCH(QString, dividend);
    QFETCH(QString, answer);
    // Planted to show a difference from times practice, where asking a question clears the old
    // verdict.
    display->SetText(PracticeSet::Division, DisplayField::Verdict, "Incorrect Answer");
    engine->SelectLevel(level);

    askDivision(table, draw);

    QCOMPARE(text(PracticeSet::Division, DisplayField::FirstOperand), divisor);
    QCOMPARE(text(PracticeSet::Division, DisplayField::SecondOperand), dividend);
    QCOMPARE(QString::fromStdString(engine->Question().AnswerText), answer);
    QCOMPARE(engine->Question().Divisor, divisor.trimmed().toInt());
    QCOMPARE(engine->Question().Dividend, dividend.trimmed().toInt());
    // Integer division drops the remainder, so 7 and 3 give a quotient of 2 while the answer text
    // keeps the r1.
    QCOMPARE(engine->Question().Quotient, dividend.trimmed().toInt() / divisor.trimmed().toInt());
    // The division verdict stays until the next test.
    QCOMPARE(text(PracticeSet::Division, DisplayField::Verdict), QString("Incorrect Answer"));
    QCOMPARE(display->LastFocus(), PracticeSet::Division);
}

void TestQuestionEngine::divisionSwapRuleForEveryDraw_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("level");
    for (const bool random : {false, true}) {
        for (const int table : {1, 4, 7, 13, 20}) {
            for (const int level : {0, 2}) {
                QTest::addRow("%s table %d level %d", random ? "random" : "table", table, level)
                    << random << table << level;
            }
        }
    }
}

// Walks through all possible draws for a table and level and recomputes the expected operands and
// answer text independently of the engine. In table mode the divisor starts as the table itself;
// in random mode it is drawn from 1 to the table.
void TestQuestionEngine::divisionSwapRuleForEveryDraw()
{
    QFETCH(bool, random);
    QFETCH(int, table);
    QFETCH(int, level);
    // The level comes first because bound is read from the state it changes.
    engine->SelectLevel(level);
    const int bound = core::State().MaxNumber;
    engine->SelectTable(table - 1);
    if (random)
        engine->StartRandomDivision();
    else
        core::State().DivisionMode = core::True;

    // In table mode there is no divisor draw, so the outer loop runs once and d1 only labels
    // failures.
    for (int d1 = 1; d1 <= (random ? table : 1); ++d1) {
        for (int d2 = 1; d2 <= bound; ++d2) {
            if (random)
                source.queue(d1, table);
            // The dividend's draw must be queued after the divisor's, since the engine takes them
            // in that order. Each draw is queued with its own upper limit.
            source.queue(d2, bound);
            engine->NextQuestion();
            const int drawnDivisor = random ? d1 : table;
            const bool swapped = drawnDivisor > d2;
            const QByteArray where = QByteArray::number(d1) + "," + QByteArray::number(d2);
            QVERIFY2(engine->Question().Divisor == (swapped ? d2 : drawnDivisor), where.constData());
            // After a swap the dividend is the whole table and not the drawn divisor. With table 7
            // and random draws 5 and 2, the divisor becomes 2 and the dividend 7, so the answer is
            // 3r1 and not 2r1.
            QVERIFY2(engine->Question().Dividend == (swapped ? table : d2), where.constData());
            // This also holds after a swap: the table is at least the drawn divisor, which is
            // larger than d2. No question therefore has a quotient below 1.
            QVERIFY2(engine->Question().Dividend >= engine->Question().Divisor && engine->Question().Divisor >= 1,
                where.constData());
            const int q = engine->Question().Dividend / engine->Question().Divisor;
            const int m = engine->Question().Dividend % engine->Question().Divisor;
            const QString expected = m == 0 ? QString::number(q) : QString("%1r%2").arg(q).arg(m);
            QVERIFY2(QString::fromStdString(engine->Question().AnswerText) == expected, where.constData());
        }
    }
    // Nothing left over here, together with the exhausted check in cleanup, means that the engine
    // took exactly the draws queued for it.
    QVERIFY(source.draws.empty());
}

// With table number 0 there is no range to draw a divisor from, and the expected divisor is 1.
// Each answer is then the dividend itself, without a remainder.
void TestQuestionEngine::randomDivisionBeforeAnyPickDividesByOne()
{
    platform::RandomGenerator generator(77);
    engine->SetRandomSource(generator);
    engine->SelectLevel(1);
    engine->StartRandomDivision();
    QCOMPARE(int(engine->Question().TableNumber), 0);
    std::set<int> dividends;
    // With ten equally likely dividends, 300 questions miss a given one with a chance of about 2
    // in 10 to the power of 14.
    for (int i = 0; i < 300; ++i) {
        engine->NextQuestion();
        QCOMPARE(engine->Question().Divisor, 1);
        QVERIFY(engine->Question().Dividend >= 1 && engine->Question().Dividend <= 10);
        QCOMPARE(QString::fromStdString(engine->Question().AnswerText), QString::number(engine->Question().Dividend));
        dividends.insert(engine->Question().Dividend);
    }
    QCOMPARE(int(dividends.size()), 10);
}

// Table 0 is no table: before any pick, Next asks nothing, in either mode, and
// never divides by zero.
void TestQuestionEngine::tableQuestionBeforeAnyPickAsksNothing()
{
    for (const core::Flag division : {core::False, core::True}) {
        core::State().DivisionMode = division;
        // The false result is how a caller learns that no question was asked. No draw is queued,
        // so an attempt to draw would also be caught in cleanup.
        QVERIFY(!engine->NextQuestion());
        QCOMPARE(engine->Question().Divisor, 0);
        QCOMPARE(display->Text(PracticeSet::Times, DisplayField::FirstOperand), std::string());
        QCOMPARE(display->Text(PracticeSet::Division, DisplayField::FirstOperand), std::string());
    }
    // The refusal comes before the random source is touched at all.
    QCOMPARE(source.reseeds, 0);
}

// Every question asked reseeds once, in either practice: three times questions and two divisions
// make five. The divisions come last because askTimes would not switch the mode back.
void TestQuestionEngine::everyQuestionReseeds()
{
    for (int i = 0; i < 3; ++i)
        askTimes(2, 1);
    for (int i = 0; i < 2; ++i)
        askDivision(2, 4);
    QCOMPARE(source.reseeds, 5);
}

// The two practices compare differently. A times answer is read as a number, so blanks are skipped
// and reading stops at the first letter: "1 2" and "12a" both count as 12. A division answer must
// match the text exactly, including the small r and the absence of blanks. Nothing but blanks is
// an outcome of its own in both.
void TestQuestionEngine::checkAnswer_data()
{
    QTest::addColumn<bool>("division");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("outcome");
    const int blank = int(CheckOutcome::Blank);
    const int right = int(CheckOutcome::Right);
    const int wrong = int(CheckOutcome::Wrong);
    // Times: 3 x 4 = 12. Division: 7 divided by 3 = 2r1.
    QTest::newRow("times exact") << false << QByteArray("12") << right;
    QTest::newRow("times leading blank") << false << QByteArray(" 12") << right;
    QTest::newRow("times blank inside") << false << QByteArray("1 2") << right;
    QTest::newRow("times trailing letter") << false << QByteArray("12a") << right;
    QTest::newRow("times trailing blank") << false << QByteArray("12 ") << right;
    QTest::newRow("times wrong") << false << QByteArray("13") << wrong;
    // Text without a leading number is still an attempt, so it is wrong and not blank.
    QTest::newRow("times no number") << false << QByteArray("abc") << wrong;
    QTest::newRow("times empty") << false << QByteArray("") << blank;
    QTest::newRow("times blanks only") << false << QByteArray("   ") << blank;
    QTest::newRow("division exact") << true << QByteArray("2r1") << right;
    QTest::newRow("division capital R") << true << QByteArray("2R1") << wrong;
    QTest::newRow("division with blanks") << true << QByteArray("2 r 1") << wrong;
    QTest::newRow("division trailing blank") << true << QByteArray("2r1 ") << wrong;
    QTest::newRow("division blanks only") << true << QByteArray(" ") << blank;
}

void TestQuestionEngine::checkAnswer()
{
    QFETCH(bool, division);
    QFETCH(QByteArray, typed);
    QFETCH(int, outcome);
    if (division)
        askDivision(7, 3);
    else
        askTimes(3, 4);
    const PracticeSet set = division ? PracticeSet::Division : PracticeSet::Times;
    display->SetText(set, DisplayField::AnswerBox, typed.toStdString());

    QCOMPARE(int(engine->CheckAnswer()), outcome);

    // The times answer is shown as a number with its leading blank, the division answer as plain
    // text.
    const QString expected = division ? "2r1" : " 12";
    if (outcome == int(CheckOutcome::Blank)) {
        QCOMPARE(text(set, DisplayField::Verdict), QString());
        QCOMPARE(text(set, DisplayField::CorrectAnswer), QString());
        // A blank answer leaves no trace: no verdict, no count, no percentage and no missed line.
        // Neither count can be negative, so a sum of 0 means that both are 0.
        QCOMPARE(engine->Question().RightCount + engine->Question().WrongCount, 0);
        QCOMPARE(stat(StatField::Percent), QString());
        QCOMPARE(pupilFile(), QByteArray());
        return;
    }
    QCOMPARE(text(set, DisplayField::CorrectAnswer), expected);
    if (outcome == int(CheckOutcome::Right)) {
        QCOMPARE(text(set, DisplayField::Verdict), QString("Correct Answer"));
        QCOMPARE(display->VerdictColor(set), 0x0000C000u);
        QCOMPARE(stat(StatField::RightCount), QString(" 1"));
        QCOMPARE(stat(StatField::Percent), QString("100.00%"));
        // A right answer adds nothing to the missed file.
        QCOMPARE(pupilFile(), QByteArray());
        return;
    }
    QCOMPARE(text(set, DisplayField::Verdict), QString("Incorrect Answer"));
    QCOMPARE(display->VerdictColor(set), 0x000000C0u);
    QCOMPARE(stat(StatField::WrongCount), QString(" 1"));
    // A share below one has no zero before the point, so 0 of 1 reads .00%.
    QCOMPARE(stat(StatField::Percent), QString(".00%"));
    // The missed line names the divisor first, as the panel does: 7 divided by 3 is written 3 / 7.
    const QByteArray question = division ? "3 / 7 = 2r1" : "3 x 4 = 12";
    // The typed text goes in as it was entered, so "2r1 " keeps its trailing blank inside the
    // parentheses.
    QCOMPARE(pupilFile(), question + "\t ***>  Your answer was  (" + typed + ")\r\n");
}

void TestQuestionEngine::statisticsAndClearing()
{
    askTimes(6, 2);
    // One question is tested four times without asking again. Three of the four answers are right,
    // which gives 75.00%.
    for (const char *typed : {"12", "11", "12", "12"}) {
        display->SetText(PracticeSet::Times, DisplayField::AnswerBox, typed);
        engine->CheckAnswer();
    }
    QCOMPARE(stat(StatField::RightCount), QString(" 3"));
    QCOMPARE(stat(StatField::WrongCount), QString(" 1"));
    QCOMPARE(stat(StatField::Percent), QString("75.00%"));

    engine->ClearStats();
    QCOMPARE(engine->Question().RightCount, 0);
    QCOMPARE(engine->Question().WrongCount, 0);
    QCOMPARE(stat(StatField::Percent), QString());
    // The question and its verdict stay.
    QCOMPARE(text(PracticeSet::Times, DisplayField::Verdict), QString("Correct Answer"));

    display->SetText(PracticeSet::Times, DisplayField::AnswerBox, "1");
    engine->CheckAnswer();
    // The right count is 0 after clearing, and a wrong answer leaves its field empty instead of
    // writing a 0 there.
    QCOMPARE(stat(StatField::RightCount), QString());
    QCOMPARE(stat(StatField::WrongCount), QString(" 1"));
    QCOMPARE(stat(StatField::Percent), QString(".00%"));
}

void TestQuestionEngine::sameQuestionTestedTwiceCountsTwice()
{
    // The factor 8 lies above the Easy bound of 5, so the level has to be raised before it is
    // queued.
    engine->SelectLevel(1);
    askTimes(7, 8);
    display->SetText(PracticeSet::Times, DisplayField::AnswerBox, "54");
    engine->CheckAnswer();
    engine->CheckAnswer();
    QCOMPARE(engine->Question().WrongCount, 2);
    const QByteArray line = "7 x 8 = 56\t ***>  Your answer was  (54)\r\n";
    // Two identical lines: a repeated mistake is appended again and not merged with the first.
    QCOMPARE(pupilFile(), line + line);
}

void TestQuestionEngine::countsPastSixteenBits()
{
    askTimes(2, 2);
    display->SetText(PracticeSet::Times, DisplayField::AnswerBox, "4");
    // 32768 is one more than a signed 16-bit counter can hold.
    for (int i = 0; i < 32768; ++i)
        engine->CheckAnswer();
    QCOMPARE(engine->Question().RightCount, 32768);
    QCOMPARE(stat(StatField::RightCount), QString(" 32768"));
    // One wrong answer more takes the sum past 32767 as well.
    display->SetText(PracticeSet::Times, DisplayField::AnswerBox, "5");
    QCOMPARE(engine->CheckAnswer(), CheckOutcome::Wrong);
    QCOMPARE(stat(StatField::WrongCount), QString(" 1"));
    // 32768 of 32769 is about 99.997 percent, which rounds up to 100.00% although one answer was
    // wrong.
    QCOMPARE(stat(StatField::Percent), QString("100.00%"));
}

// The practice mode at the time of the check decides which question is tested, not the order of
// asking. The division is the newer question here, yet 12 is accepted.
void TestQuestionEngine::eachPanelTestsItsOwnQuestion()
{
    askTimes(3, 4);
    askDivision(7, 3);
    // Back to times practice without a new question: the times panel still shows
    // 3 x 4, and that is what an answer there is tested against.
    core::State().DivisionMode = core::False;
    display->SetText(PracticeSet::Times, DisplayField::AnswerBox, "12");
    QCOMPARE(engine->CheckAnswer(), CheckOutcome::Right);
    QCOMPARE(text(PracticeSet::Times, DisplayField::CorrectAnswer), QString(" 12"));
}

void TestQuestionEngine::percentText_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("percent");
    QTest::newRow("1 0") << 1 << 0 << "100.00%";
    QTest::newRow("1 1") << 1 << 1 << "50.00%";
    QTest::newRow("1 2") << 1 << 2 << "33.33%";
    QTest::newRow("2 1") << 2 << 1 << "66.67%";
    QTest::newRow("1 7") << 1 << 7 << "12.50%";
    QTest::newRow("0 2") << 0 << 2 << ".00%";
    // 1 of 400 is a quarter of one percent, again without a zero before the point.
    QTest::newRow("1 399") << 1 << 399 << ".25%";
    // 7 of 160 is exactly 4.375 percent on paper, but the nearest single-precision value of the
    // share lies slightly below it, so the text ends in 7 and not in 8. Computing in double
    // precision could change this row.
    QTest::newRow("fraction just under a half-hundredth in single precision") << 7 << 153 << "4.37%";
    // 1 of 32 is 3.125 percent and its share is exact in binary, so this is a true tie. Rounding
    // half to even would give 3.12%.
    QTest::newRow("exact tie rounds away from zero") << 1 << 31 << "3.13%";
    QTest::newRow("sum past 32767") << 32767 << 32767 << "50.00%";
    // The sum of the two counts does not fit in a signed 32-bit integer, so it must be formed in a
    // wider type or in floating point.
    QTest::newRow("largest counts") << 2147483647 << 2147483647 << "50.00%";
    QTest::newRow("tiny share") << 1 << 2147483646 << ".00%";
}

void TestQuestionEngine::percentText()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, percent);
    QCOMPARE(QString::fromStdString(core::PercentText(right, wrong)), percent);
}

// Provides main without creating an application object, so no test here can rely on an event loop.
QTEST_APPLESS_MAIN(TestQuestionEngine)
// Switching the practice mode changes DivisionMode only: after a random pick the
// operands stay random until a table is picked in the list.
void TestQuestionEngine::practiceModeKeepsRandomOperandsUntilATablePick_data()
{
    QTest::addColumn<bool>("randomDivisionFirst");
    QTest::addColumn<bool>("thenDivision");
    QTest::newRow("random times, then division tables") << false << true;
    QTest::newRow("random division, then times tables") << true << false;
}

void TestQuestionEngine::practiceModeKeepsRandomOperandsUntilATablePick()
{
    QFETCH(bool, randomDivisionFirst);
    QFETCH(bool, thenDivision);
    if (randomDivisionFirst)
        engine->StartRandomDivision();
    else
        engine->StartRandomTimes();
    // Goes to the opposite practice of the one just started, so that the mode really changes while
    // the random operands are in force.
    if (thenDivision)
        engine->SelectDivisionPractice();
    else
        engine->SelectTimesPractice();
    QCOMPARE(core::State().DivisionMode, thenDivision ? core::True : core::False);
    QCOMPARE(engine->InDivisionPractice(), thenDivision);
    QCOMPARE(core::State().RandomMode, core::True);

    // List position 3 is table 4. The pick ends random operands but must leave the chosen practice
    // as it is.
    engine->SelectTable(3);
    QCOMPARE(core::State().RandomMode, core::False);
    QCOMPARE(core::State().DivisionMode, thenDivision ? core::True : core::False);
}

void TestQuestionEngine::resetLevelReturnsToEasy()
{
    engine->SelectLevel(3);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(core::State().MaxNumber, std::int16_t(100));
    engine->ResetLevel();
    QCOMPARE(core::State().MaxNumber, std::int16_t(5));
}

// Enter tests the answer and leaves the question on screen; exactly the next key
// asks the next question, later keys do not.
void TestQuestionEngine::enterThenNextKeyAsksOnce()
{
    // With no wait started there is nothing to take, so an ordinary key is not mistaken for the
    // awaited one.
    QVERIFY(!engine->TakeAwaitedKey());
    engine->AwaitNextKey();
    QCOMPARE(engine->Question().AwaitNext, core::True);
    // Taking the key also ends the wait, which is why the second call below returns false.
    QVERIFY(engine->TakeAwaitedKey());
    QCOMPARE(engine->Question().AwaitNext, core::False);
    QVERIFY(!engine->TakeAwaitedKey());
}

#include "tst_questionengine.moc"

// Every test of an answer is one line of the pupil's answer log, whatever the
// practice: its kind, the fact as asked, the expected and typed answers, the
// verdict, and the time from the question being shown to its check by the
// engine's clock (waiting for the next key is not part of it). The missed line
// of a wrong answer is written as ever.
void TestQuestionEngine::everyTestedAnswerIsLoggedAndTimed_data()
{
    QTest::addColumn<QString>("practice");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fields"); // the line after its time
    QTest::newRow("table, right") << "table"
                                  << "12"
                                  << "table\t3x4\t12\t12\tright\t1850";
    QTest::newRow("table, wrong") << "table"
                                  << "13"
                                  << "table\t3x4\t12\t13\twrong\t1850";
    QTest::newRow("random") << "random"
                            << "8"
                            << "random\t2x4\t8\t8\tright\t1850";
    // Table 3 with draw 4 asks 4 divided by 3. The log puts the dividend first, 4:3, while the
    // missed line puts the divisor first. Its kind is table, since only random practice is logged
    // as random.
    QTest::newRow("division") << "division"
                              << "1r1"
                              << "table\t4:3\t1r1\t1r1\tright\t1850";
    QTest::newRow("division, wrong") << "division"
                                     << "1"
                                     << "table\t4:3\t1r1\t1\twrong\t1850";
}

void TestQuestionEngine::everyTestedAnswerIsLoggedAndTimed()
{
    QFETCH(QString, practice);
    QFETCH(QString, typed);
    QFETCH(QString, fields);
    std::int64_t now = 1000;
    // The clock reads now by reference, so the test moves time by changing the variable. It is set
    // before the question is asked because the engine notes the time of showing then.
    engine->SetClock([&now] { return now; });
    if (practice == QLatin1String("table")) {
        askTimes(3, 4);
    } else if (practice == QLatin1String("random")) {
        engine->StartRandomTimes();
        // Random times practice takes two draws, first operand first, giving 2 x 4.
        source.queue(2, 5);
        source.queue(4, 5);
        engine->NextQuestion();
    } else {
        askDivision(3, 4);
    }
    const PracticeSet set = practice == QLatin1String("division") ? PracticeSet::Division : PracticeSet::Times;
    display->SetText(set, DisplayField::AnswerBox, typed.toStdString());
    // The only time that passes between showing and checking, and so the last field of the logged
    // line.
    now += 1850;
    engine->CheckAnswer();
    engine->AwaitNextKey();
    now += 60000; // the wait for the next key is not counted

    const QList<QByteArray> lines = fx.readRaw("ANNA.ANS").split('\n');
    QCOMPARE(lines.size(), 3); // the header, the answer, and the empty rest after the last LF
    QCOMPARE(lines[0], QByteArray(core::AnswerLogHeader));
    const QByteArray line = lines[1];
    // The first tab ends the time stamp. That part depends on when the test runs, so only the rest
    // is compared as text and the stamp is checked through the parser.
    const int tab = line.indexOf('\t');
    QCOMPARE(line.mid(tab + 1), fields.toUtf8());
    const auto parsed = core::ParseAnswerLine(line.toStdString());
    QVERIFY(parsed);
    QCOMPARE(parsed->day, core::TodayLocal());
    QCOMPARE(QString::fromStdString(parsed->when).size(), 25);
    const bool wrong = fields.contains(QLatin1String("wrong"));
    QCOMPARE(pupilFile().isEmpty(), !wrong);
}
