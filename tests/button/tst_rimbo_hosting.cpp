// The bevel button as a host sees it: Rimbo loaded from disk by class id, real Qt
// mouse and key events at the control, its faces, events and layout.

#define QTEST_QPA_MOUSE_HANDLING
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include "platform/forms/common/keycodes.h"
#include "rimbotestsupport.h"

using platform::BevelButton;
using namespace rimbotest;

namespace {

// The first word is the face, read as bevelOuter: flat 0, sunken 1, raised 2. Armed means buttonUp
// is -1, Held means it is 0.
enum class Setup { FlatArmed, RaisedArmed, SunkenArmed, FlatHeld, RaisedHeld, SunkenHeld };
// MoveOff is a method call on the control, not a pointer movement; the others are real mouse
// events or a change of focus.
enum class Input { DownLeft, DownRight, DownBoth, Move, Up, Focus, MoveOff };

// Outside the picture on a 100 x 60 pixel button. Qt sends a move before a press
// or release at a new place, and drops a move to where the pointer already is, so
// presses and releases happen where the pointer is and moves alternate.
const QPoint kOnPanel(5, 5);
// A pixel is 15 twips, so a handler gets 90 for this coordinate and 75 for the one in kOnPanel.
const QPoint kOnPanel2(6, 6);

} // namespace

// Lets the enums travel through QVariant as columns of a test table. The macro has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Input)

class RimboHostingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs init and cleanup around every test function and every row of its table, so no
    // case inherits a window or a button from the one before.
    void init();
    void cleanup();

    void faceTransitions_data();
    void faceTransitions();
    void rightButtonPressLeavesFaceAndDisarms();
    void hostChangingButtonDecidesTheFace_data();
    void hostChangingButtonDecidesTheFace();
    void freshButtonFirstMoveGivesFlatFace();
    void moveOffOnFlatPlainButtonWritesNothing();
    void moveOffInsideMouseMoveStillRaises();
    void disabledButtonClicksButNeverChangesFace();
    void clicksAndMouseEventsFromEveryElement();
    void doubleClicksOnlyFromSurface();
    void keyEventsForwardedByReference();
    void everyKeyRaisesKeyDownAndUp_data();
    void everyKeyRaisesKeyDownAndUp();
    void resizeRule_data();
    void resizeRule();
    void pictureReportsItsOwnCoordinates();
    void boldFlagOfLiveFontRedrawsCaption();
    void controlSurvivesEitherOrderOfDestruction();

private:
    // The default size in twips is 100 x 60 pixels. Null means that the control could not be made
    // or its window was never exposed, so callers wrap the call in QVERIFY.
    BevelButton *makeButton(const QByteArray &entries = QByteArray(), int width = 1500, int height = 900);
    void apply(Setup setup);
    void apply(Input input);
    // Looked up anew at each call, and only valid while m_button is set, since part() asks the
    // button for its widget.
    QWidget *panel() const { return part(m_button, "Pnl1"); }
    // Moves the pointer to the other of the two panel points; returns it.
    QPoint moveOnPanel();

    QTemporaryDir m_dir;
    QWidget *m_window = nullptr;
    QLineEdit *m_other = nullptr;
    BevelButton *m_button = nullptr;
    QStringList m_events;
    // The mouse buttons now down, kept by hand: a case that presses one directly and leaves it
    // down has to add it here for cleanup() to release it.
    Qt::MouseButtons m_held;
    // The panel point the pointer was last moved to by moveOnPanel(). Null means not on the panel
    // yet, and (0, 0) counts as null, so it cannot serve as a panel point.
    QPoint m_at;
};

QPoint RimboHostingTest::moveOnPanel()
{
    // From null the pointer goes to (5, 5), then to (6, 6) and back, so each call is a real change
    // of place and gives a move event.
    m_at = m_at == kOnPanel ? kOnPanel2 : kOnPanel;
    QTest::mouseMove(panel(), m_at);
    return m_at;
}

void RimboHostingTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to come before the load, which takes the library from the program folder set here.
    useBuildFolders(m_dir);
    QString error;
    QVERIFY2(platform::ControlRuntime::instance().load(&error), qPrintable(error));
    // Makes sure that the cases run against the library just built and not against another copy.
    QCOMPARE(platform::ControlRuntime::instance().libraryPath(),
        QDir(QStringLiteral(TAVRIN_BIN_DIR)).filePath(QStringLiteral("librimbo.so")));
    platform::SetMessageBoxHandler([](const platform::MessageBoxRequest &request) {
        QFAIL(qPrintable(QString::fromStdString("unexpected message box: " + request.text)));
    });
}

void RimboHostingTest::init()
{
    m_window = new QWidget;
    m_window->resize(300, 200);
    m_other = new QLineEdit(m_window);
    // Clear of the button, which at its default size covers pixels 10 to 110 across and 10 to 70
    // down. The pointer and the focus can thus rest here without touching it.
    m_other->setGeometry(200, 150, 80, 20);
    m_events.clear();
    m_held = Qt::NoButton;
}

void RimboHostingTest::cleanup()
{
    // Release what a case left pressed so that the next one starts clean.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // m_button is tested before panel() because panel() reads through it; a case may have
        // destroyed the button already.
        if (m_held & b && m_button && panel())
            QTest::mouseRelease(panel(), b, {}, m_at);
    }
    // The button is a child of the window and goes with it, so its pointer is only cleared. The
    // releases above need a living panel and so come first.
    delete m_window;
    m_window = nullptr;
    m_button = nullptr;
}

BevelButton *RimboHostingTest::makeButton(const QByteArray &entries, int width, int height)
{
    // The layout has to be in place before the control is created: the section "Btn(0)" belongs to
    // the name "Btn" and index 0 asked for below.
    platform::ControlRuntime::instance().setLayout(
        QStringLiteral("tstHosting"), buttonLayout(QStringLiteral("Btn(0)"), width, height, entries));
    m_button = platform::ControlRuntime::instance().createBevelButton(
        m_window, QStringLiteral("tstHosting"), QStringLiteral("Btn"), 0);
    if (!m_button || !m_button->widget())
        return nullptr;
    m_button->moveTwips(150, 150);
    // Builds a slot that records name, button, shift state, x and y: "MouseDown 1 0 75 75" is the
    // left button, no modifier, 5 pixels in from both edges. The name is kept as a bare pointer,
    // so it has to be a string literal.
    auto mouse = [this](const char *name) {
        return [this, name](std::int16_t &b, std::int16_t &s, float &x, float &y) {
            m_events << QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(b).arg(s).arg(x).arg(y);
        };
    };
    connect(m_button, &BevelButton::click, this, [this] { m_events << QStringLiteral("Click"); });
    connect(m_button, &BevelButton::dblClick, this, [this] { m_events << QStringLiteral("DblClick"); });
    connect(m_button, &BevelButton::mouseDown, this, mouse("MouseDown"));
    connect(m_button, &BevelButton::mouseMove, this, mouse("MouseMove"));
    connect(m_button, &BevelButton::mouseUp, this, mouse("MouseUp"));
    m_window->show();
    // Mouse events go through the window system's path, so the window has to be on screen before
    // the first one is sent.
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    // The pointer starts off the button.
    QTest::mouseMove(m_other, QPoint(40, 10));
    // Makes the next moveOnPanel() start at kOnPanel again.
    m_at = QPoint();
    return m_button;
}

void RimboHostingTest::apply(Input input)
{
    switch (input) {
    case Input::DownLeft: {
        if (m_at.isNull())
            moveOnPanel();
        // A button already held cannot go down again; the middle one stands in.
        const Qt::MouseButton b = m_held & Qt::LeftButton ? Qt::MiddleButton : Qt::LeftButton;
        // Pressed where the pointer already is. At another place Qt would send a move first, and
        // that move could change the face before the press does.
        QTest::mousePress(panel(), b, {}, m_at);
        m_held |= b;
        break;
    }
    case Input::DownRight:
        if (m_at.isNull())
            moveOnPanel();
        QTest::mousePress(panel(), Qt::RightButton, {}, m_at);
        m_held |= Qt::RightButton;
        break;
    case Input::DownBoth:
        if (m_at.isNull())
            moveOnPanel();
        // The middle button sinks the face; the right one then goes down while the middle is still
        // held and must leave it sunken.
        QTest::mousePress(panel(), Qt::MiddleButton, {}, m_at);
        QTest::mousePress(panel(), Qt::RightButton, {}, m_at);
        m_held |= Qt::MiddleButton | Qt::RightButton;
        break;
    case Input::Move: moveOnPanel(); break;
    case Input::Up: {
        // Takes the left button when it is down, otherwise the right one. These are the only two
        // that the setups leave held.
        const Qt::MouseButton b = m_held & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton;
        QTest::mouseRelease(panel(), b, {}, m_at);
        m_held &= ~Qt::MouseButtons(b);
        break;
    }
    case Input::Focus:
        // The focus is first taken elsewhere, because setting it on a widget that already has it
        // raises no focus event.
        m_other->setFocus();
        m_button->widget()->setFocus(Qt::TabFocusReason);
        break;
    case Input::MoveOff: m_button->moveOffButton(); break;
    }
}

