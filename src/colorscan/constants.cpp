/*
 * Swaps the red and blue bytes between TColor, red lowest, and opaque ARGB, blue lowest.
 */
#include "colorscan/constants.h"

std::uint32_t TColorToRgb(TColor c) {
    const std::uint32_t r = c & 0xFFu;
    const std::uint32_t g = (c >> 8) & 0xFFu;
    const std::uint32_t b = (c >> 16) & 0xFFu;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Any alpha is dropped: 0xFF0000FF gives 0x00FF0000.
TColor RgbToTColor(std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFFu;
    const std::uint32_t g = (rgb >> 8) & 0xFFu;
    const std::uint32_t b = rgb & 0xFFu;
    return r | (g << 8) | (b << 16);
}
