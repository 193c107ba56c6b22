// Rimbo as a component library: registration in the per-user registry, creation by
// class id and programmatic identifier, unloading, and the resources embedded in
// the library file.

#include <QFile>
#include <QLibrary>
#include <QPointer>
#include <QtTest>

#include "platform/forms/common/componentregistry.h"
#include "platform/forms/common/fontobject.h"
#include "platform/forms/common/guidtext.h"
#include "platform/forms/common/objectref.h"
#include "platform/forms/common/valueconvert.h"
#include "platform/forms/host/controlruntime.h"
#include "rimbotestsupport.h"
#include "tests/support/resourcefile.h"
#include "tests/support/typelibrary.h"

// Loads the built Rimbo library into the test process and checks it from two sides: through the
// entry points it exports, and through the resources read straight from the file on disk.
// initTestCase redirects the registry to a temporary directory and loads the library, and the
// later slots depend on that. The entry points lead either to a class factory and its controls, or
// to registry records that the host runtime then uses to create controls. The library stays loaded
// from slot to slot, so a control left unreleased in one slot would upset the unload checks of a
// later one.
class RimboServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void registerCreateUnregister();
    void canUnloadNowFollowsLiveInstances();
    void canUnloadNowWaitsForWidgetsOfReleasedInstance();
    // Qt Test pairs this with interfaceIdResources by the _data suffix, so the two names have to
    // change together.
    void interfaceIdResources_data();
    void interfaceIdResources();
    void toolboxBitmap();
    void versionBlock();
    void typeLibrary();

private:
    // The registration test compares this string with the path the library records for itself, so
    // it has to be spelled exactly as the library reports it.
    QString libraryPath() const { return QStringLiteral(TAVRIN_BIN_DIR "/librimbo.so"); }
    // A name the library does not export gives a null pointer, so callers check the result before
    // calling it. The cast is unchecked: Fn has to match the exported function's real signature.
    template <typename Fn> Fn entry(const char *name) { return reinterpret_cast<Fn>(m_library.resolve(name)); }

    // The directory and the registry file in it are removed when this member is destroyed.
    QTemporaryDir m_dir;
    QString m_registryPath;
    QLibrary m_library;
};

void RimboServerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Only the path is formed here. The config/tavrin directories do not exist until
    // registerCreateUnregister makes them.
    m_registryPath = m_dir.filePath(QStringLiteral("config/tavrin/components"));
    // The environment belongs to the whole process, so host code and the library both see this
    // path. It is set before the library is loaded, which leaves no moment when library code could
    // see another value.
    qputenv("TAVRIN_COMPONENT_REGISTRY", m_registryPath.toLocal8Bit());
    // No library beside this "program": only the registry can lead to Rimbo.
    platform::SetProgramPath(m_dir.filePath(QStringLiteral("tavrin")).toStdString());
    m_library.setFileName(libraryPath());
    // QLibrary does not unload in its destructor and no test calls unload(), so the
    // DllCanUnloadNow tests examine the answer without acting on it.
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
}