void RimboHostingTest::apply(Setup setup)
{
    // The pointer comes onto the panel first: the faces below are then made with
    // presses where it stands.
    if (m_at.isNull())
        moveOnPanel();
    // Every setup starts from the same known state, flat and armed (0, -1), whatever the first
    // move onto the panel did to the face.
    apply(Input::MoveOff);
    switch (setup) {
    case Setup::FlatArmed: break;
    // A move over an armed button raises it and leaves it armed.
    case Setup::RaisedArmed: apply(Input::Move); break;
    case Setup::SunkenArmed:
        // The press gives sunken and held (1, 0), and the focus then arms it without changing the
        // face (1, -1). The left button is still physically down, so the table can release it from
        // this state.
        apply(Input::DownLeft);
        apply(Input::Focus);
        break;
    // A right press clears buttonUp but leaves the face, so the flat face from MoveOff stays.
    case Setup::FlatHeld: apply(Input::DownRight); break;
    case Setup::RaisedHeld:
        // Raised while still armed; the right press then holds it without changing the face. In
        // the other order the move would find it unarmed and leave it flat.
        apply(Input::Move);
        apply(Input::DownRight);
        break;
    case Setup::SunkenHeld: apply(Input::DownLeft); break;
    }
}

// Crosses six states with five inputs, adds a release for the four states that have a button down,
// and ends with one case of two buttons: 35 rows.
void RimboHostingTest::faceTransitions_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("faceBefore");
    QTest::addColumn<int>("buttonUpBefore");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("faceAfter");
    QTest::addColumn<int>("buttonUpAfter");

    struct State {
        const char *name;
        Setup setup;
        int face;
        int buttonUp;
    };
    // Name, setup, then the face and buttonUp that the setup must give. The test checks these two
    // before the input, so a setup that fails is told apart from a wrong transition.
    const State states[] = {
        {"flat armed", Setup::FlatArmed, 0, -1},
        {"raised armed", Setup::RaisedArmed, 2, -1},
        {"sunken armed", Setup::SunkenArmed, 1, -1},
        {"flat held", Setup::FlatHeld, 0, 0},
        {"raised held", Setup::RaisedHeld, 2, 0},
        {"sunken held", Setup::SunkenHeld, 1, 0},
    };
    for (const State &s : states) {
        auto row = [&](const char *input) -> QTestData & { return QTest::addRow("%s, %s", input, s.name); };
        // Mouse down with any Button but the right one alone sinks the face.
        row("left down") << s.setup << s.face << s.buttonUp << Input::DownLeft << 1 << 0;
        // Mouse down with the right button alone leaves it.
        row("right down") << s.setup << s.face << s.buttonUp << Input::DownRight << s.face << 0;
        // Mouse move: raised when armed; else a sunken face stays, any other turns flat.
        row("move") << s.setup << s.face << s.buttonUp << Input::Move
                    << (s.buttonUp == -1     ? 2
                               : s.face == 1 ? 1
                                             : 0)
                    << s.buttonUp;
        // Focus arms the button from every state and keeps its face.
        row("focus") << s.setup << s.face << s.buttonUp << Input::Focus << s.face << -1;
        // Unlike focus, MoveOffButton flattens the face as well as arming the button.
        row("MoveOffButton") << s.setup << s.face << s.buttonUp << Input::MoveOff << 0 << -1;
        // Mouse up raises (a button must be held to be released).
        if (s.setup != Setup::FlatArmed && s.setup != Setup::RaisedArmed)
            row("up") << s.setup << s.face << s.buttonUp << Input::Up << 2 << -1;
    }
    // Two buttons together are not "the right button alone".
    QTest::addRow("middle and right down, raised armed") << Setup::RaisedArmed << 2 << -1 << Input::DownBoth << 1 << 0;
}

