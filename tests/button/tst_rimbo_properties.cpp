// The bevel button's properties, their notifications, and the saving and restoring
// of its settings through the forms runtime's property bags and the windows'
// layout data.

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "platform/forms/common/fontobject.h"
#include "platform/forms/common/valueconvert.h"
#include "platform/forms/host/layoutdata.h"
#include "platform/forms/host/pictureobject.h"
#include "platform/forms/host/propertybag.h"
#include "rimbotestsupport.h"

using platform::BevelButton;
using platform::PropertyBag;
using namespace rimbotest;

namespace {

// Reads a property through the same invoke entry that put uses. A failed call is turned into a
// value of type Empty, so a caller that checks the type, as the Font3D default check does, also
// notices a refused read.
ctl::Value get(BevelButton *button, std::int32_t id)
{
    ctl::Value value;
    const ctl::HResult hr = button->control()->invoke(id, ctl::InvokeKind::PropertyGet, nullptr, 0, &value);
    if (hr != ctl::kOk)
        value.type = ctl::Value::Type::Empty;
    return value;
}

// Hands the value over as an array of one argument and returns the raw result code, so tests can
// check refusals as well as successes. The default kind suits plain values; Picture and Font
// answer kMemberNotFound to it and need PropertyPutRef instead.
ctl::HResult put(
    BevelButton *button, std::int32_t id, ctl::Value value, ctl::InvokeKind kind = ctl::InvokeKind::PropertyPut)
{
    return button->control()->invoke(id, kind, &value, 1, nullptr);
}

// Keeps the order of the bag. Callers compare whole lists, so the order in which the control
// writes its entries is part of what they check.
QStringList entryNames(const PropertyBag &bag)
{
    QStringList names;
    for (const auto &entry : bag.entries())
        names << entry.name;
    return names;
}

// A resource that cannot be opened gives an empty array, which the round trip test rejects before
// it parses anything.
QByteArray layoutResource(const QString &form)
{
    QFile file(QStringLiteral(":/layouts/%1.layout").arg(form));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs the private slots in the order they are declared. The control runtime is loaded once
// and shared by all tests, while the window and the list of caught messages start afresh for each
// test function and each data row.
class RimboPropertiesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest finds initTestCase, init and cleanup by these exact names; renamed, they would run as
    // ordinary tests and the others would go without their set-up.
    void initTestCase();
    void init();
    void cleanup();

    void emptyBagGivesDefaults();
    void savingStoresOnlyWhatDiffersFromDefaults();
    // A slot ending in _data fills the table for the test of the same name without the ending.
    // Both names have to change together, or the test runs without its rows.
    void narrowEntriesLoadAndSaveWide_data();
    void narrowEntriesLoadAndSaveWide();
    void pictureAndIconSurviveSaveAndLoad();
    void readingNotifiesOnlyThroughSetters();
    void everySetterStoresThenNotifies();
    void invokeByMemberId();
    void conversionErrorKeepsEarlierSteps();
    void badLayoutEntryIsReportedNamingWindowAndControl_data();
    void badLayoutEntryIsReportedNamingWindowAndControl();
    void newInstanceWithoutStoredSettingsShowsNothing();
    void invalidValuesAreRefusedAtRunTime_data();
    void invalidValuesAreRefusedAtRunTime();
    void negativeSizeIsAnError();
    void windowLayoutsRoundTripByteForByte_data();
    void windowLayoutsRoundTripByteForByte();

private:
    BevelButton *make(const QByteArray &entries, const QString &control = QStringLiteral("Btn"));

    // The folder is removed when the test object is destroyed, after the last test.
    QTemporaryDir m_dir;
    // Created by init and deleted by cleanup, so a test must not keep it, or anything that depends
    // on it, for a later test.
    QWidget *m_window = nullptr;
    // Texts of the message boxes requested since the last init; an empty list means that the
    // runtime reported nothing.
    QStringList m_messages;
};

// If a check fails in here, QtTest runs none of the tests, so they can rely on a loaded runtime.
void RimboPropertiesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useBuildFolders(m_dir);
    QString error;
    QVERIFY2(platform::ControlRuntime::instance().load(&error), qPrintable(error));
    // Message boxes end up as text in m_messages, which lets a test demand silence or exactly one
    // report.
    platform::SetMessageBoxHandler(
        [this](const platform::MessageBoxRequest &request) { m_messages << QString::fromStdString(request.text); });
}

