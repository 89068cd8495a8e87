// Floating-point operations that throw the platform's errors on division by zero, invalid
// operation, overflow.
#pragma once

#include <stdexcept>

// The floating-point failures of the calibration arithmetic, with the texts
// the error box shows.
inline constexpr const char* kZeroDivideText = "Floating point division by zero";
inline constexpr const char* kInvalidOpText = "Invalid floating point operation";
inline constexpr const char* kOverflowText = "Floating point overflow";

struct TZeroDivideError : std::domain_error {
    TZeroDivideError() : std::domain_error(kZeroDivideText) {}
};
struct TInvalidOpError : std::domain_error {
    TInvalidOpError() : std::domain_error(kInvalidOpText) {}
};
struct TOverflowError : std::overflow_error {
    TOverflowError() : std::overflow_error(kOverflowText) {}
};
