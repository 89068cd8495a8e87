#include "calib/axis_calib.h"
#include "calib/fp_errors.h"
#include "calib/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

constexpr TCalibChoices kLinearSim{}; // both axes linear, both crossing at 0

TCalibChoices Choices(TScaleKind escX, bool cy0Sim, TScaleKind escY, bool cx0Sim) {
    return {escX, cy0Sim, escY, cx0Sim};
}

// The perpendicular chart of the worked example: origin (100, 400), X axis to
// (500, 400), the proposed Y axis up to (100, 0); X is 10 at (300, 400) and
// Y is 50 at (100, 200).
TCalibration PerpendicularChart() {
    TCalibration c;
    c.AxisX.Origin = {100, 400};
    c.AxisX.AxisPt = {500, 400};
    c.ProposeAxisY(627);
    c.AxisX.RefPt1 = {300, 400};
    c.AxisX.RefVal1 = 10;
    c.AxisY.RefPt1 = {100, 200};
    c.AxisY.RefVal1 = 50;
    return c;
}

// The same axes with a logarithmic X axis: 1 at (200, 400), 100 at (400, 400).
TCalibration LogarithmicChart() {
    TCalibration c = PerpendicularChart();
    c.AxisX.RefPt1 = {200, 400};
    c.AxisX.RefVal1 = 1;
    c.AxisX.RefPt2 = {400, 400};
    c.AxisX.RefVal2 = 100;
    return c;
}
const TCalibChoices kLogX = Choices(TScaleKind::Logarithmic, false, TScaleKind::Linear, true);

enum class Failure { None, ZeroDivide, InvalidOp, Overflow, Other };

struct Outcome {
    Failure kind = Failure::None;
    std::string text;
};

Outcome Attempt(const std::function<void()>& action) {
    try {
        action();
        return {};
    } catch (const TZeroDivideError& e) {
        return {Failure::ZeroDivide, e.what()};
    } catch (const TInvalidOpError& e) {
        return {Failure::InvalidOp, e.what()};
    } catch (const TOverflowError& e) {
        return {Failure::Overflow, e.what()};
    } catch (const std::exception& e) {
        return {Failure::Other, e.what()};
    }
}

const char* TextOf(Failure kind) {
    switch (kind) {
    case Failure::ZeroDivide:
        return "Floating point division by zero";
    case Failure::InvalidOp:
        return "Invalid floating point operation";
    case Failure::Overflow:
        return "Floating point overflow";
    default:
        return "";
    }
}

} // namespace