void RimboPropertiesTest::init()
{
    m_window = new QWidget;
    // Data rows pass through here too. Without the clearing, the second row of the bad entry test
    // would count the first row's report as well and fail its check for exactly one message.
    m_messages.clear();
}

// QtTest calls this after a failed test as well, so the window is released in either case.
void RimboPropertiesTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// Builds a layout with a single section, headed by the control's name, and creates the button from
// it. The layout has to be set first because the button takes its settings from it while being
// created. Returns null when there is no button or no control behind it, so callers check the
// result before using it.
BevelButton *RimboPropertiesTest::make(const QByteArray &entries, const QString &control)
{
    auto &runtime = platform::ControlRuntime::instance();
    runtime.setLayout(QStringLiteral("tstProps"), "[" + control.toUtf8() + "]\n" + entries);
    BevelButton *button = runtime.createBevelButton(m_window, QStringLiteral("tstProps"), control);
    return button && button->control() ? button : nullptr;
}

// The section exists but has no entries, so each value read here is the control's own default.
// That must not count as an error, hence the check for no messages.
void RimboPropertiesTest::emptyBagGivesDefaults()
{
    BevelButton *button = make(QByteArray());
    QVERIFY(button);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(get(button, ctl::dispid::MouseIcon).picture, nullptr);
    QCOMPARE(get(button, ctl::dispid::MousePointer).integer, 0);
    QCOMPARE(get(button, ctl::dispid::Picture).picture, nullptr);
    QCOMPARE(get(button, ctl::dispid::RoundedCorners).boolean, true);
    QCOMPARE(part(button, "Pnl1")->property("helpContextId").toInt(), 0);
    QCOMPARE(get(button, ctl::dispid::Outline).boolean, false);
    // Qt treats a null and an empty QString as equal, so this accepts either form.
    QCOMPARE(get(button, ctl::dispid::Caption).string, QString());
    QCOMPARE(get(button, ctl::dispid::Font3D).type, ctl::Value::Type::Int32);
    QCOMPARE(get(button, ctl::dispid::Font3D).integer, 0);
    QCOMPARE(get(button, ctl::dispid::Enabled).boolean, true);
    QCOMPARE(get(button, ctl::dispid::ToolTipText).string, QString());
    // The host's ambient font.
    ctl::IFontObject *font = button->font();
    QVERIFY(font);
    QCOMPARE(font->name(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font->size(), 8.25);
    QCOMPARE(font->weight(), std::int16_t(400));
    QVERIFY(!font->bold() && !font->italic() && !font->underline() && !font->strikethrough());

    // Saved again, only the font object is stored (objects equal their default only
    // when they are the very same object).
    PropertyBag saved;
    // writeProperties on the control stores the properties alone; writeSettings on the button,
    // used in the next test, puts the two extent entries in front of them.
    QCOMPARE(button->control()->writeProperties(&saved), ctl::kOk);
    QCOMPARE(entryNames(saved), QStringList {QStringLiteral("font")});
}

// Changes a handful of properties, compares the complete saved text, then sets the defaults again
// and checks that the entries disappear.
void RimboPropertiesTest::savingStoresOnlyWhatDiffersFromDefaults()
{
    BevelButton *button = make("caption = str \"Go\"\n");
    QVERIFY(button);
    QCOMPARE(put(button, ctl::dispid::Outline, platform::boolValue(true)), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::ToolTipText, platform::stringValue(QStringLiteral("Tip"))), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::MousePointer, platform::int16Value(11)), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::RoundedCorners, platform::boolValue(false)), ctl::kOk);
    button->setEnabled(false);

    PropertyBag saved;
    QCOMPARE(button->writeSettings(&saved), ctl::kOk);
    // The order is the write order, not the order of the calls above. Font3D and the help id are
    // missing because they are still 0. The layout gave no size, so the extents are the design
    // size in hundredths of a millimetre: 1335 twips * 2540 / 1440 = 2354.8, stored as 2355, and
    // 1275 twips give 2249.
    QCOMPARE(QString(saved.toText()),
        QStringLiteral("_extentx = i32 2355\n"
                       "_extenty = i32 2249\n"
                       "mousepointer = i16 11\n"
                       "roundedcorners = bool false\n"
                       "outline = bool true\n"
                       "caption = str \"Go\"\n"
                       "enabled = bool false\n"
                       "font = font \"MS Sans Serif\" size=8.25 weight=400 charset=0 bold=false italic=false "
                       "underline=false strikethrough=false\n"
                       "tooltiptext = str \"Tip\"\n"));

    // Values put back to their defaults are not stored any more.
    QCOMPARE(put(button, ctl::dispid::Outline, platform::boolValue(false)), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::ToolTipText, platform::stringValue(QString())), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::MousePointer, platform::int16Value(0)), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::RoundedCorners, platform::boolValue(true)), ctl::kOk);
    button->setEnabled(true);
    // A new bag, because the first one still holds the entries of the earlier save. The caption
    // stays in the result since "Go" differs from the empty default.
    PropertyBag again;
    QCOMPARE(button->control()->writeProperties(&again), ctl::kOk);
    QCOMPARE(entryNames(again), (QStringList {QStringLiteral("caption"), QStringLiteral("font")}));
}

