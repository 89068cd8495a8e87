// Converting 100,000 picked pixels and 100,000 line centres into axis values,
// on a linear and on a logarithmic oblique chart: the conversion alone, the
// part of opening the table that grows with the points. Each point costs the
// decimals around it (four values per axis, two logarithms) and its rounding.

#include "calib/axis_calib.h"
#include "calib/point_list.h"
#include "linear_chart.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Slightly turned axes, X logarithmic from 1 to 1000.
constexpr TCalibChoices kLogX{TScaleKind::Logarithmic, false, TScaleKind::Linear, true};

TCalibration ObliqueLogChart() {
    TCalibration c;
    c.AxisX.Origin = {100, 1000};
    c.AxisX.AxisPt = {1100, 1030};
    c.ProposeAxisY(1200);
    c.AxisX.RefPt1 = {100, 1000};
    c.AxisX.RefVal1 = 1;
    c.AxisX.RefPt2 = {1100, 1030};
    c.AxisX.RefVal2 = 1000;
    c.AxisY.RefPt1 = {115, 500};
    c.AxisY.RefVal1 = 25;
    c.CalcScales(kLogX);
    return c;
}

TPointList Positions(bool fractional) {
    TPointList points;
    std::mt19937 rng(100000);
    std::uniform_int_distribution<int> column(101, 1100);
    std::uniform_int_distribution<int> row(0, 999);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (int i = 0; i < 100000; ++i) {
        double x = column(rng);
        double y = row(rng);
        if (fractional) {
            x += fraction(rng);
            y += fraction(rng);
        }
        points.AddXY(x, y);
    }
    return points;
}

void BM_ConvertPixels(benchmark::State& state) {
    const bool logarithmic = state.range(0) != 0;
    TCalibration calib = logarithmic ? ObliqueLogChart() : LinearChart();
    const TCalibChoices choices = logarithmic ? kLogX : TCalibChoices{};
    const TPointList pixels = Positions(false);
    TPointList values;
    for (auto _ : state) {
        calib.ConvertPoints(pixels, values, choices);
        benchmark::DoNotOptimize(values.Count());
    }
    state.SetItemsProcessed(state.iterations() * pixels.Count());
}
BENCHMARK(BM_ConvertPixels)->ArgName("log")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ConvertCentres(benchmark::State& state) {
    const bool logarithmic = state.range(0) != 0;
    TCalibration calib = logarithmic ? ObliqueLogChart() : LinearChart();
    const TCalibChoices choices = logarithmic ? kLogX : TCalibChoices{};
    const TPointList centres = Positions(true);
    TPointList values;
    for (auto _ : state) {
        calib.ConvertPointsAsTheyAre(centres, values, choices);
        benchmark::DoNotOptimize(values.Count());
    }
    state.SetItemsProcessed(state.iterations() * centres.Count());
}
BENCHMARK(BM_ConvertCentres)->ArgName("log")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
