// A pupil's own settings in the windows: the settings dialog on the pupil's file,
// reading the questions aloud, and the fluency time where the fact states are
// judged by it.

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextToSpeech>

#include "core/answerlog.h"
#include "core/pupilsettings.h"
#include "ui/frmmain.h"
#include "ui/learnmenu.h"
#include "ui/progressgrid.h"
#include "ui/pupilsettingsdialog.h"
#include "ui/pupilsettingsui.h"
#include "ui/readaloud.h"
#include "ui/windowhooks.h"
#include "uitestsupport.h"

using ui::frmMain;
using uitest::recorders;

namespace {

// What the program gave the speech engine to say, in order.
struct Spoken {
    // Tests compare this whole list, so an extra sentence, a missing one or a changed order fails
    // them alike.
    QStringList sentences;
    int stops = 0;
};

// Writes into a Spoken that belongs to the test, because the engine itself is handed over to the
// program as a unique_ptr and may be gone by the time the test looks at the result.
class RecordingEngine : public ui::SpeechEngine {
public:
    explicit RecordingEngine(Spoken *spoken)
        : spoken_(spoken)
    { }
    void Say(const QString &sentence) override { spoken_->sentences << sentence; }
    void Stop() override { ++spoken_->stops; }

private:
    // Not owned; it must outlive the engine, which writes through it without a check for null.
    Spoken *spoken_;
};

// An engine that cannot speak: it is given a sentence and tells the program it
// is silent, as Qt's engine does without an audio device or a sound server.
class FailingEngine : public ui::SpeechEngine {
public:
    explicit FailingEngine(Spoken *spoken)
        : spoken_(spoken)
    { }
    void Say(const QString &sentence) override
    {
        spoken_->sentences << sentence;
        // Called while Say is still running, so the news of the failure reaches the read-aloud
        // unit before its own call to the engine has returned.
        ui::TellReadingAloudSilent(QStringLiteral("no audio device."));
    }
    void Stop() override { ++spoken_->stops; }

private:
    Spoken *spoken_;
};

// The messages of the read-aloud unit on standard error, counted while the test
// runs; every other message goes on to Qt's own handler.
struct ReadAloudMessages {
    // Static, because Qt takes a plain function as message handler and gives it no object to work
    // on. The value survives from test to test, so each user sets it to 0 first.
    static inline int count = 0;
    // What qInstallMessageHandler gave back. The handler calls it without a check, and the test
    // puts it back at its end.
    static inline QtMessageHandler previous = nullptr;
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // The match is on the exact category name. If the unit logged under another name, count
        // would stay at 0 and the tests that expect one message would fail.
        if (context.category && qstrcmp(context.category, "tavrin.ui.readaloud") == 0)
            ++count;
        // Counted messages are passed on as well, so they still appear in the test's output.
        previous(type, context, message);
    }
};

const QByteArray SettingsHeader = QByteArray(core::PupilSettingsHeader) + '\n';

// Lines of the missed-questions file end in CR LF, unlike those of the settings and the answer
// log, which end in LF alone.
QByteArray missedLine(const char *line)
{
    return QByteArray(line) + "\r\n";
}

} // namespace

// Each test starts with its own scratch folder, a new main window and ANNA signed in without a
// settings file. A test writes the files it needs and then either signs in again, to bring the
// settings into force, or opens a window that reads them.
class TestPupilSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    void init();
    void cleanup();

    void theDialogShowsThePupilsFileAndSavesIt();
    void aDamagedFileIsToldInTheDialog();
    void aSaveThatFailsIsToldWithItsReason();
    void withNoPupilTheSettingsAreRefused();
    void everyControlOfTheDialogHasAName();
    void eachChoiceIsSpokenWithItsValue_data();
    void eachChoiceIsSpokenWithItsValue();
    void readAloudSaysTheQuestionAndTheVerdict_data();
    void readAloudSaysTheQuestionAndTheVerdict();
    void savingReadAloudTakesEffectAtOnce();
    void numberWords_data();
    void numberWords();
    void answerWords_data();
    void answerWords();
    void theFluencyTimeJudgesTheProgressGrid_data();
    void theFluencyTimeJudgesTheProgressGrid();
    void reviewDueFactsTakesThePupilsFluencyTime();
    void theRealEngineSpeaksOrSaysOnceWhyNot();
    void anEngineThatFailsSilencesReadingAloud();

