// Who else can change what the program trusts: the pupils' folder checked at start,
// the control library, and the command line that names the folder.

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/accesscheck.h"
#include "platform/runtime/startoptions.h"
#include "tests/asaccount.h"

using platform::PupilFolderCheck;
using testsupport::OtherAccount;
using testsupport::OtherGroup;

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row. The rows use real files and modes. Those that need a second account or a shared group are
// skipped unless the test runs as root, because only root can hand files over. Each row builds its
// files inside dir_, which init() renews.
class TestAccessCheck : public QObject {
    Q_OBJECT

private slots:
    void init();

    void pupilFolderIsCheckedBeforeTheStart_data();
    void pupilFolderIsCheckedBeforeTheStart();
    void anotherAccountMayOnlyReadOrIsRefused_data();
    void anotherAccountMayOnlyReadOrIsRefused();
    void libraryIsLoadedOnlyWhenNoOtherAccountCanChangeIt_data();
    void libraryIsLoadedOnlyWhenNoOtherAccountCanChangeIt();
    void commandLineNamesTheFolderAndTheMode_data();
    void commandLineNamesTheFolderAndTheMode();
    void programFolderOthersCanChangeRefusesTheStart_data();
    void programFolderOthersCanChangeRefusesTheStart();
    void pluginsAreSearchedOnlyWhereNoOtherAccountCanChangeThem_data();
    void pluginsAreSearchedOnlyWhereNoOtherAccountCanChangeThem();
    void dataIsReadOnlyWhereNoOtherAccountCanChangeIt_data();
    void dataIsReadOnlyWhereNoOtherAccountCanChangeIt();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    // The POSIX calls need a std::string. The result is a temporary, so its c_str() holds only
    // until the end of the statement that calls it.
    std::string spath(const QString &name) const { return path(name).toStdString(); }
    // A folder `name` with the mode, owned by root (or this account) and `group`.
    void makeFolder(const QString &name, mode_t mode, gid_t group);

    std::unique_ptr<QTemporaryDir> dir_;
};

// Qt Test calls this before every row, so no mode, owner or link made by one row can reach the
// next.
void TestAccessCheck::init()
{
    // Assigning the new folder destroys the old QTemporaryDir, which deletes its folder with what
    // is inside. The new one starts with access for its owner alone, hence the chmod below.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Other accounts must reach the folders made inside.
    QCOMPARE(::chmod(dir_->path().toLocal8Bit().constData(), 0755), 0);
}

// Makes missing parents as well, but the group and the mode go to the last folder of the path
// alone. A failed check in here leaves just this helper; the calling test carries on after being
// marked as failed.
void TestAccessCheck::makeFolder(const QString &name, mode_t mode, gid_t group)
{
    QVERIFY(QDir(dir_->path()).mkpath(name));
    // A new folder normally has this process's group already, so an ordinary account can run the
    // rows that pass getegid(). The user ID -1 tells chown to keep the owner.
    if (group != ::getegid())
        QCOMPARE(::chown(spath(name).c_str(), static_cast<uid_t>(-1), group), 0);
    // The umask can take bits away from the mode mkpath() gives, so the exact mode is set
    // explicitly and as the last step.
    QCOMPARE(::chmod(spath(name).c_str(), mode), 0);
}

