// Which curves are functions of x, decided from their pixels in any order of the points.
#include "curves/function_of_x.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

struct TPixel {
    double x;
    double y;
};
using TPixels = std::vector<TPixel>;

// An upright chart: ten pixels a unit on both axes, y upwards from row 500.
// turn (degrees) turns the picture about (250, 250) after the values were
// read, as a scanned page lies askew.
TCurveSamples Curve(const TPixels& pixels, double turn = 0) {
    const double a = turn * std::numbers::pi / 180;
    TCurveSamples curve{"Curva", {}, {}};
    for (const TPixel& p : pixels) {
        curve.Values.AddXY(p.x / 10, (500 - p.y) / 10);
        const double dx = p.x - 250, dy = p.y - 250;
        curve.Pixels.AddXY(250 + dx * std::cos(a) - dy * std::sin(a),
                           250 + dx * std::sin(a) + dy * std::cos(a));
    }
    return curve;
}

// A colour scan of a line thickness pixels thick through y(x): every pixel
// of every column it covers, column by column.
TPixels Scanned(double from, double to, const std::function<double(double)>& y, int thickness) {
    TPixels hits;
    for (double x = from; x <= to; ++x) {
        // A steep stretch covers every row between its neighbours' centres.
        const double low = std::min({y(x - 0.5), y(x), y(x + 0.5)});
        const double high = std::max({y(x - 0.5), y(x), y(x + 0.5)});
        for (double row = std::round(low) - thickness / 2; row <= std::round(high) + thickness / 2;
             ++row)
            hits.push_back({x, row});
    }
    return hits;
}