// The saved column lists the expected entries in write order, joined with a bar and without the
// font. The help id comes before the text style there.
void RimboPropertiesTest::narrowEntriesLoadAndSaveWide_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<int>("font3d");
    QTest::addColumn<int>("helpId");
    QTest::addColumn<QString>("saved");
    QTest::newRow("16-bit entries") << QByteArray("whatsthishelpid = i16 5\nfont3d = i16 3\n") << 3 << 5
                                    << QStringLiteral("whatsthishelpid = i32 5|font3d = i32 3");
    // The mixed case names show that entries are found regardless of case, and that they are
    // written back in lower case.
    QTest::newRow("32-bit entries") << QByteArray("WhatsThisHelpID = i32 5\nFont3D = i32 4\n") << 4 << 5
                                    << QStringLiteral("whatsthishelpid = i32 5|font3d = i32 4");
    // 70000 does not fit into 16 bits; cut down to them it would become 70000 - 65536 = 4464, so
    // this row fails if the id is narrowed anywhere on its way.
    QTest::newRow("help id beyond 16 bits")
        << QByteArray("whatsthishelpid = i32 70000\n") << 0 << 70000 << QStringLiteral("whatsthishelpid = i32 70000");
    // Zero is the default of both properties, so nothing but the font is written and the joined
    // text is empty.
    QTest::newRow("zero stores nothing") << QByteArray("whatsthishelpid = i32 0\nfont3d = i16 0\n") << 0 << 0
                                         << QString();
}

void RimboPropertiesTest::narrowEntriesLoadAndSaveWide()
{
    QFETCH(QByteArray, entries);
    QFETCH(int, font3d);
    QFETCH(int, helpId);
    QFETCH(QString, saved);

    BevelButton *button = make(entries);
    QVERIFY(button);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(get(button, ctl::dispid::Font3D).integer, font3d);
    // The help id is checked where it takes effect, as a property of the panel part, and not
    // through the control's invoke.
    QCOMPARE(part(button, "Pnl1")->property("helpContextId").toInt(), helpId);

    PropertyBag bag;
    QCOMPARE(button->control()->writeProperties(&bag), ctl::kOk);
    QStringList lines;
    for (const auto &entry : bag.entries()) {
        // The font is written even when nobody has set it, so it is left out here to keep the rows
        // to the entries they are about.
        if (entry.name != QLatin1String("font"))
            lines << PropertyBag::entryToText(entry);
    }
    QCOMPARE(lines.join(QLatin1Char('|')), saved);
}

