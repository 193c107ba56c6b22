// The Timed Check: a whole check driven by keys and a clock the test moves, what
// it writes, stopping it with Escape, and practising the missed facts from its end.

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include "core/answerlog.h"
#include "core/timedcheck.h"
#include "platform/runtime/random.h"
#include "ui/frmmain.h"
#include "ui/learnmenu.h"
#include "ui/readaloud.h"
#include "ui/textfit.h"
#include "ui/timedcheckdialog.h"
#include "ui/windowhooks.h"
#include "uitestsupport.h"

using core::Fact;
using ui::TimedCheckDialog;

namespace {

// What the check would read aloud.
class RecordingSpeech : public ui::SpeechEngine {
public:
    explicit RecordingSpeech(QStringList *said)
        : said_(said)
    { }
    void Say(const QString &sentence) override { said_->append(sentence); }
    void Stop() override { }

private:
    QStringList *said_;
};

// A clock that moves only when the test moves it.
struct FakeClock {
    qint64 ms = 0;
    std::function<qint64()> reader()
    {
        return [this] { return ms; };
    }
};

template <class T> T *part(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Keys as the pupil types them in the check: into the control that has the focus
// in its window (the test does not depend on the window manager making it active).
void enter(QWidget *dialog, const QString &keys)
{
    QWidget *focus = dialog->focusWidget();
    if (!focus)
        qFatal("nothing has the focus in the check");
    QTest::keyClicks(focus, keys);
    QTest::keyClick(focus, Qt::Key_Return);
}

// How the pupil meets question `i` of a check: left to time out, answered one
// above the product, or answered right.
enum class Reply { TimeOut, Wrong, Right };
Reply replyTo(std::size_t i)
{
    return i % 5 == 0 ? Reply::TimeOut : i % 5 == 1 ? Reply::Wrong : Reply::Right;
}

// Runs a shown dialog's check to its end with `replyTo`, each answer typed 1.5 s
// after its question; the facts missed, in order.
std::vector<Fact> runToTheEnd(TimedCheckDialog *dialog, FakeClock &clock)
{
    std::vector<Fact> missed;
    const std::vector<Fact> facts = dialog->Check().Facts();
    for (std::size_t i = 0; i < facts.size(); ++i) {
        clock.ms += core::CheckPauseMs;
        dialog->Tick();
        const Fact fact = facts[i];
        const Reply reply = replyTo(i);
        if (reply == Reply::TimeOut) {
            clock.ms += dialog->Check().LimitMs();
            dialog->Tick();
        } else {
            clock.ms += 1500;
            dialog->Tick();
            const int product = fact.first * fact.second + (reply == Reply::Wrong ? 1 : 0);
            enter(dialog, QString::number(product));
        }
        if (reply != Reply::Right)
            missed.push_back(fact);
    }
    return missed;
}

} // namespace

class TestTimedCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    void init();
    void cleanup();

    void wholeCheckIsAskedTimedAndScored();
    void wholeCheckIsHeard_data();
    void wholeCheckIsHeard();
    void lateKeysPressNoResultsButton_data();
    void lateKeysPressNoResultsButton();
    void escapeAsksWhetherToStop_data();
    void escapeAsksWhetherToStop();
    void practisingTheMissedOnesReviewsExactlyThem();
    void readOnlyStartRefusesTheCheck();
    void everyControlHasAName();
    void theWindowGrowsWithItsText_data();
    void theWindowGrowsWithItsText();

private:
    ui::frmMain *window() const { return ui::MainForm(); }
    ui::LearnMenu *learn() const { return window()->findChild<ui::LearnMenu *>(QStringLiteral("LearnMenu")); }
    QString mainText(const char *label) const { return part<QLabel>(window(), label)->text(); }
    // A check of fixed facts on screen, its clock the test's, in the pause before
    // its first question.
    std::unique_ptr<TimedCheckDialog> showCheck(std::int64_t limitMs = core::CheckDefaultLimitMs)
    {
        platform::RandomGenerator random(2024);
        return showCheck(core::DrawCheck(random), limitMs);
    }
    std::unique_ptr<TimedCheckDialog> showCheck(std::vector<Fact> facts, std::int64_t limitMs)
    {
        auto dialog = std::make_unique<TimedCheckDialog>(std::move(facts), limitMs, window());
        dialog->SetClock(clock_.reader());
        dialog->open();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("the check's window was not shown");
        return dialog;
    }
    QByteArray log() const { return scratch_->readFile(QStringLiteral("ANNA.ANS")); }
    QByteArray missedFile() const { return scratch_->readFile(QStringLiteral("ANNA.MIS")); }

