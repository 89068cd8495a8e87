// Numbers as text: the general number format and reading typed numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Number text as the user sees and types it. The decimal separator is the
// user's locale's and is always passed in: the core never reads a locale.

// The general number format: 15 significant digits, trailing zeros dropped,
// plain form for decimal exponents -3..15 (value = 0.d1d2... x 10^e), otherwise
// d[.ddd]E[-]n; INF, -INF or NAN for values that are not finite.
std::string FormatGeneral(long double value, std::string_view decimalSeparator);

// The most characters FormatGeneral writes besides its decimal separator
// ("-0.000" and 15 digits, or "-d", 14 digits and "E-308").
inline constexpr std::size_t kGeneralMaxChars = 24;

// FormatGeneral of a double, written at out without allocating, for the
// hundreds of thousands of cells of a table: the same characters. out has
// room for kGeneralMaxChars plus the separator; returns the end.
char* WriteGeneral(char* out, double value, std::string_view decimalSeparator);

// Reads a decimal number written with the given separator (optional blanks
// around it, optional sign, digits, optional exponent). Throws
// std::invalid_argument("'<text>' is not a valid floating point value").
double StrToFloat(std::string_view text, std::string_view decimalSeparator);

// Reads a decimal integer that fits 32 bits. Throws
// std::invalid_argument("'<text>' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);