private:
    // Asked for anew at each use: cleanup deletes the window after every test, so a stored pointer
    // would dangle.
    frmMain *window() const { return ui::MainForm(); }
    ui::LearnMenu *learn() const { return window()->findChild<ui::LearnMenu *>(QStringLiteral("LearnMenu")); }
    // Finds a control by type and object name together. A missing one ends the whole run through
    // qFatal, since QVERIFY cannot be used in a function that returns a value and a null pointer
    // would crash the caller without saying which name was wrong.
    template <class T> static T *childOf(QObject *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // Goes the way of the menu, so a disabled item does nothing here. For an item that opens a
    // modal dialog the call returns once the dialog is closed.
    void trigger(const char *item) const { childOf<QAction>(window(), item)->trigger(); }
    // The keys go to whatever has the focus, as they do for a pupil. This needs an active window,
    // because focusWidget() is null without one; the focus is asked for again before Return in
    // case the typing moved it.
    static void answer(const QString &keys)
    {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Anna signed in again, so that the settings she has now are read as at a sign-in.
    void signInAgain() const { QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted); }
    // Writes the file and nothing more: the settings in force stay as they were until signInAgain
    // or a Save in the dialog.
    void writeSettings(const QByteArray &lines) const
    {
        scratch_->writeFile(QStringLiteral("ANNA.SET"), SettingsHeader + lines);
    }
    // An answer log line of `daysAgo` days before today, answered in `ms`.
    static QByteArray logLine(int daysAgo, const char *fact, const char *answer, bool right, int ms)
    {
        // Counted back from today, so that what is due or learnt does not depend on the date of
        // the run.
        const QString day = QString::fromStdString(core::DayText(core::TodayLocal() - daysAgo));
        // The five texts are filled in by one arg call, so a percent sign in one of them is not
        // taken for a place marker. A call with 3, "7x8", "56", false, 2000 gives the fields
        // table, 7x8, 56, 0, wrong, 2000: the expected answer comes before the given one, and a
        // wrong answer is always written as 0.
        return QStringLiteral("%1T09:00:00+00:00\ttable\t%2\t%3\t%4\t%5\t%6\n")
            .arg(day, QLatin1String(fact), QLatin1String(answer), right ? QLatin1String(answer) : QStringLiteral("0"),
                right ? QStringLiteral("right") : QStringLiteral("wrong"))
            .arg(ms)
            .toUtf8();
    }
    void writeLog(const QByteArray &lines) const
    {
        scratch_->writeFile(QStringLiteral("ANNA.ANS"), QByteArray(core::AnswerLogHeader) + '\n' + lines);
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
    // A member and not a local of the test, because the engines keep its address and may live on
    // until cleanup or later.
    Spoken spoken_;
};

void TestPupilSettings::init()
{
    scratch_ = std::make_unique<uitest::ScratchState>();
    // Emptied for each test, since the one test object serves them all.
    spoken_ = Spoken {};
    // Set before the sign-in, so that a recording engine is what the program gets if it starts to
    // speak from then on.
    ui::SetSpeechEngineFactory([this] { return std::make_unique<RecordingEngine>(&spoken_); });
    ui::InstallWindowHooks();
    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    core::State().LoginShown = core::True;
    QVERIFY(window());
    window()->show();
    window()->activateWindow();
    // Key clicks are sent to the focus widget, which exists only in an active window, so the tests
    // must not start before this.
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QVERIFY(learn());
}

void TestPupilSettings::cleanup()
{
    // Undoes withNoPupilTheSettingsAreRefused. It stands here and not at the end of that test
    // because cleanup also runs after a failed check has left the test early.
    core::SetReadOnlyStart(false);
    // The window goes first, while the folder with the pupil's files still exists.
    delete window();
    scratch_.reset();
    // The settings in force are held outside the window and would otherwise pass to the next test,
    // for instance with reading aloud still on.
    ui::UseSignedInSettings(core::PupilSettings {});
    // Replaces the failing engine or the empty factory that a test may have set.
    ui::SetSpeechEngineFactory([this] { return std::make_unique<RecordingEngine>(&spoken_); });
}

void TestPupilSettings::theDialogShowsThePupilsFileAndSavesIt()
{
    writeSettings("text-size\tlarger\ncheck-seconds\t12\nfluency-seconds\t5\n");
    // The findings are carried out of the callback in a flag: a QVERIFY inside it would leave the
    // callback alone and not the test.
    bool shownAsInTheFile = false;
    // Set up before the menu item is triggered, because the modal dialog holds up the test until
    // it is closed.
    uitest::WhenModal<ui::PupilSettingsDialog> edit([&](ui::PupilSettingsDialog *dialog) {
        // The file says nothing of reading aloud or high contrast, so both boxes must show their
        // usual state, off.
        shownAsInTheFile = !childOf<QCheckBox>(dialog, "chkReadAloud")->isChecked()
            && childOf<QComboBox>(dialog, "cboTextSize")->currentText() == QLatin1String("Larger")
            && !childOf<QCheckBox>(dialog, "chkHighContrast")->isChecked()
            && childOf<QComboBox>(dialog, "cboCheckTime")->currentText() == QLatin1String("12 seconds")
            && childOf<QComboBox>(dialog, "cboFluencyTime")->currentText() == QLatin1String("5 seconds")
            && !childOf<QLabel>(dialog, "lblProblem")->isVisible();
        // Changed with the keyboard: the access keys reach each control once the
        // dialog is the application's active window. On a slow run the main
        // window's own activation can still arrive after the dialog shows.
        const bool active = QTest::qWaitFor([dialog] {
            if (QApplication::activeWindow() != dialog)
                dialog->activateWindow();
            return QApplication::activeWindow() == dialog;
        });
        if (!active)
            return;
        QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier); // Read aloud
        QTest::keyClick(dialog, Qt::Key_H, Qt::AltModifier); // High contrast
        // The access key of a label moves the focus to its combo box, which is why the next key
        // goes to the focus widget and not to the dialog.
        QTest::keyClick(dialog, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End); // No limit
        QTest::keyClick(dialog, Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home); // 3 seconds
        // Save closes the dialog, and only then does the trigger below return.
        QTest::keyClick(dialog, Qt::Key_S, Qt::AltModifier);
    });
    trigger("mnuPupilSettings");
    // Checked first: had the dialog never opened, the flag below would be false for another
    // reason.
    QVERIFY(edit.ran());
    QVERIFY(shownAsInTheFile);
    QVERIFY(recorders().messages.empty());

    core::PupilSettings saved;
    saved.readAloud = true;
    // The one value from the file that no key changed; Save must write it back as it was.
    saved.textSize = core::TextSize::Larger;
    saved.highContrast = true;
    saved.checkSeconds = core::NoTimeLimit;
    saved.fluencySeconds = 3;
    // Compares the whole file, so header, order of lines and line ends count too.
    QCOMPARE(
        scratch_->readFile(QStringLiteral("ANNA.SET")), QByteArray::fromStdString(core::FormatPupilSettings(saved)));
    // In force for the signed-in pupil from the Save on.
    QCOMPARE(ui::SignedInSettings(), saved);
    QVERIFY(ui::ReadingAloud());
}

