// Line centres weighed on the original's pixels, carried back into the stretched picture.
#include "colorscan/line_on_original.h"

#include <algorithm>
#include <cmath>

TLinesOnOriginal::TLinesOnOriginal(const TOriginalPixels& part, TLineColours& colours)
    : original_(part.View), stretch_(part.Stretch), colours_(colours) {
    if (stretch_.ScaleX() * stretch_.ScaleY() < 1.0)
        originalCanvas_.emplace(original_, colours_);
}

TLineHere TLinesOnOriginal::LineAt(TLineCanvas& picture, std::int32_t hx, std::int32_t hy) {
    const double sx = stretch_.ScaleX(), sy = stretch_.ScaleY();
    TLineHere here;
    TVec anchor, along;
    double width = 0.0, slack = 0.0;
    if (originalCanvas_) {
        const TLineHere there =
            ::LineAt(*originalCanvas_, stretch_.TakenX(hx), stretch_.TakenY(hy));
        if (!there.IsLine)
            return there;
        here = {
            true, {stretch_.ToAreaX(there.Centre.X), stretch_.ToAreaY(there.Centre.Y)}, {}, 0.0};
        anchor = {stretch_.ToOriginalX(hx), stretch_.ToOriginalY(hy)};
        along = there.Along;
        width = there.Width;
        slack = 1.0;
    } else {
        here = ::LineAt(picture, hx, hy);
        if (!here.IsLine)
            return here;
        anchor = {stretch_.ToOriginalX(here.Centre.X), stretch_.ToOriginalY(here.Centre.Y)};
        // Directions and widths across change with the two axes' factors.
        const double norm = std::hypot(here.Along.X * sx, here.Along.Y * sy);
        along = {here.Along.X * sx / norm, here.Along.Y * sy / norm};
        width = here.Width * sx * sy / norm;
        // The stretched picture leaves its centre within half an area pixel
        // of the line's, and the original's grid within half its own.
        slack = 0.5 * std::max(sx, sy) + 0.5;
    }
    if (CentreAcross(anchor, along, width, slack))
        here.Centre = {stretch_.ToAreaX(anchor.X), stretch_.ToAreaY(anchor.Y)};
    return here;
}

// Moves anchor across along to the centre of the line, the cross-section read
// straight from the original's pixels: those within a band of the anchor
// across the line, weighed by a tent of kHalfLength along it. The band first
// leaves room for how far off the anchor may be (slack), then, around the
// centre found, it is as wide as the line and its antialiased fringe; the
// pixels are read once for both, since the centre moves only across the line
// and the tent stays where it was. False when nothing there weighs.
bool TLinesOnOriginal::CentreAcross(TVec& anchor, TVec along, double width, double slack) {
    const TVec across{-along.Y, along.X};
    const double band = 0.5 * width + kBandMargin + slack;
    const double reachY = kHalfLength * std::abs(along.Y) + band * std::abs(across.Y);
    const std::int32_t top = std::max(static_cast<std::int32_t>(std::ceil(anchor.Y - reachY)), 0);
    const std::int32_t bottom =
        std::min(static_cast<std::int32_t>(std::floor(anchor.Y + reachY)), original_.Height - 1);
    // On each row only the columns within the rectangle: |a dx + b| <= limit
    // holds for dx in a slab, or for every dx or none when a is 0.
    const auto slab = [](double a, double b, double limit, double& lo, double& hi) {
        if (std::abs(a) < 1e-9) {
            if (std::abs(b) > limit)
                hi = lo - 1.0;
            return;
        }
        const double p = (-limit - b) / a, q = (limit - b) / a;
        lo = std::max(lo, std::min(p, q));
        hi = std::min(hi, std::max(p, q));
    };
    // The rows of a big original lie far apart in memory: the spans are all
    // asked for in one tight pass first, so that their reads overlap.
    spans_.clear();
    for (std::int32_t y = top; y <= bottom; ++y) {
        const double dy = y - anchor.Y;
        double lo = -anchor.X, hi = original_.Width - 1 - anchor.X;
        slab(along.X, dy * along.Y, kHalfLength, lo, hi);
        slab(across.X, dy * across.Y, band, lo, hi);
        const auto first = static_cast<std::int32_t>(std::ceil(anchor.X + lo));
        const auto last = static_cast<std::int32_t>(std::floor(anchor.X + hi));
        if (first > last)
            continue;
        spans_.push_back({y, first, last - first + 1});
        const std::uint32_t* line = original_.Line(y);
        __builtin_prefetch(line + first);
        __builtin_prefetch(line + last);
    }
    section_.clear();
    double mass = 0.0, sum = 0.0;
    for (const TSpan& span : spans_) {
        const double dy = span.Y - anchor.Y;
        const std::uint32_t* pixel = original_.Line(span.Y) + span.First;
        for (std::int32_t x = span.First; x < span.First + span.Count; ++x, ++pixel) {
            const float w = colours_.Of(*pixel).Weight;
            if (w <= 0.0f)
                continue;
            const double dx = x - anchor.X;
            const double d = dx * across.X + dy * across.Y;
            const double tent = 1.0 - std::abs(dx * along.X + dy * along.Y) / kHalfLength;
            if (tent <= 0.0 || std::abs(d) > band)
                continue;
            section_.push_back({d, tent * w});
            mass += tent * w;
            sum += tent * w * d;
        }
    }
    if (mass <= 0.0)
        return false;
    const double wide = sum / mass;
    const double narrow = 0.5 * mass / kHalfLength + kBandMargin;
    double narrowMass = 0.0, narrowSum = 0.0;
    for (const TCrossPixel& p : section_)
        if (std::abs(p.D - wide) <= narrow) {
            narrowMass += p.W;
            narrowSum += p.W * (p.D - wide);
        }
    const double shift = narrowMass > 0.0 ? wide + narrowSum / narrowMass : wide;
    anchor = {anchor.X + shift * across.X, anchor.Y + shift * across.Y};
    return true;
}
