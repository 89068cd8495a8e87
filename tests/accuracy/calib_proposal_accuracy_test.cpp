// The calibration proposed for painted charts, applied as the document applies
// a calibration, against the values the chart printed at its ticks.
#include "axis_chart.h"
#include "view_of.h"

#include "axisfind/axis_search.h"
#include "axisfind/calib_proposal.h"
#include "calib/axis_calib.h"
#include "ocr/tesseract_label_reader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// One engine for the whole program: starting one takes most of a second.
TTesseractLabelReader& Reader() {
    static TTesseractLabelReader reader;
    return reader;
}

// Passes every reading on and prints it, to show what the proposal rests on.
class TPrintingReader : public TLabelReader {
public:
    // Prints no line break, so that all readings of one chart follow each other on the line the
    // test began with "read:". A reading of 10 with confidence 95.6 shows as '10'(96).
    TLabelText Read(const TPixelView& picture, TRect box) override {
        const TLabelText text = Reader().Read(picture, box);
        std::printf(" '%s'(%.0f)", text.Text.c_str(), text.Confidence);
        return text;
    }
};

// Both axes start at the one proposed origin, and each has its own far point and pair of
// references. CalcScales comes last, when the points and values are in place, and takes the same
// choices that the test later passes to PixelToX and PixelToY.
TCalibration CalibrationOf(const TCalibProposal& p, const TCalibChoices& choices) {
    TCalibration c;
    c.AxisX = {p.Origin, p.AxisPtX, p.X.RefPt1, p.X.RefPt2, p.X.RefVal1, p.X.RefVal2, false};
    c.AxisY = {p.Origin, p.AxisPtY, p.Y.RefPt1, p.Y.RefPt2, p.Y.RefVal1, p.Y.RefVal2, false};
    c.CalcScales(choices);
    return c;
}

// Takes the nearest whole pixel, so each coordinate moves by at most half a pixel; a positive half
// goes up, 100.5 to 101.
TPoint Rounded(QPointF p) {
    return {static_cast<std::int32_t>(std::lround(p.x())),
            static_cast<std::int32_t>(std::lround(p.y()))};
}

// Turns a value into a quantity that grows evenly along the axis: the value itself, or its decades
// on a logarithmic axis. Zero and negative values have no finite logarithm; WorstTickError deals
// with the result.
double Measure(double value, TScaleKind scale) {
    return scale == TScaleKind::Linear ? value : std::log10(value);
}

// The largest distance, in pixels along the axis, between where the
// calibration puts each tick's printed value and the tick itself.
template <class ValueAt>
double WorstTickError(const std::vector<TAxisChartTick>& ticks, TScaleKind scale, ValueAt valueAt) {
    // The first and last tick give the scale of the whole axis, so the list needs at least two
    // ticks, at different places and with different values.
    const TAxisChartTick& a = ticks.front();
    const TAxisChartTick& b = ticks.back();
    const double pixels = std::hypot(b.At.x() - a.At.x(), b.At.y() - a.At.y());
    // Dividing by this turns an error in value into pixels. On a logarithmic axis from 1 to 10000
    // over 400 px it is 4 / 400 = 0.01 decades per pixel, so reading 102.3 at the tick of 100 is
    // an error of about one pixel.
    const double measurePerPixel =
        std::fabs(Measure(b.Value, scale) - Measure(a.Value, scale)) / pixels;
    double worst = 0.0;
    for (const TAxisChartTick& tick : ticks) {
        const double read = valueAt(Rounded(tick.At));
        const double error =
            std::fabs(Measure(read, scale) - Measure(tick.Value, scale)) / measurePerPixel;
        // A NaN compares false with everything, so std::max would keep the old worst and hide it.
        // Any error that is not finite counts as 1e9 px instead, which fails the test.
        worst = std::max(worst, std::isfinite(error) ? error : 1e9);
    }
    return worst;
}

struct TChartCase {
    const char* Name;
    TAxisChartLayout Layout;
    int JpegQuality = 0; // 0: the painted picture itself
};

TAxisChartLayout Font(const char* family, int points) {
    TAxisChartLayout layout;
    layout.FontFamily = family;
    layout.FontPointSize = points;
    return layout;
}

TAxisChartLayout Crossing() {
    TAxisChartLayout layout;
    layout.XMin = -5;
    layout.XMax = 5;
    layout.YMin = -40;
    layout.YMax = 40;
    layout.YStep = 10;
    layout.CrossInMiddle = true;
    return layout;
}

TAxisChartLayout Halves() {
    TAxisChartLayout layout;
    layout.XMin = 0;
    layout.XMax = 5;
    layout.XStep = 0.5;
    layout.YMin = -1;
    layout.YMax = 2;
    layout.YStep = 0.5;
    // Without a decimal the labels could not show steps of 0.5, and the printed values would
    // differ from the tick values the readings are measured against.
    layout.LabelDecimals = 1;
    return layout;
}

TAxisChartLayout LogY() {
    TAxisChartLayout layout;
    // A logarithmic axis cannot start at zero; 1 to 10000 spans four decades.
    layout.YMin = 1;
    layout.YMax = 10000;
    layout.LogY = true;
    return layout;
}

TAxisChartLayout Rotated() {
    TAxisChartLayout layout;
    layout.RotationDegrees = 3.0;
    layout.Box = true;
    return layout;
}

