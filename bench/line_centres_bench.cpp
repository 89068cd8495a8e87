// Colour-scan hits moved to their lines' centres on a large antialiased chart:
// the plain scan beside the scan with line centres, and the centring alone;
// and the same chart at 6000 x 4000 stretched onto the area, its centres
// weighed on the original.

#include "colorscan/color_range.h"
#include "colorscan/scan_refine.h"
#include "test_picture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::int32_t kWidth = 1800;
constexpr std::int32_t kHeight = 950;
constexpr TRect kWhole{0, 0, kWidth - 1, kHeight - 1};
// "Azul"
const TColorRange kRange(0x00640007, 0x00FFB0B8, nullptr);

TColor Mix(double coverage) {
    const auto channel = [&](double line) {
        return static_cast<TColor>(std::lround(255.0 + coverage * (line - 255.0)));
    };
    return channel(20) | (channel(60) << 8) | (channel(200) << 16);
}

// White paper, a grey grid out of range, and five blue sine curves 1 to 3
// pixels wide (at 1800 x 950; wider on a bigger chart, as a plot saved at a
// higher resolution draws them), antialiased by the share of each pixel
// within half the pen width of the curve.
TTestPicture PaintChart(std::int32_t width, std::int32_t height) {
    const double sx = width / double(kWidth), sy = height / double(kHeight);
    TTestPicture pic(width, height);
    pic.Grid(static_cast<std::int32_t>(90 * sx), static_cast<std::int32_t>(95 * sy), 0x00C8C8C8);
    for (int curve = 0; curve < 5; ++curve) {
        const double base = (100.0 + 180.0 * curve) * sy;
        const double amp = (50.0 + 10.0 * curve) * sy;
        const double freq = (0.004 + 0.0015 * curve) / sx;
        const double pen = (1.0 + 0.5 * curve) * sx;
        for (std::int32_t x = 0; x < width; ++x) {
            const double yc = base + amp * std::sin(freq * x + curve);
            const double slope = amp * freq * std::cos(freq * x + curve);
            const double cosine = 1.0 / std::sqrt(1.0 + slope * slope);
            const auto reach = static_cast<std::int32_t>(std::ceil(pen / 2 / cosine + 2));
            for (std::int32_t y = static_cast<std::int32_t>(yc) - reach;
                 y <= static_cast<std::int32_t>(yc) + reach; ++y) {
                const double across = std::abs(y - yc) * cosine;
                const double c = std::clamp(pen / 2 + 0.5 - across, 0.0, 1.0);
                if (c > 0.0 && y >= 0 && y < height)
                    pic.Set(x, y, Mix(c));
            }
        }
    }
    return pic;
}

const TTestPicture& Chart() {
    static const TTestPicture picture = PaintChart(kWidth, kHeight);
    return picture;
}

// The same chart at 6000 x 4000, as decoded, and stretched onto the area.
constexpr TStretch kBigStretch{{0, 0, 6000, 4000}, kWidth, kHeight};

const TTestPicture& BigOriginal() {
    static const TTestPicture picture = PaintChart(6000, 4000);
    return picture;
}

const TTestPicture& BigStretched() {
    static const TTestPicture picture = StretchedNearest(BigOriginal(), kBigStretch);
    return picture;
}

// Arg: spacing (dX = dY).
void BM_PlainScan(benchmark::State& state) {
    const auto spacing = static_cast<std::int32_t>(state.range(0));
    TPointList list;
    for (auto _ : state) {
        list.Clear();
        kRange.FindPtsByColor(Chart().View(), kWhole, list, spacing, spacing);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["hits"] = list.Count();
}

void BM_ScanWithLineCentres(benchmark::State& state) {
    const auto spacing = static_cast<std::int32_t>(state.range(0));
    TPointList list;
    for (auto _ : state) {
        list.Clear();
        ScanRectangle(Chart().View(), kRange, TScanOptions{.LineCentres = true}, kWhole, list,
                      spacing, spacing);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["centres"] = list.Count();
}

// The centring alone, hits of the plain scan handed in.
void BM_CentreOnLines(benchmark::State& state) {
    const auto spacing = static_cast<std::int32_t>(state.range(0));
    TPointList hits;
    kRange.FindPtsByColor(Chart().View(), kWhole, hits, spacing, spacing);
    TPointList list;
    for (auto _ : state) {
        list.Copy(hits);
        CentreOnLines(Chart().View(), kRange, kWhole, list, 0);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["hits"] = hits.Count();
    state.counters["centres"] = list.Count();
}

// The big chart's scan: the hits on the stretched picture, their centres
// weighed on the original.
void BM_ScanWithLineCentresOnOriginal(benchmark::State& state) {
    const auto spacing = static_cast<std::int32_t>(state.range(0));
    const TOriginalPixels original{BigOriginal().View(), kBigStretch};
    TPointList list;
    for (auto _ : state) {
        list.Clear();
        ScanRectangle(BigStretched().View(), kRange, TScanOptions{.LineCentres = true}, kWhole,
                      list, spacing, spacing, original);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["centres"] = list.Count();
}

// The same scan on the stretched picture alone, for comparison.
void BM_ScanWithLineCentresStretchedAlone(benchmark::State& state) {
    const auto spacing = static_cast<std::int32_t>(state.range(0));
    TPointList list;
    for (auto _ : state) {
        list.Clear();
        ScanRectangle(BigStretched().View(), kRange, TScanOptions{.LineCentres = true}, kWhole,
                      list, spacing, spacing);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["centres"] = list.Count();
}

} // namespace

BENCHMARK(BM_PlainScan)->ArgName("dXdY")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWithLineCentres)->ArgName("dXdY")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CentreOnLines)->ArgName("dXdY")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWithLineCentresOnOriginal)
    ->ArgName("dXdY")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWithLineCentresStretchedAlone)
    ->ArgName("dXdY")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