void TestPupilSettings::aDamagedFileIsToldInTheDialog()
{
    writeSettings("read-aloud\tyes\ntext-size\thuge\n");
    signInAgain();
    // The pupil gets the usual settings, and the dialog says why.
    QCOMPARE(ui::SignedInSettings(), core::PupilSettings {});
    // The read-aloud line is good in itself, yet it is not used: one bad line sets the whole file
    // aside, not just its own setting.
    QVERIFY(!ui::ReadingAloud());
    ui::PupilSettingsDialog dialog(QStringLiteral("ANNA"), core::State().UserFilePath, window());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *problem = childOf<QLabel>(&dialog, "lblProblem");
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(scratch_->file(QStringLiteral("ANNA.SET"))), qPrintable(problem->text()));
    QVERIFY2(
        problem->text().contains(QStringLiteral("line 3: text-size cannot be \"huge\"")), qPrintable(problem->text()));
    QCOMPARE(dialog.Chosen(), core::PupilSettings {});
    // Cancel leaves the file as it is.
    dialog.reject();
    QCOMPARE(scratch_->readFile(QStringLiteral("ANNA.SET")), SettingsHeader + "read-aloud\tyes\ntext-size\thuge\n");
}

void TestPupilSettings::aSaveThatFailsIsToldWithItsReason()
{
    // A folder where the file should be: it can never be replaced by the file.
    QVERIFY(QDir(scratch_->path()).mkdir(QStringLiteral("ANNA.SET")));
    ui::PupilSettingsDialog dialog(QStringLiteral("ANNA"), core::State().UserFilePath, window());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Nothing was changed in the dialog; Save still tries to write the file.
    QTest::mouseClick(childOf<QPushButton>(&dialog, "cmdSave"), Qt::LeftButton);
    QCOMPARE(int(recorders().messages.size()), 1);
    const QString told = QString::fromStdString(recorders().messages[0].text);
    QVERIFY2(told.startsWith(QStringLiteral("The settings could not be saved:\n")
                 + scratch_->file(QStringLiteral("ANNA.SET")) + QStringLiteral("\n")),
        qPrintable(told));
    // Two line breaks and none at the end make exactly three lines: the sentence, the path and a
    // reason that is neither empty nor broken over lines.
    QVERIFY2(told.count(QLatin1Char('\n')) == 2 && !told.endsWith(QLatin1Char('\n')), qPrintable(told));
    // The dialog stays open for another try or Cancel; nothing else was made.
    QVERIFY(dialog.isVisible());
    QVERIFY(QFileInfo(scratch_->file(QStringLiteral("ANNA.SET"))).isDir());
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // found even if its name starts with a dot.
    QCOMPARE(QDir(scratch_->path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestPupilSettings::withNoPupilTheSettingsAreRefused()
{
    QVERIFY(childOf<QAction>(window(), "mnuPupilSettings")->isEnabled());
    core::SetReadOnlyStart(true);
    // Should the dialog open after all, it is closed at once, so that the test fails at the check
    // below and does not hang in a modal loop.
    uitest::WhenModal<ui::PupilSettingsDialog> never([](ui::PupilSettingsDialog *dialog) { dialog->reject(); });
    // The handler is called directly and not through the menu item, so the refusal tested is its
    // own and does not depend on the item being disabled.
    learn()->mnuPupilSettings_Click();
    QVERIFY(!never.ran());
    QCOMPARE(int(recorders().messages.size()), 1);
    QCOMPARE(QString::fromStdString(recorders().messages[0].title), QStringLiteral("Pupil Settings"));
    QVERIFY(!QFileInfo::exists(scratch_->file(QStringLiteral("ANNA.SET"))));
}

void TestPupilSettings::everyControlOfTheDialogHasAName()
{
    writeSettings("text-size\tnone\n"); // the problem label shows too
    ui::PupilSettingsDialog dialog(QStringLiteral("ANNA"), core::State().UserFilePath, window());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Compared with an empty list and not just counted, so a failure prints the controls that have
    // no name.
    QCOMPARE(uitest::unnamedAccessibleObjects(&dialog), QStringList());
}

// A screen reader says a closed combo box by the label that names it, and finds
// no current choice of its own in it (Qt offers it no text and no selection):
// the label's name carries the choice, from the file when the dialog opens and
// after a key changes it.
void TestPupilSettings::eachChoiceIsSpokenWithItsValue_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // The text of the last entry, which the End key chooses. Left empty for the language, where
    // the test takes the last entry from the box itself and so need not change when the list does.
    QTest::addColumn<QString>("afterEnd");
    QTest::newRow("text size") << "cboTextSize"
                               << "Text size"
                               << "Larger"
                               << "Largest";
    QTest::newRow("check time") << "cboCheckTime"
                                << "Check time per question"
                                << "12 seconds"
                                << "No limit";
    QTest::newRow("fluency time") << "cboFluencyTime"
                                  << "Fluency time"
                                  << "5 seconds"
                                  << "6 seconds";
    QTest::newRow("language") << "cboLanguage"
                              << "Language"
                              << "The computer's language"
                              << "";
}

void TestPupilSettings::eachChoiceIsSpokenWithItsValue()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, afterEnd);
    writeSettings("text-size\tlarger\ncheck-seconds\t12\nfluency-seconds\t5\n");
    ui::PupilSettingsDialog dialog(QStringLiteral("ANNA"), core::State().UserFilePath, window());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *combo = childOf<QComboBox>(&dialog, qPrintable(box));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(combo);
    // With no label, or more than one, it gives the count as text, so the comparison fails with a
    // message that shows what was found.
    const auto saidWith = [iface] {
        const auto labels = iface->relations(QAccessible::Label);
        return labels.size() == 1 ? labels[0].first->text(QAccessible::Name)
                                  : QStringLiteral("(%1 labels)").arg(labels.size());
    };
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Value), shown);
    QCOMPARE(saidWith(), name + QStringLiteral(": ") + shown);
    combo->setFocus();
    // End chooses the last entry while the box stays closed, the state in which a screen reader
    // depends on the label.
    QTest::keyClick(combo, Qt::Key_End);
    const QString last = afterEnd.isEmpty() ? combo->itemText(combo->count() - 1) : afterEnd;
    QCOMPARE(combo->currentText(), last);
    QCOMPARE(iface->text(QAccessible::Value), last);
    QCOMPARE(saidWith(), name + QStringLiteral(": ") + last);
}

