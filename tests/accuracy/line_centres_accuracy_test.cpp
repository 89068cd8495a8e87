// Colour-scan points on antialiased curves, plain and moved to the line's centre,
// measured against the curve that was drawn.
#include "colorscan/color_range.h"
#include "colorscan/constants.h"
#include "colorscan/scan_refine.h"
#include "line_chart.h"
#include "truth_stats.h"
#include "view_of.h"

#include <gtest/gtest.h>

#include <algorithm>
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

} // namespace
