// Rounding to an integer: to nearest, halves to even.
#pragma once

#include <cmath>
#include <cstdint>

// Every real-to-integer conversion in Mirelda goes to the nearest integer
// with exact halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// std::llrint follows the current rounding mode, which we never change from
// round-to-nearest-even; std::round would send halves away from zero.
inline std::int64_t RoundToInt64(long double v) {
    return std::llrint(v);
}

inline std::int32_t RoundToInt32(long double v) {
    return static_cast<std::int32_t>(std::llrint(v));
}
