/*
 * Drives the program's start and sign-in through core::Main() and core::SignIn() with no real
 * window. Lambdas placed in core::Hooks() stand in for the login and main windows, and most of
 * them append their name to a shared list, so the order of calls is checked along with the
 * effects. Hooks and start flags outlive a test, so cleanup() resets them after each one. The
 * pupils' files lie in the fixture's scratch folder, where their names, sizes and bytes are
 * compared once the calls have returned.
 */
#include "corefixture.h"

#include "core/answerlog.h"
#include "core/factstate.h"
#include "core/roster.h"
#include "core/startup.h"

using platform::FileOp;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startupWithANewPupil();
    void cancelAtFirstLoginTouchesNothing();
    void loginClosedWithoutSignInEndsTheProgram();
    void veryLargeFileIsHalvedTwiceAtStartup();
    void laterSignInHalvesOnce();
    void signInCompactsALongAnswerLog();
    void signInNames_data();
    void signInNames();
    void readOnlyStartSignsNobodyInAndWritesNothing_data();
    void readOnlyStartSignsNobodyInAndWritesNothing();

private:
    CoreFixture fx;
    QStringList calls;
    int ended = 0;
};

void TestStartup::init()
{
    fx.setUp();
    // The program file lives in the scratch folder, so that folder is AppPath.
    platform::SetProgramPath(fx.spath("tavrin"));
    // Emptied so that a path found here after core::Main() must have been set by it; tests that
    // call core::SignIn() directly fill it in themselves.
    core::State().AppPath.clear();
    core::Hooks() = core::WindowHooks();
    calls.clear();
    ended = 0;
    // Lets a test carry on after the program has asked to end, with "End" standing in calls at the
    // point where that happened.
    platform::SetEndHandler([this] {
        ++ended;
        calls << "End";
    });
}

void TestStartup::cleanup()
{
    // Reset here and not at the end of a test, because a failed QCOMPARE returns from the test
    // function at once while cleanup() still runs.
    core::SetTeacherStart(false);
    core::SetReadOnlyStart(false);
    // Some hooks capture a test's local variables by reference, so they must not stay installed
    // once that test has returned.
    core::Hooks() = core::WindowHooks();
    fx.tearDown();
}

void TestStartup::startupWithANewPupil()
{
    int creations = 0;
    // Counts the opens that can create a file. Returning 0 lets the operation go ahead.
    platform::SetFileFaultHook([&](FileOp op, const std::string &) {
        creations += op == FileOp::OpenAppend || op == FileOp::OpenOutput;
        return 0;
    });
    core::Hooks().AskForName = [this] {
        calls << "AskForName";
        // A failing QCOMPARE in a hook marks the test as failed but returns from the lambda alone,
        // so core::Main() still runs on.
        QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    };
    core::Hooks().PupilChanged = [this] {
        calls << "PupilChanged";
        // The window resets for the new pupil before the pupil's file is made.
        QCOMPARE(core::State().UserName, std::string("ANNA"));
        QVERIFY(!QFileInfo::exists(fx.path("ANNA.MIS")));
    };
    core::Hooks().ShowMainWindow = [this] {
        calls << "ShowMainWindow";
        QCOMPARE(core::State().LoginShown, core::True);
        // The empty file is made between PupilChanged and this hook. size() is 0 for a missing
        // file too, so the file list compared after core::Main() is what shows that it exists.
        QCOMPARE(QFileInfo(fx.path("ANNA.MIS")).size(), 0);
    };

    core::Main();

    QCOMPARE(calls, (QStringList {"AskForName", "PupilChanged", "ShowMainWindow"}));
    QCOMPARE(QString::fromStdString(core::State().AppPath), fx.dirPath());
    QCOMPARE(QString::fromStdString(core::State().UserFilePath), fx.path("ANNA.MIS"));
    QCOMPARE(core::State().ViewOtherUser, core::False);
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
    // One creating open in the whole start: nothing opens the new file a second time to append to
    // it or write it anew.
    QCOMPARE(creations, 1);
    QVERIFY(!platform::EndRequested());
}

void TestStartup::cancelAtFirstLoginTouchesNothing()
{
    core::Hooks().AskForName = [this] {
        calls << "AskForName";
        QCOMPARE(core::State().LoginShown, core::False);
        // The program is ended from inside the hook, so core::Main() has to notice this when the
        // hook returns and neither change the pupil nor show the main window.
        platform::EndProgram();
    };
    core::Hooks().PupilChanged = [this] { calls << "PupilChanged"; };
    core::Hooks().ShowMainWindow = [this] { calls << "ShowMainWindow"; };

    core::Main();

    QCOMPARE(calls, (QStringList {"AskForName", "End"}));
    QVERIFY(fx.files().isEmpty());
    QCOMPARE(core::State().LoginShown, core::False);
}

