// The program in every language it ships: every window drawn in each, its texts
// fitting their controls and nothing overlapping that does not overlap in English,
// Arabic laid out right to left, and the pupils' files the same bytes whatever
// the language; the start's refusals and usage, in the program and from the
// command line, in each language too. Pictures of every window in every language are written to
// screenshots/languages/ beside this test.

#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>

#include "core/answerlog.h"
#include "core/classfacts.h"
#include "core/timedcheck.h"
#include "platform/runtime/accesscheck.h"
#include "platform/runtime/random.h"
#include "platform/runtime/startoptions.h"
#include "ui/classfactsdialog.h"
#include "ui/classoverview.h"
#include "ui/coretext.h"
#include "ui/frmlogin.h"
#include "ui/frmmain.h"
#include "ui/frmmissed.h"
#include "ui/frmusers.h"
#include "ui/helpwindow.h"
#include "ui/language.h"
#include "ui/learnprint.h"
#include "ui/printjobs.h"
#include "ui/printpage.h"
#include "ui/progressgrid.h"
#include "ui/pupilsettingsdialog.h"
#include "ui/table.h"
#include "ui/textfit.h"
#include "ui/timedcheckdialog.h"
#include "ui/weeklyprogress.h"
#include "ui/windowhooks.h"
#include "uitestsupport.h"

namespace {

// Tests compare against this list in this order, so a new language goes into its alphabetical
// place here as well. English is not in it: tests that need the English run as their measure put
// "en" in front themselves.
const QStringList Shipped
    = {"ar", "de", "es", "fr", "it", "nl", "pl", "pt", "tr", "uk"}; // as ShippedLanguages sorts them

// The languages the windows are drawn in: all shipped, or those TAVRIN_TEST_LANGUAGES
// names (a translator checks one language).
QStringList drawnLanguages()
{
    // A comma-separated list such as "de,ar" draws those two alone; an unset or empty variable
    // draws all of Shipped. The list is not checked here: a code without a translation ends the
    // run in useLanguage().
    const QString only = qEnvironmentVariable("TAVRIN_TEST_LANGUAGES");
    return only.isEmpty() ? Shipped : only.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The translations live beside the built program, while each test's program
// path points at its scratch folder.
void useLanguage(const QString &language)
{
    // UseLanguage() answers with the language it really put on. English is exempt from the check
    // because its texts are the sources' own and need no translation. For another language a
    // mismatch ends the whole run, since a test that quietly went on in English would compare
    // English with itself.
    const QString used = ui::UseLanguage(language);
    if (language != QLatin1String("en") && used != language)
        qFatal("no translation for %s", qPrintable(language));
}

// A uniform source that gives the same draws in every run.
class ScriptedDraws : public platform::UniformSource {
public:
    void Randomize() override { }
    float Next() override
    {
        // Eight numbers from 0 up to 1, handed out in turn and then from the start again: the
        // ninth draw is 0.31 once more. A new object starts at the first number, so equal
        // questions in two runs need a new object for each run.
        static const float draws[] = {0.31f, 0.72f, 0.05f, 0.58f, 0.93f, 0.44f, 0.17f, 0.66f};
        return draws[next_++ % std::size(draws)];
    }

private:
    std::size_t next_ = 0;
};

// An answer log for DANAK, oldest day first, reckoned back from today so that the answers stay
// recent whenever the test runs. The days are 20, 17, 14, 11, 8, 5 and 2 days ago with 30 answers
// each, 210 lines under the header.
QByteArray weeksOfAnswers()
{
    QByteArray log = QByteArray(core::AnswerLogHeader) + '\n';
    const core::Day today = core::TodayLocal();
    for (int day = 20; day >= 0; day -= 3) {
        for (int i = 0; i < 30; ++i) {
            core::LoggedAnswer answer;
            answer.day = today - day;
            answer.when = core::DayText(answer.day) + "T10:15:00+01:00";
            // Both factors come from the counters alone: the first runs over 2 to 10, the second
            // over 1 to 12. For i = 0 on the day 20 days ago it is 2 x 9, because 20 % 12 is 8 and
            // 1 is added.
            answer.fact = core::Fact::Times(2 + i % 9, 1 + (i * 7 + day) % 12);
            answer.expected = answer.fact.ExpectedAnswer();
            // One answer in four or so is wrong, and the pattern shifts with the day: 20 days ago
            // i = 0, 4, 8 and so on are wrong, 17 days ago i = 3, 7, 11. The wrong answer typed is
            // "0", which no product of these factors can be.
            answer.right = (i + day) % 4 != 0;
            answer.typed = answer.right ? answer.expected : "0";
            // Between 1500 and 4499 ms, spread by the remainder: i = 8 gives 8 * 397 = 3176, so
            // 176 over the floor, 1676 ms.
            answer.ms = 1500 + (i * 397) % 3000;
            log += QByteArray::fromStdString(core::FormatAnswerLine(answer)) + '\n';
        }
    }
    return log;
}

// The words of a PDF's pages where they are drawn, in points, as poppler's
// pdftotext lays them out.
struct PdfWord {
    QRectF box;
    // As it stands in the XHTML, so a character such as & is still written as its entity. The text
    // serves the failure messages; the checks go by the box.
    QString text;
};
struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};

// Needs pdftotext on the PATH. An empty list stands for every failure alike: not started, not
// finished within 30 seconds, a non-zero exit code, or no page in the output. The caller therefore
// has to treat an empty list as an error and not as a printout without faults.
QList<PdfPage> pdfWords(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfPage> pages;
    // Cut at the closing tags, each part holds one page's opening tag and its words, which keeps
    // the words with their page. What follows the last closing tag has no page size and is
    // skipped.
    for (const QString &part : xhtml.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch size = page.match(part);
        if (!size.hasMatch())
            continue;
        PdfPage read {QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()), {}};
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The rectangle is built from two corners, top left and bottom right, as the
            // coordinates are given, and not from a corner and a size.
            read.words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                m.captured(5)});
        }
        pages.push_back(read);
    }
    return pages;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        uitest::initProgram();
        // The translations of the build; each test's program lives in a scratch folder.
        ui::SetTranslationsFolder(QStringLiteral(TAVRIN_TRANSLATIONS_DIR));
        // mkpath() also succeeds when the folder is there already. It has to exist before the
        // first picture, since saving a pixmap creates no folders.
        QVERIFY(QDir().mkpath(SCREENSHOT_DIR "/languages"));
        ui::FitTextsOfEveryWindow();
    }
    void init();
    void cleanup();

    void everyLanguageIsShipped();
    void everyWindowHoldsItsTexts_data();
    void everyWindowHoldsItsTexts();
    void arabicIsLaidOutRightToLeft();
    void eachPupilsLanguageTakesEffectAtSignIn();
    void mainWindowPictures_data();
    void mainWindowPictures();
    void answersAndPercentInTheLanguage_data();
    void answersAndPercentInTheLanguage();
    void timedCheckInTheLanguagesDigits_data();
    void timedCheckInTheLanguagesDigits();
    void filesAreTheSameInEveryLanguage();
    void valuesInTheLogicsTexts_data();
    void valuesInTheLogicsTexts();
    void startRefusalsInTheLanguage_data();
    void startRefusalsInTheLanguage();
    void commandLineInTheLanguage_data();
    void commandLineInTheLanguage();
    void printedPagesHoldTheirTexts_data();
    void printedPagesHoldTheirTexts();