void TestAccessCheck::pupilFolderIsCheckedBeforeTheStart_data()
{
    QTest::addColumn<QString>("name"); // under the scratch folder; "" for the empty setting
    QTest::addColumn<int>("mode");     // of a folder made there; -1: none made, 0: a file
    QTest::addColumn<bool>("nogroup"); // the folder's group is one shared with another account
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("says"); // a part of the reason, %1 the folder

    // In 02775 the leading 2 is the set-group-ID bit, which makes new files take the folder's
    // group. With it, writing by a shared group is accepted.
    QTest::newRow("a class folder, set-group-ID") << "class" << 02775 << true << int(PupilFolderCheck::Usable) << "";
    QTest::newRow("a private folder") << "own" << 0700 << false << int(PupilFolderCheck::Usable) << "";
    // The same 0775 is refused further down. What differs is the group: here it is this account's
    // own, so the missing set-group-ID bit does no harm.
    QTest::newRow("group-writable through the owner's own group")
        << "own" << 0775 << false << int(PupilFolderCheck::Usable) << "";
    QTest::newRow("missing") << "class" << -1 << false << int(PupilFolderCheck::Refused)
                             << "the pupil folder %1 does not exist. A class folder is made by the school";
    QTest::newRow("a file") << "class" << 0 << false << int(PupilFolderCheck::Refused)
                            << "the pupil folder %1 is not a folder.";
    QTest::newRow("empty setting") << "" << -1 << false << int(PupilFolderCheck::Refused)
                                   << "the pupil folder setting is empty";
    // Group and mode work together here: 0775 lets the shared group write, and without the leading
    // 2 a new file would get its maker's own group instead of the folder's.
    QTest::newRow("group-writable, not set-group-ID")
        << "class" << 0775 << true << int(PupilFolderCheck::Refused)
        << "the pupil folder %1 is writable by its group but not set-group-ID, so a pupil's file made by one "
           "account could not be written by the others. Fix it as root: chmod g+s %1";
    QTest::newRow("writable by all") << "class" << 0777 << false << int(PupilFolderCheck::Refused)
                                     << "the pupil folder %1 can be written by every account, so any account "
                                        "could replace a pupil's file. Fix it as root: chmod o-w %1";
    // The sticky bit only restricts who may delete or rename entries. Every account could still
    // add files, so 01777 is refused like 0777.
    QTest::newRow("writable by all, sticky")
        << "class" << 01777 << false << int(PupilFolderCheck::Refused) << "can be written by every account";
}

// The mode column also says what to make: above 0 a folder, 0 an empty file, -1 nothing. For
// "missing", path("class") is therefore passed on with nothing behind it.
void TestAccessCheck::pupilFolderIsCheckedBeforeTheStart()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(bool, nogroup);
    QFETCH(int, verdict);
    QFETCH(QString, says);
    if (nogroup && ::geteuid() != 0)
        QSKIP("only root can give a folder a group shared with another account");
    // An empty name must stay an empty string. Through path() it would become the scratch folder
    // itself, which exists, and the empty setting would not be tested.
    const QString folder = name.isEmpty() ? QString() : path(name);
    // The temporary QFile creates the file and closes it at the end of the statement.
    if (mode == 0)
        QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
    else if (mode > 0)
        makeFolder(name, mode_t(mode), nogroup ? OtherGroup : ::getegid());

    const PupilFolderCheck check = platform::CheckPupilFolder(folder.toStdString(), "ann");

    // The verdict carries the result for the usable rows: their expected text is empty, and every
    // string contains the empty string.
    QCOMPARE(int(check.verdict), verdict);
    QVERIFY2(QString::fromStdString(check.reason).contains(says.arg(folder)), check.reason.c_str());
    // A relative path is refused whatever the row has set up, so this check needs no row of its
    // own.
    QCOMPARE(platform::CheckPupilFolder("class4", "ann").reason,
        std::string("the pupil folder \"class4\" is not an absolute path."));
}

void TestAccessCheck::anotherAccountMayOnlyReadOrIsRefused_data()
{
    QTest::addColumn<int>("mode"); // of a class folder of root's group, seen by another account
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("says");
    // For an account outside the group the last digit counts: 5 is read and search without write,
    // so the folder can be opened but not changed.
    QTest::newRow("readable: a read-only start")
        << 02755 << int(PupilFolderCheck::ReadOnly)
        << "The pupil folder %1 cannot be written by the account nobody, so Tavrin starts read-only";
    // The last digit 0 shuts other accounts out. The advice names the group root because the test
    // makes the folder with group 0.
    QTest::newRow("closed: refused") << 02750 << int(PupilFolderCheck::Refused)
                                     << "the pupil folder %1 cannot be read by the account nobody. To let the "
                                        "account in, as root: adduser nobody root";
}

// The folder is made as root, then checked from the other account, since root's own access would
// say nothing about what the modes allow.
void TestAccessCheck::anotherAccountMayOnlyReadOrIsRefused()
{
    QFETCH(int, mode);
    QFETCH(int, verdict);
    QFETCH(QString, says);
    if (::geteuid() != 0)
        QSKIP("only root can check a folder as another account");
    makeFolder(QStringLiteral("class"), mode_t(mode), 0);
    const std::string folder = spath(QStringLiteral("class"));

    // The verdict and the reason come back joined in one string, for example "2|text" for a
    // verdict of 2. AccountName() is called inside the function, so it is asked while the other
    // account is in force.
    const auto seen = testsupport::RunAsOtherAccount([&] {
        const PupilFolderCheck check = platform::CheckPupilFolder(folder, platform::AccountName());
        return std::to_string(int(check.verdict)) + "|" + check.reason;
    });

    // The result can be empty, so this has to stand before the lines that dereference it.
    QVERIFY(seen);
    // The verdict is a plain number, so the first bar is the separator even if the reason should
    // contain another one.
    QCOMPARE(seen->substr(0, seen->find('|')), std::to_string(verdict));
    QVERIFY2(QString::fromStdString(*seen).contains(says.arg(QString::fromStdString(folder))), seen->c_str());
}