// Runs a full cycle against a registry that already holds a foreign record: creation fails,
// registration makes it work, unregistration makes it fail again, and the file ends with the bytes
// it started with.
void RimboServerTest::registerCreateUnregister()
{
    // Someone else's record, which neither registering nor unregistering may touch.
    QVERIFY(QDir().mkpath(QFileInfo(m_registryPath).absolutePath()));
    {
        // The inner scope closes the file, which flushes it, before the library opens the same
        // path.
        QFile file(m_registryPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# kept\nclsid/{00000000-0000-0000-0000-000000000001}/path = /elsewhere/libother.so\n");
    }
    auto &runtime = platform::ControlRuntime::instance();
    const QString clsid = platform::guidToString(ctl::CLSID_UC1);
    QString error;
    // Creation has to fail by both names first; otherwise the later success would not show that
    // the registry records led to the library.
    QCOMPARE(runtime.createControl(QStringLiteral("Project1.UC1"), nullptr, &error), nullptr);
    QCOMPARE(runtime.createControl(clsid, nullptr, &error), nullptr);

    auto registerServer = entry<ctl::DllRegisterServerFn>("DllRegisterServer");
    auto unregisterServer = entry<ctl::DllUnregisterServerFn>("DllUnregisterServer");
    QVERIFY(registerServer && unregisterServer);
    // A normal registration prints nothing: the logging is off below warnings.
    static QStringList printed;
    printed.clear();
    // A message handler is a plain function pointer, so the lambda cannot capture anything; that
    // is why the list it fills is static.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { printed << message; });
    // The result is stored and compared only after the old handler is back. A failing QCOMPARE
    // returns from the function at once and would otherwise leave the capturing handler installed.
    const ctl::HResult registered = registerServer();
    qInstallMessageHandler(previous);
    QCOMPARE(registered, ctl::kOk);
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));

    platform::ComponentRegistry registry(m_registryPath);
    // The file is loaded again after each later change by the library, before the records are
    // compared.
    QVERIFY(registry.load());
    const QString libid = platform::guidToString(ctl::LIBID_Project1);
    // The records form a chain: the programmatic identifier gives the class id, and the class id
    // gives the library path. The progid record under the class id points the other way.
    QCOMPARE(registry.value(QStringLiteral("clsid/%1").arg(clsid)), QStringLiteral("UC1"));
    QCOMPARE(registry.value(QStringLiteral("clsid/%1/path").arg(clsid)), libraryPath());
    QCOMPARE(registry.value(QStringLiteral("clsid/%1/progid").arg(clsid)), QStringLiteral("Project1.UC1"));
    QCOMPARE(registry.value(QStringLiteral("progid/Project1.UC1")), clsid);
    QCOMPARE(registry.value(QStringLiteral("typelib/%1/1.0").arg(libid)), QStringLiteral("Project1"));
    QCOMPARE(registry.value(QStringLiteral("typelib/%1/1.0/path").arg(libid)), libraryPath());
    QCOMPARE(registry.value(QStringLiteral("interface/%1").arg(platform::guidToString(ctl::IID__UC1))),
        QStringLiteral("_UC1"));
    QCOMPARE(registry.value(QStringLiteral("interface/%1").arg(platform::guidToString(ctl::DIID___UC1))),
        QStringLiteral("__UC1"));
    QVERIFY(registry.contains(QStringLiteral("clsid/{00000000-0000-0000-0000-000000000001}/path")));
    // Registering twice leaves one set of records.
    const int records = registry.records().size();
    QCOMPARE(registerServer(), ctl::kOk);
    QVERIFY(registry.load());
    QCOMPARE(registry.records().size(), records);

    // The third spelling differs from the second in case alone, so programmatic identifiers have
    // to be matched without regard to case.
    for (const QString &name : {clsid, QStringLiteral("Project1.UC1"), QStringLiteral("project1.uc1")}) {
        ctl::IControl *control = runtime.createControl(name, nullptr, &error);
        QVERIFY2(control, qPrintable(name + QLatin1String(": ") + error));
        ctl::Value caption;
        QCOMPARE(control->invoke(ctl::dispid::Caption, ctl::InvokeKind::PropertyGet, nullptr, 0, &caption), ctl::kOk);
        QCOMPARE(caption.type, ctl::Value::Type::String);
        // The next test expects no live instance when it starts, so every control made in this
        // loop has to be given back.
        control->release();
    }

    QCOMPARE(unregisterServer(), ctl::kOk);
    QVERIFY(registry.load());
    QCOMPARE(registry.records().size(), 2); // the comment and the other library's record
    QVERIFY(registry.contains(QStringLiteral("clsid/{00000000-0000-0000-0000-000000000001}/path")));
    QFile file(m_registryPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Comparing raw bytes also covers what the record count cannot show: the order of the lines,
    // their spacing and the final newline.
    QCOMPARE(file.readAll(),
        QByteArray("# kept\nclsid/{00000000-0000-0000-0000-000000000001}/path = /elsewhere/libother.so\n"));
    // The library is still loaded in this process, yet creation has to fail once its records are
    // gone.
    QCOMPARE(runtime.createControl(QStringLiteral("Project1.UC1"), nullptr, &error), nullptr);
    // No temporary file is left beside the registry.
    QCOMPARE(QDir(QFileInfo(m_registryPath).absolutePath()).entryList(QDir::Files),
        QStringList {QStringLiteral("components")});
}

