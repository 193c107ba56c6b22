// The library's resources, made at compile time from the type-information table
// and placed in their own ELF section of the library file: the type library, the
// interface ids, the toolbox bitmap and the version block. Nothing shipped reads
// them: the program finds the class through the component registry and the entry
// points, and reaches its members by the ids in controlapi.h. Only the tests read
// them from the library file (tests/button/tst_rimbo_server.cpp, with the readers
// in tests/support), to check that they describe what the library serves.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/controlapi.h"
#include "uc1typeinfo.h"

namespace rimbo {
namespace {

// Writes bytes, or only counts them when it has nowhere to write.
struct Writer {
    // Null selects counting: byte then advances size and stores nothing.
    char *out = nullptr;
    // Both the count so far and the next write position, so the counting pass and the writing pass
    // advance in the same way.
    std::size_t size = 0;

    constexpr void byte(unsigned value)
    {
        // The mask keeps the low eight bits, which lets u16 and u32 pass shifted values without
        // trimming them first.
        if (out)
            out[size] = static_cast<char>(value & 0xFF);
        ++size;
    }
    constexpr void text(std::string_view s)
    {
        for (char c : s)
            byte(static_cast<unsigned char>(c));
    }
    // Low byte first: 0x1234 is written as 34 12. Bits above the sixteenth are dropped, which u32
    // relies on for its low half.
    constexpr void u16(std::uint32_t v)
    {
        byte(v);
        byte(v >> 8);
    }
    constexpr void u32(std::uint32_t v)
    {
        u16(v);
        u16(v >> 16);
    }
    // Digits come out lowest first, so they are buffered and written backwards: -120 writes the
    // sign, stores 0, 2, 1 and writes 120. The do loop runs once even for 0, which gives "0". The
    // smallest long long must not be passed, since its negation overflows.
    constexpr void decimal(long long v)
    {
        if (v < 0) {
            byte('-');
            v = -v;
        }
        char digits[20] = {};
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0);
        while (n > 0)
            byte(static_cast<unsigned char>(digits[--n]));
    }
    // Fixed width, padded with zeros: 0x2A with four digits gives 002A. Digits above the requested
    // width are lost.
    constexpr void hex(std::uint64_t v, int digits)
    {
        for (int i = digits - 1; i >= 0; --i)
            byte(static_cast<unsigned char>("0123456789ABCDEF"[(v >> (4 * i)) & 0xF]));
    }
    constexpr void guidText(const ctl::Guid &g)
    {
        byte('{');
        hex(g.data1, 8);
        byte('-');
        hex(g.data2, 4);
        byte('-');
        hex(g.data3, 4);
        byte('-');
        for (int i = 0; i < 8; ++i) {
            // data4 is split after its second byte, which completes the usual 8-4-4-4-12 grouping.
            if (i == 2)
                byte('-');
            hex(g.data4[i], 2);
        }
        byte('}');
    }
    // The standard binary layout: data1, data2, data3 little-endian, then data4.
    constexpr void guidBinary(const ctl::Guid &g)
    {
        u32(g.data1);
        u16(g.data2);
        u16(g.data3);
        for (std::uint8_t b : g.data4)
            byte(b);
    }
};

// Writes one record: type length, type, id, data length, data. The length comes before the data,
// so body runs twice, first against a counter and then for real; it must write the same number of
// bytes both times and not depend on the position in w. For "BITMAP" the part before the data
// takes 4 + 6 + 4 + 4 = 18 bytes.
template <typename Body> constexpr void resource(Writer &w, std::string_view type, std::uint32_t id, Body body)
{
    Writer counter;
    body(counter);
    w.u32(static_cast<std::uint32_t>(type.size()));
    w.text(type);
    w.u32(id);
    w.u32(static_cast<std::uint32_t>(counter.size));
    body(w);
}

constexpr std::string_view accessText(Access access)
{
    switch (access) {
    case Access::Method:
    case Access::StoredOnly: return "";
    case Access::GetLet: return "get,let";
    case Access::GetSetRef: return "get,putref";
    }
    return "";
}

// Describes the library as lines of text, in table order: the library and its imports, then the
// interface, the event interface and the class, each of these three closed by an "end" line. Names
// and descriptions go in unescaped, so a quote or line break in a table would change the format.
constexpr void typeLibrary(Writer &w)
{
    w.text("library ");
    w.text(kLibraryName);
    w.byte(' ');
    w.guidText(ctl::LIBID_Project1);
    w.text(" version=");
    w.decimal(kLibraryVersionMajor);
    w.byte('.');
    w.decimal(kLibraryVersionMinor);
    w.text(" lcid=");
    w.decimal(kLibraryLcid);
    w.text(" helpstring=\"");
    w.text(kLibraryHelp);
    w.text("\"\n");
    for (const ImportInfo &import : kImports) {
        w.text("importlib ");
        w.text(import.name);
        w.byte(' ');
        w.guidText(import.libid);
        w.text(" version=");
        w.decimal(import.versionMajor);
        w.byte('.');
        w.decimal(import.versionMinor);
        w.byte('\n');
    }

    w.text("interface ");
    w.text(kInterfaceName);
    w.byte(' ');
    w.guidText(ctl::IID__UC1);
    w.text(" flags=dual,hidden,nonextensible,oleautomation base=stdole.IDispatch\n");
    for (const MemberInfo &member : kMembers) {
        // Such members have a row in the table but are left out of the interface's description.
        if (member.access == Access::StoredOnly)
            continue;
        const bool method = member.access == Access::Method;
        w.text(method ? "method " : "property ");
        w.text(member.name);
        w.text(" id=0x");
        // A negative id appears as its 32-bit two's complement, so -1 reads FFFFFFFF.
        w.hex(static_cast<std::uint32_t>(member.id), 8);
        if (!method) {
            w.text(" access=");
            w.text(accessText(member.access));
            w.text(" type=");
            w.text(member.typeName);
            w.text(" helpstring=\"");
            w.text(member.description);
            w.byte('"');
        }
        w.byte('\n');
    }
    w.text("end\n");

    w.text("dispinterface ");
    w.text(kEventInterfaceName);
    w.byte(' ');
    w.guidText(ctl::DIID___UC1);
    w.text(" flags=hidden,nonextensible\n");
    for (const EventInfo &event : kEvents) {
        w.text("event ");
        w.text(event.name);
        w.text(" id=");
        w.decimal(event.id);
        for (int i = 0; i < event.paramCount; ++i) {
            // The first parameter opens the list and later ones follow a comma, as in "
            // params=a:T:byref,b:U"; an event without parameters gets no list at all.
            w.text(i == 0 ? " params=" : ",");
            w.text(event.params[i].name);
            w.byte(':');
            w.text(event.params[i].typeName);
            if (event.params[i].byRef)
                w.text(":byref");
        }
        w.byte('\n');
    }
    w.text("end\n");

    w.text("coclass ");
    w.text(kClassName);
    w.byte(' ');
    w.guidText(ctl::CLSID_UC1);
    w.text(" flags=control progid=\"");
    w.text(ctl::ProgId_UC1);
    w.text("\"\n");
    w.text("default interface ");
    w.text(kInterfaceName);
    w.text("\ndefault source ");
    w.text(kEventInterfaceName);
    w.text("\nend\n");
}

// The toolbox picture: 16 x 15, 24-bit, a black 13 x 8 rectangle outline on grey.
constexpr void toolboxBitmap(Writer &w)
{
    constexpr int width = 16;
    constexpr int height = 15;
    constexpr int left = 1;
    constexpr int top = 3;
    // Both far edges are inclusive: right is 1 + 13 - 1 = 13 and bottom is 3 + 8 - 1 = 10.
    constexpr int right = left + 13 - 1;
    constexpr int bottom = top + 8 - 1;
    // Bitmap rows are rounded up to a multiple of four bytes. Sixteen pixels take 48 bytes and
    // need no padding; a width of 15 would take 45 and be padded to 48.
    constexpr int rowBytes = (width * 3 + 3) / 4 * 4;
    w.u32(40); // header size
    w.u32(width);
    w.u32(height); // positive: rows run bottom-up
    w.u16(1);      // planes
    w.u16(24);     // bits a pixel
    w.u32(0);      // no compression
    w.u32(rowBytes * height);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    for (int row = 0; row < height; ++row) {
        // The first row written is y = 14, the lowest of the picture, as the positive height
        // demands.
        const int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= left && x <= right && y >= top && y <= bottom;
            const bool edge = inside && (x == left || x == right || y == top || y == bottom);
            const unsigned level = edge ? 0 : 191;
            w.byte(level); // blue
            w.byte(level); // green
            w.byte(level); // red
        }
        for (int pad = width * 3; pad < rowBytes; ++pad)
            w.byte(0);
    }
}

