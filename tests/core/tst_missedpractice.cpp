/*
 * Checks how recorded misses turn into practice questions, from the weight of a single fact up to
 * a whole practice mode run through the question engine. Recorded lines are tallied, a picker
 * draws facts by weight and is told the answers, and the engine takes facts from a source, shows
 * them and reports the tests back to it. Pickers, mode and engine share one scripted random
 * source, so draws must be queued in the order of use, before the call that consumes them; cleanup
 * fails a test that draws more. Display and engine are built anew for each test and data row.
 */
#include "corefixture.h"

#include <deque>

#include "core/missedpractice.h"
#include "core/questionengine.h"
#include "scriptedsource.h"
#include "stringdisplay.h"

using core::DisplayField;
using core::Fact;
using core::PracticeSet;

namespace {

// One recorded miss in the form the engine writes it, without the CR LF. As the first line of a
// tally it is the oldest miss, and so the lightest of facts missed once.
const char *const Line78 = "7 x 8 = 56\t ***>  Your answer was  (54)";

// Builds tallies from lines given oldest first. The order matters: a fact's weight grows with how
// late its miss stands among the lines.
core::MissedTallies tallies(std::initializer_list<const char *> lines)
{
    core::MissedTallies t;
    for (const char *line : lines)
        t.AddLine(line);
    return t;
}

// Turns a drawn fact into text, with "none" for no fact, so that a failed comparison prints
// something readable.
QString factText(const std::optional<Fact> &fact)
{
    return fact ? QString::fromStdString(fact->Text()) : QStringLiteral("none");
}

// A source of facts for the engine that records what it was told.
class ListSource : public core::FactSource {
public:
    // Hands out the facts front to back and drops each one as it goes, so none is asked twice.
    // Once the list is empty it returns no fact, which makes the engine let go of this source.
    std::optional<Fact> NextFact() override
    {
        if (facts.empty())
            return std::nullopt;
        const Fact fact = facts.front();
        facts.pop_front();
        return fact;
    }
    // Keeps the order and the verdicts as text, for example "3 x 4 right". The fact is not put
    // back into the list, so a wrong answer does not bring it up again.
    void Tested(const Fact &fact, bool right) override
    {
        tested << factText(fact) + (right ? QStringLiteral(" right") : QStringLiteral(" wrong"));
    }
    // Facts still to be asked; what is left over shows how far the engine got.
    std::deque<Fact> facts;
    QStringList tested;
};

} // namespace

class TestMissedPractice : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawsByHowOftenAndHowLately_data();
    void drawsByHowOftenAndHowLately();
    void threeRightInARowRests_data();
    void threeRightInARowRests();
    void wrongAnswerWeighsAsTheNewestMiss();
    void everyFactRestingLeavesNothingToAsk();
    void reloadKeepsRestsAndRuns();

    void askedFactShowsAndRecordsLikeAnyQuestion_data();
    void askedFactShowsAndRecordsLikeAnyQuestion();
    void sourceHearsTheFirstTestOfEachFactOnce();
    void tableOrRandomPickEndsAskingFromTheSource_data();
    void tableOrRandomPickEndsAskingFromTheSource();
    void emptySourceGivesBackTheTableQuestions();
    void modeEndsBackInThePracticeItInterrupted_data();
    void modeEndsBackInThePracticeItInterrupted();
    void missedPracticeAsksThePupilsFactsUntilAllRest();
    void missedPracticeForgetsAnotherPupilsFacts();

private:
    CoreFixture fx;
    // Supplies the draws of the engine and of the pickers and modes built in the tests, so their
    // draws come out of one queue in call order.
    ScriptedSource source;
    std::unique_ptr<StringDisplay> display;
    // Built on *display, so it must go before the display does; the order of these members and of
    // the resets in cleanup both see to that.
    std::unique_ptr<core::QuestionEngine> engine;
};

// The fixture is set up before the state is filled in. The missed file is made for the user name,
// so the name has to be set first; tests later compare the whole of ANNA.MIS and count on it
// starting without lines.
void TestMissedPractice::init()
{
    fx.setUp();
    // Table questions draw up to this number, which is why the tests queue their table draws as
    // (n, 5). Facts from a source are not bound by it: 7 x 8 and 57 x 83 are asked as well.
    core::State().MaxNumber = 5;
    core::State().UserName = "ANNA";
    core::EnsureMissedFile();
    // Assigned in place, so no leftover draws, reseed count or exhausted flag carry over from the
    // test before.
    source = ScriptedSource();
    display = std::make_unique<StringDisplay>();
    engine = std::make_unique<core::QuestionEngine>(core::State(), *display);
    engine->SetRandomSource(source);
}

