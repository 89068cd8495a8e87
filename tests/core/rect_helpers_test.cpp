#include "colorscan/rect_helpers.h"
#include "literal_algorithms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TPointList ListOf(const std::vector<std::pair<double, double>>& points) {
    TPointList list;
    for (const auto& [x, y] : points)
        list.AddXY(x, y);
    return list;
}

std::vector<std::pair<double, double>> Points(const TPointList& list) {
    std::vector<std::pair<double, double>> out;
    for (const TPointClass& p : list)
        out.emplace_back(p.X, p.Y);
    return out;
}

// The four orientations in which the same rectangle can be dragged.
std::vector<TRect> Orientations(TRect r) {
    return {r,
            {r.Right, r.Top, r.Left, r.Bottom},
            {r.Left, r.Bottom, r.Right, r.Top},
            {r.Right, r.Bottom, r.Left, r.Top}};
}

} // namespace

// NormRect puts the smaller values at Left and Top.
TEST(RectHelpers, NormRect) {
    const TRect normal{2, 3, 10, 20};
    for (const TRect& r : Orientations(normal))
        EXPECT_EQ(NormRect(r), normal);
    EXPECT_EQ(NormRect(TRect{5, 5, 5, 5}), (TRect{5, 5, 5, 5}));
    EXPECT_EQ(NormRect(TRect{kMax, 0, kMin, 0}), (TRect{kMin, 0, kMax, 0}));
}

// All four borders belong to the rectangle, in whatever orientation it comes.
TEST(RectHelpers, PtInRectIncl) {
    struct Case {
        TPoint p;
        bool inside;
    };
    const TRect r{2, 3, 10, 20};
    const Case cases[] = {
        {{2, 3}, true},   {{10, 20}, true}, {{2, 20}, true},  {{10, 3}, true}, {{6, 3}, true},
        {{6, 20}, true},  {{2, 9}, true},   {{10, 9}, true},  {{6, 9}, true},  {{1, 9}, false},
        {{11, 9}, false}, {{6, 2}, false},  {{6, 21}, false}, {{1, 2}, false}, {{11, 21}, false},
    };
    for (const TRect& o : Orientations(r))
        for (const Case& c : cases)
            EXPECT_EQ(PtInRectIncl(c.p, o), c.inside) << c.p.X << "," << c.p.Y;
    EXPECT_TRUE(PtInRectIncl({7, 7}, {7, 7, 7, 7}));
    EXPECT_FALSE(PtInRectIncl({7, 8}, {7, 7, 7, 7}));
}

// HasPointNear: a point of the list, rounded half to even, within the box
// around P, borders included; never true for an empty list.
TEST(RectHelpers, HasPointNear) {
    struct Case {
        std::vector<std::pair<double, double>> list;
        TPoint p;
        std::int32_t dX, dY;
        bool near;
    };
    const Case cases[] = {
        {{}, {0, 0}, 5, 5, false},
        {{}, {0, 0}, 0, 0, false},
        {{{4, 4}}, {4, 4}, 0, 0, true},
        {{{4, 5}}, {4, 4}, 0, 0, false},
        {{{5, 4}}, {4, 4}, 0, 0, false},
        {{{6, 2}}, {4, 4}, 2, 2, true},  // corner of the box
        {{{7, 4}}, {4, 4}, 2, 2, false}, // one column beyond
        {{{4, 7}}, {4, 4}, 2, 2, false}, // one row beyond
        {{{4, 7}}, {4, 4}, 2, 3, true},
        {{{6.5, 4}}, {4, 4}, 2, 0, true},                   // 6.5 rounds to 6
        {{{7.5, 4}}, {4, 4}, 3, 0, false},                  // 7.5 rounds to 8
        {{{6.6, 4}}, {4, 4}, 2, 0, false},                  // nothing truncates
        {{{9, 9}, {100, 100}, {5, 5}}, {4, 4}, 1, 1, true}, // any point of the list
        {{{6, 2}}, {4, 4}, -2, -2, true},                   // a negative spacing spans the same box
        {{{7, 4}}, {4, 4}, -2, 2, false},
        {{{static_cast<double>(kMax), 0}}, {kMax, 0}, 1, 0, true}, // no wrap at the edge
        {{{static_cast<double>(kMin), 0}}, {kMax, 0}, 1, 0, false},
        {{{static_cast<double>(kMax), 0}}, {kMin, 0}, 1, 0, false},
        {{{static_cast<double>(kMin), 0}}, {kMax, 0}, kMax, 0, false},
        {{{0, 0}}, {kMax, 0}, kMax, 0, true},
    };
    for (const Case& c : cases) {
        const TPointList list = ListOf(c.list);
        EXPECT_EQ(HasPointNear(list, c.p, c.dX, c.dY), c.near)
            << c.p.X << "," << c.p.Y << " dX " << c.dX << " dY " << c.dY;
    }
}

// Erasing keeps the points outside the rectangle in their order; a point on
// the border goes; the rectangle may come in any orientation.
TEST(RectHelpers, ErasePointsInRect) {
    const std::vector<std::pair<double, double>> before = {{0, 0},  {5, 5}, {10, 10}, {10.5, 3},
                                                           {11, 3}, {5, 5}, {2.5, 9}, {20, 1}};
    const std::vector<std::pair<double, double>> after = {{0, 0}, {11, 3}, {2.5, 9}, {20, 1}};
    for (const TRect& r : Orientations({3, 3, 10, 10})) {
        TPointList list = ListOf(before);
        EXPECT_EQ(ErasePointsInRect(list, r), 4);
        EXPECT_EQ(Points(list), after);
    }
    TPointList empty;
    EXPECT_EQ(ErasePointsInRect(empty, {0, 0, 10, 10}), 0);
    EXPECT_EQ(empty.Count(), 0);
}

// The one-pass erase leaves exactly what deleting one point at a time leaves.
TEST(RectHelpers, EraseMatchesLiteralErase) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> coord(-5.0, 45.0);
    std::uniform_int_distribution<std::int32_t> corner(-5, 45);
    std::uniform_int_distribution<int> count(0, 300);
    for (int round = 0; round < 200; ++round) {
        TPointList fast;
        const int n = count(rng);
        for (int i = 0; i < n; ++i) {
            // Half of the points on whole and half pixels, where rounding matters.
            const double x = (i % 2 == 0) ? std::nearbyint(coord(rng) * 2) / 2 : coord(rng);
            fast.AddXY(x, coord(rng));
        }
        TPointList slow;
        slow.Copy(fast);
        const TRect r{corner(rng), corner(rng), corner(rng), corner(rng)};
        EXPECT_EQ(ErasePointsInRect(fast, r), literal::ErasePointsInRect(slow, r));
        ASSERT_EQ(Points(fast), Points(slow)) << "round " << round;
    }
}
