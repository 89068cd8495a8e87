// Region arithmetic: rectangles as regions, crops within crops, and the pixels a region covers.
#include "work/region.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

void ExpectRegion(const TRegion& got, const TRegion& want) {
    // Fractions made of a handful of products: a few units in the last place.
    constexpr double kTolerance = 1e-15;
    EXPECT_NEAR(got.Left, want.Left, kTolerance);
    EXPECT_NEAR(got.Top, want.Top, kTolerance);
    EXPECT_NEAR(got.Right, want.Right, kTolerance);
    EXPECT_NEAR(got.Bottom, want.Bottom, kTolerance);
}

// A rectangle dragged in any direction is the same region; parts outside the
// picture (the pointer held beyond the area) are cut off.
TEST(RegionOfRect, FractionsOfThePictureClampedAndNormalised) {
    struct Case {
        TRect rect;
        std::int32_t width, height;
        TRegion want;
    };
    const Case cases[] = {
        {{0, 0, 200, 100}, 200, 100, {0, 0, 1, 1}},
        {{50, 25, 150, 75}, 200, 100, {0.25, 0.25, 0.75, 0.75}},
        {{150, 75, 50, 25}, 200, 100, {0.25, 0.25, 0.75, 0.75}},
        {{150, 25, 50, 75}, 200, 100, {0.25, 0.25, 0.75, 0.75}},
        {{-30, -5, 100, 50}, 200, 100, {0, 0, 0.5, 0.5}},
        {{100, 50, 900, 400}, 200, 100, {0.5, 0.5, 1, 1}},
        {{-10, 20, -5, 30}, 200, 100, {0, 0.2, 0, 0.3}},
        {{1, 1, 2, 2}, 3, 3, {1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.Left << "," << c.rect.Top << " - " << c.rect.Right
                                        << "," << c.rect.Bottom);
        ExpectRegion(RegionOfRect(c.rect, c.width, c.height), c.want);
    }
}

// A crop made inside a crop is a part of the part; whole inside anything, or
// anything inside whole, changes nothing.
TEST(ComposeRegion, InnerTakenWithinOuter) {
    struct Case {
        TRegion outer, inner, want;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, {0.1, 0.2, 0.3, 0.4}, {0.1, 0.2, 0.3, 0.4}},
        {{0.1, 0.2, 0.3, 0.4}, {0, 0, 1, 1}, {0.1, 0.2, 0.3, 0.4}},
        {{0.5, 0.5, 1, 1}, {0.5, 0.5, 1, 1}, {0.75, 0.75, 1, 1}},
        {{0.2, 0.4, 0.6, 0.8}, {0.25, 0.5, 0.75, 1}, {0.3, 0.6, 0.5, 0.8}},
        {{0, 0, 0.5, 0.25}, {0.5, 0.5, 1, 1}, {0.25, 0.125, 0.5, 0.25}},
        // Out of range on either side stays in the picture.
        {{0.5, 0.5, 1, 1}, {-0.5, -2, 2, 3}, {0.25, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer.Left << "," << c.outer.Top << " / "
                                        << c.inner.Left << "," << c.inner.Top);
        ExpectRegion(ComposeRegion(c.outer, c.inner), c.want);
    }
}

// The edges go to the nearest pixel border, ties to even; a region finer
// than one pixel still takes one pixel, inside the picture.
TEST(PixelRectOf, NearestPixelBordersAtLeastOnePixel) {
    struct Case {
        TRegion region;
        std::int32_t width, height;
        TRect want;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, 6000, 4000, {0, 0, 6000, 4000}},
        {{0.25, 0.5, 0.75, 1}, 6000, 4000, {1500, 2000, 4500, 4000}},
        // A layer pixel of a picture stretched 4 times is 4 original pixels,
        // whatever the rounding of the fraction in between.
        {{1.0 / 3, 2.0 / 7, 2.0 / 3, 5.0 / 7}, 12, 28, {4, 8, 8, 20}},
        // 0.5, 1.5, 2.5 and 3.5 pixels: ties to even.
        {{0.125, 0.375, 0.625, 0.875}, 4, 4, {0, 2, 2, 4}},
        // Narrower than a pixel: the pixel it lies in, or the next.
        {{0.41, 0.41, 0.42, 0.42}, 10, 10, {4, 4, 5, 5}},
        {{0.46, 0.46, 0.47, 0.47}, 10, 10, {5, 5, 6, 6}},
        // On the far edge: the last pixel.
        {{1, 1, 1, 1}, 10, 10, {9, 9, 10, 10}},
        {{0, 0, 0, 0}, 10, 10, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.region.Left << "," << c.region.Top << " - "
                                        << c.region.Right << "," << c.region.Bottom);
        EXPECT_EQ(PixelRectOf(c.region, c.width, c.height), c.want);
    }
}

// Cropping a layer rectangle of a picture stretched exactly k times, then a
// rectangle of that, lands on the original pixels k times the layer pixels.
TEST(Region, CropOfCropOnAnExactMultipleIsExact) {
    constexpr std::int32_t kW = 630, kH = 487, k = 4;
    const TRegion first = ComposeRegion(TRegion{}, RegionOfRect({90, 70, 405, 340}, kW, kH));
    EXPECT_EQ(PixelRectOf(first, kW * k, kH * k), (TRect{360, 280, 1620, 1360}));
    // Its right half, the full height.
    const TRegion half = ComposeRegion(first, RegionOfRect({kW / 2, 0, kW, kH}, kW, kH));
    EXPECT_EQ(PixelRectOf(half, kW * k, kH * k), (TRect{990, 280, 1620, 1360}));
}

} // namespace
