// A tick label printed as a power, 10 with a small raised exponent (10², 10⁻³).
#pragma once

#include "calib/point.h"
#include "colorscan/pixel_view.h"

#include <optional>

// The parts of a power label: the base's box and the exponent's digits' box
// (normalised, inside the picture), and whether a minus sign stands before
// the exponent's digits (a dash too short for recognition to be sure of).
struct TPowerLabel {
    TRect Base;
    TRect Exponent;
    bool NegativeExponent = false;
};

// The label in box split into a base and a raised exponent after it: glyphs
// standing on the label's baseline, then glyphs smaller than them whose feet
// are well above it. Nothing when the label is not printed so (or when the
// picture has no pixels).
std::optional<TPowerLabel> FindPowerLabel(const TPixelView& picture, TRect box);