private:
    using Make = std::function<QWidget *()>;
    // A window is kept as a recipe and not as a widget, so that each test can make it anew after
    // the language is put on and its texts are built in that language from the start.
    struct Window {
        QString name;
        Make make;
    };
    QList<Window> windows();
    QWidget *mainWindow(bool division);
    void closeMainWindow();
    static void show(QWidget *window);
    static void save(QWidget *window, const QString &name);

    // Replaced by init() before every test function and every data row, and once per language in
    // filesAreTheSameInEveryLanguage(). Qt Test runs the _data functions before init(), so they
    // must not reach into it.
    std::unique_ptr<uitest::ScratchState> scratch_;
};

// Runs before each data row, not just each test function, so what one row writes to the folder or
// the state never reaches the next.
void TestLanguages::init()
{
    scratch_ = std::make_unique<uitest::ScratchState>();
    // A division line has the divisor first: "7 / 58 = 8r2" is 58 divided by 7, as 7 x 8 + 2 = 58.
    // With the two multiplications, one of them with three digits, both kinds of missed question
    // appear in the windows.
    scratch_->writeFile(QStringLiteral("DANAK.MIS"),
        "7 x 8 = 56\t ***>  Your answer was  (54)\r\n"
        "7 / 58 = 8r2\t ***>  Your answer was  (8r3)\r\n"
        "12 x 12 = 144\t ***>  Your answer was  (124)\r\n");
    scratch_->writeFile(QStringLiteral("DANAK.ANS"), weeksOfAnswers());
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "3 x 4 = 12\t ***>  Your answer was  (7)\r\n");
    scratch_->writeFile(QStringLiteral("BOB.MIS"), "");
    scratch_->writeFile(QString::fromLatin1(core::ClassFactsFileName),
        "tavrin-class-facts 1\ntables\t3 4 6 7 8\ndivision\tyes\nup-to\t12\n");
    // Set directly and without a sign-in, for the windows that are opened on their own. The tests
    // that need the main window go through mainWindow() or SignIn() instead.
    core::State().UserName = "DANAK";
    core::State().UserFilePath = scratch_->file(QStringLiteral("DANAK.MIS")).toStdString();
}

// The main window goes first, while its language and its folder are still there. English is put
// back so that the next test, and any _data function that runs before the next init(), does not
// start in this test's language.
void TestLanguages::cleanup()
{
    closeMainWindow();
    useLanguage(QStringLiteral("en"));
    scratch_.reset();
}

