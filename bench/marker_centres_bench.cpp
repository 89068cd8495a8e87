// Marker centres over a large chart of antialiased discs, beside the plain
// colour scan of the same rectangle, which reads every pixel once as well;
// and the same chart at 6000 x 4000 stretched onto the area, its centres
// weighed on the original.

#include "colorscan/color_range.h"
#include "colorscan/scan_refine.h"
#include "test_picture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

constexpr std::int32_t kWidth = 1800;
constexpr std::int32_t kHeight = 950;

// "Azul"
const TColorRange kRange(0x00640007, 0x00FFB0B8, nullptr);
constexpr TColor kMarker = 0x00C83214; // blue, as 0x00BBGGRR

// A disc of radius r at (cx, cy), each pixel mixed with the paper by the part
// of it the disc covers (4 x 4 samples), as an antialiased plot paints it.
void PaintDisc(TTestPicture& pic, double cx, double cy, double r) {
    const auto x0 = static_cast<std::int32_t>(std::floor(cx - r - 1));
    const auto y0 = static_cast<std::int32_t>(std::floor(cy - r - 1));
    for (std::int32_t y = std::max(y0, 0);
         y <= std::min<std::int32_t>(y0 + 2 * r + 3, pic.Height() - 1); ++y)
        for (std::int32_t x = std::max(x0, 0);
             x <= std::min<std::int32_t>(x0 + 2 * r + 3, pic.Width() - 1); ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double dx = x - 0.375 + 0.25 * sx - cx;
                    const double dy = y - 0.375 + 0.25 * sy - cy;
                    inside += dx * dx + dy * dy <= r * r ? 1 : 0;
                }
            if (inside == 0)
                continue;
            const TColor old = pic.Get(x, y);
            TColor mixed = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const double o = (old >> shift) & 0xFFu, m = (kMarker >> shift) & 0xFFu;
                const auto v = static_cast<TColor>(std::lround(o + (m - o) * inside / 16.0));
                mixed |= v << shift;
            }
            pic.Set(x, y, mixed);
        }
}

// About 400 markers of radius 5 (at 1800 x 950; bigger on a bigger chart) at
// random places, one in six touching a neighbour, on white paper with a black
// frame and grid lines.
TTestPicture PaintMarkerChart(std::int32_t width, std::int32_t height) {
    const double sx = width / double(kWidth), sy = height / double(kHeight);
    TTestPicture pic(width, height);
    pic.Grid(static_cast<std::int32_t>(150 * sx), static_cast<std::int32_t>(95 * sy), 0);
    std::mt19937 rng(400);
    std::uniform_real_distribution<double> px(20, kWidth - 20), py(20, kHeight - 20);
    std::uniform_real_distribution<double> angle(0, 6.283);
    const double r = 5.0 * sx;
    for (int i = 0; i < 340; ++i) {
        const double x = px(rng) * sx, y = py(rng) * sy;
        PaintDisc(pic, x, y, r);
        if (i % 6 == 0) {
            const double a = angle(rng);
            PaintDisc(pic, x + 2 * r * std::cos(a), y + 2 * r * std::sin(a), r);
        }
    }
    return pic;
}

const TTestPicture& MarkerChart() {
    static const TTestPicture picture = PaintMarkerChart(kWidth, kHeight);
    return picture;
}

// The same chart at 6000 x 4000, as decoded, and stretched onto the area.
constexpr TStretch kBigStretch{{0, 0, 6000, 4000}, kWidth, kHeight};

const TTestPicture& BigOriginal() {
    static const TTestPicture picture = PaintMarkerChart(6000, 4000);
    return picture;
}

const TTestPicture& BigStretched() {
    static const TTestPicture picture = StretchedNearest(BigOriginal(), kBigStretch);
    return picture;
}

constexpr TRect kWhole{0, 0, kWidth - 1, kHeight - 1};

void BM_MarkerCentres(benchmark::State& state) {
    TPointList list;
    for (auto _ : state) {
        list.Clear();
        FindMarkerCentres(MarkerChart().View(), kRange, kWhole, list, 12);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["found"] = list.Count();
}

void BM_PlainScan(benchmark::State& state) {
    TPointList list;
    for (auto _ : state) {
        list.Clear();
        kRange.FindPtsByColor(MarkerChart().View(), kWhole, list, 2, 2);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["found"] = list.Count();
}

// The big chart: blobs on the stretched picture, centres on the original.
void BM_MarkerCentresOnOriginal(benchmark::State& state) {
    const TOriginalPixels original{BigOriginal().View(), kBigStretch};
    TPointList list;
    for (auto _ : state) {
        list.Clear();
        FindMarkerCentres(BigStretched().View(), kRange, kWhole, list, 12, original);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["found"] = list.Count();
}

void BM_MarkerCentresStretchedAlone(benchmark::State& state) {
    TPointList list;
    for (auto _ : state) {
        list.Clear();
        FindMarkerCentres(BigStretched().View(), kRange, kWhole, list, 12);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["found"] = list.Count();
}

} // namespace

BENCHMARK(BM_MarkerCentres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkerCentresOnOriginal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkerCentresStretchedAlone)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
