// A pupil's settings file: its path beside the missed-questions file, what a
// missing or damaged file reads as, writing it whole and where that is refused,
// and its going with the pupil.

#include "corefixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/pupilsettings.h"
#include "core/roster.h"
#include "core/startup.h"
#include "tests/asaccount.h"

using core::PupilSettings;
using core::TextSize;

// PupilSettings travels through the data tables as a column type, so addColumn and QFETCH need it
// known to Qt's meta-type system. The macro has to stand outside any namespace, hence the fully
// qualified name.
Q_DECLARE_METATYPE(core::PupilSettings)

namespace {

// Sets all six settings by position, so the two neighbouring ints are easy to swap: check time
// first, then fluency time. Leaving out `language` gives the empty one, which is also the default.
// For no check limit, pass core::NoTimeLimit, which the file spells "none".
PupilSettings settingsOf(
    bool readAloud, TextSize size, bool contrast, int check, int fluency, const std::string &language = {})
{
    PupilSettings settings;
    settings.readAloud = readAloud;
    settings.textSize = size;
    settings.highContrast = contrast;
    settings.checkSeconds = check;
    settings.fluencySeconds = fluency;
    settings.language = language;
    return settings;
}

// A file whose every setting differs from its default, so that a file read as the
// defaults cannot pass for it.
const QByteArray AllChanged = "tavrin-pupil-settings 1\nread-aloud\tyes\ntext-size\tlargest\nhigh-contrast\tyes\n"
                              "check-seconds\tnone\nfluency-seconds\t6\nlanguage\tde\n";

// AllChanged made `size` bytes long by blank lines after its header, so that its
// settings end at its last byte.
QByteArray allChangedOfSize(int size)
{
    // Has to equal the first line of AllChanged, since its length is what cuts that line off
    // below.
    const QByteArray header = "tavrin-pupil-settings 1\n";
    // AllChanged is 124 bytes, so a size of 4096 puts 3972 blank lines between the header and the
    // first setting. A size under 124 cannot be reached.
    return header + QByteArray(size - int(AllChanged.size()), '\n') + AllChanged.mid(header.size());
}

} // namespace

// Qt Test calls init and cleanup around each test function and around each row of its _data table,
// so no row sees files or messages of another. A slot ending in _data only fills the table for the
// slot of the same name without it.
class TestPupilSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup()
    {
        // Both start modes live in core and outlast the test that sets them. They are reset here
        // and not at the end of that test, because a failed QCOMPARE or QVERIFY returns from the
        // test at once, while cleanup still runs.
        core::SetTeacherStart(false);
        core::SetReadOnlyStart(false);
        fx.tearDown();
    }

    void theDefaultsAreTheProgramAsItWas();
    void settingsPathKeepsTheCaseOfTheExtension_data();
    void settingsPathKeepsTheCaseOfTheExtension();
    void aPupilWithoutTheFileGetsTheDefaults_data();
    void aPupilWithoutTheFileGetsTheDefaults();
    void aDamagedFileGivesTheDefaultsAndNamesTheLine_data();
    void aDamagedFileGivesTheDefaultsAndNamesTheLine();
    void whatAFileMayHoldBesidesTheWrittenForm_data();
    void whatAFileMayHoldBesidesTheWrittenForm();
    void aPathThatIsNoOrdinaryFileIsToldWithoutWaiting();
    void settingsRoundTripThroughTheFile_data();
    void settingsRoundTripThroughTheFile();
    void theWrittenFileIsTheDocumentedText();
    void aValueTheFileCannotHoldIsNotWritten();
    void aReadOnlyStartWritesNothing_data();
    void aReadOnlyStartWritesNothing();
    void aFolderTheAccountCannotWriteKeepsTheOldFile();
    void theSettingsGoWithTheDeletedPupil();

private:
    // One fixture for the whole class, set up afresh by init. It gives the class folder, the raw
    // file access and the messages that core has shown.
    CoreFixture fx;
};