// Checks the script here for all tests at once: a draw beyond what was queued counts as a failure
// even if the test's own comparisons passed.
void TestMissedPractice::cleanup()
{
    QVERIFY2(!source.exhausted, "more draws than the test scripted");
    engine.reset();
    display.reset();
    fx.tearDown();
}

// Lines 1: 2 x 3, 2 and 3: 4 x 4, 4: 9 x 9. Weights count x (1 + line / 4):
// 2 x 3 1.25, 4 x 4 3.5, 9 x 9 2 of 6.75; the draw r falls at r x 6.75.
void TestMissedPractice::drawsByHowOftenAndHowLately_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("fact");
    QTest::newRow("start: the oldest") << 0.0f << "2 x 3";
    QTest::newRow("within the oldest") << 0.18f << "2 x 3";
    // The first border lies at 1.25 / 6.75 = 0.185: 0.18 gives 1.215, still 2 x 3, and 0.19 gives
    // 1.28, already 4 x 4.
    QTest::newRow("just past the oldest") << 0.19f << "4 x 4";
    QTest::newRow("end of the most missed") << 0.70f << "4 x 4";
    // The second border lies at (1.25 + 3.5) / 6.75 = 0.704: 0.70 gives 4.725, still 4 x 4, and
    // 0.71 gives 4.79, past it.
    QTest::newRow("just past the most missed") << 0.71f << "9 x 9";
    QTest::newRow("the very end") << 0.9999f << "9 x 9";
}

// Draws once with a scripted number and checks which fact's stretch it lands in. The facts lie
// along the range in the order of the lines.
void TestMissedPractice::drawsByHowOftenAndHowLately()
{
    QFETCH(float, r);
    QFETCH(QString, fact);
    core::MissedPicker picker(
        tallies({"2 x 3 = 6\t ***>  Your answer was  (5)", "4 x 4 = 16\t ***>  Your answer was  (1)",
            "4 x 4 = 16\t ***>  Your answer was  (2)", "9 x 9 = 81\t ***>  Your answer was  (1)"}),
        source);
    source.draws.push_back(r);
    QCOMPARE(factText(picker.Draw()), fact);
    // One draw reseeds the random source exactly once.
    QCOMPARE(source.reseeds, 1);
    // Missed once each, the later one weighs more; missed twice weighs most.
    QVERIFY(picker.Weight(Fact::Times(9, 9)) > picker.Weight(Fact::Times(2, 3)));
    QVERIFY(picker.Weight(Fact::Times(4, 4)) > picker.Weight(Fact::Times(9, 9)));
}

void TestMissedPractice::threeRightInARowRests_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("rests");
    QTest::newRow("three right") << "RRR" << true;
    QTest::newRow("two right") << "RR" << false;
    // Four right answers in all, but the longest run is two: the wrong answer sets the run back to
    // zero, so the count is of answers in a row and not of the total.
    QTest::newRow("a wrong one breaks the row") << "RRWRR" << false;
    QTest::newRow("three right after a wrong one") << "WRRR" << true;
}

// Plays the answers, one letter each, to 7 x 8 alone. 6 x 6 stays untouched as the fact that must
// remain askable, so there is something to draw even when 7 x 8 rests.
void TestMissedPractice::threeRightInARowRests()
{
    QFETCH(QString, answers);
    QFETCH(bool, rests);
    core::MissedPicker picker(tallies({Line78, "6 x 6 = 36\t ***>  Your answer was  (1)"}), source);
    for (const QChar answer : answers)
        picker.Tested(Fact::Times(7, 8), answer == 'R');
    QCOMPARE(picker.Resting(Fact::Times(7, 8)), rests);
    QVERIFY(!picker.Resting(Fact::Times(6, 6)));
    // A resting fact is never drawn, wherever the draw falls.
    for (float r : {0.0f, 0.5f, 0.9999f}) {
        source.draws.push_back(r);
        const std::optional<Fact> drawn = picker.Draw();
        QVERIFY(drawn);
        // Without a rest either fact may come up, so the name is checked only when 7 x 8 has to be
        // left out.
        if (rests)
            QCOMPARE(factText(drawn), QString("6 x 6"));
    }
}