void TestStartup::loginClosedWithoutSignInEndsTheProgram()
{
    // The hook returns with nobody signed in and without ending the program; the "End" expected
    // below therefore comes from core::Main() itself.
    core::Hooks().AskForName = [this] { calls << "AskForName"; };
    core::Hooks().ShowMainWindow = [this] { calls << "ShowMainWindow"; };

    core::Main();

    QCOMPARE(calls, (QStringList {"AskForName", "End"}));
    QVERIFY(platform::EndRequested());
    QVERIFY(fx.files().isEmpty());
    QVERIFY(core::State().UserFilePath.empty());
}

void TestStartup::veryLargeFileIsHalvedTwiceAtStartup()
{
    // 1700 lines of 40 bytes: the newer half still holds 34000 bytes.
    fx.writeRaw("ANNA.MIS", CoreFixture::numberedLines(1700));
    QList<qint64> sizesSeen;
    core::Hooks().AskForName = [&] {
        core::SignIn("Anna");
        // Measured between the two halvings: 68000 bytes are down to 34000 when SignIn() returns,
        // and the second halving follows before core::Main() is done.
        sizesSeen << QFileInfo(fx.path("ANNA.MIS")).size();
    };

    core::Main();

    QCOMPARE(sizesSeen, QList<qint64> {34000});
    QCOMPARE(fx.readRaw("ANNA.MIS"), CoreFixture::numberedLines(425, 40, 1276));
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
    QVERIFY(fx.messages.empty());
}

void TestStartup::laterSignInHalvesOnce()
{
    fx.writeRaw("BOB.MIS", CoreFixture::numberedLines(1700));
    core::State().AppPath = fx.dirPath().toStdString();
    // With the login already shown and a pupil signed in, this counts as a later sign-in. The 850
    // lines kept are again 34000 bytes, but here no second halving follows.
    core::State().LoginShown = core::True;
    core::State().UserName = "ANNA";

    QCOMPARE(core::SignIn("bob"), core::SignInResult::Accepted);

    QCOMPARE(fx.readRaw("BOB.MIS"), CoreFixture::numberedLines(850, 40, 851));
}

// A log past its limit is compacted when its pupil signs in, to the same states;
// one under the limit is left as it is.
void TestStartup::signInCompactsALongAnswerLog()
{
    QByteArray log = QByteArray(core::AnswerLogHeader) + '\n';
    // The log grows until it passes the limit, whatever the limit is. The factors run through all
    // 144 ordered pairs in 144 lines (i = 13 gives 2x2), and each seventh answer is wrong by one,
    // so the states to preserve hold both right and wrong answers.
    for (int i = 0; log.size() <= core::AnswerLogCompactSize; ++i) {
        const int a = 1 + i % 12, b = 1 + (i / 12) % 12;
        log += QStringLiteral("2026-%1-%2T10:00:00+00:00\ttable\t%3x%4\t%5\t%6\t%7\t%8\n")
                   .arg(1 + i / 3000 % 12, 2, 10, QLatin1Char('0'))
                   .arg(1 + i / 100 % 28, 2, 10, QLatin1Char('0'))
                   .arg(a)
                   .arg(b)
                   .arg(a * b)
                   .arg(i % 7 ? a * b : a * b + 1)
                   .arg(i % 7 ? "right" : "wrong")
                   .arg(500 + i % 5000)
                   .toUtf8();
    }
    fx.writeRaw("BOB.ANS", log);
    fx.writeRaw("ANNA.ANS", QByteArray(core::AnswerLogHeader) + '\n');
    core::State().AppPath = fx.dirPath().toStdString();
    core::State().LoginShown = core::True;
    // Read while the log still has its full length, as the measure for the compacted one.
    const core::FactStates before = core::ReadFactStates(fx.spath("BOB.ANS"));
    // 12 x 12 states: 3x4 and 4x3 count as two facts.
    QCOMPARE(before.All().size(), std::size_t(144));

    QCOMPARE(core::SignIn("bob"), core::SignInResult::Accepted);
    // Shows that the log really was compacted; equal states alone would also hold for an untouched
    // file.
    QVERIFY(fx.readRaw("BOB.ANS").size() < log.size() / 10);
    QVERIFY(core::ReadFactStates(fx.spath("BOB.ANS")) == before);
    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    QCOMPARE(fx.readRaw("ANNA.ANS"), QByteArray(core::AnswerLogHeader) + '\n');
}

void TestStartup::signInNames_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("file");
    QTest::newRow("small letters") << QByteArray("anna") << true << "ANNA.MIS";
    QTest::newRow("one letter") << QByteArray("z") << true << "Z.MIS";
    QTest::newRow("eight letters") << QByteArray("AbCdEfGh") << true << "ABCDEFGH.MIS";
    QTest::newRow("empty") << QByteArray("") << false << "";
    QTest::newRow("nine letters") << QByteArray("ABCDEFGHI") << false << "";
    QTest::newRow("pasted digit") << QByteArray("ANNA1") << false << "";
    QTest::newRow("pasted blank") << QByteArray("AN NA") << false << "";
    QTest::newRow("pasted path") << QByteArray("../X") << false << "";
    QTest::newRow("pasted 8-bit letter") << QByteArray("J\xc9R\xd4ME") << false << "";
    // The length is given because a QByteArray made from the bare literal would stop at the NUL
    // and hold "AN", a valid name.
    QTest::newRow("NUL inside") << QByteArray("AN\0NA", 5) << false << "";
}

