// The 3D panel: its members, its events in the runtime's units, its children, and
// its live font; and the font object it draws with.

#define QTEST_QPA_MOUSE_HANDLING
#include <QLabel>
#include <QtTest>

#include "platform/forms/common/fontobject.h"
#include "platform/forms/common/objectref.h"
#include "platform/forms/common/panel3d.h"

using platform::Panel3D;

// Each test builds its own panels and fonts, so none relies on what another left behind.
class FormsPanel3DTest : public QObject {
    Q_OBJECT

private slots:
    void mouseEventsInTwipsWithButtonsAndShift();
    void handlerChangesAreSeenBySender();
    void childrenMoveHideAndShowWithPanel();
    void membersReadBackAndCountWrites();
    void fontIsLiveAndShared();
    void fontBoldAndWeightAreOneSetting();
    void captionMarksAccessKey();
};

// Positions reach the handlers in twips, 15 to the pixel, so pixel (10, 4) is reported as 150 60.
// The two numbers before them are sums of flags: buttons (left 1, right 2, middle 4), then
// modifiers (Shift 1, Ctrl 2, Alt 4).
void FormsPanel3DTest::mouseEventsInTwipsWithButtonsAndShift()
{
    QWidget window;
    window.resize(200, 100);
    auto *panel = new Panel3D(&window);
    panel->moveTwips(300, 150);
    panel->resizeTwips(1500, 900);
    QStringList events;
    auto record = [&events](const char *name) {
        return [&events, name](std::int16_t &b, std::int16_t &s, float &x, float &y) {
            events << QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(b).arg(s).arg(x).arg(y);
        };
    };
    connect(panel, &Panel3D::mouseDown, this, record("Down"));
    connect(panel, &Panel3D::mouseMove, this, record("Move"));
    connect(panel, &Panel3D::mouseUp, this, record("Up"));
    connect(panel, &Panel3D::click, this, [&events] { events << QStringLiteral("Click"); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(panel, QPoint(10, 4));
    QTest::mousePress(panel, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 4));
    // Left is still held, so this press reports 1 + 4 = 5, and Shift with Alt also gives 5. The
    // middle release reports 5 too, since it counts the button being let go; the last release
    // reports 1, and Click comes after it.
    QTest::mousePress(panel, Qt::MiddleButton, Qt::ShiftModifier | Qt::AltModifier, QPoint(10, 4));
    QTest::mouseMove(panel, QPoint(11, 5));
    QTest::mouseRelease(panel, Qt::MiddleButton, Qt::ControlModifier, QPoint(11, 5));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(11, 5));
    QCOMPARE(events.join(QLatin1String(" | ")),
        QStringLiteral("Move 0 0 150 60 | Down 1 1 150 60 | Down 5 5 150 60 | Move 5 0 165 75 | "
                       "Up 5 2 165 75 | Up 1 0 165 75 | Click"));

    // A press that is released outside is no click; nor is the right button's.
    events.clear();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(11, 5));
    // The panel covers x 20 to 119 and y 10 to 69 of the window, so this point lies outside it.
    QTest::mouseMove(&window, QPoint(190, 90));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(190, 90));
    QTest::mouseMove(panel, QPoint(12, 5));
    QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(12, 5));
    QVERIFY(!events.contains(QStringLiteral("Click")));
    // The right release did arrive (12 * 15 = 180, 5 * 15 = 75), so the missing Click is not just
    // a lost event.
    QVERIFY(events.contains(QStringLiteral("Up 2 0 180 75")));
}

void FormsPanel3DTest::handlerChangesAreSeenBySender()
{
    Panel3D panel;
    panel.resize(50, 50);
    std::int16_t seenButton = 0;
    connect(&panel, &Panel3D::mouseDown, this, [](std::int16_t &b, std::int16_t &, float &x, float &) {
        b = 2;
        x = -1;
    });
    // Directly connected slots run in the order they were connected, so this one sees the
    // references after the first has written to them. It keeps the button only when x is negative:
    // 2 proves both changes at once.
    connect(&panel, &Panel3D::mouseDown, this,
        [&seenButton](std::int16_t &b, std::int16_t &, float &x, float &) { seenButton = x < 0 ? b : 0; });
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseMove(&panel, QPoint(3, 3));
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(seenButton, std::int16_t(2));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(3, 3));
}