void TestPupilSettings::theDefaultsAreTheProgramAsItWas()
{
    const PupilSettings settings;
    QVERIFY(!settings.readAloud);
    QCOMPARE(settings.textSize, TextSize::Normal);
    QVERIFY(!settings.highContrast);
    // The tables below write the defaults out as numbers, 6 for the check time and 3 for the
    // fluency time. Changing a default therefore means changing those rows too.
    QCOMPARE(settings.checkSeconds, 6);
    QCOMPARE(settings.FluencyMs(), core::DefaultFluencyMs);
}

void TestPupilSettings::settingsPathKeepsTheCaseOfTheExtension_data()
{
    QTest::addColumn<QString>("missed");
    QTest::addColumn<QString>("settings");
    QTest::newRow("capitals") << "/class/ANNA.MIS"
                              << "/class/ANNA.SET";
    QTest::newRow("small letters") << "/class/bob.mis"
                                   << "/class/bob.set";
    QTest::newRow("mixed, letter by letter") << "/class/Bob.mIs"
                                             << "/class/Bob.sEt";
    // An empty name before the extension is still a pupil's file, so a path is given.
    QTest::newRow("the nameless pupil") << "/class/.MIS"
                                        << "/class/.SET";
    // For a path that does not end in the missed-questions extension the answer is the empty
    // string, which tells callers that there is no settings file.
    QTest::newRow("not a pupil's file") << "/class/ANNA.ANS"
                                        << "";
    // Three letters without the dot are not an extension.
    QTest::newRow("too short") << "MIS"
                               << "";
    QTest::newRow("no path") << ""
                             << "";
}

void TestPupilSettings::settingsPathKeepsTheCaseOfTheExtension()
{
    QFETCH(QString, missed);
    QFETCH(QString, settings);
    QCOMPARE(QString::fromStdString(core::SettingsPath(missed.toStdString())), settings);
}

void TestPupilSettings::aPupilWithoutTheFileGetsTheDefaults_data()
{
    QTest::addColumn<QString>("missed"); // relative to the class folder; empty for no path
    // The missed-questions file is there and only ANNA.SET is lacking.
    QTest::newRow("no settings file") << "ANNA.MIS";
    QTest::newRow("no pupil signed in") << "";
    // A missing folder counts as a missing file, not as an error to report.
    QTest::newRow("a folder that is not there") << "gone/ANNA.MIS";
}

void TestPupilSettings::aPupilWithoutTheFileGetsTheDefaults()
{
    QFETCH(QString, missed);
    // The pupil exists in the folder in every row, so the listing at the end would show any file
    // that reading had created.
    fx.writeRaw("ANNA.MIS", "7 x 8 = 56\t ***>  Your answer was  (54)\r\n");
    // The empty name is handed over as it is, because it stands for no path at all and not for a
    // name within the class folder.
    const core::PupilSettingsRead read = core::ReadPupilSettings(missed.isEmpty() ? "" : fx.spath(missed));
    // `found` separates the two ways of getting the defaults: false without an error for no file,
    // true with an error for a damaged one.
    QVERIFY(!read.found);
    QCOMPARE(read.error, std::string());
    QCOMPARE(read.settings, PupilSettings {});
    QVERIFY(fx.messages.empty());
    // Reading made nothing.
    QCOMPARE(fx.files(), QStringList {"ANNA.MIS"});
}

