#pragma once

#include <QString>

namespace ui {

// A file or folder of the program's own data (`path` below share/tavrin: the help,
// the translations), kept with its code and never in the pupils' folder, which the
// class may write to. Installed, the program lives in <prefix>/lib/tavrin and its
// data in <prefix>/share/tavrin; anywhere else its data is share/tavrin beside its
// code folder, as the build has it (<build>/bin, <build>/share/tavrin). No other
// place is looked at, whether or not the file is there.
QString ProgramDataPath(const QString &path);
// The program's data folder itself (share/tavrin).
QString ProgramDataFolder();

// Whether a file or folder of `root` may be read as the program's data: it and every
// folder up to `root` can be changed by no account but root and the program file's
// owner (platform::IsProtectedDataPath). Else `why` says what another account can
// change, as a start-up text to translate with CoreText.
bool IsProtectedData(const QString &root, const QString &path, QString *why);
// The same for a path in the program's data folder.
bool IsProgramData(const QString &path, QString *why);

} // namespace ui