void FormsPanel3DTest::childrenMoveHideAndShowWithPanel()
{
    QWidget window;
    auto *panel = new Panel3D(&window);
    panel->moveTwips(150, 150);
    panel->resizeTwips(3000, 1500);
    auto *child = new QLabel(QStringLiteral("child"), panel);
    child->move(10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The panel's 150 twips are 10 pixels, and the child's own 10 make 20. After the move, 40 + 10
    // and 20 + 10 give (50, 30), with the child's own position left alone.
    QCOMPARE(child->mapTo(&window, QPoint()), QPoint(20, 20));
    panel->moveTwips(600, 300);
    QCOMPARE(child->mapTo(&window, QPoint()), QPoint(50, 30));
    QCOMPARE(panel->leftTwips(), 600.0);
    panel->hide();
    // The child is invisible only because its parent is; it is not marked hidden itself, so
    // showing the panel is enough to bring it back.
    QVERIFY(!child->isVisible());
    panel->show();
    QVERIFY(child->isVisible());
}

void FormsPanel3DTest::membersReadBackAndCountWrites()
{
    Panel3D panel;
    // Counting starts from the value after construction, and each of the eight setters below must
    // add exactly one.
    const int before = panel.writeCount();
    panel.setBevelOuter(Panel3D::BevelInset);
    panel.setRoundedCorners(true);
    panel.setOutline(true);
    panel.setFont3D(Panel3D::TextInsetHeavy);
    panel.setCaption(QStringLiteral("Cap"));
    panel.setPanelEnabled(false);
    panel.setPanelToolTip(QStringLiteral("Tip"));
    panel.setHelpContextId(77);
    QCOMPARE(panel.writeCount(), before + 8);
    QCOMPARE(panel.bevelOuter(), std::int16_t(1));
    QVERIFY(panel.roundedCorners() && panel.outline());
    QCOMPARE(panel.font3D(), 4);
    QCOMPARE(panel.caption(), QStringLiteral("Cap"));
    QVERIFY(!panel.isEnabled());
    QCOMPARE(panel.toolTip(), QStringLiteral("Tip"));
    QCOMPARE(panel.helpContextId(), 77);
    // Reading writes nothing.
    QCOMPARE(panel.writeCount(), before + 8);
}

void FormsPanel3DTest::fontIsLiveAndShared()
{
    Panel3D first;
    Panel3D second;
    auto font = platform::ObjectRef<platform::StdFont>::adopt(
        platform::StdFont::create(QStringLiteral("Times New Roman"), 12));
    first.setFontObject(font.get());
    second.setFontObject(font.get());
    QCOMPARE(first.fontObject(), static_cast<ctl::IFontObject *>(font.get()));
    // The Qt font carries the substitute family, not the name the font object was created with.
    QCOMPARE(first.font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(first.font().pointSizeF(), 12.0);
    font->setBold(true);
    font->setSize(9.75);
    QVERIFY(first.font().bold() && second.font().bold());
    QCOMPARE(second.font().pointSizeF(), 9.75);
    // Each panel holds its own reference: the font outlives the caller's.
    ctl::IFontObject *shared = font.get();
    // The raw pointer holds no reference, so it is good only while one of the panels lives. It has
    // to be taken before this line empties font.
    font = {};
    shared->setItalic(true);
    QVERIFY(first.font().italic());
}

void FormsPanel3DTest::fontBoldAndWeightAreOneSetting()
{
    auto font = platform::ObjectRef<platform::StdFont>::adopt(platform::StdFont::create());
    QCOMPARE(font->weight(), std::int16_t(400));
    font->setBold(true);
    QCOMPARE(font->weight(), std::int16_t(700));
    // Bold follows from the weight: 550 is not yet bold, 600 is.
    font->setWeight(550);
    QVERIFY(!font->bold());
    font->setWeight(600);
    QVERIFY(font->bold());
    font->setSize(8.333333);
    // A size is kept to ten-thousandths.
    QCOMPARE(font->size(), 8.3333);
    auto copy = platform::ObjectRef<ctl::IFontObject>::adopt(font->clone());
    QVERIFY(platform::sameFontMembers(copy.get(), font.get()));
    copy->setUnderline(true);
    QVERIFY(!font->underline());
}

void FormsPanel3DTest::captionMarksAccessKey()
{
    // "&Done" is drawn as "Done" with the D underlined.
    Panel3D withKey;
    Panel3D plain;
    // With equal size and no bevel, the captions are the only source of difference between the two
    // pictures.
    for (Panel3D *panel : {&withKey, &plain}) {
        panel->resize(120, 30);
        panel->setBevelOuter(Panel3D::BevelNone);
    }
    withKey.setCaption(QStringLiteral("&Done"));
    plain.setCaption(QStringLiteral("Done"));
    const QImage a = withKey.grab().toImage();
    const QImage b = plain.grab().toImage();
    QVERIFY(a != b); // the underline
    int differingRows = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differingRows;
                // One differing pixel counts the whole row once. A drawn ampersand or shifted
                // letters would differ over the height of the text, far more than the two rows an
                // underline may take.
                break;
            }
        }
    }
    QVERIFY2(differingRows > 0 && differingRows <= 2, "only the underline differs");
}

QTEST_MAIN(FormsPanel3DTest)
#include "tst_forms_panel3d.moc"