void RimboHostingTest::faceTransitions()
{
    QFETCH(Setup, setup);
    QFETCH(int, faceBefore);
    QFETCH(int, buttonUpBefore);
    QFETCH(Input, input);
    QFETCH(int, faceAfter);
    QFETCH(int, buttonUpAfter);

    QVERIFY(makeButton());
    apply(setup);
    QCOMPARE(face(m_button), faceBefore);
    QCOMPARE(buttonUp(m_button), buttonUpBefore);

    // For example "move, raised held" starts at 2 and 0 and must end at 0 and 0, while "move,
    // sunken held" stays at 1 and 0.
    apply(input);
    QCOMPARE(face(m_button), faceAfter);
    QCOMPARE(buttonUp(m_button), buttonUpAfter);
}

void RimboHostingTest::rightButtonPressLeavesFaceAndDisarms()
{
    QVERIFY(makeButton());
    apply(Setup::RaisedArmed);
    m_events.clear();

    QTest::mousePress(panel(), Qt::RightButton, {}, m_at);
    m_held |= Qt::RightButton;
    // The list holds exactly one event, so the press brought no move with it. The setup ends at
    // (6, 6), which makes both coordinates 90; one value serves for x and y because the panel
    // points lie on the diagonal.
    QCOMPARE(m_events, QStringList {QStringLiteral("MouseDown 2 0 %1 %1").arg(m_at.x() * 15)});
    QCOMPARE(face(m_button), 2);
    QCOMPARE(buttonUp(m_button), 0);

    // One pixel above the setup's last point, so Qt does not drop the move. The different x and y
    // also show that the two are not swapped.
    QTest::mouseMove(panel(), QPoint(6, 5));
    QCOMPARE(m_events.last(), QStringLiteral("MouseMove 2 0 90 75"));
    // The press disarmed the button, so this move flattens the raised face instead of keeping it.
    QCOMPARE(face(m_button), 0);

    QTest::mouseRelease(panel(), Qt::RightButton, {}, QPoint(6, 5));
    m_held = Qt::NoButton;
    QCOMPARE(m_events.last(), QStringLiteral("MouseUp 2 0 90 75"));
    QCOMPARE(face(m_button), 2);
    QCOMPARE(buttonUp(m_button), -1);
    // Only the left button clicks.
    QVERIFY(!m_events.contains(QStringLiteral("Click")));
}

// In both rows the button pressed and the one reported back by the handler differ, so the
// resulting face shows which of them the control goes by.
void RimboHostingTest::hostChangingButtonDecidesTheFace_data()
{
    QTest::addColumn<Qt::MouseButton>("pressed");
    QTest::addColumn<int>("replacement");
    QTest::addColumn<int>("faceAfter");
    QTest::newRow("left made right: no sunken face") << Qt::LeftButton << int(platform::RightButton) << 2;
    QTest::newRow("right made left: sunken face") << Qt::RightButton << int(platform::LeftButton) << 1;
}

void RimboHostingTest::hostChangingButtonDecidesTheFace()
{
    QFETCH(Qt::MouseButton, pressed);
    QFETCH(int, replacement);
    QFETCH(int, faceAfter);

    QVERIFY(makeButton());
    apply(Setup::RaisedArmed);
    connect(
        m_button, &BevelButton::mouseDown, this, [replacement](std::int16_t &button, std::int16_t &, float &, float &) {
            // The argument is a reference: the value stored here is what the control finds when
            // the signal returns, and it chooses the face from that.
            button = static_cast<std::int16_t>(replacement);
        });
    QTest::mousePress(panel(), pressed, {}, m_at);
    // The physical button, not the replacement, is the one that cleanup() has to release.
    m_held |= pressed;
    QCOMPARE(face(m_button), faceAfter);
    QCOMPARE(buttonUp(m_button), 0);
}

