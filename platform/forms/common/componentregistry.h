#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "platform/controlapi.h"

namespace platform {

// The per-user component registry: a small text file of "key = value" lines that
// records registered type libraries, classes and programmatic identifiers. Its
// place is $TAVRIN_COMPONENT_REGISTRY when set, else
// $XDG_CONFIG_HOME/tavrin/components, else ~/.config/tavrin/components.
// Changes are written atomically (a temporary file renamed over the old one).
class ComponentRegistry {
public:
    using Record = QPair<QString, QString>;

    static QString defaultPath();

    explicit ComponentRegistry(const QString &path = defaultPath());

    QString path() const { return m_path; }
    // Reads the file; a missing file is an empty registry. False with the reason
    // when it exists but cannot be read.
    bool load(QString *error = nullptr);
    // Writes the file atomically, creating its folder.
    bool save(QString *error = nullptr) const;

    QString value(const QString &key) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QString &value);
    void remove(const QString &key);
    const QList<Record> &records() const { return m_records; }

    // Loads, applies, saves: records added (or replaced) / removed in one step.
    bool add(const QList<Record> &records, QString *error = nullptr);
    bool removeKeys(const QList<QString> &keys, QString *error = nullptr);

private:
    QString m_path;
    QList<Record> m_records;
};

// The keys of a class's records, written by the library that registers itself and
// looked up by the host that loads it.
QString RegistryClassKey(const ctl::Guid &clsid);     // "clsid/{...}"
QString RegistryClassPathKey(const ctl::Guid &clsid); // "clsid/{...}/path"
QString RegistryProgIdKey(const QString &progId);     // "progid/Project1.UC1"

} // namespace platform
