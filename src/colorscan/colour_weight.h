// How much of a pixel is line and how much background: the weight of antialiased edges.
#pragma once

#include "calib/point.h"
#include "colorscan/color_range.h"
#include "colorscan/pixel_view.h"

#include <cstdint>

// An antialiased edge pixel mixes the line's colour L with the background G:
// c = a*L + (1 - a)*G. Its weight is that a, found by projecting c - G on
// L - G, clamped to 0..1. Pixels in range weigh 1.
class TColourWeight {
public:
    // G is the most common colour of the rectangle outside the range, L the
    // mean colour of its pixels in range. Limits is clipped to the picture.
    static TColourWeight Of(const TPixelView& picture, const TColorRange& range, TRect limits);

    TColourWeight(const TColorRange& range, std::uint32_t background, double lineR, double lineG,
                  double lineB);

    // 0 to 1; exactly 1 for a pixel in range.
    double operator()(std::uint32_t argb) const;
    bool InRange(std::uint32_t argb) const;

    std::uint32_t Background() const { return background_; }

private:
    std::uint8_t rLo_, rHi_, gLo_, gHi_, bLo_, bHi_;
    std::uint32_t background_;
    double gR_, gG_, gB_;    // the background
    double dR_, dG_, dB_;    // line minus background
    double invNorm2_ = 0.0;  // 1 / |line - background|^2, 0 when they are the same
};