void RimboHostingTest::freshButtonFirstMoveGivesFlatFace()
{
    QVERIFY(makeButton());
    // The design-time face is raised; a fresh button is not armed.
    QCOMPARE(face(m_button), 2);
    // Without arming, the first move takes the flat branch; an armed button would stay raised.
    QCOMPARE(buttonUp(m_button), 0);
    QTest::mouseMove(panel(), kOnPanel);
    QCOMPARE(face(m_button), 0);
    QCOMPARE(m_events, QStringList {QStringLiteral("MouseMove 0 0 75 75")});

    // Further moves find the face flat already and write nothing to the panel.
    const int writes = panel()->property("writeCount").toInt();
    QTest::mouseMove(panel(), kOnPanel2);
    QTest::mouseMove(panel(), kOnPanel);
    // The first move and the two after it: the host hears of each one, even when the panel has
    // nothing to change.
    QCOMPARE(m_events.size(), 3);
    QCOMPARE(face(m_button), 0);
    QCOMPARE(panel()->property("writeCount").toInt(), writes);
}

void RimboHostingTest::moveOffOnFlatPlainButtonWritesNothing()
{
    QVERIFY(makeButton());
    // Flat but held, so the call still has a visible effect, buttonUp going from 0 to -1, while
    // face and font need no write.
    apply(Setup::FlatHeld);
    QCOMPARE(face(m_button), 0);
    QCOMPARE(buttonUp(m_button), 0);

    const int panelWrites = panel()->property("writeCount").toInt();
    FontWriteCounter fontWrites(m_button->font());
    m_button->moveOffButton();
    QCOMPARE(panel()->property("writeCount").toInt(), panelWrites);
    QCOMPARE(fontWrites.writes, 0);
    QCOMPARE(buttonUp(m_button), -1);

    // A bold caption is written back once, and only once.
    m_button->font()->setBold(true);
    // The counter has also seen the setBold above, so it starts again from zero.
    fontWrites.writes = 0;
    m_button->moveOffButton();
    m_button->moveOffButton();
    // The first call turns bold off; the second finds it off and leaves the font alone.
    QCOMPARE(fontWrites.writes, 1);
    QVERIFY(!m_button->font()->bold());
}

void RimboHostingTest::moveOffInsideMouseMoveStillRaises()
{
    QVERIFY(makeButton());
    // Sunken and not armed, a state in which a plain move leaves the face at 1. A result of 2 can
    // only come from the handler's call arming the button before the control chooses the face.
    apply(Setup::SunkenHeld);
    // As the missed-questions dialog does: reset the hovered button itself.
    connect(m_button, &BevelButton::mouseMove, m_button, &BevelButton::moveOffButton);
    QTest::mouseMove(panel(), kOnPanel + QPoint(2, 2));
    QCOMPARE(face(m_button), 2);
}

void RimboHostingTest::disabledButtonClicksButNeverChangesFace()
{
    QVERIFY(makeButton("enabled = bool false\n"));
    QVERIFY(!m_button->isEnabled());
    QVERIFY(!panel()->isEnabled());
    QVERIFY(m_button->widget()->isEnabled()); // the surface keeps raising events
    // Compared with the end of the press and release sequence, during which buttonUp must change
    // while the face does not.
    const int faceBefore = face(m_button);
    const int writes = panel()->property("writeCount").toInt();

    QTest::mouseMove(panel(), kOnPanel);
    QTest::mousePress(panel(), Qt::LeftButton, {}, kOnPanel);
    QCOMPARE(buttonUp(m_button), 0);
    // Three pixels to the right gives x = 8 * 15 = 120. The release below is at the same place, so
    // no further move comes between.
    QTest::mouseMove(panel(), kOnPanel + QPoint(3, 0));
    QTest::mouseRelease(panel(), Qt::LeftButton, {}, kOnPanel + QPoint(3, 0));
    QCOMPARE(buttonUp(m_button), -1);

    QCOMPARE(face(m_button), faceBefore);
    QCOMPARE(panel()->property("writeCount").toInt(), writes);
    // Click comes last, after MouseUp.
    QCOMPARE(m_events,
        (QStringList {QStringLiteral("MouseMove 0 0 75 75"), QStringLiteral("MouseDown 1 0 75 75"),
            QStringLiteral("MouseMove 1 0 120 75"), QStringLiteral("MouseUp 1 0 120 75"), QStringLiteral("Click")}));
    // MoveOffButton still makes a disabled button flat.
    m_button->moveOffButton();
    QCOMPARE(face(m_button), 0);
}

