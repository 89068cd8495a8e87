// The axis search on small drawn buffers: where it must find nothing, and the
// exact positions on a clean chart.
#include "axisfind/axis_search.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <cstdint>

namespace {

constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kBlack = 0x00000000;
constexpr TColor kLightGrey = 0x00C8C8C8;

// Axes are found, and they cross at (x, y).
void ExpectOriginAt(const TTestPicture& pic, double x, double y) {
    const auto axes = FindAxes(pic.View());
    ASSERT_TRUE(axes.has_value());
    EXPECT_NEAR(axes->Origin.X, x, 0.05);
    EXPECT_NEAR(axes->Origin.Y, y, 0.05);
}

// L-shaped axes from (60, 160) with outside ticks every 40 pixels, and a
// block of "ink" as the printed value of each tick.
TTestPicture LChart() {
    TTestPicture pic(400, 200, kWhite);
    pic.Fill({60, 160, 380, 160}, kBlack); // X axis
    pic.Fill({60, 10, 60, 160}, kBlack);   // Y axis
    for (std::int32_t x = 100; x <= 380; x += 40) {
        pic.Fill({x, 161, x, 166}, kBlack);
        pic.Fill({x - 3, 171, x + 3, 179}, kBlack);
    }
    for (std::int32_t y = 120; y >= 10; y -= 40) {
        pic.Fill({54, y, 59, y}, kBlack);
        pic.Fill({35, y - 4, 48, y + 4}, kBlack);
    }
    return pic;
}

TEST(AxisSearch, FindsTheExactOriginTicksAndLabelBoxesOfCleanAxes) {
    const TTestPicture pic = LChart();
    const auto axes = FindAxes(pic.View());
    ASSERT_TRUE(axes.has_value());
    EXPECT_NEAR(axes->Origin.X, 60.0, 0.05);
    EXPECT_NEAR(axes->Origin.Y, 160.0, 0.05);

    ASSERT_EQ(axes->TicksX.size(), 8u);
    for (std::size_t i = 0; i < axes->TicksX.size(); ++i) {
        const auto x = static_cast<std::int32_t>(100 + 40 * i);
        EXPECT_NEAR(axes->TicksX[i].At.X, x, 0.05);
        EXPECT_NEAR(axes->TicksX[i].At.Y, 160.0, 0.05);
        EXPECT_EQ(axes->TicksX[i].LabelBox, (TRect{x - 3, 171, x + 3, 179}));
    }
    ASSERT_EQ(axes->TicksY.size(), 3u);
    for (std::size_t i = 0; i < axes->TicksY.size(); ++i) {
        const auto y = static_cast<std::int32_t>(120 - 40 * i);
        EXPECT_NEAR(axes->TicksY[i].At.Y, y, 0.05);
        EXPECT_EQ(axes->TicksY[i].LabelBox, (TRect{35, y - 4, 48, y + 4}));
    }
}

TEST(AxisSearch, TakesTheDarkAxesInsideALightGrid) {
    TTestPicture pic = LChart();
    for (std::int32_t x = 0; x < 400; x += 25)
        pic.Fill({x, 0, x, 199}, kLightGrey);
    for (std::int32_t y = 5; y < 200; y += 25)
        pic.Fill({0, y, 399, y}, kLightGrey);
    pic.Fill({60, 160, 380, 160}, kBlack);
    pic.Fill({60, 10, 60, 160}, kBlack);
    ExpectOriginAt(pic, 60.0, 160.0);
}

// Lines on the picture's edges: the search must not look past them.
TEST(AxisSearch, FindsAFrameOnTheEdgesOfThePicture) {
    TTestPicture pic(300, 200, kWhite);
    pic.Fill({0, 0, 299, 0}, kBlack);
    pic.Fill({0, 199, 299, 199}, kBlack);
    pic.Fill({0, 0, 0, 199}, kBlack);
    pic.Fill({299, 0, 299, 199}, kBlack);
    ExpectOriginAt(pic, 0.0, 199.0);
}

struct TNothingCase {
    const char* Name;
    std::int32_t Width;
    std::int32_t Height;
    TColor Background;
    std::int32_t LineX; // share of the width drawn as a horizontal line, in percent
    std::int32_t LineY;
};

class AxisSearchNothing : public ::testing::TestWithParam<TNothingCase> {};

TEST_P(AxisSearchNothing, FindsNoAxes) {
    const TNothingCase& c = GetParam();
    TTestPicture pic(c.Width, c.Height, c.Background);
    const std::int32_t lenX = c.Width * c.LineX / 100;
    const std::int32_t lenY = c.Height * c.LineY / 100;
    // The lines start 10 pixels in, less on a picture too small for that.
    const std::int32_t m = std::min(10, std::min(c.Width, c.Height) / 8);
    if (lenX > 0)
        pic.Fill({m, c.Height - 1 - m, m + lenX - 1, c.Height - 1 - m}, kBlack);
    if (lenY > 0)
        pic.Fill({m, c.Height - 1 - m - lenY + 1, m, c.Height - 1 - m}, kBlack);
    EXPECT_FALSE(FindAxes(pic.View()).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, AxisSearchNothing,
    ::testing::Values(TNothingCase{"one_pixel", 1, 1, kBlack, 0, 0},
                      TNothingCase{"tiny", 12, 12, kWhite, 80, 80},
                      TNothingCase{"blank", 300, 200, kWhite, 0, 0},
                      TNothingCase{"all_black", 300, 200, kBlack, 0, 0},
                      TNothingCase{"lines_too_short", 300, 200, kWhite, 30, 30},
                      TNothingCase{"only_a_horizontal_line", 300, 200, kWhite, 90, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AxisSearch, FindsLinesJustLongEnough) {
    TTestPicture pic(300, 200, kWhite);
    pic.Fill({10, 190, 10 + 300 * 40 / 100, 190}, kBlack);
    pic.Fill({10, 190 - 200 * 40 / 100, 10, 190}, kBlack);
    EXPECT_TRUE(FindAxes(pic.View()).has_value());
}

// A logarithmic Y axis: long ticks at the decades, every 60 pixels up from
// the X axis, and short ones at 2 to 9 times each, unevenly spaced. The
// long ones are the ticks; the short ones would hide their spacing.
TEST(AxisSearch, KeepsTheMajorTicksOfALogarithmicAxis) {
    TTestPicture pic(400, 200, kWhite);
    pic.Fill({60, 190, 380, 190}, kBlack);
    pic.Fill({60, 5, 60, 190}, kBlack);
    for (std::int32_t x = 100; x <= 380; x += 40)
        pic.Fill({x, 191, x, 196}, kBlack);
    for (std::int32_t decade = 0; decade < 3; ++decade) {
        const std::int32_t y0 = 190 - 60 * decade;
        if (decade > 0)
            pic.Fill({54, y0, 59, y0}, kBlack);
        for (int m = 2; m <= 9; ++m) {
            const auto y = static_cast<std::int32_t>(std::lround(y0 - 60 * std::log10(m)));
            pic.Fill({57, y, 59, y}, kBlack);
        }
    }
    const auto axes = FindAxes(pic.View());
    ASSERT_TRUE(axes.has_value());
    ASSERT_EQ(axes->TicksY.size(), 2u);
    EXPECT_NEAR(axes->TicksY[0].At.Y, 130.0, 0.05);
    EXPECT_NEAR(axes->TicksY[1].At.Y, 70.0, 0.05);
}

// A box with ticks outside on its lower side, the last one under the box's
// right side, which goes on upwards from there.
TEST(AxisSearch, FindsTheLastTickUnderAFramesSide) {
    TTestPicture pic(400, 200, kWhite);
    pic.Fill({60, 160, 380, 160}, kBlack);
    pic.Fill({60, 20, 380, 20}, kBlack);
    pic.Fill({60, 20, 60, 160}, kBlack);
    pic.Fill({380, 20, 380, 160}, kBlack);
    for (std::int32_t x = 100; x <= 380; x += 40)
        pic.Fill({x, 161, x, 166}, kBlack);
    const auto axes = FindAxes(pic.View());
    ASSERT_TRUE(axes.has_value());
    ASSERT_EQ(axes->TicksX.size(), 8u);
    EXPECT_NEAR(axes->TicksX.back().At.X, 380.0, 0.05);
}

TEST(AxisSearch, FindsNothingInAnEmptyView) {
    EXPECT_FALSE(FindAxes(TPixelView{}).has_value());
}

} // namespace