// Sets one picture as both Picture and MouseIcon, saves it, sends it through the text form and
// builds a second button from that text.
void RimboPropertiesTest::pictureAndIconSurviveSaveAndLoad()
{
    BevelButton *button = make(QByteArray());
    QVERIFY(button);
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    auto picture = platform::ObjectRef<platform::StdPicture>::adopt(platform::StdPicture::create(image));
    // A plain put does not exist for Picture, so the same value is refused here and accepted by
    // reference in the next call.
    QCOMPARE(put(button, ctl::dispid::Picture, platform::pictureValue(picture.get())), ctl::kMemberNotFound);
    QCOMPARE(put(button, ctl::dispid::Picture, platform::pictureValue(picture.get()), ctl::InvokeKind::PropertyPutRef),
        ctl::kOk);
    QCOMPARE(
        put(button, ctl::dispid::MouseIcon, platform::pictureValue(picture.get()), ctl::InvokeKind::PropertyPutRef),
        ctl::kOk);
    // Compares pointers: the button hands back the very object it was given, not a copy.
    QCOMPARE(get(button, ctl::dispid::Picture).picture, picture.get());
    QVERIFY(part(button, "Img1")->property("hasPicture").toBool());

    PropertyBag bag;
    QCOMPARE(button->control()->writeProperties(&bag), ctl::kOk);
    // The icon and the picture are the first two properties written; the font that follows is cut
    // off by mid.
    QCOMPARE(entryNames(bag).mid(0, 2), (QStringList {QStringLiteral("mouseicon"), QStringLiteral("picture")}));

    // Through the text form into a new button.
    PropertyBag reread;
    // The text ends with a line break, so splitting leaves an empty last part, which must not
    // reach parseLine.
    for (const QString &line : bag.toText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString error;
        QVERIFY2(reread.parseLine(line, &error), qPrintable(error));
    }
    // The text goes into a section of its own under another control name, so the copy is built
    // from the saved text and not from the first button's section.
    BevelButton *copy = make(reread.toText().toUtf8(), QStringLiteral("Copy"));
    QVERIFY(copy);
    ctl::IPictureObject *restored = get(copy, ctl::dispid::Picture).picture;
    QVERIFY(restored);
    // The restored picture is a different object, so the pixels are compared. QImage also counts
    // images of different formats as unequal, hence the conversion to the format of the original.
    QCOMPARE(restored->image().convertToFormat(QImage::Format_RGB32), image);
    QVERIFY(get(copy, ctl::dispid::MouseIcon).picture);
}

void RimboPropertiesTest::readingNotifiesOnlyThroughSetters()
{
    BevelButton *button = make(QByteArray());
    QVERIFY(button);
    // The spy is attached after the button exists, so notifications sent during its creation are
    // not counted.
    QSignalSpy spy(button, &BevelButton::propertyChanged);
    PropertyBag bag;
    bag.set(QStringLiteral("caption"), platform::stringValue(QStringLiteral("X")));
    bag.set(QStringLiteral("mousepointer"), platform::int16Value(2));
    bag.set(QStringLiteral("enabled"), platform::boolValue(false));
    QCOMPARE(button->control()->readProperties(&bag), ctl::kOk);
    QStringList names;
    for (const auto &args : spy)
        names << args.at(0).toString();
    // The three values in the bag are applied silently, as the checks below show for two of them,
    // while the icon, the picture and the font notify although the bag has no entry for them.
    QCOMPARE(names, (QStringList {QStringLiteral("MouseIcon"), QStringLiteral("Picture"), QStringLiteral("Font")}));
    QCOMPARE(button->caption(), QStringLiteral("X"));
    QVERIFY(!button->isEnabled());
}