    std::unique_ptr<uitest::ScratchState> scratch_;
    FakeClock clock_;
};

void TestTimedCheck::init()
{
    scratch_ = std::make_unique<uitest::ScratchState>();
    clock_ = {};
    ui::InstallWindowHooks();
    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    core::State().LoginShown = core::True;
    QVERIFY(window());
    window()->show();
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QVERIFY(learn());
}

void TestTimedCheck::cleanup()
{
    ui::SetReadingAloud(false);
    ui::SetSpeechEngineFactory({});
    core::SetReadOnlyStart(false);
    delete window();
    scratch_.reset();
}

// Question by question: "Get ready...", then the question read aloud with its
// countdown; Enter ends it with no verdict, and so does the time running out. The
// end shows the score and every answer; the pupil's files hold the check.
void TestTimedCheck::wholeCheckIsAskedTimedAndScored()
{
    QStringList said;
    ui::SetSpeechEngineFactory([&said] { return std::make_unique<RecordingSpeech>(&said); });
    ui::SetReadingAloud(true);
    const std::unique_ptr<TimedCheckDialog> dialog = showCheck();
    auto *question = part<QLabel>(dialog.get(), "lblQuestion");
    auto *answerBox = part<QLineEdit>(dialog.get(), "txtAnswer");
    auto *timeLeft = part<QLabel>(dialog.get(), "lblTimeLeft");
    auto *bar = part<QProgressBar>(dialog.get(), "prgTimeLeft");
    const std::vector<Fact> facts = dialog->Check().Facts();
    QCOMPARE(facts.size(), core::CheckQuestionCount);

    QCOMPARE(question->text(), QStringLiteral("Get ready..."));
    QVERIFY(answerBox->isReadOnly());
    clock_.ms += core::CheckPauseMs - 1;
    dialog->Tick();
    QCOMPARE(question->text(), QStringLiteral("Get ready..."));
    clock_.ms += 1;
    dialog->Tick();
    const QString first = QStringLiteral("%1 \u00D7 %2 =").arg(facts[0].first).arg(facts[0].second);
    QCOMPARE(question->text(), first);
    QCOMPARE(dialog->focusWidget(), answerBox);
    QCOMPARE(timeLeft->text(), QStringLiteral("6 s left"));
    QCOMPARE(said,
        QStringList {
            QStringLiteral("Question one of twenty-five: ") + ui::TimesSentence(facts[0].first, facts[0].second)});
    clock_.ms += 1200;
    dialog->Tick();
    QCOMPARE(timeLeft->text(), QStringLiteral("5 s left"));
    QCOMPARE(bar->value(), 4800);
    clock_.ms += 4799;
    dialog->Tick();
    QCOMPARE(timeLeft->text(), QStringLiteral("1 s left"));
    QCOMPARE(question->text(), first);
    // Typed but not entered: the time running out makes it no answer.
    QTest::keyClicks(answerBox, QStringLiteral("12"));
    clock_.ms += 1;
    dialog->Tick();
    QCOMPARE(question->text(), QStringLiteral("Get ready..."));
    QVERIFY(answerBox->text().isEmpty());
    // Keys in the pause go nowhere.
    QTest::keyClicks(answerBox, QStringLiteral("99"));
    QTest::keyClick(answerBox, Qt::Key_Return);
    QCOMPARE(dialog->Check().Results().size(), std::size_t(1));

    // The rest, each from its pause on.
    for (std::size_t i = 1; i < facts.size(); ++i) {
        clock_.ms += core::CheckPauseMs;
        dialog->Tick();
        QCOMPARE(question->text(), QStringLiteral("%1 \u00D7 %2 =").arg(facts[i].first).arg(facts[i].second));
        const Reply reply = replyTo(i);
        if (reply == Reply::TimeOut) {
            clock_.ms += core::CheckDefaultLimitMs;
            dialog->Tick();
            continue;
        }
        clock_.ms += 1500;
        QCOMPARE(dialog->focusWidget(), answerBox);
        enter(dialog.get(), QString::number(facts[i].first * facts[i].second + (reply == Reply::Wrong ? 1 : 0)));
        // No verdict: straight to the pause.
        if (i + 1 < facts.size())
            QCOMPARE(question->text(), QStringLiteral("Get ready..."));
    }
    // Each question, then the results.
    QCOMPARE(said.size(), int(facts.size()) + 1);
    QCOMPARE(said[int(facts.size()) - 1],
        QStringLiteral("Question twenty-five of twenty-five: ")
            + ui::TimesSentence(facts.back().first, facts.back().second));
    QVERIFY2(said.last().startsWith(QStringLiteral("Your score: fifteen out of twenty-five. Wrong: ")),
        qPrintable(said.last()));

    // The end: 15 right (two in five wrong or unanswered), every answer listed.
    QCOMPARE(dialog->Check().Phase(), core::CheckPhase::Done);
    QCOMPARE(part<QLabel>(dialog.get(), "lblScore")->text(), QStringLiteral("Your score: 15 out of 25"));
    auto *table = part<QTableWidget>(dialog.get(), "grdAnswers");
    QVERIFY(table->isVisible());
    QCOMPARE(table->rowCount(), 25);
    auto row = [table](int r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        return cells;
    };
    auto expected = [&facts](std::size_t i) {
        return QStringLiteral("%1 \u00D7 %2 = %3")
            .arg(facts[i].first)
            .arg(facts[i].second)
            .arg(facts[i].first * facts[i].second);
    };
    QCOMPARE(row(0), (QStringList {expected(0), QString(), QStringLiteral("no answer"), QStringLiteral("6.0 s")}));
    QCOMPARE(row(1),
        (QStringList {expected(1), QString::number(facts[1].first * facts[1].second + 1), QStringLiteral("wrong"),
            QStringLiteral("1.5 s")}));
    QCOMPARE(row(2),
        (QStringList {expected(2), QString::number(facts[2].first * facts[2].second), QStringLiteral("right"),
            QStringLiteral("1.5 s")}));
    QVERIFY(part<QPushButton>(dialog.get(), "cmdPractise")->isEnabled());

    // The log holds every answer as a check answer; the missed file the ten missed.
    const QList<QByteArray> lines = log().split('\n');
    QCOMPARE(lines.size(), 27); // the header, 25 answers, the empty rest after the last LF
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const std::optional<core::LoggedAnswer> answer = core::ParseAnswerLine(lines[int(i) + 1].toStdString());
        QVERIFY(answer);
        QCOMPARE(answer->kind, core::PracticeKind::Check);
        QCOMPARE(answer->fact, facts[i]);
        QCOMPARE(answer->right, replyTo(i) == Reply::Right);
        QCOMPARE(answer->ms, replyTo(i) == Reply::TimeOut ? core::CheckDefaultLimitMs : std::int64_t(1500));
        // No answer leaves the typed text empty; the 12 typed but not entered is not kept.
        const int typed = facts[i].first * facts[i].second + (replyTo(i) == Reply::Wrong ? 1 : 0);
        QCOMPARE(
            QString::fromStdString(answer->typed), replyTo(i) == Reply::TimeOut ? QString() : QString::number(typed));
    }
    QByteArray expectedMissed;
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (replyTo(i) == Reply::Right)
            continue;
        const QByteArray product = QByteArray::number(facts[i].first * facts[i].second);
        expectedMissed += QByteArray::number(facts[i].first) + " x " + QByteArray::number(facts[i].second) + " = "
            + product + "\t ***>  Your answer was  ("
            + (replyTo(i) == Reply::Wrong ? QByteArray::number(facts[i].first * facts[i].second + 1) : QByteArray())
            + ")\r\n";
    }
    QCOMPARE(missedFile(), expectedMissed);
    QVERIFY(uitest::recorders().messages.empty());
}

