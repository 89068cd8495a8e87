// The colour range: its limits, the colour test, the gradient bar.
#include "colorscan/color_range.h"

#include "calib/rounding.h"

#include <algorithm>

namespace {

std::uint8_t ByteOf(TColor c, int index) {
    return static_cast<std::uint8_t>((c >> (8 * index)) & 0xFFu);
}

bool Between(std::uint8_t v, std::uint8_t a, std::uint8_t b) {
    return std::min(a, b) <= v && v <= std::max(a, b);
}

// One channel of the gradient: the signed step from a to b scaled by frac,
// rounded half to even; only the low 8 bits are kept, so a fraction outside
// 0..1 wraps instead of saturating.
std::uint32_t Blend(std::uint8_t a, std::uint8_t b, double frac) {
    const long double value =
        static_cast<long double>(int{b} - int{a}) * static_cast<long double>(frac) + a;
    return static_cast<std::uint32_t>(RoundToInt64(value)) & 0xFFu;
}

} // namespace

TColorRange::TColorRange(TColor ClrA, TColor ClrB, TBarCanvas* imgColorRangeBar)
    : imgClrBar(imgColorRangeBar) {
    SetColorA(ClrA);
    SetColorB(ClrB);
}

void TColorRange::SetColorA(TColor ColorA) {
    Ra = ByteOf(ColorA, 0);
    Ga = ByteOf(ColorA, 1);
    Ba = ByteOf(ColorA, 2);
    DrawClrBar();
}

void TColorRange::SetColorB(TColor ColorB) {
    Rb = ByteOf(ColorB, 0);
    Gb = ByteOf(ColorB, 1);
    Bb = ByteOf(ColorB, 2);
    DrawClrBar();
}

TColor TColorRange::ColorA() const {
    return Ra + 256u * Ga + 65536u * Ba;
}

TColor TColorRange::ColorB() const {
    return Rb + 256u * Gb + 65536u * Bb;
}

bool TColorRange::IsInsideRange(TColor Color) const {
    return Between(ByteOf(Color, 0), Ra, Rb) && Between(ByteOf(Color, 1), Ga, Gb) &&
           Between(ByteOf(Color, 2), Ba, Bb);
}

TColor TColorRange::FracToClr(double frac) const {
    return Blend(Ra, Rb, frac) + 256u * Blend(Ga, Gb, frac) + 65536u * Blend(Ba, Bb, frac);
}

void TColorRange::DrawClrBar() {
    if (imgClrBar != nullptr)
        DrawClrBar(*imgClrBar);
}

void TColorRange::DrawClrBar(TBarCanvas& bar) const {
    const std::int32_t w = bar.Width();
    for (std::int32_t i = 0; i < w; ++i) {
        // A bar one column wide has no way from A to B: it shows A rather
        // than dividing by zero.
        const double frac = w > 1 ? static_cast<double>(i) / static_cast<double>(w - 1) : 0.0;
        bar.FillColumn(i, FracToClr(frac));
    }
    bar.Refresh();
}
