// The colour scan over a dense synthetic chart: the literal walk (HasPointNear
// over the whole list at every hit) beside the shipped scan, and a bare pass
// that only asks IsInsideRange of every pixel, as the floor any scan pays.

#include "colorscan/color_range.h"
#include "literal_algorithms.h"
#include "test_picture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr std::int32_t kWidth = 1800;
constexpr std::int32_t kHeight = 950;
constexpr int kPointsBefore = 5000;

// "Azul"
const TColorRange kRange(0x00640007, 0x00FFB0B8, nullptr);

// A chart as a scanner sees it: white paper, a black frame with a grey grid
// (both out of range), five blue curves 5 pixels thick with a lighter fringe
// (in range), and speckle noise of random colours, about a third of it in
// range. Dense enough for tens of thousands of hits, light enough that the
// literal walk, whose cost grows with hits times list length, ends in seconds.
const TTestPicture& DenseChart() {
    static const TTestPicture picture = [] {
        TTestPicture pic(kWidth, kHeight);
        pic.Grid(90, 95, 0x00C8C8C8);
        for (std::int32_t x = 0; x < kWidth; ++x) {
            pic.Set(x, 0, 0);
            pic.Set(x, kHeight - 1, 0);
        }
        for (int curve = 0; curve < 5; ++curve) {
            const double base = 130.0 + 170.0 * curve;
            const double amp = 60.0 + 15.0 * curve;
            const double freq = 0.004 + 0.0015 * curve;
            for (std::int32_t x = 0; x < kWidth; ++x) {
                const double yc = base + amp * std::sin(freq * x + curve);
                for (int dy = -2; dy <= 2; ++dy) {
                    const auto y = static_cast<std::int32_t>(yc) + dy;
                    if (y < 0 || y >= kHeight)
                        continue;
                    const bool fringe = dy == -2 || dy == 2;
                    pic.Set(x, y, fringe ? 0x00F0A0A0 : 0x00C03020);
                }
            }
        }
        std::mt19937 rng(2024);
        std::uniform_int_distribution<std::int32_t> px(0, kWidth - 1), py(0, kHeight - 1);
        std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
        for (int i = 0; i < kWidth * kHeight / 150; ++i)
            pic.Set(px(rng), py(rng), colour(rng));
        return pic;
    }();
    return picture;
}

TPointList PointsBefore(bool withPoints) {
    TPointList list;
    if (!withPoints)
        return list;
    std::mt19937 rng(5000);
    std::uniform_real_distribution<double> x(0, kWidth - 1), y(0, kHeight - 1);
    for (int i = 0; i < kPointsBefore; ++i)
        list.AddXY(x(rng), y(rng));
    return list;
}

constexpr TRect kWhole{0, 0, kWidth - 1, kHeight - 1};

// Args: spacing (dX = dY), with (1) or without (0) points in the list.
void BM_Literal(benchmark::State& state) {
    const auto spacing = static_cast<std::int32_t>(state.range(0));
    const TPointList before = PointsBefore(state.range(1) != 0);
    TPointList list;
    for (auto _ : state) {
        list.Copy(before);
        literal::FindPtsByColor(kRange, DenseChart().View(), kWhole, list, spacing, spacing);
        benchmark::DoNotOptimize(list.Count());
    }
    const auto check =
        literal::ScanBothWays(kRange, DenseChart().View(), kWhole, before, spacing, spacing);
    if (!literal::SameLists(check.Literal, check.Fast)) {
        std::fprintf(stderr, "literal and fast scans disagree (%d vs %d points)\n",
                     check.Literal.Count(), check.Fast.Count());
        std::abort();
    }
    state.counters["found"] = list.Count() - before.Count();
}

void BM_Fast(benchmark::State& state) {
    const auto spacing = static_cast<std::int32_t>(state.range(0));
    const TPointList before = PointsBefore(state.range(1) != 0);
    TPointList list;
    for (auto _ : state) {
        list.Copy(before);
        kRange.FindPtsByColor(DenseChart().View(), kWhole, list, spacing, spacing);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["found"] = list.Count() - before.Count();
}

// Every pixel of the rectangle converted and tested, nothing else.
void BM_BarePass(benchmark::State& state) {
    const TPixelView view = DenseChart().View();
    std::int64_t inRange = 0;
    for (auto _ : state) {
        inRange = 0;
        for (std::int32_t y = kWhole.Top; y <= kWhole.Bottom; ++y) {
            const std::uint32_t* line = view.Line(y);
            for (std::int32_t x = kWhole.Left; x <= kWhole.Right; ++x)
                inRange += kRange.IsInsideRange(RgbToTColor(line[x])) ? 1 : 0;
        }
        benchmark::DoNotOptimize(inRange);
    }
    state.counters["in_range"] = static_cast<double>(inRange);
}

} // namespace

BENCHMARK(BM_BarePass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fast)
    ->ArgNames({"dXdY", "pts5000"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
// One run each: the literal walk takes seconds on the dense chart.
BENCHMARK(BM_Literal)
    ->ArgNames({"dXdY", "pts5000"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
