// How much of a pixel is line and how much background: the weight of antialiased edges.
#pragma once

#include "calib/point.h"
#include "colorscan/color_range.h"
#include "colorscan/pixel_view.h"

#include <cstdint>

// An antialiased edge pixel mixes the line's colour L with the background G:
// c = a*L + (1 - a)*G. Its weight is that a, found by projecting c - G on
// L - G, clamped to 0..1. Pixels in range weigh the same way, not 1: a pale
// edge pixel may be in range and still be mostly paper, and weighing it as
// line pulls a centre toward it (0.15 px on a 3-pixel line). A colour well off the
// segment from G to L is something else (black axes beside a blue curve),
// however far it projects toward L: its weight falls to 0 with that distance.
class TColourWeight {
public:
    // G is the most common colour of the rectangle outside the range, L the
    // mean colour of the quarter of its pixels in range farthest from G (the
    // cores of lines rather than their pale edges). Limits is clipped to the
    // picture.
    static TColourWeight Of(const TPixelView& picture, const TColorRange& range, TRect limits);

    TColourWeight(const TColorRange& range, std::uint32_t background, double lineR, double lineG,
                  double lineB);

    // 0 to 1; about 1 for the line's own colour.
    double operator()(std::uint32_t argb) const;
    bool InRange(std::uint32_t argb) const;
    // How far the colour lies from every mix of background and line, as a
    // share of the line's distance from the background: 0 for the line, the
    // background and their antialiased mixes, about 0.3 for a grey beside a
    // blue line, 0.7 for black beside it.
    double Off(std::uint32_t argb) const;

    std::uint32_t Background() const { return background_; }

private:
    // Off of a colour already taken relative to the background (r, g, b) and
    // projected (a); the line differs from the background.
    double OffAt(double r, double g, double b, double a) const;

    std::uint8_t rLo_, rHi_, gLo_, gHi_, bLo_, bHi_;
    std::uint32_t background_;
    double gR_, gG_, gB_;   // the background
    double dR_, dG_, dB_;   // line minus background
    double invNorm2_ = 0.0; // 1 / |line - background|^2, 0 when they are the same
    double norm_ = 0.0;     // |line - background|
};