void TestPupilSettings::aDamagedFileGivesTheDefaultsAndNamesTheLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    // Every row but the header ones starts with a setting changed, which must not
    // survive the damage after it: a damaged file is the defaults, not half of it.
    const QByteArray good = "tavrin-pupil-settings 1\nread-aloud\tyes\n";
    // A file of no bytes is a damaged file, not a missing one: it lacks the header.
    QTest::newRow("empty file") << QByteArray() << "line 1: not \"tavrin-pupil-settings 1\"";
    QTest::newRow("a later version") << QByteArray("tavrin-pupil-settings 2\nread-aloud\tyes\n")
                                     << "line 1: not \"tavrin-pupil-settings 1\"";
    QTest::newRow("another file's header")
        << QByteArray("tavrin-answer-log 1\n") << "line 1: not \"tavrin-pupil-settings 1\"";
    QTest::newRow("no tab") << good + "text-size larger\n"
                            << "line 3: no tab between the setting and its value in \"text-size larger\"";
    QTest::newRow("yes or no misspelt") << good + "high-contrast\tYes\n"
                                        << "line 3: high-contrast cannot be \"Yes\"";
    QTest::newRow("unknown text size") << good + "text-size\thuge\n"
                                       << "line 3: text-size cannot be \"huge\"";
    QTest::newRow("check time not offered") << good + "check-seconds\t7\n"
                                            << "line 3: check-seconds cannot be \"7\"";
    // Read as a number this would be 6, which is allowed, but the value must be spelled exactly as
    // the writer spells it.
    QTest::newRow("check time with a leading zero") << good + "check-seconds\t06\n"
                                                    << "line 3: check-seconds cannot be \"06\"";
    // The value runs to the end of the line, and blanks are not trimmed from it.
    QTest::newRow("check time with a blank") << good + "check-seconds\t9 \n"
                                             << "line 3: check-seconds cannot be \"9 \"";
    QTest::newRow("no fluency time") << good + "fluency-seconds\tnone\n"
                                     << "line 3: fluency-seconds cannot be \"none\"";
    QTest::newRow("fluency time of zero") << good + "fluency-seconds\t0\n"
                                          << "line 3: fluency-seconds cannot be \"0\"";
    QTest::newRow("fluency time too long") << good + "fluency-seconds\t30\n"
                                           << "line 3: fluency-seconds cannot be \"30\"";
    // The language names a translation file: nothing but two or three small letters.
    QTest::newRow("language as a path") << good + "language\t../../x\n"
                                        << "line 3: language cannot be \"../../x\"";
    QTest::newRow("language in capitals") << good + "language\tDE\n"
                                          << "line 3: language cannot be \"DE\"";
    // All small letters, so only the length can refuse it, just as only the case can refuse the
    // row above.
    QTest::newRow("language too long") << good + "language\tdeutsch\n"
                                       << "line 3: language cannot be \"deutsch\"";
    QTest::newRow("a setting twice") << good + "text-size\tlarger\nread-aloud\tno\n"
                                     << "line 4: read-aloud is given a second time";
    // Only the first 40 of the 60 letters are quoted, then three dots, which keeps the message
    // short. The line itself has 70 bytes, well under the limit of the next row.
    QTest::newRow("a long value quoted in part") << good + "text-size\t" + QByteArray(60, 'x') + "\n"
                                                 << "line 3: text-size cannot be \"" + QString(40, 'x') + "...\"";
    // 310 bytes with the name and the tab. The length is reported instead of the unknown value, so
    // it is tested before the value.
    QTest::newRow("overlong line") << good + "text-size\t" + QByteArray(300, 'x') + "\n"
                                   << "line 3: longer than 200 bytes";
    // The size is a fault of the file as a whole, so the message names no line.
    QTest::newRow("overlong file") << good + QByteArray(5000, '\n') << "the file is longer than 4096 bytes";
    // Its content is valid throughout, so nothing but the size can refuse it. With the 4096-byte
    // row of the next table it pins the limit from both sides.
    QTest::newRow("one byte over the limit") << allChangedOfSize(4097) << "the file is longer than 4096 bytes";
}

void TestPupilSettings::aDamagedFileGivesTheDefaultsAndNamesTheLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    fx.writeRaw("ANNA.SET", content);
    const core::PupilSettingsRead read = core::ReadPupilSettings(fx.spath("ANNA.MIS"));
    // True for the empty file as well: something is there, however damaged.
    QVERIFY(read.found);
    QCOMPARE(QString::fromStdString(read.error), error);
    QCOMPARE(read.settings, PupilSettings {});
    // Reading shows nothing and leaves the file as it was, for the pupil's dialog to tell.
    QVERIFY(fx.messages.empty());
    QCOMPARE(fx.readRaw("ANNA.SET"), content);
}

