#pragma once

// The general number format as it was first written: std::to_chars on the
// long double for every value, then the layout in a std::string. The shipped
// FormatGeneral and WriteGeneral make the same characters faster; tests
// demand the same text from both.

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace literal {

inline std::string FormatGeneral(long double value, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // Significant digits of |value| without trailing zeros, and e such that
    // |value| = 0.d1d2... x 10^e.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = text.find('e');
    std::string digits(1, text[0]);
    digits.append(text.substr(2, ePos - 2));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int power = 0;
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    power);
    const int e = power + 1;

    std::string out;
    if (value < 0)
        out += '-';
    const int count = static_cast<int>(digits.size());
    if (e >= -3 && e <= 15) {
        if (e >= 1) {
            if (count <= e) {
                out += digits;
                out.append(static_cast<std::size_t>(e - count), '0');
            } else {
                out.append(digits, 0, static_cast<std::size_t>(e));
                out += decimalSeparator;
                out.append(digits, static_cast<std::size_t>(e));
            }
        } else {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-e), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += decimalSeparator;
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(e - 1);
    }
    return out;
}

} // namespace literal
