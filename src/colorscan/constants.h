#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A colour laid out as 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

// The colour that the two overlay layers show as transparent.
inline constexpr TColor kEmptyColor = 1;

struct TColorPreset {
    std::string_view Name;
    TColor ColorA;
    TColor ColorB;
};

// Preset colour ranges; index 0 ("Custom") keeps the colours last chosen.
inline constexpr std::array<TColorPreset, 5> ColorPresets{{
    {"Custom", 0x00640007, 0x00FFB0B8},
    {"Azul", 0x00640007, 0x00FFB0B8},
    {"Verde", 0x007DFF84, 0x00005904},
    {"Vermelho", 0x008888FF, 0x00000059},
    {"Preto", 0x00909090, 0x00000000},
}};

// The one conversion between TColor and the 0xAARRGGBB pixels of the picture
// layers (alpha is set opaque; the high byte of a TColor is ignored).
std::uint32_t TColorToRgb(TColor c);
TColor RgbToTColor(std::uint32_t rgb);
