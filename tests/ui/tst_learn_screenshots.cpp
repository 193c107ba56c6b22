// Pictures of the Learn menu's windows on a real X server, kept in the build
// folder beside the other windows' pictures.

#include <QDir>
#include <QSignalSpy>

#include "ui/classoverview.h"
#include "ui/learnprint.h"
#include "ui/progressgrid.h"
#include "uitestsupport.h"

class TestLearnScreenshots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        uitest::initProgram();
        QVERIFY(QDir().mkpath(SCREENSHOT_DIR));
    }
    void init()
    {
        scratch_ = std::make_unique<uitest::ScratchState>();
        QByteArray danak;
        const char *lines[] = {"7 x 8 = 56\t ***>  Your answer was  (54)", "7 x 8 = 56\t ***>  Your answer was  (57)",
            "7 / 58 = 8r2\t ***>  Your answer was  (8r3)", "6 x 7 = 42\t ***>  Your answer was  (48)",
            "12 x 12 = 144\t ***>  Your answer was  (124)", "7 / 19 = 2r5\t ***>  Your answer was  (2)",
            "8 x 9 = 72\t ***>  Your answer was  (63)", "8 x 9 = 72\t ***>  Your answer was  (81)",
            "8 x 9 = 72\t ***>  Your answer was  (64)", "8 x 9 = 72\t ***>  Your answer was  (74)",
            "57 x 83 = 4731\t ***>  Your answer was  (4000)", "my own note"};
        for (const char *line : lines)
            danak += QByteArray(line) + "\r\n";
        scratch_->writeFile(QStringLiteral("DANAK.MIS"), danak);
        scratch_->writeFile(QStringLiteral("ANNA.MIS"), "3 x 4 = 12\t ***>  Your answer was  (7)\r\n");
        scratch_->writeFile(QStringLiteral("BOB.MIS"), "");
        core::State().UserName = "DANAK";
        core::State().UserFilePath = scratch_->file(QStringLiteral("DANAK.MIS")).toStdString();
    }
    void cleanup() { scratch_.reset(); }

    void progressGrid();
    void classOverview();
    void printDialog();

private:
    static void shoot(QWidget *window, const QString &name)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50);
        const QPixmap picture = window->grab();
        QVERIFY(!picture.isNull());
        const qreal scale = window->devicePixelRatioF();
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_DIR "/%1%2.png").arg(name, suffix)));
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

void TestLearnScreenshots::progressGrid()
{
    ui::ProgressGrid grid;
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    QVERIFY(shown.wait(5000));
    shoot(&grid, QStringLiteral("learn-grid"));
}

void TestLearnScreenshots::classOverview()
{
    ui::ClassOverviewDialog overview;
    QSignalSpy shown(&overview, &ui::ClassOverviewDialog::shown);
    QVERIFY(shown.wait(5000));
    shoot(&overview, QStringLiteral("learn-overview"));
}

void TestLearnScreenshots::printDialog()
{
    ui::PrintDialog print;
    shoot(&print, QStringLiteral("learn-print"));
}

QTEST_MAIN(TestLearnScreenshots)
#include "tst_learn_screenshots.moc"