void RimboHostingTest::clicksAndMouseEventsFromEveryElement()
{
    QVERIFY(makeButton());
    QWidget *picture = part(m_button, "Img1");
    QVERIFY(picture);
    QTest::mouseMove(panel(), kOnPanel);
    // Shift counts 1, Control 2 and Alt 4 in the shift state, so this click reports 3 and the one
    // on the picture 4.
    QTest::mouseClick(panel(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, kOnPanel);
    // The picture reports positions from its own corner: pixel (1, 2) arrives as 15 and 30 twips,
    // without the picture's offset in the button.
    QTest::mouseMove(picture, QPoint(1, 2));
    QTest::mouseClick(picture, Qt::LeftButton, Qt::AltModifier, QPoint(1, 2));
    QCOMPARE(m_events.join(QLatin1String(" | ")),
        QStringLiteral("MouseMove 0 0 75 75 | MouseDown 1 3 75 75 | MouseUp 1 3 75 75 | Click | "
                       "MouseMove 0 0 15 30 | MouseDown 1 4 15 30 | MouseUp 1 4 15 30 | Click"));
    // The surface itself clicks too (here reached past the disabled panel).
    m_button->setEnabled(false);
    m_events.clear();
    // A new place for the pointer, so Qt sends a move ahead of the press and the expected list
    // starts with MouseMove.
    QTest::mouseClick(panel(), Qt::LeftButton, {}, QPoint(1, 2));
    QCOMPARE(m_events.join(QLatin1String(" | ")),
        QStringLiteral("MouseMove 0 0 15 30 | MouseDown 1 0 15 30 | MouseUp 1 0 15 30 | Click"));
}

void RimboHostingTest::doubleClicksOnlyFromSurface()
{
    QVERIFY(makeButton());
    // On the enabled panel the same double click must not reach the host as DblClick.
    QTest::mouseDClick(panel(), Qt::LeftButton, {}, kOnPanel);
    QVERIFY(!m_events.contains(QStringLiteral("DblClick")));

    // With the panel disabled, input reaches the control's own surface.
    m_button->setEnabled(false);
    m_events.clear();
    QTest::mouseDClick(panel(), Qt::LeftButton, {}, kOnPanel);
    QVERIFY(m_events.contains(QStringLiteral("DblClick")));
}

void RimboHostingTest::keyEventsForwardedByReference()
{
    QVERIFY(makeButton());
    QStringList keys;
    connect(m_button, &BevelButton::keyDown, this, [&keys](std::int16_t &code, std::int16_t &shift) {
        keys << QStringLiteral("KeyDown %1 %2").arg(code).arg(shift);
    });
    connect(m_button, &BevelButton::keyPress, this, [&keys](std::int16_t &ascii) {
        keys << QStringLiteral("KeyPress %1").arg(ascii);
        // Clearing the character must not hold back the KeyUp that follows.
        ascii = 0;
    });
    connect(m_button, &BevelButton::keyUp, this, [&keys](std::int16_t &code, std::int16_t &shift) {
        keys << QStringLiteral("KeyUp %1 %2").arg(code).arg(shift);
    });
    m_button->widget()->setFocus();
    // KeyDown and KeyUp carry the key, 65, while KeyPress carries the character typed, a small
    // "a", 97.
    QTest::keyClick(m_button->widget(), Qt::Key_A);
    // QtTest presses and releases Control around the key, which gives the outer pair with code 17.
    // Its KeyUp has shift state 0 because Control is no longer down by then.
    QTest::keyClick(m_button->widget(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(keys.join(QLatin1String(" | ")),
        QStringLiteral("KeyDown 65 0 | KeyPress 97 | KeyUp 65 0 | "
                       "KeyDown 17 2 | KeyDown 13 2 | KeyPress 13 | KeyUp 13 2 | KeyUp 17 0"));
}

// Every key raises KeyDown, KeyPress (when it types a character) and KeyUp, with
// the code of the physical key and the shift state.
void RimboHostingTest::everyKeyRaisesKeyDownAndUp_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");
    const int shifted = int(Qt::ShiftModifier);
    const int keypad = int(Qt::KeypadModifier);
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << 65 << 0;
    // The exclamation mark sits on the key of the digit 1, so the code is 49 with shift state 1.
    QTest::newRow("shifted digit") << int(Qt::Key_Exclam) << shifted << 49 << 1;
    QTest::newRow("shifted nine") << int(Qt::Key_ParenLeft) << shifted << 57 << 1;
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << 0 << 186 << 0;
    QTest::newRow("equals") << int(Qt::Key_Equal) << 0 << 187 << 0;
    // Same key and code as the equals row, told apart by the shift state alone; the plus of the
    // keypad has a code of its own, 107.
    QTest::newRow("plus, shifted equals") << int(Qt::Key_Plus) << shifted << 187 << 1;
    QTest::newRow("backquote") << int(Qt::Key_QuoteLeft) << 0 << 192 << 0;
    QTest::newRow("opening bracket") << int(Qt::Key_BracketLeft) << 0 << 219 << 0;
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << 0 << 220 << 0;
    QTest::newRow("closing brace") << int(Qt::Key_BraceRight) << shifted << 221 << 1;
    QTest::newRow("quote") << int(Qt::Key_Apostrophe) << 0 << 222 << 0;
    // From here to keypad Enter only the keypad modifier tells the key from its twin on the main
    // part of the keyboard.
    QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << 101 << 0;
    QTest::newRow("keypad times") << int(Qt::Key_Asterisk) << keypad << 106 << 0;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << 107 << 0;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << 109 << 0;
    QTest::newRow("keypad point") << int(Qt::Key_Period) << keypad << 110 << 0;
    QTest::newRow("keypad divide") << int(Qt::Key_Slash) << keypad << 111 << 0;
    // Keypad Enter shares code 13 with Return.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13 << 0;
    QTest::newRow("function key") << int(Qt::Key_F5) << 0 << 116 << 0;
}

void RimboHostingTest::everyKeyRaisesKeyDownAndUp()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(int, shift);
    QVERIFY(makeButton());
    QList<int> downs, ups;
    int presses = 0;
    // The Shift key's own press and release around a shifted key are left out.
    const auto shiftKey = [](std::int16_t c) { return c == 0x10; };
    connect(m_button, &BevelButton::keyDown, this, [&](std::int16_t &c, std::int16_t &s) {
        if (!shiftKey(c))
            downs << c << s;
    });
    connect(m_button, &BevelButton::keyPress, this, [&](std::int16_t &) { ++presses; });
    connect(m_button, &BevelButton::keyUp, this, [&](std::int16_t &c, std::int16_t &s) {
        if (!shiftKey(c))
            ups << c << s;
    });
    m_button->widget()->setFocus();
    QTest::keyClick(m_button->widget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // One pair of code and shift state means exactly one KeyDown; a repeated event would make the
    // list longer.
    QCOMPARE(downs, (QList<int> {code, shift}));
    QCOMPARE(ups, (QList<int> {code, shift}));
    // A function key types nothing, so no KeyPress is allowed, but never more than one.
    QVERIFY(presses <= 1);
}

void RimboHostingTest::resizeRule_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRectF>("panelTwips");
    QTest::addColumn<QRectF>("pictureTwips");
    // The panel fills the button; the picture is inset by an eighth on each side and takes three
    // quarters: 1000 / 8 = 125 and 1000 * 3 / 4 = 750.
    QTest::newRow("1000 x 600") << 1000 << 600 << QRectF(0, 0, 1000, 600) << QRectF(125, 75, 750, 450);
    QTest::newRow("0 x 0") << 0 << 0 << QRectF(0, 0, 0, 0) << QRectF(0, 0, 0, 0);
    // 1335 / 8 = 166.875: the parts keep fractions of a twip, so the columns are QRectF and not
    // QRect.
    QTest::newRow("uneven 1335 x 1275") << 1335 << 1275 << QRectF(0, 0, 1335, 1275)
                                        << QRectF(166.875, 159.375, 1001.25, 956.25);
}

void RimboHostingTest::resizeRule()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRectF, panelTwips);
    QFETCH(QRectF, pictureTwips);

    QVERIFY(makeButton());
    // The button is made at 1500 x 900, so each row is a real change of size.
    m_button->resizeTwips(width, height);
    auto twips = [](QWidget *w) {
        return QRectF(w->property("leftTwips").toDouble(), w->property("topTwips").toDouble(),
            w->property("widthTwips").toDouble(), w->property("heightTwips").toDouble());
    };
    QCOMPARE(twips(panel()), panelTwips);
    QCOMPARE(twips(part(m_button, "Img1")), pictureTwips);
    // The widget itself has whole pixels, whatever fractions its parts report in twips.
    QCOMPARE(m_button->widget()->size(), QSize(platform::twipsToPixels(width), platform::twipsToPixels(height)));
}