void TestAccessCheck::libraryIsLoadedOnlyWhenNoOtherAccountCanChangeIt_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("otherOwner");  // the file belongs to another account
    QTest::addColumn<bool>("throughLink"); // reached through a link in a writable folder
    QTest::addColumn<QString>("refusal");  // empty: loaded

    QTest::newRow("installed: 644 in 755") << 0644 << 0755 << false << false << "";
    // The link lies in a folder of mode 0777, yet the library is accepted: what counts is the file
    // the link leads to and that file's folder.
    QTest::newRow("reached through a link") << 0644 << 0755 << false << true << "";
    QTest::newRow("file writable by all") << 0666 << 0755 << false << false << "can be written by every account";
    // The file itself is closed to others, but whoever can write to its folder can put another
    // file in its place.
    QTest::newRow("folder writable by all") << 0644 << 0777 << false << false << "can be written by every account";
    // The mode 0644 lets the owner write, so a foreign owner is enough for a refusal even though
    // group and others can only read.
    QTest::newRow("file of another account") << 0644 << 0755 << true << false << "belongs to the account nobody";
}

void TestAccessCheck::libraryIsLoadedOnlyWhenNoOtherAccountCanChangeIt()
{
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, throughLink);
    QFETCH(QString, refusal);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("only root can give a file to another account");
    makeFolder(QStringLiteral("lib"), mode_t(folderMode), ::getegid());
    const std::string library = spath(QStringLiteral("lib/librimbo.so"));
    QVERIFY(QFile(QString::fromStdString(library)).open(QIODevice::WriteOnly));
    // The umask would turn a new file's 0666 into something narrower, so the mode is set after the
    // file is made.
    QCOMPARE(::chmod(library.c_str(), mode_t(fileMode)), 0);
    if (otherOwner)
        QCOMPARE(::chown(library.c_str(), OtherAccount, OtherGroup), 0);
    // Without a link the library is checked under its own path. With one, the checked name lies in
    // "pupils" while the real file stays in "lib".
    std::string named = library;
    if (throughLink) {
        makeFolder(QStringLiteral("pupils"), 0777, ::getegid());
        named = spath(QStringLiteral("pupils/librimbo.so"));
        QCOMPARE(::symlink(library.c_str(), named.c_str()), 0);
    }

    std::string why;
    const bool loaded = platform::IsProtectedCodeFile(named, ::geteuid(), &why);

    // An empty refusal stands for "loaded", and there the text check below matches anything. This
    // comparison is the one that decides those rows.
    QCOMPARE(loaded, refusal.isEmpty());
    QVERIFY2(QString::fromStdString(why).contains(refusal), why.c_str());
}

// In the folder column "-" means that no folder was named and "" that an empty one was. The two
// have to differ, because a plan records them differently.
void TestAccessCheck::commandLineNamesTheFolderAndTheMode_data()
{
    QTest::addColumn<QStringList>("arguments"); // %1 stands for a usable folder
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("folder"); // "-": none named
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("rest");
    using Plan = platform::StartPlan;
    QTest::newRow("nothing") << QStringList {} << int(Plan::Start) << "-" << false << QStringList {};
    QTest::newRow("folder, two words") << QStringList {"--pupil-folder", "%1"} << int(Plan::Start) << "%1" << false
                                       << QStringList {};
    // The expected folder has no separator at its end, so "--pupil-folder=/x/" must give "/x".
    QTest::newRow("folder, one word, trailing separator")
        << QStringList {"--pupil-folder=%1/"} << int(Plan::Start) << "%1" << false << QStringList {};
    // Arguments that are not the program's own must come back in their order, with an option and
    // its value still side by side.
    QTest::newRow("read-only, toolkit options kept")
        << QStringList {"-platform", "xcb", "--read-only"} << int(Plan::Start) << "-" << true
        << QStringList {"-platform", "xcb"};
    // --read-only is not given here, yet the plan must be read-only: --teacher alone brings that
    // about.
    QTest::newRow("teacher: read-only for the pupils' files")
        << QStringList {"--teacher", "--pupil-folder", "%1"} << int(Plan::Start) << "%1" << true << QStringList {};
    // The empty folder value before --help must not turn the plan into a refusal.
    QTest::newRow("help wins") << QStringList {"--pupil-folder", "", "--help"} << int(Plan::Help) << "-" << false
                               << QStringList {};
    // With no word after the option no folder counts as named. In the next row the "=" is there,
    // so a folder is named, but it is empty. Both are refused.
    QTest::newRow("folder without a value")
        << QStringList {"--pupil-folder"} << int(Plan::Refuse) << "-" << false << QStringList {};
    QTest::newRow("empty folder") << QStringList {"--pupil-folder="} << int(Plan::Refuse) << "" << false
                                  << QStringList {};
}