// Puts ten properties one after another and notes, at each notification, the name and the value
// that can be read at that moment.
void RimboPropertiesTest::everySetterStoresThenNotifies()
{
    BevelButton *button = make(QByteArray());
    QVERIFY(button);
    // Name and size differ from the ambient MS Sans Serif 8.25, so the new font cannot be mistaken
    // for the default.
    auto font = platform::ObjectRef<platform::StdFont>::adopt(platform::StdFont::create(QStringLiteral("Arial"), 14));
    // Maps the name carried by the notification to the member id needed to read the value back.
    const QHash<QString, std::int32_t> ids {{QStringLiteral("MouseIcon"), ctl::dispid::MouseIcon},
        {QStringLiteral("MousePointer"), ctl::dispid::MousePointer}, {QStringLiteral("Picture"), ctl::dispid::Picture},
        {QStringLiteral("RoundedCorners"), ctl::dispid::RoundedCorners},
        {QStringLiteral("Outline"), ctl::dispid::Outline}, {QStringLiteral("Caption"), ctl::dispid::Caption},
        {QStringLiteral("Font"), ctl::dispid::Font}, {QStringLiteral("Font3D"), ctl::dispid::Font3D},
        {QStringLiteral("Enabled"), ctl::dispid::Enabled}, {QStringLiteral("ToolTipText"), ctl::dispid::ToolTipText}};
    QStringList seen;
    // Each notification comes after the value is stored: read it back right then.
    connect(button, &BevelButton::propertyChanged, this, [&](const QString &name) {
        // A failed check returns from this lambda alone, but QtTest still marks the running test
        // as failed.
        QVERIFY2(ids.contains(name), qPrintable(name));
        const ctl::Value v = get(button, ids.value(name));
        QString text;
        if (v.type == ctl::Value::Type::Font) {
            text = v.font ? v.font->name() : QStringLiteral("none");
        } else if (v.type == ctl::Value::Type::Picture) {
            text = v.picture ? QStringLiteral("picture") : QStringLiteral("none");
        } else {
            // Plain values go through the runtime's own conversion, which is why booleans appear
            // as "True" and "False" in the expected list.
            ctl::Value asText;
            platform::convertValue(v, ctl::Value::Type::String, &asText);
            text = asText.string;
        }
        seen << name + QLatin1Char('=') + text;
    });
    const auto putRef = ctl::InvokeKind::PropertyPutRef;
    // The icon is already null at this point, yet "MouseIcon=none" is expected below: a setter
    // notifies even when the value does not change.
    QCOMPARE(put(button, ctl::dispid::MouseIcon, platform::pictureValue(nullptr), putRef), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::MousePointer, platform::int16Value(3)), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::Picture, platform::pictureValue(nullptr), putRef), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::RoundedCorners, platform::boolValue(false)), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::Outline, platform::boolValue(true)), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::Caption, platform::stringValue(QStringLiteral("Hi"))), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::Font, platform::fontValue(font.get()), putRef), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::Font3D, platform::int32Value(4)), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::Enabled, platform::boolValue(false)), ctl::kOk);
    QCOMPARE(put(button, ctl::dispid::ToolTipText, platform::stringValue(QStringLiteral("Tip"))), ctl::kOk);
    // Ten puts and ten entries: each setter notifies exactly once and in call order. A value
    // stored after its notification would show up here as the old one, for example
    // "MousePointer=0".
    QCOMPARE(seen,
        (QStringList {QStringLiteral("MouseIcon=none"), QStringLiteral("MousePointer=3"),
            QStringLiteral("Picture=none"), QStringLiteral("RoundedCorners=False"), QStringLiteral("Outline=True"),
            QStringLiteral("Caption=Hi"), QStringLiteral("Font=Arial"), QStringLiteral("Font3D=4"),
            QStringLiteral("Enabled=False"), QStringLiteral("ToolTipText=Tip")}));
    // Setting Font makes the panel use that very object; Enabled touches only the panel.
    QCOMPARE(button->font(), static_cast<ctl::IFontObject *>(font.get()));
    QVERIFY(!part(button, "Pnl1")->isEnabled());
    QVERIFY(button->widget()->isEnabled());
    QCOMPARE(part(button, "Pnl1")->toolTip(), QStringLiteral("Tip"));
}

// Covers the refusals of invoke: unknown ids, the wrong kind of access, and values that do not
// convert.
void RimboPropertiesTest::invokeByMemberId()
{
    BevelButton *button = make(QByteArray());
    QVERIFY(button);
    ctl::IControl *control = button->control();
    ctl::Value result;
    QCOMPARE(control->invoke(0x12345, ctl::InvokeKind::PropertyGet, nullptr, 0, &result), ctl::kMemberNotFound);
    // The method is not a property; a let property takes no reference and back.
    QCOMPARE(control->invoke(ctl::dispid::MoveOffButton, ctl::InvokeKind::PropertyGet, nullptr, 0, &result),
        ctl::kMemberNotFound);
    QCOMPARE(
        put(button, ctl::dispid::Caption, platform::stringValue(QStringLiteral("x")), ctl::InvokeKind::PropertyPutRef),
        ctl::kMemberNotFound);
    QCOMPARE(put(button, ctl::dispid::Font, platform::fontValue(button->font())), ctl::kMemberNotFound);
    // Values convert as the runtime converts them, or fail with its conversion error.
    QCOMPARE(put(button, ctl::dispid::Caption, platform::int16Value(42)), ctl::kOk);
    QCOMPARE(button->caption(), QStringLiteral("42"));
    // Spaces around a number in text are ignored, so " 3 " becomes 3.
    QCOMPARE(put(button, ctl::dispid::Font3D, platform::stringValue(QStringLiteral(" 3 "))), ctl::kOk);
    QCOMPARE(get(button, ctl::dispid::Font3D).integer, 3);
    QCOMPARE(put(button, ctl::dispid::Font3D, platform::stringValue(QStringLiteral("raised"))), ctl::kTypeMismatch);
    // 40000 is beyond the 16-bit limit of 32767, so the conversion itself fails. A number that
    // fits but is no valid pointer, such as 16, gets kInvalidArgument instead.
    QCOMPARE(put(button, ctl::dispid::MousePointer, platform::int32Value(40000)), ctl::kTypeMismatch);
    QCOMPARE(put(button, ctl::dispid::Enabled, platform::fontValue(button->font())), ctl::kTypeMismatch);
    // The refused "raised" has left the earlier 3 in place.
    QCOMPARE(get(button, ctl::dispid::Font3D).integer, 3);
    // MoveOffButton by its id.
    QCOMPARE(control->invoke(ctl::dispid::MoveOffButton, ctl::InvokeKind::Method, nullptr, 0, nullptr), ctl::kOk);
    QCOMPARE(face(button), 0);
    QCOMPARE(buttonUp(button), -1);
}