void TestPupilSettings::readAloudSaysTheQuestionAndTheVerdict_data()
{
    QTest::addColumn<bool>("readAloud");
    QTest::addColumn<QByteArray>("missed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("said");
    // The number in brackets is the answer given when the question was missed. The file holds one
    // question, so the test knows which one will be asked.
    const QByteArray times = "7 x 8 = 56\t ***>  Your answer was  (54)";
    // The divisor stands first: 7 / 58 is 58 divided by 7, which is 8 with 2 left over because 7
    // times 8 is 56. The spoken sentence turns the two round.
    const QByteArray division = "7 / 58 = 8r2\t ***>  Your answer was  (8)";
    QTest::newRow("times, right") << true << times << "56"
                                  << QStringList {"seven times eight", "Correct. seven times eight is fifty-six."};
    QTest::newRow("times, wrong") << true << times << "54"
                                  << QStringList {"seven times eight", "Incorrect. seven times eight is fifty-six."};
    QTest::newRow("division with a remainder")
        << true << division << "8r1"
        << QStringList {
               "fifty-eight divided by seven", "Incorrect. fifty-eight divided by seven is eight remainder two."};
    QTest::newRow("setting off") << false << times << "56" << QStringList {};
}

void TestPupilSettings::readAloudSaysTheQuestionAndTheVerdict()
{
    QFETCH(bool, readAloud);
    QFETCH(QByteArray, missed);
    QFETCH(QString, typed);
    QFETCH(QStringList, said);
    writeSettings(readAloud ? "read-aloud\tyes\n" : "read-aloud\tno\n");
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine(missed));
    signInAgain();
    QCOMPARE(ui::ReadingAloud(), readAloud);

    trigger("mnuPractiseMissed");
    QVERIFY(learn()->Practising());
    // Before the answer only the question has been said. mid gives an empty list when nothing is
    // expected, so the row with the setting off needs no case of its own.
    QCOMPARE(spoken_.sentences, said.mid(0, 1));
    answer(typed);
    QCOMPARE(spoken_.sentences, said);
}