void TestTimedCheck::wholeCheckIsHeard_data()
{
    QTest::addColumn<qint64>("limitMs");
    QTest::addColumn<QStringList>("timePoints");
    QTest::newRow("6 s: half time is 3 s") << qint64(6000) << QStringList {"Seconds left: 3", "Seconds left: 2"};
    QTest::newRow("9 s: half time rounds up") << qint64(9000) << QStringList {"Seconds left: 5", "Seconds left: 2"};
    QTest::newRow("12 s") << qint64(12000) << QStringList {"Seconds left: 6", "Seconds left: 2"};
}

// A check by ear: each question with its number on the answer box, which keeps the
// focus, and read aloud; the time left at half time and 2 s before the end, never
// the bar's percent; the score with every wrong and unanswered fact at the end.
void TestTimedCheck::wholeCheckIsHeard()
{
    QFETCH(qint64, limitMs);
    QFETCH(QStringList, timePoints);
    QStringList said;
    ui::SetSpeechEngineFactory([&said] { return std::make_unique<RecordingSpeech>(&said); });
    ui::SetReadingAloud(true);
    const std::unique_ptr<TimedCheckDialog> dialog
        = showCheck({Fact::Times(7, 8), Fact::Times(6, 9), Fact::Times(12, 3)}, limitMs);
    auto *answerBox = part<QLineEdit>(dialog.get(), "txtAnswer");
    auto *bar = part<QProgressBar>(dialog.get(), "prgTimeLeft");
    // What a screen reader hears on the focused answer box: each description it is
    // given (announced as it changes), as the check moves on.
    QStringList heard;
    const auto listen = [&] {
        const QString description = QAccessible::queryAccessibleInterface(answerBox)->text(QAccessible::Description);
        if (!description.isEmpty() && (heard.isEmpty() || heard.last() != description))
            heard << description;
        QCOMPARE(dialog->focusWidget(), answerBox);
    };
    const auto tick = [&](qint64 ms) {
        clock_.ms += ms;
        dialog->Tick();
        listen();
    };

    // The first question left to its time, ticked as the timer does; through the
    // pause the box keeps the focus, so the next question is heard on it.
    tick(core::CheckPauseMs);
    for (qint64 waited = 0; waited < limitMs; waited += 100)
        tick(100);
    tick(core::CheckPauseMs);
    tick(1500);
    // The bar has a name and says the time left, but offers no value that would be
    // read out as a percent at each of its changes.
    QAccessibleInterface *barIface = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(barIface->role(), QAccessible::ProgressBar);
    QCOMPARE(barIface->text(QAccessible::Name), QStringLiteral("Time left"));
    QCOMPARE(barIface->text(QAccessible::Description), QStringLiteral("%1 s left").arg((limitMs - 1500 + 999) / 1000));
    QVERIFY(!barIface->valueInterface());
    enter(dialog.get(), QStringLiteral("55"));
    tick(core::CheckPauseMs);
    clock_.ms += 1500;
    enter(dialog.get(), QStringLiteral("36"));
    QCOMPARE(dialog->Check().Phase(), core::CheckPhase::Done);

    QCOMPARE(heard,
        (QStringList {"Question 1 of 3: 7 times 8"} + timePoints
            + QStringList {"Question 2 of 3: 6 times 9", "Question 3 of 3: 12 times 3"}));
    // The score takes the focus, with the facts missed.
    auto *score = part<QLabel>(dialog.get(), "lblScore");
    QCOMPARE(dialog->focusWidget(), score);
    QAccessibleInterface *scoreIface = QAccessible::queryAccessibleInterface(score);
    QCOMPARE(scoreIface->text(QAccessible::Name), QStringLiteral("Your score: 1 out of 3"));
    QCOMPARE(scoreIface->text(QAccessible::Description),
        QStringLiteral("Wrong: 6 times 9 is 54. No answer: 7 times 8 is 56."));
    QCOMPARE(said,
        (QStringList {"Question one of three: seven times eight", "Question two of three: six times nine",
            "Question three of three: twelve times three",
            "Your score: one out of three. Wrong: six times nine is fifty-four. No answer: seven times eight is "
            "fifty-six."}));
}

