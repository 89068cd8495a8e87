// TPixelView: a read-only view of a picture's 32-bit pixels.
#pragma once

#include <cstddef>
#include <cstdint>

// A read-only view of 32-bit pixels in 0xAARRGGBB layout (a QImage of
// Format_RGB32 or ARGB32 lends its bits without a copy).
struct TPixelView {
    const std::uint8_t* Bits = nullptr;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::ptrdiff_t BytesPerLine = 0;

    const std::uint32_t* Line(std::int32_t y) const {
        return reinterpret_cast<const std::uint32_t*>(Bits + y * BytesPerLine);
    }
    std::uint32_t Pixel(std::int32_t x, std::int32_t y) const { return Line(y)[x]; }
};
