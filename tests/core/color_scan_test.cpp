#include "colorscan/color_range.h"
#include "literal_algorithms.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// "Preto": every channel 0 to 144. Ink is black, paper white.
constexpr TColor kInk = 0x00000000;
constexpr TColor kGrey = 0x00909090;
const TColorRange kPreto(0x00909090, 0x00000000, nullptr);

TPointList ListOf(const TPts& points) {
    TPointList list;
    for (const auto& [x, y] : points)
        list.AddXY(x, y);
    return list;
}

// A 20 x 12 picture with a horizontal run on row 2 (columns 3..17), a vertical
// line in column 15 (rows 4..11) and a lone grey pixel at (1, 9).
TTestPicture Fixture() {
    TTestPicture pic(20, 12);
    for (std::int32_t x = 3; x <= 17; ++x)
        pic.Set(x, 2, kInk);
    for (std::int32_t y = 4; y <= 11; ++y)
        pic.Set(15, y, kInk);
    pic.Set(1, 9, kGrey);
    return pic;
}

} // namespace

// The scan finds exactly the listed points, in scan order; the literal walk
// agrees on every row.
TEST(ColorScan, Scenarios) {
    struct Case {
        std::string name;
        TRect limits;
        std::int32_t dX, dY;
        TPts before;
        TPts expected; // appended behind `before`
    };
    const Case cases[] = {
        {"single pixel in range", {5, 2, 5, 2}, 2, 2, {}, {{5, 2}}},
        {"single pixel out of range", {5, 3, 5, 3}, 2, 2, {}, {}},
        {"run, every 2 x dX", {0, 2, 19, 2}, 2, 2, {}, {{3, 2}, {7, 2}, {11, 2}, {15, 2}}},
        {"run, dX 3", {0, 2, 19, 2}, 3, 0, {}, {{3, 2}, {9, 2}, {15, 2}}},
        {"run, dX 0 taken as 1",
         {0, 2, 19, 2},
         0,
         0,
         {},
         {{3, 2}, {5, 2}, {7, 2}, {9, 2}, {11, 2}, {13, 2}, {15, 2}, {17, 2}}},
        {"run, negative dX taken as 1",
         {0, 2, 19, 2},
         -4,
         0,
         {},
         {{3, 2}, {5, 2}, {7, 2}, {9, 2}, {11, 2}, {13, 2}, {15, 2}, {17, 2}}},
        {"line, every dY + 1 rows", {15, 4, 15, 11}, 2, 2, {}, {{15, 4}, {15, 7}, {15, 10}}},
        {"line, negative dY", {15, 4, 15, 11}, 2, -2, {}, {{15, 4}, {15, 7}, {15, 10}}},
        {"line, dY 0", {15, 8, 15, 11}, 1, 0, {}, {{15, 8}, {15, 9}, {15, 10}, {15, 11}}},
        {"whole picture",
         {0, 0, 19, 11},
         2,
         2,
         {},
         {{3, 2}, {7, 2}, {11, 2}, {15, 2}, {15, 5}, {15, 8}, {1, 9}, {15, 11}}},
        {"dragged up and to the left",
         {19, 11, 0, 0},
         2,
         2,
         {},
         {{3, 2}, {7, 2}, {11, 2}, {15, 2}, {15, 5}, {15, 8}, {1, 9}, {15, 11}}},
        {"clicked point keeps hits away",
         {0, 2, 19, 2},
         2,
         2,
         {{9, 4}},
         {{3, 2}, {13, 2}, {17, 2}}},
        {"clicked point rounded to its pixel",
         {0, 2, 19, 2},
         2,
         0,
         {{4.5, 2}},
         {{7, 2}, {11, 2}, {15, 2}}},
        {"far point keeps nothing away",
         {0, 2, 19, 2},
         2,
         2,
         {{1e9, -1e9}},
         {{3, 2}, {7, 2}, {11, 2}, {15, 2}}},
        {"partly outside", {-30, -5, 40, 2}, 2, 2, {}, {{3, 2}, {7, 2}, {11, 2}, {15, 2}}},
        {"reaching past the right edge", {16, 2, 300, 2}, 5, 0, {}, {{16, 2}}},
        {"wholly outside, right", {20, 0, 50, 11}, 1, 1, {}, {}},
        {"wholly outside, above", {0, -10, 19, -1}, 1, 1, {}, {}},
        {"wholly outside, below", {0, 12, 19, 40}, 1, 1, {}, {}},
        {"the int32 extremes",
         {kMin, kMin, kMax, kMax},
         2,
         2,
         {},
         {{3, 2}, {7, 2}, {11, 2}, {15, 2}, {15, 5}, {15, 8}, {1, 9}, {15, 11}}},
        {"spacings larger than the picture", {0, 0, 19, 11}, kMax, kMax, {}, {{3, 2}}},
        {"largest spacings from the far edge", {kMin, 0, kMax, 11}, kMax, kMin, {}, {{3, 2}}},
        {"largest dX, rows apart", {0, 0, 19, 11}, kMax, 3, {}, {{3, 2}, {15, 6}, {15, 10}}},
    };
    const TTestPicture pic = Fixture();
    for (const Case& c : cases) {
        TPointList fast = ListOf(c.before);
        kPreto.FindPtsByColor(pic.View(), c.limits, fast, c.dX, c.dY);
        TPts expected = c.before;
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(Points(fast), expected) << c.name;

        // Keep the literal walk off the int32-wide rows; it clips the same way.
        TPointList slow = ListOf(c.before);
        literal::FindPtsByColor(kPreto, pic.View(), c.limits, slow, c.dX, c.dY);
        EXPECT_EQ(Points(slow), expected) << c.name << " (literal)";
    }
}