// The control reads its properties in a fixed order, with the caption before Font3D and Enabled
// after it. The failure in the middle keeps the caption and never gets to Enabled.
void RimboPropertiesTest::conversionErrorKeepsEarlierSteps()
{
    BevelButton *button = make(QByteArray());
    QVERIFY(button);
    PropertyBag bag;
    bag.set(QStringLiteral("caption"), platform::stringValue(QStringLiteral("Kept")));
    bag.set(QStringLiteral("font3d"), platform::stringValue(QStringLiteral("raised")));
    bag.set(QStringLiteral("enabled"), platform::boolValue(false));
    QCOMPARE(button->control()->readProperties(&bag), ctl::kTypeMismatch);
    // After a failure the bag still knows which property was asked for last, spelled as the
    // control asks for it and not as the entry was set.
    QCOMPARE(bag.lastRead(), QStringLiteral("Font3D"));
    QCOMPARE(button->caption(), QStringLiteral("Kept"));
    QVERIFY(button->isEnabled()); // step 10 never ran
}

// Each row gives the entries of the broken section, a piece of text the report must contain, and
// the caption the button should end up with. An empty caption means that reading stopped before
// it.
void RimboPropertiesTest::badLayoutEntryIsReportedNamingWindowAndControl_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("mentioned");
    QTest::addColumn<QString>("caption");
    QTest::newRow("unconvertible value") << QByteArray("caption = str \"Half\"\nfont3d = str \"deep\"\n")
                                         << QStringLiteral("\"Font3D\"") << QStringLiteral("Half");
    // The pointer is read (step 2) before the caption (step 7).
    QTest::newRow("object where a number belongs")
        << QByteArray("caption = str \"Half\"\nmousepointer = font \"Arial\" size=8\n")
        << QStringLiteral("\"MousePointer\"") << QString();
    // "No font" is refused on reading as the Font setter refuses it at run time.
    QTest::newRow("stored no font") << QByteArray("caption = str \"Half\"\nfont = font none\n")
                                    << QStringLiteral("\"Font\"") << QStringLiteral("Half");
    // 5 converts without trouble but lies outside the styles 0 to 4, so a range error in stored
    // settings is reported just like a failed conversion.
    QTest::newRow("text style out of range") << QByteArray("caption = str \"Half\"\nfont3d = i32 5\n")
                                             << QStringLiteral("\"Font3D\"") << QStringLiteral("Half");
    QTest::newRow("pointer out of range") << QByteArray("caption = str \"Half\"\nmousepointer = i16 16\n")
                                          << QStringLiteral("\"MousePointer\"") << QString();
    // The read order: an invalid Outline (step 6) after a valid Caption (step 7)
    // stops before the caption is applied.
    QTest::newRow("outline before caption") << QByteArray("caption = str \"Half\"\noutline = str \"thick\"\n")
                                            << QStringLiteral("\"Outline\"") << QString();
    // A line that cannot be read is skipped; the rest of the section still applies.
    QTest::newRow("malformed line") << QByteArray("caption = str \"Half\"\nfont3d = i32 four\n")
                                    << QStringLiteral("line 5") << QStringLiteral("Half");
}