void TestMissedPractice::wrongAnswerWeighsAsTheNewestMiss()
{
    core::MissedPicker picker(tallies({Line78, "6 x 6 = 36\t ***>  Your answer was  (1)"}), source);
    QVERIFY(picker.Weight(Fact::Times(7, 8)) < picker.Weight(Fact::Times(6, 6)));
    picker.Tested(Fact::Times(7, 8), false);
    QVERIFY(picker.Weight(Fact::Times(7, 8)) > picker.Weight(Fact::Times(6, 6)));
}

// Covers both ways of having nothing to ask: no misses at all, and misses that all rest. In either
// case Draw gives no fact.
void TestMissedPractice::everyFactRestingLeavesNothingToAsk()
{
    core::MissedPicker none(core::MissedTallies {}, source);
    QVERIFY(!none.HasFactsToAsk());
    QVERIFY(!none.Draw());

    core::MissedPicker picker(tallies({Line78, "7 / 58 = 8r2\t ***>  Your answer was  (8r3)"}), source);
    for (int i = 0; i < 3; ++i) {
        picker.Tested(Fact::Times(7, 8), true);
        // The recorded line names the divisor first, "7 / 58", while the fact takes the dividend
        // first. Both must mean the same fact, or these answers would not make the tallied one
        // rest.
        picker.Tested(Fact::Division(58, 7), true);
    }
    QVERIFY(!picker.HasFactsToAsk());
    QVERIFY(!picker.Draw());
    // Draw finds out that nothing is left before it touches the random source, so there is no
    // reseed, and no draw has to be queued.
    QCOMPARE(source.reseeds, 0);
}

// The file read again (new misses, a halving): what rests keeps resting, a run of
// right answers goes on, and the new counts weigh.
void TestMissedPractice::reloadKeepsRestsAndRuns()
{
    core::MissedPicker picker(tallies({Line78, "6 x 6 = 36\t ***>  Your answer was  (1)"}), source);
    for (int i = 0; i < 3; ++i)
        picker.Tested(Fact::Times(7, 8), true);
    // Two right answers before the reload and one after it: 6 x 6 can rest below only if its run
    // survives the reload.
    picker.Tested(Fact::Times(6, 6), true);
    picker.Tested(Fact::Times(6, 6), true);

    picker.Reload(tallies({Line78, "6 x 6 = 36\t ***>  Your answer was  (1)", "2 x 2 = 4\t ***>  Your answer was  (5)",
        "2 x 2 = 4\t ***>  Your answer was  (3)"}));
    QVERIFY(picker.Resting(Fact::Times(7, 8)));
    QVERIFY(picker.Weight(Fact::Times(2, 2)) > picker.Weight(Fact::Times(6, 6)));
    picker.Tested(Fact::Times(6, 6), true); // the third in a row
    QVERIFY(picker.Resting(Fact::Times(6, 6)));
    QVERIFY(picker.HasFactsToAsk());

    // A halving that dropped the resting facts leaves only the rest to ask.
    picker.Reload(tallies({"2 x 2 = 4\t ***>  Your answer was  (5)"}));
    QVERIFY(picker.HasFactsToAsk());
    // With a single fact left its stretch fills the whole range, so even a draw near the end must
    // give 2 x 2.
    source.draws.push_back(0.9f);
    QCOMPARE(factText(picker.Draw()), QString("2 x 2"));
}

// A fact asked through the engine shows on its own panel; a wrong answer writes
// the same line as every wrong answer.
void TestMissedPractice::askedFactShowsAndRecordsLikeAnyQuestion_data()
{
    QTest::addColumn<Fact>("fact");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("times") << Fact::Times(7, 8) << " 7"
                           << " 8"
                           << "54" << QByteArray("7 x 8 = 56\t ***>  Your answer was  (54)\r\n");
    // The panel shows the divisor first, then the dividend, as the recorded line does. 58 = 7 x 8
    // + 2, so "8r3" has the right quotient and is wrong by its remainder alone.
    QTest::newRow("division") << Fact::Division(58, 7) << " 7"
                              << " 58"
                              << "8r3" << QByteArray("7 / 58 = 8r2\t ***>  Your answer was  (8r3)\r\n");
    QTest::newRow("Master level times") << Fact::Times(57, 83) << " 57"
                                        << " 83"
                                        << "4000" << QByteArray("57 x 83 = 4731\t ***>  Your answer was  (4000)\r\n");
}

