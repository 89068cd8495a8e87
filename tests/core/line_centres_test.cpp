// Colour-scan hits moved to the centre of their line: straight antialiased
// lines of known centre, spots, edges of the picture, and the points kept.
#include "colorscan/color_range.h"
#include "colorscan/constants.h"
#include "colorscan/scan_refine.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// "Azul"; the line is a blue inside it on white paper.
const TColorRange kAzul(ColorPresets[1].ColorA, ColorPresets[1].ColorB, nullptr);
constexpr double kLineR = 20, kLineG = 60, kLineB = 200;

TColor Mix(double coverage) {
    const auto channel = [&](double line) {
        return static_cast<TColor>(std::lround(255.0 + coverage * (line - 255.0)));
    };
    return channel(kLineR) | (channel(kLineG) << 8) | (channel(kLineB) << 16);
}

// A straight line through (x0, y0) at angle degrees, width pixels wide: each
// pixel covered by the share of it within width / 2 of the centre line, the
// profile antialiasing paints across an axis-parallel line.
struct TStraightLine {
    double X0, Y0, Degrees, Width;

    double Across(double x, double y) const {
        const double a = Degrees * M_PI / 180.0;
        return -(x - X0) * std::sin(a) + (y - Y0) * std::cos(a);
    }
    void PaintOn(TTestPicture& picture) const {
        for (std::int32_t y = 0; y < picture.Height(); ++y)
            for (std::int32_t x = 0; x < picture.Width(); ++x) {
                const double c = std::clamp(Width / 2 + 0.5 - std::abs(Across(x, y)), 0.0, 1.0);
                if (c > 0.0)
                    picture.Set(x, y, Mix(c));
            }
    }
};

TRect Whole(const TTestPicture& p) {
    return {0, 0, p.Width() - 1, p.Height() - 1};
}

TPointList Scan(const TTestPicture& picture, TRect limits, TPointList points = {},
                std::int32_t spacing = 2) {
    ScanRectangle(picture.View(), kAzul, TScanOptions{.LineCentres = true}, limits, points, spacing,
                  spacing);
    return points;
}

struct TLineCase {
    const char* Name;
    TStraightLine Line;
};

class CentreOnStraightLines : public ::testing::TestWithParam<TLineCase> {};

TEST_P(CentreOnStraightLines, HitsMoveOntoTheCentreLine) {
    const TStraightLine& line = GetParam().Line;
    TTestPicture picture(40, 40);
    line.PaintOn(picture);
    TPointList plain;
    kAzul.FindPtsByColor(picture.View(), Whole(picture), plain, 2, 2);
    const TPointList centred = Scan(picture, Whole(picture));
    ASSERT_GT(centred.Count(), plain.Count() / 2);
    double worstPlain = 0.0;
    for (const auto& p : plain)
        worstPlain = std::max(worstPlain, std::abs(line.Across(p.X, p.Y)));
    // Where the line leaves the picture, its cross-section is cut short.
    for (const auto& p : centred) {
        if (std::min({p.X, p.Y, 39 - p.X, 39 - p.Y}) >= 2) {
            EXPECT_LT(std::abs(line.Across(p.X, p.Y)), 0.1) << p.X << ", " << p.Y;
        }
    }
    EXPECT_GT(worstPlain, 0.4); // the hits were on the edge
}

