#pragma once

#include <QByteArray>
#include <QString>

#include "platform/controlapi.h"

namespace platform {

// "{146F4623-C4AC-11D0-87A0-444553540000}" (upper case).
QString guidToString(const ctl::Guid &guid);
// Accepts the form above, with or without braces, in either case.
bool guidFromString(const QString &text, ctl::Guid *guid);
// The standard binary layout: data1, data2, data3 little-endian, then data4.
QByteArray guidBytes(const ctl::Guid &guid);

} // namespace platform
