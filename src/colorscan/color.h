// TColor, the empty colour of the overlays and the one conversion to and from picture pixels.
#pragma once

#include <cstdint>

// A colour laid out as 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

// The colour that the two overlay layers show as transparent.
inline constexpr TColor kEmptyColor = 1;

// The one conversion between TColor and the 0xAARRGGBB pixels of the picture
// layers (alpha is set opaque; the high byte of a TColor is ignored). Being
// constexpr, a layer can name a colour's pixel as a constant instead of
// writing the bytes out a second time.
constexpr std::uint32_t TColorToRgb(TColor c) {
    const std::uint32_t r = c & 0xFFu;
    const std::uint32_t g = (c >> 8) & 0xFFu;
    const std::uint32_t b = (c >> 16) & 0xFFu;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

constexpr TColor RgbToTColor(std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFFu;
    const std::uint32_t g = (rgb >> 8) & 0xFFu;
    const std::uint32_t b = rgb & 0xFFu;
    return r | (g << 8) | (b << 16);
}

static_assert(TColorToRgb(kEmptyColor) == 0xFF010000u);
static_assert(TColorToRgb(0x7F123456u) == 0xFF563412u);
static_assert(RgbToTColor(0x00563412u) == 0x00123456u);
