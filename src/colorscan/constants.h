// The preset colour ranges.
#pragma once

#include "colorscan/color.h"

#include <array>
#include <string_view>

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