// Follows one fact from the panel to the file: asked, answered wrong, then answered right.
void TestMissedPractice::askedFactShowsAndRecordsLikeAnyQuestion()
{
    QFETCH(Fact, fact);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);
    const PracticeSet set = fact.kind == core::FactKind::Times ? PracticeSet::Times : PracticeSet::Division;
    core::State().DivisionMode = set == PracticeSet::Times ? core::True : core::False; // the other mode
    // Old text in both fields proves that asking a fact empties them; on a new display they might
    // be empty anyway.
    display->SetText(set, DisplayField::AnswerBox, "old");
    display->SetText(set, DisplayField::CorrectAnswer, "old");

    engine->AskFact(fact);

    QCOMPARE(engine->InDivisionPractice(), set == PracticeSet::Division);
    QCOMPARE(QString::fromStdString(display->Text(set, DisplayField::FirstOperand)), first);
    QCOMPARE(QString::fromStdString(display->Text(set, DisplayField::SecondOperand)), second);
    QCOMPARE(QString::fromStdString(display->Text(set, DisplayField::AnswerBox)), QString());
    QCOMPARE(QString::fromStdString(display->Text(set, DisplayField::CorrectAnswer)), QString());
    QVERIFY(display->HasFocusRequest());
    QCOMPARE(display->LastFocus(), set);

    display->SetText(set, DisplayField::AnswerBox, typed.toStdString());
    QCOMPARE(engine->CheckAnswer(), core::CheckOutcome::Wrong);
    QCOMPARE(fx.readRaw("ANNA.MIS"), line);
    QCOMPARE(QString::fromStdString(display->StatText(core::StatField::WrongCount)), QString(" 1"));

    // The right answer comes second so that the file already holds a line: it must stay byte for
    // byte the same, neither added to nor cleared.
    display->SetText(set, DisplayField::AnswerBox, fact.ExpectedAnswer());
    QCOMPARE(engine->CheckAnswer(), core::CheckOutcome::Right);
    QCOMPARE(fx.readRaw("ANNA.MIS"), line);
}

// A second check of the same question adds to the engine's counts but is not passed on. Otherwise
// one question checked three times could make a fact rest.
void TestMissedPractice::sourceHearsTheFirstTestOfEachFactOnce()
{
    ListSource facts;
    facts.facts = {Fact::Times(3, 4), Fact::Division(9, 4)};
    engine->AskFrom(&facts);

    engine->NextQuestion();
    display->SetText(PracticeSet::Times, DisplayField::AnswerBox, "12");
    engine->CheckAnswer();
    engine->CheckAnswer(); // tested again: counted, but the source heard it already
    engine->NextQuestion();
    QVERIFY(engine->InDivisionPractice());
    // 9 / 4 is 2r1, so a quotient without its remainder is a wrong answer.
    display->SetText(PracticeSet::Division, DisplayField::AnswerBox, "2");
    engine->CheckAnswer();

    QCOMPARE(facts.tested, (QStringList {"3 x 4 right", "9 / 4 wrong"}));
    // Both right checks of 3 x 4 count here, although the source heard of one.
    QCOMPARE(engine->Question().RightCount, 2);
    QCOMPARE(fx.readRaw("ANNA.MIS"), QByteArray("4 / 9 = 2r1\t ***>  Your answer was  (2)\r\n"));
}

void TestMissedPractice::tableOrRandomPickEndsAskingFromTheSource_data()
{
    QTest::addColumn<int>("pick");
    QTest::newRow("table pick") << 0;
    QTest::newRow("random times") << 1;
    QTest::newRow("random division") << 2;
    QTest::newRow("Practice, Times Tables") << 3;
    QTest::newRow("Practice, Division Tables") << 4;
}

