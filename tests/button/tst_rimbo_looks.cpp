// The bevel button's looks: a row of buttons in each face and each text style,
// grabbed on the display and written as rimbo_looks.png into the build folder for a
// person to look at; the faces are also told apart by their edge pixels.

#include <QLabel>
#include <QtTest>

#include "rimbotestsupport.h"

using platform::BevelButton;
using namespace rimbotest;

class RimboLooksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void facesAndTextStyles();

private:
    BevelButton *add(QWidget *window, const QString &name, const QByteArray &entries, int left, int top);
    QTemporaryDir m_dir;
};

void RimboLooksTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useBuildFolders(m_dir);
    QString error;
    QVERIFY2(platform::ControlRuntime::instance().load(&error), qPrintable(error));
}

BevelButton *RimboLooksTest::add(QWidget *window, const QString &name, const QByteArray &entries, int left, int top)
{
    platform::ControlRuntime::instance().setLayout(QStringLiteral("tstLooks"), buttonLayout(name, 1575, 555, entries));
    BevelButton *button
        = platform::ControlRuntime::instance().createBevelButton(window, QStringLiteral("tstLooks"), name);
    button->moveTwips(left, top);
    return button;
}

void RimboLooksTest::facesAndTextStyles()
{
    QWidget window;
    window.resize(560, 200);
    window.setAutoFillBackground(true);
    const QByteArray font = "font = font \"MS Sans Serif\" size=9.75 weight=400 charset=0 bold=false "
                            "italic=false underline=false strikethrough=false\n";
    const QByteArray square = "roundedcorners = bool false\n";

    // First row: the faces.
    BevelButton *flat = add(&window, QStringLiteral("Flat"), square + "caption = str \"Flat\"\n" + font, 120, 120);
    BevelButton *raised
        = add(&window, QStringLiteral("Raised"), square + "caption = str \"&Raised\"\n" + font, 1800, 120);
    BevelButton *sunken
        = add(&window, QStringLiteral("Sunken"), square + "caption = str \"Sunken\"\n" + font, 3480, 120);
    BevelButton *hover = add(&window, QStringLiteral("Hover"), "caption = str \"Hover && bold\"\n" + font, 5160, 120);
    add(&window, QStringLiteral("Disabled"),
        square + "caption = str \"Disabled\"\nenabled = bool false\nfont3d = i32 2\n" + font, 6840, 120);
    flat->moveOffButton();
    raised->moveOffButton();
    sunken->moveOffButton();
    hover->moveOffButton();
    // Second row: the text styles 0 to 4, as the program's buttons use them.
    for (int style = 0; style <= 4; ++style) {
        add(&window, QStringLiteral("Style%1").arg(style),
            square + "caption = str \"Style " + QByteArray::number(style) + "\"\n" + font + "font3d = i32 "
                + QByteArray::number(style) + "\n",
            120 + style * 1680, 900);
    }
    // Third row: the Quit button as the main window has it, and outline with rounded corners.
    add(&window, QStringLiteral("Quit"),
        square
            + "caption = str \"Quit\"\nfont = font \"MS Sans Serif\" size=12 weight=400 charset=0 bold=false "
              "italic=false underline=false strikethrough=false\nfont3d = i32 4\n",
        120, 1680);
    add(&window, QStringLiteral("Outline"), "outline = bool true\ncaption = str \"&Done\"\nfont3d = i32 3\n" + font,
        5160, 1680);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The faces come from real pointer input.
    // On a real display the pointer's moves arrive as server events, so each face
    // is awaited before the pointer goes on.
    QWidget *raisedPanel = part(raised, "Pnl1");
    QTest::mouseMove(raisedPanel, QPoint(3, 3));
    QTRY_COMPARE(face(raised), 2);
    QWidget *hoverPanel = part(hover, "Pnl1");
    QTest::mouseMove(hoverPanel, QPoint(3, 3));
    QTRY_COMPARE(face(hover), 2);
    hover->font()->setBold(true);
    QWidget *sunkenPanel = part(sunken, "Pnl1");
    QTest::mouseMove(sunkenPanel, QPoint(3, 3));
    QTRY_COMPARE(face(sunken), 2);
    QTest::mousePress(sunkenPanel, Qt::LeftButton, {}, QPoint(3, 3));
    QTRY_COMPARE(face(sunken), 1);
    QCOMPARE(face(flat), 0);
    QCOMPARE(face(raised), 2);
    QCOMPARE(face(hover), 2);

    const QImage shot = window.grab().toImage();
    const QString path = QStringLiteral(TAVRIN_BUILD_DIR "/rimbo_looks.png");
    QVERIFY(shot.save(path));
    qInfo("looks written to %s", qPrintable(path));

    // The left edge of each face: light when raised, dark when sunken, the face
    // colour when flat.
    auto edge = [&](BevelButton *button) {
        const QPoint at = button->widget()->mapTo(&window, QPoint(0, button->widget()->height() / 2));
        return QColor(shot.pixel(at * shot.devicePixelRatio()));
    };
    const QColor faceColour = part(flat, "Pnl1")->palette().color(QPalette::Button).darker(112);
    QCOMPARE(edge(flat).rgb(), faceColour.rgb());
    QVERIFY(edge(raised).lightness() > faceColour.lightness());
    QVERIFY(edge(sunken).lightness() < faceColour.lightness());
    QTest::mouseRelease(sunkenPanel, Qt::LeftButton, {}, QPoint(3, 3));
}

QTEST_MAIN(RimboLooksTest)
#include "tst_rimbo_looks.moc"
