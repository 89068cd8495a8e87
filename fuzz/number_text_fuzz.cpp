// Reading numbers and the general number format, with both separators.
// - reading never crashes and accepts exactly the documented decimal forms:
//   blanks, optional sign, digits with at most one separator, optional
//   exponent, blanks;
// - the general number format of any finite double reads back as the value
//   rounded to 15 significant digits.
#include "calib/number_text.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The documented forms, written out independently of the reader.
bool IsDecimalForm(const std::string& text, char separator, bool allowFraction) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i]))
        ++i, ++digits;
    if (allowFraction && i < n && text[i] == separator) {
        ++i;
        while (i < n && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (allowFraction && i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    while (i < n && IsBlank(text[i]))
        ++i;
    return i == n;
}

// The error text quotes the input, so a NUL byte in it ends the C string early.
bool HasNul(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

// Whether the digits of a documented integer form fit a signed 32-bit integer.
bool FitsInt32(const std::string& text) {
    long long magnitude = 0;
    bool negative = false;
    for (char c : text) {
        if (c == '-')
            negative = true;
        if (IsDigit(c))
            magnitude = std::min(magnitude * 10 + (c - '0'), 1LL << 40);
    }
    return negative ? magnitude <= 2147483648LL : magnitude <= 2147483647LL;
}

void CheckReading(const std::string& text, char separator) {
    const std::string sep(1, separator);
    const bool form = IsDecimalForm(text, separator, true);
    try {
        const double value = StrToFloat(text, sep);
        FUZZ_CHECK(form);
        FUZZ_CHECK(std::isfinite(value));
    } catch (const std::invalid_argument& e) {
        FUZZ_CHECK(HasNul(text) ||
                   std::strstr(e.what(), "is not a valid floating point value") != nullptr);
        // A documented form is refused only when its value does not fit a double.
        if (form) {
            std::string normal = text;
            for (char& c : normal)
                if (c == separator)
                    c = '.';
            FUZZ_CHECK(!std::isfinite(std::strtod(normal.c_str(), nullptr)) ||
                       std::strtod(normal.c_str(), nullptr) == 0.0);
        }
    }
    try {
        const std::int32_t value = StrToInt(text);
        FUZZ_CHECK(IsDecimalForm(text, separator, false));
        (void)value;
    } catch (const std::invalid_argument& e) {
        FUZZ_CHECK(HasNul(text) ||
                   std::strstr(e.what(), "is not a valid integer value") != nullptr);
        // A documented integer form is refused only when it does not fit 32 bits.
        if (IsDecimalForm(text, separator, false))
            FUZZ_CHECK(!FitsInt32(text));
    }
}

void CheckRoundTrip(double value, char separator) {
    if (!std::isfinite(value))
        return;
    const std::string sep(1, separator);
    const std::string text = FormatGeneral(value, sep);
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    const double expected = std::strtod(rounded, nullptr);
    if (!std::isfinite(expected)) {
        // Near the largest doubles the 15-digit text lies beyond them
        // (1.79769313486232E308): reading it back is refused as out of range.
        bool refused = false;
        try {
            StrToFloat(text, sep);
        } catch (const std::invalid_argument&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
        return;
    }
    const double back = StrToFloat(text, sep);
    FUZZ_CHECK(back == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckReading(text, separator);
    if (size >= 9) {
        double value;
        std::memcpy(&value, data + 1, sizeof value);
        CheckRoundTrip(value, separator);
    }
    return 0;
}
