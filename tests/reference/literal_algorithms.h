#pragma once

// The slow, word-for-word forms of algorithms whose shipped versions are
// rewritten for speed. Tests, benchmarks and fuzzers run both on the same input
// and demand the same result.

#include "calib/point_list.h"
#include "colorscan/color_range.h"
#include "colorscan/constants.h"
#include "colorscan/pixel_view.h"
#include "colorscan/rect_helpers.h"

#include <algorithm>
#include <cstdint>

namespace literal {

// The colour scan as a walk over every position: each hit asks HasPointNear,
// which walks the whole list. Same policies as the fast scan: the rectangle is
// normalised and clipped to the picture, and a dXmin below 1 counts as 1.
inline void FindPtsByColor(const TColorRange& range, const TPixelView& imgGraph, TRect Limits,
                           TPointList& PtsList, std::int32_t dXmin, std::int32_t dYmin) {
    if (imgGraph.Bits == nullptr || imgGraph.Width <= 0 || imgGraph.Height <= 0)
        return;
    const TRect n = NormRect(Limits);
    const std::int64_t left = std::max(n.Left, 0);
    const std::int64_t top = std::max(n.Top, 0);
    const std::int64_t right = std::min(n.Right, imgGraph.Width - 1);
    const std::int64_t bottom = std::min(n.Bottom, imgGraph.Height - 1);
    if (left > right || top > bottom)
        return;
    const std::int32_t dX = std::max(dXmin, 1);

    std::int64_t x = left;
    std::int64_t y = top;
    while (true) {
        const auto px = static_cast<std::int32_t>(x);
        const auto py = static_cast<std::int32_t>(y);
        if (range.IsInsideRange(RgbToTColor(imgGraph.Pixel(px, py)))) {
            if (!HasPointNear(PtsList, TPoint{px, py}, dX, dYmin))
                PtsList.AddXY(px, py);
            x += dX;
        } else {
            x += 1;
        }
        if (x > right) {
            x = left;
            y += 1;
        }
        if (y > bottom)
            break;
    }
}

// Erasing a rectangle one point at a time: delete point i and look at the same
// index again, or move on to the next.
inline std::int32_t ErasePointsInRect(TPointList& list, TRect r) {
    std::int32_t erased = 0;
    std::int32_t i = 0;
    while (i < list.Count()) {
        if (PtInRectIncl(list[i].TPoint(), r)) {
            list.Delete(i);
            ++erased;
        } else {
            ++i;
        }
    }
    return erased;
}

// Whether two lists hold the same points in the same order.
inline bool SameLists(const TPointList& a, const TPointList& b) {
    if (a.Count() != b.Count())
        return false;
    for (std::int32_t i = 0; i < a.Count(); ++i)
        if (a[i].X != b[i].X || a[i].Y != b[i].Y)
            return false;
    return true;
}

// The shipped scan and the literal one, each from its own copy of before.
struct TScanResults {
    TPointList Fast;
    TPointList Literal;
};
inline TScanResults ScanBothWays(const TColorRange& range, const TPixelView& picture, TRect limits,
                                 const TPointList& before, std::int32_t dX, std::int32_t dY) {
    TScanResults r;
    r.Fast.Copy(before);
    r.Literal.Copy(before);
    range.FindPtsByColor(picture, limits, r.Fast, dX, dY);
    FindPtsByColor(range, picture, limits, r.Literal, dX, dY);
    return r;
}

} // namespace literal