void RimboHostingTest::pictureReportsItsOwnCoordinates()
{
    QVERIFY(makeButton(QByteArray(), 1000, 600));
    QWidget *picture = part(m_button, "Img1");
    // 1000 / 8 = 125 twips is 8.33 pixels, placed at 8; 600 / 8 = 75 twips is exactly 5.
    QCOMPARE(picture->pos(), QPoint(8, 5));
    // QTest reads a point (0, 0) as "the centre": aim through the window instead.
    const QPoint corner = picture->mapTo(m_window, QPoint(0, 0));
    QTest::mouseMove(m_window->windowHandle(), corner);
    // Drops the record of the move just made, so that only the press is compared.
    m_events.clear();
    QTest::mousePress(m_window->windowHandle(), Qt::LeftButton, {}, corner);
    m_held |= Qt::LeftButton;
    QCOMPARE(m_events, QStringList {QStringLiteral("MouseDown 1 0 0 0")});
    QCOMPARE(face(m_button), 1);
}

void RimboHostingTest::boldFlagOfLiveFontRedrawsCaption()
{
    QVERIFY(makeButton("caption = str \"&Go\"\n"));
    QCOMPARE(m_button->caption(), QStringLiteral("&Go"));
    ctl::IFontObject *font = m_button->font();
    QVERIFY(font);
    QVERIFY(!font->bold());
    QVERIFY(!panel()->font().bold());
    // Compared right after setBold with no turn of the event loop between, so the repaint has to
    // happen within that call.
    const int paints = panel()->property("paintCount").toInt();

    font->setBold(true);
    QCOMPARE(m_button->font(), font); // the live object, not a copy
    QVERIFY(m_button->font()->bold());
    QVERIFY(panel()->font().bold());
    QVERIFY(panel()->property("paintCount").toInt() > paints);
}

