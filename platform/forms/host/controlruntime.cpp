/*
 * Hosts controls that live in libraries loaded at run time and restores bevel buttons from a
 * window's layout text. A class id leads to candidate paths, a path to a library that is checked,
 * loaded and remembered, and the library to a class factory. load() does this for the bevel button
 * and keeps the factory; createControl() looks its factory up on each call. createBevelButton()
 * joins the kept factory with the parsed layout section: it creates the control, applies the
 * settings, then the size, and shows it.
 */
#include "controlruntime.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>

#include "bevelbutton.h"
#include "bevelbutton_p.h"
#include "layoutdata.h"
#include "platform/forms/common/componentregistry.h"
#include "platform/forms/common/fontobject.h"
#include "platform/forms/common/formsupport.h"
#include "platform/forms/common/guidtext.h"
#include "platform/forms/common/panel3d.h"
#include "platform/forms/common/valueconvert.h"
#include "platform/runtime/accesscheck.h"
#include "platform/runtime/program.h"

Q_LOGGING_CATEGORY(lcControlRuntime, "tavrin.forms.runtime", QtWarningMsg)

namespace platform {

namespace {

struct LoadedLibrary {
    QLibrary *library = nullptr;
    ctl::DllGetClassObjectFn getClassObject = nullptr;
};

} // namespace

struct ControlRuntime::Private {
    // Libraries stay loaded for the rest of the run: instances may live until exit.
    QHash<QString, LoadedLibrary> libraries;
    QString bevelLibraryPath;
    ctl::IClassFactory *bevelFactory = nullptr;
    QHash<QString, QByteArray> layouts;

    bool loadLibrary(const QString &path, LoadedLibrary *loaded, QString *error);
    ctl::IClassFactory *factoryFor(const ctl::Guid &clsid, QString *libraryPath, QString *error);
};

QLibrary *LoadProtectedLibrary(const QString &path, bool resolveAll, QString *why)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString file = canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
    std::string reason;
    // The check comes before load(), because loading a library already runs its initialisers.
    if (!IsProtectedCodeFile(QFile::encodeName(file).toStdString(), ProgramFileOwner(), &reason)) {
        *why = QFile::decodeName(reason.c_str());
        return nullptr;
    }
    auto *library = new QLibrary(file);
    if (resolveAll)
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library->load()) {
        *why = library->errorString();
        delete library;
        return nullptr;
    }
    return library;
}

bool ControlRuntime::Private::loadLibrary(const QString &path, LoadedLibrary *loaded, QString *error)
{
    // Checked and loaded by the path with every link resolved, so that the file
    // checked is the file loaded.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Links to one file share this key, so a library reached by two paths is loaded once.
    const QString key = canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
    auto it = libraries.constFind(key);
    if (it != libraries.constEnd()) {
        *loaded = *it;
        return true;
    }
    // A refused or failed library is not remembered: the next request for it runs the check and
    // the load again.
    QLibrary *library = LoadProtectedLibrary(key, false, error);
    if (!library)
        return false;
    auto getClassObject = reinterpret_cast<ctl::DllGetClassObjectFn>(library->resolve("DllGetClassObject"));
    if (!getClassObject) {
        *error = QStringLiteral("%1 has no DllGetClassObject").arg(key);
        // Deleting a QLibrary does not unload its code, so that takes a call of its own.
        library->unload();
        delete library;
        return false;
    }
    LoadedLibrary entry {library, getClassObject};
    libraries.insert(key, entry);
    *loaded = entry;
    qCDebug(lcControlRuntime) << "loaded" << key;
    return true;
}

// The interfaces by which the windows reach instances of a class.
static QList<ctl::Guid> interfacesOf(const ctl::Guid &clsid)
{
    if (clsid == ctl::CLSID_UC1)
        return {ctl::IID__UC1, ctl::DIID___UC1};
    // A class not named above gets an empty list, and factoryFor() then asks its factory for no
    // interface.
    return {};
}

