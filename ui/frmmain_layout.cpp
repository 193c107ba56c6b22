/*
 * Builds the main window's controls in fixed places and wires their signals to the handlers. The
 * constructor makes the client area, runs the create methods for the strip, levels, list, panels,
 * buttons and menus, and then fills in the wording, the names for assistive tools and the tab
 * order before it calls Form_Load. Most captions start empty because setTexts writes them, and can
 * write them again in another language; the operands, counts and expected answers arrive later
 * through the engine's display mapping. The create methods store what they make in the window's
 * members, so setTexts and nameForAssistiveTools must run after all of them. Where controls
 * overlap, the order of creation also decides which one lies on top.
 */
#include "frmmain.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QRadioButton>

#include "artwork.h"
#include "borderlabel.h"
#include "core/questionengine.h"
#include "core/sharedstate.h"
#include "coretext.h"
#include "displayaccessible.h"
#include "formframe.h"
#include "formlabel.h"
#include "formline.h"
#include "formlistbox.h"
#include "formshape.h"
#include "formstyle.h"
#include "formtextbox.h"
#include "learnmenu.h"
#include "platform/forms/common/formsupport.h"
#include "platform/forms/common/panel3d.h"
#include "platform/forms/host/bevelbutton.h"
#include "platform/forms/host/controlruntime.h"
#include "textfit.h"

// The main window's controls, placed in twips as the window was designed.

using platform::layoutColor;
using platform::layoutFont;
using platform::twipsRect;

namespace ui {

namespace {

// Passed to layoutFont with the sizes chosen below; the table list takes Courier New instead.
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// Label is the class to create: plain QLabel for captions, BorderLabel for the boxes that hold
// counts, operands and expected answers. The parent owns the result, and place is relative to that
// parent, not to the window.
template <class Label = QLabel>
Label *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place, const QFont &font)
{
    auto *label = new Label(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

} // namespace

// The hints leave a title bar with system menu and close button but no minimize or maximize
// button. The engine receives this window as its display before any control exists, so it must not
// read or write a text until the create methods below have run: Text and SetText use the control
// pointers without checking them.
frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , engine_(core::State(), *this)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(ProgramIcon());

    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("form"));
    // Children without a font of their own inherit this one from the client area.
    form_->setFont(layoutFont(kSansSerif, 8.25));
    // At 15 twips to the pixel (96 dpi) 7035 by 6300 twips gives 469 by 420 pixels. The table
    // list's frame ends exactly at this right edge: 6330 + 705 = 7035.
    form_->setFixedSize(twipsRect(0, 0, 7035, 6300).size());
    // Without tracking, Qt reports mouse moves only while a button is held. With it, plain moves
    // over the client area reach eventFilter as well.
    form_->setMouseTracking(true);
    form_->installEventFilter(this);
    setCentralWidget(form_);

    createStatistics(form_);
    createDifficulty(form_);
    createTableList(form_);
    createTimesPanel(form_);
    createDivisionPanel(form_);
    // Quit belongs to the client area, yet its top at 5760 lies within the height the practice
    // panels cover, 1110 to 6315. Siblings created later are stacked higher, so it must be made
    // after both panels or a visible panel would hide it.
    createButton(QuitButton, form_, 720, 5760);
    createMenus();
    // Uses controls from all the create methods and the menus, so it cannot move further up.
    setTexts();
    nameForAssistiveTools();

    // Keyboard order: levels, table list, then the answer boxes and buttons. The
    // key sinks take the focus only when the window puts it there.
    setTabOrder(OptDiff[core::EasyLevel], List1);
    // A call puts its second widget directly after its first, so the chain has to be built from
    // front to back. Tab passes over a box while it is disabled or its panel is hidden.
    setTabOrder(List1, Text1);
    setTabOrder(Text1, txtDivAnswer);

    // Ties the window's size to its content. When updateModeSign shows or hides the status bar,
    // the window grows or shrinks by that height and the client area keeps its fixed size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(twipsRect(2235, 1920, 0, 0).topLeft());
    MirrorForRightToLeft(this);

    // Called directly as the last step, so the handler finds the controls, menus and texts in
    // place.
    Form_Load();
}