void TestPupilSettings::savingReadAloudTakesEffectAtOnce()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine("7 x 8 = 56\t ***>  Your answer was  (54)"));
    // Practice begins with reading aloud off, so this question is shown but never spoken, and the
    // first sentence recorded later is the verdict.
    trigger("mnuPractiseMissed");
    QVERIFY(spoken_.sentences.isEmpty());
    ui::PupilSettingsDialog dialog(QStringLiteral("ANNA"), core::State().UserFilePath, window());
    childOf<QCheckBox>(&dialog, "chkReadAloud")->setChecked(true);
    // The dialog is not shown here; the Save handler is called directly, and an empty text back
    // means that it met no problem.
    QCOMPARE(dialog.cmdSave_Click(), QString());
    answer(QStringLiteral("56"));
    QCOMPARE(spoken_.sentences, QStringList {"Correct. seven times eight is fifty-six."});

    // Turned off again: what is still being said stops, and nothing more is said.
    childOf<QCheckBox>(&dialog, "chkReadAloud")->setChecked(false);
    QCOMPARE(dialog.cmdSave_Click(), QString());
    // Exactly one: neither turning reading aloud on nor giving the verdict may stop the engine.
    QCOMPARE(spoken_.stops, 1);
    // Space goes on from the verdict to the next question, which would be spoken if the setting
    // were still on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(spoken_.sentences.size(), 1);
}