// Follows the unload answer through a series of references: two controls, then one, then just a
// font, then nothing. It has to be kFalse until the last of them is released, and kOk right after.
void RimboServerTest::canUnloadNowFollowsLiveInstances()
{
    auto getClassObject = entry<ctl::DllGetClassObjectFn>("DllGetClassObject");
    auto canUnloadNow = entry<ctl::DllCanUnloadNowFn>("DllCanUnloadNow");
    QVERIFY(getClassObject && canUnloadNow);

    ctl::IClassFactory *factory = nullptr;
    // A class id the library does not implement. The request has to fail and leave the output
    // pointer null.
    const ctl::Guid other {0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
    QCOMPARE(getClassObject(&other, &factory), ctl::kClassNotAvailable);
    QCOMPARE(factory, nullptr);
    QCOMPARE(getClassObject(&ctl::CLSID_UC1, &factory), ctl::kOk);
    QVERIFY(factory);
    // The factory is held at this point, so a factory reference by itself does not keep the
    // library busy.
    QCOMPARE(canUnloadNow(), ctl::kOk);

    QWidget window;
    ctl::IControl *first = nullptr;
    ctl::IControl *second = nullptr;
    QCOMPARE(factory->createInstance(nullptr, &first), ctl::kOk);
    QCOMPARE(factory->createInstance(nullptr, &second), ctl::kOk);
    // The control's widget now sits in a host window that outlives the control. The final kOk
    // comes while that window still exists, so having a host parent must not keep the library in
    // use after the release.
    first->widget()->setParent(&window);
    QCOMPARE(canUnloadNow(), ctl::kFalse);
    first->release();
    QCOMPARE(canUnloadNow(), ctl::kFalse);
    // The library's font object handed out and kept by the host keeps it loaded too.
    ctl::Value font;
    QCOMPARE(second->invoke(ctl::dispid::Font, ctl::InvokeKind::PropertyGet, nullptr, 0, &font), ctl::kOk);
    // This reference has to be taken before the second control is released, because from then on
    // it alone keeps the font alive. After the matching release the pointer left in the Value must
    // not be used.
    font.font->addRef();
    second->release();
    QCOMPARE(canUnloadNow(), ctl::kFalse);
    font.font->release();
    QCOMPARE(canUnloadNow(), ctl::kOk);
    factory->release();
}

namespace {

// A host whose KeyPress handler lets go of the control, as a window closing on a
// key does: the control's widgets outlive the handler.
class ReleasingSink final : public ctl::IEventSink {
public:
    void invokeEvent(std::int32_t eventId, ctl::ArgRef *, int) override
    {
        // Other events are ignored. The pointer is cleared before release() runs, so an event
        // arriving during the release, or a second KeyPress, finds null and does not release
        // twice.
        if (eventId == ctl::eventid::KeyPress && control)
            std::exchange(control, nullptr)->release();
    }
    // Holds the reference handed over by the test. Null afterwards proves that the KeyPress event
    // arrived and the control was let go.
    ctl::IControl *control = nullptr;
};

} // namespace

// Releases the control from inside its own key event. The widgets cannot be destroyed while they
// are still handling that event, so their deletion is deferred, and the library has to count as in
// use until it has happened.
void RimboServerTest::canUnloadNowWaitsForWidgetsOfReleasedInstance()
{
    auto getClassObject = entry<ctl::DllGetClassObjectFn>("DllGetClassObject");
    auto canUnloadNow = entry<ctl::DllCanUnloadNowFn>("DllCanUnloadNow");
    QVERIFY(getClassObject && canUnloadNow);
    ctl::IClassFactory *factory = nullptr;
    QCOMPARE(getClassObject(&ctl::CLSID_UC1, &factory), ctl::kOk);

    ctl::IControl *control = nullptr;
    QCOMPARE(factory->createInstance(nullptr, &control), ctl::kOk);
    factory->release();
    // The caption font is the host's, as when restored from a layout: no object of
    // the library's but the control and its widgets is left.
    auto font = platform::ObjectRef<platform::StdFont>::adopt(platform::StdFont::create());
    ctl::Value value = platform::fontValue(font.get());
    QCOMPARE(control->invoke(ctl::dispid::Font, ctl::InvokeKind::PropertyPutRef, &value, 1, nullptr), ctl::kOk);
    ReleasingSink sink;
    // The test's reference passes to the sink here, so the test does not release the control
    // itself.
    sink.control = control;
    control->setEventSink(&sink);
    // Fetched now because the control must not be touched after the key event. QPointer turns null
    // when the widget is destroyed, which lets the test see when that happens.
    QPointer<QWidget> surface = control->widget();

    // A click is a press followed by a release, so the second half reaches a surface whose control
    // has already been let go.
    QTest::keyClick(surface.data(), Qt::Key_A);
    QCOMPARE(sink.control, nullptr);
    // The library's widgets are still to be deleted: its code must stay loaded.
    QVERIFY(surface);
    QCOMPARE(canUnloadNow(), ctl::kFalse);
    // No event loop runs in this test, so the deferred deletions have to be delivered explicitly.
    // The null receiver means objects of any thread-local queue entry, not just the surface.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!surface);
    QCOMPARE(canUnloadNow(), ctl::kOk);
}

void RimboServerTest::interfaceIdResources_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    // The first four bytes are a little-endian 16, the number of bytes that follow. The first
    // three GUID fields are little-endian too: 20466f14 is 146F4620, acc4 is C4AC, d011 is 11D0.
    // The last eight bytes stand in written order. This is the id that typeLibrary() expects for
    // _UC1.
    QTest::newRow("_IID_UC1") << QStringLiteral("_IID_UC1")
                              << QByteArray::fromHex("10000000"
                                                     "20466f14"
                                                     "acc4"
                                                     "d011"
                                                     "87a0444553540000");
    // Differs from the row above in one byte: 22466f14 is 146F4622, the id of the event interface
    // __UC1.
    QTest::newRow("_SRCIID_UC1") << QStringLiteral("_SRCIID_UC1")
                                 << QByteArray::fromHex("10000000"
                                                        "22466f14"
                                                        "acc4"
                                                        "d011"
                                                        "87a0444553540000");
}