// Tries the candidates in order and returns the first factory that passes each test; `libraryPath`
// is written only then. A candidate that fails adds its reason, and with no success the reasons
// are joined with "; " into `error`. The registry is read anew on each call.
ctl::IClassFactory *ControlRuntime::Private::factoryFor(const ctl::Guid &clsid, QString *libraryPath, QString *error)
{
    QStringList candidates;
    ComponentRegistry registry;
    QString registryError;
    // An unreadable registry is no failure by itself: the library beside the program can still
    // serve the bevel button.
    if (registry.load(&registryError)) {
        const QString registered = registry.value(RegistryClassPathKey(clsid));
        if (!registered.isEmpty())
            candidates.append(registered);
    } else {
        qCWarning(lcControlRuntime) << "cannot read" << registry.path() << registryError;
    }
    // The bevel button's library beside the program file (links resolved) serves it
    // when not registered; never one in the pupils' folder.
    if (clsid == ctl::CLSID_UC1) {
        const QString beside = QFile::decodeName(CodeDirectory().c_str()) + QLatin1Char('/') + libraryFileName();
        if (!candidates.contains(beside))
            candidates.append(beside);
    }
    QStringList reasons;
    for (const QString &path : candidates) {
        LoadedLibrary loaded;
        QString reason;
        if (!loadLibrary(path, &loaded, &reason)) {
            reasons.append(reason);
            continue;
        }
        ctl::IClassFactory *factory = nullptr;
        const ctl::HResult hr = loaded.getClassObject(&clsid, &factory);
        if (hr != ctl::kOk || !factory) {
            reasons.append(QStringLiteral("%1 does not serve the class %2").arg(path, guidToString(clsid)));
            continue;
        }
        // The windows reach the control through its default and event interfaces,
        // named by id: a library whose class serves neither is no library of it.
        const QList<ctl::Guid> wanted = interfacesOf(clsid);
        const auto missing = std::find_if(wanted.begin(), wanted.end(),
            [factory](const ctl::Guid &iid) { return factory->queryInterface(iid) != ctl::kOk; });
        if (missing != wanted.end()) {
            reasons.append(QStringLiteral("%1 does not serve the interface %2 of the class %3")
                               .arg(path, guidToString(*missing), guidToString(clsid)));
            continue;
        }
        *libraryPath = loaded.library->fileName();
        return factory;
    }
    // With no candidate the loop has left no reason. This does not occur for CLSID_UC1, which has
    // at least the path beside the program.
    if (candidates.isEmpty())
        reasons.append(QStringLiteral("the class %1 is not registered").arg(guidToString(clsid)));
    *error = reasons.join(QLatin1String("; "));
    return nullptr;
}

ControlRuntime &ControlRuntime::instance()
{
    static ControlRuntime runtime;
    return runtime;
}

ControlRuntime::ControlRuntime()
    : d(new Private)
{ }

ControlRuntime::~ControlRuntime()
{
    // The libraries, and the class objects they own, are left as they are: objects
    // of theirs may still be alive while the process ends.
    delete d;
}

QString ControlRuntime::libraryFileName()
{
    return QStringLiteral("librimbo.so");
}

QString ControlRuntime::libraryPath() const
{
    return d->bevelLibraryPath;
}

