// How many decimals a number carries, and rounding to them.
#include "curves/decimals.h"

#include "calib/axis_calib.h"

#include <charconv>
#include <cmath>

namespace {

// A double holds at most 17 significant decimal digits.
constexpr double kSignificantLimit = 17;
// Beyond these, 10^n is no longer a finite double.
constexpr std::int32_t kMostDecimals = 300;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::int32_t ExponentOf(std::string_view text) {
    std::int32_t exponent = 0;
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // Saturates: a typed exponent of a thousand digits only has to stay big.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        if (exponent < 100000)
            exponent = exponent * 10 + (text[i] - '0');
    return negative ? -exponent : exponent;
}

} // namespace

std::int32_t DecimalsOf(double v) {
    if (v == 0 || !std::isfinite(v))
        return kNoDecimals;
    // The shortest round-trip form, d[.ddd]e[+-]nn.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    const std::size_t point = text.find('.');
    const std::int32_t fraction =
        point == std::string_view::npos ? 0 : static_cast<std::int32_t>(e - point - 1);
    return fraction - ExponentOf(text.substr(e + 1));
}

std::int32_t DecimalsOfText(std::string_view text, std::string_view decimalSeparator) {
    std::size_t exponentAt = text.find_first_of("eE");
    if (exponentAt == std::string_view::npos)
        exponentAt = text.size();
    const std::string_view mantissa = text.substr(0, exponentAt);
    std::int32_t fraction = 0;
    const std::size_t point =
        decimalSeparator.empty() ? std::string_view::npos : mantissa.find(decimalSeparator);
    if (point != std::string_view::npos)
        for (char c : mantissa.substr(point + decimalSeparator.size()))
            fraction += IsDigit(c) ? 1 : 0;
    const std::int32_t exponent =
        exponentAt < text.size() ? ExponentOf(text.substr(exponentAt + 1)) : 0;
    return fraction - exponent;
}

double RoundToDecimals(double v, std::int32_t n) {
    if (n == kNoDecimals || !std::isfinite(v) || n > kMostDecimals || n < -kMostDecimals)
        return v;
    // |v| < 2^(ilogb(v) + 1): below 10^17 once scaled, v has room for n decimals.
    if (v != 0 && (std::ilogb(v) + 1) * std::log10(2.0) + n >= kSignificantLimit)
        return v;
    return RoundDec(n, v);
}
