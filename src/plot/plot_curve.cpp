// TPlotCurve: drawable points in x order, their pixels and the per-column polyline.
#include "plot/plot_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

TPoint PixelOf(const TPlotPoint& p, const TPlotScale& x, const TPlotScale& y) {
    return {static_cast<std::int32_t>(std::llrint(x.PixelOfCoordinate(p.U))),
            static_cast<std::int32_t>(std::llrint(y.PixelOfCoordinate(p.V)))};
}

void Append(std::vector<TPoint>& line, TPoint p) {
    if (line.empty() || !(line.back() == p))
        line.push_back(p);
}

} // namespace

TPlotCurve MakePlotCurve(const TPointList& list, std::int32_t first, std::int32_t end,
                         TScaleKind xKind, TScaleKind yKind) {
    TPlotCurve curve;
    curve.Points.reserve(static_cast<std::size_t>(std::max(0, end - first)));
    for (std::int32_t i = first; i < end; ++i) {
        const TPointClass& p = list[i];
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
            ++curve.NotFinite;
            continue;
        }
        const bool xOk = Drawable(xKind, p.X);
        const bool yOk = Drawable(yKind, p.Y);
        curve.NonPositiveX += xOk ? 0 : 1;
        curve.NonPositiveY += yOk ? 0 : 1;
        if (xOk && yOk)
            curve.Points.push_back({AxisCoordinate(xKind, p.X), AxisCoordinate(yKind, p.Y)});
    }
    // Equal x may come in any order: ColumnPolyline draws them alike.
    const auto byU = [](const TPlotPoint& a, const TPlotPoint& b) { return a.U < b.U; };
    // A table shown by x is in order already: a look costs less than a sort.
    if (!std::is_sorted(curve.Points.begin(), curve.Points.end(), byU))
        std::sort(curve.Points.begin(), curve.Points.end(), byU);
    return curve;
}

TAxisSpan CurvesSpan(const std::vector<const TPlotCurve*>& curves, TScaleKind kind, bool vertical) {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    bool any = false;
    for (const TPlotCurve* curve : curves)
        for (const TPlotPoint& p : curve->Points) {
            const double c = vertical ? p.V : p.U;
            lo = std::min(lo, c);
            hi = std::max(hi, c);
            any = true;
        }
    return ShownSpan(kind, any, lo, hi);
}

std::vector<TPoint> PointPixels(const std::vector<TPlotPoint>& points, const TPlotScale& x,
                                const TPlotScale& y) {
    std::vector<TPoint> pixels;
    pixels.reserve(points.size());
    for (const TPlotPoint& p : points)
        pixels.push_back(PixelOf(p, x, y));
    return pixels;
}

std::vector<TPoint> ColumnPolyline(const std::vector<TPlotPoint>& points, const TPlotScale& x,
                                   const TPlotScale& y) {
    std::vector<TPoint> line;
    std::size_t i = 0;
    TPoint next = points.empty() ? TPoint{} : PixelOf(points[0], x, y);
    while (i < points.size()) {
        // One run: the points of one pixel column, consecutive since the
        // points are ordered by X.
        const std::size_t runStart = i;
        const TPoint start = next;
        TPoint first = start;
        TPoint last = start;
        TPoint low = start;
        TPoint high = start;
        std::size_t lowAt = i;
        std::size_t highAt = i;
        std::size_t j = i + 1;
        for (; j < points.size(); ++j) {
            const TPoint p = PixelOf(points[j], x, y);
            if (p.X != start.X) {
                next = p;
                break;
            }
            // Points of equal x count from the lowest to the highest, in
            // whatever order the table gave them.
            if (points[j].U == points[runStart].U && p.Y < first.Y)
                first = p;
            if (points[j].U == points[j - 1].U) {
                if (p.Y > last.Y)
                    last = p;
            } else {
                last = p;
            }
            if (p.Y < low.Y) {
                low = p;
                lowAt = j;
            }
            if (p.Y > high.Y) {
                high = p;
                highAt = j;
            }
        }
        // Inside the column the order of the lowest and highest changes no
        // pixel; kept as they came.
        const bool lowFirst = lowAt <= highAt;
        Append(line, first);
        Append(line, lowFirst ? low : high);
        Append(line, lowFirst ? high : low);
        Append(line, last);
        i = j;
    }
    return line;
}