void TestPupilSettings::numberWords_data()
{
    QTest::addColumn<qlonglong>("number");
    QTest::addColumn<QString>("words");
    // The LL matters: Qt Test wants the value in a row to have exactly the column's type, and a
    // plain 0 is an int.
    QTest::newRow("0") << 0LL << "zero";
    QTest::newRow("7") << 7LL << "seven";
    QTest::newRow("13") << 13LL << "thirteen";
    QTest::newRow("20") << 20LL << "twenty";
    QTest::newRow("21") << 21LL << "twenty-one";
    QTest::newRow("58") << 58LL << "fifty-eight";
    QTest::newRow("100") << 100LL << "one hundred";
    QTest::newRow("144") << 144LL << "one hundred and forty-four";
    QTest::newRow("400") << 400LL << "four hundred";
    QTest::newRow("999") << 999LL << "nine hundred and ninety-nine";
    QTest::newRow("1000") << 1000LL << "one thousand";
    // The word "and" stands before a last part below one hundred. Compare 1100, whose last part is
    // a full hundred and gets none.
    QTest::newRow("1005") << 1005LL << "one thousand and five";
    QTest::newRow("1100") << 1100LL << "one thousand one hundred";
    QTest::newRow("4731, Master level") << 4731LL << "four thousand seven hundred and thirty-one";
    QTest::newRow("1000000") << 1000000LL << "one million";
    QTest::newRow("2000017") << 2000017LL << "two million and seventeen";
    QTest::newRow("negative") << -12LL << "minus twelve";
    // Also shows that a middle group below one hundred gets no "and": 036 is "thirty-six billion"
    // straight after the trillions.
    QTest::newRow("largest") << std::numeric_limits<qlonglong>::max()
                             << "nine quintillion two hundred and twenty-three quadrillion three hundred and "
                                "seventy-two trillion thirty-six billion eight hundred and fifty-four million "
                                "seven hundred and seventy-five thousand eight hundred and seven";
    // Its size is one more than the largest qlonglong, so it cannot be negated in that type; the
    // words end in eight where the row above ends in seven.
    QTest::newRow("most negative") << std::numeric_limits<qlonglong>::min()
                                   << "minus nine quintillion two hundred and twenty-three quadrillion three hundred "
                                      "and seventy-two trillion thirty-six billion eight hundred and fifty-four "
                                      "million seven hundred and seventy-five thousand eight hundred and eight";
}

void TestPupilSettings::numberWords()
{
    QFETCH(qlonglong, number);
    QFETCH(QString, words);
    QCOMPARE(ui::NumberWords(number), words);
}

