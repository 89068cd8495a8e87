// The document's colour scan weighs line centres on the picture as decoded,
// the source's region of it stretched onto the picture area.
#include "work/region.h"
#include "work/work_document.h"

#include "test_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// A blue line across the picture, its centre on y = Y0 + Slope * x (pixel
// coordinates), Width pixels wide, antialiased by the share of each pixel
// within half the width.
struct TSlantedLine {
    double Y0, Slope, Width;

    double Across(double x, double y) const {
        return (y - Y0 - Slope * x) / std::sqrt(1.0 + Slope * Slope);
    }
    TTestPicture Painted(std::int32_t width, std::int32_t height) const {
        TTestPicture picture(width, height);
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x) {
                const double c = std::clamp(Width / 2 + 0.5 - std::abs(Across(x, y)), 0.0, 1.0);
                const auto channel = [&](double line) {
                    return static_cast<TColor>(std::lround(255.0 + c * (line - 255.0)));
                };
                if (c > 0.0)
                    picture.Set(x, y, channel(20) | channel(60) << 8 | channel(200) << 16);
            }
        return picture;
    }
};

TPixels Shared(TTestPicture picture) {
    auto owner = std::make_shared<const TTestPicture>(std::move(picture));
    return TPixels{owner, owner->View()};
}

// The points a scan of the whole picture with line centres leaves.
TPointList ScanWhole(const TPictureSource& source, TPixels picture, TPixels original) {
    TWork work;
    work.Source = source;
    work.AreaWidth = picture.View.Width;
    work.AreaHeight = picture.View.Height;
    work.ClickCond = ckcPtsClr;
    work.Curves[0].ScanOptions.LineCentres = true;
    TWorkDocument doc;
    doc.Restore(work, std::move(picture), std::move(original));
    doc.PressAt({0, 0});
    doc.DragTo({work.AreaWidth - 1, work.AreaHeight - 1});
    doc.Release();
    return doc.PtsPixel();
}

} // namespace

// A picture file's region is cut from its original and stretched onto the
// area: the centres, taken back through the region, lie on the original's
// line.
TEST(WorkScanOnOriginal, CentresWeighedThroughTheRegion) {
    const TSlantedLine line{30.3, 0.12, 5};
    const TTestPicture original = line.Painted(200, 120);
    TPictureSource source;
    source.Kind = TPictureSource::TKind::File;
    source.Region = {0.1, 0.05, 0.8, 0.9};
    const TStretch stretch = StretchOf(source.Region, 200, 120, 56, 40);
    const TPointList points = ScanWhole(source, Shared(StretchedNearest(original, stretch)),
                                        Shared(line.Painted(200, 120)));
    ASSERT_GT(points.Count(), 10);
    for (const TPointClass& p : points) {
        const double x = stretch.ToOriginalX(p.X), y = stretch.ToOriginalY(p.Y);
        if (x > stretch.Part.Left + 3 && x < stretch.Part.Right - 4) {
            EXPECT_LT(std::abs(line.Across(x, y)), 0.05) << p.X << ", " << p.Y;
        }
    }
}

// A PDF page's region is rendered on its own at the area's size: its
// original is the picture itself, whatever the region, and the points are
// those of the picture alone.
TEST(WorkScanOnOriginal, PdfPageRegionIsItsOwnOriginal) {
    const TTestPicture rendered = TSlantedLine{20.6, -0.08, 3}.Painted(80, 50);
    TPictureSource source;
    source.Kind = TPictureSource::TKind::PdfPage;
    source.Page = 1;
    source.Region = {0.25, 0.25, 0.75, 0.75};
    const TPointList points = ScanWhole(source, Shared(rendered), Shared(rendered));
    TPointList alone;
    ScanRectangle(rendered.View(), TCurve{}.ColorRange, TScanOptions{.LineCentres = true},
                  {0, 0, 79, 49}, alone, 2, 2);
    ASSERT_GT(alone.Count(), 10);
    EXPECT_EQ(Points(points), Points(alone));
}

// An original not held is decoded again only for a scan that weighs centres
// on it: a plain scan finds the same points without it.
TEST(WorkScanOriginal, DecodedAgainOnlyForCentres) {
    const TSlantedLine line{20.0, 0.25, 3.0};
    const TPixels picture = Shared(line.Painted(120, 60));
    for (const bool centres : {false, true}) {
        int decoded = 0;
        TWork work;
        work.AreaWidth = 120;
        work.AreaHeight = 60;
        work.ClickCond = ckcPtsClr;
        work.Curves[0].ScanOptions.LineCentres = centres;
        TWorkDocument doc;
        doc.Restore(work, picture, TOriginal([&] {
                        ++decoded;
                        return picture;
                    }));
        doc.PressAt({0, 0});
        doc.DragTo({119, 59});
        doc.Release();
        EXPECT_GT(doc.PtsPixel().Count(), 0) << centres;
        EXPECT_EQ(decoded, centres ? 1 : 0) << centres;
    }
}
