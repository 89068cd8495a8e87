// How many decimals a number carries, and rounding to them.
#pragma once

#include <cstdint>
#include <string_view>

// The decimals of a value that says nothing about them (zero, say): any
// other count is finer.
inline constexpr std::int32_t kNoDecimals = -100000;

// The decimals of the shortest text that reads back as v: 2 for 1.25, 0 for
// 7, -2 for 1200 (its last significant digit is the hundreds), kNoDecimals
// for zero and for values that are not finite. Trailing zeros of the text it
// was read from are lost: 1.50 counts as 1.5.
std::int32_t DecimalsOf(double v);

// The decimals of a number as typed (already known to read as a number with
// decimalSeparator): digits after the separator less the exponent, so that
// "0.50" has 2 and "1e3" has -3.
std::int32_t DecimalsOfText(std::string_view text, std::string_view decimalSeparator);

// v rounded to n decimals, ties to even; v itself when n is kNoDecimals or v
// already has no room for that many (more than 17 significant digits).
double RoundToDecimals(double v, std::int32_t n);