// Pow10 multiplies or divides in double step by step, so 10^-6 keeps the
// error of six roundings.
TEST(AxisCalib, Pow10RepeatsDoubleSteps) {
    struct Case {
        std::int32_t n;
        double value;
    };
    const Case cases[] = {{3, 1000},  {0, 1},     {1, 10},
                          {-1, 0.1},  {-2, 0.01}, {-6, 1.0000000000000002e-6},
                          {22, 1e22}, {-400, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Pow10(c.n), c.value) << c.n;
    EXPECT_NE(Pow10(-6), 1e-6);
    EXPECT_EQ(Attempt([] { (void)Pow10(309); }).kind, Failure::Overflow);
}

// RoundDec rounds to n decimals (tens, hundreds for n < 0), ties to even.
TEST(AxisCalib, RoundDecRoundsHalvesToEven) {
    struct Case {
        std::int32_t n;
        double x;
        double value;
    };
    const Case cases[] = {{1, 22.75, 22.8},   {-1, 37, 40},       {-1, 25, 20},
                          {-1, 35, 40},       {0, 2.5, 2},        {1, 22.25, 22.2},
                          {2, 3.14159, 3.14}, {-1, 1234.5, 1230}, {0, -2.5, -2},
                          {3, 0.0004, 0},     {-2, 149.99, 100},  {15, 1.5, 1.5}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundDec(c.n, c.x), c.value) << c.n << ", " << c.x;
}

// The read-out keeps product and quotient in extended precision and shows
// the rounded value with the user's separator.
TEST(AxisCalib, ReadOutValueShowsTheRoundedValue) {
    struct Case {
        double v;
        std::int32_t dec;
        const char* text;
    };
    const Case cases[] = {{3.14159, 2, "3,14"}, {1234.5, -1, "1230"}, {22.25, 1, "22,2"},
                          {8.0, 1, "8"},        {0.0123, 3, "0,012"}, {-0.5, 0, "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatGeneral(ReadOutValue(c.v, c.dec), ","), c.text) << c.v;
}

// The proposed Y axis ends where the perpendicular through the origin meets
// the top edge, the left edge or the column 10 pixels inside the right edge.
TEST(AxisCalib, ProposeAxisYFindsThePerpendicularsEnd) {
    struct Case {
        TPoint origin;
        TPoint axisPt;
        TPoint proposed;
    };
    const Case cases[] = {
        {{100, 400}, {600, 380}, {84, 0}},
        {{50, 400}, {600, 420}, {65, 0}},
        {{50, 400}, {100, 100}, {0, 392}},
        {{50, 400}, {100, 700}, {617, 306}}, // 305.5 goes to the even 306
        {{100, 400}, {500, 300}, {0, 0}},
        {{300, 300}, {300, 100}, {0, 300}}, // vertical X axis
        {{100, 400}, {500, 400}, {100, 0}}, // horizontal X axis
        {{300, 300}, {300, 300}, {0, 300}}, // both at once: vertical wins
    };
    for (const Case& c : cases) {
        TCalibration calib;
        calib.AxisX.Origin = c.origin;
        calib.AxisX.AxisPt = c.axisPt;
        calib.AxisY.Origin = {-1, -1};
        calib.ProposeAxisY(627);
        EXPECT_EQ(calib.AxisY.Origin, c.origin);
        EXPECT_EQ(calib.AxisY.AxisPt, c.proposed)
            << "(" << c.axisPt.X << ", " << c.axisPt.Y << ") gave (" << calib.AxisY.AxisPt.X << ", "
            << calib.AxisY.AxisPt.Y << ")";
    }
}

// The perpendicular linear example: fit, mapping, decimals and conversion.
TEST(AxisCalib, PerpendicularLinearExample) {
    TCalibration c = PerpendicularChart();
    EXPECT_EQ(c.AxisY.AxisPt, (TPoint{100, 0}));
    c.CalcScales(kLinearSim);
    EXPECT_EQ(c.AxisX.Slope, 0.05);
    EXPECT_EQ(c.AxisX.Intercept, 0);
    EXPECT_EQ(c.AxisY.Slope, 0.25);
    EXPECT_EQ(c.AxisY.Intercept, 0);

    EXPECT_EQ(c.PixelToX({260, 310}, kLinearSim), 8);
    EXPECT_EQ(c.PixelToY({260, 310}, kLinearSim), 22.5);
    c.CalcDecimals({260, 310}, kLinearSim);
    EXPECT_EQ(c.DecX, 1);
    EXPECT_EQ(c.DecY, 1);

    EXPECT_EQ(c.PixelToY({260, 311}, kLinearSim), 22.25);
    EXPECT_EQ(RoundDec(1, c.PixelToY({260, 311}, kLinearSim)), 22.2);

    TPointList pixels, values;
    pixels.AddXY(260, 310);
    pixels.AddXY(260, 311);
    values.AddXY(99, 99);
    c.ConvertPoints(pixels, values, kLinearSim);
    ASSERT_EQ(values.Count(), 2);
    EXPECT_EQ(values[0].X, 8);
    EXPECT_EQ(values[0].Y, 22.5);
    EXPECT_EQ(values[1].X, 8);
    EXPECT_EQ(values[1].Y, 22.2);
}

// The logarithmic example: the fit, and decimals that differ from point to
// point in the conversion.
TEST(AxisCalib, LogarithmicExample) {
    TCalibration c = LogarithmicChart();
    c.CalcScales(kLogX);
    const double ln10 = std::log(10.0);
    EXPECT_NEAR(c.AxisX.Slope, ln10, 1e-15);
    EXPECT_NEAR(c.AxisX.Intercept, -ln10, 1e-15);
    EXPECT_NEAR(c.PixelToX({100, 400}, kLogX), 0.1, 1e-15);

    struct Case {
        TPoint pixel;
        double mapped;
        std::int32_t decX;
        double converted;
    };
    const Case cases[] = {{{300, 400}, 10, 1, 10},
                          {{350, 400}, 31.6227766016838, 0, 32},
                          {{250, 400}, 3.16227766016838, 1, 3.2}};
    TPointList pixels, values;
    for (const Case& k : cases) {
        EXPECT_NEAR(c.PixelToX(k.pixel, kLogX), k.mapped, k.mapped * 1e-13);
        c.CalcDecimals(k.pixel, kLogX);
        EXPECT_EQ(c.DecX, k.decX);
        pixels.AddXY(k.pixel.X, k.pixel.Y);
    }
    c.ConvertPoints(pixels, values, kLogX);
    ASSERT_EQ(values.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(values[i].X, cases[i].converted) << i;
        EXPECT_EQ(values[i].Y, 0) << i;
    }
    EXPECT_EQ(c.DecX, 1); // the last point's decimals remain
}

// Oblique axes: t and s of (300, 200), and origin + t*ex + s*ey gives it back.
TEST(AxisCalib, ObliqueDecompositionRebuildsThePixel) {
    TCalibration c;
    c.AxisX.Origin = c.AxisY.Origin = {100, 400};
    c.AxisX.AxisPt = {500, 300};
    c.AxisY.AxisPt = {140, 0};
    const TDecomposition d = c.Decompose({300, 200});
    EXPECT_NEAR(d.t, 190.297, 0.0005);
    EXPECT_NEAR(d.s, 154.613, 0.0005);
    EXPECT_NEAR(100 + d.t * d.exX + d.s * d.eyX, 300, 1e-10);
    EXPECT_NEAR(400 + d.t * d.exY + d.s * d.eyY, 200, 1e-10);
    // With slope 1 and intercept 0 the linear mapping is t and s themselves.
    c.AxisX.Slope = c.AxisY.Slope = 1;
    EXPECT_EQ(c.PixelToX({300, 200}, kLinearSim), d.t);
    EXPECT_EQ(c.PixelToY({300, 200}, kLinearSim), d.s);
}

// Axes spanning the whole pixel range: differences of 2^32 - 1, whose squares
// do not fit a 64-bit integer, still give unit vectors and distances.
TEST(AxisCalib, AxesAcrossTheWholePixelRange) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kSpan = 4294967295.0; // kMax - kMin
    const double kHalf = std::sqrt(0.5);
    struct Case {
        const char* what;
        TPoint axisPtX;
        TPoint P;
        TDecomposition expected;
    };
    // Origin at the lower-left corner, Y axis up to the top-left corner.
    const Case cases[] = {
        {"X axis along the bottom",
         {kMax, kMax},
         {0, 0},
         {2147483648.0, 2147483647.0, 1, 0, 0, -1}},
        {"X axis along the diagonal",
         {kMax, kMin},
         {kMax, kMin},
         {kSpan * std::sqrt(2.0), 0, kHalf, -kHalf, 0, -1}},
    };
    for (const Case& k : cases) {
        TCalibration c;
        c.AxisX.Origin = c.AxisY.Origin = {kMin, kMax};
        c.AxisX.AxisPt = k.axisPtX;
        c.AxisY.AxisPt = {kMin, kMin};
        const TDecomposition d = c.Decompose(k.P);
        const TDecomposition& e = k.expected;
        EXPECT_NEAR(d.t, e.t, 1e-12 * kSpan) << k.what;
        EXPECT_NEAR(d.s, e.s, 1e-12 * kSpan) << k.what;
        EXPECT_DOUBLE_EQ(d.exX, e.exX) << k.what;
        EXPECT_DOUBLE_EQ(d.exY, e.exY) << k.what;
        EXPECT_EQ(d.eyX, e.eyX) << k.what;
        EXPECT_EQ(d.eyY, e.eyY) << k.what;
    }
}

// "Sim" puts the origin with value 0 in place of a clicked second reference.
TEST(AxisCalib, SimOverwritesTheSecondReference) {
    TCalibration c = PerpendicularChart();
    c.AxisX.RefPt2 = {400, 400};
    c.AxisX.RefVal2 = 30;
    c.AxisY.RefPt2 = {100, 100};
    c.AxisY.RefVal2 = 80;
    c.CalcScales(kLinearSim);
    EXPECT_EQ(c.AxisX.RefPt2, c.AxisX.Origin);
    EXPECT_EQ(c.AxisX.RefVal2, 0);
    EXPECT_EQ(c.AxisY.RefPt2, c.AxisY.Origin);
    EXPECT_EQ(c.AxisY.RefVal2, 0);
    EXPECT_EQ(c.AxisX.Slope, 0.05);

    // With "Não" the clicked references are used and kept.
    TCalibration n = PerpendicularChart();
    n.AxisX.RefPt2 = {400, 400};
    n.AxisX.RefVal2 = 30;
    n.AxisY.RefPt2 = {100, 100};
    n.AxisY.RefVal2 = 80;
    n.CalcScales(Choices(TScaleKind::Linear, false, TScaleKind::Linear, false));
    EXPECT_EQ(n.AxisX.RefPt2, (TPoint{400, 400}));
    EXPECT_EQ(n.AxisX.Slope, 0.2);     // (30 - 10) / 100 pixels
    EXPECT_EQ(n.AxisX.Intercept, -30); // 10 - 200 * 0.2
    EXPECT_EQ(n.AxisY.RefVal2, 80);
    EXPECT_EQ(n.AxisY.Slope, 0.3); // (80 - 50) / 100 pixels
    EXPECT_EQ(n.AxisY.Intercept, -10);
}

// The decimals follow the largest change of value per pixel, through the
// factor 0.4343.
TEST(AxisCalib, DecimalsFollowTheChangePerPixel) {
    struct Case {
        double perPixel;
        std::int32_t decimals;
    };
    const Case cases[] = {{1, 0}, {0.01, 2}, {0.05, 1}, {0.5, 0}, {5, -1}, {0.25, 1}, {1000, -3}};
    for (const Case& k : cases) {
        TCalibration c = PerpendicularChart();
        c.AxisX.RefVal1 = 200 * k.perPixel; // 200 pixels from the origin
        c.AxisY.RefVal1 = 200 * k.perPixel;
        c.CalcScales(kLinearSim);
        c.CalcDecimals({260, 310}, kLinearSim);
        EXPECT_EQ(c.DecX, k.decimals) << k.perPixel;
        EXPECT_EQ(c.DecY, k.decimals) << k.perPixel;
    }
}

// Each calibration that makes the arithmetic fail reports its text, and what
// was stored before the failing step stays.
TEST(AxisCalib, FailedFitsLeaveWhatWasStoredBefore) {
    struct Case {
        const char* what;
        std::function<void(TCalibration&)> setUp;
        TCalibChoices choices;
        Failure failure;
        bool xFitted; // the X fit succeeded before the failure
    };
    const TCalibChoices noZero = Choices(TScaleKind::Linear, false, TScaleKind::Linear, false);
    const TCalibChoices logBoth =
        Choices(TScaleKind::Logarithmic, false, TScaleKind::Logarithmic, false);
    const Case cases[] = {
        {"the same X point twice",
         [](TCalibration& c) { c.AxisX.RefPt2 = c.AxisX.RefPt1, c.AxisX.RefVal2 = 20; }, noZero,
         Failure::ZeroDivide, false},
        {"the same X point twice with the same value",
         [](TCalibration& c) {
             c.AxisX.RefPt2 = c.AxisX.RefPt1, c.AxisX.RefVal2 = c.AxisX.RefVal1;
         },
         noZero, Failure::InvalidOp, false},
        {"X references on a line parallel to the Y axis",
         [](TCalibration& c) {
             c.AxisX.RefPt2 = {200, 100}, c.AxisX.RefVal2 = 20;
         },
         noZero, Failure::ZeroDivide, false},
        {"X reference at the origin with Sim",
         [](TCalibration& c) {
             c.AxisX.RefPt1 = {100, 400};
         },
         kLinearSim, Failure::ZeroDivide, false},
        {"Y reference at the origin with Sim",
         [](TCalibration& c) {
             c.AxisY.RefPt1 = {100, 400};
         },
         kLinearSim, Failure::ZeroDivide, true},
        {"Y reference on the X axis with Sim",
         [](TCalibration& c) {
             c.AxisY.RefPt1 = {420, 400};
         },
         kLinearSim, Failure::ZeroDivide, true},
        {"logarithmic X with a first value of zero", [](TCalibration& c) { c.AxisX.RefVal1 = 0; },
         kLogX, Failure::ZeroDivide, false},
        {"logarithmic X with a second value of zero", [](TCalibration& c) { c.AxisX.RefVal2 = 0; },
         kLogX, Failure::ZeroDivide, false},
        {"logarithmic X with a negative value", [](TCalibration& c) { c.AxisX.RefVal1 = -1; },
         kLogX, Failure::InvalidOp, false},
        {"logarithmic X with two negative values",
         [](TCalibration& c) { c.AxisX.RefVal1 = -1, c.AxisX.RefVal2 = -100; }, kLogX,
         Failure::InvalidOp, false},
        {"logarithmic Y with a negative value",
         [](TCalibration& c) {
             c.AxisY.RefPt2 = {100, 100};
             c.AxisY.RefVal1 = 5;
             c.AxisY.RefVal2 = -3;
         },
         logBoth, Failure::InvalidOp, true},
        {"X axis point on the origin", [](TCalibration& c) { c.AxisX.AxisPt = c.AxisX.Origin; },
         kLinearSim, Failure::InvalidOp, false},
        {"Y axis point on the origin", [](TCalibration& c) { c.AxisY.AxisPt = c.AxisY.Origin; },
         kLinearSim, Failure::InvalidOp, false},
        {"parallel axes",
         [](TCalibration& c) {
             c.AxisY.AxisPt = {700, 400};
         },
         kLinearSim, Failure::InvalidOp, false}, // 0/0 at the origin, the Sim reference
        {"parallel axes, no origin reference",
         [](TCalibration& c) {
             c.AxisY.AxisPt = {700, 400};
             c.AxisX.RefPt1 = {200, 380};
             c.AxisX.RefPt2 = {400, 380};
             c.AxisX.RefVal2 = 20;
         },
         noZero, Failure::ZeroDivide, false},
        {"a slope beyond double",
         [](TCalibration& c) {
             c.AxisX.RefPt2 = {301, 400};
             c.AxisX.RefVal1 = -1.5e308;
             c.AxisX.RefVal2 = 1.5e308;
         },
         noZero, Failure::Overflow, false},
    };
    for (const Case& k : cases) {
        TCalibration c = LogarithmicChart();
        c.AxisX.Slope = c.AxisY.Slope = 7;
        c.AxisX.Intercept = c.AxisY.Intercept = 3;
        k.setUp(c);
        const Outcome outcome = Attempt([&] { c.CalcScales(k.choices); });
        EXPECT_EQ(outcome.kind, k.failure) << k.what;
        EXPECT_EQ(outcome.text, TextOf(k.failure)) << k.what;
        if (k.xFitted) {
            EXPECT_NE(c.AxisX.Slope, 1) << k.what;
        } else {
            EXPECT_EQ(c.AxisX.Slope, 1) << k.what;
            EXPECT_EQ(c.AxisX.Intercept, 0) << k.what;
        }
        EXPECT_EQ(c.AxisY.Slope, 1) << k.what;
        EXPECT_EQ(c.AxisY.Intercept, 0) << k.what;
    }
}

// The mapping fails on values beyond double and on degenerate axes; the
// decimals fail where the value does not change from pixel to pixel.
TEST(AxisCalib, MappingAndDecimalsFailures) {
    TCalibration log = LogarithmicChart();
    log.CalcScales(kLogX);
    TCalibration flatX = PerpendicularChart();
    flatX.AxisX.RefVal1 = 0; // X is 0 everywhere
    flatX.CalcScales(kLinearSim);
    TCalibration flatY = PerpendicularChart();
    flatY.AxisY.RefVal1 = 0;
    flatY.CalcScales(kLinearSim);

    struct Case {
        const char* what;
        std::function<void(TCalibration&)> action;
        TCalibration calib;
        Failure failure;
        std::int32_t decX; // DecX afterwards (preset 9)
    };
    const Case cases[] = {
        {"a logarithmic value beyond double",
         [](TCalibration& c) {
             (void)c.PixelToX({40000, 400}, kLogX);
         },
         log, Failure::Overflow, 9},
        {"a logarithmic value beyond extended",
         [](TCalibration& c) {
             (void)c.PixelToX({2000000, 400}, kLogX);
         },
         log, Failure::Overflow, 9},
        {"a tiny logarithmic value underflows to 0",
         [](TCalibration& c) {
             if (c.PixelToX({-40000, 400}, kLogX) != 0)
                 throw std::runtime_error("not zero");
         },
         log, Failure::None, 9},
        {"equal X references",
         [](TCalibration& c) {
             c.CalcDecimals({260, 310}, kLinearSim);
         },
         flatX, Failure::ZeroDivide, 9},
        {"equal Y references",
         [](TCalibration& c) {
             c.CalcDecimals({260, 310}, kLinearSim);
         },
         flatY, Failure::ZeroDivide, 1},
        {"RoundDec beyond 64 bits", [](TCalibration&) { (void)RoundDec(0, 1e19); }, log,
         Failure::InvalidOp, 9},
        {"RoundDec rounding up beyond double",
         [](TCalibration&) { (void)RoundDec(-308, 1.7976931348623157e308); }, log,
         Failure::Overflow, 9},
        {"read-out with a scale that underflowed",
         [](TCalibration&) { (void)ReadOutValue(1, -400); }, log, Failure::InvalidOp, 9},
    };
    for (const Case& k : cases) {
        TCalibration c = k.calib;
        c.DecX = c.DecY = 9;
        const Outcome outcome = Attempt([&] { k.action(c); });
        EXPECT_EQ(outcome.kind, k.failure) << k.what << ": " << outcome.text;
        EXPECT_EQ(outcome.text, TextOf(k.failure)) << k.what;
        EXPECT_EQ(c.DecX, k.decX) << k.what;
    }
}

// A failure inside ConvertPoints leaves the points converted so far.
TEST(AxisCalib, FailedConversionKeepsThePointsSoFar) {
    TCalibration c = LogarithmicChart();
    c.CalcScales(kLogX);
    TPointList pixels, values;
    for (TPoint p : {TPoint{300, 400}, TPoint{350, 400}, TPoint{40000, 400}, TPoint{250, 400}})
        pixels.AddXY(p.X, p.Y);
    values.AddXY(1, 1);
    values.AddXY(2, 2);
    values.AddXY(3, 3);
    const Outcome outcome = Attempt([&] { c.ConvertPoints(pixels, values, kLogX); });
    EXPECT_EQ(outcome.kind, Failure::Overflow);
    ASSERT_EQ(values.Count(), 2);
    EXPECT_EQ(values[0].X, 10);
    EXPECT_EQ(values[1].X, 32);
    EXPECT_EQ(pixels.Count(), 4);
}

// Converting a list into itself reads every pixel point before replacing it.
TEST(AxisCalib, ConvertPointsIntoItself) {
    TCalibration c = PerpendicularChart();
    c.CalcScales(kLinearSim);
    TPointList list;
    list.AddXY(260, 310);
    list.AddXY(260.4, 311.5); // rounds to (260, 312)
    c.ConvertPoints(list, list, kLinearSim);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].X, 8);
    EXPECT_EQ(list[0].Y, 22.5);
    EXPECT_EQ(list[1].Y, 22);
}