void TestPupilSettings::whatAFileMayHoldBesidesTheWrittenForm_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<PupilSettings>("expected");
    QTest::newRow("header only: every default") << QByteArray("tavrin-pupil-settings 1\n") << PupilSettings {};
    QTest::newRow("header without a line end") << QByteArray("tavrin-pupil-settings 1") << PupilSettings {};
    // Only the fluency time is named, so the check time stays at 6 and the rest at their defaults.
    QTest::newRow("settings left out keep their defaults") << QByteArray(
        "tavrin-pupil-settings 1\nfluency-seconds\t5\n") << settingsOf(false, TextSize::Normal, false, 6, 5);
    QTest::newRow("any order, CR LF line ends")
        << QByteArray("tavrin-pupil-settings 1\r\ncheck-seconds\t12\r\nread-aloud\tyes\r\ntext-size\tlarger\r\n")
        << settingsOf(true, TextSize::Larger, false, 12, 3);
    // A CR by itself ends a line too, so all three usual line ends are accepted.
    QTest::newRow("lone CR line ends") << QByteArray("tavrin-pupil-settings 1\rhigh-contrast\tyes\r")
                                       << settingsOf(false, TextSize::Normal, true, 6, 3);
    QTest::newRow("a language chosen") << QByteArray("tavrin-pupil-settings 1\nlanguage\tuk\n") << [] {
        PupilSettings settings;
        settings.language = "uk";
        return settings;
    }();
    QTest::newRow("an empty language is the desktop's")
        << QByteArray("tavrin-pupil-settings 1\nlanguage\t\n") << PupilSettings {};
    // An unknown name is skipped and the lines after it still count, whereas an unknown value for
    // a known name is damage to the whole file.
    QTest::newRow("a later version's setting is passed over")
        << QByteArray("tavrin-pupil-settings 1\nvoice\tslow\nread-aloud\tyes\n")
        << settingsOf(true, TextSize::Normal, false, 6, 3);
    QTest::newRow("blank lines") << QByteArray("tavrin-pupil-settings 1\n\ncheck-seconds\t9\n\n")
                                 << settingsOf(false, TextSize::Normal, false, 9, 3);
    QTest::newRow("every setting changed")
        << AllChanged << settingsOf(true, TextSize::Largest, true, core::NoTimeLimit, 6, "de");
    QTest::newRow("exactly the size limit")
        << allChangedOfSize(4096) << settingsOf(true, TextSize::Largest, true, core::NoTimeLimit, 6, "de");
}

void TestPupilSettings::whatAFileMayHoldBesidesTheWrittenForm()
{
    QFETCH(QByteArray, content);
    QFETCH(PupilSettings, expected);
    // Filled beforehand, so that the comparison with the empty string shows that a successful
    // parse clears the text and does not merely leave it alone.
    std::string error = "not cleared";
    // The length is passed explicitly, and the view borrows the bytes of `content`, which lives
    // until the end of the test.
    QCOMPARE(
        core::ParsePupilSettings(std::string_view(content.constData(), std::size_t(content.size())), error), expected);
    QCOMPARE(error, std::string());
    // The file, through the pupils' files' reader, reads the same.
    fx.writeRaw("ANNA.SET", content);
    const core::PupilSettingsRead read = core::ReadPupilSettings(fx.spath("ANNA.MIS"));
    QVERIFY(read.found);
    QCOMPARE(read.error, std::string());
    QCOMPARE(read.settings, expected);
}

void TestPupilSettings::aPathThatIsNoOrdinaryFileIsToldWithoutWaiting()
{
    // A pipe nobody writes to would hold a reader that waits for it forever.
    QCOMPARE(::mkfifo(fx.spath("ANNA.SET").c_str(), 0600), 0);
    // A folder can be opened for reading on Unix, but it yields no content, so it is a different
    // case from the pipe.
    QVERIFY(QDir(fx.dirPath()).mkdir("BOB.SET"));
    for (const char *missed : {"ANNA.MIS", "BOB.MIS"}) {
        const core::PupilSettingsRead read = core::ReadPupilSettings(fx.spath(missed));
        // Something does stand at the path, so it counts as found and must be told, not passed off
        // as a pupil without settings. The wording of the error is left open.
        QVERIFY2(read.found, missed);
        QVERIFY2(!read.error.empty(), missed);
        QCOMPARE(read.settings, PupilSettings {});
    }
}