void TestAccessCheck::commandLineNamesTheFolderAndTheMode()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, rest);
    makeFolder(QStringLiteral("pupils"), 0700, ::getegid());
    std::vector<std::string> given;
    // Each argument goes through arg(), so %1 is filled in wherever it stands, also inside
    // "--pupil-folder=%1/". Arguments without the marker stay as they are.
    for (const QString &argument : arguments)
        given.push_back(argument.arg(path(QStringLiteral("pupils"))).toStdString());

    const platform::StartPlan plan = platform::PlanStart(given);

    QCOMPARE(int(plan.action), action);
    // For help just the action is fixed. The other fields are left unchecked, so the row's
    // remaining columns have no effect.
    if (action == platform::StartPlan::Help)
        return;
    QCOMPARE(plan.pupilFolderNamed, folder != QLatin1String("-"));
    if (plan.pupilFolderNamed)
        QCOMPARE(QString::fromStdString(plan.pupilFolder), folder.arg(path(QStringLiteral("pupils"))));
    QCOMPARE(plan.readOnly, readOnly);
    // The teacher flag has no column; what is expected follows from the arguments themselves.
    QCOMPARE(plan.teacher, arguments.contains(QStringLiteral("--teacher")));
    // The equality works both ways: a refusal must have a message, and a start must not have one.
    QCOMPARE(plan.action == platform::StartPlan::Refuse, !plan.message.empty());
    QStringList left;
    for (const std::string &argument : plan.rest)
        left << QString::fromStdString(argument);
    QCOMPARE(left, rest);
}

void TestAccessCheck::programFolderOthersCanChangeRefusesTheStart_data()
{
    QTest::addColumn<QString>("folder"); // holds the program file "tavrin"
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    // One number covers the three cases because both foreign owner and shared group need root, and
    // each row needs at most one of them.
    QTest::addColumn<int>("owner");       // of the folder: 0 this account, 1 another, 2 this with a shared group
    QTest::addColumn<QString>("refusal"); // %1 the folder, %2 the file, %3 the scratch folder; empty: starts
    QTest::newRow("installed: 755, the file 755") << "lib" << 0755 << 0755 << 0 << "";
    QTest::newRow("group-writable through the owner's own group") << "lib" << 0775 << 0755 << 0 << "";
    QTest::newRow("folder writable by every account")
        << "lib" << 0777 << 0755 << 0
        << "%1 can be written by every account, so another account could change the code Tavrin runs. Fix it as "
           "root: chmod go-w '%1'";
    // The advice is meant for a shell, so the path stands in single quotes. A quote within it is
    // written as '\'' : close, escaped quote, open again. That is why the command is spelled out
    // with %3, while the plain %1 opens the sentence.
    QTest::newRow("folder writable by every account, sticky, quote in its name")
        << "Ann's copy" << 01777 << 0755 << 0
        << "%1 can be written by every account, so another account could change the code Tavrin runs. Fix it as "
           "root: chmod go-w '%3/Ann'\\''s copy'";
    // Taking write access away is not enough here, since an owner can give it back with chmod. The
    // advice therefore changes the owner first.
    QTest::newRow("folder of another account")
        << "lib" << 0755 << 0755 << 1
        << "%1 belongs to the account nobody, not to root or the program's owner, so another account could change "
           "the code Tavrin runs. Fix it as root: chown root: '%1' && chmod go-w '%1'";
    // The mode is the 0775 accepted above; this time the group is one another account belongs to.
    QTest::newRow("folder writable by a shared group")
        << "lib" << 0775 << 0755 << 2 << "%1 can be written by the group nogroup, so another account could change";
    // The folder is in order, so the message and its command have to name the program file, %2,
    // and not the folder.
    QTest::newRow("program file writable by every account")
        << "lib" << 0755 << 0777 << 0
        << "%2 can be written by every account, so another account could change the "
           "code Tavrin runs. Fix it as root: chmod go-w '%2'";
}

