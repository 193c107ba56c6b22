// What assistive tools see of the windows, through Qt's accessibility interface:
// every control has a role and a name, the bevel buttons are push buttons that an
// assistive tool can press, and questions and verdicts are announced.

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "core/answerlog.h"
#include "core/missedfile.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "ui/frmlogin.h"
#include "ui/frmmain.h"
#include "ui/frmmissed.h"
#include "ui/frmusers.h"
#include "ui/learnprint.h"
#include "ui/progressgrid.h"
#include "ui/table.h"
#include "ui/windowhooks.h"
#include "uitestsupport.h"

namespace {

// The accessibility events raised, with the object's name and description then.
struct SeenEvent {
    QAccessible::Event type;
    QString name;
    QString description;
};

std::vector<SeenEvent> &seenEvents()
{
    static std::vector<SeenEvent> events;
    return events;
}

void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    seenEvents().push_back({event->type(), iface ? iface->text(QAccessible::Name) : QString(),
        iface ? iface->text(QAccessible::Description) : QString()});
}

// What a screen reader reads of a control now: its name and description. The
// events announcing a change reach an assistive tool only while one listens (the
// platform's accessibility is active), which a test machine has not; where they
// are raised they must carry the same text.
bool announced(QWidget *control, const QString &name, const QString &description)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (!iface || iface->text(QAccessible::Name) != name || iface->text(QAccessible::Description) != description)
        return false;
    for (const SeenEvent &e : seenEvents()) {
        if (e.type == QAccessible::DescriptionChanged && e.name == name && e.description != description)
            return false;
    }
    return true;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        uitest::initProgram();
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler(recordEvent);
    }
    void init()
    {
        scratch_ = std::make_unique<uitest::ScratchState>();
        seenEvents().clear();
    }
    void cleanup()
    {
        delete ui::MainForm();
        scratch_.reset();
    }

    void everyControlHasARoleAndAName_data();
    void everyControlHasARoleAndAName();
    void bevelButtonIsAPushButton();
    void pressActionRaisesOneClick();
    void questionVerdictAndAnswerAreAnnounced_data();
    void questionVerdictAndAnswerAreAnnounced();
    void displaysExposeTheirText();
    void onlyTheFocusedControlReportsTheFocus();
    void reviewOfferIsSpokenWithItsButton();
    void resultsAreReadAsTheirText();
    void teachersChoicesAreReadWithTheirLabels_data();
    void teachersChoicesAreReadWithTheirLabels();

private:
    ui::frmMain *signIn()
    {
        ui::InstallWindowHooks();
        if (core::SignIn("anna") != core::SignInResult::Accepted)
            return nullptr;
        core::State().LoginShown = core::True;
        ui::frmMain *form = ui::MainForm();
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            qWarning("the main window did not become active");
        return form;
    }

    std::unique_ptr<uitest::ScratchState> scratch_;
};

void TestAccessibility::everyControlHasARoleAndAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window, times") << "main-times";
    QTest::newRow("main window, division") << "main-division";
    QTest::newRow("login") << "login";
    QTest::newRow("users") << "users";
    QTest::newRow("missed questions") << "missed";
    QTest::newRow("table") << "table";
}

void TestAccessibility::everyControlHasARoleAndAName()
{
    QFETCH(QString, window);
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "7 x 8 = 56\t ***>  Your answer was  (54)\r\n");
    std::unique_ptr<QWidget> dialog;
    QWidget *shown = nullptr;
    if (window.startsWith(QLatin1String("main"))) {
        ui::frmMain *form = signIn();
        QVERIFY(form);
        form->findChild<QAction *>(window == QLatin1String("main-division") ? "mnuFileDivision" : "mnuTimes")
            ->trigger();
        form->findChild<QListWidget *>("List1")->setCurrentRow(6);
        shown = form;
    } else {
        core::State().UserName = "ANNA";
        core::EnsureMissedFile();
        if (window == QLatin1String("login"))
            dialog = std::make_unique<ui::frmLogin>();
        else if (window == QLatin1String("users"))
            dialog = std::make_unique<ui::frmUsers>();
        else if (window == QLatin1String("missed"))
            dialog = std::make_unique<ui::frmMissed>();
        else
            dialog = std::make_unique<ui::Table>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        shown = dialog.get();
    }
    const QStringList missing = uitest::unnamedAccessibleObjects(shown);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