// For random oblique axes and random reference pairs, the fit gives back the
// typed values at the reference pixels, and t*ex + s*ey rebuilds the pixel.
TEST(AxisCalib, RandomCalibrationsReproduceTheirReferences) {
    std::mt19937 random(424242);
    std::uniform_int_distribution<int> coordinate(0, 1200);
    std::uniform_real_distribution<double> linearValue(-1000, 1000);
    std::uniform_real_distribution<double> logExponent(-3, 3);
    std::bernoulli_distribution coin(0.5);

    auto distanceOk = [](TPoint a, TPoint b, double minimum) {
        return std::hypot(a.X - b.X, a.Y - b.Y) >= minimum;
    };
    int checked = 0;
    while (checked < 3000) {
        TCalibration c;
        c.AxisX.Origin = c.AxisY.Origin = {coordinate(random), coordinate(random)};
        c.AxisX.AxisPt = {coordinate(random), coordinate(random)};
        c.AxisY.AxisPt = {coordinate(random), coordinate(random)};
        if (!distanceOk(c.AxisX.Origin, c.AxisX.AxisPt, 20) ||
            !distanceOk(c.AxisY.Origin, c.AxisY.AxisPt, 20))
            continue;
        // Keep the axes clearly apart: |sin| of the angle at least 0.2.
        const double ax = c.AxisX.AxisPt.X - c.AxisX.Origin.X,
                     ay = c.AxisX.AxisPt.Y - c.AxisX.Origin.Y;
        const double bx = c.AxisY.AxisPt.X - c.AxisY.Origin.X,
                     by = c.AxisY.AxisPt.Y - c.AxisY.Origin.Y;
        if (std::fabs(ax * by - ay * bx) < 0.2 * std::hypot(ax, ay) * std::hypot(bx, by))
            continue;

        TCalibChoices choices;
        choices.EscX = coin(random) ? TScaleKind::Logarithmic : TScaleKind::Linear;
        choices.EscY = coin(random) ? TScaleKind::Logarithmic : TScaleKind::Linear;
        choices.Cy0Sim = choices.EscX == TScaleKind::Linear && coin(random);
        choices.Cx0Sim = choices.EscY == TScaleKind::Linear && coin(random);

        // Reference pixels far enough apart along their own axis.
        for (TAxisCalib* axis : {&c.AxisX, &c.AxisY}) {
            axis->RefPt1 = {coordinate(random), coordinate(random)};
            axis->RefPt2 = {coordinate(random), coordinate(random)};
        }
        const TDecomposition r1x = c.Decompose(c.AxisX.RefPt1);
        const TDecomposition r2x = c.Decompose(choices.Cy0Sim ? c.AxisX.Origin : c.AxisX.RefPt2);
        const TDecomposition r1y = c.Decompose(c.AxisY.RefPt1);
        const TDecomposition r2y = c.Decompose(choices.Cx0Sim ? c.AxisY.Origin : c.AxisY.RefPt2);
        if (std::fabs(r1x.t - r2x.t) < 5 || std::fabs(r1y.s - r2y.s) < 5)
            continue;

        auto pickValue = [&](TScaleKind kind) {
            return kind == TScaleKind::Linear ? linearValue(random)
                                              : std::pow(10.0, logExponent(random));
        };
        c.AxisX.RefVal1 = pickValue(choices.EscX);
        c.AxisX.RefVal2 = pickValue(choices.EscX);
        c.AxisY.RefVal1 = pickValue(choices.EscY);
        c.AxisY.RefVal2 = pickValue(choices.EscY);
        if (c.AxisX.RefVal1 == c.AxisX.RefVal2 || c.AxisY.RefVal1 == c.AxisY.RefVal2)
            continue;

        ASSERT_NO_THROW(c.CalcScales(choices));
        auto expectBack = [&](double mapped, double typed, double other, const char* which) {
            const double scale = std::max(std::fabs(typed), std::fabs(other));
            EXPECT_NEAR(mapped, typed, 1e-9 * scale) << which << " case " << checked;
        };
        expectBack(c.PixelToX(c.AxisX.RefPt1, choices), c.AxisX.RefVal1, c.AxisX.RefVal2, "X1");
        expectBack(c.PixelToX(c.AxisX.RefPt2, choices), c.AxisX.RefVal2, c.AxisX.RefVal1, "X2");
        expectBack(c.PixelToY(c.AxisY.RefPt1, choices), c.AxisY.RefVal1, c.AxisY.RefVal2, "Y1");
        expectBack(c.PixelToY(c.AxisY.RefPt2, choices), c.AxisY.RefVal2, c.AxisY.RefVal1, "Y2");

        const TPoint p{coordinate(random), coordinate(random)};
        const TDecomposition d = c.Decompose(p);
        EXPECT_NEAR(c.AxisX.Origin.X + d.t * d.exX + d.s * d.eyX, p.X, 1e-9) << checked;
        EXPECT_NEAR(c.AxisX.Origin.Y + d.t * d.exY + d.s * d.eyY, p.Y, 1e-9) << checked;
        ++checked;
    }
}

