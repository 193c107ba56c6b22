#pragma once

// The binary contract between a control host (the program's forms runtime) and a
// control library loaded at run time. Only abstract interfaces, plain data and
// Qt's own value types cross it: each side runs only its own code on its own
// objects, since both carry a private copy of the platform layer.

#include <cstdint>

#include <QImage>
#include <QString>

class QWidget;

namespace ctl {

using HResult = std::int32_t;
inline constexpr HResult kOk = 0;
inline constexpr HResult kFalse = 1; // "no" where a yes/no is asked
inline constexpr HResult kFail = -1;
inline constexpr HResult kNoInterface = -2;
inline constexpr HResult kClassNotAvailable = -3;
inline constexpr HResult kMemberNotFound = -4;
inline constexpr HResult kTypeMismatch = -5; // the runtime's conversion error
inline constexpr HResult kInvalidArgument = -6;

struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
    friend constexpr bool operator==(const Guid &, const Guid &) = default;
};

// Identifiers of the bevel button's type library, class and interfaces.
inline constexpr Guid LIBID_Project1 {0x146F4623, 0xC4AC, 0x11D0, {0x87, 0xA0, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr Guid CLSID_UC1 {0x146F4621, 0xC4AC, 0x11D0, {0x87, 0xA0, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr Guid IID__UC1 {0x146F4620, 0xC4AC, 0x11D0, {0x87, 0xA0, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr Guid DIID___UC1 {0x146F4622, 0xC4AC, 0x11D0, {0x87, 0xA0, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// The 3D panel's type library, referred to for the text-style enumeration.
inline constexpr Guid LIBID_Threed {0x0BA686C6, 0xF7D3, 0x101A, {0x99, 0x3E, 0x00, 0x00, 0xC0, 0xEF, 0x6F, 0x5E}};
inline constexpr char ProgId_UC1[] = "Project1.UC1";

// Member ids of _UC1.
namespace dispid {
inline constexpr std::int32_t MoveOffButton = 0x60030009;
inline constexpr std::int32_t MouseIcon = 0x68030008;
inline constexpr std::int32_t MousePointer = 0x68030007;
inline constexpr std::int32_t Picture = 0x68030006;
inline constexpr std::int32_t RoundedCorners = 0x68030005;
inline constexpr std::int32_t Outline = 0x68030004;
inline constexpr std::int32_t Caption = 0x68030003;
inline constexpr std::int32_t Font = -512;
inline constexpr std::int32_t Font3D = 0x68030002;
inline constexpr std::int32_t Enabled = 0x68030001;
inline constexpr std::int32_t ToolTipText = 0x68030000;
} // namespace dispid

// Event numbers of __UC1.
namespace eventid {
inline constexpr std::int32_t Click = 1;
inline constexpr std::int32_t DblClick = 2;
inline constexpr std::int32_t KeyDown = 3;
inline constexpr std::int32_t KeyPress = 4;
inline constexpr std::int32_t KeyUp = 5;
inline constexpr std::int32_t MouseDown = 6;
inline constexpr std::int32_t MouseMove = 7;
inline constexpr std::int32_t MouseUp = 8;
} // namespace eventid

// Reference counting: an object lives while it holds references. A receiver
// that keeps a pointer it was handed calls addRef and later release.
class IObject {
public:
    virtual void addRef() = 0;
    virtual void release() = 0;

protected:
    ~IObject() = default;
};

class IFontObject;

class IFontObserver {
public:
    virtual void fontChanged(IFontObject *font) = 0;

protected:
    ~IFontObserver() = default;
};

// A font shared by reference: whoever holds it sees every change at once.
class IFontObject : public IObject {
public:
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual double size() const = 0; // points
    virtual void setSize(double points) = 0;
    virtual std::int16_t weight() const = 0;
    virtual void setWeight(std::int16_t weight) = 0;
    virtual bool bold() const = 0;
    virtual void setBold(bool bold) = 0;
    virtual bool italic() const = 0;
    virtual void setItalic(bool italic) = 0;
    virtual bool underline() const = 0;
    virtual void setUnderline(bool underline) = 0;
    virtual bool strikethrough() const = 0;
    virtual void setStrikethrough(bool strikethrough) = 0;
    virtual std::int16_t charset() const = 0;
    virtual void setCharset(std::int16_t charset) = 0;
    virtual void addObserver(IFontObserver *observer) = 0;
    virtual void removeObserver(IFontObserver *observer) = 0;
    // A new, independent font with the same members (one reference held).
    virtual IFontObject *clone() const = 0;

protected:
    ~IFontObject() = default;
};

// A picture: an image, or none.
class IPictureObject : public IObject {
public:
    virtual QImage image() const = 0;

protected:
    ~IPictureObject() = default;
};

// A typed value crossing the boundary. Object pointers are borrowed: a receiver
// that keeps one takes its own reference.
struct Value {
    enum class Type : std::uint8_t { Empty, Int16, Int32, Bool, Single, String, Font, Picture };
    Type type = Type::Empty;
    std::int32_t integer = 0; // Int16, Int32
    bool boolean = false;
    float single = 0;
    QString string;
    IFontObject *font = nullptr;       // Font; may be null for "no object"
    IPictureObject *picture = nullptr; // Picture; may be null for "no object"
};

// A by-reference event argument: Int16 points at std::int16_t, Single at float.
struct ArgRef {
    Value::Type type;
    void *ref;
};

// The host's side of a control's events. Raised synchronously; the host may change
// any argument, and the control reads it back after the call.
class IEventSink {
public:
    virtual void invokeEvent(std::int32_t eventId, ArgRef *args, int argc) = 0;

protected:
    ~IEventSink() = default;
};

// The host's property bag; names match without regard to case. A read of a
// missing entry yields the default, a read of a present one the value as stored
// (in its own type: the reader converts it); a write of a value equal to the
// default stores nothing. Object pointers read stay owned by the bag.
class IPropertyBag {
public:
    virtual HResult readProperty(const QString &name, Value &value, const Value &defaultValue) = 0;
    virtual HResult writeProperty(const QString &name, const Value &value, const Value &defaultValue) = 0;

protected:
    ~IPropertyBag() = default;
};

// What the host offers a control it holds.
class IControlSite {
public:
    virtual QWidget *containerWidget() = 0;
    // The host's ambient font, one reference handed to the caller.
    virtual IFontObject *ambientFont() = 0;
    virtual void propertyChanged(const QString &propertyName) = 0;

protected:
    ~IControlSite() = default;
};

enum class InvokeKind : std::uint8_t { Method, PropertyGet, PropertyPut, PropertyPutRef };

class IControl : public IObject {
public:
    // The control's own surface; the host places it, the control owns it.
    virtual QWidget *widget() = 0;
    // Replaces the host's site; null detaches the control from its host, which the
    // host does before it lets go of its last reference.
    virtual void setSite(IControlSite *site) = 0;
    // Sets the control's size in twips and runs its resize rule; a size the control
    // cannot take is refused with an error and changes nothing.
    virtual HResult setExtent(int widthTwips, int heightTwips) = 0;
    virtual void setEventSink(IEventSink *sink) = 0;
    virtual HResult invoke(std::int32_t memberId, InvokeKind kind, Value *args, int argc, Value *result) = 0;
    virtual HResult initProperties() = 0;
    virtual HResult readProperties(IPropertyBag *bag) = 0;
    virtual HResult writeProperties(IPropertyBag *bag) = 0;

protected:
    ~IControl() = default;
};

class IClassFactory : public IObject {
public:
    virtual HResult createInstance(IControlSite *site, IControl **control) = 0;
    // kOk when the class's instances serve the interface of that id (their default
    // interface, or the event interface they raise their events through);
    // kNoInterface otherwise.
    virtual HResult queryInterface(const Guid &iid) = 0;

protected:
    ~IClassFactory() = default;
};

// The library's exported entry points (C linkage).
using DllGetClassObjectFn = HResult (*)(const Guid *clsid, IClassFactory **factory);
using DllCanUnloadNowFn = HResult (*)(); // kOk: may unload; kFalse: instances live
using DllRegisterServerFn = HResult (*)();
using DllUnregisterServerFn = HResult (*)();

} // namespace ctl
