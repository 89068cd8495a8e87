// Marker centres on painted charts of filled discs, against their true centres.
#include "colorscan/color_range.h"
#include "colorscan/scan_refine.h"
#include "line_chart.h"
#include "marker_chart.h"
#include "truth_stats.h"
#include "view_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// Reds and no grey: the axes, ticks and numbers of the chart stay out of range.
const TColorRange kRed(0x00000096, 0x008278FF, nullptr);

struct TNearest {
    std::size_t Index = 0;
    double Distance = std::numeric_limits<double>::infinity();
};

TNearest NearestMarker(const std::vector<TMarkerTruth>& markers, double x, double y) {
    TNearest best;
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (const double d = std::hypot(x - markers[i].X, y - markers[i].Y); d < best.Distance)
            best = {i, d};
    return best;
}

} // namespace

// Every marker found once, each centre within 0.3 pixel of the truth, on the
// whole chart: its axes and numbers are in the rectangle too.
TEST(MarkerCentresAccuracy, DiscCharts) {
    struct Case {
        std::string name;
        double radius;
        int jpegQuality; // 0: the picture as painted
    };
    const std::vector<Case> cases = {
        {"radius 3", 3.0, 0}, {"radius 4.5", 4.5, 0},         {"radius 6", 6.0, 0},
        {"radius 8", 8.0, 0}, {"radius 5, JPEG 75", 5.0, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMarkerChartStyle style;
        style.Radius = c.radius;
        style.Seed = static_cast<std::uint32_t>(c.radius * 10 + c.jpegQuality);
        TMarkerChart chart = PaintMarkerChart(style);
        if (c.jpegQuality > 0)
            chart.Picture = RoundTripJpeg(chart.Picture, c.jpegQuality);
        const TPixelView view = ViewOf(chart.Picture);
        const TRect whole{0, 0, chart.Picture.width() - 1, chart.Picture.height() - 1};

        TPointList found;
        FindMarkerCentres(view, kRed, whole, found, 12);
        std::vector<int> timesFound(chart.Markers.size(), 0);
        std::vector<double> distances;
        for (const TPointClass& p : found) {
            const TNearest n = NearestMarker(chart.Markers, p.X, p.Y);
            ++timesFound[n.Index];
            distances.push_back(n.Distance);
            EXPECT_LE(n.Distance, 0.3) << "at " << p.X << ", " << p.Y;
        }
        for (std::size_t i = 0; i < chart.Markers.size(); ++i)
            EXPECT_EQ(timesFound[i], 1)
                << "marker at " << chart.Markers[i].X << ", " << chart.Markers[i].Y;

        TPointList hits;
        kRed.FindPtsByColor(view, whole, hits, 2, 2);
        std::vector<double> hitDistances;
        for (const TPointClass& p : hits)
            hitDistances.push_back(NearestMarker(chart.Markers, p.X, p.Y).Distance);
        std::printf("[ markers  ] %-18s %3zu markers, %3d found: median %.3f px, max %.3f px;"
                    " plain scan median %.2f px\n",
                    c.name.c_str(), chart.Markers.size(), found.Count(), Quantile(distances, 0.5),
                    Quantile(distances, 1.0), Quantile(hitDistances, 0.5));
    }
}
