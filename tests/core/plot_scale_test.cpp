// The plot's scales: which values an axis can draw, the span shown, values to pixels.
#include "plot/plot_scale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {
constexpr TScaleKind kLin = TScaleKind::Linear;
constexpr TScaleKind kLog = TScaleKind::Logarithmic;
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();
} // namespace

// A log axis has no place for zero or negative values; neither axis for INF or NAN.
TEST(PlotScale, DrawableValues) {
    struct Case {
        TScaleKind kind;
        double value;
        bool drawable;
    };
    const Case cases[] = {{kLin, 0, true},      {kLin, -5, true},     {kLin, kInf, false},
                          {kLin, kNan, false},  {kLog, 1e-300, true}, {kLog, 0, false},
                          {kLog, -0.0, false},  {kLog, -1, false},    {kLog, kInf, false},
                          {kLog, 5e-324, true}, {kLog, DBL_MAX, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Drawable(c.kind, c.value), c.drawable) << c.value;
}

// The data's own extremes; one value widened around itself; nothing: 0..1.
TEST(PlotScale, ShownSpan) {
    struct Case {
        const char* what;
        TScaleKind kind;
        bool any;
        double lo;
        double hi;
        TAxisSpan expected;
    };
    const Case cases[] = {
        {"extremes as they are", kLin, true, -3, 7, {-3, 7}},
        {"log coordinates as they are", kLog, true, -2, 4, {-2, 4}},
        {"one linear value: a tenth either side", kLin, true, 50, 50, {45, 55}},
        {"one negative value", kLin, true, -20, -20, {-22, -18}},
        {"zero: 1 either side", kLin, true, 0, 0, {-1, 1}},
        {"one log value: a decade either side", kLog, true, 2, 2, {1, 3}},
        {"no data, linear", kLin, false, 0, 0, {0, 1}},
        {"no data, log: 1..10", kLog, false, 0, 0, {0, 1}},
        {"the smallest subnormal", kLin, true, 5e-324, 5e-324, {5e-324 - 1, 5e-324 + 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownSpan(c.kind, c.any, c.lo, c.hi), c.expected) << c.what;
}

// Pixels along a span, upwards or downwards, log values at their logarithms,
// and the widest span of doubles without overflow.
TEST(PlotScale, Pixels) {
    struct Case {
        const char* what;
        TScaleKind kind;
        TAxisSpan span;
        double pixelLo;
        double pixelHi;
        double value;
        double pixel;
    };
    const Case cases[] = {
        {"low end", kLin, {0, 10}, 68, 421, 0, 68},
        {"high end", kLin, {0, 10}, 68, 421, 10, 421},
        {"middle", kLin, {0, 10}, 68, 421, 5, 244.5},
        {"Y upwards", kLin, {-1, 1}, 352, 16, 0.5, 100},
        {"log decades evenly", kLog, {0, 4}, 352, 16, 100, 184},
        {"log 2 at its logarithm", kLog, {0, 1}, 0, 100, 2, 100 * std::log10(2.0)},
        {"span of all doubles", kLin, {-DBL_MAX, DBL_MAX}, 0, 200, 0, 100},
        {"span of all doubles, top", kLin, {-DBL_MAX, DBL_MAX}, 0, 200, DBL_MAX, 200},
    };
    for (const Case& c : cases) {
        const TPlotScale scale(c.kind, c.span, c.pixelLo, c.pixelHi);
        EXPECT_NEAR(scale.Pixel(c.value), c.pixel, 1e-9) << c.what;
    }
}

// Coordinates and values are inverses.
TEST(PlotScale, CoordinateRoundTrip) {
    for (const double v : {1e-5, 0.3, 1.0, 7.0, 1e12})
        EXPECT_NEAR(ValueAtCoordinate(kLog, AxisCoordinate(kLog, v)) / v, 1, 1e-12) << v;
    EXPECT_EQ(AxisCoordinate(kLin, -4.5), -4.5);
    EXPECT_EQ(AxisCoordinate(kLog, 1000), 3);
}