// A static helper for dialogs and the main window alike. When the window is not exposed in time,
// QVERIFY records the failure and returns from this function only, so the calling test still runs
// on to its own checks.
void TestLanguages::show(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestLanguages::save(QWidget *window, const QString &name)
{
    // Pictures from a run at double scale get a name of their own, such as login-de-scale2.png,
    // and do not overwrite those drawn at scale 1.
    const QString scale = window->devicePixelRatio() > 1.5 ? QStringLiteral("-scale2") : QString();
    QVERIFY(window->grab().save(QStringLiteral(SCREENSHOT_DIR "/languages/") + name + scale + QStringLiteral(".png")));
}

// The main window of a pupil who chose the language in use: signing in puts the
// pupil's own language on.
QWidget *TestLanguages::mainWindow(bool division)
{
    // LanguageInUse() can be empty, which stands for English here; the settings file needs a code,
    // so "en" is written. Without this file the sign-in below would put on the computer's language
    // and undo the caller's useLanguage().
    const QString language = ui::LanguageInUse().isEmpty() ? QStringLiteral("en") : ui::LanguageInUse();
    scratch_->writeFile(
        QStringLiteral("DANAK.SET"), "tavrin-pupil-settings 1\nlanguage\t" + language.toLatin1() + "\n");
    ui::InstallWindowHooks();
    // A refused sign-in gives a null pointer. The hooks have to be installed before signing in, as
    // the window fetched below is the one that the sign-in leads to.
    if (core::SignIn("danak") != core::SignInResult::Accepted)
        return nullptr;
    core::State().LoginShown = core::True;
    ui::frmMain *window = ui::MainForm();
    // Triggering the menu action takes the same path as a pupil choosing times tables or division,
    // so the window stands in that practice before anything is measured or drawn.
    window->findChild<QAction *>(division ? QStringLiteral("mnuFileDivision") : QStringLiteral("mnuTimes"))->trigger();
    return window;
}

void TestLanguages::closeMainWindow()
{
    // The window is fetched anew instead of from a kept pointer, because cleanup() calls this
    // again after tests that have already closed their window.
    delete ui::MainForm();
}

// Every window of the program as a pupil or the teacher meets it.
QList<TestLanguages::Window> TestLanguages::windows()
{
    // For the windows that announce with a signal of their own that they have been shown.
    // Measuring or drawing them is held back until that signal; the tests call show() on them
    // again afterwards, which changes nothing for a visible window.
    const auto waitShown = [](auto *window) {
        // The spy has to be there before show(): a signal sent during show() would otherwise be
        // missed, and the wait below would run its full five seconds for nothing.
        QSignalSpy shown(window, &std::remove_pointer_t<decltype(window)>::shown);
        show(window);
        if (!shown.count())
            shown.wait(5000);
        return window;
    };
    return {
        {QStringLiteral("login"), [] { return new ui::frmLogin; }},
        {QStringLiteral("main-times"), [this] { return mainWindow(false); }},
        {QStringLiteral("main-division"), [this] { return mainWindow(true); }},
        {QStringLiteral("users"), [] { return new ui::frmUsers; }},
        {QStringLiteral("missed"), [] { return new ui::frmMissed; }},
        {QStringLiteral("table"),
            [] {
                // The table takes its size from the shared state, which is set here so that the
                // picture does not depend on what an earlier window left there.
                core::State().MaxNumber = 12;
                return new ui::Table;
            }},
        {QStringLiteral("progress-grid"), [waitShown] { return waitShown(new ui::ProgressGrid); }},
        {QStringLiteral("class-overview"), [waitShown] { return waitShown(new ui::ClassOverviewDialog); }},
        {QStringLiteral("class-facts"), [] { return new ui::ClassFactsDialog; }},
        {QStringLiteral("weekly-progress"),
            [this, waitShown] {
                return waitShown(
                    new ui::WeeklyProgressDialog("DANAK", scratch_->file(QStringLiteral("DANAK.ANS")).toStdString()));
            }},
        {QStringLiteral("print"), [] { return new ui::PrintDialog; }},
        {QStringLiteral("pupil-settings"),
            [] { return new ui::PupilSettingsDialog(QStringLiteral("DANAK"), core::State().UserFilePath); }},
        {QStringLiteral("timed-check"),
            [] {
                platform::RandomGenerator random(31);
                return new ui::TimedCheckDialog(core::DrawCheck(random));
            }},
        {QStringLiteral("progress-grid-fluency"),
            [waitShown] {
                auto *grid = waitShown(new ui::ProgressGrid);
                // The second view of the same grid, chosen only after the window has announced
                // itself, so it is drawn as it looks after a pupil or teacher switches to it.
                grid->findChild<QComboBox *>(QStringLiteral("cboView"))->setCurrentIndex(1);
                return grid;
            }},
        {QStringLiteral("timed-check-results"),
            [] {
                // Every question left to its time limit: the check ends on its results.
                platform::RandomGenerator random(31);
                auto *dialog = new ui::TimedCheckDialog(core::DrawCheck(random));
                // The clock function lives on in the dialog after this maker has returned, so the
                // time is shared with it by pointer; a plain local variable would be gone by the
                // next time the dialog asks.
                auto now = std::make_shared<qint64>(0);
                dialog->SetClock([now] { return *now; });
                show(dialog);
                for (std::size_t i = 0; i < dialog->Check().Facts().size(); ++i) {
                    *now += core::CheckPauseMs;
                    // Each question takes two ticks: this one, after the pause, brings the
                    // question up, and the next one, a whole time limit later, closes it
                    // unanswered. Time moves only by these additions, so a check of any length is
                    // over at once.
                    dialog->Tick();
                    *now += dialog->Check().LimitMs();
                    dialog->Tick();
                }
                return dialog;
            }},
        {QStringLiteral("help"),
            [] {
                const QString language = ui::LanguageInUse();
                auto *help = new ui::HelpWindow;
                // The English help lies in the folder itself, the others one level down: with
                // German in use the path ends in /de/vantro.hlp, with no language in use just in
                // /vantro.hlp.
                help->ShowContents(QStringLiteral(TAVRIN_HELP_BUILD_DIR)
                    + (language.isEmpty() ? QString() : QLatin1Char('/') + language) + QStringLiteral("/vantro.hlp"));
                return help;
            }},
        {QStringLiteral("refusal-message"),
            [] {
                // A folder that does not exist earns a real refusal, so the box shows the text the
                // start would show, with headline, reason and path, at its true length.
                const platform::StartPlan plan = platform::PlanStart({"--pupil-folder", "/no/such/class/folder"});
                return new QMessageBox(QMessageBox::Critical, QStringLiteral("Tavrin"),
                    ui::CoreMessage(platform::RefusalText(plan.message)));
            }},
    };
}

void TestLanguages::everyLanguageIsShipped()
{
    // Compared as whole lists, so a translation missing from the build, one too many or another
    // order each fail here.
    QCOMPARE(ui::ShippedLanguages(), Shipped);
    // A language has to be offered under a name of its own; getting the bare code back, such as
    // "nl", counts as having no name.
    for (const QString &language : Shipped)
        QVERIFY2(ui::LanguageName(language) != language, qPrintable(language));
}

void TestLanguages::everyWindowHoldsItsTexts_data()
{
    QTest::addColumn<int>("window");
    int index = 0;
    // Only the names are read here. The makers must not be called yet: init() has not run, so
    // there is no scratch folder for them. The row carries the window's place in the list, which
    // the test looks up in a list built afresh in the same order.
    for (const Window &window : windows())
        QTest::newRow(qPrintable(window.name)) << index++;
}

// Each window in English first, for the overlaps it is designed with, then in
// every language: each text fits its control, no new overlap, no access key
// given twice that English gives once, and a picture.
void TestLanguages::everyWindowHoldsItsTexts()
{
    QFETCH(int, window);
    const Window shown = windows().at(window);
    QStringList englishOverlaps;
    QStringList englishClashes;
    QStringList failures;
    // English has to come first, as its overlaps and clashes are the measure for all that follow.
    // Failures are gathered instead of ending the test, so one run reports every language and
    // every control at once.
    for (const QString &language : QStringList {QStringLiteral("en")} + drawnLanguages()) {
        useLanguage(language);
        QWidget *made = shown.make();
        QVERIFY(made);
        show(made);
        const QList<ui::TextMisfit> misfits = ui::FindTextMisfits(made);
        for (const ui::TextMisfit &misfit : misfits)
            failures << QStringLiteral("%1 %2 \"%3\": %4")
                            .arg(language, misfit.widget->objectName(), misfit.text, misfit.why);
        // Overlaps are compared pair by pair with the English ones, so a language may have fewer
        // but none that is new. The clashes below are compared by number alone, because the
        // letters given twice differ from language to language.
        const QStringList overlaps = ui::OverlappingTexts(made);
        const QStringList clashes = ui::AccessKeyClashes(made);
        if (language == QLatin1String("en")) {
            englishOverlaps = overlaps;
            englishClashes = clashes;
        }
        for (const QString &pair : overlaps)
            if (!englishOverlaps.contains(pair))
                failures << QStringLiteral("%1 overlap %2").arg(language, pair);
        // A key given twice reaches only one of its controls: none that English has not.
        if (clashes.size() > englishClashes.size())
            failures << QStringLiteral("%1 access keys %2").arg(language, clashes.join(QStringLiteral("; ")));
        save(made, shown.name + QLatin1Char('-') + language);
        // The main window is reached through MainForm() and is closed by the same route as
        // everywhere else; the other windows belong to this loop. Either way the window is gone
        // before the next language is put on.
        if (made == ui::MainForm())
            closeMainWindow();
        else
            delete made;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestLanguages::arabicIsLaidOutRightToLeft()
{
    useLanguage(QStringLiteral("en"));
    QWidget *english = mainWindow(false);
    show(english);
    // The places are copied as values, since the English window is deleted before the Arabic one
    // is made.
    const QRect quit = english->findChild<QWidget *>(QStringLiteral("TimesButtons3"))->geometry();
    const QRect right = english->findChild<QLabel *>(QStringLiteral("Label5"))->geometry();
    const int formWidth = english->findChild<QLabel *>(QStringLiteral("Label5"))->parentWidget()->width();
    closeMainWindow();

    useLanguage(QStringLiteral("ar"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QWidget *arabic = mainWindow(false);
    show(arabic);
    QCOMPARE(arabic->layoutDirection(), Qt::RightToLeft);
    // Each control as far from the right edge as it is from the left in English.
    const QRect mirroredRight = arabic->findChild<QLabel *>(QStringLiteral("Label5"))->geometry();
    // QRect::right() is the last pixel inside, hence the 1. In a form 400 wide, a label at x = 10
    // and 50 wide has right() = 59; mirrored it starts at 400 - 59 - 1 = 340 and ends 10 pixels
    // from the right edge.
    QCOMPARE(mirroredRight.left(), formWidth - right.right() - 1);
    const QWidget *quitButton = arabic->findChild<QWidget *>(QStringLiteral("TimesButtons3"));
    QCOMPARE(quitButton->geometry().left(), quitButton->parentWidget()->width() - quit.right() - 1);
    QCOMPARE(arabic->findChild<QLabel *>(QStringLiteral("Label5"))->text(),
        QCoreApplication::translate("ui::frmMain", "Right:"));
    // translate() gives the English source back when there is no translation, and the comparison
    // above would then pass with English on both sides. This line rules that out.
    QVERIFY(arabic->findChild<QLabel *>(QStringLiteral("Label5"))->text() != QStringLiteral("Right:"));
}

// A pupil who chose a language gets the whole window in it at sign-in; the next
// pupil, who chose none, gets the computer's (English here) back, left to right.
void TestLanguages::eachPupilsLanguageTakesEffectAtSignIn()
{
    useLanguage(QStringLiteral("en"));
    // Only ANNA gets a settings file. DANAK has none in this test, as the window is not made
    // through mainWindow(), which would write one.
    scratch_->writeFile(QStringLiteral("ANNA.SET"), "tavrin-pupil-settings 1\nlanguage\tar\n");
    ui::InstallWindowHooks();
    QCOMPARE(core::SignIn("danak"), core::SignInResult::Accepted);
    ui::frmMain *window = ui::MainForm();
    show(window);
    // These pointers are kept through all three sign-ins: the texts have to change in the window
    // that is already open, not in a new one.
    auto *right = window->findChild<QLabel *>(QStringLiteral("Label5"));
    auto *learn = window->findChild<QMenu *>(QStringLiteral("mnuLearn"));
    const QRect englishPlace = right->geometry();
    QCOMPARE(right->text(), QStringLiteral("Right:"));
    QCOMPARE(learn->title(), QStringLiteral("&Learn"));

    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    // Polled and not compared once, so that the change may arrive through the event loop after
    // SignIn() has returned. Once the language and the first label are right, the rest is expected
    // to be in place too.
    QTRY_COMPARE(ui::LanguageInUse(), QStringLiteral("ar"));
    QTRY_COMPARE(right->text(), QCoreApplication::translate("ui::frmMain", "Right:"));
    QVERIFY(right->text() != QStringLiteral("Right:"));
    QCOMPARE(learn->title(), QCoreApplication::translate("ui::LearnMenu", "&Learn"));
    QCOMPARE(window->timesButton(ui::frmMain::QuitButton)->caption(), QCoreApplication::translate("frmMain", "Quit"));
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(right->x(), right->parentWidget()->width() - englishPlace.right() - 1);

    QCOMPARE(core::SignIn("danak"), core::SignInResult::Accepted);
    QTRY_COMPARE(right->text(), QStringLiteral("Right:"));
    QCOMPARE(learn->title(), QStringLiteral("&Learn"));
    QCOMPARE(window->timesButton(ui::frmMain::QuitButton)->caption(), QStringLiteral("Quit"));
    QCOMPARE(window->layoutDirection(), Qt::LeftToRight);
    // Mirroring twice has to land on the very same pixels; a rounding error or a place mirrored
    // once too often would show here.
    QCOMPARE(right->geometry(), englishPlace);
}

void TestLanguages::mainWindowPictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("division");
    QTest::newRow("German, times") << "de" << false;
    QTest::newRow("German, division") << "de" << true;
    QTest::newRow("Arabic, times") << "ar" << false;
    QTest::newRow("Arabic, division") << "ar" << true;
}

// The main window in German and Arabic with a question asked, for the README.
void TestLanguages::mainWindowPictures()
{
    QFETCH(QString, language);
    QFETCH(bool, division);
    useLanguage(language);
    auto *window = static_cast<ui::frmMain *>(mainWindow(division));
    show(window);
    auto *list = window->findChild<QListWidget *>(QStringLiteral("List1"));
    // Selecting a row in code does not send itemClicked, so the signal is sent by hand, as a click
    // on the seventh entry would. That is what asks the question.
    list->setCurrentRow(6);
    emit list->itemClicked(list->item(6));
    // The answer is put into the box and not sent with Return, so the picture shows a question
    // still being answered.
    window->findChild<QLineEdit *>(division ? QStringLiteral("txtDivAnswer") : QStringLiteral("Text1"))
        ->setText(division ? QStringLiteral("1") : QStringLiteral("14"));
    save(window, (division ? QStringLiteral("main-division-") : QStringLiteral("main-times-")) + language);
}

void TestLanguages::answersAndPercentInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("percent");
    // In English the text comes back untouched, capital R included. In German, below, the same 8R2
    // is read as 8r2, so the lower-case r in the third column is the work of the language's
    // reading.
    QTest::newRow("English") << "en"
                             << "8R2"
                             << "8R2"
                             << "100.00%";
    QTest::newRow("German: R for Rest") << "de"
                                        << "8R2"
                                        << "8r2"
                                        << "100,00\u00a0%";
    QTest::newRow("German: r as well") << "de"
                                       << "8r2"
                                       << "8r2"
                                       << "100,00\u00a0%";
    QTest::newRow("Turkish: k for kalan, the sign first") << "tr"
                                                          << "8k2"
                                                          << "8r2"
                                                          << "%100,00";
    QTest::newRow("French: r for reste") << "fr"
                                         << "8r2"
                                         << "8r2"
                                         << "100,00\u00a0%";
    // Two things change in one answer: the Arabic-Indic digits become 8 and 2, and the Arabic
    // letter between them becomes r. The percentage has the Arabic decimal and percent signs as
    // well as its digits.
    QTest::newRow("Arabic: its digits") << "ar"
                                        << "٨ب٢"
                                        << "8r2"
                                        << "١٠٠٫٠٠٪";
    QTest::newRow("a letter before the quotient stays") << "de"
                                                        << "R82"
                                                        << "R82"
                                                        << "100,00\u00a0%";
    QTest::newRow("a remainder not yet typed") << "uk"
                                               << "8о"
                                               << "8r"
                                               << "100,00%";
    QTest::newRow("another letter stays") << "tr"
                                          << "8r2x"
                                          << "8r2x"
                                          << "%100,00";
}

void TestLanguages::answersAndPercentInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QFETCH(QString, percent);
    useLanguage(language);
    // The two functions work in opposite directions: this one turns what a pupil types into the
    // form the logic reads, the next turns the logic's own "100.00%" into the form the pupil
    // reads.
    QCOMPARE(ui::WithRemainderR(typed), read);
    QCOMPARE(ui::LocalPercent(QStringLiteral("100.00%")), percent);
}

void TestLanguages::timedCheckInTheLanguagesDigits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("zero");   // the digit 0 of the answers typed
    QTest::addColumn<int>("shown");  // the digit 0 of every figure the check shows
    QTest::addColumn<bool>("taken"); // whether the answer box takes such digits
    // A digit style is given by the code of its zero, as the ten digits follow one another. The
    // first three rows type in three styles but expect one style on the screen: what is shown
    // depends on the language, not on what the pupil typed.
    QTest::newRow("Arabic: Arabic-Indic digits") << "ar" << 0x0660 << 0x0660 << true;
    QTest::newRow("Arabic: extended Arabic-Indic digits") << "ar" << 0x06F0 << 0x0660 << true;
    QTest::newRow("Arabic: 0 to 9") << "ar" << int('0') << 0x0660 << true;
    for (const QString &language : Shipped) {
        if (language != QLatin1String("ar"))
            QTest::newRow(qPrintable(language + QStringLiteral(": 0 to 9")))
                << language << int('0') << int('0') << true;
    }
    QTest::newRow("German: Arabic-Indic digits as the practice reads them") << "de" << 0x0660 << int('0') << true;
    QTest::newRow("English: 0 to 9 only") << "en" << 0x0660 << int('0') << false;
}

// The check's answer box takes the digits the practice reads, and the check keeps
// them as 0 to 9; every figure the window writes is in the language's digits.
void TestLanguages::timedCheckInTheLanguagesDigits()
{
    QFETCH(QString, language);
    QFETCH(int, zero);
    QFETCH(int, shown);
    QFETCH(bool, taken);
    useLanguage(language);
    // Moves each digit to another style by its distance from 0: with 0x0660 as zero, "5" becomes
    // 0x0665. It holds for the digits 0 to 9 only; other characters would be moved to something
    // meaningless.
    const auto digits = [](const QString &ascii, int zeroDigit) {
        QString typed;
        for (const QChar c : ascii)
            typed += QChar(char16_t(zeroDigit + (c.unicode() - '0')));
        return typed;
    };
    // A figure in another digit style than the language's.
    const QRegularExpression otherDigits(shown == '0' ? QStringLiteral("[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]")
                                                      : QStringLiteral("[0-9\\x{06F0}-\\x{06F9}]"));
    const QRegularExpression ownDigit(shown == '0' ? QStringLiteral("[0-9]") : QStringLiteral("[\\x{0660}-\\x{0669}]"));
    QStringList figures; // texts with a figure in the other style
    int own = 0;         // texts with a figure in the language's
    // A text goes to the failures as soon as it has one figure in a foreign style, even beside
    // figures in the right one. Texts without any figure count for neither side.
    const auto look = [&](const QString &text) {
        if (otherDigits.match(text).hasMatch())
            figures << text;
        else if (ownDigit.match(text).hasMatch())
            ++own;
    };

    // Two questions with 9000 ms each, one to be answered rightly with 56 and one wrongly with 143
    // instead of 144, so the results show both cases and the score is 1.
    ui::TimedCheckDialog dialog({core::Fact::Times(7, 8), core::Fact::Times(12, 12)}, 9000);
    qint64 now = 0;
    dialog.SetClock([&now] { return now; });
    show(&dialog);
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtAnswer"));
    const QStringList labels {"lblNumber", "lblQuestion", "lblTimeLeft"};
    const QStringList answers {"56", "143"};
    for (const QString &answer : answers) {
        now += core::CheckPauseMs;
        dialog.Tick();
        // With a limit of 9000 ms half time is at 4500, so 4600 ms after the question came up lies
        // just past it and well before the end. The box's description is read at that moment.
        now += 4600; // half time told
        dialog.Tick();
        for (const QString &label : labels)
            look(dialog.findChild<QLabel *>(label)->text());
        look(box->accessibleDescription());
        // Key by key, as a keyboard of the language types them.
        for (const QChar c : digits(answer, zero)) {
            // The character travels as the text of the event, with no key code for it, since a
            // line edit inserts what the text says. Sending the event straight to the box also
            // lets its filter decide on each digit by itself.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &key);
        }
        QCOMPARE(box->text(), taken ? digits(answer, zero) : QString());
        // When the foreign digits were turned away the box is still empty, which the line above
        // has checked. The answer is then typed in 0 to 9, so that this row too gets through both
        // questions to the results.
        if (!taken)
            QTest::keyClicks(box, answer);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(dialog.Check().Phase(), core::CheckPhase::Done);
    // Kept as 0 to 9 whatever was typed: an answer entered as Arabic-Indic digits is stored in the
    // same form as one from an English keyboard.
    QCOMPARE(dialog.Check().Results().at(0).typed, std::string("56"));
    QCOMPARE(dialog.Check().Results().at(1).typed, std::string("143"));
    QCOMPARE(dialog.Check().Score(), std::optional<std::size_t>(1));

    auto *score = dialog.findChild<QLabel *>(QStringLiteral("lblScore"));
    look(score->text());
    look(score->accessibleDescription());
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("grdAnswers"));
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            look(table->item(row, column)->text());
    }
    QVERIFY2(figures.isEmpty(), qPrintable(figures.join(QLatin1Char('\n'))));
    // The number, question, time left and description of two questions; the score
    // and its description; each row's question, answer and time.
    QCOMPARE(own, 2 * 4 + 2 + 2 * 3);
}