void RimboHostingTest::controlSurvivesEitherOrderOfDestruction()
{
    // The window (and with it the control's widgets) goes first...
    QVERIFY(makeButton());
    QPointer<BevelButton> wrapper = m_button;
    ctl::IControl *control = m_button->control();
    // The test's own reference keeps the control alive once the window has taken its widgets and
    // the wrapper away.
    control->addRef();
    QPointer<QWidget> surface = m_button->widget();
    delete m_window;
    m_window = nullptr;
    m_button = nullptr;
    QVERIFY(!surface);
    QVERIFY(!wrapper);
    QCOMPARE(control->widget(), nullptr);
    // A method call and a resize without a widget have to be harmless; the results are not looked
    // at.
    control->invoke(ctl::dispid::MoveOffButton, ctl::InvokeKind::Method, nullptr, 0, nullptr);
    control->setExtent(100, 100);
    ctl::Value result;
    // Reading a property, by contrast, has to report failure.
    QCOMPARE(control->invoke(ctl::dispid::Caption, ctl::InvokeKind::PropertyGet, nullptr, 0, &result), ctl::kFail);
    control->release();

    // ...or the wrapper goes first and takes the control's widgets with it.
    init();
    QVERIFY(makeButton());
    surface = m_button->widget();
    delete m_button;
    // Cleared by hand, since a plain pointer would dangle and cleanup() reads it.
    m_button = nullptr;
    QVERIFY(!surface);
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(RimboHostingTest)
#include "tst_rimbo_hosting.moc"