// The widgets made with new in this unit are freed by their Qt parents. That happens in the base
// class destructor, after engine_ and the other members are gone, so nothing that runs while the
// children are deleted may use those members.
frmMain::~frmMain() = default;

// Frame2 runs from -60 to 7185 across a client area 7035 wide, so its left, top and right edges
// fall outside and are clipped. The labels are placed relative to the frame: Label5 at 600 stands
// at 540 in the client area.
void frmMain::createStatistics(QWidget *form)
{
    const QFont bold12 = layoutFont(kSansSerif, 12, true);
    Frame2 = new FormFrame(QString(), form);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(-60, -60, 7245, 585));

    Label5 = makeLabel(Frame2, QStringLiteral("Label5"), {}, twipsRect(600, 180, 735, 375), bold12);
    Label10 = makeLabel<BorderLabel>(Frame2, QStringLiteral("Label10"), {}, twipsRect(1440, 150, 735, 375), bold12);
    Label9 = new FormLabel(QString(), Frame2);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setGeometry(twipsRect(2370, 180, 855, 375));
    Label9->setFont(bold12);
    Label11 = makeLabel<BorderLabel>(Frame2, QStringLiteral("Label11"), {}, twipsRect(3330, 150, 735, 375), bold12);
    Label12 = makeLabel(Frame2, QStringLiteral("Label12"), {}, twipsRect(4230, 180, 1095, 375), bold12);
    Label1 = makeLabel<BorderLabel>(Frame2, QStringLiteral("Label1"), {}, twipsRect(5310, 150, 1335, 375), bold12);
    for (QLabel *count : {Label10, Label11, Label1}) {
        // Layout colours carry red in the lowest byte, then green, then blue: 0x00000080 is dark
        // red, and 0x00FFFFFF on it is white.
        setBackColor(count, layoutColor(0x00000080));
        setTextColor(count, layoutColor(0x00FFFFFF));
        count->setAlignment(Qt::AlignCenter);
    }
    // A plain QLabel has no clicked signal, which is why this one caption is a FormLabel.
    connect(Label9, &FormLabel::clicked, this, &frmMain::Label9_Click);
}

void frmMain::createDifficulty(QWidget *form)
{
    FraDiff = new FormFrame(QString(), form);
    FraDiff->setObjectName(QStringLiteral("FraDiff"));
    FraDiff->setGeometry(twipsRect(-30, 540, 7275, 525));
    // Only the frame's caption is blue; the options keep the window's text colour.
    FraDiff->setCaptionColor(layoutColor(0x00FF0000));

    // Indexed by level, like OptDiff, so the levels must stay within 0 to 3. The columns do not
    // overlap: the first ends at 210 + 1395 = 1605 and the second starts at 1740. The last ends at
    // 7065 in the frame, which is 7035 in the client area because the frame starts at -30.
    static constexpr int lefts[4] = {210, 1740, 3690, 5400};
    static constexpr int widths[4] = {1395, 1695, 1455, 1665};
    for (int i = core::EasyLevel; i < core::LevelCount; ++i) {
        auto *option = new QRadioButton(FraDiff);
        option->setObjectName(QStringLiteral("OptDiff%1").arg(i));
        option->setGeometry(twipsRect(lefts[i], 210, widths[i], 255));
        // Radio buttons with the same parent exclude one another, so a new pick sends toggled
        // twice: false from the old level and true from the new one. The test lets the handler run
        // once, for the new level.
        connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                OptDiff_Click(i);
        });
        OptDiff[i] = option;
    }
    // The signals are already connected, so this runs OptDiff_Click for the Easy level during
    // construction. The table list, panels, buttons and menus do not exist yet, and pointers such
    // as List1 hold no value at this moment; the handler must not touch them on this path.
    OptDiff[core::EasyLevel]->setChecked(true);
}

