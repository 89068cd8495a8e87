// The colour scan with an original of any size and part: extreme factors,
// parts on the original's edges, pictures of a pixel or two.
#include "colorscan/color_range.h"
#include "colorscan/constants.h"
#include "colorscan/scan_refine.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

const TColorRange kAzul(ColorPresets[1].ColorA, ColorPresets[1].ColorB, nullptr);

// Blue strokes and blots of every shade over white, and some black.
TTestPicture Scribbled(std::int32_t width, std::int32_t height, std::uint32_t seed) {
    TTestPicture picture(width, height);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::int32_t> x(0, width - 1), y(0, height - 1), run(1, 9);
    std::uniform_int_distribution<std::int32_t> shade(0, 255);
    for (std::int32_t k = 0; k < width * height / 6; ++k) {
        const std::int32_t x0 = x(rng), y0 = y(rng), length = run(rng);
        const std::int32_t s = shade(rng);
        const TColor colour = k % 7 == 0 ? 0 : TColor(s / 4) | TColor(s / 2) << 8 | 0xC8u << 16;
        for (std::int32_t i = 0; i < length; ++i)
            picture.Set(std::min(x0 + i, width - 1), std::min(y0 + i / 3, height - 1), colour);
    }
    return picture;
}

} // namespace

// Whatever the stretch, every point lies on the picture, and nothing is read
// outside the original (the sanitizers watch).
TEST(ScanOnOriginal, PointsStayOnThePictureForEveryStretch) {
    struct Case {
        std::int32_t width, height; // the original
        TStretch stretch;
    };
    const Case cases[] = {
        {300, 200, {{0, 0, 300, 200}, 37, 23}},     // shrunk 8 times
        {20, 15, {{0, 0, 20, 15}, 170, 120}},       // grown 8 times
        {200, 160, {{150, 110, 200, 160}, 90, 77}}, // a corner, grown
        {200, 160, {{0, 0, 1, 160}, 40, 60}},       // one column, grown very unequally
        {200, 160, {{3, 5, 200, 160}, 2, 1}},       // onto two pixels
        {90, 60, {{0, 0, 90, 60}, 90, 61}},         // one row more
        {61, 47, {{0, 0, 61, 47}, 140, 23}},        // grown one way, shrunk the other
    };
    std::uint32_t seed = 1;
    std::int32_t found = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " onto "
                                        << c.stretch.AreaWidth << "x" << c.stretch.AreaHeight);
        const TTestPicture original = Scribbled(c.width, c.height, seed++);
        const TTestPicture picture = StretchedNearest(original, c.stretch);
        const TOriginalPixels fine{original.View(), c.stretch};
        for (const TScanOptions& options : {TScanOptions{.LineCentres = true},
                                            TScanOptions{.Markers = true, .MinMarkerPixels = 1}}) {
            for (const TRect limits : {TRect{0, 0, picture.Width() - 1, picture.Height() - 1},
                                       TRect{-5, -5, picture.Width() / 2, picture.Height() + 5}}) {
                TPointList points;
                ScanRectangle(picture.View(), kAzul, options, limits, points, 1, 1, fine);
                found += points.Count();
                for (const TPointClass& p : points) {
                    EXPECT_GE(p.X, -0.5);
                    EXPECT_GE(p.Y, -0.5);
                    EXPECT_LE(p.X, picture.Width() - 0.5);
                    EXPECT_LE(p.Y, picture.Height() - 0.5);
                }
            }
        }
    }
    EXPECT_GT(found, 100); // else the scribbles held nothing to centre
}
