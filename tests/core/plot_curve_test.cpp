// The plot's curves: drawable points in x order, their pixels, the per-column polyline.
#include "plot/plot_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr TScaleKind kLin = TScaleKind::Linear;
constexpr TScaleKind kLog = TScaleKind::Logarithmic;

TPointList ListOf(const std::vector<std::pair<double, double>>& points) {
    TPointList list;
    for (const auto& [x, y] : points)
        list.AddXY(x, y);
    return list;
}

// What a polyline through vertices draws, told apart by kind: the rows each
// column's vertical segments (and lone vertices) cover, and the segments
// that go from one column to another. Two polylines with the same of both
// draw the same pixels.
struct TDrawn {
    std::set<std::pair<int, int>> ColumnPixels;
    std::vector<std::pair<TPoint, TPoint>> Crossings;
    bool operator==(const TDrawn&) const = default;
};

TDrawn Drawn(const std::vector<TPoint>& line) {
    TDrawn drawn;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const TPoint a = line[i];
        drawn.ColumnPixels.insert({a.X, a.Y});
        if (i + 1 == line.size())
            break;
        const TPoint b = line[i + 1];
        if (a.X != b.X) {
            drawn.Crossings.push_back({a, b});
            continue;
        }
        for (int y = std::min(a.Y, b.Y); y <= std::max(a.Y, b.Y); ++y)
            drawn.ColumnPixels.insert({a.X, y});
    }
    return drawn;
}

} // namespace

// Points left out and counted by their reason; the rest ordered by x, equal
// x in the table's order.
TEST(PlotCurve, DrawablePointsInXOrder) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        TScaleKind x;
        TScaleKind y;
        std::vector<std::pair<double, double>> points;
        std::vector<TPlotPoint> expected;
        std::int64_t nonPositiveX, nonPositiveY, notFinite;
    };
    const Case cases[] = {
        {"sorted by x", kLin, kLin, {{3, 1}, {1, 2}, {2, 3}}, {{1, 2}, {2, 3}, {3, 1}}, 0, 0, 0},
        {"equal x in any order", kLin, kLin, {{2, 9}, {1, 0}}, {{1, 0}, {2, 9}}, 0, 0, 0},
        {"log y: logarithms, y <= 0 left out",
         kLin,
         kLog,
         {{0, 100}, {1, 0}, {2, -1}, {3, 1}},
         {{0, 2}, {3, 0}},
         0,
         2,
         0},
        {"log x: x <= 0 left out", kLog, kLin, {{-1, 5}, {10, 1}, {0, 2}}, {{1, 1}}, 2, 0, 0},
        {"both log, both bad counts twice", kLog, kLog, {{-1, -1}, {1, 1}}, {{0, 0}}, 1, 1, 0},
        {"INF and NAN", kLin, kLin, {{nan, 1}, {1, inf}, {2, 2}}, {{2, 2}}, 0, 0, 2},
        {"empty", kLin, kLin, {}, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const TPointList list = ListOf(c.points);
        const TPlotCurve curve = MakePlotCurve(list, 0, list.Count(), c.x, c.y);
        EXPECT_EQ(curve.Points, c.expected) << c.what;
        EXPECT_EQ(curve.NonPositiveX, c.nonPositiveX) << c.what;
        EXPECT_EQ(curve.NonPositiveY, c.nonPositiveY) << c.what;
        EXPECT_EQ(curve.NotFinite, c.notFinite) << c.what;
    }
}

// A part of a list: one curve's rows of a table of several.
TEST(PlotCurve, PartOfList) {
    const TPointList list = ListOf({{0, 0}, {5, 1}, {4, 2}, {9, 9}});
    EXPECT_EQ(MakePlotCurve(list, 1, 3, kLin, kLin).Points,
              (std::vector<TPlotPoint>{{4, 2}, {5, 1}}));
}

// The span of all curves together.
TEST(PlotCurve, Span) {
    const TPointList a = ListOf({{1, 10}, {2, 1000}});
    const TPointList b = ListOf({{-3, 100}});
    const TPlotCurve ca = MakePlotCurve(a, 0, a.Count(), kLin, kLog);
    const TPlotCurve cb = MakePlotCurve(b, 0, b.Count(), kLin, kLog);
    EXPECT_EQ(CurvesSpan({&ca, &cb}, kLin, false), (TAxisSpan{-3, 2}));
    EXPECT_EQ(CurvesSpan({&ca, &cb}, kLog, true), (TAxisSpan{1, 3}));
    EXPECT_EQ(CurvesSpan({}, kLog, true), (TAxisSpan{0, 1}));
}

