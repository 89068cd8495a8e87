// The table at common x: ten curves of 10,000 points each (line centres, a
// tenth of a pixel apart, as a colour scan gives them) at 1,000 x values,
// and its CSV bytes. Target: under 16 ms for the table.

#include "calib/axis_calib.h"
#include "curves/common_x.h"
#include "curves/common_x_text.h"
#include "linear_chart.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kCurves = 10;
constexpr int kPointsPerCurve = 10'000;

std::vector<TCurveSamples> Curves() {
    TCalibration chart = LinearChart();
    std::vector<TCurveSamples> curves;
    for (int c = 0; c < kCurves; ++c) {
        TCurveSamples curve{"Curva " + std::to_string(c + 1), {}, {}};
        for (int i = 0; i < kPointsPerCurve; ++i) {
            const double px = 100 + i * 0.1;
            curve.Pixels.AddXY(px, 500 + 300 * std::sin(px / (60 + 7 * c)) + 10 * c);
        }
        chart.ConvertPointsAsTheyAre(curve.Pixels, curve.Values, TCalibChoices{});
        curves.push_back(std::move(curve));
    }
    return curves;
}

TCommonXRequest ThousandX() {
    TCommonXRequest request;
    request.From = "0";
    request.To = "50";
    request.ByCount = true;
    request.Count = "1000";
    return request;
}

void BM_CommonXTable(benchmark::State& state) {
    const std::vector<TCurveSamples> curves = Curves();
    const TCommonXRequest request = ThousandX();
    for (auto _ : state) {
        TCommonXTable table =
            BuildCommonXTable(curves, request, TScaleKind::Linear, TScaleKind::Linear, ".");
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_CommonXTable)->Unit(benchmark::kMillisecond);

void BM_CommonXCsv(benchmark::State& state) {
    const TCommonXTable table =
        BuildCommonXTable(Curves(), ThousandX(), TScaleKind::Linear, TScaleKind::Linear, ".");
    for (auto _ : state) {
        std::string bytes = CommonXCsv(table, kCommaCsvMarks);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_CommonXCsv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