void TestAccessibility::bevelButtonIsAPushButton()
{
    ui::frmMain *form = signIn();
    QVERIFY(form);
    platform::BevelButton *quit = form->timesButton(ui::frmMain::QuitButton);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(quit->widget());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Quit"));
    QVERIFY(!iface->state().disabled);

    platform::BevelButton *check = form->timesButton(ui::frmMain::CheckTimes);
    QAccessibleInterface *checkIface = QAccessible::queryAccessibleInterface(check->widget());
    QCOMPARE(checkIface->text(QAccessible::Name), QStringLiteral("Check Answer"));
    QVERIFY(checkIface->state().disabled);
    check->setEnabled(true);
    QVERIFY(!checkIface->state().disabled);

    // The caption's access-key marker is not read out.
    core::State().UserName = "ANNA";
    core::EnsureMissedFile();
    ui::frmMissed missed;
    QAccessibleInterface *done = QAccessible::queryAccessibleInterface(missed.doneButton()->widget());
    QCOMPARE(done->text(QAccessible::Name), QStringLiteral("Done"));
    QVERIFY(done->actionInterface());
    QCOMPARE(done->actionInterface()->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
}

// The press action raises Click exactly once, as a mouse press and release inside
// would; here Clear Stats empties the counts.
void TestAccessibility::pressActionRaisesOneClick()
{
    ui::frmMain *form = signIn();
    QVERIFY(form);
    platform::BevelButton *next = form->timesButton(ui::frmMain::NextTimes);
    int clicks = 0;
    connect(next, &platform::BevelButton::click, this, [&clicks] { ++clicks; });
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(next->widget());
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks, 1);
    // A disabled button still raises it; the window ignores it, as for the mouse.
    QVERIFY(!next->isEnabled());
    QVERIFY(form->findChild<QLabel *>("Label3")->text().isEmpty());
}

void TestAccessibility::questionVerdictAndAnswerAreAnnounced_data()
{
    QTest::addColumn<bool>("division");
    QTest::newRow("times") << false;
    QTest::newRow("division") << true;
}

void TestAccessibility::questionVerdictAndAnswerAreAnnounced()
{
    QFETCH(bool, division);
    ui::frmMain *form = signIn();
    QVERIFY(form);
    form->findChild<QAction *>(division ? "mnuFileDivision" : "mnuTimes")->trigger();
    seenEvents().clear();
    auto *list = form->findChild<QListWidget *>("List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(6)).center());
    const auto operand
        = [form](const char *name) { return form->findChild<QLabel *>(QLatin1String(name))->text().trimmed(); };
    const QString sentence = division ? operand("txtDivNum") + QStringLiteral(" divided by ") + operand("txtDivByNum")
                                      : operand("Label3") + QStringLiteral(" times ") + operand("Label2");
    QWidget *answerBox = form->findChild<QWidget *>(division ? "txtDivAnswer" : "Text1");
    QVERIFY2(announced(answerBox, QStringLiteral("Your answer"), sentence), qPrintable(sentence));

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("999"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(announced(form->findChild<QWidget *>(division ? "Label15" : "Label8"), QStringLiteral("Verdict"),
        QStringLiteral("Incorrect Answer")));
    QLabel *answer = form->findChild<QLabel *>(division ? "Label14" : "lblCorrect");
    const QString expected = answer->text().trimmed();
    QVERIFY(!expected.isEmpty());
    QVERIFY(announced(answer, QStringLiteral("Expected answer"), QStringLiteral("Expected answer ") + expected));
    // The key sink that takes the focus after the check carries the verdict as one
    // sentence, a remainder said as a word.
    QWidget *sink = form->findChild<QWidget *>(division ? "Text3" : "Text2");
    QCOMPARE(QApplication::focusWidget(), sink);
    QString said = expected;
    said.replace(QLatin1Char('r'), QStringLiteral(" remainder "));
    QVERIFY(announced(sink, QStringLiteral("Next question key"),
        QStringLiteral("Incorrect. ") + sentence + QStringLiteral(" is ") + said + QLatin1Char('.')));

    // The next question is announced on the answer box, which takes the focus.
    QTest::keyClick(sink, Qt::Key_N);
    const QString next = division ? operand("txtDivNum") + QStringLiteral(" divided by ") + operand("txtDivByNum")
                                  : operand("Label3") + QStringLiteral(" times ") + operand("Label2");
    QCOMPARE(QApplication::focusWidget(), answerBox);
    QVERIFY(announced(answerBox, QStringLiteral("Your answer"), next));
    QCOMPARE(qobject_cast<QLineEdit *>(answerBox)->text(), QString());
}

// The number displays say what they are by name and what they show by value and
// text, as a screen reader's review and a test read them.
void TestAccessibility::displaysExposeTheirText()
{
    ui::frmMain *form = signIn();
    QVERIFY(form);
    form->findChild<QAction *>("mnuTimes")->trigger();
    auto *list = form->findChild<QListWidget *>("List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(6)).center());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("999"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const struct {
        const char *object;
        const char *name;
    } displays[] = {{"Label3", "First factor"}, {"Label2", "Second factor"}, {"Label10", "Right"}, {"Label11", "Wrong"},
        {"Label1", "Percent"}, {"Label8", "Verdict"}, {"lblCorrect", "Expected answer"}};
    for (const auto &display : displays) {
        auto *label = form->findChild<QLabel *>(QLatin1String(display.object));
        QVERIFY(label);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(iface->text(QAccessible::Name), QLatin1String(display.name));
        QCOMPARE(iface->text(QAccessible::Value), label->text());
        QVERIFY2(iface->textInterface(), display.object);
        QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), label->text());
    }
    const auto value = [form](const char *name) {
        return QAccessible::queryAccessibleInterface(form->findChild<QLabel *>(QLatin1String(name)))
            ->text(QAccessible::Value);
    };
    QCOMPARE(value("Label3"), QStringLiteral(" 7"));
    QCOMPARE(value("Label11"), QStringLiteral(" 1"));
    QCOMPARE(value("Label8"), QStringLiteral("Incorrect Answer"));
}

