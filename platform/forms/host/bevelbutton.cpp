/*
 * Forwards a window's typed calls to a hosted control by member id, and turns the control's events
 * into signals. The control calls back through Private, which checks an event's arguments before
 * it passes them on. Without a control, a placeholder widget takes moves and resizes, while calls
 * meant for the control do nothing or return a failure or empty value. Saving settings puts the
 * extent beside the control's own entries.
 */
#include "bevelbutton.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include "bevelbutton_p.h"
#include "controlruntime.h"
#include "platform/forms/common/formsupport.h"
#include "platform/forms/common/valueconvert.h"
#include "propertybag.h"

Q_LOGGING_CATEGORY(lcBevelButton, "tavrin.forms.bevelbutton", QtWarningMsg)

namespace platform {

QWidget *BevelButton::Private::containerWidget()
{
    return container;
}

ctl::IFontObject *BevelButton::Private::ambientFont()
{
    return ControlRuntime::instance().createAmbientFont();
}

void BevelButton::Private::propertyChanged(const QString &propertyName)
{
    emit q->propertyChanged(propertyName);
}

namespace {

// Must hold before int16At or singleAt is used, as they cast the untyped pointers unchecked. The
// count, each type tag and each pointer have to match; a null args passes only for an empty list.
bool argsAre(const ctl::ArgRef *args, int argc, std::initializer_list<ctl::Value::Type> types)
{
    if (argc != static_cast<int>(types.size()) || (argc > 0 && !args))
        return false;
    int i = 0;
    for (ctl::Value::Type type : types) {
        if (args[i].type != type || !args[i].ref)
            return false;
        ++i;
    }
    return true;
}

// Gives a reference to the variable behind the argument, so a slot that sets keyAscii to 0 changes
// what the control reads afterwards.
std::int16_t &int16At(ctl::ArgRef *args, int i)
{
    return *static_cast<std::int16_t *>(args[i].ref);
}

float &singleAt(ctl::ArgRef *args, int i)
{
    return *static_cast<float *>(args[i].ref);
}

} // namespace

// An event with the wrong arguments is dropped without a signal or a message, and so is an unknown
// id.
void BevelButton::Private::invokeEvent(std::int32_t eventId, ctl::ArgRef *args, int argc)
{
    using T = ctl::Value::Type;
    // Deduced as an initializer_list whose array lives as long as this variable, so it can be
    // passed on below.
    const auto mouse = {T::Int16, T::Int16, T::Single, T::Single};
    switch (eventId) {
    case ctl::eventid::Click: emit q->click(); break;
    case ctl::eventid::DblClick: emit q->dblClick(); break;
    case ctl::eventid::KeyDown:
        if (argsAre(args, argc, {T::Int16, T::Int16}))
            emit q->keyDown(int16At(args, 0), int16At(args, 1));
        break;
    case ctl::eventid::KeyPress:
        if (argsAre(args, argc, {T::Int16}))
            emit q->keyPress(int16At(args, 0));
        break;
    case ctl::eventid::KeyUp:
        if (argsAre(args, argc, {T::Int16, T::Int16}))
            emit q->keyUp(int16At(args, 0), int16At(args, 1));
        break;
    case ctl::eventid::MouseDown:
        if (argsAre(args, argc, mouse))
            emit q->mouseDown(int16At(args, 0), int16At(args, 1), singleAt(args, 2), singleAt(args, 3));
        break;
    case ctl::eventid::MouseMove:
        if (argsAre(args, argc, mouse))
            emit q->mouseMove(int16At(args, 0), int16At(args, 1), singleAt(args, 2), singleAt(args, 3));
        break;
    case ctl::eventid::MouseUp:
        if (argsAre(args, argc, mouse))
            emit q->mouseUp(int16At(args, 0), int16At(args, 1), singleAt(args, 2), singleAt(args, 3));
        break;
    default: break;
    }
}

BevelButton::BevelButton(QObject *parent)
    : QObject(parent)
    , d(new Private(this))
{ }

BevelButton::~BevelButton()
{
    if (d->control) {
        // Nothing of the control is freed here but through release(); it deletes its
        // own widgets unless Qt already did so with the window.
        d->control->setEventSink(nullptr);
        // Sink and site are both cleared before release(), so the control cannot call back through
        // them into d, which is deleted below.
        d->control->setSite(nullptr);
        d->control->release();
    }
    delete d->placeholder.data();
    delete d;
}

QWidget *BevelButton::widget() const
{
    if (d->control)
        return d->control->widget();
    return d->placeholder;
}

ctl::IControl *BevelButton::control() const
{
    return d->control;
}

int BevelButton::index() const
{
    return d->index;
}

QString BevelButton::formName() const
{
    return d->form;
}

QString BevelButton::controlName() const
{
    return d->name;
}

void BevelButton::moveOffButton()
{
    if (d->control)
        d->control->invoke(ctl::dispid::MoveOffButton, ctl::InvokeKind::Method, nullptr, 0, nullptr);
}

// False also stands for no control, a failed call or a result that isn't a Bool.
bool BevelButton::isEnabled() const
{
    ctl::Value result;
    if (!d->control
        || d->control->invoke(ctl::dispid::Enabled, ctl::InvokeKind::PropertyGet, nullptr, 0, &result) != ctl::kOk)
        return false;
    return result.type == ctl::Value::Type::Bool && result.boolean;
}

void BevelButton::setEnabled(bool enabled)
{
    if (!d->control)
        return;
    ctl::Value value = boolValue(enabled);
    d->control->invoke(ctl::dispid::Enabled, ctl::InvokeKind::PropertyPut, &value, 1, nullptr);
}

ctl::IFontObject *BevelButton::font() const
{
    ctl::Value result;
    if (!d->control
        || d->control->invoke(ctl::dispid::Font, ctl::InvokeKind::PropertyGet, nullptr, 0, &result) != ctl::kOk
        || result.type != ctl::Value::Type::Font)
        return nullptr;
    return result.font;
}

QString BevelButton::caption() const
{
    ctl::Value result;
    if (!d->control
        || d->control->invoke(ctl::dispid::Caption, ctl::InvokeKind::PropertyGet, nullptr, 0, &result) != ctl::kOk)
        return QString();
    return result.string;
}

void BevelButton::retranslateCaption()
{
    if (!d->control || d->storedCaption.isEmpty())
        return;
    ctl::Value value;
    value.type = ctl::Value::Type::String;
    // Looks up the stored caption, not the current one, which may already be translated and would
    // not be found as a source text. The window's name is the context; without a translation the
    // stored caption comes back. A caption set at run time is overwritten.
    value.string = QCoreApplication::translate(d->form.toUtf8().constData(), d->storedCaption.toUtf8().constData());
    d->control->invoke(ctl::dispid::Caption, ctl::InvokeKind::PropertyPut, &value, 1, nullptr);
}

void BevelButton::moveTwips(int left, int top)
{
    if (QWidget *w = widget())
        w->move(twipsToPixels(left), twipsToPixels(top));
}

void BevelButton::resizeTwips(int width, int height)
{
    if (d->control) {
        // The control may refuse a size, so the result is tested; a placeholder is resized
        // directly.
        if (d->control->setExtent(width, height) != ctl::kOk)
            qCWarning(lcBevelButton) << "the bevel button refused the size" << width << "x" << height << "twips";
    } else if (d->placeholder) {
        d->placeholder->resize(twipsToPixels(width), twipsToPixels(height));
    }
}

ctl::HResult BevelButton::writeSettings(PropertyBag *bag) const
{
    QWidget *w = widget();
    if (!bag || !d->control || !w)
        return ctl::kFail;
    const double width = w->property("widthTwips").toDouble();
    const double height = w->property("heightTwips").toDouble();
    // Keeps the stored extent while it still matches the size, as converting back could drift:
    // 1001 hundredths of a millimetre is 567 whole twips, and 567 twips is 1000 hundredths. A
    // negative stored extent is never used.
    const int extentX
        = d->storedExtentX >= 0 && hmmToTwips(d->storedExtentX) == qRound(width) ? d->storedExtentX : twipsToHmm(width);
    const int extentY = d->storedExtentY >= 0 && hmmToTwips(d->storedExtentY) == qRound(height) ? d->storedExtentY
                                                                                                : twipsToHmm(height);
    // Set before the control writes, so the extent is in the bag even if writeProperties then
    // fails.
    bag->set(QStringLiteral("_extentx"), int32Value(extentX));
    bag->set(QStringLiteral("_extenty"), int32Value(extentY));
    return d->control->writeProperties(bag);
}

} // namespace platform
