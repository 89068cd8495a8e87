// The plot's ticks: nice linear steps, decades with their minor ticks, labels.
#include "plot/plot_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr TScaleKind kLin = TScaleKind::Linear;
constexpr TScaleKind kLog = TScaleKind::Logarithmic;

// Drops ticks without a label, so the expected lists below name labelled ticks only, in axis
// order. Unlabelled ones show up only through Minors.
std::vector<std::string> Labels(const std::vector<TTick>& ticks) {
    std::vector<std::string> labels;
    for (const TTick& t : ticks)
        if (!t.Label.empty())
            labels.push_back(t.Label);
    return labels;
}

std::size_t Minors(const std::vector<TTick>& ticks) {
    std::size_t n = 0;
    for (const TTick& t : ticks)
        n += t.Major ? 0 : 1;
    return n;
}

} // namespace

// 1, 2 or 5 times a power of ten, the smallest not below the rough step.
TEST(PlotTicks, NiceStep) {
    struct Case {
        double rough;
        double step;
    };
    // A rough step that is already nice stays: 0.2 gives 0.2, while 0.21 is past 2 and moves up to
    // 0.5. Nothing lies between 5 and 10, so 5.5 and 7 both give 10.
    const Case cases[] = {{0.2, 0.2},   {0.21, 0.5},  {1, 1},        {1.01, 2},
                          {3, 5},       {5.5, 10},    {7, 10},       {0.03, 0.05},
                          {1234, 2000}, {2e-7, 2e-7}, {4.9e11, 5e11}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NiceStep(c.rough), c.step) << c.rough;
}

