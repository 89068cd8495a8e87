// Reading a tick label's number: either decimal mark, grouped thousands when unambiguous.
#include "axisfind/label_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

// A label is read in isolation, so the decimal mark cannot come from the
// user's locale: a chart printed elsewhere shows its own. The mark is told
// from the text alone:
//  - both ',' and '.' present: the last one is the decimal mark, the other
//    groups thousands ("1,000.5", "1.000,5");
//  - one of them several times: it groups thousands ("1,000,000");
//  - one of them once: the decimal mark ("2,5", "0.125"), except after a
//    first group of 1 to 3 digits not starting with 0 and before exactly three
//    digits ("1,000", "2.500"). That could be one thousand or one, and both
//    readings make an evenly spaced axis, so a wrong guess would give a
//    calibration off by a factor of 1000 with nothing to show it: such a label
//    is not read at all. A label with an exponent never groups.

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsMark(char c) {
    return c == ',' || c == '.';
}

// The text with the Unicode minus (U+2212) written as '-'.
std::string WithAsciiMinus(const std::string& text) {
    static constexpr std::string_view kMinus = "\xE2\x88\x92";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, kMinus.size(), kMinus) == 0) {
            out += '-';
            i += kMinus.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Digits separated by single marks: 1 to 3 digits not starting with 0, then
// groups of exactly 3.
bool IsGroupedInteger(std::string_view digits, char groupMark) {
    std::size_t start = 0;
    bool first = true;
    while (true) {
        const std::size_t end = std::min(digits.find(groupMark, start), digits.size());
        const std::size_t length = end - start;
        if (first ? (length < 1 || length > 3 || digits[start] == '0') : length != 3)
            return false;
        for (std::size_t i = start; i < end; ++i)
            if (!IsDigit(digits[i]))
                return false;
        if (end == digits.size())
            return true;
        start = end + 1;
        first = false;
    }
}

// The mantissa (digits and marks) as plain digits with at most one '.', or
// nothing when its marks are malformed or ambiguous.
std::optional<std::string> PlainMantissa(std::string_view m, bool hasExponent) {
    std::size_t commas = 0;
    std::size_t points = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (!IsMark(m[i]))
            continue;
        (m[i] == ',' ? commas : points) += 1;
        // No two marks in a row and none at the end ("5." is a stray dot more
        // often than a number).
        if (i + 1 == m.size() || IsMark(m[i + 1]))
            return std::nullopt;
    }

    std::size_t decimalAt = std::string_view::npos;
    char groupMark = 0;
    if (commas > 0 && points > 0) {
        decimalAt = m.find_last_of(",.");
        groupMark = m[decimalAt] == ',' ? '.' : ',';
        if ((groupMark == ',' ? points : commas) != 1)
            return std::nullopt;
    } else if (commas + points > 1) {
        groupMark = commas > 0 ? ',' : '.';
    } else if (commas + points == 1) {
        decimalAt = m.find_first_of(",.");
        const std::size_t fractionDigits = m.size() - decimalAt - 1;
        const bool couldGroup =
            !hasExponent && decimalAt >= 1 && decimalAt <= 3 && m[0] != '0' && fractionDigits == 3;
        if (couldGroup)
            return std::nullopt;
    }

    const std::string_view integer = m.substr(0, decimalAt);
    if (groupMark != 0 && (hasExponent || !IsGroupedInteger(integer, groupMark)))
        return std::nullopt;

    std::string plain;
    for (char c : integer)
        if (IsDigit(c))
            plain += c;
    if (decimalAt != std::string_view::npos) {
        plain += '.';
        plain += m.substr(decimalAt + 1);
    }
    return plain;
}

} // namespace

std::optional<double> ParseLabelNumber(const std::string& text) {
    const std::string t = WithAsciiMinus(text);
    std::size_t i = 0;
    std::size_t n = t.size();
    while (i < n && IsBlank(t[i]))
        ++i;
    while (n > i && IsBlank(t[n - 1]))
        --n;

    bool negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
        // Recognition sometimes sets the sign apart from the digits.
        while (i < n && IsBlank(t[i]))
            ++i;
    }

    const std::size_t mantissaStart = i;
    bool anyDigit = false;
    while (i < n && (IsDigit(t[i]) || IsMark(t[i]))) {
        anyDigit = anyDigit || IsDigit(t[i]);
        ++i;
    }
    if (!anyDigit)
        return std::nullopt;
    const std::string_view mantissa(t.data() + mantissaStart, i - mantissaStart);

    std::string exponent;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            exponent += t[i++];
        const std::size_t digitsStart = i;
        while (i < n && IsDigit(t[i]))
            exponent += t[i++];
        if (i == digitsStart)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    const std::optional<std::string> plain = PlainMantissa(mantissa, !exponent.empty());
    if (!plain)
        return std::nullopt;

    // from_chars, not strtod: the program runs under the user's locale, whose
    // decimal mark strtod would expect.
    std::string number = (negative ? "-" : "") + *plain;
    if (!exponent.empty())
        number += "e" + exponent;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