void frmMain::createTableList(QWidget *form)
{
    SSPanel1 = new platform::Panel3D(form);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->moveTwips(6330, 1110);
    SSPanel1->resizeTwips(705, 5205);
    setPanelColor(SSPanel1);

    List1 = new FormListBox(SSPanel1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setPickedByEnter(true);
    List1->setGeometry(twipsRect(30, 60, 615, 5070));
    List1->setFont(layoutFont(QStringLiteral("Courier New"), 9.75, true, true));
    // The layout's colours while the list can be used; disabled, it greys as the
    // platform draws disabled lists, so a pupil sees that a click would do nothing.
    QPalette colours = List1->palette();
    // The Disabled group is left out on purpose of the greying: setting it too would make an
    // unusable list look ready.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, layoutColor(0x00808000));
        colours.setColor(group, QPalette::Text, layoutColor(0x0000FFFF));
    }
    List1->setPalette(colours);
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row numbers start at 0 and tables at 1, so row r holds table r + 1: row 6 is the table of 7.
    for (int n = 1; n <= 20; ++n)
        List1->addItem(QString::number(n));
    List1->setEnabled(false);
    // Connected after the rows are in, so filling the list cannot reach List1_Click, which selects
    // a table and asks a question.
    connect(List1, &FormListBox::click, this, &frmMain::List1_Click);
}

void frmMain::createTimesPanel(QWidget *form)
{
    PnlTimes = new platform::Panel3D(form);
    PnlTimes->setObjectName(QStringLiteral("PnlTimes"));
    PnlTimes->moveTwips(0, 1110);
    PnlTimes->resizeTwips(6315, 5205);
    setPanelColor(PnlTimes);
    // PnlDivision has the same position and size and is created later, so it would cover this
    // panel if both were visible. Both start hidden.
    PnlTimes->setVisible(false);

    const QFont bold24 = layoutFont(kSansSerif, 24, true);

    Image1[0] = makeLabel(PnlTimes, QStringLiteral("Image1_0"), {}, twipsRect(180, 60, 2775, 2475), font());
    Label16[0] = makeLabel(
        PnlTimes, QStringLiteral("Label16_0"), {}, twipsRect(2670, 60, 3675, 345), layoutFont(kSansSerif, 9.75, true));
    Label3 = makeLabel<BorderLabel>(PnlTimes, QStringLiteral("Label3"), {}, twipsRect(4320, 1470, 1335, 555), bold24);
    Label4
        = makeLabel(PnlTimes, QStringLiteral("Label4"), QStringLiteral("X"), twipsRect(3840, 2220, 405, 465), bold24);
    Label2 = makeLabel<BorderLabel>(PnlTimes, QStringLiteral("Label2"), {}, twipsRect(4320, 2100, 1335, 555), bold24);
    // The line goes from (3870, 2760) to (5670, 2760), just below Label2, whose box ends at 2100 +
    // 555 = 2655.
    Line1 = new FormLine(3870, 2760, 5670, 2760, 5, layoutColor(0x00800000), PnlTimes);
    // Must be created before Label6[0], which lies inside the oval and would otherwise be hidden
    // behind it.
    Shape1[0] = new FormShape(layoutColor(0x000040C0), Qt::black, PnlTimes);
    Shape1[0]->setGeometry(twipsRect(780, 2820, 1635, 975));
    Label6[0] = makeLabel(
        PnlTimes, QStringLiteral("Label6_0"), {}, twipsRect(1080, 3000, 1095, 615), layoutFont(kSansSerif, 12, true));
    Label13 = makeLabel(PnlTimes, QStringLiteral("Label13"), QStringLiteral(">>"), twipsRect(2400, 3180, 225, 255),
        layoutFont(kSansSerif, 8.25, true));
    Text1 = new FormTextBox(PnlTimes);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(2610, 2940, 1335, 675));
    Text1->setFont(layoutFont(kSansSerif, 24));
    // Five characters hold every answer, up to 10000 at the Master level.
    Text1->setMaxLength(5);
    // A disabled box takes neither keys nor focus, so FocusAnswerBox has no effect for the times
    // panel until Text1 is enabled.
    Text1->setEnabled(false);
    lblCorrect
        = makeLabel<BorderLabel>(PnlTimes, QStringLiteral("lblCorrect"), {}, twipsRect(4320, 2940, 1335, 675), bold24);
    Label8 = makeLabel(
        PnlTimes, QStringLiteral("Label8"), QStringLiteral("Label8"), twipsRect(2580, 3660, 1335, 255), font());
    Label7 = makeLabel(PnlTimes, QStringLiteral("Label7"), {}, twipsRect(4320, 3660, 1335, 255), font());
    // One pixel wide at 96 dpi. It is there to hold the focus after a check, not to be seen, and
    // its keyPress signal carries the next key to Text2_KeyPress.
    Text2 = new FormTextBox(PnlTimes);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twipsRect(1080, 900, 15, 105));

    Image1[0]->setPixmap(PracticePicture());
    // The label keeps its size and the picture is stretched to fill it, whatever its own
    // proportions.
    Image1[0]->setScaledContents(true);
    setTextColor(Label16[0], layoutColor(0x0080FFFF));
    for (QLabel *factor : {Label3, Label2}) {
        setBackColor(factor, layoutColor(0x000000C0));
        setTextColor(factor, layoutColor(0x0080FFFF));
        // Both factors share the left edge 4320 and the width 1335, so right alignment sets units
        // under units as in a written sum. lblCorrect has the same edge, width and alignment,
        // which keeps the product in the same columns.
        factor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    setBackColor(Label4, layoutColor(0x00808000));
    setTextColor(Label4, layoutColor(0x00000080));
    Label4->setAlignment(Qt::AlignCenter);
    // The same colour as the oval behind it, so the label's rectangle does not stand out.
    setBackColor(Label6[0], layoutColor(0x000040C0));
    Label6[0]->setAlignment(Qt::AlignCenter);
    // The caption wraps because this label is narrow and tall, 1095 by 615. Its twin on the
    // division panel is 1665 by 285, a single line, and does not wrap.
    Label6[0]->setWordWrap(true);
    setTextColor(Label13, layoutColor(0x000000C0));
    setBoxColors(Text1, layoutColor(0x000000C0), layoutColor(0x0000FFFF));
    setBackColor(lblCorrect, layoutColor(0x00008000));
    setTextColor(lblCorrect, layoutColor(0x0080FFFF));
    lblCorrect->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A starting colour; SetVerdictColor replaces it when the engine gives a verdict.
    setTextColor(Label8, layoutColor(0x0000C000));
    Label8->setAlignment(Qt::AlignCenter);
    setTextColor(Label7, layoutColor(0x00004000));
    Label7->setAlignment(Qt::AlignCenter);
    Text2->setFrame(false);
    // Leaves the sink out of the Tab chain, while setFocus from code still works. If Tab could
    // reach it, a pupil might land in a box that cannot be seen and ask the next question by
    // pressing a key.
    Text2->setFocusPolicy(Qt::ClickFocus);
    // Text and background get the same colour, so a typed character does not show.
    setBoxColors(Text2, layoutColor(0x80000018), layoutColor(0x80000018));

    createButton(CheckTimes, PnlTimes, 720, 4050);
    createButton(NextTimes, PnlTimes, 2340, 4050);
    createButton(ClearTimes, PnlTimes, 3960, 4050);

    connect(PnlTimes, &platform::FormsWidget::mouseMove, this,
        [this](std::int16_t &, std::int16_t &, float &, float &) { PnlTimes_MouseMove(); });
    // These connections must stay direct: the handlers take the key code by reference, and only a
    // direct call lets a change to it reach the sender.
    connect(Text1, &FormTextBox::keyPress, this, &frmMain::Text1_KeyPress);
    connect(Text2, &FormTextBox::keyPress, this, &frmMain::Text2_KeyPress);
}