// A pupil's practice, settings and the class's CSV in every language: the files
// the program writes are the English run's, byte for byte.
void TestLanguages::filesAreTheSameInEveryLanguage()
{
    std::map<QString, QByteArray> english;
    // All shipped languages and not drawnLanguages(): the check of the files is never narrowed to
    // the one language a translator is looking at. English runs first, as its files are what the
    // others are held against.
    for (const QString &language : QStringList {QStringLiteral("en")} + Shipped) {
        // A new folder for each language, without the files init() wrote: what is compared below
        // is this run's output alone, with nothing appended to an earlier language's logs.
        scratch_ = std::make_unique<uitest::ScratchState>();
        useLanguage(language);
        auto *window = static_cast<ui::frmMain *>(mainWindow(false));
        QVERIFY(window);
        show(window);
        window->activateWindow();
        // The answers go to whichever box has the focus, and there is a focus widget only while
        // the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Made inside the loop so that every language starts at the first draw and is asked the
        // same questions.
        ScriptedDraws draws;
        window->engine().SetRandomSource(draws);
        // The clock stands still and the wall clock gives one fixed moment, so neither the time an
        // answer took nor its stamp can differ between runs. With real clocks the logs would never
        // be equal byte for byte.
        window->engine().SetClock([] { return std::int64_t {1000}; });
        window->engine().SetWallClock([] { return std::string("2026-12-16T09:30:00+01:00"); });
        auto *list = window->findChild<QListWidget *>(QStringLiteral("List1"));
        const auto answer = [&](const QString &typed) {
            // Typed as a keyboard of the language gives it: Arabic or Cyrillic letters too.
            auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(box);
            box->insert(typed);
            // The focus widget is asked for again before each key, because sending an answer may
            // move the focus. The space after Return takes the program on to the next question.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        };
        const auto label = [window](const char *name) {
            return window->findChild<QLabel *>(QLatin1String(name))->text().trimmed().toInt();
        };
        list->setCurrentRow(6);
        emit list->itemClicked(list->item(6));
        // The right product is worked out from the two numbers on the window, so the test need not
        // know which question the draws led to. The next answer is a fixed 1.
        answer(QString::number(label("Label3") * label("Label2")));
        answer(QStringLiteral("1"));
        window->findChild<QAction *>(QStringLiteral("mnuFileDivision"))->trigger();
        list->setCurrentRow(4);
        emit list->itemClicked(list->item(4));
        const int divisor = label("txtDivByNum");
        const int dividend = label("txtDivNum");
        // The language's own remainder letter, read as "r".
        answer(QStringLiteral("%1%2%3").arg(dividend / divisor).arg(ui::RemainderLetter()).arg(dividend % divisor));
        // A quotient of 0 with the remainder letter and nothing after it, an unfinished answer
        // that also has to be written the same in every language.
        answer(QStringLiteral("0%1").arg(ui::RemainderLetter()));
        closeMainWindow();
        // The language the pupil signed in with is the pupil's own choice, not the
        // program's: the settings are written afresh below.
        QVERIFY(QFile::remove(scratch_->file(QStringLiteral("DANAK.SET"))));

        // The settings dialog is opened directly on the pupil's file, with the main window already
        // closed, so the file it writes holds this dialog's choices only.
        ui::PupilSettingsDialog settings(QStringLiteral("DANAK"), core::State().UserFilePath);
        show(&settings);
        settings.findChild<QCheckBox *>(QStringLiteral("chkReadAloud"))->setChecked(true);
        QTest::mouseClick(settings.findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);

        ui::ClassOverviewDialog overview;
        QSignalSpy shown(&overview, &ui::ClassOverviewDialog::shown);
        show(&overview);
        // The count is looked at first because the signal may have come during show(); waiting for
        // a second one would then time out.
        QVERIFY(shown.count() || shown.wait(5000));
        // SaveCsvTo() answers with an error text, so an empty string is success and a failure
        // prints its reason.
        QCOMPARE(overview.SaveCsvTo(scratch_->file(QStringLiteral("class.csv"))), QString());

        std::map<QString, QByteArray> files;
        // Only files directly in the folder are taken, keyed by bare name, because the folder's
        // own path differs from language to language.
        for (QDirIterator it(scratch_->path(), QDir::Files); it.hasNext();) {
            const QString path = it.next();
            files[QFileInfo(path).fileName()] = scratch_->readFile(QFileInfo(path).fileName());
        }
        // Both logs have to exist before anything is compared: two runs that wrote nothing would
        // be equal as well.
        QVERIFY(files.count(QStringLiteral("DANAK.MIS")) && files.count(QStringLiteral("DANAK.ANS")));
        if (language == QLatin1String("en")) {
            english = files;
            continue;
        }
        // The number is compared first, which catches an extra file. A missing one is caught too:
        // asking the map for a name it lacks gives empty bytes, which differ from the English
        // file's.
        QCOMPARE(files.size(), english.size());
        for (const auto &[name, bytes] : english)
            QVERIFY2(files[name] == bytes,
                qPrintable(language + QLatin1Char(' ') + name + QLatin1Char('\n') + QString::fromUtf8(files[name])
                    + QStringLiteral("\nnot as in English:\n") + QString::fromUtf8(bytes)));
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"

void TestLanguages::valuesInTheLogicsTexts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("pattern"); // empty: the line stays as it is
    QTest::addColumn<QStringList>("values");
    // The German text for the inner value is looked up while the rows are being built, before any
    // init(), so the language has to be on already here.
    useLanguage(QStringLiteral("de"));
    const QString line = QStringLiteral("line %1: %2");
    // This value is itself one of the logic's texts. The row below expects it in German inside the
    // German line, while the 12 beside it stays as it is.
    const QString longer = QCoreApplication::translate("core", "longer than %1 bytes").arg(QStringLiteral("60"));
    QTest::newRow("a value of the logic's own")
        << "line 12: longer than 60 bytes" << line << QStringList {"12", longer};
    // The first value takes all it can, as the logic's own reading of its texts does.
    QTest::newRow("the separator twice") << "line 3: a: b" << line << QStringList {"3: a", "b"};
    // Both values are empty and the line still matches, since its fixed parts "line " and ": " are
    // all there.
    QTest::newRow("empty values") << "line : " << line << QStringList {"", ""};
    QTest::newRow("a value with a marker") << "line %2: %1" << line << QStringList {"%2", "%1"};
    // The trailing blank belongs to the pattern. The last row has the same words without it, so
    // the pattern does not fit and the line is expected back unchanged.
    QTest::newRow("a value at the start") << "7 x Table "
                                          << "%1 x Table " << QStringList {"7"};
    // "lines" is not "line " followed by a value: the fixed start has to match to the last
    // character, blank included.
    QTest::newRow("another start") << "lines 3: a" << QString() << QStringList {};
    QTest::newRow("the end missing") << "7 x Table" << QString() << QStringList {};
}

// A text of the logic with values in it is translated with its values, each of
// them as it stands unless it is itself one of the logic's texts.
void TestLanguages::valuesInTheLogicsTexts()
{
    QFETCH(QString, line);
    QFETCH(QString, pattern);
    QFETCH(QStringList, values);
    useLanguage(QStringLiteral("de"));
    QString expected = line;
    if (!pattern.isEmpty()) {
        // The pattern's text is the key of the translation, so it has to match the source to the
        // letter. The check below tells a missing translation, which gives the pattern back, from
        // a translated one.
        expected = QCoreApplication::translate("core", pattern.toUtf8().constData());
        QVERIFY2(expected != pattern, "no German for the pattern");
        // Both values are put in by one call, which leaves markers inside the values alone. For
        // the values "%2" and "%1" this gives "line %2: %1"; two calls one after the other would
        // make "line %2: %2" first and then fill both places with "%1".
        expected = values.size() == 2 ? expected.arg(values[0], values[1]) : expected.arg(values[0]);
    }
    QCOMPARE(ui::CoreText(line.toStdString()), expected);
}

void TestLanguages::startRefusalsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : drawnLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Each refusal of a pupil folder, made by the start's own checks on folders that
// earn it, reads in the language as a whole: the headline and the reason both
// translated, the folder named as it is, no marker left unfilled.
void TestLanguages::startRefusalsInTheLanguage()
{
    QFETCH(QString, language);
    QDir scratch(scratch_->path());
    // Made with the right to write for everyone, because that is what two of the refusals are
    // about. The blanks in the name also show that a path with blanks comes through the
    // translation whole.
    QVERIFY(scratch.mkpath(QStringLiteral("open to all")));
    QVERIFY(QFile::setPermissions(scratch_->file(QStringLiteral("open to all")),
        QFileDevice::Permissions(0x7777))); // rwx for every account
    const std::string base = scratch_->path().toStdString();
    // No folder given, a relative one, one that does not exist, a file in place of a folder, and
    // one that every account can write to. The missing folder has %1 in its name, which must not
    // be taken for a place to fill.
    const std::vector<std::vector<std::string>> starts {
        {"--pupil-folder"},
        {"--pupil-folder=class4b"},
        {"--pupil-folder", base + "/missing %1 folder"},
        {"--pupil-folder", base + "/DANAK.MIS"},
        {"--pupil-folder", base + "/open to all"},
    };
    // Each reason with a value the translation must keep as it is.
    std::vector<std::pair<std::string, std::string>> reasons;
    for (const std::vector<std::string> &arguments : starts) {
        const platform::StartPlan plan = platform::PlanStart(arguments);
        QCOMPARE(plan.action, platform::StartPlan::Refuse);
        // A start with the folder as an argument of its own has to show that folder in the
        // refusal. The two starts with a single argument have nothing to keep, and an empty text
        // is contained in any other, so the check passes for them.
        reasons.emplace_back(plan.message, arguments.size() == 2 ? arguments[1] : std::string());
    }
    // A program in a folder every account can write, and so change its code.
    scratch_->writeFile(QStringLiteral("open to all/tavrin"), "program");
    const std::string program = base + "/open to all/tavrin";
    // What has to survive here is a whole command with the folder in quotes. If the translation
    // touched it, the reader could not copy it.
    reasons.emplace_back(platform::ProgramFolderRefusal(program, ::geteuid()), "chmod go-w '" + base + "/open to all'");
    for (const auto &[message, kept] : reasons) {
        const std::string english = platform::RefusalText(message);
        useLanguage(QStringLiteral("en"));
        // In English the text has to come through unchanged, which also shows that its parts are
        // put together again without loss.
        QCOMPARE(ui::CoreMessage(english), QString::fromStdString(english));
        useLanguage(language);
        const QString translated = ui::CoreMessage(english);
        const QString reason = ui::CoreMessage(message);
        QVERIFY2(reason != QString::fromStdString(message), qPrintable(reason));
        // The whole refusal contains the reason exactly as the reason is translated alone, so the
        // headline is added around it and the reason is not left in English inside it.
        QVERIFY2(translated.contains(reason), qPrintable(translated));
        QVERIFY2(!translated.startsWith(QStringLiteral("Tavrin cannot start")), qPrintable(translated));
        QVERIFY2(translated.contains(QString::fromStdString(kept)), qPrintable(translated));
        // The reason's parts are translated too, not kept as English values.
        QVERIFY2(!translated.contains(QStringLiteral("can be written by every account")), qPrintable(translated));
        static const QRegularExpression marker(QStringLiteral("%\\d"));
        // Numbers of markers are compared, not their absence: the folder named "missing %1 folder"
        // brings one along in both languages. A marker left unfilled by the translation would make
        // one more.
        QCOMPARE(translated.count(marker), QString::fromStdString(english).count(marker));
    }
}

void TestLanguages::commandLineInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString &language : drawnLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The built program started from a command line without a display, the desktop
// in a language: --help prints the usage, and a refused folder its reason, in
// that language, as the translation has them.
void TestLanguages::commandLineInTheLanguage()
{
    QFETCH(QString, language);
    // Gives the exit code, or -1 when the program did not finish within 30 seconds or crashed; -1
    // matches neither the 0 nor the 2 expected below. The two outputs are filled only when the
    // program has ended.
    const auto run = [&](const QStringList &arguments, QByteArray *out, QByteArray *err) {
        QProcess program;
        QProcessEnvironment environment;
        // The program gets these three variables and nothing else. No display is named, and the
        // language settings of whoever runs the test cannot reach it.
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), language);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TAVRIN_BIN_DIR "/tavrin"), arguments);
        if (!program.waitForFinished(30000))
            return -1;
        *out = program.readAllStandardOutput();
        *err = program.readAllStandardError();
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    };
    useLanguage(language);
    QByteArray out, err;
    QCOMPARE(run({QStringLiteral("--help")}, &out, &err), 0);
    const QString usage = ui::CoreText(platform::Usage());
    QCOMPARE(QString::fromUtf8(out), usage);
    // Equal to the English usage exactly when the language is English. Without this a missing
    // translation would go unnoticed, as the program and the test would both fall back to English.
    QCOMPARE(usage == QString::fromStdString(platform::Usage()), language == QLatin1String("en"));

    const QString folder = scratch_->file(QStringLiteral("no such folder"));
    QCOMPARE(run({QStringLiteral("--pupil-folder"), folder}, &out, &err), 2);
    // The same start is planned inside the test to get the expected refusal. The output is trimmed
    // before comparing because of the line end the program prints after it.
    const platform::StartPlan plan = platform::PlanStart({"--pupil-folder", folder.toStdString()});
    QCOMPARE(QString::fromUtf8(err).trimmed(), ui::CoreMessage(platform::RefusalText(plan.message)));
    QVERIFY(out.isEmpty());
}