void TestStartup::signInNames()
{
    QFETCH(QByteArray, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, file);
    core::State().AppPath = fx.dirPath().toStdString();
    // BOB is signed in beforehand, so a refused name can be seen to leave the current pupil and
    // path as they were.
    core::State().UserName = "BOB";
    core::State().UserFilePath = fx.spath("BOB.MIS");
    int resets = 0;
    core::Hooks().PupilChanged = [&] { ++resets; };

    const core::SignInResult result = core::SignIn(typed.toStdString());

    QCOMPARE(core::IsValidPupilName(typed.toStdString()), accepted);
    if (!accepted) {
        QCOMPARE(result, core::SignInResult::InvalidName);
        QCOMPARE(core::State().UserName, std::string("BOB"));
        QCOMPARE(QString::fromStdString(core::State().UserFilePath), fx.path("BOB.MIS"));
        QCOMPARE(resets, 0);
        // BOB.MIS was never written, so an empty folder means that the refused sign-in created
        // nothing.
        QVERIFY(fx.files().isEmpty());
        return;
    }
    QCOMPARE(result, core::SignInResult::Accepted);
    QCOMPARE(resets, 1);
    QCOMPARE(QString::fromStdString(core::State().UserName) + ".MIS", file);
    QCOMPARE(fx.files(), QStringList {file});
}

void TestStartup::readOnlyStartSignsNobodyInAndWritesNothing_data()
{
    QTest::addColumn<bool>("teacher");
    QTest::newRow("read-only start") << false;
    QTest::newRow("teacher's start") << true;
}

void TestStartup::readOnlyStartSignsNobodyInAndWritesNothing()
{
    // A teacher viewing a class folder: the main window shows with no pupil, and
    // neither a sign-in, an answer, a halving nor a deletion writes anything. The
    // teacher's start is the same for the pupils' files.
    QFETCH(bool, teacher);
    fx.writeRaw("BOB.MIS", CoreFixture::numberedLines(1700));
    fx.writeRaw("BOB.ANS", QByteArray(core::AnswerLogHeader) + "\n" + QByteArray(2 * 1024 * 1024, 'x') + "\n");
    const QByteArray bob = fx.readRaw("BOB.MIS");
    const QByteArray bobLog = fx.readRaw("BOB.ANS");
    if (teacher)
        core::SetTeacherStart(true);
    else
        core::SetReadOnlyStart(true);
    // Holds for both rows: the teacher's start implies a read-only one, but a read-only start is
    // not a teacher's.
    QVERIFY(core::ReadOnlyStart());
    QCOMPARE(core::TeacherStart(), teacher);
    core::Hooks().AskForName = [this] { calls << "AskForName"; };
    core::Hooks().PupilChanged = [this] { calls << "PupilChanged"; };
    core::Hooks().ShowMainWindow = [this] { calls << "ShowMainWindow"; };

    core::Main();

    QCOMPARE(calls, (QStringList {"PupilChanged", "ShowMainWindow"}));
    QCOMPARE(core::State().LoginShown, core::True);
    QVERIFY(core::State().UserName.empty());

    // BOB has a file that a normal sign-in would halve, ANN has none and would get a new one; both
    // are refused.
    QCOMPARE(core::SignIn("bob"), core::SignInResult::ReadOnly);
    QCOMPARE(core::SignIn("ann"), core::SignInResult::ReadOnly);
    QVERIFY(core::State().UserName.empty());
    // Sign-in was refused, so the state is filled in by hand. This way each writing function has
    // to refuse by itself instead of finding no pupil to work on.
    core::State().UserFilePath = fx.spath("BOB.MIS");
    core::AppendMissedLine("7x8 = 56");
    core::TrimMissedFile();
    core::State().UserName = "BOB";
    core::CompactPupilAnswerLog();
    core::State().UserName.clear();
    core::State().SelectedUserFile = "BOB.MIS";
    core::DeleteUserFile();

    QCOMPARE(fx.files(), (QStringList {"BOB.ANS", "BOB.MIS"}));
    QCOMPARE(fx.readRaw("BOB.MIS"), bob);
    QCOMPARE(fx.readRaw("BOB.ANS"), bobLog);
    QCOMPARE(calls, (QStringList {"PupilChanged", "ShowMainWindow"}));
    // Checked before the indexing below. The first message comes from a refused sign-in, the last
    // from the refused deletion.
    QCOMPARE(fx.messages.size(), std::size_t(3));
    QCOMPARE(fx.messages[0].text,
        std::string(teacher ? "Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept."
                            : "Tavrin was started read-only, so no pupil can sign in: no answer could be kept."));
    // Unlike the sign-in message, this one reads the same for the teacher's start.
    QCOMPARE(fx.messages[2].text, std::string("Tavrin was started read-only, so no pupil's file is deleted."));
}

// The Q_OBJECT class is declared in this source file, so the moc output has to be included after
// it for the test to link.
QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
