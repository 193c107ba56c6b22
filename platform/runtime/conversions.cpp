#include "conversions.h"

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
    return value < 0 ? PlainText(value) : " " + PlainText(value);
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
        if (exponent.size() < 2)
            exponent.insert(0, "0");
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
        const bool negative = number[0] == '-';
        const bool tiny = number.find("e-") != std::string::npos;
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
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