void TestPupilSettings::settingsRoundTripThroughTheFile_data()
{
    QTest::addColumn<PupilSettings>("settings");
    QTest::newRow("defaults") << PupilSettings {};
    QTest::newRow("read aloud, larger text") << settingsOf(true, TextSize::Larger, false, 9, 4);
    QTest::newRow("high contrast, no check limit") << settingsOf(false, TextSize::Largest, true, core::NoTimeLimit, 5);
    // The loops take core's own lists of choices, so a time added there is tested here without a
    // new row.
    for (int check : core::CheckSecondsChoices)
        for (int fluency : core::FluencySecondsChoices)
            QTest::addRow("check %d, fluency %d", check, fluency)
                << settingsOf(false, TextSize::Normal, false, check, fluency);
}

void TestPupilSettings::settingsRoundTripThroughTheFile()
{
    QFETCH(PupilSettings, settings);
    // Over a file holding other settings: the new ones replace them whole.
    fx.writeRaw("ANNA.SET", AllChanged);
    // An empty string means that the file was written. ANNA.MIS itself need not exist, as its path
    // serves only to derive that of ANNA.SET.
    QCOMPARE(core::WritePupilSettings(fx.spath("ANNA.MIS"), settings), std::string());
    const core::PupilSettingsRead read = core::ReadPupilSettings(fx.spath("ANNA.MIS"));
    QVERIFY(read.found);
    QCOMPARE(read.error, std::string());
    QCOMPARE(read.settings, settings);
    // No temporary file is left beside it.
    QCOMPARE(fx.files(), QStringList {"ANNA.SET"});
}

void TestPupilSettings::theWrittenFileIsTheDocumentedText()
{
    // The small-letter extension carries over to the written file, bob.set.
    QCOMPARE(core::WritePupilSettings(
                 fx.spath("bob.mis"), settingsOf(true, TextSize::Largest, true, core::NoTimeLimit, 6, "de")),
        std::string());
    QCOMPARE(fx.files(), QStringList {"bob.set"});
    // Compared byte for byte, which fixes the order of the settings, the LF line ends and "none"
    // for no limit. A change to the written form has to change AllChanged as well.
    QCOMPARE(fx.readRaw("bob.set"), AllChanged);
}

void TestPupilSettings::aValueTheFileCannotHoldIsNotWritten()
{
    fx.writeRaw("ANNA.SET", AllChanged);
    // One bad value in each: a check time of 7 that is not offered, a fluency time of 0, and a
    // text size cast from a number that is none of its names. The reader would refuse such a file,
    // so the writer must not make one.
    for (const PupilSettings &settings : {settingsOf(false, TextSize::Normal, false, 7, 3),
             settingsOf(false, TextSize::Normal, false, 6, 0), settingsOf(false, TextSize(9), false, 6, 3)}) {
        QVERIFY(!core::WritePupilSettings(fx.spath("ANNA.MIS"), settings).empty());
        // Checked after each refusal, as a refused write must leave the old file whole and not cut
        // short.
        QCOMPARE(fx.readRaw("ANNA.SET"), AllChanged);
    }
    // The settings are fine here, but the path is not a missed-questions file, so there is no
    // settings path to write to.
    QVERIFY(!core::WritePupilSettings(fx.spath("ANNA.ANS"), PupilSettings {}).empty());
    QCOMPARE(fx.files(), QStringList {"ANNA.SET"});
}

void TestPupilSettings::aReadOnlyStartWritesNothing_data()
{
    QTest::addColumn<bool>("teacher");
    QTest::newRow("read-only start") << false;
    QTest::newRow("the teacher's start") << true;
}

