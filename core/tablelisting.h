#pragma once

#include <string>
#include <vector>

#include "sharedstate.h"

namespace core {

// "3 x Table " or "3 / Table " (with the trailing blank).
std::string TableCaption(Flag mode, const std::string &itemText);
// Rows k = 1..count of the times or division table of the item text "1".."20".
std::vector<std::string> TableRows(Flag mode, const std::string &itemText, int count);

} // namespace core
