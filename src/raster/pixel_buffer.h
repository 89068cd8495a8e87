// TPixelBuffer: a writable view of a bitmap's 32-bit pixels, for the core's drawing routines.
#pragma once

#include <cstddef>
#include <cstdint>

// Writable 32-bit pixels in 0xAARRGGBB layout, the drawing counterpart of
// TPixelView: a QImage of Format_RGB32 lends its bits without a copy, and the
// lines may be padded past Width, so rows are found through BytesPerLine.
struct TPixelBuffer {
    std::uint8_t* Bits = nullptr;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::ptrdiff_t BytesPerLine = 0;

    std::uint32_t* Line(std::int32_t y) const {
        return reinterpret_cast<std::uint32_t*>(Bits + y * BytesPerLine);
    }
};
