// The one-pixel line of the picture area: which pixels it paints inside a bitmap, and its dashes.
#pragma once

#include "raster/pixel_buffer.h"

#include <cstdint>
#include <utility>

// The dash pattern of a one-pixel dashed line, counted in pixels from the
// line's start: kDashOn painted, then kDashOff left alone.
inline constexpr int kDashOn = 18;
inline constexpr int kDashOff = 6;

// Line ends may lie far outside the bitmap (a proposed axis end is wherever
// the user's numbers put it), so coordinates are wider than a pixel index.
using TLineCoord = std::int64_t;

// A one-pixel line steps along its major axis, one pixel per step, from the
// start up to but excluding the end. At step i the minor coordinate has moved
// round(i * minorDistance / majorDistance) pixels (halves away from the
// start), which is what the usual error-term walk gives. Having that as a
// formula lets the line be cut to the bitmap before walking it: a proposed
// axis end millions of pixels outside the picture costs no more than a short
// line, and the pixels inside are exactly those of the whole line.
class TThinLine {
public:
    TThinLine(TLineCoord x0, TLineCoord y0, TLineCoord x1, TLineCoord y1);

    // How many pixels the whole line has; 0 when it ends where it starts.
    TLineCoord Steps() const { return steps_; }

    // How far the minor coordinate has moved at step i.
    TLineCoord Offset(TLineCoord i) const {
        const __int128 twice = __int128(2) * i * minorDistance_ + steps_;
        return static_cast<TLineCoord>(twice / (__int128(2) * steps_));
    }

    // The steps whose pixel lies in a width x height bitmap, as [first, last];
    // first > last when none does.
    std::pair<TLineCoord, TLineCoord> StepsInside(TLineCoord width, TLineCoord height) const;

    // Calls paint(x, y, step) for the steps first..last, stepping the minor
    // coordinate by the error term rather than dividing at every pixel.
    template <class Paint> void Walk(TLineCoord first, TLineCoord last, Paint&& paint) const {
        if (first > last)
            return;
        const TLineCoord twoSteps = 2 * steps_;
        TLineCoord offset = Offset(first);
        TLineCoord remainder = static_cast<TLineCoord>(
            (__int128(2) * first * minorDistance_ + steps_) % (__int128(2) * steps_));
        for (TLineCoord i = first; i <= last; ++i) {
            const TLineCoord m = m0_ + sm_ * i;
            const TLineCoord k = k0_ + sk_ * offset;
            if (xMajor_)
                paint(m, k, i);
            else
                paint(k, m, i);
            remainder += 2 * minorDistance_;
            if (remainder >= twoSteps) {
                remainder -= twoSteps;
                ++offset;
            }
        }
    }

private:
    TLineCoord FirstStepWithOffsetAtLeast(TLineCoord lo, TLineCoord hi, TLineCoord target) const;
    TLineCoord LastStepWithOffsetAtMost(TLineCoord lo, TLineCoord hi, TLineCoord target) const;

    bool xMajor_ = true;
    TLineCoord m0_ = 0, k0_ = 0;
    TLineCoord sm_ = 1, sk_ = 0;
    TLineCoord steps_ = 0;
    TLineCoord minorDistance_ = 0;
};

// Whether the pixel at this step of a dashed line is painted.
constexpr bool IsDashOn(TLineCoord step) {
    return step % (kDashOn + kDashOff) < kDashOn;
}

// Calls visit(x, y) for every pixel, from the start onwards, that the
// one-pixel line from (x0, y0) to (x1, y1) paints inside a width x height
// bitmap; dashed leaves out the gaps of the dash pattern.
template <class Visit>
void VisitThinLine(TLineCoord x0, TLineCoord y0, TLineCoord x1, TLineCoord y1, TLineCoord width,
                   TLineCoord height, bool dashed, Visit&& visit) {
    const TThinLine line(x0, y0, x1, y1);
    if (line.Steps() == 0)
        return; // a line that ends where it starts paints nothing
    const auto [first, last] = line.StepsInside(width, height);
    line.Walk(first, last, [&](TLineCoord x, TLineCoord y, TLineCoord step) {
        if (!dashed || IsDashOn(step))
            visit(x, y);
    });
}

// Sets the pixels of that line inside target to pixel.
void DrawThinLine(const TPixelBuffer& target, TLineCoord x0, TLineCoord y0, TLineCoord x1,
                  TLineCoord y1, std::uint32_t pixel, bool dashed);
