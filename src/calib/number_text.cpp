// Numbers as text: the general number format, reading typed numbers.
#include "calib/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace {

constexpr int kSignificantDigits = 15;
// The plain form covers values 0.d1d2... x 10^e with e in this range.
constexpr int kPlainMinExponent = -3;
constexpr int kPlainMaxExponent = 15;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] void ThrowNotFloat(std::string_view text) {
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void ThrowNotInteger(std::string_view text) {
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid integer value");
}

// Significant digits of |value| without trailing zeros, and e such that
// |value| = 0.d1d2... x 10^e. std::to_chars rounds the decimal digits
// correctly, including a carry into a new leading digit (9.99...e15 -> 1e16).
void DecimalDigits(long double magnitude, std::string& digits, int& exponent) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    // The text is d.dddddddddddddde[+-]nn.
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = text.find('e');
    digits.assign(1, text[0]);
    digits.append(text.substr(2, ePos - 2));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int power = 0;
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    power);
    exponent = power + 1;
}

} // namespace

std::string FormatGeneral(long double value, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Negative zero too: a value that is zero shows as the single digit 0.
    if (value == 0)
        return "0";

    std::string digits;
    int e = 0;
    DecimalDigits(std::fabs(value), digits, e);

    std::string out;
    if (value < 0)
        out += '-';
    const int count = static_cast<int>(digits.size());
    if (e >= kPlainMinExponent && e <= kPlainMaxExponent) {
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
        out += std::to_string(e - 1); // carries its own minus sign, never a plus
    }
    return out;
}

double StrToFloat(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view body = TrimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-'))
        negative = body[i++] == '-';

    // Normalised copy for std::from_chars, which always reads a '.'.
    std::string normal = negative ? "-" : "";
    std::string mantissa;
    std::size_t pointAt = std::string::npos; // digits before the separator
    while (i < body.size()) {
        if (IsDigit(body[i])) {
            mantissa += body[i++];
        } else if (pointAt == std::string::npos && !decimalSeparator.empty() &&
                   body.substr(i).starts_with(decimalSeparator)) {
            pointAt = mantissa.size();
            i += decimalSeparator.size();
        } else {
            break;
        }
    }
    if (mantissa.empty())
        ThrowNotFloat(text);
    if (pointAt == std::string::npos)
        pointAt = mantissa.size();

    std::int64_t exponent = 0;
    std::string exponentText;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            exponentNegative = body[i++] == '-';
        const std::size_t firstDigit = i;
        while (i < body.size() && IsDigit(body[i])) {
            // Saturate: a huge exponent only has to stay huge.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (body[i] - '0');
            ++i;
        }
        if (i == firstDigit)
            ThrowNotFloat(text);
        if (exponentNegative)
            exponent = -exponent;
        exponentText.assign(1, 'e').append(std::to_string(exponent));
    }
    if (i != body.size())
        ThrowNotFloat(text);

    normal += pointAt == 0 ? std::string("0") : mantissa.substr(0, pointAt);
    if (pointAt < mantissa.size())
        normal.append(1, '.').append(mantissa, pointAt);
    normal += exponentText;

    double value = 0.0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range is either too big (an error) or too small for any
        // nonzero double, which reads as zero of the written sign.
        const std::size_t firstNonZero = mantissa.find_first_not_of('0');
        const std::int64_t magnitude = exponent + static_cast<std::int64_t>(pointAt) -
                                       static_cast<std::int64_t>(firstNonZero) - 1;
        if (magnitude >= 0)
            ThrowNotFloat(text);
        return negative ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != normal.data() + normal.size() ||
        std::isinf(value))
        ThrowNotFloat(text);
    return value;
}

std::int32_t StrToInt(std::string_view text) {
    const std::string_view body = TrimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-'))
        negative = body[i++] == '-';
    if (i == body.size())
        ThrowNotInteger(text);
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < body.size(); ++i) {
        if (!IsDigit(body[i]))
            ThrowNotInteger(text);
        magnitude = magnitude * 10 + (body[i] - '0');
        if (magnitude > kLimit)
            ThrowNotInteger(text);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        ThrowNotInteger(text);
    return static_cast<std::int32_t>(value);
}