// Pixels rounded to the nearest, halves to even.
TEST(PlotCurve, PointPixels) {
    const TPlotScale x(kLin, {0, 4}, 0, 4);
    const TPlotScale y(kLin, {0, 4}, 4, 0);
    const std::vector<TPoint> pixels = PointPixels({{0.5, 0.5}, {1.5, 2.4}, {4, 4}}, x, y);
    EXPECT_EQ(pixels, (std::vector<TPoint>{{0, 4}, {2, 2}, {4, 0}}));
}

// Per column: first, lowest and highest in their order, last; runs of one
// point stay as they are; repeated vertices go.
TEST(PlotCurve, ColumnPolyline) {
    const TPlotScale x(kLin, {0, 10}, 0, 10);
    const TPlotScale y(kLin, {0, 10}, 0, 10);
    struct Case {
        const char* what;
        std::vector<TPlotPoint> points;
        std::vector<TPoint> line;
    };
    const Case cases[] = {
        {"one point a column", {{0, 1}, {1, 5}, {2, 3}}, {{0, 1}, {1, 5}, {2, 3}}},
        {"a column's run",
         {{3, 5}, {3.1, 9}, {3.2, 1}, {3.3, 4}, {3.4, 6}},
         {{3, 5}, {3, 9}, {3, 1}, {3, 6}}},
        {"lowest before highest",
         {{3, 5}, {3.1, 1}, {3.2, 9}, {3.3, 6}},
         {{3, 5}, {3, 1}, {3, 9}, {3, 6}}},
        {"first is the highest", {{3, 9}, {3.1, 1}, {3.2, 5}}, {{3, 9}, {3, 1}, {3, 5}}},
        {"all one pixel", {{3, 5}, {3.1, 5}, {3.2, 5}}, {{3, 5}}},
        {"equal x: topmost first, bottommost last", {{3, 5}, {3, 2}, {3, 8}}, {{3, 2}, {3, 8}}},
        {"equal least x and equal greatest x",
         {{2.9, 6}, {2.9, 4}, {3.1, 1}, {3.3, 3}, {3.3, 7}},
         {{3, 4}, {3, 1}, {3, 7}}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnPolyline(c.points, x, y), c.line) << c.what;
}

// A hundred thousand random points over 300 columns: a few vertices per
// column, covering exactly the pixels the polyline through all covers.
TEST(PlotCurve, ColumnPolylineKeepsThePicture) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<TPlotPoint> points;
    for (int i = 0; i < 100000; ++i)
        points.push_back({u(random), u(random)});
    std::sort(points.begin(), points.end(),
              [](const TPlotPoint& a, const TPlotPoint& b) { return a.U < b.U; });
    const TPlotScale x(kLin, {0, 1}, 10, 310);
    const TPlotScale y(kLin, {0, 1}, 210, 10);
    const std::vector<TPoint> all = PointPixels(points, x, y);
    const std::vector<TPoint> line = ColumnPolyline(points, x, y);
    EXPECT_LE(line.size(), 4u * 301u);
    EXPECT_TRUE(Drawn(line) == Drawn(all));
}

// Points of equal x in any order, as a table ordered by y or by click gives
// them: the same picture.
TEST(PlotCurve, EqualXInAnyOrder) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> column(0, 49);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<TPlotPoint> points;
    for (int i = 0; i < 20000; ++i)
        points.push_back({column(random) / 49.0, u(random)});
    std::sort(points.begin(), points.end(), [](const TPlotPoint& a, const TPlotPoint& b) {
        return a.U < b.U || (a.U == b.U && a.V < b.V);
    });
    std::vector<TPlotPoint> shuffled = points;
    // Shuffled within each run of equal x only: still ordered by x.
    for (auto begin = shuffled.begin(); begin != shuffled.end();) {
        auto end = std::find_if(begin, shuffled.end(),
                                [&](const TPlotPoint& p) { return p.U != begin->U; });
        std::shuffle(begin, end, random);
        begin = end;
    }
    ASSERT_NE(points, shuffled);
    const TPlotScale x(kLin, {0, 1}, 10, 110);
    const TPlotScale y(kLin, {0, 1}, 210, 10);
    EXPECT_TRUE(Drawn(ColumnPolyline(points, x, y)) == Drawn(ColumnPolyline(shuffled, x, y)));
}