// A table picked with the keys: the answer box has the focus, and no item of the
// table list still reports it. After the check only the key sink does. (In the
// list, the list and its current item report it together, as lists do.)
void TestAccessibility::onlyTheFocusedControlReportsTheFocus()
{
    ui::frmMain *form = signIn();
    QVERIFY(form);
    form->findChild<QAction *>("mnuTimes")->trigger();
    auto *list = form->findChild<QListWidget *>("List1");
    QCOMPARE(QApplication::focusWidget(), list);
    const auto focusedReporters = [form] {
        QStringList found;
        QList<QAccessibleInterface *> pending {QAccessible::queryAccessibleInterface(form)};
        while (!pending.isEmpty()) {
            QAccessibleInterface *iface = pending.takeFirst();
            if (iface->state().focused)
                found << iface->text(QAccessible::Name);
            for (int i = 0; i < iface->childCount(); ++i)
                pending << iface->child(i);
        }
        return found;
    };
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(focusedReporters(), (QStringList {QStringLiteral("Tables"), QStringLiteral("7")}));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form->findChild<QWidget *>("Text1"));
    QCOMPARE(focusedReporters(), QStringList {QStringLiteral("Your answer")});
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focusedReporters(), QStringList {QStringLiteral("Next question key")});
}

// Review Due Facts with nothing due offers the weakest facts in a message box: the
// whole question is read with the button that has the focus, not "Yes" alone.
void TestAccessibility::reviewOfferIsSpokenWithItsButton()
{
    ui::frmMain *form = signIn();
    QVERIFY(form);
    const QString today = QString::fromStdString(core::DayText(core::TodayLocal()));
    scratch_->writeFile(QStringLiteral("ANNA.ANS"),
        QByteArray(core::AnswerLogHeader) + '\n'
            + QStringLiteral("%1T09:00:00+00:00\ttable\t2x2\t4\t4\tright\t1200\n"
                             "%1T09:01:00+00:00\ttable\t9x9\t81\t0\twrong\t1200\n")
                  .arg(today)
                  .toUtf8());
    struct Heard {
        QString text, boxDescription, focusName, focusDescription;
        bool seen = false;
    } heard;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&heard, &poll] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QWidget *focus = QApplication::focusWidget();
        if (!box || !box->isVisible() || !focus || focus->window() != box)
            return;
        poll.stop();
        heard.seen = true;
        heard.text = box->text();
        heard.boxDescription = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(focus);
        heard.focusName = button->text(QAccessible::Name);
        heard.focusDescription = button->text(QAccessible::Description);
        box->button(QMessageBox::No)->click();
    });
    poll.start(20);
    form->findChild<QAction *>("mnuReviewDue")->trigger();
    QVERIFY(heard.seen);
    QVERIFY2(heard.text.startsWith(QStringLiteral("No fact is due for review today.")), qPrintable(heard.text));
    QVERIFY2(heard.text.endsWith(QStringLiteral("Practise the 2 facts that are slowest or missed most now?")),
        qPrintable(heard.text));
    QCOMPARE(heard.boxDescription, heard.text);
    QCOMPARE(heard.focusName, QStringLiteral("Yes"));
    QCOMPARE(heard.focusDescription, heard.text);
}