void frmMain::createDivisionPanel(QWidget *form)
{
    PnlDivision = new platform::Panel3D(form);
    PnlDivision->setObjectName(QStringLiteral("PnlDivision"));
    PnlDivision->moveTwips(0, 1110);
    PnlDivision->resizeTwips(6315, 5205);
    setPanelColor(PnlDivision);
    PnlDivision->setVisible(false);

    const QFont bold18 = layoutFont(kSansSerif, 18, true);

    Image1[1] = makeLabel(PnlDivision, QStringLiteral("Image1_1"), {}, twipsRect(150, 60, 2775, 2475), font());
    Label16[1] = makeLabel(PnlDivision, QStringLiteral("Label16_1"), {}, twipsRect(2670, 60, 3675, 345),
        layoutFont(kSansSerif, 9.75, true));
    Label15 = makeLabel(PnlDivision, QStringLiteral("Label15"), QStringLiteral("Label15"),
        twipsRect(3720, 600, 1875, 315), layoutFont(kSansSerif, 9.75));
    Label14
        = makeLabel<BorderLabel>(PnlDivision, QStringLiteral("Label14"), {}, twipsRect(3900, 930, 1425, 525), bold18);
    // Label6[1] and the answer box both lie inside this oval, which spans 3180 to 6105 across and
    // 1560 to 2805 down, so both are created after it.
    Shape1[1] = new FormShape(layoutColor(0x000040C0), Qt::black, PnlDivision);
    Shape1[1]->setGeometry(twipsRect(3180, 1560, 2925, 1245));
    Label6[1] = makeLabel(PnlDivision, QStringLiteral("Label6_1"), {}, twipsRect(3780, 1710, 1665, 285),
        layoutFont(kSansSerif, 12, true));
    // Unlike Text1 this box gets no length limit here: a division answer can carry a remainder,
    // and Text passes what was typed through WithRemainderR before the engine reads it.
    txtDivAnswer = new FormTextBox(PnlDivision);
    txtDivAnswer->setObjectName(QStringLiteral("txtDivAnswer"));
    txtDivAnswer->setGeometry(twipsRect(3870, 2100, 1485, 495));
    txtDivAnswer->setFont(bold18);
    // Line3 and Line2 share the corner (3750, 2880) and together draw the long division sign. The
    // divisor's box ends left of it, at 2850 + 795 = 3645, and the dividend's box starts right of
    // it, at 3900, below the bar.
    Line3 = new FormLine(3750, 2880, 5640, 2880, 3, layoutColor(0x00800000), PnlDivision);
    Line2 = new FormLine(3750, 2880, 3750, 3510, 3, layoutColor(0x00800000), PnlDivision);
    txtDivByNum = makeLabel<BorderLabel>(
        PnlDivision, QStringLiteral("txtDivByNum"), {}, twipsRect(2850, 3000, 795, 525), bold18);
    txtDivNum = makeLabel<BorderLabel>(
        PnlDivision, QStringLiteral("txtDivNum"), {}, twipsRect(3900, 2970, 1455, 555), bold18);
    Text3 = new FormTextBox(PnlDivision);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(twipsRect(1020, 810, 0, 165));
    Text3->setText(QStringLiteral("Text3"));

    Image1[1]->setPixmap(PracticePicture());
    Image1[1]->setScaledContents(true);
    setTextColor(Label16[1], layoutColor(0x0080FFFF));
    setTextColor(Label15, layoutColor(0x0000FF00));
    Label15->setAlignment(Qt::AlignCenter);
    setBackColor(Label14, layoutColor(0x00008000));
    setTextColor(Label14, layoutColor(0x0000FFFF));
    Label14->setAlignment(Qt::AlignCenter);
    setBackColor(Label6[1], layoutColor(0x000040C0));
    Label6[1]->setAlignment(Qt::AlignCenter);
    setBoxColors(txtDivAnswer, layoutColor(0x00004080), layoutColor(0x0000FFFF));
    txtDivAnswer->setAlignment(Qt::AlignCenter);
    for (QLabel *operand : {txtDivByNum, txtDivNum}) {
        setBackColor(operand, layoutColor(0x00004080));
        setTextColor(operand, layoutColor(0x0000FFFF));
    }
    txtDivByNum->setAlignment(Qt::AlignCenter);
    txtDivNum->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Text3->setFrame(false);
    // As with Text2, the focus comes here from code and not by Tab.
    Text3->setFocusPolicy(Qt::ClickFocus);
    setBoxColors(Text3, layoutColor(0x80000018), layoutColor(0x80000018));

    // The same three places as on the times panel, so the buttons do not shift when the panels
    // change over.
    createButton(CheckDivision, PnlDivision, 720, 4050);
    createButton(NextDivision, PnlDivision, 2340, 4050);
    createButton(ClearDivision, PnlDivision, 3960, 4050);

    connect(PnlDivision, &platform::FormsWidget::mouseMove, this,
        [this](std::int16_t &, std::int16_t &, float &, float &) { PnlDivision_MouseMove(); });
    connect(txtDivAnswer, &FormTextBox::keyPress, this, &frmMain::txtDivAnswer_KeyPress);
    connect(Text3, &FormTextBox::keyPress, this, &frmMain::Text3_KeyPress);
}

