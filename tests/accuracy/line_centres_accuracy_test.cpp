// Colour-scan points on antialiased curves, plain and moved to the line's centre,
// measured against the curve that was drawn.
#include "colorscan/color_range.h"
#include "colorscan/constants.h"
#include "colorscan/scan_refine.h"
#include "line_chart.h"
#include "truth_stats.h"
#include "view_of.h"
#include "work/region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// "Azul": catches the curve's core and its darker edges, and the greys of
// black text and axes as well.
const TColorRange kAzul(ColorPresets[1].ColorA, ColorPresets[1].ColorB, nullptr);
// The program's spacing unless the user changes it.
constexpr std::int32_t kSpacing = 2;

TLineChartCurve Sine(double offset) {
    return {[offset](double x) {
                return 150.0 + offset +
                       90.0 * std::sin(2.0 * std::numbers::pi * (x - 20.0 - offset) / 260.0);
            },
            20.0 + offset, 380.0 + offset};
}

TLineChartCurve Parabola(double offset) {
    return {[offset](double x) {
                return 40.0 + offset + 0.0065 * (x - 200.0 - offset) * (x - 200.0 - offset);
            },
            20.0 + offset, 380.0 + offset};
}

struct TMeasure {
    std::vector<double> Distances;
    double Median() const { return Quantile(Distances, 0.5); }
    double P95() const { return Quantile(Distances, 0.95); }
    double Max() const {
        return Distances.empty() ? 0.0 : *std::max_element(Distances.begin(), Distances.end());
    }
};

// Scans the whole picture as the window does and measures each point's
// distance to the curve: a point names a pixel, whose centre is half a pixel
// in from the painter's corner.
TMeasure Scan(const QImage& image, const TLineChartCurve& curve, bool lineCentres) {
    TPointList points;
    const TRect whole{0, 0, image.width() - 1, image.height() - 1};
    ScanRectangle(ViewOf(image), kAzul, TScanOptions{.LineCentres = lineCentres}, whole, points,
                  kSpacing, kSpacing);
    TMeasure m;
    for (const auto& p : points)
        m.Distances.push_back(curve.DistanceTo(p.X + 0.5, p.Y + 0.5));
    return m;
}

void Report(const std::string& name, const TMeasure& plain, const TMeasure& centred) {
    std::cout << std::fixed << std::setprecision(3) << "[line centres] " << name
              << ": plain n=" << plain.Distances.size() << " median=" << plain.Median()
              << " p95=" << plain.P95() << " max=" << plain.Max()
              << " | centred n=" << centred.Distances.size() << " median=" << centred.Median()
              << " p95=" << centred.P95() << " max=" << centred.Max() << '\n';
}

struct TCleanCase {
    const char* Curve;
    double PenWidth;
    double Offset;
};

class LineCentresClean : public ::testing::TestWithParam<TCleanCase> {};

TEST_P(LineCentresClean, CentresLieOnTheCurve) {
    const TCleanCase& c = GetParam();
    const TLineChartCurve curve =
        std::string(c.Curve) == "sine" ? Sine(c.Offset) : Parabola(c.Offset);
    const QImage image = PaintLineChart(curve, {.PenWidth = c.PenWidth});
    const TMeasure plain = Scan(image, curve, false);
    const TMeasure centred = Scan(image, curve, true);
    Report(std::string(c.Curve) + " pen " + std::to_string(c.PenWidth).substr(0, 3) + " offset " +
               std::to_string(c.Offset).substr(0, 4),
           plain, centred);
    // Hits every other pixel along a 360-pixel curve: most of them stay.
    EXPECT_GT(centred.Distances.size(), plain.Distances.size() / 2);
    EXPECT_LT(centred.Median(), 0.15);
    EXPECT_LT(centred.P95(), 0.4);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, LineCentresClean,
    ::testing::Values(TCleanCase{"sine", 1.0, 0.0}, TCleanCase{"sine", 2.0, 0.3},
                      TCleanCase{"sine", 3.0, 0.5}, TCleanCase{"parabola", 1.0, 0.5},
                      TCleanCase{"parabola", 2.0, 0.0}, TCleanCase{"parabola", 3.0, 0.3}));

TEST(LineCentresAccuracy, JpegCurveStaysNearItsCentre) {
    for (double pen : {1.0, 2.0, 3.0}) {
        const TLineChartCurve curve = Sine(0.3);
        const QImage image = RoundTripJpeg(PaintLineChart(curve, {.PenWidth = pen}), 75);
        const TMeasure plain = Scan(image, curve, false);
        const TMeasure centred = Scan(image, curve, true);
        Report("jpeg q75 sine pen " + std::to_string(pen).substr(0, 3), plain, centred);
        EXPECT_GT(centred.Distances.size(), plain.Distances.size() / 2) << pen;
        EXPECT_LT(centred.Median(), 0.3) << pen;
    }
}

// The range also catches the grey fringes of black axes, ticks and numbers:
// none of them may come out as a point of the curve.
TEST(LineCentresAccuracy, LabelledAxesLeaveNoPointOffTheCurve) {
    const TLineChartCurve curve = Sine(0.3);
    const QImage image = PaintLineChart(curve, {.PenWidth = 2.0, .LabelledAxes = true});
    const TMeasure plain = Scan(image, curve, false);
    const TMeasure centred = Scan(image, curve, true);
    Report("labelled axes sine pen 2", plain, centred);
    EXPECT_GT(plain.Max(), 2.0); // else the chart tests nothing
    EXPECT_GT(centred.Distances.size(), 100u);
    EXPECT_LT(centred.Max(), 2.0);
    EXPECT_LT(centred.Median(), 0.15);
}

// ---- charts drawn at other sizes than the picture area ----