// The intact control is created first from the same layout and must cause no message: a bad
// section is reported when its own control is created.
void RimboPropertiesTest::badLayoutEntryIsReportedNamingWindowAndControl()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, mentioned);
    QFETCH(QString, caption);
    auto &runtime = platform::ControlRuntime::instance();
    runtime.setLayout(QStringLiteral("frmBroken"), "[Good(0)]\n\n[Bad(1)]\n" + entries);
    BevelButton *good = runtime.createBevelButton(m_window, QStringLiteral("frmBroken"), QStringLiteral("Good"), 0);
    QVERIFY(good && good->control());
    QVERIFY(m_messages.isEmpty());
    BevelButton *bad = runtime.createBevelButton(m_window, QStringLiteral("frmBroken"), QStringLiteral("Bad"), 1);
    // A bad entry does not prevent the creation; there is still a button with a control behind it.
    QVERIFY(bad && bad->control());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(QLatin1String("frmBroken")), qPrintable(m_messages.first()));
    QVERIFY2(m_messages.first().contains(QLatin1String("Bad(1)")), qPrintable(m_messages.first()));
    QVERIFY2(m_messages.first().contains(mentioned), qPrintable(m_messages.first()));
    // What came before the bad entry is applied; the button works on.
    QCOMPARE(bad->caption(), caption);
    bad->moveOffButton();
    QCOMPARE(face(bad), 0);
    // The runtime is a single shared instance that outlives this test, so its layout is taken out
    // again.
    runtime.clearLayout(QStringLiteral("frmBroken"));
}

// A window without stored settings for a button gets a new instance with its
// design look, without a word: that is the normal path of a new instance.
void RimboPropertiesTest::newInstanceWithoutStoredSettingsShowsNothing()
{
    auto &runtime = platform::ControlRuntime::instance();
    // The layout is known and has a section, but none for Fresh(0). This is the missing section
    // case, in contrast to the empty section that make can produce.
    runtime.setLayout(QStringLiteral("frmNew"), "[Other(0)]\ncaption = str \"x\"\n");
    BevelButton *fresh = runtime.createBevelButton(m_window, QStringLiteral("frmNew"), QStringLiteral("Fresh"), 0);
    QVERIFY(fresh && fresh->control());
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QVERIFY(fresh->isEnabled());
    runtime.clearLayout(QStringLiteral("frmNew"));
}

// The rows sit on both sides of each limit: text styles run from 0 to 4, pointers from 0 to 15
// with 99 as an extra value. The int casts make the data match the column type, which QtTest
// insists on.
void RimboPropertiesTest::invalidValuesAreRefusedAtRunTime_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("text style 0") << int(ctl::dispid::Font3D) << 0 << true;
    QTest::newRow("text style 4") << int(ctl::dispid::Font3D) << 4 << true;
    QTest::newRow("text style 5") << int(ctl::dispid::Font3D) << 5 << false;
    QTest::newRow("text style -1") << int(ctl::dispid::Font3D) << -1 << false;
    QTest::newRow("pointer 15") << int(ctl::dispid::MousePointer) << 15 << true;
    QTest::newRow("pointer 99, the custom icon") << int(ctl::dispid::MousePointer) << 99 << true;
    QTest::newRow("pointer 16") << int(ctl::dispid::MousePointer) << 16 << false;
    QTest::newRow("pointer -1") << int(ctl::dispid::MousePointer) << -1 << false;
}

void RimboPropertiesTest::invalidValuesAreRefusedAtRunTime()
{
    QFETCH(int, member);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    BevelButton *button = make(QByteArray());
    QVERIFY(button);
    ctl::Value before;
    // The value is read before the put, so the refused rows can prove that it has not moved.
    QCOMPARE(button->control()->invoke(member, ctl::InvokeKind::PropertyGet, nullptr, 0, &before), ctl::kOk);
    // The pointer rows are sent as 32-bit values too. They all fit into 16 bits, so the conversion
    // succeeds and the range check decides the result.
    ctl::Value arg = platform::int32Value(value);
    const ctl::HResult hr = button->control()->invoke(member, ctl::InvokeKind::PropertyPut, &arg, 1, nullptr);
    QCOMPARE(hr, accepted ? ctl::kOk : ctl::kInvalidArgument);
    ctl::Value after;
    QCOMPARE(button->control()->invoke(member, ctl::InvokeKind::PropertyGet, nullptr, 0, &after), ctl::kOk);
    QCOMPARE(after.integer, accepted ? value : before.integer);
}