INSTANTIATE_TEST_SUITE_P(Lines, CentreOnStraightLines,
                         ::testing::Values(TLineCase{"horizontal", {0, 19.3, 0, 3}},
                                           TLineCase{"vertical", {17.6, 0, 90, 2}},
                                           TLineCase{"diagonal", {0, 5.2, 37, 2.5}},
                                           TLineCase{"steep", {10.4, 0, 70, 1.5}},
                                           TLineCase{"thin", {0, 30.5, -20, 1}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CentreOnLines, PointsBeforeFirstStayAsTheyWere) {
    TTestPicture picture(30, 30);
    TStraightLine{0, 14.4, 0, 3}.PaintOn(picture);
    TPointList points;
    points.AddXY(3, 13);      // on the line's edge: not moved
    points.AddXY(28.25, 2.5); // on paper: not removed
    const TPointList after = Scan(picture, {10, 0, 29, 29}, points);
    ASSERT_GT(after.Count(), 2);
    EXPECT_EQ(after[0].X, 3);
    EXPECT_EQ(after[0].Y, 13);
    EXPECT_EQ(after[1].X, 28.25);
    EXPECT_EQ(after[1].Y, 2.5);
    for (std::int32_t i = 2; i < after.Count(); ++i)
        EXPECT_NEAR(after[i].Y, 14.4, 0.1);
}

// A dot of a tick or a letter, and a short dash: nothing to centre on.
TEST(CentreOnLines, SpotsAndShortStrokesGoAway) {
    TTestPicture picture(30, 30);
    picture.Set(5, 5, Mix(1));
    picture.Set(6, 5, Mix(0.6));
    picture.Set(5, 6, Mix(0.7));
    picture.Set(6, 6, Mix(0.3));
    for (std::int32_t x = 14; x <= 17; ++x)
        picture.Set(x, 20, Mix(1));
    EXPECT_EQ(Scan(picture, Whole(picture), {}, 1).Count(), 0);
}

// A thick flat line scanned densely gives hits a couple of rows apart on
// both edges: their centres coincide, and one of each pair is kept.
TEST(CentreOnLines, NoTwoCentresOnTopOfEachOther) {
    TTestPicture picture(40, 20);
    TStraightLine{0, 9.5, 0, 4}.PaintOn(picture);
    const TPointList centred = Scan(picture, Whole(picture), {}, 1);
    ASSERT_GT(centred.Count(), 10);
    for (std::int32_t i = 0; i < centred.Count(); ++i)
        for (std::int32_t j = i + 1; j < centred.Count(); ++j)
            EXPECT_GE(std::hypot(centred[i].X - centred[j].X, centred[i].Y - centred[j].Y), 0.5);
}

// A line along the picture's border is half cut off: its points stay on the
// picture, and limits reaching past the picture scan what is there.
TEST(CentreOnLines, PictureEdges) {
    TTestPicture picture(30, 25);
    TStraightLine{0.2, 0, 90, 2}.PaintOn(picture);
    TStraightLine{0, 24.1, 0, 2}.PaintOn(picture);
    const TPointList inside = Scan(picture, Whole(picture));
    ASSERT_GT(inside.Count(), 10);
    for (const auto& p : inside)
        EXPECT_TRUE(p.X >= 0 && p.X <= 29 && p.Y >= 0 && p.Y <= 24) << p.X << ", " << p.Y;
    const TPointList past = Scan(picture, {-40, -30, 70, 60});
    ASSERT_EQ(past.Count(), inside.Count());
    for (std::int32_t i = 0; i < past.Count(); ++i) {
        EXPECT_EQ(past[i].X, inside[i].X);
        EXPECT_EQ(past[i].Y, inside[i].Y);
    }
}

// The line drawn on an original of another size than the picture, stretched
// onto it by nearest pixel: each centre is found again on the original's
// pixels and carried back into the picture's coordinates, where, taken to
// the original, it lies on the line as closely as on a picture painted at
// the original's size. A line grown wider than the square a line is told in
// is told on the original.
struct TStretchCase {
    const char* Name;
    TStraightLine Line; // in the original's pixels
    std::int32_t OriginalWidth, OriginalHeight;
    TStretch Stretch;
};

class CentreOnStretchedLines : public ::testing::TestWithParam<TStretchCase> {};

TEST_P(CentreOnStretchedLines, CentresLieOnTheOriginalLine) {
    const TStretchCase& c = GetParam();
    TTestPicture original(c.OriginalWidth, c.OriginalHeight);
    c.Line.PaintOn(original);
    const TTestPicture picture = StretchedNearest(original, c.Stretch);
    TPointList centred;
    ScanRectangle(picture.View(), kAzul, TScanOptions{.LineCentres = true}, Whole(picture), centred,
                  2, 2, TOriginalPixels{original.View(), c.Stretch});
    ASSERT_GT(centred.Count(), 5);
    const TRect& part = c.Stretch.Part;
    for (const auto& p : centred) {
        const double x = c.Stretch.ToOriginalX(p.X), y = c.Stretch.ToOriginalY(p.Y);
        // Where the line leaves the part, its cross-section is cut short.
        if (std::min({x - part.Left, y - part.Top, part.Right - 1 - x, part.Bottom - 1 - y}) >= 3) {
            EXPECT_LT(std::abs(c.Line.Across(x, y)), 0.05) << p.X << ", " << p.Y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, CentreOnStretchedLines,
    ::testing::Values(
        TStretchCase{"shrunk", {0, 51.3, 8, 6}, 100, 100, {{0, 0, 100, 100}, 40, 40}},
        TStretchCase{"grown", {0, 17.7, 30, 2}, 40, 40, {{0, 0, 40, 40}, 100, 100}},
        TStretchCase{"grown_by_three", {13.2, 0, 80, 1.5}, 30, 30, {{0, 0, 30, 30}, 90, 90}},
        TStretchCase{"unequal_axes", {0, 12.4, 35, 4}, 90, 40, {{0, 0, 90, 40}, 40, 60}},
        TStretchCase{"region", {30, 60.6, -25, 5}, 120, 120, {{30, 20, 110, 100}, 32, 32}}),
    [](const auto& info) { return std::string(info.param.Name); });

// An original as big as the picture's part (a PDF page rendered at the
// area's size, a paste of the area's size) holds nothing more: the points
// are exactly those of the stretched picture alone.
TEST(CentreOnLines, OriginalOfThePicturesSizeChangesNothing) {
    TTestPicture picture(40, 40);
    TStraightLine{0, 5.2, 37, 2.5}.PaintOn(picture);
    TTestPicture framed(60, 50, 0x00000000);
    for (std::int32_t y = 0; y < 40; ++y)
        for (std::int32_t x = 0; x < 40; ++x)
            framed.Set(x + 10, y + 5, picture.Get(x, y));
    const TPts alone = Points(Scan(picture, Whole(picture)));
    ASSERT_GT(alone.size(), 10u);
    for (const TOriginalPixels& original :
         {TOriginalPixels{picture.View(), {{0, 0, 40, 40}, 40, 40}},
          TOriginalPixels{framed.View(), {{10, 5, 50, 45}, 40, 40}}}) {
        TPointList points;
        ScanRectangle(picture.View(), kAzul, TScanOptions{.LineCentres = true}, Whole(picture),
                      points, 2, 2, original);
        EXPECT_EQ(Points(points), alone);
    }
}

TEST(CentreOnLines, NothingToDo) {
    TTestPicture picture(10, 10);
    TPointList empty;
    CentreOnLines(picture.View(), kAzul, Whole(picture), empty, 0);
    EXPECT_EQ(empty.Count(), 0);
    TPointList before;
    before.AddXY(2.5, 3.5);
    CentreOnLines(picture.View(), kAzul, Whole(picture), before, 1);
    CentreOnLines(picture.View(), kAzul, {50, 50, 80, 80}, before, 1);
    ASSERT_EQ(before.Count(), 1);
    EXPECT_EQ(before[0].X, 2.5);
}

} // namespace