// Takes one fact from the source, then makes a pick from the menu. The pick itself must drop the
// source, before the next question is asked.
void TestMissedPractice::tableOrRandomPickEndsAskingFromTheSource()
{
    QFETCH(int, pick);
    ListSource facts;
    facts.facts = {Fact::Times(3, 4), Fact::Times(6, 7)};
    engine->AskFrom(&facts);
    engine->NextQuestion();
    switch (pick) {
    case 0: engine->SelectTable(4); break;
    case 1: engine->StartRandomTimes(); break;
    case 2: engine->StartRandomDivision(); break;
    case 3: engine->SelectTimesPractice(); break;
    default: engine->SelectDivisionPractice(); break;
    }
    QVERIFY(!engine->Source());
    // These draws are for the question after the pick. If the source were still in use, 6 x 7
    // would be taken from the list instead.
    source.queue(2, 5);
    if (pick != 0 && pick != 3)
        source.queue(2, 5); // random picks, and division of the table, draw both operands
    engine->NextQuestion();
    QCOMPARE(int(facts.facts.size()), 1); // 6 x 7 was never asked
    // 3 x 4 was shown but never checked, so dropping the source must not report it as tested.
    QVERIFY(facts.tested.isEmpty());
}

// An empty source must not cost the pupil a question: the same NextQuestion call that gets no fact
// drops the source and asks from the table.
void TestMissedPractice::emptySourceGivesBackTheTableQuestions()
{
    ListSource facts;
    // The table is picked before AskFrom, because picking one ends asking from a source. The
    // argument counts from 0, so 6 is the table of 7, and the drawn 3 makes 7 x 3 = 21.
    engine->SelectTable(6);
    engine->AskFrom(&facts);
    source.queue(3, 5);
    engine->NextQuestion();
    QVERIFY(!engine->Source());
    QCOMPARE(QString::fromStdString(display->Text(PracticeSet::Times, DisplayField::FirstOperand)), QString(" 7"));
    QCOMPARE(engine->Question().AnswerNumber, 21.0);
}

void TestMissedPractice::missedPracticeAsksThePupilsFactsUntilAllRest()
{
    // The mode as the engine meets it: its first fact, then draws; three right in
    // a row rest the one fact, and the engine's own questions return with a word.
    core::MissedPractice mode(source);
    QCOMPARE(mode.Start(tallies({}), "ANNA"), core::MissedPractice::StartResult::NoMissed);
    QCOMPARE(fx.messages.size(), std::size_t(1));
    QCOMPARE(fx.messages[0].text, std::string("There are no missed questions to practise."));

    // One draw for the mode's first fact; the loop queues one more before each later round.
    source.queue(1, 1);
    QCOMPARE(mode.Start(tallies({Line78}), "ANNA"), core::MissedPractice::StartResult::Started);
    // Picks the table of 2, which the engine has to come back to once the mode runs out of facts.
    engine->SelectTable(1);
    engine->AskFrom(&mode);
    for (int round = 0; round < 3; ++round) {
        if (round > 0)
            source.queue(1, 1);
        engine->NextQuestion();
        QCOMPARE(QString::fromStdString(display->Text(PracticeSet::Times, DisplayField::FirstOperand)), QString(" 7"));
        display->SetText(PracticeSet::Times, DisplayField::AnswerBox, "56");
        QCOMPARE(engine->CheckAnswer(), core::CheckOutcome::Right);
    }
    QVERIFY(mode.Picker()->Resting(Fact::Times(7, 8)));
    // This draw is for the table question. The mode has nothing left to draw from, since its one
    // fact rests after the third right answer.
    source.queue(3, 5);
    engine->NextQuestion();
    QVERIFY(!engine->Source());
    QCOMPARE(
        fx.messages.back().text, std::string("Every missed question has been answered right three times in a row."));
    QCOMPARE(QString::fromStdString(display->Text(PracticeSet::Times, DisplayField::FirstOperand)), QString(" 2"));

    // Started again while the fact rests: said at once, nothing to ask.
    QCOMPARE(mode.Start(tallies({Line78}), "ANNA"), core::MissedPractice::StartResult::AllResting);
}

// Naming the same pupil again keeps the picker; another name drops it with its tallies and rests,
// and from then on the mode has no fact to give.
void TestMissedPractice::missedPracticeForgetsAnotherPupilsFacts()
{
    core::MissedPractice mode(source);
    source.queue(1, 1);
    QCOMPARE(mode.Start(tallies({Line78}), "ANNA"), core::MissedPractice::StartResult::Started);
    mode.FollowPupil("ANNA");
    QVERIFY(mode.Picker());
    mode.FollowPupil("BOB");
    QVERIFY(!mode.Picker());
    QCOMPARE(mode.NextFact(), std::optional<Fact>());
}