// A point between pixels converts at its own position; a whole pixel exactly
// as the rounding conversion does.
TEST(AxisCalib, ConvertPointsAsTheyAreKeepsFractions) {
    TCalibration c = PerpendicularChart();
    c.CalcScales(kLinearSim);
    TPointList pixels, rounded, exact;
    pixels.AddXY(260, 310);
    pixels.AddXY(260, 311);
    pixels.AddXY(260.4, 310.5);
    c.ConvertPoints(pixels, rounded, kLinearSim);
    c.ConvertPointsAsTheyAre(pixels, exact, kLinearSim);
    ASSERT_EQ(exact.Count(), 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(exact[i].X, rounded[i].X);
        EXPECT_EQ(exact[i].Y, rounded[i].Y);
    }
    // Y = 0.25 * 89.5 = 22.375 and X = 8.02, written with the 3 decimals of
    // a point between pixels (a whole pixel there has 1); rounded to the
    // pixel (260, 310) they would be 22.5 and 8.
    EXPECT_EQ(exact[2].X, 8.02);
    EXPECT_EQ(exact[2].Y, 22.375);
    EXPECT_EQ(rounded[2].X, 8);
    EXPECT_EQ(rounded[2].Y, 22.5);
}

// A point between pixels is written within 1/20 of a pixel's change of value
// from its exact conversion, on linear and logarithmic axes, on coarse and
// fine scales.
TEST(AxisCalib, FinePointsAreWrittenWithinATwentiethOfAPixel) {
    struct TCase {
        const char* Name;
        TCalibration Calib;
        TCalibChoices Choices;
    };
    TCalibration fine = PerpendicularChart();
    fine.AxisX.RefVal1 = 0.001;
    fine.AxisY.RefVal1 = 50000;
    const TCase cases[] = {{"linear", PerpendicularChart(), kLinearSim},
                           {"log X", LogarithmicChart(), kLogX},
                           {"fine and coarse scales", fine, kLinearSim}};
    for (const TCase& tc : cases) {
        TCalibration c = tc.Calib;
        c.CalcScales(tc.Choices);
        const bool logX = tc.Choices.EscX == TScaleKind::Logarithmic;
        TPointList pixels, values;
        for (int i = 0; i < 200; ++i)
            pixels.AddXY(150.3 + i * 1.37 + 0.013 * (i % 7), 120 + i * 1.31 + 0.029 * (i % 5));
        c.ConvertPointsAsTheyAre(pixels, values, tc.Choices);
        ASSERT_EQ(values.Count(), pixels.Count()) << tc.Name;
        for (int i = 0; i < pixels.Count(); ++i) {
            const double px = pixels[i].X;
            const double py = pixels[i].Y;
            const TPoint P{static_cast<std::int32_t>(std::floor(px)),
                           static_cast<std::int32_t>(std::floor(py))};
            // X follows the columns and Y the rows on these axes: the exact
            // value lies on the line between two whole pixels; on a log axis
            // the value is a power of the distance from the origin, a line
            // in log-log space.
            const double x0 = c.PixelToX(P, tc.Choices);
            const double x1 = c.PixelToX({P.X + 1, P.Y}, tc.Choices);
            const double y0 = c.PixelToY(P, tc.Choices);
            const double y1 = c.PixelToY({P.X, P.Y + 1}, tc.Choices);
            const double fx = px - P.X;
            const double u0 = P.X - c.AxisX.Origin.X;
            const double power = std::log(x1 / x0) / std::log((u0 + 1) / u0);
            const double exactX = logX ? x0 * std::pow((u0 + fx) / u0, power) : x0 + fx * (x1 - x0);
            const double exactY = y0 + (py - P.Y) * (y1 - y0);
            EXPECT_LE(std::fabs(values[i].X - exactX), std::fabs(x1 - x0) / 20)
                << tc.Name << " point " << i;
            EXPECT_LE(std::fabs(values[i].Y - exactY), std::fabs(y1 - y0) / 20)
                << tc.Name << " point " << i;
        }
    }
}