void RimboPropertiesTest::negativeSizeIsAnError()
{
    BevelButton *button = make(QByteArray());
    QVERIFY(button);
    QCOMPARE(button->control()->setExtent(1000, 600), ctl::kOk);
    QCOMPARE(button->control()->setExtent(-15, 600), ctl::kInvalidArgument);
    // At 15 twips to a pixel, -1 twip would round to 0 pixels; it is refused all the same, so the
    // sign counts before any rounding.
    QCOMPARE(button->control()->setExtent(1000, -1), ctl::kInvalidArgument);
    // The size stays as it was.
    QCOMPARE(button->control()->widget()->size(), QSize(qRound(1000 / 15.0), qRound(600 / 15.0)));
}

// The number is the count of sections in each stored layout and has to follow when a button is
// added or removed there.
void RimboPropertiesTest::windowLayoutsRoundTripByteForByte_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("buttons");
    QTest::newRow("frmMain") << QStringLiteral("frmMain") << 7;
    QTest::newRow("frmMissed") << QStringLiteral("frmMissed") << 1;
    QTest::newRow("frmUsers") << QStringLiteral("frmUsers") << 3;
}

// Creates a button for each section of a real window layout, then saves them all and expects the
// stored bytes again. A changed default, write order or number format shows up here.
void RimboPropertiesTest::windowLayoutsRoundTripByteForByte()
{
    QFETCH(QString, form);
    QFETCH(int, buttons);

    const QByteArray stored = layoutResource(form);
    QVERIFY(!stored.isEmpty());
    const platform::LayoutData data = platform::LayoutData::parse(stored);
    QVERIFY(data.error().isEmpty());
    QCOMPARE(data.sections().size(), buttons);

    // Filled in section order, because the saved text is compared as a whole with the stored one.
    QList<BevelButton *> created;
    for (const auto &section : data.sections()) {
        QVERIFY2(section.error.isEmpty(), qPrintable(section.error));
        // Every button stores a font, and none an icon or a picture.
        QVERIFY(section.bag.contains(QStringLiteral("font")));
        QVERIFY(!section.bag.contains(QStringLiteral("mouseicon")));
        QVERIFY(!section.bag.contains(QStringLiteral("picture")));
        // A 16-bit entry would load as well, but it would be written back as i32 and break the
        // comparison of bytes at the end.
        QCOMPARE(section.bag.value(QStringLiteral("font3d")).type, ctl::Value::Type::Int32);

        // Splits the section heading into name and index: for "Bad(1)" the bracket is at 3, the
        // name is "Bad", and "1)" without its last character gives 1. A heading without a bracket
        // is a single control with index -1.
        const qsizetype open = section.control.indexOf(QLatin1Char('('));
        const QString name = open < 0 ? section.control : section.control.left(open);
        const int index = open < 0 ? -1 : section.control.mid(open + 1).chopped(1).toInt();
        // No setLayout call comes before this; the runtime finds the settings of these windows by
        // the form name.
        BevelButton *button = platform::ControlRuntime::instance().createBevelButton(m_window, form, name, index);
        QVERIFY(button && button->control());
        QCOMPARE(button->index(), index);
        QCOMPARE(button->caption(), section.bag.value(QStringLiteral("caption")).string);
        // Sized from the stored extent, in hundredths of a millimetre.
        const int width = platform::hmmToTwips(section.bag.value(QStringLiteral("_extentx")).integer);
        // The widget's width is rounded before the comparison, while the panel must have exactly
        // the whole number of twips.
        QCOMPARE(qRound(button->widget()->property("widthTwips").toDouble()), width);
        QCOMPARE(part(button, "Pnl1")->property("widthTwips").toDouble(), double(width));
        created << button;
    }
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    // The extents have to survive the way through twips: 2355 becomes 1335 twips, and those give
    // 2355 again after rounding.
    QCOMPARE(platform::ControlRuntime::instance().saveLayout(form, created), stored);
}

// The test class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(RimboPropertiesTest)
#include "tst_rimbo_properties.moc"
