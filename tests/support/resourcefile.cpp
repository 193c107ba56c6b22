#include "resourcefile.h"

#include <elf.h>

#include <cstring>

#include <QFile>

namespace platform {

namespace {

bool readU32(const QByteArray &bytes, qsizetype &pos, std::uint32_t *value)
{
    if (pos + 4 > bytes.size())
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData() + pos);
    *value
        = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
    pos += 4;
    return true;
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool parseResourceBlob(const QByteArray &blob, QList<Resource> *resources, QString *error)
{
    if (blob.size() < 12 || std::memcmp(blob.constData(), ResourceMagic, sizeof ResourceMagic) != 0)
        return fail(error, QStringLiteral("the resource data has no valid header"));
    qsizetype pos = sizeof ResourceMagic;
    std::uint32_t count = 0;
    readU32(blob, pos, &count);
    QList<Resource> result;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t typeLength = 0;
        std::uint32_t size = 0;
        Resource resource;
        if (!readU32(blob, pos, &typeLength) || pos + typeLength > blob.size())
            return fail(error, QStringLiteral("the resource data is cut short"));
        resource.type = QString::fromLatin1(blob.mid(pos, typeLength));
        pos += typeLength;
        if (!readU32(blob, pos, &resource.id) || !readU32(blob, pos, &size) || pos + size > blob.size())
            return fail(error, QStringLiteral("the resource data is cut short"));
        resource.data = blob.mid(pos, size);
        pos += size;
        result.append(resource);
    }
    *resources = result;
    return true;
}

bool readResources(const QString &libraryPath, QList<Resource> *resources, QString *error)
{
    QFile file(libraryPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    Elf64_Ehdr header;
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != sizeof header
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return fail(error, QStringLiteral("%1 is not an ELF file").arg(libraryPath));
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB
        || header.e_shentsize != sizeof(Elf64_Shdr))
        return fail(error, QStringLiteral("%1 is not a 64-bit little-endian ELF file").arg(libraryPath));

    QList<Elf64_Shdr> sections(header.e_shnum);
    if (!file.seek(static_cast<qint64>(header.e_shoff))
        || file.read(reinterpret_cast<char *>(sections.data()), qint64(sizeof(Elf64_Shdr)) * header.e_shnum)
            != qint64(sizeof(Elf64_Shdr)) * header.e_shnum
        || header.e_shstrndx >= header.e_shnum)
        return fail(error, QStringLiteral("%1 has no readable section table").arg(libraryPath));

    auto readSection = [&](const Elf64_Shdr &section, QByteArray *bytes) {
        if (section.sh_type == SHT_NOBITS || !file.seek(static_cast<qint64>(section.sh_offset)))
            return false;
        *bytes = file.read(static_cast<qint64>(section.sh_size));
        return bytes->size() == static_cast<qsizetype>(section.sh_size);
    };
    QByteArray names;
    if (!readSection(sections.at(header.e_shstrndx), &names))
        return fail(error, QStringLiteral("%1 has no readable section names").arg(libraryPath));
    for (const Elf64_Shdr &section : sections) {
        if (section.sh_name >= static_cast<Elf64_Word>(names.size()))
            continue;
        if (std::strcmp(names.constData() + section.sh_name, ResourceSectionName) != 0)
            continue;
        QByteArray blob;
        if (!readSection(section, &blob))
            return fail(error, QStringLiteral("the resources of %1 cannot be read").arg(libraryPath));
        return parseResourceBlob(blob, resources, error);
    }
    return fail(error, QStringLiteral("%1 carries no resources").arg(libraryPath));
}

bool readResource(const QString &libraryPath, const QString &type, std::uint32_t id, QByteArray *data, QString *error)
{
    QList<Resource> resources;
    if (!readResources(libraryPath, &resources, error))
        return false;
    for (const Resource &resource : resources) {
        if (resource.id == id && resource.type.compare(type, Qt::CaseInsensitive) == 0) {
            *data = resource.data;
            return true;
        }
    }
    return fail(error, QStringLiteral("%1 has no resource %2 %3").arg(libraryPath, type).arg(id));
}

QImage bitmapResourceImage(const QByteArray &dib)
{
    if (dib.size() < 40)
        return QImage();
    // A file header in front makes it a BMP file that the image reader knows.
    QByteArray file("BM");
    auto appendU32 = [&file](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    appendU32(static_cast<std::uint32_t>(14 + dib.size()));
    appendU32(0);
    appendU32(14 + 40);
    file.append(dib);
    QImage image;
    image.loadFromData(file, "BMP");
    return image;
}

QMap<QString, QString> parseVersionResource(const QByteArray &data)
{
    QMap<QString, QString> entries;
    const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            entries.insert(line.trimmed(), QString());
        else
            entries.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return entries;
}

} // namespace platform