void RimboServerTest::interfaceIdResources()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    QByteArray data;
    QString error;
    // Both resources are stored under number 1 and told apart by their type name alone.
    QVERIFY2(platform::readResource(libraryPath(), type, 1, &data, &error), qPrintable(error));
    QCOMPARE(data.toHex(), bytes.toHex());
}

void RimboServerTest::toolboxBitmap()
{
    QByteArray dib;
    QString error;
    QVERIFY2(platform::readResource(libraryPath(), QStringLiteral("BITMAP"), 30000, &dib, &error), qPrintable(error));
    // A 40-byte header, then 15 rows of 16 pixels at 3 bytes each. A row takes 48 bytes, already a
    // multiple of 4, so it needs no padding: 40 + 720 = 760.
    QCOMPARE(dib.size(), 40 + 16 * 3 * 15);
    // The header fields are little-endian: header size 40, width 16, height 15, one plane, 24 bits
    // per pixel.
    QCOMPARE(dib.left(16).toHex(),
        QByteArray("28000000"
                   "10000000"
                   "0f000000"
                   "0100"
                   "1800"));

    const QImage image = platform::bitmapResourceImage(dib);
    QCOMPARE(image.size(), QSize(16, 15));
    int black = 0;
    // Starts as a null rectangle. Uniting that with the first black pixel gives just that pixel,
    // and later ones stretch it to the bounding box.
    QRect outline;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == qRgb(0, 0, 0)) {
                ++black;
                outline = outline.united(QRect(x, y, 1, 1));
            } else {
                // Any colour other than black and this grey fails the test.
                QCOMPARE(pixel, qRgb(191, 191, 191));
            }
        }
    }
    // A 13 x 8 outline: its border pixels only.
    QCOMPARE(outline.size(), QSize(13, 8));
    // 26 pixels for the top and bottom rows and 12 for the sides between them, 38 in all. A filled
    // box of this size would have 104.
    QCOMPARE(black, 2 * 13 + 2 * (8 - 2));
    // The centre lies 6 columns and 3 rows in from the top left corner of the box, clear of the
    // border.
    QCOMPARE(image.pixel(outline.center()), qRgb(191, 191, 191));
}

