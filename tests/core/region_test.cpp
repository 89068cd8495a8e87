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

// Places on the area and on the original in pixel-index coordinates (x = i is
// pixel i's centre): the area's outer edges fall on the part's, each area
// pixel's centre on the original place under it, and the two ways are
// inverse to each other, each axis by its own factor.
TEST(Stretch, AreaAndOriginalPlacesCorrespond) {
    struct Case {
        TStretch stretch;
        double x, y;                 // an area place
        double originalX, originalY; // the same place on the original
    };
    const Case cases[] = {
        // 6000 x 4000 onto 1800 x 950: the area's left and top edges ...
        {{{0, 0, 6000, 4000}, 1800, 950}, -0.5, -0.5, -0.5, -0.5},
        // ... its right and bottom edges ...
        {{{0, 0, 6000, 4000}, 1800, 950}, 1799.5, 949.5, 5999.5, 3999.5},
        // ... and the centre of its first pixel, 10/3 x 80/19 original pixels.
        {{{0, 0, 6000, 4000}, 1800, 950}, 0, 0, 5.0 / 3 - 0.5, 40.0 / 19 - 0.5},
        // A region of the original: its edges, and a pixel grown 4 times.
        {{{30, 20, 110, 100}, 320, 320}, -0.5, 319.5, 29.5, 99.5},
        {{{30, 20, 110, 100}, 320, 320}, 6, 9, 31.125, 21.875},
        // Of the area's size: a shift by the region's corner.
        {{{7, 11, 47, 41}, 40, 30}, 3.25, 2.5, 10.25, 13.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_NEAR(c.stretch.ToOriginalX(c.x), c.originalX, 1e-9);
        EXPECT_NEAR(c.stretch.ToOriginalY(c.y), c.originalY, 1e-9);
        EXPECT_NEAR(c.stretch.ToAreaX(c.originalX), c.x, 1e-9);
        EXPECT_NEAR(c.stretch.ToAreaY(c.originalY), c.y, 1e-9);
    }
}

// A region's stretch: the pixels PixelRectOf gives, onto the area.
TEST(Stretch, OfARegion) {
    const TStretch s = StretchOf({0.25, 0.5, 0.75, 1}, 6000, 4000, 1800, 950);
    EXPECT_EQ(s.Part, (TRect{1500, 2000, 4500, 4000}));
    EXPECT_EQ(s.AreaWidth, 1800);
    EXPECT_EQ(s.AreaHeight, 950);
    EXPECT_DOUBLE_EQ(s.ScaleX(), 3000.0 / 1800);
    EXPECT_DOUBLE_EQ(s.ScaleY(), 2000.0 / 950);
}

// The original adds detail only when it is there, holds its part, and the
// part is not of the area's size.
TEST(Stretch, OriginalAddsDetail) {
    const std::uint32_t pixel = 0;
    const TPixelView view{reinterpret_cast<const std::uint8_t*>(&pixel), 600, 400, 2400};
    struct Case {
        TPixelView view;
        TStretch stretch;
        bool adds;
    };
    const Case cases[] = {
        {view, {{0, 0, 600, 400}, 180, 95}, true},
        {view, {{0, 0, 600, 400}, 1800, 950}, true},
        {view, {{100, 50, 300, 250}, 200, 100}, true},
        {view, {{0, 0, 600, 400}, 600, 400}, false},
        {view, {{100, 50, 300, 250}, 200, 200}, false},
        {TPixelView{}, {{0, 0, 600, 400}, 180, 95}, false},
        {view, {{0, 0, 601, 400}, 180, 95}, false},
        {view, {{-1, 0, 600, 400}, 180, 95}, false},
        {view, {{0, 0, 600, 400}, 0, 95}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stretch.Part.Left << "," << c.stretch.Part.Right
                                        << " onto " << c.stretch.AreaWidth);
        EXPECT_EQ((TOriginalPixels{c.view, c.stretch}.AddsDetail()), c.adds);
    }
}

} // namespace
