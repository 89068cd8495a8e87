// The preset colour ranges.
#pragma once

#include "colorscan/color.h"
#include "text/user_text.h"

#include <array>

// A preset's name is a text the user reads: Context and Name make its TText.
struct TColorPreset {
    const char* Context;
    const char* Name;
    TColor ColorA;
    TColor ColorB;

    TText Text() const { return {Context, Name}; }
};

// Preset colour ranges; index 0 ("Custom") keeps the colours last chosen.
inline constexpr std::array<TColorPreset, 5> ColorPresets{{
    {MIRELDA_TEXT("TColorPreset", "Custom"), 0x00640007, 0x00FFB0B8},
    {MIRELDA_TEXT("TColorPreset", "Azul"), 0x00640007, 0x00FFB0B8},
    {MIRELDA_TEXT("TColorPreset", "Verde"), 0x007DFF84, 0x00005904},
    {MIRELDA_TEXT("TColorPreset", "Vermelho"), 0x008888FF, 0x00000059},
    {MIRELDA_TEXT("TColorPreset", "Preto"), 0x00909090, 0x00000000},
}};