void RimboServerTest::versionBlock()
{
    QByteArray data;
    QVERIFY(platform::readResource(libraryPath(), QStringLiteral("VERSION"), 1, &data));
    const QMap<QString, QString> version = platform::parseVersionResource(data);
    QCOMPARE(version.value(QStringLiteral("FileVersion")), QStringLiteral("1.01.0001"));
    QCOMPARE(version.value(QStringLiteral("ProductVersion")), QStringLiteral("1.01.0001"));
    QCOMPARE(version.value(QStringLiteral("FileVersionNumber")), QStringLiteral("1.1.0.1"));
    QCOMPARE(version.value(QStringLiteral("ProductVersionNumber")), QStringLiteral("1.1.0.1"));
    QCOMPARE(version.value(QStringLiteral("ProductName")), QStringLiteral("Rimbo"));
    QCOMPARE(version.value(QStringLiteral("InternalName")), QStringLiteral("rimbo"));
    QCOMPARE(version.value(QStringLiteral("OriginalFilename")), QStringLiteral("librimbo.so"));
    // Hexadecimal: 0409 is 1033, the same locale the type library carries as its lcid.
    QCOMPARE(version.value(QStringLiteral("Language")), QStringLiteral("0409"));
    QCOMPARE(version.value(QStringLiteral("CodePage")), QStringLiteral("04B0"));
    // Only the presence of this entry is checked, not its text.
    QVERIFY(version.contains(QStringLiteral("OLESelfRegister")));
}

