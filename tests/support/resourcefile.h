#pragma once

#include <cstdint>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

namespace platform {

// Resources embedded in a control library: one blob in the ELF section
// ".tavrin.rsrc", read from the library file on disk (nothing is exported for
// them). Blob layout, integers little-endian:
//   "TVRSRC1\0", u32 count, then count times:
//   u32 type length, type (ASCII), u32 id, u32 data length, data.
// Standard types are spelled "BITMAP" (a device-independent bitmap without file
// header) and "VERSION" (the version block, "Key = value" lines).
inline constexpr char ResourceSectionName[] = ".tavrin.rsrc";
inline constexpr char ResourceMagic[] = "TVRSRC1"; // 8 bytes with its terminator
inline constexpr char BitmapResourceType[] = "BITMAP";
inline constexpr char VersionResourceType[] = "VERSION";

struct Resource {
    QString type;
    std::uint32_t id = 0;
    QByteArray data;
};

bool parseResourceBlob(const QByteArray &blob, QList<Resource> *resources, QString *error = nullptr);
// Reads the resources section of an ELF file (64-bit, little-endian).
bool readResources(const QString &libraryPath, QList<Resource> *resources, QString *error = nullptr);
bool readResource(
    const QString &libraryPath, const QString &type, std::uint32_t id, QByteArray *data, QString *error = nullptr);

// A "BITMAP" resource as an image (null when the data is not a bitmap).
QImage bitmapResourceImage(const QByteArray &dib);
// A "VERSION" resource's entries.
QMap<QString, QString> parseVersionResource(const QByteArray &data);

} // namespace platform
