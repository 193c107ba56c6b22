// Reading a number (Val) from arbitrary text, against a reading written out here
// from the documented rules: blanks, tabs and line feeds are skipped wherever
// they stand; a sign, digits, one decimal point, then an exponent mark E or D with
// an optional sign and digits (a mark without digits counts for nothing); reading
// stops at the first character that cannot continue the number; no digits read 0.
// The value is the nearest double (strtod), so overflow and underflow are decided
// by the value itself, not by how the text looks. Also: what PlainText writes for
// a read value reads back as that value to 15 digits.

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzsupport.h"
#include "platform/runtime/conversions.h"

namespace {

bool skipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// The number at the start of the text in strtod's form ("-12.5e+3"), or empty
// when the text begins with no digits.
std::string numberPart(const std::string &text)
{
    std::string clean;
    for (const char c : text) {
        if (!skipped(c))
            clean += c;
    }
    std::size_t i = 0;
    std::string mantissa;
    if (i < clean.size() && (clean[i] == '+' || clean[i] == '-'))
        mantissa += clean[i++];
    bool digits = false;
    while (i < clean.size() && digit(clean[i])) {
        mantissa += clean[i++];
        digits = true;
    }
    if (i < clean.size() && clean[i] == '.') {
        mantissa += clean[i++];
        while (i < clean.size() && digit(clean[i])) {
            mantissa += clean[i++];
            digits = true;
        }
    }
    if (!digits)
        return {};
    if (i < clean.size() && std::string("eEdD").find(clean[i]) != std::string::npos) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < clean.size() && (clean[j] == '+' || clean[j] == '-'))
            exponent += clean[j++];
        const std::size_t first = j;
        while (j < clean.size() && digit(clean[j]))
            exponent += clean[j++];
        if (j > first)
            mantissa += exponent;
    }
    return mantissa;
}

bool subnormalOrZero(double value)
{
    return std::fabs(value) < DBL_MIN;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const double value = platform::Val(text);
    FUZZ_CHECK(!std::isnan(value), "Val(\"%s\") is NaN", escaped(text).c_str());

    const std::string number = numberPart(text);
    double expected = 0.0;
    if (!number.empty()) {
        errno = 0;
        expected = std::strtod(number.c_str(), nullptr);
    }
    // Below the smallest normal double, a reader may give the subnormal value or
    // zero of the same sign; everything else must be the nearest double.
    if (subnormalOrZero(expected) && expected != 0.0) {
        FUZZ_CHECK(value == expected || (value == 0.0 && std::signbit(value) == std::signbit(expected)),
            "Val(\"%s\") = %.17g, expected %.17g or a zero of its sign", escaped(text).c_str(), value, expected);
    } else {
        FUZZ_CHECK(value == expected, "Val(\"%s\") = %.17g, expected %.17g (number \"%s\")", escaped(text).c_str(),
            value, expected, number.c_str());
    }

    // Blanks between the characters of a number change nothing.
    std::string spaced;
    for (const char c : text) {
        spaced += c;
        if (!skipped(c))
            spaced += " \t";
    }
    const double again = platform::Val(spaced);
    FUZZ_CHECK(again == value, "Val with blanks between the characters gives %.17g, without %.17g for \"%s\"", again,
        value, escaped(text).c_str());

    // What the program writes for a number reads back as that number, to the
    // fifteen digits it writes.
    if (std::isfinite(value) && !subnormalOrZero(value)) {
        const std::string plain = platform::PlainText(value);
        const double back = platform::Val(plain);
        FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * 1e-14, "PlainText(%.17g) = \"%s\" reads back as %.17g",
            value, plain.c_str(), back);
        const std::string str = platform::StrText(value);
        FUZZ_CHECK(
            platform::Val(str) == back, "StrText(%.17g) = \"%s\" reads differently from PlainText", value, str.c_str());
    }
    return 0;
}