void RimboServerTest::typeLibrary()
{
    QByteArray data;
    QVERIFY(platform::readResource(libraryPath(), QStringLiteral("TYPELIB"), 1, &data));
    platform::TypeLibrary lib;
    QString error;
    QVERIFY2(platform::TypeLibrary::parse(data, &lib, &error), qPrintable(error));

    QCOMPARE(lib.name, QStringLiteral("Project1"));
    // The ids in this test are written out instead of taken from the ctl constants, so a change of
    // id fails here even when the constants change along with it.
    QCOMPARE(platform::guidToString(lib.libid), QStringLiteral("{146F4623-C4AC-11D0-87A0-444553540000}"));
    QCOMPARE(lib.version, QStringLiteral("1.0"));
    QCOMPARE(lib.lcid, 1033);
    QCOMPARE(lib.helpString, QStringLiteral("Project1"));
    // Set when an import has this library id and version 1.0. Other imports are allowed and
    // ignored.
    bool threed = false;
    for (const auto &import : lib.imports) {
        if (platform::guidToString(import.libid) == QLatin1String("{0BA686C6-F7D3-101A-993E-0000C0EF6F5E}")) {
            threed = import.version == QLatin1String("1.0");
        }
    }
    QVERIFY(threed);

    const auto *dual = lib.findInterface(QStringLiteral("_UC1"));
    QVERIFY(dual);
    QCOMPARE(platform::guidToString(dual->iid), QStringLiteral("{146F4620-C4AC-11D0-87A0-444553540000}"));
    QVERIFY(!dual->dispatchOnly);
    // These four flags have to be present; further ones would not fail the test. The flag's name
    // serves as the failure message.
    for (const char *flag : {"dual", "hidden", "nonextensible", "oleautomation"})
        QVERIFY2(dual->flags.contains(QLatin1String(flag)), flag);
    // An empty access marks a method rather than a property. An empty help text has to match
    // exactly, whereas a null one accepts any text that is not empty.
    struct Expected {
        const char *name;
        std::int32_t id;
        const char *access;
        const char *help;
    };
    // Compared by position, so the order matters as well as the content. The property ids count
    // down from 0x68030008 to 0x68030000; Font stands outside that run with the standard id -512.
    const Expected members[] = {
        {"MoveOffButton", 0x60030009, "", ""},
        {"MouseIcon", 0x68030008, "get,putref", "Sets a custom mouse icon."},
        {"MousePointer", 0x68030007, "get,let",
            "Returns/sets the type of mouse pointer displayed when over part of an object."},
        {"Picture", 0x68030006, "get,putref", "Returns/sets a graphic to be displayed in a control."},
        {"RoundedCorners", 0x68030005, "get,let", "Determines whether a control is displayed with rounded corners."},
        {"Outline", 0x68030004, "get,let",
            "Determines whether a 1-pixel black border is displayed around a control's outer edge."},
        {"Caption", 0x68030003, "get,let",
            "Returns/sets the text displayed in an object's title bar or below an object's icon."},
        {"Font", -512, "get,putref", nullptr},
        {"Font3D", 0x68030002, "get,let", "Determines the three-dimensional style of a control's text."},
        {"Enabled", 0x68030001, "get,let",
            "Returns/sets a value that determines whether an object can respond to user-generated events."},
        {"ToolTipText", 0x68030000, "get,let",
            "Returns/sets the text displayed when the mouse is paused over the control."},
    };
    // Checked before the loop because the loop is bounded by the library's list: a longer one
    // would read past the end of the table.
    QCOMPARE(dual->members.size(), int(std::size(members)));
    for (int i = 0; i < dual->members.size(); ++i) {
        const auto &member = dual->members.at(i);
        QCOMPARE(member.name, QLatin1String(members[i].name));
        QCOMPARE(member.id, members[i].id);
        // The accessors are joined in the order they are stored, so "putref,get" would not match
        // "get,putref".
        QCOMPARE(member.access.join(QLatin1Char(',')), QLatin1String(members[i].access));
        if (members[i].help)
            QCOMPARE(member.helpString, QLatin1String(members[i].help));
        else
            QVERIFY(!member.helpString.isEmpty());
    }
    // Index 8 is Font3D in the table above.
    QCOMPARE(dual->members.at(8).type, QStringLiteral("Threed#0"));

    const auto *events = lib.findInterface(QStringLiteral("__UC1"));
    QVERIFY(events);
    QVERIFY(events->dispatchOnly);
    QCOMPARE(platform::guidToString(events->iid), QStringLiteral("{146F4622-C4AC-11D0-87A0-444553540000}"));
    QStringList described;
    // Turns each event into one line of text so that a single comparison covers ids, names,
    // parameters and order. An event without parameters gives "1 Click()"; a parameter passed by
    // reference ends in &, as in "4 KeyPress(KeyAscii:i16&)".
    for (const auto &event : events->events) {
        QStringList params;
        for (const auto &param : event.params)
            params << param.name + QLatin1Char(':') + param.type + (param.byRef ? QStringLiteral("&") : QString());
        // The two-argument arg() fills %2 and %3 in one pass, so a percent sign in the name would
        // not be taken for a placeholder.
        described << QStringLiteral("%1 %2(%3)").arg(event.id).arg(event.name, params.join(QLatin1Char(',')));
    }
    QCOMPARE(described,
        (QStringList {
            QStringLiteral("1 Click()"),
            QStringLiteral("2 DblClick()"),
            QStringLiteral("3 KeyDown(KeyCode:i16&,Shift:i16&)"),
            QStringLiteral("4 KeyPress(KeyAscii:i16&)"),
            QStringLiteral("5 KeyUp(KeyCode:i16&,Shift:i16&)"),
            QStringLiteral("6 MouseDown(Button:i16&,Shift:i16&,X:single&,Y:single&)"),
            QStringLiteral("7 MouseMove(Button:i16&,Shift:i16&,X:single&,Y:single&)"),
            QStringLiteral("8 MouseUp(Button:i16&,Shift:i16&,X:single&,Y:single&)"),
        }));

    // Has to come before first(), which must not be called on an empty list.
    QCOMPARE(lib.coclasses.size(), 1);
    const auto &coclass = lib.coclasses.first();
    QCOMPARE(coclass.name, QStringLiteral("UC1"));
    QCOMPARE(platform::guidToString(coclass.clsid), QStringLiteral("{146F4621-C4AC-11D0-87A0-444553540000}"));
    QCOMPARE(coclass.progId, QStringLiteral("Project1.UC1"));
    // The class has to name the two interfaces examined above as its defaults, one for calls and
    // one for events.
    QCOMPARE(coclass.defaultInterface, QStringLiteral("_UC1"));
    QCOMPARE(coclass.defaultSource, QStringLiteral("__UC1"));
}

// The tests create widgets, so an application object has to exist before the first slot runs. The
// moc output is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(RimboServerTest)
#include "tst_rimbo_server.moc"
