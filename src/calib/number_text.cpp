// Numbers as text: the general number format, reading typed numbers.
#include "calib/number_text.h"

#include <bit>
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

// The decimal digits of a magnitude rounded to 15 significant digits: the
// digits without trailing zeros, and e such that magnitude = 0.d1d2... x 10^e.
struct TDigits {
    char Text[kSignificantDigits];
    int Count = 0;
    int Exponent = 0;
};

// Reads std::to_chars' scientific form d.dddddddddddddde[+-]nn.
void ReadScientific(std::string_view text, TDigits& digits) {
    const std::size_t ePos = text.find('e');
    digits.Text[0] = text[0];
    int count = 1;
    for (std::size_t i = 2; i < ePos; ++i)
        digits.Text[count++] = text[i];
    while (count > 1 && digits.Text[count - 1] == '0')
        --count;
    digits.Count = count;
    int power = 0;
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    power);
    digits.Exponent = power + 1;
}

// std::to_chars rounds the decimal digits correctly, half to even, including
// a carry into a new leading digit (9.99...e15 -> 1e16), for a double and a
// long double alike.
template <class Float> void DigitsByToChars(Float magnitude, TDigits& digits) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    ReadScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), digits);
}

constexpr std::uint64_t kPowersOfTen[19] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL};

// The same digits by exact integer arithmetic, for the magnitudes of the
// plain form (1e-4 <= magnitude < 1e15), the values of nearly every table:
// magnitude = m x 2^q exactly, so magnitude x 10^s = m x 10^s / 2^-q, with
// m x 10^s below 2^113, rounded half to even on the bits shifted out. Many
// times faster than std::to_chars with a precision. False outside that range.
bool DigitsExactly(double magnitude, TDigits& digits) {
    if (!(magnitude >= 1e-4 && magnitude < 1e15))
        return false;
    // A normal double (the range holds no other): 52 stored bits, a hidden one.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1022; // magnitude in [2^(be-1), 2^be)
    const int shift = 53 - binaryExponent; // magnitude = mantissa / 2^shift, shift >= 3
    // p = floor(log10(magnitude)), estimated from the binary exponent (78913 /
    // 2^18 is log10(2) a little low) and corrected below; the 15 digits are
    // magnitude x 10^(14 - p).
    int p = ((binaryExponent - 1) * 78913) >> 18;
    for (;;) {
        const int s = 14 - p;
        if (s < 0 || s > 18 || shift > 127)
            return false;
        const unsigned __int128 product =
            static_cast<unsigned __int128>(mantissa) * kPowersOfTen[s];
        std::uint64_t whole = static_cast<std::uint64_t>(product >> shift);
        if (whole >= kPowersOfTen[15]) {
            ++p;
            continue;
        }
        if (whole < kPowersOfTen[14]) {
            --p;
            continue;
        }
        const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (whole & 1) != 0))
            ++whole;
        int exponent = p + 1;
        if (whole == kPowersOfTen[15]) { // 9.99...95 rounds up to a new leading digit
            whole = kPowersOfTen[14];
            ++exponent;
        }
        // Two digits at a time from the right, then the trailing zeros go.
        for (int i = kSignificantDigits - 1; i > 0; i -= 2) {
            const auto pair = static_cast<unsigned>(whole % 100);
            whole /= 100;
            digits.Text[i] = static_cast<char>('0' + pair % 10);
            digits.Text[i - 1] = static_cast<char>('0' + pair / 10);
        }
        digits.Text[0] = static_cast<char>('0' + whole);
        int count = kSignificantDigits;
        while (count > 1 && digits.Text[count - 1] == '0')
            --count;
        digits.Count = count;
        digits.Exponent = exponent;
        return true;
    }
}

char* Append(char* out, std::string_view text) {
    for (const char c : text)
        *out++ = c;
    return out;
}

char* AppendZeros(char* out, int count) {
    for (int i = 0; i < count; ++i)
        *out++ = '0';
    return out;
}

// The general format's layout of the digits of a nonzero finite value.
char* Layout(char* out, bool negative, const TDigits& d, std::string_view decimalSeparator) {
    if (negative)
        *out++ = '-';
    const int count = d.Count;
    const int e = d.Exponent;
    const std::string_view digits(d.Text, static_cast<std::size_t>(count));
    if (e >= kPlainMinExponent && e <= kPlainMaxExponent) {
        if (e >= 1) {
            if (count <= e) {
                out = Append(out, digits);
                out = AppendZeros(out, e - count);
            } else {
                out = Append(out, digits.substr(0, static_cast<std::size_t>(e)));
                out = Append(out, decimalSeparator);
                out = Append(out, digits.substr(static_cast<std::size_t>(e)));
            }
        } else {
            *out++ = '0';
            out = Append(out, decimalSeparator);
            out = AppendZeros(out, -e);
            out = Append(out, digits);
        }
        return out;
    }
    *out++ = digits[0];
    if (count > 1) {
        out = Append(out, decimalSeparator);
        out = Append(out, digits.substr(1));
    }
    *out++ = 'E';
    // The power carries its own minus sign, never a plus.
    return std::to_chars(out, out + 8, e - 1).ptr;
}

// The words for values that are not numbers or are zero; nothing for others.
template <class Float> std::string_view SpecialText(Float value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Negative zero too: a value that is zero shows as the single digit 0.
    if (value == 0)
        return "0";
    return {};
}

} // namespace

char* WriteGeneral(char* out, double value, std::string_view decimalSeparator) {
    const std::string_view special = SpecialText(value);
    if (!special.empty())
        return Append(out, special);
    TDigits digits;
    const double magnitude = std::fabs(value);
    if (!DigitsExactly(magnitude, digits))
        DigitsByToChars(magnitude, digits);
    return Layout(out, value < 0, digits, decimalSeparator);
}

std::string FormatGeneral(long double value, std::string_view decimalSeparator) {
    const std::string_view special = SpecialText(value);
    if (!special.empty())
        return std::string(special);
    std::string out(kGeneralMaxChars + decimalSeparator.size(), '\0');
    char* end = nullptr;
    if (static_cast<long double>(static_cast<double>(value)) == value) {
        end = WriteGeneral(out.data(), static_cast<double>(value), decimalSeparator);
    } else {
        TDigits digits;
        DigitsByToChars(std::fabs(value), digits);
        end = Layout(out.data(), value < 0, digits, decimalSeparator);
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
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
