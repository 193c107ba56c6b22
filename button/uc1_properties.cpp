#include "uc1.h"

#include <QAccessible>

#include "platform/forms/common/fontobject.h"
#include "platform/forms/common/objectref.h"
#include "platform/forms/common/panel3d.h"
#include "platform/forms/common/valueconvert.h"
#include "platform/forms/control/imagebox.h"
#include "platform/forms/control/usercontrolsurface.h"
#include "uc1typeinfo.h"

// The bevel button's members as the host reaches them by id (invoke), and its
// settings kept in the host's property bag (initProperties, readProperties,
// writeProperties), both driven by the table in uc1typeinfo.h.
namespace rimbo {

using ctl::HResult;
using ctl::Value;

HResult UC1::invoke(std::int32_t memberId, ctl::InvokeKind kind, Value *args, int argc, Value *result)
{
    const MemberInfo *member = findMember(memberId);
    if (!member)
        return ctl::kMemberNotFound;
    switch (member->access) {
    case Access::Method:
        if (kind != ctl::InvokeKind::Method)
            return ctl::kMemberNotFound;
        if (argc != 0)
            return ctl::kInvalidArgument;
        if (memberId == ctl::dispid::MoveOffButton)
            MoveOffButton();
        return ctl::kOk;
    case Access::GetLet:
    case Access::GetSetRef: {
        const ctl::InvokeKind put
            = member->access == Access::GetLet ? ctl::InvokeKind::PropertyPut : ctl::InvokeKind::PropertyPutRef;
        if (kind == ctl::InvokeKind::PropertyGet) {
            if (argc != 0 || !result)
                return ctl::kInvalidArgument;
            return getMember(memberId, result);
        }
        if (kind != put)
            return ctl::kMemberNotFound;
        if (argc != 1 || !args)
            return ctl::kInvalidArgument;
        Value converted;
        const HResult hr = platform::convertValue(args[0], member->type, &converted);
        if (hr != ctl::kOk)
            return hr;
        return putMember(*member, converted);
    }
    case Access::StoredOnly: return ctl::kMemberNotFound;
    }
    return ctl::kMemberNotFound;
}

HResult UC1::getMember(std::int32_t id, Value *result)
{
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    switch (id) {
    case ctl::dispid::MouseIcon: *result = platform::pictureValue(m_surface->mouseIcon()); break;
    case ctl::dispid::MousePointer: *result = platform::int16Value(m_surface->mousePointer()); break;
    case ctl::dispid::Picture: *result = platform::pictureValue(m_image->picture()); break;
    case ctl::dispid::RoundedCorners: *result = platform::boolValue(m_panel->roundedCorners()); break;
    case ctl::dispid::Outline: *result = platform::boolValue(m_panel->outline()); break;
    case ctl::dispid::Caption: *result = platform::stringValue(m_panel->caption()); break;
    case ctl::dispid::Font: *result = platform::fontValue(m_panel->fontObject()); break;
    case ctl::dispid::Font3D: *result = platform::int32Value(m_panel->font3D()); break;
    case ctl::dispid::Enabled: *result = platform::boolValue(panelEnabled()); break;
    case ctl::dispid::ToolTipText: *result = platform::stringValue(m_panel->toolTip()); break;
    case kHelpContextEntry: *result = platform::int32Value(m_panel->helpContextId()); break;
    default: return ctl::kMemberNotFound;
    }
    return ctl::kOk;
}

// Stores a value where it lives. The setters notify the host afterwards; the
// read procedure's direct steps store without a notification.
HResult UC1::storeMember(std::int32_t id, const Value &value)
{
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    switch (id) {
    case ctl::dispid::MouseIcon: m_surface->setMouseIcon(value.picture); break;
    case ctl::dispid::MousePointer:
        if (!platform::UserControlSurface::isMousePointer(value.integer))
            return ctl::kInvalidArgument;
        m_surface->setMousePointer(static_cast<std::int16_t>(value.integer));
        break;
    case ctl::dispid::Picture: m_image->setPicture(value.picture); break;
    case ctl::dispid::RoundedCorners: m_panel->setRoundedCorners(value.boolean); break;
    case ctl::dispid::Outline: m_panel->setOutline(value.boolean); break;
    case ctl::dispid::Caption:
        m_panel->setCaption(value.string);
        updateAccessKey();
        announce(QAccessible::NameChanged);
        break;
    case ctl::dispid::Font:
        // The caption always has a font: "no object" is refused.
        if (!value.font)
            return ctl::kInvalidArgument;
        m_panel->setFontObject(value.font);
        break;
    case ctl::dispid::Font3D:
        if (!platform::Panel3D::isTextStyle(value.integer))
            return ctl::kInvalidArgument;
        m_panel->setFont3D(value.integer);
        break;
    case ctl::dispid::Enabled:
        m_panel->setPanelEnabled(value.boolean);
        // Tab passes by a button that cannot be pressed.
        if (m_surface)
            m_surface->setTabStop(value.boolean);
        announce(QAccessible::StateChanged);
        break;
    case ctl::dispid::ToolTipText:
        m_panel->setPanelToolTip(value.string);
        announce(QAccessible::DescriptionChanged);
        break;
    case kHelpContextEntry: m_panel->setHelpContextId(value.integer); break;
    default: return ctl::kMemberNotFound;
    }
    return ctl::kOk;
}

// A setter: stores the value, then notifies the host with the property's name.
HResult UC1::putMember(const MemberInfo &member, const Value &value)
{
    const HResult hr = storeMember(member.id, value);
    if (hr == ctl::kOk)
        propertyChanged(member.name);
    return hr;
}

HResult UC1::initProperties()
{
    // A new instance keeps the design-time settings of its panel and picture.
    return ctl::kOk;
}

namespace {

Value storedDefault(StoredDefault kind, ctl::IFontObject *ambient)
{
    switch (kind) {
    case StoredDefault::NoObject: return platform::pictureValue(nullptr);
    case StoredDefault::Int16Zero: return platform::int16Value(0);
    case StoredDefault::True: return platform::boolValue(true);
    case StoredDefault::False: return platform::boolValue(false);
    case StoredDefault::EmptyString: return platform::stringValue(QString());
    case StoredDefault::AmbientFont: return platform::fontValue(ambient);
    }
    return {};
}

} // namespace

platform::ObjectRef<ctl::IFontObject> UC1::ambientFont() const
{
    return platform::ObjectRef<ctl::IFontObject>::adopt(m_site ? m_site->ambientFont() : nullptr);
}

// Each step reads one entry, in the order of the stored settings' read steps; a
// value that cannot be converted or is refused by its setter stops the procedure
// with that error, and the steps before it stay applied.
HResult UC1::readProperties(ctl::IPropertyBag *bag)
{
    if (!bag)
        return ctl::kInvalidArgument;
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    for (int step = 1; step <= kStoredCount; ++step) {
        const MemberInfo &entry = *storedAtStep(step, false);
        // The ambient font is fetched just before its entry is read.
        platform::ObjectRef<ctl::IFontObject> ambient;
        if (entry.stored.defaultValue == StoredDefault::AmbientFont) {
            ambient = ambientFont();
            if (!ambient)
                ambient = platform::ObjectRef<ctl::IFontObject>::adopt(platform::StdFont::create());
        }
        Value stored;
        HResult hr = bag->readProperty(QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size())), stored,
            storedDefault(entry.stored.defaultValue, ambient.get()));
        if (hr != ctl::kOk)
            return hr;
        Value value;
        hr = platform::convertValue(stored, entry.stored.type, &value);
        if (hr != ctl::kOk)
            return hr;
        hr = entry.stored.apply == Apply::Setter ? putMember(entry, value) : storeMember(entry.id, value);
        if (hr != ctl::kOk)
            return hr;
    }
    return ctl::kOk;
}

// Each step writes the current value with its default, in the order of the
// stored settings' write steps.
HResult UC1::writeProperties(ctl::IPropertyBag *bag)
{
    if (!bag)
        return ctl::kInvalidArgument;
    if (!m_surface || !m_panel || !m_image)
        return ctl::kFail;
    for (int step = 1; step <= kStoredCount; ++step) {
        const MemberInfo &entry = *storedAtStep(step, true);
        Value current;
        HResult hr = getMember(entry.id, &current);
        if (hr != ctl::kOk)
            return hr;
        // Written in the stored type: Font3D and the help id as 32-bit values.
        Value written;
        hr = platform::convertValue(current, entry.stored.type, &written);
        if (hr != ctl::kOk)
            return hr;
        const auto ambient = entry.stored.defaultValue == StoredDefault::AmbientFont
            ? ambientFont()
            : platform::ObjectRef<ctl::IFontObject>();
        hr = bag->writeProperty(QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size())), written,
            storedDefault(entry.stored.defaultValue, ambient.get()));
        if (hr != ctl::kOk)
            return hr;
    }
    return ctl::kOk;
}

} // namespace rimbo
