#pragma once

#include <QString>

namespace ui {

// A file or folder of the program's own data (`path` below share/tavrin: the help,
// the translations), kept with its code and never in the pupils' folder, which the
// class may write to. Installed, the program lives in <prefix>/lib/tavrin and its
// data in <prefix>/share/tavrin; in the build, the program lives in <build>/bin and
// its data in <build>/share/tavrin. With neither there, the installed place is
// named: where the data belongs.
QString ProgramDataPath(const QString &path);

} // namespace ui
