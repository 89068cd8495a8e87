// Rounding to an integer: to nearest, halves to even.
#pragma once

#include <cmath>
#include <cstdint>

// Every real-to-integer conversion in Mirelda goes to the nearest integer
// with exact halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// std::llrint follows the current rounding mode, which we never change from
// round-to-nearest-even; std::round would send halves away from zero.
inline std::int64_t RoundToInt64(long double v) {
#if defined(__GNUC__) && defined(__x86_64__)
    // What llrintl does on x86-64 (the FPU's integer store, out-of-range
    // values giving INT64_MIN), without the call the library makes of it.
    std::int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
    return r;
#else
    return std::llrint(v);
#endif
}

inline std::int32_t RoundToInt32(long double v) {
    return static_cast<std::int32_t>(RoundToInt64(v));
}
