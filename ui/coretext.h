#pragma once

#include <string>

#include <QString>

namespace ui {

// A text of the practice logic (marked CORE_TEXT there) in the pupil's language;
// a text without a translation is shown as it stands.
QString CoreText(const std::string &text);

// A message of several lines translated line by line: a headline the program
// wrote is translated, while a line it did not write (a system's reason, a
// path) is shown as it stands.
QString CoreMessage(const std::string &text);

} // namespace ui
