// The names and colours of a work's curves: what a new curve gets, and which names are refused.
#pragma once

#include "colorscan/color.h"
#include "text/user_text.h"
#include "work/curve.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A work keeps at most this many curves, and a name at most this many
// characters: a work file with more is damaged.
inline constexpr std::int32_t kMaxCurves = 100;
inline constexpr std::int32_t kMaxCurveNameChars = 100;

// The colours new curves take in turn, after the first curve's green: the
// Okabe-Ito palette, which readers with the common colour-vision
// deficiencies still tell apart (TColor, 0x00BBGGRR).
inline constexpr TColor kCurvePalette[] = {
    0x00009FE6, // orange
    0x00E9B456, // sky blue
    0x00739E00, // bluish green
    0x00005ED5, // vermilion
    0x00B27200, // blue
    0x00A779CC, // reddish purple
    0x0042E4F0, // yellow
    0x00000000, // black
};

// Throws TTextError (an std::invalid_argument) with the message the user reads when name
// cannot name a curve among curves: empty (or only spaces), too long, or
// another curve's (the curve at index except, being renamed, aside).
void CheckCurveName(const std::vector<TCurve>& curves, const std::string& name,
                    std::int32_t except = -1);

// The names offered to new curves, %1 for their number: "Curva %1". A window
// offers them in the user's language; once accepted a name is the user's
// data, kept as it is whatever the language of a later session.
TText CurveNamePattern();
// The name offered to a new work's only curve: "Curva 1" (kFirstCurveName) in
// Portuguese.
TText FirstCurveName();

// The pattern's name ("Curva N") with the smallest N above the number of
// curves that no curve has; pattern is CurveNamePattern() in the language
// shown.
std::string SuggestedCurveName(const std::vector<TCurve>& curves,
                               std::string_view pattern = CurveNamePattern().Source);

// A new curve named name, no points, in the first palette colour no curve
// has (in turn once all are taken), scanning as like scans but with no last
// scan of its own.
TCurve NewCurve(const std::vector<TCurve>& curves, std::string name, const TCurve& like);
