// Pictures of every window on a real X server, kept in the build folder to be
// looked at; each window is also checked to hold all of its controls inside it.

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include "ui/frmlogin.h"
#include "ui/frmmain.h"
#include "ui/frmmissed.h"
#include "ui/frmusers.h"
#include "ui/helpkey.h"
#include "ui/helpwindow.h"
#include "ui/highcontrast.h"
#include "ui/table.h"
#include "ui/windowhooks.h"
#include "uitestsupport.h"

class TestScreenshots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        uitest::initProgram();
        QVERIFY(QDir().mkpath(SCREENSHOT_DIR));
    }
    void init() { scratch_ = std::make_unique<uitest::ScratchState>(); }
    void cleanup()
    {
        delete ui::MainForm();
        scratch_.reset();
    }

    void loginDialog();
    void mainWindow_data();
    void mainWindow();
    void usersDialog();
    void missedDialog();
    void tableDialog();
    void helpWindow();

private:
    static void shoot(QWidget *window, const QString &name, int slack = 1)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50);
        // Every visible control lies inside the window's client area (the main
        // window's panels reach one pixel past its bottom edge in its layout, a
        // scaled one as far as that pixel is scaled).
        const QRect client = window->rect().adjusted(0, 0, 0, slack);
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->isWindow() || w->width() == 0)
                continue;
            const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
            // The statistics strip deliberately starts just outside the top-left corner.
            if (w->objectName() == QLatin1String("Frame2") || w->objectName() == QLatin1String("FraDiff"))
                continue;
            QVERIFY2(client.contains(place),
                qPrintable(QStringLiteral("%1 (%2) lies outside %3")
                               .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), name)));
        }
        const QPixmap picture = window->grab();
        QVERIFY(!picture.isNull());
        // At a scale factor the picture has that many device pixels per pixel: the
        // text and lines are drawn at that resolution, not enlarged.
        const qreal scale = window->devicePixelRatioF();
        QCOMPARE(picture.size(), (QSizeF(window->size()) * scale).toSize());
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_DIR "/%1%2.png").arg(name, suffix)));
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

void TestScreenshots::loginDialog()
{
    ui::frmLogin login;
    login.show();
    QTest::keyClicks(login.focusWidget(), QStringLiteral("danak"));
    shoot(&login, QStringLiteral("login"));
}

void TestScreenshots::mainWindow_data()
{
    QTest::addColumn<bool>("division");
    QTest::addColumn<double>("textScale"); // a pupil's text size
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<QString>("name");
    QTest::newRow("times") << false << 1.0 << false << "main-times";
    QTest::newRow("division") << true << 1.0 << false << "main-division";
    QTest::newRow("times, larger text") << false << 1.25 << false << "main-times-larger";
    QTest::newRow("times, largest text") << false << 1.5 << false << "main-times-largest";
    QTest::newRow("division, largest text") << true << 1.5 << false << "main-division-largest";
    QTest::newRow("times, high contrast") << false << 1.0 << true << "main-times-contrast";
    QTest::newRow("times, larger text, high contrast") << false << 1.25 << true << "main-times-larger-contrast";
    QTest::newRow("division, largest text, high contrast") << true << 1.5 << true << "main-division-largest-contrast";
}

void TestScreenshots::mainWindow()
{
    QFETCH(bool, division);
    QFETCH(double, textScale);
    QFETCH(bool, highContrast);
    QFETCH(QString, name);
    ui::InstallWindowHooks();
    QCOMPARE(core::SignIn("danak"), core::SignInResult::Accepted);
    core::State().LoginShown = core::True;
    ui::frmMain *form = ui::MainForm();
    const QSize designed = form->sizeHint();
    form->SetTextScale(textScale);
    ui::SetHighContrast(form, highContrast);
    // The whole window grows with the text, in both directions alike.
    QVERIFY(
        std::abs(form->centralWidget()->width() - std::lround(designed.width() * textScale)) <= 2 || textScale == 1.0);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->findChild<QAction *>(division ? "mnuFileDivision" : "mnuTimes")->trigger();
    auto *list = form->findChild<QListWidget *>("List1");
    list->setCurrentRow(6);
    QTest::keyClicks(QApplication::focusWidget(), division ? QStringLiteral("2r1") : QStringLiteral("21"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QWidget *form1 = form->centralWidget();
    QTest::mouseMove(form1,
        uitest::centreIn(form->timesButton(division ? ui::frmMain::NextDivision : ui::frmMain::NextTimes), form1));
    shoot(form, name, int(std::ceil(textScale)));
    // Back to the text size as designed: the window is again exactly as built.
    form->SetTextScale(1.0);
    ui::SetHighContrast(form, false);
    QCOMPARE(form->sizeHint(), designed);
}

void TestScreenshots::usersDialog()
{
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "");
    scratch_->writeFile(QStringLiteral("BOB.MIS"), "");
    scratch_->writeFile(QStringLiteral("DANAK.MIS"), "");
    ui::frmUsers users;
    users.findChild<QListWidget *>("lstUsers")->setCurrentRow(1);
    shoot(&users, QStringLiteral("users"));
}

void TestScreenshots::missedDialog()
{
    scratch_->writeFile(QStringLiteral("DANAK.MIS"),
        "7 x 8 = 56\t ***>  Your answer was  (54)\r\n"
        "7 / 58 = 8r2\t ***>  Your answer was  (8r3)\r\n"
        "12 x 12 = 144\t ***>  Your answer was  (124)\r\n");
    core::State().UserFilePath = scratch_->file(QStringLiteral("DANAK.MIS")).toStdString();
    ui::frmMissed missed;
    shoot(&missed, QStringLiteral("missed"));
}

void TestScreenshots::tableDialog()
{
    core::State().DivisionMode = core::True;
    core::State().MaxNumber = 20;
    ui::Table table;
    table.findChild<QListWidget *>("List2")->setCurrentRow(6);
    shoot(&table, QStringLiteral("table"));
}

void TestScreenshots::helpWindow()
{
    // The help of the build, beside the built program, named as the main window
    // names it when it loads.
    platform::SetProgramPath(TAVRIN_BIN_DIR "/tavrin");
    ui::NameProgramHelpFile();
    ui::OpenProgramHelp();
    QPointer<ui::HelpWindow> help = ui::HelpWindow::Current();
    QVERIFY(help);
    shoot(help, QStringLiteral("help-window"));
    delete help;
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
