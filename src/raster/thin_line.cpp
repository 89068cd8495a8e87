// The one-pixel line: cutting it to the bitmap, and drawing it into a pixel buffer.
#include "raster/thin_line.h"

#include <algorithm>
#include <cstdlib>

// Reduces a line to steps along its longer axis, narrows those steps to the ones inside the
// bitmap, and writes a pixel for each that is left. The constructor fixes the axes, directions and
// distances that every later calculation reads. StepsInside cuts first by the major coordinate
// with plain arithmetic, then by the minor one with two binary searches over Offset. DrawThinLine
// passes the buffer's size and a pixel-writing callback to VisitThinLine, which does the cutting
// and walking.
TThinLine::TThinLine(TLineCoord x0, TLineCoord y0, TLineCoord x1, TLineCoord y1) {
    const TLineCoord dx = x1 - x0;
    const TLineCoord dy = y1 - y0;
    xMajor_ = std::llabs(dx) >= std::llabs(dy);
    m0_ = xMajor_ ? x0 : y0;
    k0_ = xMajor_ ? y0 : x0;
    const TLineCoord dm = xMajor_ ? dx : dy;
    const TLineCoord dk = xMajor_ ? dy : dx;
    sm_ = dm < 0 ? -1 : 1;
    sk_ = dk < 0 ? -1 : (dk > 0 ? 1 : 0);
    // The end pixel is not counted: x from 2 to 7 gives 5 steps, painting 2 to 6.
    steps_ = std::llabs(dm);
    minorDistance_ = std::llabs(dk);
}

std::pair<TLineCoord, TLineCoord> TThinLine::StepsInside(TLineCoord width,
                                                         TLineCoord height) const {
    const TLineCoord majorLimit = xMajor_ ? width : height;
    const TLineCoord minorLimit = xMajor_ ? height : width;
    TLineCoord first = 0;
    TLineCoord last = steps_ - 1;
    if (sm_ > 0) {
        first = std::max(first, -m0_);
        // With x from -10 to 20 and width 8, steps 0 to 29 shrink to 10 to 17, which are x 0 to 7.
        last = std::min(last, majorLimit - 1 - m0_);
    } else {
        first = std::max(first, m0_ - (majorLimit - 1));
        last = std::min(last, m0_);
    }
    // This also catches a line of zero steps, before Offset would divide by steps_.
    if (first > last)
        return {1, 0};
    // The offset never decreases along the line: find where it enters and
    // leaves the band of offsets that keeps the minor coordinate inside.
    TLineCoord lowOffset = 0;
    TLineCoord highOffset = 0;
    if (sk_ > 0) {
        // Solves 0 <= k0_ + offset < minorLimit for the offset: k0_ = -3 with a limit of 10 keeps
        // offsets 3 to 12.
        lowOffset = -k0_;
        highOffset = minorLimit - 1 - k0_;
    } else if (sk_ < 0) {
        lowOffset = k0_ - (minorLimit - 1);
        highOffset = k0_;
    } else {
        if (k0_ < 0 || k0_ >= minorLimit)
            return {1, 0};
        return {first, last};
    }
    // If no step reaches lowOffset, first becomes last + 1 and the second search gets an empty
    // range, so the result stays empty.
    first = FirstStepWithOffsetAtLeast(first, last, lowOffset);
    last = LastStepWithOffsetAtMost(first, last, highOffset);
    return {first, last};
}

TLineCoord TThinLine::FirstStepWithOffsetAtLeast(TLineCoord lo, TLineCoord hi,
                                                 TLineCoord target) const {
    // Answer hi + 1 when no step reaches target.
    TLineCoord answer = hi + 1;
    while (lo <= hi) {
        const TLineCoord mid = lo + (hi - lo) / 2;
        if (Offset(mid) >= target) {
            answer = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return answer;
}

TLineCoord TThinLine::LastStepWithOffsetAtMost(TLineCoord lo, TLineCoord hi,
                                               TLineCoord target) const {
    // Stays at lo - 1 when even the first step is beyond target, which the caller sees as an empty
    // range.
    TLineCoord answer = lo - 1;
    while (lo <= hi) {
        const TLineCoord mid = lo + (hi - lo) / 2;
        if (Offset(mid) <= target) {
            answer = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return answer;
}

void DrawThinLine(const TPixelBuffer& target, TLineCoord x0, TLineCoord y0, TLineCoord x1,
                  TLineCoord y1, std::uint32_t pixel, bool dashed) {
    // Line() and the index into it check no bounds; the cut to Width and Height is what keeps each
    // write inside the buffer and makes the narrowing of y harmless.
    VisitThinLine(
        x0, y0, x1, y1, target.Width, target.Height, dashed,
        [&](TLineCoord x, TLineCoord y) { target.Line(static_cast<std::int32_t>(y))[x] = pixel; });
}
