// TPlotCurve: one curve's points as a plot draws them, and the pixels they take.
#pragma once

#include "calib/axis_calib.h"
#include "calib/point.h"
#include "calib/point_list.h"
#include "plot/plot_scale.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A point in axis coordinates (AxisCoordinate of its X and of its Y).
struct TPlotPoint {
    double U = 0;
    double V = 0;
    friend bool operator==(const TPlotPoint&, const TPlotPoint&) = default;
};

// The drawable points of one curve in axis coordinates, ordered by X, so
// that they are joined in x order whatever order the table shows (equal X
// stay in any order; ColumnPolyline draws them alike); and how many points
// were left out, and why.
struct TPlotCurve {
    std::vector<TPlotPoint> Points;
    // Finite but not positive on a logarithmic axis.
    std::int64_t NonPositiveX = 0;
    std::int64_t NonPositiveY = 0;
    // INF or NAN on either axis.
    std::int64_t NotFinite = 0;
};

// The curve of the points first..end-1 of list, on axes of those kinds.
TPlotCurve MakePlotCurve(const TPointList& list, std::int32_t first, std::int32_t end,
                         TScaleKind xKind, TScaleKind yKind);

// The span of coordinates the curves' points cover on one axis (V when
// vertical), as ShownSpan makes it.
TAxisSpan CurvesSpan(const std::vector<const TPlotCurve*>& curves, TScaleKind kind, bool vertical);

// The pixel of every point, rounded to the nearest (half to even): where its
// marker is centred, and the literal polyline through all points.
std::vector<TPoint> PointPixels(const std::vector<TPlotPoint>& points, const TPlotScale& x,
                                const TPlotScale& y);

// The polyline that draws the same pixels as PointPixels joined in order,
// with at most four vertices per pixel column: for each run of points in one
// column, the first, the lowest and highest (in their order) and the last.
// Every segment inside a column is vertical there, so the column's pixels
// are the span from its lowest to its highest point either way; the
// segments between columns are the original ones. A million points become a
// few thousand vertices. Repeated vertices are dropped. Points of equal X
// join as if ordered by their pixel row, upwards on the screen: the first of
// a column is the topmost of its least X, the last the bottommost of its
// greatest X, so the picture does not depend on their order in the table.
std::vector<TPoint> ColumnPolyline(const std::vector<TPlotPoint>& points, const TPlotScale& x,
                                   const TPlotScale& y);