void TestPupilSettings::answerWords_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("words");
    // The blank in front is dropped before the number is read.
    QTest::newRow("a number, as the label shows it") << " 56"
                                                     << "fifty-six";
    QTest::newRow("a remainder") << "8r2"
                                 << "eight remainder two";
    // A remainder of zero is still spoken and not left out.
    QTest::newRow("no remainder") << "9r0"
                                  << "nine remainder zero";
    QTest::newRow("not a number: as it is") << " abc "
                                            << "abc";
    // Only one remainder can be put into words; with a second one the text comes back unchanged.
    QTest::newRow("two remainders: as it is") << "1r2r3"
                                              << "1r2r3";
}

void TestPupilSettings::answerWords()
{
    QFETCH(QString, answer);
    QFETCH(QString, words);
    QCOMPARE(ui::AnswerWords(answer), words);
}

// 7 x 8 answered right twice in 3.5 seconds: known by heart with a fluency time
// of 4 seconds, right but slow with the usual 3.
void TestPupilSettings::theFluencyTimeJudgesTheProgressGrid_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("summary");
    // An empty array means that no file is written at all, not that an empty one is.
    QTest::newRow("no settings file") << QByteArray() << "Fluent 0, long-term 0, right but slow 1";
    QTest::newRow("3 seconds") << QByteArray("fluency-seconds\t3\n") << "Fluent 0, long-term 0, right but slow 1";
    QTest::newRow("4 seconds") << QByteArray("fluency-seconds\t4\n") << "Fluent 1, long-term 0, right but slow 0";
    // The same setting given twice damages the file. Both lines say 4, so a fluent fact here would
    // show that the damaged file had been used.
    QTest::newRow("damaged file: the usual time")
        << QByteArray("fluency-seconds\t4\nfluency-seconds\t4\n") << "Fluent 0, long-term 0, right but slow 1";
}

void TestPupilSettings::theFluencyTimeJudgesTheProgressGrid()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, summary);
    if (!settings.isEmpty())
        writeSettings(settings);
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), QByteArray());
    // 3500 ms lies between the two times tried: over 3000 and under 4000. The two right answers
    // are on different days. ANNA signed in before her settings were written and does not do so
    // again, so the time must come from her file as it stands when the grid opens.
    writeLog(logLine(2, "7x8", "56", true, 3500) + logLine(1, "7x8", "56", true, 3500));
    ui::ProgressGrid grid(window());
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    grid.show();
    // The signal may come during show() or later from the event loop. wait() sees only signals
    // that arrive after it is called, so the count is looked at first.
    QVERIFY(shown.count() > 0 || shown.wait(5000));
    childOf<QComboBox>(&grid, "cboView")->setCurrentIndex(1); // Fluency
    const QString text = childOf<QLabel>(&grid, "lblSummary")->text();
    QVERIFY2(text.contains(summary), qPrintable(text));
}

void TestPupilSettings::reviewDueFactsTakesThePupilsFluencyTime()
{
    writeSettings("fluency-seconds\t5\n");
    signInAgain();
    writeLog(logLine(3, "7x8", "56", false, 2000)); // missed: due since the next day
    trigger("mnuReviewDue");
    QVERIFY(learn()->Practising());
    // The setting is in seconds and the fact states reckon in milliseconds: 5 becomes 5000.
    QCOMPARE(learn()->Review().States().FluencyMs(), std::int64_t(5000));
}