void TestAccessCheck::programFolderOthersCanChangeRefusesTheStart()
{
    QFETCH(QString, folder);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(int, owner);
    QFETCH(QString, refusal);
    if (owner != 0 && ::geteuid() != 0)
        QSKIP("only root can give a folder to another account or group");
    // The folder gets the mode first and, for owner 1, the other account afterwards. As root the
    // test can still create the program file in it.
    makeFolder(folder, mode_t(folderMode), owner == 2 ? OtherGroup : ::getegid());
    if (owner == 1)
        QCOMPARE(::chown(spath(folder).c_str(), OtherAccount, OtherGroup), 0);
    const QString file = path(folder + QStringLiteral("/tavrin"));
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    QCOMPARE(::chmod(file.toLocal8Bit().constData(), mode_t(fileMode)), 0);
    // Started through a link from elsewhere: the folder checked is the file's own.
    makeFolder(QStringLiteral("links"), 0755, ::getegid());
    QCOMPARE(::symlink(file.toLocal8Bit().constData(), spath(QStringLiteral("links/tavrin")).c_str()), 0);

    // The check gets the path of the link. The expected texts name the real folder or file, so the
    // link has to be followed before anything is judged.
    const std::string why = platform::ProgramFolderRefusal(spath(QStringLiteral("links/tavrin")), ::geteuid());

    // The markers are replaced by name because chained arg() calls fill the lowest number left. In
    // the row that has only %2, the first call would put the folder where the file belongs. The
    // copy is needed since replace() changes the string it is called on.
    QVERIFY2(QString::fromStdString(why).startsWith(
                 QString(refusal).replace("%1", path(folder)).replace("%2", file).replace("%3", dir_->path())),
        why.c_str());
    // Every text starts with the empty string, so for the rows that may start this line is what
    // proves that no reason was given.
    QCOMPARE(why.empty(), refusal.isEmpty());
}

void TestAccessCheck::pluginsAreSearchedOnlyWhereNoOtherAccountCanChangeThem_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("themesMode");  // of plugins/platformthemes
    QTest::addColumn<int>("pluginMode");  // of the plugin file in it
    QTest::addColumn<bool>("linkedAway"); // platformthemes a link to a folder writable by all
    QTest::addColumn<QString>("refusal"); // %1 the folder; empty: searched
    QTest::newRow("installed") << 0755 << 0755 << 0644 << false << "";
    QTest::newRow("the folder writable by every account")
        << 0777 << 0755 << 0644 << false << "%1 can be written by every account, so it is not loaded";
    // The check has to go below the folder it is given: "plugins" itself is 0755 here and only the
    // folder inside it is open.
    QTest::newRow("a plugin kind's folder writable by every account")
        << 0755 << 0777 << 0644 << false << "%1/platformthemes can be written by every account";
    // Both folders are closed to others, so this refusal can come from the plugin file's own mode
    // alone.
    QTest::newRow("a plugin writable by every account")
        << 0755 << 0755 << 0666 << false << "%1/platformthemes/libtheme.so can be written by every account";
    // The themes mode of 0755 is not used in this row, because the linked folder is always made
    // with 0777. The expected text leaves out the path, as the folder at fault lies outside
    // "plugins".
    QTest::newRow("a plugin kind's folder linked to one writable by every account")
        << 0755 << 0755 << 0644 << true << "can be written by every account";
}

