/*
 * Turns a table's number, given as text, into its caption and finished row texts, doing the
 * arithmetic on the value parsed from it.
 */
#include "tablelisting.h"

#include "platform/runtime/conversions.h"

namespace core {

std::string TableCaption(Flag mode, const std::string &itemText)
{
    return itemText + (mode == True ? " / Table " : " x Table ");
}

std::vector<std::string> TableRows(Flag mode, const std::string &itemText, int count)
{
    using platform::PlainText;
    using platform::Trim;
    std::vector<std::string> rows;
    const int n = static_cast<int>(platform::Fix(platform::Val(itemText)));
    // A division table needs a divisor of at least 1; the list offers 1 to 20.
    if (count < 1 || (mode == True && n < 1))
        return rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        if (mode != True) {
            // Multiplied as double, so large factors cannot overflow an int.
            const double product = static_cast<double>(k) * n;
            rows.push_back(PlainText(std::int64_t {k}) + " X " + itemText + " = " + PlainText(product));
            continue;
        }
        // The larger number is divided by the smaller, so the quotient is at least 1 and the
        // divisor never 0: in table 3, k = 2 gives "3 / 2 = 1 r 1" and k = 7 gives "7 / 3 = 2 r
        // 1".
        const int dividend = n > k ? n : k;
        const int divisor = n > k ? k : n;
        const int remainder = dividend % divisor;
        const auto quotient = static_cast<std::int64_t>(
            platform::Fix(static_cast<double>(static_cast<float>(dividend) / static_cast<float>(divisor))));
        std::string result = Trim(platform::StrText(quotient));
        // An exact division shows the quotient alone.
        if (remainder != 0)
            result += " r " + Trim(platform::StrText(std::int64_t {remainder}));
        rows.push_back(PlainText(std::int64_t {dividend}) + " / " + PlainText(std::int64_t {divisor}) + " = " + result);
    }
    return rows;
}

} // namespace core