// An empty or missing picture has nothing to scan.
TEST(ColorScan, EmptyPicture) {
    TPointList list;
    kPreto.FindPtsByColor(TPixelView{}, {0, 0, 10, 10}, list, 1, 1);
    const TTestPicture none(0, 0);
    kPreto.FindPtsByColor(none.View(), {0, 0, 10, 10}, list, 1, 1);
    EXPECT_EQ(list.Count(), 0);
}

namespace {

struct TRandomCase {
    TTestPicture picture;
    TRect limits;
    TPointList before;
    std::int32_t dX, dY;
};

// Pictures of blotches, lines and noise in and out of range, with rectangles
// that may leave the picture and spacings from 0 to larger than the picture.
TRandomCase RandomCase(std::mt19937& rng) {
    auto uni = [&](std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(rng);
    };
    const std::int32_t w = uni(1, 60);
    const std::int32_t h = uni(1, 40);
    TRandomCase c{TTestPicture(w, h), {}, {}, 0, 0};
    const int density = uni(0, 100);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            if (uni(0, 99) < density)
                c.picture.Set(x, y, static_cast<TColor>(uni(0, 0xFFFFFF)) & 0x00C0C0C0);
    c.limits = {uni(-10, w + 10), uni(-10, h + 10), uni(-10, w + 10), uni(-10, h + 10)};
    const int n = uni(0, 3) == 0 ? uni(0, 400) : uni(0, 8);
    for (int i = 0; i < n; ++i) {
        const double x = uni(-20, w + 20) + (uni(0, 3) == 0 ? 0.5 : 0.0);
        const double y = uni(-20, h + 20) + (uni(0, 3) == 0 ? -0.5 : 0.0);
        c.before.AddXY(x, y);
    }
    const std::int32_t spacings[] = {0, 1, 1, 2, 2, 3, 5, 17, 80, -1, -3, kMax, kMin};
    c.dX = spacings[uni(0, 12)];
    c.dY = spacings[uni(0, 12)];
    return c;
}

} // namespace

// On random pictures, rectangles and lists the fast scan appends exactly the
// points of the literal walk, in the same order.
TEST(ColorScan, MatchesLiteralScan) {
    std::mt19937 rng(1789);
    // Preto catches the 0x00C0C0C0-masked noise about half the time per channel.
    for (int round = 0; round < 1500; ++round) {
        const TRandomCase c = RandomCase(rng);
        const auto r =
            literal::ScanBothWays(kPreto, c.picture.View(), c.limits, c.before, c.dX, c.dY);
        ASSERT_EQ(Points(r.Fast), Points(r.Literal))
            << "round " << round << " dX " << c.dX << " dY " << c.dY << " limits " << c.limits.Left
            << "," << c.limits.Top << "," << c.limits.Right << "," << c.limits.Bottom;
    }
}

// Many points with boxes larger than the picture (the summed-box path) still
// keep exactly the literal hits away.
TEST(ColorScan, CrowdedListWithLargeSpacings) {
    std::mt19937 rng(7);
    TTestPicture pic(60, 40, kInk);
    for (const std::int32_t spacing : {9, 25, 50}) {
        TPointList before;
        std::uniform_int_distribution<std::int32_t> x(-100, 160), y(-100, 140);
        for (int i = 0; i < 300; ++i)
            before.AddXY(x(rng), y(rng));
        const auto r =
            literal::ScanBothWays(kPreto, pic.View(), {0, 0, 59, 39}, before, spacing, spacing / 2);
        EXPECT_EQ(Points(r.Fast), Points(r.Literal)) << spacing;
    }
}

// A second scan of the same rectangle, with nothing removed in between, adds
// no point.
TEST(ColorScan, SecondScanAddsNothing) {
    std::mt19937 rng(42);
    for (int round = 0; round < 300; ++round) {
        const TRandomCase c = RandomCase(rng);
        TPointList list;
        list.Copy(c.before);
        kPreto.FindPtsByColor(c.picture.View(), c.limits, list, c.dX, c.dY);
        const TPts first = Points(list);
        kPreto.FindPtsByColor(c.picture.View(), c.limits, list, c.dX, c.dY);
        ASSERT_EQ(Points(list), first) << "round " << round;
    }
}