void TestAccessCheck::pluginsAreSearchedOnlyWhereNoOtherAccountCanChangeThem()
{
    QFETCH(int, folderMode);
    QFETCH(int, themesMode);
    QFETCH(int, pluginMode);
    QFETCH(bool, linkedAway);
    QFETCH(QString, refusal);
    // The real themes folder is either inside "plugins" or beside it. Everything below works on
    // this one path, so the plugin file lands in the right place in both cases.
    const QString themes = linkedAway ? QStringLiteral("elsewhere") : QStringLiteral("plugins/platformthemes");
    // "plugins" has to exist before the link can be made in it. It starts as 0755, and the row's
    // own mode follows once the contents are in place.
    makeFolder(QStringLiteral("plugins"), 0755, ::getegid());
    makeFolder(themes, mode_t(linkedAway ? 0777 : themesMode), ::getegid());
    if (linkedAway)
        QCOMPARE(::symlink(spath(themes).c_str(), spath(QStringLiteral("plugins/platformthemes")).c_str()), 0);
    const QString plugin = path(themes + QStringLiteral("/libtheme.so"));
    QVERIFY(QFile(plugin).open(QIODevice::WriteOnly));
    QCOMPARE(::chmod(plugin.toLocal8Bit().constData(), mode_t(pluginMode)), 0);
    QCOMPARE(::chmod(spath(QStringLiteral("plugins")).c_str(), mode_t(folderMode)), 0);

    std::string why;
    // Only the top folder is passed in, so what is wrong with an inner folder, a file or a link
    // target has to be found from there.
    const bool searched = platform::IsProtectedPluginFolder(spath(QStringLiteral("plugins")), ::geteuid(), &why);

    QCOMPARE(searched, refusal.isEmpty());
    QVERIFY2(QString::fromStdString(why).contains(QString(refusal).replace("%1", path(QStringLiteral("plugins")))),
        why.c_str());
}

void TestAccessCheck::dataIsReadOnlyWhereNoOtherAccountCanChangeIt_data()
{
    QTest::addColumn<QString>("open"); // a folder made writable by every account; empty: none
    QTest::addColumn<QString>("read"); // the path asked for, below the scratch folder
    QTest::addColumn<QString>("refusal");
    const QString file = QStringLiteral("share/tavrin/translations/tavrin_de.qm");
    QTest::newRow("installed") << "" << file << "";
    // "share" lies above the data folder "share/tavrin", and its mode must not matter. The check
    // therefore covers the data folder and what is below it, not the whole path from the root.
    QTest::newRow("a folder above the data folder, as /tmp") << "share" << file << "";
    QTest::newRow("the data folder") << "share/tavrin" << file << "share/tavrin can be written by every account";
    // The file and the data folder are closed here; the folder between them is the open one, so
    // every step on the way has to be looked at.
    QTest::newRow("the file's folder") << "share/tavrin/translations" << file
                                       << "translations can be written by every account";
    // Here the path asked for is itself a folder, and its own mode decides.
    QTest::newRow("the folder asked for") << "share/tavrin/translations"
                                          << "share/tavrin/translations"
                                          << "translations can be written";
    // By name the path stays below the data folder, but "linked" leads out of it. The folder
    // really reached has to be judged too.
    QTest::newRow("a link out of the data folder to a folder writable by all")
        << "elsewhere"
        << "share/tavrin/linked/tavrin_de.qm"
        << "elsewhere can be written by every account";
}

void TestAccessCheck::dataIsReadOnlyWhereNoOtherAccountCanChangeIt()
{
    QFETCH(QString, open);
    QFETCH(QString, read);
    QFETCH(QString, refusal);
    // Every row gets the same tree, including the link and the file behind it. A row differs only
    // in which folder is opened and which path is asked for.
    for (const char *folder : {"share/tavrin/translations", "elsewhere"})
        makeFolder(QLatin1String(folder), 0755, ::getegid());
    for (const char *file : {"share/tavrin/translations/tavrin_de.qm", "elsewhere/tavrin_de.qm"})
        QVERIFY(QFile(path(QLatin1String(file))).open(QIODevice::WriteOnly));
    QCOMPARE(
        ::symlink(spath(QStringLiteral("elsewhere")).c_str(), spath(QStringLiteral("share/tavrin/linked")).c_str()), 0);
    // This comes after the tree is complete and sets one folder to 0777, so a refusal can be
    // traced to that folder.
    if (!open.isEmpty())
        QCOMPARE(::chmod(spath(open).c_str(), 0777), 0);

    std::string why;
    // The first path is the data folder where the check begins, the second the one to be read.
    const bool taken
        = platform::IsProtectedDataPath(spath(QStringLiteral("share/tavrin")), spath(read), ::geteuid(), &why);

    QCOMPARE(taken, refusal.isEmpty());
    QVERIFY2(QString::fromStdString(why).contains(refusal), why.c_str());
}

// This main makes a QCoreApplication without a GUI, so the tests need no display. The .moc file
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAccessCheck)
#include "tst_accesscheck.moc"