// The index must be a TimesButton value from 0 to 6, since the array access is unchecked, and each
// value is created once: 0 to 2 with the times panel, 4 to 6 with the division panel, 3 by the
// constructor. Position is in twips relative to parent.
void frmMain::createButton(int index, QWidget *parent, int left, int top)
{
    platform::BevelButton *button = platform::ControlRuntime::instance().createBevelButton(
        parent, QStringLiteral("frmMain"), QStringLiteral("TimesButtons"), index);
    button->moveTwips(left, top);
    button->widget()->setObjectName(QStringLiteral("TimesButtons%1").arg(index));
    // The index is captured by value because the lambda outlives this call. It is what tells the
    // shared handler which button was pressed: 4 arrives as CheckDivision.
    connect(button, &platform::BevelButton::click, this, [this, index] { TimesButtons_Click(index); });
    connect(button, &platform::BevelButton::mouseMove, this,
        [this, index](std::int16_t &, std::int16_t &, float &, float &) { TimesButtons_MouseMove(index); });
    TimesButtons[index] = button;
}

// The order of the calls is the order on screen, both along the menu bar and within a menu. Items
// are created without text, so they stay blank until setTexts runs; the object names do not depend
// on the language.
void frmMain::createMenus()
{
    // Serves handlers without parameters; Qt drops the checked flag that triggered carries.
    auto action = [this](QMenu *menu, const char *name, void (frmMain::*handler)()) {
        QAction *item = menu->addAction(QString());
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    auto separator = [](QMenu *menu, const char *name) { menu->addSeparator()->setObjectName(QLatin1String(name)); };

    mnuFile = menuBar()->addMenu(QString());
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuMissed = action(mnuFile, "mnuMissed", &frmMain::mnuMissed_Click);
    separator(mnuFile, "mnuSpace1");
    mnuExit = action(mnuFile, "mnuExit", &frmMain::mnuExit_Click);

    mnuFilePractice = menuBar()->addMenu(QString());
    mnuFilePractice->setObjectName(QStringLiteral("mnuFilePractice"));
    mnuTimes = action(mnuFilePractice, "mnuTimes", &frmMain::mnuTimes_Click);
    mnuHigh = action(mnuFilePractice, "mnuHigh", &frmMain::mnuHigh_Click);
    separator(mnuFilePractice, "mnuspace6");
    mnuFileDivision = action(mnuFilePractice, "mnuFileDivision", &frmMain::mnuFileDivision_Click);
    mnuRandomD = action(mnuFilePractice, "mnuRandomD", &frmMain::mnuRandomD_Click);

    mnuView = menuBar()->addMenu(QString());
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuViewTables = action(mnuView, "mnuViewTables", &frmMain::mnuViewTables_Click);
    separator(mnuView, "mnuSpace4");
    mnuViewDivision = action(mnuView, "mnuViewDivision", &frmMain::mnuViewDivision_Click);

    mnuUsers = menuBar()->addMenu(QString());
    mnuUsers->setObjectName(QStringLiteral("mnuUsers"));
    mnuNewUser = action(mnuUsers, "mnuNewUser", &frmMain::mnuNewUser_Click);
    separator(mnuUsers, "space1");
    mnuCurrentUser = action(mnuUsers, "mnuCurrentUser", &frmMain::mnuCurrentUser_Click);

    // Placed between Users and Help so that the Learn menu stands there in the bar. mnuHelp has
    // not been assigned yet at this point, so the call must not rely on it.
    LearnMenu::Install(this);
    // An action directly on the bar, not a menu: a click on Help runs the handler at once.
    mnuHelp = menuBar()->addAction(QString());
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp, &QAction::triggered, this, &frmMain::mnuHelp_Click);
}