// Qt's own engine, where one is installed: it speaks, or it says once on standard
// error why it cannot (no audio device on a build machine), and practice goes on.
void TestPupilSettings::theRealEngineSpeaksOrSaysOnceWhyNot()
{
    if (QTextToSpeech::availableEngines().isEmpty())
        QSKIP("no text-to-speech engine is installed");
    // An empty factory makes the program use Qt's own engine.
    ui::SetSpeechEngineFactory({});
    ReadAloudMessages::count = 0;
    ReadAloudMessages::previous = qInstallMessageHandler(&ReadAloudMessages::handler);
    // Puts the handler back even when a failed check returns early, so that later tests do not run
    // with this one.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(ReadAloudMessages::previous); });

    writeSettings("read-aloud\tyes\n");
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), missedLine("7 x 8 = 56\t ***>  Your answer was  (54)"));
    signInAgain();
    trigger("mnuPractiseMissed");
    // A QPointer, because the program deletes the engine once it has failed; the pointer then
    // turns null, and this is how the test tells silence from speech. It may be null from the
    // start if the engine failed at once.
    QPointer<QTextToSpeech> speech = qApp->findChild<QTextToSpeech *>(QStringLiteral("ReadAloudEngine"));
    if (speech) {
        // Speaking, or an error it has told: the engine is then put aside.
        QTRY_VERIFY_WITH_TIMEOUT(speech.isNull() || speech->state() == QTextToSpeech::Speaking, 20000);
        if (speech)
            QCOMPARE(ReadAloudMessages::count, 0);
    }
    // The practice goes on, aloud or silent.
    answer(QStringLiteral("56"));
    QCOMPARE(childOf<QLabel>(window(), "Label8")->text(), QStringLiteral("Correct Answer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // With a single missed question 7 x 8 is asked again, so 54 is wrong.
    answer(QStringLiteral("54"));
    QCOMPARE(childOf<QLabel>(window(), "Label8")->text(), QStringLiteral("Incorrect Answer"));
    // Waits until the sentence is over or has failed, so that a late error is counted before the
    // checks below.
    if (speech)
        QTRY_VERIFY_WITH_TIMEOUT(speech.isNull() || speech->state() != QTextToSpeech::Speaking, 20000);
    QVERIFY(ReadAloudMessages::count <= 1);
    // Silent: it said why.
    QCOMPARE(ReadAloudMessages::count == 1, speech.isNull());
}

// An engine that fails on its first sentence: one line on standard error, no
// sentence sent after, and the settings dialog tells it; the practice goes on.
void TestPupilSettings::anEngineThatFailsSilencesReadingAloud()
{
    ui::SetSpeechEngineFactory([this] { return std::make_unique<FailingEngine>(&spoken_); });
    ReadAloudMessages::count = 0;
    ReadAloudMessages::previous = qInstallMessageHandler(&ReadAloudMessages::handler);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(ReadAloudMessages::previous); });
    const auto silentNoteShown = [] {
        // The dialog is made anew at each call and never shown. So isHidden() is asked, which
        // tells whether the label itself was hidden; isVisible() would be false for any child of a
        // dialog that is not on the screen.
        ui::PupilSettingsDialog dialog(QStringLiteral("ANNA"), core::State().UserFilePath);
        return !childOf<QLabel>(&dialog, "lblReadAloudSilent")->isHidden();
    };

    writeSettings("read-aloud\tyes\n");
    scratch_->writeFile(QStringLiteral("ANNA.MIS"),
        missedLine("7 x 8 = 56\t ***>  Your answer was  (54)")
            + missedLine("6 x 9 = 54\t ***>  Your answer was  (45)"));
    signInAgain();
    QVERIFY(!silentNoteShown());
    trigger("mnuPractiseMissed");
    // The question itself, the sentence on which the engine failed.
    QCOMPARE(spoken_.sentences.size(), 1);
    QCOMPARE(ReadAloudMessages::count, 1);
    // Either of the two questions may come first, so the factors are read from the window: the
    // product is 56 or 54, whichever is asked.
    const auto factor = [this](const char *label) { return childOf<QLabel>(window(), label)->text().toInt(); };
    answer(QString::number(factor("Label3") * factor("Label2")));
    QCOMPARE(childOf<QLabel>(window(), "Label8")->text(), QStringLiteral("Correct Answer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Wrong for both questions, so it does not matter which one is asked now.
    answer(QStringLiteral("1"));
    QCOMPARE(childOf<QLabel>(window(), "Label8")->text(), QStringLiteral("Incorrect Answer"));

    // Two verdicts and another question have passed since, and none of them reached the engine.
    QCOMPARE(spoken_.sentences.size(), 1);
    QCOMPARE(ReadAloudMessages::count, 1);
    QVERIFY(silentNoteShown());
}

// Makes the QApplication that widgets need and runs the private slots. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestPupilSettings)
#include "tst_pupilsettings.moc"