// The teacher's results are read as the text they show: the print dialog's saved
// file and the progress grid's summary line.
void TestAccessibility::resultsAreReadAsTheirText()
{
    ui::frmMain *form = signIn();
    QVERIFY(form);
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "7 x 8 = 56\t ***>  Your answer was  (54)\r\n");
    ui::PrintDialog print(form);
    print.show();
    QVERIFY(QTest::qWaitForWindowExposed(&print));
    auto *status = print.findChild<QLabel *>(QStringLiteral("lblStatus"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(status);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Status"));
    print.SaveTo(scratch_->file(QStringLiteral("sheet.pdf")));
    QVERIFY2(status->text().startsWith(QStringLiteral("Saved ")), qPrintable(status->text()));
    QCOMPARE(iface->text(QAccessible::Name), status->text());

    ui::ProgressGrid grid(form);
    QSignalSpy shown(&grid, &ui::ProgressGrid::shown);
    grid.show();
    QVERIFY(shown.wait(5000));
    auto *summary = grid.findChild<QLabel *>(QStringLiteral("lblSummary"));
    QVERIFY2(summary->text().startsWith(QStringLiteral("Missed questions: 1.")), qPrintable(summary->text()));
    QCOMPARE(QAccessible::queryAccessibleInterface(summary)->text(QAccessible::Name), summary->text().simplified());
}

// A closed combo box is read by the label that names it, in which a screen
// reader on Linux finds the current choice (Qt's box offers it no text and no
// selection to take it from): as the window opens and after the choice changes.
void TestAccessibility::teachersChoicesAreReadWithTheirLabels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("grid, pupil") << "grid"
                                 << "cboPupil"
                                 << "Pupil";
    QTest::newRow("grid, view") << "grid"
                                << "cboView"
                                << "View";
    QTest::newRow("print, paper") << "print"
                                  << "cboPaper"
                                  << "Paper";
    QTest::newRow("print, level") << "print"
                                  << "cboLevel"
                                  << "Level";
}

void TestAccessibility::teachersChoicesAreReadWithTheirLabels()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, name);
    ui::frmMain *form = signIn();
    QVERIFY(form);
    scratch_->writeFile(QStringLiteral("ANNA.MIS"), "7 x 8 = 56\t ***>  Your answer was  (54)\r\n");
    scratch_->writeFile(QStringLiteral("BOB.MIS"), "2 x 3 = 6\t ***>  Your answer was  (5)\r\n");
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("grid")) {
        auto grid = std::make_unique<ui::ProgressGrid>(form);
        QSignalSpy ready(grid.get(), &ui::ProgressGrid::shown);
        grid->show();
        QVERIFY(ready.wait(5000));
        shown = std::move(grid);
    } else {
        shown = std::make_unique<ui::PrintDialog>(form);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    }
    auto *combo = shown->findChild<QComboBox *>(box);
    QVERIFY(combo && combo->count() > 1);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(combo);
    const auto saidWith = [iface] {
        const auto labels = iface->relations(QAccessible::Label);
        return labels.size() == 1 ? labels[0].first->text(QAccessible::Name)
                                  : QStringLiteral("(%1 labels)").arg(labels.size());
    };
    QVERIFY(!combo->currentText().isEmpty());
    QCOMPARE(saidWith(), name + QStringLiteral(": ") + combo->currentText());
    const QString first = combo->currentText();
    combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    QVERIFY(combo->currentText() != first);
    QCOMPARE(saidWith(), name + QStringLiteral(": ") + combo->currentText());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