void TestTimedCheck::lateKeysPressNoResultsButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("beforeTheTick"); // the key reaches the check before the timer ends the question
    QTest::newRow("Enter at the time-out") << int(Qt::Key_Return) << true;
    QTest::newRow("Space at the time-out") << int(Qt::Key_Space) << true;
    QTest::newRow("Enter just after the time-out") << int(Qt::Key_Return) << false;
    QTest::newRow("Space just after the time-out") << int(Qt::Key_Space) << false;
}

// Keys typed as the last question times out: the results page shows and stays,
// nothing is the default button, and a button reached within half a second takes
// no key; after that it does.
void TestTimedCheck::lateKeysPressNoResultsButton()
{
    QFETCH(int, key);
    QFETCH(bool, beforeTheTick);
    const std::unique_ptr<TimedCheckDialog> dialog = showCheck({Fact::Times(7, 8)}, core::CheckDefaultLimitMs);
    auto *practise = part<QPushButton>(dialog.get(), "cmdPractise");
    auto *close = part<QPushButton>(dialog.get(), "cmdClose");
    const auto press = [&] { QTest::keyClick(dialog->focusWidget(), Qt::Key(key)); };
    clock_.ms += core::CheckPauseMs;
    dialog->Tick();
    QTest::keyClicks(dialog->focusWidget(), QStringLiteral("5"));
    clock_.ms += core::CheckDefaultLimitMs;
    if (beforeTheTick)
        press();
    dialog->Tick();
    press();
    clock_.ms += 100;
    press();
    press();

    QCOMPARE(dialog->Check().Phase(), core::CheckPhase::Done);
    QVERIFY(dialog->isVisible());
    QVERIFY(part<QLabel>(dialog.get(), "lblScore")->isVisible());
    QCOMPARE(part<QTableWidget>(dialog.get(), "grdAnswers")->item(0, 2)->text(), QStringLiteral("no answer"));
    QVERIFY(!practise->isDefault());
    QVERIFY(!close->isDefault());
    QVERIFY(practise->isEnabled());

    // Moved to a button within half a second of the results: its keys are still late ones.
    practise->setFocus(Qt::TabFocusReason);
    clock_.ms += 300;
    press();
    QTest::keyClick(practise, Qt::Key_M, Qt::AltModifier);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->FactsToPractise().empty());

    clock_.ms += 100;
    press();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->FactsToPractise(), std::vector<Fact> {Fact::Times(7, 8)});
}