// A sine and a parabola over most of a chart of size, in its own pixels.
TLineChartCurve SineOn(QSize size) {
    const double w = size.width(), h = size.height();
    return {[w, h](double x) {
                return h *
                       (0.5 + 0.3 * std::sin(2.0 * std::numbers::pi * (x - 0.05 * w) / (0.65 * w)));
            },
            0.05 * w, 0.95 * w};
}

TLineChartCurve ParabolaOn(QSize size) {
    const double w = size.width(), h = size.height();
    return {[w, h](double x) { return h * (0.1 + 2.6 * (x / w - 0.5) * (x / w - 0.5)); }, 0.05 * w,
            0.95 * w};
}

struct TStretchedCase {
    const char* Name;
    QSize Original;
    QSize Area;
    double PenWidth; // in the original's pixels
    bool Parabola = false;
    int JpegQuality = 0; // 0: as painted
    TRegion Region{};
};

// The chart painted at its own size, stretched onto the area as the picture
// loaders stretch it (the region's pixels, nearest pixel), then scanned whole
// as the window scans it, with line centres: on the stretched picture alone,
// and weighed on the original. Each point is taken back to the original and
// measured there against the curve.
void MeasureStretched(const TStretchedCase& c, TMeasure& alone, TMeasure& fine) {
    const TLineChartCurve curve = c.Parabola ? ParabolaOn(c.Original) : SineOn(c.Original);
    QImage original = PaintLineChart(
        curve,
        {.Width = c.Original.width(), .Height = c.Original.height(), .PenWidth = c.PenWidth});
    if (c.JpegQuality > 0)
        original = RoundTripJpeg(original, c.JpegQuality);
    const TStretch stretch =
        StretchOf(c.Region, original.width(), original.height(), c.Area.width(), c.Area.height());
    const TRect& part = stretch.Part;
    const QImage picture =
        original.copy(part.Left, part.Top, stretch.PartWidth(), stretch.PartHeight())
            .scaled(c.Area, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const TRect whole{0, 0, picture.width() - 1, picture.height() - 1};
    for (const bool onOriginal : {false, true}) {
        TPointList points;
        ScanRectangle(ViewOf(picture), kAzul, TScanOptions{.LineCentres = true}, whole, points,
                      kSpacing, kSpacing,
                      onOriginal ? TOriginalPixels{ViewOf(original), stretch} : TOriginalPixels{});
        TMeasure& m = onOriginal ? fine : alone;
        for (const auto& p : points)
            m.Distances.push_back(
                curve.DistanceTo(stretch.ToOriginalX(p.X) + 0.5, stretch.ToOriginalY(p.Y) + 0.5));
    }
}

class LineCentresStretched : public ::testing::TestWithParam<TStretchedCase> {};

// In the original's pixels, as close to the curve as on charts painted at
// the area's own size; a JPEG's noise costs twice that.
TEST_P(LineCentresStretched, CentresOnTheOriginalLieOnTheCurve) {
    const TStretchedCase& c = GetParam();
    TMeasure alone, fine;
    MeasureStretched(c, alone, fine);
    std::cout << std::fixed << std::setprecision(3) << "[line centres, stretched] " << c.Name
              << ": picture alone n=" << alone.Distances.size() << " median=" << alone.Median()
              << " p95=" << alone.P95() << " | on the original n=" << fine.Distances.size()
              << " median=" << fine.Median() << " p95=" << fine.P95() << " max=" << fine.Max()
              << '\n';
    EXPECT_GE(fine.Distances.size(), alone.Distances.size() * 4 / 5);
    EXPECT_GT(fine.Distances.size(), 100u);
    const bool jpeg = c.JpegQuality > 0;
    EXPECT_LE(fine.Median(), jpeg ? 0.06 : 0.03);
    EXPECT_LE(fine.P95(), jpeg ? 0.2 : 0.10);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, LineCentresStretched,
    ::testing::Values(
        TStretchedCase{"shrunk 0.5, pen 2", {1200, 800}, {600, 400}, 2.0},
        TStretchedCase{"shrunk 0.5, pen 3.5, parabola", {1200, 800}, {600, 400}, 3.5, true},
        TStretchedCase{"shrunk 0.4, pen 3", {1500, 1000}, {600, 400}, 3.0},
        TStretchedCase{"shrunk 0.3, pen 4.5", {2000, 1333}, {600, 400}, 4.5},
        TStretchedCase{"grown 1.5 x 1.33, pen 1", {400, 300}, {600, 400}, 1.0},
        TStretchedCase{"grown 1.5 x 1.33, pen 2, parabola", {400, 300}, {600, 400}, 2.0, true},
        TStretchedCase{"grown 2.6 x 2.35, pen 1.5", {230, 170}, {600, 400}, 1.5},
        TStretchedCase{"grown 4, pen 1", {150, 100}, {600, 400}, 1.0},
        TStretchedCase{"region of 1600 x 1000, pen 3",
                       {1600, 1000},
                       {600, 400},
                       3.0,
                       false,
                       0,
                       TRegion{0.1, 0.1, 0.7, 0.8}},
        TStretchedCase{"6000 x 4000 onto 1800 x 950, pen 10", {6000, 4000}, {1800, 950}, 10.0},
        TStretchedCase{
            "6000 x 4000 onto 1800 x 950, pen 5, parabola", {6000, 4000}, {1800, 950}, 5.0, true},
        TStretchedCase{"JPEG 75, shrunk 0.5, pen 3", {1200, 800}, {600, 400}, 3.0, false, 75},
        TStretchedCase{"JPEG 75, grown 2, pen 2", {300, 200}, {600, 400}, 2.0, false, 75}),
    [](const auto& info) {
        std::string name;
        for (const char ch : std::string(info.param.Name))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
        return name;
    });

} // namespace
