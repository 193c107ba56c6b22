#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/controlapi.h"
#include "platform/forms/common/objectref.h"

namespace platform {

// The forms runtime's property bag: named, typed entries kept in the order they
// were written. Names match without regard to case; a write stores the name in
// lower case. Reading a missing entry yields the default given; reading a present
// one yields it as stored (its own type; the reader converts). Writing a value
// equal to the default given stores nothing (and drops an entry of that name).
//
// Text form, one entry a line:  name = type value
// A name must read back as it was written: it is not blank, has no blanks at its
// ends, no control characters (line ends), no " = " inside, does not end in " ="
// and does not begin with "#" (a comment line in layout data). Such a name is
// refused when writing (kInvalidArgument, nothing stored), when reading
// (kInvalidArgument, the default) and in the text form (a bad line).
//   i16 -5 | i32 70000 | bool true | single 1.5 | str "text with \" and \\"
//   font "MS Sans Serif" size=8.25 weight=400 charset=0 bold=false italic=false
//        underline=false strikethrough=false   (one line)
//   picture none | picture <base64 of a PNG image>
class PropertyBag final : public ctl::IPropertyBag {
public:
    struct Entry {
        QString name;
        ctl::Value value; // object pointers kept alive by the refs below
        ObjectRef<ctl::IFontObject> font;
        ObjectRef<ctl::IPictureObject> picture;
    };

    PropertyBag() = default;
    PropertyBag(const PropertyBag &) = default;
    PropertyBag &operator=(const PropertyBag &) = default;
    virtual ~PropertyBag() = default;

    // Whether the name can be stored and read back through the text form.
    static bool isValidName(const QString &name);

    ctl::HResult readProperty(const QString &name, ctl::Value &value, const ctl::Value &defaultValue) override;
    ctl::HResult writeProperty(const QString &name, const ctl::Value &value, const ctl::Value &defaultValue) override;

    const QList<Entry> &entries() const { return m_entries; }
    bool contains(const QString &name) const;
    // The stored value, or an empty one. Object pointers are borrowed from the bag.
    ctl::Value value(const QString &name) const;
    // Stores a value under the name as given, replacing an entry of that name; a
    // name that is not valid stores nothing.
    void set(const QString &name, const ctl::Value &value);
    void remove(const QString &name);
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // The name of the entry read last, for error reports.
    QString lastRead() const { return m_lastRead; }

    // One line an entry, each ending in "\n".
    QString toText() const;
    static QString entryToText(const Entry &entry);
    // Parses one entry line into the bag; false with the reason on a bad line.
    bool parseLine(const QString &line, QString *error);

private:
    int indexOf(const QString &name) const;
    QList<Entry> m_entries;
    QString m_lastRead;
};

QString quoteText(const QString &text);

} // namespace platform
