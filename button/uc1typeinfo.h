#pragma once

#include <cstdint>
#include <string_view>

#include "platform/controlapi.h"

// The type information of the Project1 library: the one table from which both the
// dispatch by member id and the embedded type library are made.
namespace rimbo {

enum class Access : std::uint8_t { Method, GetLet, GetSetRef };

// Type names in the type library: "i16", "i32", "bool", "str", "single", the
// standard objects "stdole.Picture" and "stdole.Font", and "Threed#0", the first
// type of the 3D panel's library (its text-style enumeration).
struct MemberInfo {
    std::string_view name;
    std::int32_t id;
    Access access;
    ctl::Value::Type type;
    std::string_view typeName;
    std::string_view description;
};

struct ParamInfo {
    std::string_view name;
    ctl::Value::Type type;
    std::string_view typeName;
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
inline constexpr ctl::Guid LIBID_stdole{0x00020430, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr ImportInfo kImports[] = {
    {"stdole", LIBID_stdole, 2, 0},
    {"Threed", ctl::LIBID_Threed, 1, 0},
};

using T = ctl::Value::Type;

// Members of _UC1 in interface order.
inline constexpr MemberInfo kMembers[] = {
    {"MoveOffButton", ctl::dispid::MoveOffButton, Access::Method, T::Empty, "", ""},
    {"MouseIcon", ctl::dispid::MouseIcon, Access::GetSetRef, T::Picture, "stdole.Picture",
     "Sets a custom mouse icon."},
    {"MousePointer", ctl::dispid::MousePointer, Access::GetLet, T::Int16, "i16",
     "Returns/sets the type of mouse pointer displayed when over part of an object."},
    {"Picture", ctl::dispid::Picture, Access::GetSetRef, T::Picture, "stdole.Picture",
     "Returns/sets a graphic to be displayed in a control."},
    {"RoundedCorners", ctl::dispid::RoundedCorners, Access::GetLet, T::Bool, "bool",
     "Determines whether a control is displayed with rounded corners."},
    {"Outline", ctl::dispid::Outline, Access::GetLet, T::Bool, "bool",
     "Determines whether a 1-pixel black border is displayed around a control's outer edge."},
    {"Caption", ctl::dispid::Caption, Access::GetLet, T::String, "str",
     "Returns/sets the text displayed in an object's title bar or below an object's icon."},
    {"Font", ctl::dispid::Font, Access::GetSetRef, T::Font, "stdole.Font",
     "Returns/sets the font of the caption; the object is shared, not copied."},
    {"Font3D", ctl::dispid::Font3D, Access::GetLet, T::Int32, "Threed#0",
     "Determines the three-dimensional style of a control's text."},
    {"Enabled", ctl::dispid::Enabled, Access::GetLet, T::Bool, "bool",
     "Returns/sets a value that determines whether an object can respond to user-generated events."},
    {"ToolTipText", ctl::dispid::ToolTipText, Access::GetLet, T::String, "str",
     "Returns/sets the text displayed when the mouse is paused over the control."},
};

inline constexpr ParamInfo kMouseParams[4] = {
    {"Button", T::Int16, "i16"}, {"Shift", T::Int16, "i16"}, {"X", T::Single, "single"}, {"Y", T::Single, "single"}};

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

} // namespace rimbo