// Every text of the window in the language in use: set once it is built, and
// again when the language changes (a pupil's own language at sign-in).
void frmMain::setTexts()
{
    // From here on the method replaces texts and creates nothing, which is why it can run again
    // for another language. A new caption belongs here and not in a create method, or it would
    // keep its first language.
    Label5->setText(tr("Right:"));
    Label9->setText(tr("Wrong:"));
    Label9->setToolTip(tr(" Click to show missed questions  "));
    Label12->setText(tr("Percent:"));
    FraDiff->setTitle(tr("Select Difficulty Level"));
    for (int i = core::EasyLevel; i < core::LevelCount; ++i)
        OptDiff[i]->setText(CoreText(core::LevelCaption(i)));
    // Index 0 is the times panel and 1 the division panel, as in the arrays Image1, Label16,
    // Shape1 and Label6.
    for (int set = 0; set < 2; ++set) {
        Label16[set]->setText(tr("Select Number Table To Use >>>>"));
        Label6[set]->setText(tr("Enter Answer"));
    }
    Label7->setText(tr("Correct Answer"));

    mnuFile->setTitle(tr("&File"));
    mnuMissed->setText(tr("&View Missed Questions"));
    mnuExit->setText(tr("&Exit Program"));
    mnuFilePractice->setTitle(tr("&Practice"));
    mnuTimes->setText(tr("&Times Tables"));
    mnuHigh->setText(tr("Pick Random Times"));
    mnuFileDivision->setText(tr("&Division Tables"));
    mnuRandomD->setText(tr("Pick Random Division"));
    mnuView->setTitle(tr("&View"));
    mnuViewTables->setText(tr("&Times Tables"));
    mnuViewDivision->setText(tr("&Division Tables"));
    mnuUsers->setTitle(tr("&Users"));
    mnuNewUser->setText(tr("&Login as new user"));
    mnuCurrentUser->setText(tr("List &Current Users"));
    mnuHelp->setText(tr("&Help"));

    // What assistive tools read for the controls whose own text does not say
    // what they are, in the program's own words.
    const std::pair<QWidget *, const char *> names[] = {
        {Frame2, QT_TR_NOOP("Statistics")},
        {Label10, QT_TR_NOOP("Right")},
        {Label11, QT_TR_NOOP("Wrong")},
        {Label1, QT_TR_NOOP("Percent")},
        {FraDiff, QT_TR_NOOP("Select Difficulty Level")},
        {SSPanel1, QT_TR_NOOP("Tables")},
        {List1, QT_TR_NOOP("Tables")},
        {PnlTimes, QT_TR_NOOP("Times practice")},
        {PnlDivision, QT_TR_NOOP("Division practice")},
        {Image1[0], QT_TR_NOOP("Picture")},
        {Image1[1], QT_TR_NOOP("Picture")},
        {Shape1[0], QT_TR_NOOP("Enter Answer")},
        {Shape1[1], QT_TR_NOOP("Enter Answer")},
        {Label3, QT_TR_NOOP("First factor")},
        {Label2, QT_TR_NOOP("Second factor")},
        {Line1, QT_TR_NOOP("Bar")},
        {Text1, QT_TR_NOOP("Your answer")},
        {lblCorrect, QT_TR_NOOP("Expected answer")},
        {Label8, QT_TR_NOOP("Verdict")},
        {Text2, QT_TR_NOOP("Next question key")},
        {Label15, QT_TR_NOOP("Verdict")},
        {Label14, QT_TR_NOOP("Expected answer")},
        {txtDivAnswer, QT_TR_NOOP("Your answer")},
        {Line3, QT_TR_NOOP("Bar")},
        {Line2, QT_TR_NOOP("Bracket")},
        {txtDivByNum, QT_TR_NOOP("Divisor")},
        {txtDivNum, QT_TR_NOOP("Dividend")},
        {Text3, QT_TR_NOOP("Next question key")},
    };
    // The table holds the untranslated words, and tr looks them up here on each run. QT_TR_NOOP
    // marks the literals for the translation tools, which could not find them through the variable
    // name; an entry without it would stay untranslated.
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(tr(name));
    form_->setAccessibleName(tr("Tables practice"));
    menuBar()->setAccessibleName(tr("Menu"));
}

// The displays whose text is a number or a verdict keep it readable to
// assistive tools, under the names setTexts gives them.
void frmMain::nameForAssistiveTools()
{
    // Captions such as Label5 and Label12 are left out because their own text already says what
    // they are.
    for (QLabel *display :
        {Label10, Label11, Label1, Label3, Label2, lblCorrect, Label8, Label15, Label14, txtDivByNum, txtDivNum})
        MakeAccessibleDisplay(display);
}

} // namespace ui
