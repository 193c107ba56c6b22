#pragma once

#include <cstdint>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/controlapi.h"

namespace platform {

// A control library's type information, as carried in its "TYPELIB" resource.
// Text form, one item a line ("key=value" attributes, texts in double quotes):
//   library <name> <libid> version=<m.n> lcid=<n> helpstring="..."
//   importlib <name> <libid> version=<m.n>
//   interface <name> <iid> flags=<f,...> base=<type>
//     method <name> id=0x<hex>
//     property <name> id=0x<hex> access=get,let|get,putref type=<type> helpstring="..."
//   end
//   dispinterface <name> <iid> flags=<f,...>
//     event <name> id=<n> [params=<name>:<type>[:byref],...]
//   end
//   coclass <name> <clsid> flags=<f,...> progid="..."
//     default interface <name>
//     default source <name>
//   end
struct TypeLibrary {
    struct Import {
        QString name;
        ctl::Guid libid {};
        QString version;
    };
    struct Member {
        QString name;
        std::int32_t id = 0;
        bool method = false;
        QStringList access;
        QString type;
        QString helpString;
    };
    struct Param {
        QString name;
        QString type;
        bool byRef = false; // the handler's changes are seen by whoever raised the event
    };
    struct Event {
        QString name;
        std::int32_t id = 0;
        QList<Param> params;
    };
    struct Interface {
        QString name;
        ctl::Guid iid {};
        bool dispatchOnly = false;
        QStringList flags;
        QString base;
        QList<Member> members;
        QList<Event> events;
    };
    struct CoClass {
        QString name;
        ctl::Guid clsid {};
        QStringList flags;
        QString progId;
        QString defaultInterface;
        QString defaultSource;
    };

    QString name;
    ctl::Guid libid {};
    QString version;
    int lcid = 0;
    QString helpString;
    QList<Import> imports;
    QList<Interface> interfaces;
    QList<CoClass> coclasses;

    const Interface *findInterface(const QString &name) const;

    // False with the line and reason when the text is not a type library.
    static bool parse(const QByteArray &text, TypeLibrary *library, QString *error = nullptr);
};

} // namespace platform
