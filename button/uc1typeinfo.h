#pragma once

#include <cstdint>
#include <string_view>

#include "platform/controlapi.h"

// The type information of the Project1 library: the one table from which the
// dispatch by member id, the embedded type library, the setters' change
// notifications and the settings kept in the host's property bag are all made.
namespace rimbo {

// StoredOnly: a setting kept in the property bag that no member exposes; it is
// left out of the type library and cannot be invoked.
enum class Access : std::uint8_t { Method, GetLet, GetSetRef, StoredOnly };

// The default given for a stored setting, on writing and on reading alike.
enum class StoredDefault : std::uint8_t { NoObject, Int16Zero, True, False, EmptyString, AmbientFont };

// How a setting read from the bag takes effect: through the public setter, which
// also sends the change notification, or stored directly without a notification.
enum class Apply : std::uint8_t { Setter, Direct };

// A setting the control keeps in its host's property bag under the member's name.
// The steps number the read and the write procedures (0: not stored). The bag's
// form is fixed by the layouts already saved, so the two orders differ (Enabled
// is written before Font and read after Font3D); the bag finds entries by name,
// so neither order changes what is stored or restored.
struct StoredInfo {
    StoredDefault defaultValue = StoredDefault::NoObject;
    ctl::Value::Type type = ctl::Value::Type::Empty; // written as, and converted to on reading
    int readStep = 0;
    int writeStep = 0;
    Apply apply = Apply::Direct;
};

// Type names in the type library: "i16", "i32", "bool", "str", "single", the
// standard objects "stdole.Picture" and "stdole.Font", and "Threed#0", the first
// type of the 3D panel's library (its text-style enumeration).
// The name is also the change notification's name and the bag entry's name.
struct MemberInfo {
    std::string_view name;
    std::int32_t id;
    Access access;
    ctl::Value::Type type;
    std::string_view typeName;
    std::string_view description;
    StoredInfo stored;
};

// Every event parameter is passed by reference: a change the host's handler makes
// is seen by the control after the raise.
struct ParamInfo {
    std::string_view name;
    ctl::Value::Type type;
    std::string_view typeName;
    bool byRef = true;
};

struct EventInfo {
    std::string_view name;
    std::int32_t id;
    int paramCount;
    ParamInfo params[4];
};

struct ImportInfo {
    std::string_view name;
    ctl::Guid libid;
    int versionMajor;
    int versionMinor;
};

inline constexpr std::string_view kLibraryName = "Project1";
inline constexpr int kLibraryVersionMajor = 1;
inline constexpr int kLibraryVersionMinor = 0;
inline constexpr int kLibraryLcid = 1033;
inline constexpr std::string_view kLibraryHelp = "Project1";
inline constexpr std::string_view kClassName = "UC1";
inline constexpr std::string_view kInterfaceName = "_UC1";
inline constexpr std::string_view kEventInterfaceName = "__UC1";

// The standard OLE Automation library and the 3D panel's library.
inline constexpr ctl::Guid LIBID_stdole {0x00020430, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr ImportInfo kImports[] = {
    {"stdole", LIBID_stdole, 2, 0},
    {"Threed", ctl::LIBID_Threed, 1, 0},
};

using T = ctl::Value::Type;
using D = StoredDefault;

// The panel's context-help id has no member; this id only names its stored entry.
inline constexpr std::int32_t kHelpContextEntry = 0x7FFF0001;

// Members of _UC1 in interface order, then the stored-only settings.
inline constexpr MemberInfo kMembers[] = {
    {"MoveOffButton", ctl::dispid::MoveOffButton, Access::Method, T::Empty, "", "", {}},
    {"MouseIcon", ctl::dispid::MouseIcon, Access::GetSetRef, T::Picture, "stdole.Picture", "Sets a custom mouse icon.",
        {D::NoObject, T::Picture, 1, 1, Apply::Setter}},
    {"MousePointer", ctl::dispid::MousePointer, Access::GetLet, T::Int16, "i16",
        "Returns/sets the type of mouse pointer displayed when over part of an object.",
        {D::Int16Zero, T::Int16, 2, 2, Apply::Direct}},
    {"Picture", ctl::dispid::Picture, Access::GetSetRef, T::Picture, "stdole.Picture",
        "Returns/sets a graphic to be displayed in a control.", {D::NoObject, T::Picture, 3, 3, Apply::Setter}},
    {"RoundedCorners", ctl::dispid::RoundedCorners, Access::GetLet, T::Bool, "bool",
        "Determines whether a control is displayed with rounded corners.", {D::True, T::Bool, 4, 4, Apply::Direct}},
    {"Outline", ctl::dispid::Outline, Access::GetLet, T::Bool, "bool",
        "Determines whether a 1-pixel black border is displayed around a control's outer edge.",
        {D::False, T::Bool, 6, 6, Apply::Direct}},
    {"Caption", ctl::dispid::Caption, Access::GetLet, T::String, "str",
        "Returns/sets the text displayed in an object's title bar or below an object's icon.",
        {D::EmptyString, T::String, 7, 7, Apply::Direct}},
    {"Font", ctl::dispid::Font, Access::GetSetRef, T::Font, "stdole.Font",
        "Returns/sets the font of the caption; the object is shared, not copied.",
        {D::AmbientFont, T::Font, 8, 9, Apply::Setter}},
    // Written as a 32-bit value with a 16-bit default, as the saved layouts hold it.
    {"Font3D", ctl::dispid::Font3D, Access::GetLet, T::Int32, "Threed#0",
        "Determines the three-dimensional style of a control's text.", {D::Int16Zero, T::Int32, 9, 10, Apply::Direct}},
    {"Enabled", ctl::dispid::Enabled, Access::GetLet, T::Bool, "bool",
        "Returns/sets a value that determines whether an object can respond to user-generated events.",
        {D::True, T::Bool, 10, 8, Apply::Direct}},
    {"ToolTipText", ctl::dispid::ToolTipText, Access::GetLet, T::String, "str",
        "Returns/sets the text displayed when the mouse is paused over the control.",
        {D::EmptyString, T::String, 11, 11, Apply::Direct}},
    // Carries the panel's own help id through a save and a load unchanged.
    {"WhatsThisHelpID", kHelpContextEntry, Access::StoredOnly, T::Int32, "", "",
        {D::Int16Zero, T::Int32, 5, 5, Apply::Direct}},
};

inline constexpr int kStoredCount = 11;

inline constexpr ParamInfo kMouseParams[4]
    = {{"Button", T::Int16, "i16"}, {"Shift", T::Int16, "i16"}, {"X", T::Single, "single"}, {"Y", T::Single, "single"}};

// Events of __UC1 in order.
inline constexpr EventInfo kEvents[] = {
    {"Click", ctl::eventid::Click, 0, {}},
    {"DblClick", ctl::eventid::DblClick, 0, {}},
    {"KeyDown", ctl::eventid::KeyDown, 2, {{"KeyCode", T::Int16, "i16"}, {"Shift", T::Int16, "i16"}}},
    {"KeyPress", ctl::eventid::KeyPress, 1, {{"KeyAscii", T::Int16, "i16"}}},
    {"KeyUp", ctl::eventid::KeyUp, 2, {{"KeyCode", T::Int16, "i16"}, {"Shift", T::Int16, "i16"}}},
    {"MouseDown", ctl::eventid::MouseDown, 4, {kMouseParams[0], kMouseParams[1], kMouseParams[2], kMouseParams[3]}},
    {"MouseMove", ctl::eventid::MouseMove, 4, {kMouseParams[0], kMouseParams[1], kMouseParams[2], kMouseParams[3]}},
    {"MouseUp", ctl::eventid::MouseUp, 4, {kMouseParams[0], kMouseParams[1], kMouseParams[2], kMouseParams[3]}},
};

constexpr const MemberInfo *findMember(std::int32_t id)
{
    for (const MemberInfo &member : kMembers) {
        if (member.id == id)
            return &member;
    }
    return nullptr;
}

// The stored setting at a step of the read (or the write) procedure, 1 to kStoredCount.
constexpr const MemberInfo *storedAtStep(int step, bool writing)
{
    for (const MemberInfo &member : kMembers) {
        if ((writing ? member.stored.writeStep : member.stored.readStep) == step)
            return &member;
    }
    return nullptr;
}

// Each step of both procedures names exactly one setting.
constexpr bool stepsAreComplete()
{
    for (int step = 1; step <= kStoredCount; ++step) {
        int reads = 0;
        int writes = 0;
        for (const MemberInfo &member : kMembers) {
            reads += member.stored.readStep == step;
            writes += member.stored.writeStep == step;
        }
        if (reads != 1 || writes != 1)
            return false;
    }
    return true;
}
static_assert(stepsAreComplete());

} // namespace rimbo
