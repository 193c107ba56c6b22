#include "conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {

std::string PlainText(std::int64_t value)
{
    return std::to_string(value);
}

std::string StrText(std::int64_t value)
{
    if (value < 0)
        return PlainText(value);
    // Appended rather than inserted in front: GCC 12 at -O3 warns falsely about
    // the insertion's copy.
    std::string text(1, ' ');
    text += PlainText(value);
    return text;
}

std::string PlainText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));

    // Fifteen significant digits, as a double is shown; no leading zero before
    // the decimal point, and an exponent written "E+20".
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    if (const auto e = text.find('e'); e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        const char sign = exponent[0] == '-' ? '-' : '+';
        if (exponent[0] == '-' || exponent[0] == '+')
            exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.erase(0, 1);
        if (exponent.size() < 2) {
            std::string padded(1, '0');
            padded += exponent;
            exponent = padded;
        }
        text = mantissa + "E" + sign + exponent;
    }
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

std::string StrText(double value)
{
    const std::string plain = PlainText(value);
    return (value < 0 || std::isnan(value)) ? plain : " " + plain;
}

namespace {

// The power of ten of the leading digit of a clean number text ("[-]digits[.digits][e[-]digits]"),
// which must hold a digit other than 0: "123" gives 2, "0.05" gives -2, "5e-3" gives -3.
// Saturates instead of overflowing for absurdly long exponents.
std::int64_t decimalExponent(const std::string &number)
{
    constexpr std::int64_t Limit = std::int64_t(1) << 40;
    const std::size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    std::int64_t exponent = 0;
    if (e != std::string::npos) {
        std::size_t i = e + 1;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        for (; i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), Limit);
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t lead = mantissa.find_first_of("123456789");
    if (lead == std::string::npos)
        return 0;
    const auto lead_ = static_cast<std::int64_t>(lead);
    const auto point_ = static_cast<std::int64_t>(point);
    return exponent + (lead < point ? point_ - lead_ - 1 : point_ - lead_);
}

} // namespace

double Val(const std::string &text)
{
    // Gather the characters of the number with blanks, tabs and line feeds left
    // out, then convert that clean text in one go.
    std::string number;
    enum class Part { Sign, Whole, Fraction, ExponentSign, Exponent } part = Part::Sign;
    bool digits = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        const bool digit = c >= '0' && c <= '9';
        if (part == Part::Sign) {
            part = Part::Whole;
            if (c == '+' || c == '-') {
                number += c;
                continue;
            }
        }
        if (part == Part::Whole || part == Part::Fraction) {
            if (digit) {
                number += c;
                digits = true;
                continue;
            }
            if (c == '.' && part == Part::Whole) {
                number += c;
                part = Part::Fraction;
                continue;
            }
            if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits) {
                part = Part::ExponentSign;
                continue;
            }
            break;
        }
        if (part == Part::ExponentSign) {
            part = Part::Exponent;
            if (c == '+' || c == '-') {
                number += 'e';
                number += c;
                continue;
            }
        }
        if (part == Part::Exponent && digit) {
            if (number.find('e') == std::string::npos)
                number += 'e';
            number += c;
            continue;
        }
        break;
    }
    if (!digits)
        return 0.0;
    // An exponent mark with no digits after it counts for nothing.
    if (!number.empty() && (number.back() == '+' || number.back() == '-')) {
        number.pop_back();
        number.pop_back();
    }

    const char *first = number.data();
    if (*first == '+')
        ++first;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double, decided by the number's size: too
        // large reads as infinity, too small as zero (a value that still fits as a
        // denormal is returned by from_chars itself). The sign is kept.
        const bool negative = number[0] == '-';
        if (decimalExponent(number) > 0)
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return negative ? -0.0 : 0.0;
    }
    return value;
}

std::string Trim(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string UCase(const std::string &text)
{
    std::string result = text;
    for (char &c : result) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

double Fix(double value)
{
    return std::trunc(value);
}

} // namespace platform