void TestLanguages::printedPagesHoldTheirTexts_data()
{
    using Kind = ui::PrintJob::Kind;
    QTest::addColumn<int>("kind");
    QTest::newRow("worksheet") << int(Kind::Worksheet);
    QTest::newRow("progress grid") << int(Kind::ProgressGrid);
    QTest::newRow("fluency grid") << int(Kind::FluencyGrid);
    QTest::newRow("times table") << int(Kind::TimesTable);
    QTest::newRow("division table") << int(Kind::DivisionTable);
    // The weekly progress is no PrintJob but a dialog that writes its own PDF, so it has a number
    // outside the kinds; the test takes any negative one that way.
    QTest::newRow("weekly progress") << -1;
}

// Each printout in English and in every language, written as PDF and read back
// word by word: every word stays within the page's margins, and no two words
// overlap that English does not overlap as often.
void TestLanguages::printedPagesHoldTheirTexts()
{
    QFETCH(int, kind);
    ui::PrintJob job;
    job.kind = ui::PrintJob::Kind(kind);
    job.table = 7;
    job.level = 3;
    job.pupil = "DANAK";
    // The same three missed questions as in DANAK.MIS, handed straight to the job, so the printout
    // has tallies without reading a file.
    job.tallies.AddLine("7 x 8 = 56\t ***>  Your answer was  (54)");
    job.tallies.AddLine("7 / 58 = 8r2\t ***>  Your answer was  (8r3)");
    job.tallies.AddLine("12 x 12 = 144\t ***>  Your answer was  (124)");
    const QString path = scratch_->file(QStringLiteral("printout.pdf"));
    qsizetype englishOverlaps = 0;
    QStringList failures;
    for (const QString &language : QStringList {QStringLiteral("en")} + drawnLanguages()) {
        useLanguage(language);
        // The dialog is made anew for each language and must have announced itself before it is
        // printed. Both branches write to the same path, so the file read below is always this
        // language's.
        if (kind < 0) {
            ui::WeeklyProgressDialog weeks("DANAK", scratch_->file(QStringLiteral("DANAK.ANS")).toStdString());
            QSignalSpy shown(&weeks, &ui::WeeklyProgressDialog::shown);
            show(&weeks);
            QVERIFY(shown.count() || shown.wait(5000));
            QVERIFY(weeks.SavePdfTo(path) > 0);
        } else {
            QVERIFY(ui::WritePdf(path, job) > 0);
        }
        const QList<PdfPage> pages = pdfWords(path);
        QVERIFY2(!pages.isEmpty(), "pdftotext read no page");
        // Millimetres to points: 25.4 mm are an inch and an inch is 72 points. A margin of 15 mm
        // would be 42.5 points, and 41.5 after the point taken off, so a word set exactly on the
        // margin does not fail by rounding.
        const double margin = ui::PrintMarginMm / 25.4 * 72 - 1; // a point of rounding
        qsizetype overlaps = 0;
        QStringList overlapping;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const PdfPage &page = pages[p];
            // A page without words would pass both checks below, so it fails here first.
            QVERIFY(!page.words.isEmpty());
            const QRectF body(margin, margin, page.size.width() - 2 * margin, page.size.height() - 2 * margin);
            for (qsizetype i = 0; i < page.words.size(); ++i) {
                const PdfWord &word = page.words[i];
                // By its edges: a combining mark's box has no width, which QRectF::contains refuses.
                const QRectF &box = word.box;
                if (box.left() < body.left() || box.right() > body.right() || box.top() < body.top()
                    || box.bottom() > body.bottom())
                    failures << QStringLiteral("%1 page %2: \"%3\" at %4,%5-%6,%7 beyond the margins")
                                    .arg(language)
                                    .arg(p + 1)
                                    .arg(word.text)
                                    .arg(word.box.left())
                                    .arg(word.box.top())
                                    .arg(word.box.right())
                                    .arg(word.box.bottom());
                // Starting after i looks at each pair once and never at a word with itself;
                // counting pairs twice would falsify the number in the message.
                for (qsizetype j = i + 1; j < page.words.size(); ++j) {
                    const QRectF common = word.box.intersected(page.words[j].box);
                    // More than half a point in both directions: the boxes of neighbouring words
                    // and lines may touch or share a hair's breadth. A strip 20 points wide and
                    // 0.4 high does not count.
                    if (common.width() > 0.5 && common.height() > 0.5) {
                        ++overlaps;
                        overlapping << word.text + QLatin1Char('/') + page.words[j].text;
                    }
                }
            }
        }
        // Only the number of overlaps over all pages is compared, because the words differ between
        // languages and cannot be matched pair by pair. English runs first and sets the number.
        if (language == QLatin1String("en"))
            englishOverlaps = overlaps;
        else if (overlaps > englishOverlaps)
            failures << QStringLiteral("%1: %2 overlapping words, English %3: %4")
                            .arg(language)
                            .arg(overlaps)
                            .arg(englishOverlaps)
                            .arg(overlapping.join(QStringLiteral(", ")));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}
