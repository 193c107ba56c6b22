/*
 * Keeps a text file of keyed records as an ordered list in memory, where a null key marks a line
 * to be carried through unchanged. Loading fills the list, lookups and edits work on it alone, and
 * nothing reaches the disk until a save. The add and removeKeys calls wrap that whole cycle, while
 * the free functions at the end build the keys under which a class is recorded.
 */
#include "componentregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "guidtext.h"

namespace platform {

QString ComponentRegistry::defaultPath()
{
    const QByteArray overridden = qgetenv("TAVRIN_COMPONENT_REGISTRY");
    // A variable set to nothing counts as unset.
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    // A relative XDG_CONFIG_HOME is ignored, so the place never depends on the working directory.
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return config + QLatin1String("/tavrin/components");
}

ComponentRegistry::ComponentRegistry(const QString &path)
    : m_path(path)
{ }

bool ComponentRegistry::load(QString *error)
{
    // Cleared before the file is opened, so a failed load leaves no records behind.
    m_records.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Text ending in a newline splits into one empty piece too many; keeping it would add a
        // blank line with each load and save.
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        // The first separator splits the line: "a = b = c" gives key "a" and value "b = c". At
        // position 0 the key would be empty, so the line is kept verbatim.
        const qsizetype eq = line.indexOf(QLatin1String(" = "));
        // Comments and lines that are not records are kept as they are.
        if (line.startsWith(QLatin1Char('#')) || eq <= 0)
            m_records.append({QString(), line});
        else
            m_records.append({line.left(eq), line.mid(eq + 3)});
    }
    return true;
}

bool ComponentRegistry::save(QString *error) const
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray text;
    // A loaded heading has a null key and stands first, so it is not written twice.
    if (m_records.isEmpty() || !m_records.first().first.isNull())
        text = "# Tavrin component registry: registered control libraries and classes\n";
    for (const Record &record : m_records) {
        if (record.first.isNull())
            text += record.second.toUtf8() + '\n';
        else
            text += (record.first + QLatin1String(" = ") + record.second).toUtf8() + '\n';
    }
    file.write(text);
    // Also reports a failed write from above; the old file then stays in place.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// A missing key gives a null string; of duplicate keys the first wins.
QString ComponentRegistry::value(const QString &key) const
{
    for (const Record &record : m_records) {
        if (!record.first.isNull() && record.first.compare(key, Qt::CaseInsensitive) == 0)
            return record.second;
    }
    return QString();
}

bool ComponentRegistry::contains(const QString &key) const
{
    for (const Record &record : m_records) {
        if (!record.first.isNull() && record.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Changes the same first match that value() reads, keeping its place and its key's spelling.
void ComponentRegistry::setValue(const QString &key, const QString &value)
{
    for (Record &record : m_records) {
        if (!record.first.isNull() && record.first.compare(key, Qt::CaseInsensitive) == 0) {
            record.second = value;
            return;
        }
    }
    m_records.append({key, value});
}

// Drops every match, since a leftover duplicate would become the value found.
void ComponentRegistry::remove(const QString &key)
{
    m_records.removeIf([&](const Record &record) {
        return !record.first.isNull() && record.first.compare(key, Qt::CaseInsensitive) == 0;
    });
}

bool ComponentRegistry::add(const QList<Record> &records, QString *error)
{
    // Reloading discards unsaved edits; stopping on failure keeps an unreadable file from being
    // replaced by the new records alone.
    if (!load(error))
        return false;
    for (const Record &record : records)
        setValue(record.first, record.second);
    return save(error);
}

bool ComponentRegistry::removeKeys(const QList<QString> &keys, QString *error)
{
    if (!load(error))
        return false;
    for (const QString &key : keys)
        remove(key);
    return save(error);
}

QString RegistryClassKey(const ctl::Guid &clsid)
{
    return QLatin1String("clsid/") + guidToString(clsid);
}

// A separate record: removing the class key leaves this one, as keys are compared whole.
QString RegistryClassPathKey(const ctl::Guid &clsid)
{
    return RegistryClassKey(clsid) + QLatin1String("/path");
}

QString RegistryProgIdKey(const QString &progId)
{
    return QLatin1String("progid/") + progId;
}

} // namespace platform
