#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleOptionGroupBox>

#include "platform/forms/host/bevelbutton.h"
#include "ui/frmmain.h"
#include "ui/highcontrast.h"
#include "ui/windowhooks.h"
#include "uitestsupport.h"

// A pupil's own way of seeing the main window: larger text scales it as a whole,
// high contrast gives every text a contrast of at least 4.5:1 with its background
// as measured on the window's picture, and with both off it is exactly as built.
class TestPupilView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uitest::initProgram(); }
    void init();
    void cleanup();

    void textSizeScalesTheWindowAsAWhole_data();
    void textSizeScalesTheWindowAsAWhole();
    void contrastRatiosAreMeasuredAsTheGuidelinesDo_data();
    void contrastRatiosAreMeasuredAsTheGuidelinesDo();
    void everyTextMeetsTheRatioInHighContrast_data();
    void everyTextMeetsTheRatioInHighContrast();
    void eachPupilsViewTakesEffectAtSignIn();

private:
    ui::frmMain *window() const { return ui::MainForm(); }
    void answerWrong(bool division);

    std::unique_ptr<uitest::ScratchState> scratch_;
};

namespace {

// How every control of the window stands: place, size and font.
QStringList layoutOf(QWidget *root)
{
    QStringList lines;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // Qt's own parts of a control (a list's scroll bar holders) come and go.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect g = widget->geometry();
        lines << QStringLiteral("%1 %2,%3 %4x%5 %6")
                     .arg(widget->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(widget->font().toString());
    }
    return lines;
}

struct Measured {
    QString control;
    QColor text;
    QColor back;
    double ratio = 0;
};

// The text's colour against its background as the picture shows them: the
// background is the commonest colour of the control's area, the text the colour
// in it that stands out most (the core of a glyph, not its smoothed edge).
Measured measure(const QImage &picture, qreal scale, const QRect &area, const QString &control)
{
    const QRect pixels = QRect((area.topLeft() * scale), (area.size() * scale)) & picture.rect();
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[picture.pixel(x, y) & 0xFFFFFF];
    }
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            back = it.key();
        }
    }
    Measured measured {control, QColor(), QColor(back), 1.0};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ui::ContrastRatio(QColor(it.key()), QColor(back));
        if (ratio > measured.ratio) {
            measured.ratio = ratio;
            measured.text = QColor(it.key());
        }
    }
    return measured;
}

// Every text the window shows, measured on its picture.
QList<Measured> measureTexts(ui::frmMain *window)
{
    const QImage picture = window->grab().toImage();
    const qreal scale = window->devicePixelRatioF();
    QList<Measured> all;
    auto area = [window](QWidget *widget, QRect inside = QRect()) {
        if (inside.isNull())
            inside = widget->rect();
        return QRect(widget->mapTo(window, inside.topLeft()), inside.size());
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *box = qobject_cast<QLineEdit *>(widget))
            text = box->text();
        else if (auto *option = qobject_cast<QRadioButton *>(widget))
            text = option->text();
        else if (auto *list = qobject_cast<QListWidget *>(widget))
            text = list->count() > 0 ? list->item(0)->text() : QString();
        if (auto *frame = qobject_cast<QGroupBox *>(widget); frame && !frame->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title
                = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            all << measure(picture, scale, area(frame, title), frame->objectName());
            continue;
        }
        // The key sinks take keys after a check and show nothing by design: their
        // text is drawn in their back colour.
        const bool keySink
            = widget->objectName() == QLatin1String("Text2") || widget->objectName() == QLatin1String("Text3");
        if (text.trimmed().isEmpty() || keySink)
            continue;
        all << measure(picture, scale, area(widget), widget->objectName());
    }
    for (int i = 0; i <= ui::frmMain::QuitButton; ++i) {
        platform::BevelButton *button = window->timesButton(i);
        // A disabled control is left out, as the guidelines leave it out.
        if (button && button->widget()->isVisible() && button->isEnabled())
            all << measure(picture, scale, area(button->widget()), button->controlName());
    }
    return all;
}

} // namespace

