#include "colorscan/scan_refine.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// "Preto": every channel 0 to 144. Ink is black, paper white; the padding of
// a TTestPicture is black too, so reading past the picture's edge would add
// pixels in range.
constexpr TColor kInk = 0x00000000;
constexpr TColor kRim = 0x00C0C0C0; // out of range, a quarter of the way to ink
const TColorRange kPreto(0x00909090, 0x00000000, nullptr);

// A disc of whole pixels: those within radius of (cx, cy), symmetric about it.
void Disc(TTestPicture& pic, std::int32_t cx, std::int32_t cy, std::int32_t radius) {
    for (std::int32_t y = cy - radius; y <= cy + radius; ++y)
        for (std::int32_t x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                pic.Set(x, y, kInk);
}

void ExpectPoints(const TPts& expected, const TPointList& found, double tolerance) {
    const TPts got = Points(found);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, expected[i].first, tolerance) << "point " << i;
        EXPECT_NEAR(got[i].second, expected[i].second, tolerance) << "point " << i;
    }
}

} // namespace

// The rim weighs by its colour: a ring all round leaves the centre where it
// was, a rim on one side draws it toward that side by its weight.
TEST(MarkerCentres, WeightedCentreWithRim) {
    const double a = (255.0 - 0xC0) / 255.0; // the rim's weight toward ink
    struct Case {
        std::string name;
        TRect rim; // painted first; the 5 x 5 ink block at 10..14 covers its middle
        std::pair<double, double> centre;
    };
    const std::vector<Case> cases = {
        {"no rim", {12, 12, 12, 12}, {12.0, 12.0}},
        {"ring all round", {9, 9, 15, 15}, {12.0, 12.0}},
        {"rim column on the right", {15, 10, 15, 14}, {12.0 + 3.0 * 5 * a / (25 + 5 * a), 12.0}},
        {"rim row above", {10, 9, 14, 9}, {12.0, 12.0 - 3.0 * 5 * a / (25 + 5 * a)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTestPicture pic(30, 25);
        pic.Fill(c.rim, kRim);
        pic.Fill({10, 10, 14, 14}, kInk);
        TPointList list;
        FindMarkerCentres(pic.View(), kPreto, {0, 0, 29, 24}, list, 12);
        ExpectPoints({c.centre}, list, 1e-9);
    }
}

// A rim pixel between two markers is half of each: neither is drawn toward
// the other by the whole of it.
TEST(MarkerCentres, RimBetweenTwoMarkersIsShared) {
    const double a = (255.0 - 0xC0) / 255.0;
    TTestPicture pic(16, 10);
    pic.Fill({2, 2, 6, 6}, kInk);
    pic.Fill({7, 2, 7, 6}, kRim);
    pic.Fill({8, 2, 12, 6}, kInk);
    const double shift = 3.0 * 2.5 * a / (25 + 2.5 * a);
    TPointList list;
    FindMarkerCentres(pic.View(), kPreto, {0, 0, 15, 9}, list, 12);
    ExpectPoints({{4.0 + shift, 4.0}, {10.0 - shift, 4.0}}, list, 1e-9);
}

// Blobs of fewer than minPixels pixels in range are no markers; the rim does
// not count toward that size.
TEST(MarkerCentres, MinPixels) {
    const double a = (255.0 - 0xC0) / 255.0;
    TTestPicture pic(40, 12);
    pic.Fill({1, 1, 11, 1}, kInk);  // 11 pixels
    pic.Fill({1, 4, 12, 4}, kInk);  // 12
    pic.Fill({1, 7, 13, 7}, kInk);  // 13
    pic.Fill({20, 9, 31, 9}, kRim); // 11 pixels with a rim of 12 above
    pic.Fill({20, 10, 30, 10}, kInk);
    const std::pair<double, double> rimmed{(275.0 + 306.0 * a) / (11 + 12 * a),
                                           (110.0 + 108.0 * a) / (11 + 12 * a)};
    for (const auto& [minPixels, expected] : std::vector<std::pair<std::int32_t, TPts>>{
             {12, {{6.5, 4.0}, {7.0, 7.0}}},
             {13, {{7.0, 7.0}}},
             {11, {{6.0, 1.0}, {6.5, 4.0}, {7.0, 7.0}, rimmed}},
             {14, {}}}) {
        SCOPED_TRACE(minPixels);
        TPointList list;
        FindMarkerCentres(pic.View(), kPreto, {0, 0, 39, 11}, list, minPixels);
        ExpectPoints(expected, list, 1e-9);
    }
}

// Only pixels of the picture count: a blob cut by the picture's edge has the
// centre of its visible part, whatever the rectangle's direction or reach,
// and a rectangle that cuts a blob sees only its own part.
TEST(MarkerCentres, EdgesAndLimits) {
    TTestPicture pic(20, 16);
    pic.Fill({0, 1, 4, 5}, kInk);     // at the left edge
    pic.Fill({15, 11, 19, 15}, kInk); // in the bottom right corner
    struct Case {
        std::string name;
        TRect limits;
        TPts expected;
    };
    const std::vector<Case> cases = {
        {"beyond every side", {-50, -50, 500, 500}, {{2.0, 3.0}, {17.0, 13.0}}},
        {"dragged up and left", {100, 100, -3, -3}, {{2.0, 3.0}, {17.0, 13.0}}},
        {"cutting the corner blob", {0, 0, 18, 14}, {{2.0, 3.0}, {16.5, 12.5}}},
        {"wholly outside", {25, -10, 40, 30}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPointList list;
        FindMarkerCentres(pic.View(), kPreto, c.limits, list, 4);
        ExpectPoints(c.expected, list, 1e-9);
    }
}

// A blob about k times the median of the scan is k touching markers; one
// about the median is one marker however large all markers are. Points come
// top to bottom, then left to right.
TEST(MarkerCentres, TouchingMarkersSplit) {
    struct Case {
        std::string name;
        std::int32_t radius;
        std::vector<std::pair<std::int32_t, std::int32_t>> discs;
    };
    // Centres 2 * radius + 1 apart touch along a column (8-connected).
    const std::vector<Case> cases = {
        {"a pair among single markers", 4, {{10, 10}, {30, 10}, {50, 40}, {20, 40}, {29, 40}}},
        {"three in a row among single markers",
         3,
         {{10, 10}, {30, 10}, {50, 10}, {10, 40}, {17, 40}, {24, 40}}},
        {"a pair, one above the other", 4, {{10, 10}, {30, 10}, {40, 30}, {40, 39}}},
        {"only large markers, none touching", 9, {{12, 12}, {40, 12}, {12, 40}, {40, 40}}},
        {"a lone marker", 6, {{30, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTestPicture pic(64, 56);
        for (const auto& [x, y] : c.discs)
            Disc(pic, x, y, c.radius);
        TPts expected;
        for (const auto& [x, y] : c.discs)
            expected.emplace_back(x, y);
        std::sort(expected.begin(), expected.end(), [](auto p, auto q) {
            return p.second != q.second ? p.second < q.second : p.first < q.first;
        });
        TPointList list;
        FindMarkerCentres(pic.View(), kPreto, {0, 0, 63, 55}, list, 12);
        ExpectPoints(expected, list, 1e-9);
    }
}

namespace {

// A disc of radius r centred on (cx, cy), pixel coordinates, in ink over the
// paper, each pixel as grey as the part of it the disc covers (4 x 4
// samples), as an antialiased plot paints it.
void AntialiasedDisc(TTestPicture& pic, double cx, double cy, double r) {
    for (std::int32_t y = 0; y < pic.Height(); ++y)
        for (std::int32_t x = 0; x < pic.Width(); ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double dx = x - 0.375 + 0.25 * sx - cx;
                    const double dy = y - 0.375 + 0.25 * sy - cy;
                    inside += dx * dx + dy * dy <= r * r ? 1 : 0;
                }
            if (inside > 0) {
                const auto grey = static_cast<TColor>(
                    std::lround((pic.Get(x, y) & 0xFFu) * (1.0 - inside / 16.0)));
                pic.Set(x, y, grey | grey << 8 | grey << 16);
            }
        }
}

} // namespace

// Discs drawn on an original of another size than the picture and stretched
// onto it by nearest pixel: the blobs are the picture's, each centre is
// weighed on the original's pixels under its blob and carried back into the
// picture's coordinates, where, taken to the original, it lies on the disc's
// centre. A pair of touching discs is still split.
TEST(MarkerCentres, CentresWeighedOnTheOriginal) {
    struct Case {
        std::string name;
        std::int32_t width, height;
        TStretch stretch;
        double radius;
        std::vector<std::pair<double, double>> discs; // the last two touch
    };
    const std::vector<Case> cases = {
        {"shrunk",
         200,
         120,
         {{0, 0, 200, 120}, 80, 48},
         9.0,
         {{30.3, 25.6}, {95.7, 30.2}, {160.5, 60.9}, {50.2, 80.4}, {68.2, 80.4}}},
        {"grown",
         60,
         40,
         {{0, 0, 60, 40}, 150, 100},
         3.2,
         {{10.3, 9.6}, {30.7, 12.2}, {45.5, 28.9}, {12.1, 30.4}, {18.5, 30.4}}},
        {"region, unequal axes",
         200,
         120,
         {{20, 10, 180, 110}, 70, 40},
         8.5,
         {{50.3, 35.6}, {95.7, 30.2}, {150.5, 60.9}, {70.2, 85.4}, {87.2, 85.4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTestPicture original(c.width, c.height);
        for (const auto& [x, y] : c.discs)
            AntialiasedDisc(original, x, y, c.radius);
        const TTestPicture picture = StretchedNearest(original, c.stretch);
        const TRect whole{0, 0, picture.Width() - 1, picture.Height() - 1};
        TPointList found;
        FindMarkerCentres(picture.View(), kPreto, whole, found, 12,
                          TOriginalPixels{original.View(), c.stretch});
        ASSERT_EQ(found.Count(), static_cast<std::int32_t>(c.discs.size()));
        for (std::size_t i = 0; i < c.discs.size(); ++i) {
            const auto [x, y] = c.discs[i];
            double nearest = 1e9;
            for (const TPointClass& p : found)
                nearest = std::min(nearest, std::hypot(c.stretch.ToOriginalX(p.X) - x,
                                                       c.stretch.ToOriginalY(p.Y) - y));
            EXPECT_LT(nearest, i + 2 < c.discs.size() ? 0.05 : 0.3) << "disc " << i;
        }
        for (std::int32_t i = 1; i < found.Count(); ++i)
            EXPECT_TRUE(found[i - 1].Y < found[i].Y ||
                        (found[i - 1].Y == found[i].Y && found[i - 1].X <= found[i].X));
    }
}

// An original as big as the picture's part holds nothing more: the centres
// are exactly those of the stretched picture alone.
TEST(MarkerCentres, OriginalOfThePicturesSizeChangesNothing) {
    TTestPicture picture(40, 30);
    AntialiasedDisc(picture, 10.3, 9.6, 4.5);
    AntialiasedDisc(picture, 28.7, 18.2, 4.5);
    TTestPicture framed(50, 45, 0x00000000);
    for (std::int32_t y = 0; y < 30; ++y)
        for (std::int32_t x = 0; x < 40; ++x)
            framed.Set(x + 7, y + 11, picture.Get(x, y));
    const TRect whole{0, 0, 39, 29};
    TPointList alone;
    FindMarkerCentres(picture.View(), kPreto, whole, alone, 12);
    ASSERT_EQ(alone.Count(), 2);
    for (const TOriginalPixels& original :
         {TOriginalPixels{picture.View(), {{0, 0, 40, 30}, 40, 30}},
          TOriginalPixels{framed.View(), {{7, 11, 47, 41}, 40, 30}}}) {
        TPointList found;
        FindMarkerCentres(picture.View(), kPreto, whole, found, 12, original);
        EXPECT_EQ(Points(found), Points(alone));
    }
}

// Nothing in range, or no picture: nothing appended, and the points already in
// the list stay.
TEST(MarkerCentres, NothingToFind) {
    TTestPicture pic(20, 20);
    pic.Fill({5, 5, 9, 9}, kRim);
    TPointList list;
    list.AddXY(3.25, 4.5);
    FindMarkerCentres(pic.View(), kPreto, {0, 0, 19, 19}, list, 1);
    FindMarkerCentres(TPixelView{}, kPreto, {0, 0, 19, 19}, list, 1);
    ExpectPoints({{3.25, 4.5}}, list, 0.0);
}