TAxisChartLayout Grid() {
    TAxisChartLayout layout;
    layout.Grid = true;
    layout.Curve = true;
    layout.FontPointSize = 9;
    return layout;
}

} // namespace

// Rounding the references, the origin, the far points and the tick itself
// to whole pixels each moves a reading by up to half a pixel's worth; the
// search finds ticks to a fraction of a pixel more.
constexpr double kMaxTickErrorPixels = 1.0;

TEST(CalibProposalAccuracy, PaintedChartsCalibrateToTheirPrintedValues) {
    // Without a working engine no label can be read, so the test stops here rather than fail at
    // each chart.
    ASSERT_TRUE(Reader().Ready());
    const TChartCase cases[] = {
        {"DejaVu Sans 10", Font("DejaVu Sans", 10)},
        {"DejaVu Sans 8", Font("DejaVu Sans", 8)},
        {"DejaVu Serif 8", Font("DejaVu Serif", 8)},
        {"DejaVu Serif 12", Font("DejaVu Serif", 12)},
        {"DejaVu Sans Mono 10", Font("DejaVu Sans Mono", 10)},
        {"DejaVu Sans Mono 14", Font("DejaVu Sans Mono", 14)},
        {"crossing axes, negative values", Crossing()},
        {"steps of 0.5", Halves()},
        {"logarithmic Y, 1 to 10000", LogY()},
        {"a frame turned 3 degrees", Rotated()},
        {"grid and curve", Grid()},
        {"JPEG quality 75", Font("DejaVu Sans", 10), 75},
    };
    // Each chart goes through search, proposal and calibration, and is judged by the values read
    // back at its painted ticks. A chart without axes or proposal ends the whole test, while a
    // wrong scale or too large an error lets the remaining charts run.
    for (const TChartCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAxisChart chart = MakeAxisChart(c.Layout);
        const QImage image =
            c.JpegQuality ? RoundTripJpeg(chart.Image, c.JpegQuality) : chart.Image;
        const TPixelView view = ViewOf(image);

        std::printf("%s\n read:", c.Name);
        const std::optional<TFoundAxes> axes = FindAxes(view);
        std::optional<TCalibProposal> p;
        TPrintingReader printing;
        // Without axes p stays empty. The line of readings is ended before the assertions, so that
        // the output stays legible when one of them fails.
        if (axes)
            p = ProposeCalibration(view, *axes, printing);
        std::printf("\n");
        ASSERT_TRUE(axes);
        ASSERT_TRUE(p);

        const TScaleKind expectedY = c.Layout.LogY ? TScaleKind::Logarithmic : TScaleKind::Linear;
        EXPECT_EQ(p->X.Scale, TScaleKind::Linear);
        EXPECT_EQ(p->Y.Scale, expectedY);
        // The scales are the proposed ones, not the expected ones, so the errors below describe
        // the calibration as it would be applied. A linear axis taken for a logarithmic one shows
        // up both in the scale check above and in the errors.
        const TCalibChoices choices{p->X.Scale, false, p->Y.Scale, false};
        const TCalibration calib = CalibrationOf(*p, choices);
        const double errorX = WorstTickError(chart.TicksX, p->X.Scale,
                                             [&](TPoint P) { return calib.PixelToX(P, choices); });
        const double errorY = WorstTickError(chart.TicksY, p->Y.Scale,
                                             [&](TPoint P) { return calib.PixelToY(P, choices); });
        std::printf(" X %g at (%d, %d) to %g at (%d, %d); Y %g at (%d, %d) to %g at (%d, %d)%s;"
                    " worst tick %.2f px on X, %.2f px on Y\n",
                    p->X.RefVal1, p->X.RefPt1.X, p->X.RefPt1.Y, p->X.RefVal2, p->X.RefPt2.X,
                    p->X.RefPt2.Y, p->Y.RefVal1, p->Y.RefPt1.X, p->Y.RefPt1.Y, p->Y.RefVal2,
                    p->Y.RefPt2.X, p->Y.RefPt2.Y,
                    p->Y.Scale == TScaleKind::Logarithmic ? " logarithmic" : "", errorX, errorY);
        EXPECT_LE(errorX, kMaxTickErrorPixels);
        EXPECT_LE(errorY, kMaxTickErrorPixels);
    }
}

TEST(CalibProposalAccuracy, ProposesNothingWithoutAChart) {
    QImage blank(900, 600, QImage::Format_RGB32);
    blank.fill(Qt::white);

    // A photo's worth of texture: smooth shading under fine noise.
    QImage photo(900, 600, QImage::Format_RGB32);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 18.0);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            // The shade runs from 60 to 180 and the offsets widen that to 30 to 200. Normal noise
            // has no bound, so the clamp is needed to keep each channel within a byte.
            const double shade = 120 + 60 * std::sin(x / 70.0) * std::cos(y / 50.0);
            const auto channel = [&](double offset) {
                return std::clamp(static_cast<int>(shade + offset + noise(random)), 0, 255);
            };
            photo.setPixel(x, y, qRgb(channel(20), channel(0), channel(-30)));
        }

    // This call is given no axes, only the picture and the reader, so it must come back empty
    // whether the search or the reading of labels turns the picture down.
    for (const QImage* image : {&blank, &photo})
        EXPECT_FALSE(ProposeCalibration(ViewOf(*image), Reader()));
}