bool ControlRuntime::load(QString *error)
{
    // A factory once found stays in use, whatever the registry says later.
    if (d->bevelFactory)
        return true;
    QString reason;
    d->bevelFactory = d->factoryFor(ctl::CLSID_UC1, &d->bevelLibraryPath, &reason);
    // factoryFor() has left the path empty here and the factory is still null, so a later call
    // searches again.
    if (!d->bevelFactory) {
        qCWarning(lcControlRuntime) << "the bevel button's library cannot be loaded:" << reason;
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

bool ControlRuntime::isLoaded() const
{
    return d->bevelFactory != nullptr;
}

bool ControlRuntime::classIdOf(const QString &classIdOrProgId, ctl::Guid *clsid)
{
    // Text that is already a class id needs no registry; anything else is looked up as a
    // programmatic identifier.
    if (guidFromString(classIdOrProgId, clsid))
        return true;
    ComponentRegistry registry;
    if (!registry.load())
        return false;
    return guidFromString(registry.value(RegistryProgIdKey(classIdOrProgId)), clsid);
}

ctl::IControl *ControlRuntime::createControl(const QString &classIdOrProgId, ctl::IControlSite *site, QString *error)
{
    ctl::Guid clsid {};
    if (!classIdOf(classIdOrProgId, &clsid)) {
        if (error)
            *error = QStringLiteral("%1 is not a registered class").arg(classIdOrProgId);
        return nullptr;
    }
    QString path;
    QString reason;
    ctl::IClassFactory *factory = d->factoryFor(clsid, &path, &reason);
    if (!factory) {
        if (error)
            *error = reason;
        return nullptr;
    }
    ctl::IControl *control = nullptr;
    const ctl::HResult hr = factory->createInstance(site, &control);
    // factoryFor() hands over a reference on each call; unlike the bevel button's factory, this
    // one is not kept.
    factory->release();
    if (hr != ctl::kOk || !control) {
        if (error)
            *error = QStringLiteral("%1 could not create an instance of %2").arg(path, classIdOrProgId);
        return nullptr;
    }
    return control;
}

LayoutData ControlRuntime::layout(const QString &form) const
{
    // Given texts are kept under lower-case names, so "Main" and "main" find the same one. The
    // resource path below uses the name as the caller spells it, and resource names are
    // case-sensitive.
    auto it = d->layouts.constFind(form.toLower());
    if (it != d->layouts.constEnd())
        return LayoutData::parse(*it);
    QFile file(QStringLiteral(":/layouts/%1.layout").arg(form));
    // A window without layout gives empty data, and its buttons then start with their design look.
    if (!file.open(QIODevice::ReadOnly))
        return LayoutData();
    return LayoutData::parse(file.readAll());
}

void ControlRuntime::setLayout(const QString &form, const QByteArray &text)
{
    d->layouts.insert(form.toLower(), text);
}

void ControlRuntime::clearLayout(const QString &form)
{
    d->layouts.remove(form.toLower());
}

QByteArray ControlRuntime::saveLayout(const QString &form, const QList<BevelButton *> &buttons) const
{
    // Built from the given buttons alone: a stored section whose button is not in the list is left
    // out. The result is returned, not put into effect; that takes setLayout().
    LayoutData saved;
    saved.setHeader(layout(form).header());
    for (BevelButton *button : buttons) {
        PropertyBag bag;
        button->writeSettings(&bag);
        saved.addSection(button->controlName(), bag);
    }
    return saved.toText();
}

ctl::IFontObject *ControlRuntime::createAmbientFont() const
{
    return StdFont::create(QStringLiteral("MS Sans Serif"), 8.25);
}

namespace {

void reportLayoutProblem(const QString &form, const QString &control, const QString &problem)
{
    const QString text = QStringLiteral("Window %1, button %2: %3").arg(form, control, problem);
    qCWarning(lcControlRuntime).noquote() << text;
    MsgBox(text.toStdString(), std::string(), MsgIcon::Critical);
}

QString hresultText(ctl::HResult hr)
{
    switch (hr) {
    case ctl::kTypeMismatch: return QStringLiteral("type mismatch");
    case ctl::kInvalidArgument: return QStringLiteral("invalid value");
    case ctl::kMemberNotFound: return QStringLiteral("unknown member");
    default: return QStringLiteral("error %1").arg(hr);
    }
}

// A stored caption is the English text; the button shows it in the language the
// program runs in, the window's name being the translation's context. The
// layout itself keeps the English text.
void translateCaption(const QString &form, PropertyBag *bag)
{
    const QString name = QStringLiteral("caption");
    ctl::Value caption = bag->value(name);
    if (caption.type != ctl::Value::Type::String || caption.string.isEmpty())
        return;
    // translate() gives the source text back when it has no translation, so an untranslated
    // caption stays English.
    caption.string = QCoreApplication::translate(form.toUtf8().constData(), caption.string.toUtf8().constData());
    bag->set(name, caption);
}

// Gives -1 for an entry that is missing, not convertible to a whole number or negative; "_extentx
// = i32 8493" gives 8493.
int storedExtent(const PropertyBag &bag, const char *name)
{
    ctl::Value value;
    if (!bag.contains(QLatin1String(name))
        || convertValue(bag.value(QLatin1String(name)), ctl::Value::Type::Int32, &value) != ctl::kOk)
        return -1;
    return value.integer >= 0 ? value.integer : -1;
}

} // namespace

BevelButton *ControlRuntime::createBevelButton(QWidget *parent, const QString &form, const QString &control, int index)
{
    auto *button = new BevelButton(parent);
    BevelButton::Private *site = button->d;
    // The site is filled before createInstance() gets it, since the control may call back, for
    // example containerWidget(), while it is created.
    site->container = parent;
    site->form = form;
    // Control "TimesButtons" with index 3 becomes "TimesButtons(3)", the name its section is
    // looked up by.
    site->name = LayoutData::sectionName(control, index);
    site->index = index;

    const LayoutData data = layout(form);
    // Points into `data`, which therefore has to live as long as the section is used.
    const LayoutData::Section *section = data.section(site->name);

    QString reason;
    ctl::IControl *instance = nullptr;
    if (!load(&reason)) {
        reportLayoutProblem(form, site->name,
            QStringLiteral("the bevel button library %1 cannot be loaded (%2).").arg(libraryFileName(), reason));
    } else if (d->bevelFactory->createInstance(site, &instance) != ctl::kOk || !instance) {
        // A failed call may have set the pointer; null sends this case to the placeholder as well.
        instance = nullptr;
        reportLayoutProblem(form, site->name, QStringLiteral("the bevel button cannot be created."));
    }
    if (!instance) {
        // A plain panel with the stored caption keeps the window usable and readable.
        auto *placeholder = new Panel3D(parent);
        if (section) {
            PropertyBag bag = section->bag;
            translateCaption(form, &bag);
            placeholder->setCaption(bag.value(QStringLiteral("caption")).string);
        }
        placeholder->setPanelEnabled(false);
        site->placeholder = placeholder;
        placeholder->show();
        return button;
    }
    // Both links are in place before any setting is applied, so that what the control reports
    // meanwhile reaches the site and finds its control.
    site->control = instance;
    instance->setEventSink(site);

    if (!section) {
        // A new instance keeps its design look: the normal path, nothing to report.
        instance->initProperties();
    } else {
        // One bad line does not stop the section: the entries that could be read are applied
        // below.
        if (!section->error.isEmpty())
            reportLayoutProblem(
                form, site->name, QStringLiteral("a stored setting cannot be read (%1).").arg(section->error));
        // A copy takes the translation, so the section keeps the English caption, which
        // `storedCaption` records first.
        PropertyBag bag = section->bag;
        site->storedCaption = bag.value(QStringLiteral("caption")).string;
        translateCaption(form, &bag);
        // The bag notes each name before it looks the value up, so after a failure lastRead() is
        // the setting the control stopped at.
        const ctl::HResult hr = instance->readProperties(&bag);
        if (hr != ctl::kOk)
            reportLayoutProblem(form, site->name,
                QStringLiteral("the stored setting \"%1\" cannot be used (%2); the settings "
                               "before it were applied.")
                    .arg(bag.lastRead(), hresultText(hr)));
        site->storedExtentX = storedExtent(section->bag, "_extentx");
        site->storedExtentY = storedExtent(section->bag, "_extenty");
    }
    // Half an extent sizes nothing: 8493 with -1 leaves the control the size it has.
    if (site->storedExtentX >= 0 && site->storedExtentY >= 0)
        if (instance->setExtent(hmmToTwips(site->storedExtentX), hmmToTwips(site->storedExtentY)) != ctl::kOk)
            reportLayoutProblem(form, site->name, QStringLiteral("the stored size cannot be used."));
    // Shown last, with settings and size applied; a child added to a visible parent stays hidden
    // until show().
    if (QWidget *w = instance->widget())
        w->show();
    return button;
}

} // namespace platform