TPixels Joined(std::initializer_list<TPixels> parts) {
    TPixels all;
    for (const TPixels& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A circle of radius r about (cx, cy), scanned thickness pixels thick.
TPixels ScannedCircle(double cx, double cy, double r, int thickness) {
    TPixels hits;
    for (double x = cx - r; x <= cx + r; ++x) {
        const double h = std::sqrt(std::max(0.0, r * r - (x - cx) * (x - cx)));
        for (int t = 0; t < thickness; ++t) {
            hits.push_back({x, std::round(cy - h) - t});
            hits.push_back({x, std::round(cy + h) + t});
        }
    }
    return hits;
}

// Clicks along y(x) at the given columns.
TPixels Clicked(std::initializer_list<double> columns, const std::function<double(double)>& y) {
    TPixels clicks;
    for (double x : columns)
        clicks.push_back({x, y(x)});
    return clicks;
}

TPixels Shuffled(TPixels pixels) {
    std::mt19937 random(12345);
    std::shuffle(pixels.begin(), pixels.end(), random);
    return pixels;
}

struct TCase {
    std::string name;
    TPixels pixels;
    bool function;
};

std::vector<TCase> Cases() {
    const auto flat = [](double) { return 300.0; };
    const auto wave = [](double x) { return 300 + 40 * std::sin(x / 30); };
    const auto steep = [](double x) { return 500 - 20 * (x - 100); };
    const auto step = [](double x) { return x < 150 ? 300.0 : 200.0; };
    const auto peak = [](double x) { return x == 25 ? 100.0 : 300.0; };
    const auto vee = [](double x) { return 300 - 30 * std::fabs(x - 120); };
    const auto low = [](double x) { return 320 + 0.1 * x; };
    const auto high = [](double x) { return 220 + 0.1 * x; };
    return {
        {"a thick wave, scanned", Scanned(50, 400, wave, 7), true},
        {"a flat line 9 pixels thick", Scanned(0, 300, flat, 9), true},
        {"a steep line, scanned", Scanned(100, 110, steep, 1), true},
        {"a vertical step, scanned",
         Joined({Scanned(100, 149, step, 3),
                 Scanned(
                     150, 150, [](double) { return 250.0; }, 101),
                 Scanned(151, 200, step, 3)}),
         true},
        {"a step clicked at both corners in one column",
         Joined({Clicked({100, 110, 120, 130, 140, 150}, flat),
                 Clicked({150, 160, 170, 180}, [](double) { return 200.0; })}),
         true},
        {"a step clicked a pixel apart",
         Joined(
             {Clicked({100, 110, 120, 130, 140, 150}, flat), Clicked({151, 160, 170, 180}, step)}),
         true},
        {"a steep line, one centre a column", Clicked({100, 101, 102, 103, 104, 105, 106}, steep),
         true},
        {"a narrow peak clicked once on top", Clicked({0, 10, 20, 25, 30, 40, 50}, peak), true},
        {"a V, one centre a column",
         Clicked({110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
                  121, 122, 123, 124, 125, 126, 127, 128, 129, 130},
                 vee),
         true},
        {"a circle, scanned 3 pixels thick", ScannedCircle(200, 250, 60, 3), false},
        {"a hysteresis clicked, branches interleaved",
         Joined({Clicked({0, 20, 40, 60, 80, 100}, low), Clicked({10, 30, 50, 70, 90, 110}, high)}),
         false},
        {"a hysteresis clicked in the same columns",
         Joined({Clicked({0, 20, 40, 60, 80, 100}, low), Clicked({0, 20, 40, 60, 80, 100}, high)}),
         false},
        {"a loop scanned 1 pixel thick",
         Joined({Scanned(0, 100, low, 1), Scanned(20, 120, high, 1)}), false},
    };
}

} // namespace

TEST(FunctionOfX, EachCaseInPickingOrderShuffledAndTurned) {
    for (const TCase& c : Cases()) {
        for (const double turn : {0.0, 8.0}) {
            for (const bool shuffle : {false, true}) {
                const TCurveSamples curve = Curve(shuffle ? Shuffled(c.pixels) : c.pixels, turn);
                const auto where = WhereNotAFunctionOfX(curve, TScaleKind::Linear);
                EXPECT_EQ(!where.has_value(), c.function)
                    << c.name << (shuffle ? ", shuffled" : "") << ", turned " << turn;
            }
        }
    }
}

TEST(FunctionOfX, TheLoopIsFoundWhereBothBranchesRun) {
    const TPixels hysteresis =
        Joined({Clicked({0, 20, 40, 60, 80, 100}, [](double x) { return 320 + 0.1 * x; }),
                Clicked({10, 30, 50, 70, 90, 110}, [](double x) { return 220 + 0.1 * x; })});
    const auto where = WhereNotAFunctionOfX(Curve(hysteresis), TScaleKind::Linear);
    ASSERT_TRUE(where.has_value());
    EXPECT_GE(*where, 1.0);
    EXPECT_LE(*where, 10.0);
}

TEST(FunctionOfX, OnALogarithmicAxisTheSameRuleHolds) {
    // x from 1 to 1000 over 300 pixels: the values, not the pixels, are logarithmic.
    const auto onLog = [](const TPixels& pixels) {
        TCurveSamples curve{"Curva", {}, {}};
        for (const TPixel& p : pixels) {
            curve.Pixels.AddXY(p.x, p.y);
            curve.Values.AddXY(std::pow(10.0, p.x / 100), (500 - p.y) / 10);
        }
        return curve;
    };
    EXPECT_TRUE(WhereNotAFunctionOfX(onLog(ScannedCircle(150, 250, 60, 2)), TScaleKind::Logarithmic)
                    .has_value());
    EXPECT_FALSE(WhereNotAFunctionOfX(onLog(Scanned(
                                          10, 290, [](double x) { return 300 + x / 3; }, 5)),
                                      TScaleKind::Logarithmic)
                     .has_value());
}

// A chart's key draws a short line sample in the curve's colour inside the
// plot, apart from the curve: scanned with it, the curve is still a function
// of x. A second stroke as long as the curve is a branch again.
TEST(FunctionOfX, AKeysLineSampleApartFromTheCurveIsNoBranch) {
    const auto scanned = [](double sampleLength) {
        TCurveSamples curve;
        curve.Name = "Curva 1";
        for (int x = 20; x <= 600; x += 2)
            curve.Pixels.AddXY(x, 300 + 80 * std::sin(x / 70.0));
        for (double x = 400; x <= 400 + sampleLength; x += 2)
            curve.Pixels.AddXY(x, 40);
        curve.Values = curve.Pixels;
        return WhereNotAFunctionOfX(curve, TScaleKind::Linear);
    };
    EXPECT_FALSE(scanned(40));
    EXPECT_TRUE(scanned(180));
}
