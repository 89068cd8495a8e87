// Colour-scan hits moved from the edge of their line to its centre, to a fraction of a pixel.
#include "colorscan/colour_weight.h"
#include "colorscan/kept_centres.h"
#include "colorscan/line_here.h"
#include "colorscan/line_on_original.h"
#include "colorscan/pixel_facts.h"
#include "colorscan/scan_refine.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// A centre this close to one kept before is the same place on the same line.
constexpr double kSamePlace = 0.5;

} // namespace

void CentreOnLines(const TPixelView& picture, const TColorRange& range, TRect limits,
                   TPointList& points, std::int32_t first, const TOriginalPixels& original) {
    first = std::max(first, 0);
    if (first >= points.Count())
        return;
    if (picture.Bits == nullptr || picture.Width <= 0 || picture.Height <= 0) {
        // Nothing to centre on; hits of a scan never come without a picture.
        points.DeleteWhere(
            [&, i = std::int32_t{0}](const TPointClass&) mutable { return i++ >= first; });
        return;
    }
    const TColourWeight weight = TColourWeight::Of(picture, range, limits);
    // The original's colours are the stretched picture's: the stretch takes
    // its pixels as they are, and one colour weighs the same on both.
    TLineColours colours(weight);
    TLineCanvas canvas(picture, colours);
    std::optional<TLinesOnOriginal> onOriginal;
    if (original.AddsDetail())
        onOriginal.emplace(original.PartOnly(), colours);
    const double lastX = picture.Width - 1, lastY = picture.Height - 1;

    // Two hits of one line, a few rows apart on a flat thick stretch, find
    // the same centre; a second point there would only double the first. A
    // centre less than kSamePlace from one kept earlier in this scan is
    // dropped: hits are at least a pixel apart along the line, so this never
    // thins a line the scan spaced densely, only the doubles.
    std::vector<TVec> centres;
    std::vector<bool> keep;
    centres.reserve(static_cast<std::size_t>(points.Count() - first));
    keep.reserve(centres.capacity());
    TKeptCentres kept(picture.Width, picture.Height);
    for (std::int32_t i = first; i < points.Count(); ++i) {
        const TPoint hit = points[i].TPoint();
        TLineHere here;
        if (hit.X >= 0 && hit.X < picture.Width && hit.Y >= 0 && hit.Y < picture.Height)
            here = onOriginal ? onOriginal->LineAt(canvas, hit.X, hit.Y)
                              : LineAt(canvas, hit.X, hit.Y);
        here.Centre = {std::clamp(here.Centre.X, 0.0, lastX),
                       std::clamp(here.Centre.Y, 0.0, lastY)};
        const bool keepIt = here.IsLine && !kept.HasNear(here.Centre, kSamePlace);
        if (keepIt)
            kept.Add(here.Centre);
        centres.push_back(here.Centre);
        keep.push_back(keepIt);
    }

    TPointList result;
    for (std::int32_t i = 0; i < first; ++i)
        result.AddXY(points[i].X, points[i].Y);
    for (std::size_t k = 0; k < centres.size(); ++k)
        if (keep[k])
            result.AddXY(centres[k].X, centres[k].Y);
    points.Copy(result);
}