// These values are literals, not derived from kLibraryVersionMajor and kLibraryVersionMinor, so a
// change to those constants does not reach this text.
constexpr void versionBlock(Writer &w)
{
    w.text("FileVersion = 1.01.0001\n"
           "ProductVersion = 1.01.0001\n"
           "FileVersionNumber = 1.1.0.1\n"
           "ProductVersionNumber = 1.1.0.1\n"
           "ProductName = Rimbo\n"
           "InternalName = rimbo\n"
           "OriginalFilename = librimbo.so\n"
           "Language = 0409\n"
           "CodePage = 04B0\n"
           "OLESelfRegister\n");
}

constexpr void allResources(Writer &w)
{
    w.text("TVRSRC1");
    w.byte(0);
    // Equals the number of resource calls below; adding or removing one means changing it too.
    w.u32(5);
    resource(w, "TYPELIB", 1, typeLibrary);
    resource(w, "_IID_UC1", 1, [](Writer &r) {
        // The length of the binary id that follows: 4 + 2 + 2 + 8 bytes.
        r.u32(16);
        r.guidBinary(ctl::IID__UC1);
    });
    resource(w, "_SRCIID_UC1", 1, [](Writer &r) {
        r.u32(16);
        r.guidBinary(ctl::DIID___UC1);
    });
    resource(w, "BITMAP", 30000, toolboxBitmap);
    resource(w, "VERSION", 1, versionBlock);
}

// The array's size must be a constant before any byte can be stored, so a first pass with no
// buffer counts what allResources writes.
constexpr std::size_t kResourcesSize = [] {
    Writer w;
    allResources(w);
    return w.size;
}();

// Repeats the same pass with a buffer of exactly the counted size; Writer does no bounds check, so
// the two passes have to agree.
constexpr std::array<char, kResourcesSize> makeResources()
{
    std::array<char, kResourcesSize> bytes {};
    Writer w {bytes.data(), 0};
    allResources(w);
    return bytes;
}

// Nothing in the code refers to this array, so "used" keeps the compiler from dropping it, and the
// section attribute lets a reader find the bytes in the file by section name.
[[gnu::section(".tavrin.rsrc"), gnu::used]] const std::array<char, kResourcesSize> resources = makeResources();

} // namespace
} // namespace rimbo
