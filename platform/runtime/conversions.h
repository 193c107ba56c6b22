#pragma once

#include <cstdint>
#include <string>

// Number and text conversions of the runtime. Texts are 8-bit byte strings.
namespace platform {

// Str-style: one blank before a number that is not negative (" 7", "-7", " .5").
std::string StrText(std::int64_t value);
std::string StrText(double value);
// Plain: the digits alone ("7", "-7", ".5").
std::string PlainText(std::int64_t value);
std::string PlainText(double value);

// Reads a number from the start of a text. Blanks, tabs and line feeds are skipped
// wherever they stand; reading stops at the first character that cannot continue
// the number; a text that begins with no number reads 0. Accepts a sign, digits,
// a decimal point and an exponent (E or D): "1 2" and "12a" read 12. A number too
// large for a double reads as infinity (with its sign), one too small as zero; a
// value that still fits as a denormal is kept.
double Val(const std::string &text);

// Removes blanks (only blanks) from both ends.
std::string Trim(const std::string &text);
// Capitals: the small letters a to z become A to Z, every other byte is kept.
std::string UCase(const std::string &text);

// Whole part: the integer part, truncated toward zero.
double Fix(double value);

} // namespace platform
