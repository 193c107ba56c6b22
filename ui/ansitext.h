#pragma once

#include <string>

#include <QString>

namespace ui {

// The practice logic keeps 8-bit (ANSI) texts; the windows show them as Latin-1.
inline QString fromAnsi(const std::string &text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

inline std::string toAnsi(const QString &text)
{
    return text.toLatin1().toStdString();
}

} // namespace ui