// A read-only start saves no settings; the teacher's start saves a pupil's
// settings (the teacher's to set) and nothing else of the pupil's.
void TestPupilSettings::aReadOnlyStartWritesNothing()
{
    QFETCH(bool, teacher);
    fx.writeRaw("ANNA.SET", AllChanged);
    if (teacher) {
        core::SetTeacherStart(true);
        QCOMPARE(core::WritePupilSettings(fx.spath("ANNA.MIS"), PupilSettings {}), std::string());
        // AllChanged differs from the defaults in every setting, so reading the defaults proves
        // that the write took place.
        QCOMPARE(core::ReadPupilSettings(fx.spath("ANNA.MIS")).settings, PupilSettings {});
        QCOMPARE(fx.files(), QStringList {"ANNA.SET"});
        return;
    }
    core::SetReadOnlyStart(true);
    // The returned text is a full sentence for the user, so it is compared word for word.
    QCOMPARE(core::WritePupilSettings(fx.spath("ANNA.MIS"), PupilSettings {}),
        std::string("Tavrin was started read-only, so no pupil's settings are saved."));
    // A pupil without a settings file is refused as well, and the listing below shows that no
    // BOB.SET was made.
    QVERIFY(!core::WritePupilSettings(fx.spath("BOB.MIS"), PupilSettings {}).empty());
    QCOMPARE(fx.files(), QStringList {"ANNA.SET"});
    QCOMPARE(fx.readRaw("ANNA.SET"), AllChanged);
    // Reading goes on as ever.
    QCOMPARE(core::ReadPupilSettings(fx.spath("ANNA.MIS")).settings,
        settingsOf(true, TextSize::Largest, true, core::NoTimeLimit, 6, "de"));
}

void TestPupilSettings::aFolderTheAccountCannotWriteKeepsTheOldFile()
{
    // Root is needed to change to another account, and root itself would not be stopped by the
    // folder's mode, so the write must run as someone else.
    if (::geteuid() != 0)
        QSKIP("only root can act as another account");
    fx.writeRaw("ANNA.SET", AllChanged);
    // The class folder is root's, readable by every account, writable by none other.
    QCOMPARE(::chmod(fx.dirPath().toLocal8Bit().constData(), 0755), 0);
    const std::string path = fx.spath("ANNA.MIS");
    // The callback can return only one string, so it joins the reason for the refusal and the
    // outcome of the reading with a bar.
    const std::optional<std::string> told = testsupport::RunAsOtherAccount([&] {
        const std::string reason = core::WritePupilSettings(path, PupilSettings {});
        // What the other account reads back: the settings it could not replace.
        const core::PupilSettingsRead read = core::ReadPupilSettings(path);
        // read-aloud is yes in AllChanged and no by default, so this one setting tells the two
        // apart.
        return reason + (read.settings.readAloud ? "|old settings" : "|defaults");
    });
    // Must come before the lines that dereference `told`, which is empty when nothing came back
    // from the other account.
    QVERIFY(told);
    // rfind with position 0 looks only at the start, so the reason has to begin with the system's
    // own text and may go on after it.
    QVERIFY2(told->rfind("Permission denied", 0) == 0, told->c_str());
    QVERIFY2(told->ends_with("|old settings"), told->c_str());
    QCOMPARE(fx.files(), QStringList {"ANNA.SET"});
    QCOMPARE(fx.readRaw("ANNA.SET"), AllChanged);
}

void TestPupilSettings::theSettingsGoWithTheDeletedPupil()
{
    // Two pupils whose names differ only in case, which needs a case-sensitive file system.
    fx.writeRaw("bob.mis", "");
    fx.writeRaw("BOB.MIS", "");
    QCOMPARE(
        core::WritePupilSettings(fx.spath("bob.mis"), settingsOf(true, TextSize::Larger, false, 9, 4)), std::string());
    QCOMPARE(
        core::WritePupilSettings(fx.spath("BOB.MIS"), settingsOf(false, TextSize::Normal, true, 12, 5)), std::string());
    core::ListUserNames();
    core::SelectUser("bob");
    // Takes no name: it acts on the pupil chosen by SelectUser just before.
    core::DeleteUserFile();
    QVERIFY(fx.messages.empty());
    // Both bob.mis and bob.set are gone and both files of BOB remain. The outer parentheses keep
    // the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(fx.files(), (QStringList {"BOB.MIS", "BOB.SET"}));
    // A new pupil of the deleted name starts from the defaults; the namesake keeps its own.
    QCOMPARE(core::ReadPupilSettings(fx.spath("bob.mis")).settings, PupilSettings {});
    QCOMPARE(core::ReadPupilSettings(fx.spath("BOB.MIS")).settings, settingsOf(false, TextSize::Normal, true, 12, 5));
}

// The tests run without a Qt application object, so nothing called here may rely on one or on an
// event loop. The include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestPupilSettings)
#include "tst_pupilsettings.moc"