void TestPupilView::init()
{
    scratch_ = std::make_unique<uitest::ScratchState>();
    ui::InstallWindowHooks();
    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    core::State().LoginShown = core::True;
    QVERIFY(window());
    window()->show();
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void TestPupilView::cleanup()
{
    delete window();
    scratch_.reset();
}

// A question of table 7 answered wrong: the verdict in red and every display filled.
void TestPupilView::answerWrong(bool division)
{
    window()->findChild<QAction *>(division ? "mnuFileDivision" : "mnuTimes")->trigger();
    auto *list = window()->findChild<QListWidget *>("List1");
    list->setFocus();
    list->setCurrentRow(6);
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void TestPupilView::textSizeScalesTheWindowAsAWhole_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("larger") << 1.25;
    QTest::newRow("largest") << 1.5;
}

void TestPupilView::textSizeScalesTheWindowAsAWhole()
{
    QFETCH(double, factor);
    answerWrong(false);
    QWidget *form = window()->centralWidget();
    const QStringList built = layoutOf(window());
    const QSize formSize = form->size();
    auto *verdict = window()->findChild<QLabel *>("Label8");
    const double verdictPoints = verdict->font().pointSizeF();
    const QRect verdictPlace = verdict->geometry();
    const double buttonPoints = window()->timesButton(ui::frmMain::CheckTimes)->font()->size();

    window()->SetTextScale(factor);
    QCOMPARE(form->size(), QSize(qRound(formSize.width() * factor), qRound(formSize.height() * factor)));
    QCOMPARE(verdict->font().pointSizeF(), verdictPoints * factor);
    QVERIFY(std::abs(verdict->x() - verdictPlace.x() * factor) <= 1);
    QVERIFY(std::abs(verdict->width() - verdictPlace.width() * factor) <= 1);
    QCOMPARE(window()->timesButton(ui::frmMain::CheckTimes)->font()->size(), buttonPoints * factor);
    QTRY_VERIFY(window()->width() >= form->width());

    // Back to the size as built: every control exactly where and as it was.
    window()->SetTextScale(1.0);
    QCOMPARE(layoutOf(window()), built);
    QCOMPARE(window()->timesButton(ui::frmMain::CheckTimes)->font()->size(), buttonPoints);
}

void TestPupilView::contrastRatiosAreMeasuredAsTheGuidelinesDo_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
    QTest::newRow("#767676 on white, the lightest grey that passes")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

void TestPupilView::contrastRatiosAreMeasuredAsTheGuidelinesDo()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(ui::ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ui::ContrastRatio(a, b))));
    QCOMPARE(ui::ContrastRatio(b, a), ui::ContrastRatio(a, b));
    // Darkened to a ratio, a colour keeps its hue.
    const QColor darker = ui::WithContrast(QColor(Qt::red), Qt::white, 7.0);
    QVERIFY(ui::ContrastRatio(darker, Qt::white) >= 7.0);
    QCOMPARE(darker.hue(), QColor(Qt::red).hue());
}

void TestPupilView::everyTextMeetsTheRatioInHighContrast_data()
{
    QTest::addColumn<bool>("division");
    QTest::newRow("times") << false;
    QTest::newRow("division") << true;
}

void TestPupilView::everyTextMeetsTheRatioInHighContrast()
{
    QFETCH(bool, division);
    answerWrong(division);
    QTest::qWait(0);
    const QStringList asBuilt = layoutOf(window());
    QList<QPalette> palettes;
    for (QWidget *widget : window()->findChildren<QWidget *>())
        palettes << widget->palette();

    // As built, the verdict's red on the panel's grey is far below the ratio.
    const QString verdictName = division ? QStringLiteral("Label15") : QStringLiteral("Label8");
    double before = 0;
    for (const Measured &m : measureTexts(window())) {
        if (m.control == verdictName)
            before = m.ratio;
    }
    QVERIFY2(before > 1 && before < 4.5, qPrintable(QString::number(before)));

    ui::SetHighContrast(window(), true);
    QStringList low, table;
    int measured = 0;
    for (const Measured &m : measureTexts(window())) {
        ++measured;
        table << QStringLiteral("%1: %2 on %3, %4:1")
                     .arg(m.control, m.text.name(), m.back.name())
                     .arg(m.ratio, 0, 'f', 1);
        if (m.ratio < 4.5)
            low << table.last();
    }
    qInfo().noquote() << "High contrast, measured:\n  " + table.join(QStringLiteral("\n  "));
    QVERIFY(measured > 10);
    QVERIFY2(low.isEmpty(), qPrintable(low.join(QStringLiteral("; "))));

    // A verdict given while it is on is darkened too.
    answerWrong(division);
    for (const Measured &m : measureTexts(window())) {
        if (m.control == verdictName)
            QVERIFY2(m.ratio >= 4.5, qPrintable(QString::number(m.ratio)));
    }

    // Off: every colour as it was.
    ui::SetHighContrast(window(), false);
    QList<QPalette> after;
    for (QWidget *widget : window()->findChildren<QWidget *>())
        after << widget->palette();
    QCOMPARE(after.size(), palettes.size());
    for (int i = 0; i < after.size(); ++i)
        QVERIFY(after[i] == palettes[i]);
    QCOMPARE(layoutOf(window()), asBuilt);
}

// BEA reads larger text in high contrast; ANNA, signed in after her, sees the
// window exactly as built; a dialog BEA opens is scaled as well.
void TestPupilView::eachPupilsViewTakesEffectAtSignIn()
{
    const QStringList asBuilt = layoutOf(window());
    scratch_->writeFile(QStringLiteral("BEA.SET"),
        "tavrin-pupil-settings 1\nread-aloud\tno\ntext-size\tlargest\nhigh-contrast\tyes\ncheck-seconds\t6\n"
        "fluency-seconds\t3\n");
    QCOMPARE(core::SignIn("bea"), core::SignInResult::Accepted);
    QCOMPARE(window()->TextScale(), 1.5);
    QVERIFY(ui::HighContrastOn(window()));
    QDialog dialog(window());
    auto *label = new QLabel(QStringLiteral("A dialog"), &dialog);
    const double points = label->font().pointSizeF();
    dialog.show();
    QCOMPARE(label->font().pointSizeF(), points * 1.5);
    dialog.hide();

    QCOMPARE(core::SignIn("anna"), core::SignInResult::Accepted);
    QCOMPARE(window()->TextScale(), 1.0);
    QVERIFY(!ui::HighContrastOn(window()));
    QCOMPARE(layoutOf(window()), asBuilt);
}

QTEST_MAIN(TestPupilView)
#include "tst_pupilview.moc"