void TestTimedCheck::escapeAsksWhetherToStop_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("Yes stops") << true;
    QTest::newRow("No goes on") << false;
}

// Escape asks; Yes ends the check unscored with nothing written, No goes on with
// the time the question had left, however long the pupil took to decide.
void TestTimedCheck::escapeAsksWhetherToStop()
{
    QFETCH(bool, stop);
    const std::unique_ptr<TimedCheckDialog> dialog = showCheck();
    auto *question = part<QLabel>(dialog.get(), "lblQuestion");
    clock_.ms += core::CheckPauseMs;
    dialog->Tick();
    enter(dialog.get(), QStringLiteral("1"));
    clock_.ms += core::CheckPauseMs;
    dialog->Tick();
    clock_.ms += 2000;
    dialog->Tick();
    const QString shown = question->text();

    QString asked, heardWithNo;
    uitest::WhenModal<QMessageBox> answer([&](QMessageBox *box) {
        asked = box->text();
        // No, the default, is read with the question.
        if (box->defaultButton() == box->button(QMessageBox::No))
            heardWithNo = QAccessible::queryAccessibleInterface(box->defaultButton())->text(QAccessible::Description);
        clock_.ms += 60000; // the pupil thinks it over
        box->button(stop ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    QVERIFY(answer.ran());
    QCOMPARE(asked, QStringLiteral("Stop the check? It will not be scored."));
    QCOMPARE(heardWithNo, asked);

    if (stop) {
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(dialog->Check().Phase(), core::CheckPhase::Stopped);
        QVERIFY(dialog->FactsToPractise().empty());
        QVERIFY(log().isEmpty());
        QVERIFY(missedFile().isEmpty());
        return;
    }
    QVERIFY(dialog->isVisible());
    QCOMPARE(question->text(), shown);
    QCOMPARE(part<QLabel>(dialog.get(), "lblTimeLeft")->text(), QStringLiteral("4 s left"));
    QCOMPARE(dialog->focusWidget(), part<QLineEdit>(dialog.get(), "txtAnswer"));
    clock_.ms += 3999;
    dialog->Tick();
    QCOMPARE(question->text(), shown);
    clock_.ms += 1;
    dialog->Tick();
    QCOMPARE(question->text(), QStringLiteral("Get ready..."));
    QCOMPARE(dialog->Check().Results().size(), std::size_t(2));
}

// The end's offer: the facts missed in the check, and only those, are asked in the
// main window, in the order of the check.
void TestTimedCheck::practisingTheMissedOnesReviewsExactlyThem()
{
    std::vector<Fact> missed;
    uitest::WhenModal<TimedCheckDialog> take(
        [&](TimedCheckDialog *dialog) {
            dialog->SetClock(clock_.reader());
            missed = runToTheEnd(dialog, clock_);
            part<QPushButton>(dialog, "cmdPractise")->click();
        },
        20000);
    part<QAction>(window(), "mnuTimedCheck")->trigger();
    QVERIFY(take.ran());
    QCOMPARE(missed.size(), std::size_t(10));
    QVERIFY(learn()->Practising());
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    for (const Fact &fact : missed) {
        QCOMPARE(mainText("Label3").trimmed() + QLatin1Char(' ') + mainText("Label2").trimmed(),
            QStringLiteral("%1 %2").arg(fact.first).arg(fact.second));
        QTest::keyClicks(QApplication::focusWidget(), QString::number(fact.first * fact.second));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QVERIFY(!learn()->Practising());
}

void TestTimedCheck::readOnlyStartRefusesTheCheck()
{
    core::SetReadOnlyStart(true);
    uitest::WhenModal<TimedCheckDialog> shown([](TimedCheckDialog *dialog) { dialog->done(QDialog::Rejected); }, 200);
    part<QAction>(window(), "mnuTimedCheck")->trigger();
    QVERIFY(!shown.ran());
    QVERIFY(!learn()->Practising());
}

void TestTimedCheck::everyControlHasAName()
{
    QAccessible::setActive(true);
    const std::unique_ptr<TimedCheckDialog> dialog = showCheck();
    QStringList missing = uitest::unnamedAccessibleObjects(dialog.get());
    runToTheEnd(dialog.get(), clock_);
    QCOMPARE(dialog->Check().Phase(), core::CheckPhase::Done);
    missing += uitest::unnamedAccessibleObjects(dialog.get());
    QAccessible::setActive(false);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

void TestTimedCheck::theWindowGrowsWithItsText_data()
{
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<double>("factor");
    QTest::newRow("normal") << QByteArray("normal") << 1.0;
    QTest::newRow("larger") << QByteArray("larger") << 1.25;
    QTest::newRow("largest") << QByteArray("largest") << 1.5;
}

// A pupil's larger text: the check opens as large as its text (480 x 400 at normal
// text, grown as the text), each text fitting its control, the question's page
// and the results'.
void TestTimedCheck::theWindowGrowsWithItsText()
{
    QFETCH(QByteArray, size);
    QFETCH(double, factor);
    scratch_->writeFile(QStringLiteral("ANNA.SET"), "tavrin-pupil-settings 1\ntext-size\t" + size + "\n");
    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    const std::unique_ptr<TimedCheckDialog> dialog = showCheck({Fact::Times(12, 12), Fact::Times(7, 8)}, 6000);
    QVERIFY2(dialog->width() >= int(480 * factor) - 2 && dialog->height() >= int(400 * factor) - 2,
        qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
    const auto misfits = [&dialog] {
        QStringList found;
        for (const ui::TextMisfit &misfit : ui::FindTextMisfits(dialog.get()))
            found << misfit.widget->objectName() + QStringLiteral(" \"") + misfit.text + QStringLiteral("\": ")
                    + misfit.why;
        return found.join(QLatin1Char('\n'));
    };
    QCOMPARE(misfits(), QString());
    clock_.ms += core::CheckPauseMs;
    dialog->Tick();
    QCOMPARE(misfits(), QString());
    auto *answerBox = part<QLineEdit>(dialog.get(), "txtAnswer");
    QTest::keyClicks(answerBox, QStringLiteral("1444"));
    QVERIFY(answerBox->contentsRect().width() >= answerBox->fontMetrics().horizontalAdvance(answerBox->text()));
    clock_.ms += 6000;
    dialog->Tick();
    clock_.ms += core::CheckPauseMs;
    dialog->Tick();
    clock_.ms += 6000;
    dialog->Tick();
    QCOMPARE(dialog->Check().Phase(), core::CheckPhase::Done);
    QCOMPARE(misfits(), QString());
}

QTEST_MAIN(TestTimedCheck)
#include "tst_timedcheck.moc"