// Labels in the general number format with the user's separator, short
// beyond 0.001..999999.
TEST(PlotTicks, Labels) {
    struct Case {
        double value;
        const char* separator;
        const char* label;
    };
    // 0.30000000000000004 and 99999.99999999999 stand for the rounding noise of computed ticks;
    // the label must round it away.
    const Case cases[] = {
        {0, ".", "0"},         {0.5, ",", "0,5"},
        {-2.5, ".", "-2.5"},   {0.001, ".", "0.001"},
        {0.0001, ".", "1E-4"}, {100000, ".", "100000"},
        {1e6, ".", "1E6"},     {2.5e6, ",", "2,5E6"},
        {-3e-7, ".", "-3E-7"}, {0.30000000000000004, ".", "0.3"},
        {1e15, ".", "1E15"},   {99999.99999999999, ".", "100000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TickLabel(c.value, c.separator), c.label) << c.value;
}

// Linear ticks: the step's multiples inside the span, apart enough.
TEST(PlotTicks, Linear) {
    struct Case {
        const char* what;
        TAxisSpan span;
        double length;
        // The least distance between neighbouring ticks, in pixels like length.
        double spacing;
        std::vector<std::string> labels;
    };
    // The labels follow from a rough step of span * spacing / length raised to a nice one: 10 * 64
    // / 200 = 3.2 becomes 5, and 10 * 64 / 353 = 1.8 becomes 2, whose first multiple from 45 up is
    // 46. In doubles 3 * 0.2 comes out just above 0.6, yet the tick ending that span must not be
    // lost.
    const Case cases[] = {
        {"0..4 over 353 pixels", {0, 4}, 353, 64, {"0", "1", "2", "3", "4"}},
        {"0..10, room for 2 steps", {0, 10}, 200, 64, {"0", "5", "10"}},
        {"-2..5", {-2, 5}, 336, 32, {"-2", "-1", "0", "1", "2", "3", "4", "5"}},
        {"tenths", {0.1, 0.7}, 353, 64, {"0.2", "0.4", "0.6"}},
        {"tenths, roomy", {0.1, 0.7}, 353, 32, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
        {"0.6 ends the span", {0, 0.6}, 200, 64, {"0", "0.2", "0.4", "0.6"}},
        {"a span around a million",
         {1e6, 1.0000005e6},
         353,
         64,
         {"1E6", "1000000.1", "1000000.2", "1000000.3", "1000000.4", "1000000.5"}},
        {"negative large",
         {-4.5e7, -4.1e7},
         353,
         64,
         {"-4.5E7", "-4.4E7", "-4.3E7", "-4.2E7", "-4.1E7"}},
        {"a widened point", {45, 55}, 353, 64, {"46", "48", "50", "52", "54"}},
    };
    for (const Case& c : cases) {
        const std::vector<TTick> ticks = AxisTicks(kLin, c.span, c.length, c.spacing, ".");
        EXPECT_EQ(Labels(ticks), c.labels) << c.what;
        EXPECT_EQ(Minors(ticks), 0u) << c.what;
        // Turns each coordinate gap into pixels; 1e-6 allows for rounding in that conversion.
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_GE((ticks[i].Coordinate - ticks[i - 1].Coordinate) / (c.span.Hi - c.span.Lo) *
                          c.length,
                      c.spacing - 1e-6)
                << c.what;
    }
}

// Log ticks: the decades, thinned when they crowd; 2..9 between them where
// there is room; a short span labels mantissas, a tiny one linear steps.
TEST(PlotTicks, Logarithmic) {
    struct Case {
        const char* what;
        TAxisSpan span; // in decades
        double length;
        std::vector<std::string> labels;
        std::size_t minors;
    };
    // The decimal logarithm of 2, about 0.301: the coordinate of the value 2 on a log axis.
    const double log2 = std::log10(2.0);
    // With a spacing of 32, four decades over 200 pixels get 50 each and keep every label; over
    // 100 they get 25, so every other one goes. The sum 5 + 8 + 8 + 1 counts 0.5 to 0.9, 2 to 9,
    // 20 to 90, and 200. Linear steps are even in value, not in pixels: for 2..50 over 100 pixels,
    // 48 * 32 / 100 = 15.4 becomes 20, and 20 and 40 land about 22 pixels apart.
    const Case cases[] = {
        {"1..10^4, roomy", {0, 4}, 336, {"1", "10", "100", "1000", "10000"}, 4 * 8},
        {"1..10^4, crowded: every other decade", {0, 4}, 100, {"1", "100", "10000"}, 0},
        {"1..10^4, no room for minors", {0, 4}, 200, {"1", "10", "100", "1000", "10000"}, 0},
        {"10^-6..10^6, every other decade",
         {-6, 6},
         200,
         {"1E-6", "1E-4", "0.01", "1", "100", "10000", "1E6"},
         0},
        {"0.5..200: minors in the partial decades",
         {std::log10(0.5), std::log10(200)},
         336,
         {"1", "10", "100"},
         5 + 8 + 8 + 1},
        {"2..9: every mantissa",
         {log2, std::log10(9.0)},
         600,
         {"2", "3", "4", "5", "6", "7", "8", "9"},
         0},
        {"2..50: 1, 2 and 5", {log2, std::log10(50.0)}, 336, {"2", "5", "10", "20", "50"}, 8},
        {"2..50 crowded: linear steps", {log2, std::log10(50.0)}, 100, {"20", "40"}, 0},
        {"50..50.5: linear steps",
         {std::log10(50.0), std::log10(50.5)},
         336,
         {"50", "50.05", "50.1", "50.15", "50.2", "50.25", "50.3", "50.35", "50.4", "50.45",
          "50.5"},
         0},
    };
    for (const Case& c : cases) {
        const std::vector<TTick> ticks = AxisTicks(kLog, c.span, c.length, 32, ".");
        EXPECT_EQ(Labels(ticks), c.labels) << c.what;
        EXPECT_EQ(Minors(ticks), c.minors) << c.what;
        // Strictly rising, so majors and minors form one ordered list and no position comes twice.
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_LT(ticks[i - 1].Coordinate, ticks[i].Coordinate) << c.what;
        for (const TTick& t : ticks)
            EXPECT_TRUE(t.Coordinate >= c.span.Lo - 1e-9 && t.Coordinate <= c.span.Hi + 1e-9)
                << c.what;
    }
}

// Decades sit exactly at whole coordinates, minors at their logarithms.
TEST(PlotTicks, LogPositions) {
    const std::vector<TTick> ticks = AxisTicks(kLog, {0, 1}, 400, 32, ".");
    // Stops here on a wrong count, as the loop below indexes ten ticks: 1, the minors 2 to 9, and
    // 10.
    ASSERT_EQ(ticks.size(), 10u);
    for (int m = 1; m <= 10; ++m)
        EXPECT_DOUBLE_EQ(ticks[m - 1].Coordinate, std::log10(static_cast<double>(m))) << m;
    EXPECT_TRUE(ticks.front().Major);
    EXPECT_TRUE(ticks.back().Major);
}

// Nothing to tick: no ticks, no crash.
TEST(PlotTicks, Degenerate) {
    // A span of no width, then an axis of no length: either would put a zero under a division.
    EXPECT_TRUE(AxisTicks(kLin, {1, 1}, 300, 32, ".").empty());
    EXPECT_TRUE(AxisTicks(kLin, {0, 1}, 0, 32, ".").empty());
    // Hi - Lo is 3.4e308, beyond the largest double, so a plain subtraction would give infinity
    // and spoil the step and coordinates.
    const std::vector<TTick> all = AxisTicks(kLin, {-1.7e308, 1.7e308}, 300, 32, ".");
    EXPECT_FALSE(all.empty());
    for (const TTick& t : all)
        EXPECT_TRUE(std::isfinite(t.Coordinate));
}