// Three practices a mode can interrupt, times three ways it can end: what the next
// question is. There is never a table 0 question, and a mode that interrupted
// nothing goes back to asking nothing.
void TestMissedPractice::modeEndsBackInThePracticeItInterrupted_data()
{
    QTest::addColumn<QString>("before"); // "none", "table 7", "random"
    QTest::addColumn<QString>("ending"); // "all rest", "Practice menu", "another pupil"
    QTest::addColumn<QString>("next");   // first operand of the next question; "" for none asked
    QTest::addColumn<bool>("division");  // the next question's kind
    // With no practice to return to, all three endings give the same result: no question.
    for (const char *ending : {"all rest", "Practice menu", "another pupil"})
        QTest::addRow("none, %s", ending) << "none" << ending << "" << false;
    QTest::newRow("table 7, all rest") << "table 7"
                                       << "all rest"
                                       << " 7" << false;
    // Division of table 7 with a drawn 2: the smaller number is the divisor.
    QTest::newRow("table 7, Practice menu") << "table 7"
                                            << "Practice menu"
                                            << " 2" << true;
    QTest::newRow("table 7, another pupil") << "table 7"
                                            << "another pupil"
                                            << " 7" << false;
    QTest::newRow("random, all rest") << "random"
                                      << "all rest"
                                      << " 2" << false;
    // Random division before any table divides by 1.
    QTest::newRow("random, Practice menu") << "random"
                                           << "Practice menu"
                                           << " 1" << true;
    QTest::newRow("random, another pupil") << "random"
                                           << "another pupil"
                                           << " 2" << false;
}

// Sets up the earlier practice, interrupts it with one fact, ends the mode in the chosen way and
// looks at the next question. The kind, the random mode and the table number are checked along
// with the operand, since each could be left over from the interrupting fact.
void TestMissedPractice::modeEndsBackInThePracticeItInterrupted()
{
    QFETCH(QString, before);
    QFETCH(QString, ending);
    QFETCH(QString, next);
    QFETCH(bool, division);
    if (before == QLatin1String("table 7")) {
        engine->SelectTable(6);
        source.queue(3, 5);
        QVERIFY(engine->NextQuestion());
    } else if (before == QLatin1String("random")) {
        engine->StartRandomTimes();
        source.queue(4, 5);
        source.queue(4, 5);
        QVERIFY(engine->NextQuestion());
    }
    ListSource facts;
    // A division fact puts the engine on the division panel, so the rows that expect a times
    // question also show that the kind of practice was restored. As the list holds one fact, "all
    // rest" needs no step of its own: the next call finds it empty.
    facts.facts = {Fact::Division(58, 7)}; // asked on the division panel
    engine->AskFrom(&facts);
    QVERIFY(engine->NextQuestion());
    QVERIFY(engine->InDivisionPractice());

    if (ending == QLatin1String("Practice menu"))
        engine->SelectDivisionPractice();
    else if (ending == QLatin1String("another pupil"))
        engine->ForgetPick();
    if (!next.isEmpty()) {
        // A times question from a table draws one operand; random and division questions draw two.
        // Where no question is expected nothing is queued, so a stray draw would fail in cleanup.
        source.queue(2, 5);
        if (before == QLatin1String("random") || division)
            source.queue(2, 5);
    }
    const bool asked = engine->NextQuestion();

    QVERIFY(!engine->Source());
    QCOMPARE(asked, !next.isEmpty());
    if (!asked) {
        // The table number must still be 0, the value for no table picked; the interrupting fact
        // 58 / 7 must not leave its 7 behind as a table.
        QCOMPARE(engine->Question().TableNumber, std::int16_t(0));
        return;
    }
    QCOMPARE(engine->InDivisionPractice(), division);
    QCOMPARE(core::State().RandomMode, before == QLatin1String("random") ? core::True : core::False);
    QCOMPARE(engine->Question().TableNumber, std::int16_t(before == QLatin1String("table 7") ? 7 : 0));
    const PracticeSet set = division ? PracticeSet::Division : PracticeSet::Times;
    const QString first = QString::fromStdString(display->Text(set, DisplayField::FirstOperand));
    QCOMPARE(first, next);
}

// Runs with a core application and no GUI, which is enough because the display here keeps its
// fields as strings.
QTEST_GUILESS_MAIN(TestMissedPractice)
#include "tst_missedpractice.moc"
