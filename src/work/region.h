// Region arithmetic: a dragged rectangle as a region, regions within regions, and their pixels.
#pragma once

// Every width and height here is a picture's, never 0: the loaders refuse
// pictures without pixels, and the layers have the area's size.

#include "calib/point.h"
#include "colorscan/stretch.h"
#include "work/picture_source.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The part of a width x height picture that the rectangle r covers (Right and
// Bottom exclusive, either corner first), clamped to the picture, in
// fractions of the picture's width and height.
inline TRegion RegionOfRect(TRect r, std::int32_t width, std::int32_t height) {
    auto fraction = [](std::int32_t v, std::int32_t size) {
        return static_cast<double>(std::clamp(v, 0, size)) / size;
    };
    return TRegion{
        fraction(std::min(r.Left, r.Right), width), fraction(std::min(r.Top, r.Bottom), height),
        fraction(std::max(r.Left, r.Right), width), fraction(std::max(r.Top, r.Bottom), height)};
}

// The region inner, given in fractions of outer, in fractions of the whole
// picture: a crop made inside a crop. Clamped to the whole picture, so that
// rounding never reaches past its edges.
inline TRegion ComposeRegion(const TRegion& outer, const TRegion& inner) {
    const double w = outer.Right - outer.Left;
    const double h = outer.Bottom - outer.Top;
    auto clamp01 = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return TRegion{clamp01(outer.Left + inner.Left * w), clamp01(outer.Top + inner.Top * h),
                   clamp01(outer.Left + inner.Right * w), clamp01(outer.Top + inner.Bottom * h)};
}

// The pixels of a width x height picture that region covers: each edge at
// the nearest pixel border (ties to even), Right and Bottom exclusive, and at
// least one pixel either way, so that a region finer than the picture's
// pixels still takes the pixel it lies in.
inline TRect PixelRectOf(const TRegion& region, std::int32_t width, std::int32_t height) {
    auto edges = [](double from, double to, std::int32_t size, std::int32_t& lo, std::int32_t& hi) {
        lo = std::clamp(static_cast<std::int32_t>(std::nearbyint(from * size)), 0, size - 1);
        hi = std::clamp(static_cast<std::int32_t>(std::nearbyint(to * size)), lo + 1, size);
    };
    TRect r;
    edges(region.Left, region.Right, width, r.Left, r.Right);
    edges(region.Top, region.Bottom, height, r.Top, r.Bottom);
    return r;
}

// How region of a width x height original is stretched onto an area of
// areaWidth x areaHeight: its pixels, as PixelRectOf cuts them, onto the
// area's.
inline TStretch StretchOf(const TRegion& region, std::int32_t width, std::int32_t height,
                          std::int32_t areaWidth, std::int32_t areaHeight) {
    return TStretch{PixelRectOf(region, width, height), areaWidth, areaHeight};
}
