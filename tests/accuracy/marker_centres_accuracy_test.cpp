// Marker centres on painted charts of filled discs, against their true centres.
#include "colorscan/color_range.h"
#include "colorscan/scan_refine.h"
#include "line_chart.h"
#include "marker_chart.h"
#include "truth_stats.h"
#include "view_of.h"
#include "work/region.h"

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

// Charts painted at other sizes than the picture area and stretched onto it
// as the picture loaders stretch them: the blobs are found on the stretched
// picture, their centres weighed on the original. Every marker found once,
// and in the original's pixels as close as on charts of the area's size.
TEST(MarkerCentresAccuracy, StretchedDiscCharts) {
    struct Case {
        std::string name;
        QSize original, area;
        double radius; // in the original's pixels
        int jpegQuality;
        TRegion region;
    };
    const std::vector<Case> cases = {
        {"shrunk 0.5, r 10", {960, 720}, {480, 360}, 10.0, 0, {}},
        {"shrunk 0.33, r 15", {1440, 1080}, {480, 360}, 15.0, 0, {}},
        {"grown 2, r 3", {240, 180}, {480, 360}, 3.0, 0, {}},
        {"grown 3.75, r 2", {160, 120}, {600, 450}, 2.0, 0, {}},
        {"grown 1.4 x 1.7, r 4", {350, 220}, {490, 374}, 4.0, 0, {}},
        {"region, r 8", {1200, 900}, {480, 360}, 8.0, 0, {0.1, 0.2, 0.8, 0.9}},
        {"6000 x 4000, r 24", {6000, 4000}, {1800, 950}, 24.0, 0, {}},
        {"JPEG 75, shrunk 0.5, r 10", {960, 720}, {480, 360}, 10.0, 75, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMarkerChartStyle style;
        style.Width = c.original.width();
        style.Height = c.original.height();
        style.Radius = c.radius;
        style.Seed = static_cast<std::uint32_t>(c.radius * 10 + c.jpegQuality + c.area.width());
        TMarkerChart chart = PaintMarkerChart(style);
        if (c.jpegQuality > 0)
            chart.Picture = RoundTripJpeg(chart.Picture, c.jpegQuality);
        const QImage& original = chart.Picture;
        const TStretch stretch = StretchOf(c.region, original.width(), original.height(),
                                           c.area.width(), c.area.height());
        const TRect& part = stretch.Part;
        const QImage picture =
            original.copy(part.Left, part.Top, stretch.PartWidth(), stretch.PartHeight())
                .scaled(c.area, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Only the markers whole within the region are expected.
        std::vector<TMarkerTruth> inside;
        for (const TMarkerTruth& m : chart.Markers)
            if (m.X - c.radius > part.Left + 1 && m.X + c.radius < part.Right - 2 &&
                m.Y - c.radius > part.Top + 1 && m.Y + c.radius < part.Bottom - 2)
                inside.push_back(m);
        const TRect whole{0, 0, picture.width() - 1, picture.height() - 1};

        std::vector<double> alone, fine;
        for (const bool onOriginal : {false, true}) {
            TPointList found;
            FindMarkerCentres(ViewOf(picture), kRed, whole, found, 12,
                              onOriginal ? TOriginalPixels{ViewOf(original), stretch}
                                         : TOriginalPixels{});
            std::vector<int> timesFound(inside.size(), 0);
            for (const TPointClass& p : found) {
                const TNearest n =
                    NearestMarker(inside, stretch.ToOriginalX(p.X), stretch.ToOriginalY(p.Y));
                if (n.Distance > c.radius)
                    continue; // a marker cut by the region's edge
                ++timesFound[n.Index];
                (onOriginal ? fine : alone).push_back(n.Distance);
            }
            if (!onOriginal)
                continue;
            for (std::size_t i = 0; i < inside.size(); ++i)
                EXPECT_EQ(timesFound[i], 1) << "marker at " << inside[i].X << ", " << inside[i].Y;
        }
        std::printf("[ markers, stretched ] %-26s %4zu markers: picture alone median %.3f px, "
                    "p95 %.3f px | on the original median %.3f px, p95 %.3f px, max %.3f px\n",
                    c.name.c_str(), inside.size(), Quantile(alone, 0.5), Quantile(alone, 0.95),
                    Quantile(fine, 0.5), Quantile(fine, 0.95), Quantile(fine, 1.0));
        EXPECT_LE(Quantile(fine, 0.5), 0.05);
    }
}
