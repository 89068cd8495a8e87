// The full redraw of the lasting overlay on a picture area of 1800 x 950:
// the shipped RedrawOverlay (markers stamped from one drawn shape) beside the
// literal redraw (ClearImage, then DrawLine and DrawMarker point by point) and
// one ClearImage of the same layer, the floor every redraw pays. Before
// timing, both redraws must give the same pixels.

#include "app/layer.h"
#include "app/overlay_drawing.h"
#include "qt_bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>

namespace {

constexpr int kWidth = 1800;
constexpr int kHeight = 950;

std::unique_ptr<TLayer> MakeLayer() {
    auto layer = std::make_unique<TLayer>(QStringLiteral("i_paint"), true, nullptr);
    layer->resize(kWidth, kHeight);
    ClearImage(*layer, kEmptyColor);
    return layer;
}

// Picked points spread over the picture, some cut by its edges.
const TPointList& Points(int count) {
    static std::map<int, TPointList> lists;
    TPointList& list = lists[count];
    if (list.Count() == 0) {
        std::mt19937 random(count);
        std::uniform_real_distribution<double> x(-3.0, kWidth + 3.0), y(-3.0, kHeight + 3.0);
        for (int i = 0; i < count; ++i)
            list.AddXY(x(random), y(random));
    }
    return list;
}

struct TScene {
    TAxisCalib AxisX, AxisY;
    TOverlayScene Scene;
    explicit TScene(int count) {
        AxisX.Origin = {60, 900};
        AxisX.AxisPt = {1750, 880};
        AxisY.Origin = {60, 900};
        AxisY.AxisPt = {75, -4000000}; // a proposed end far outside the picture
        Scene = {ckcPontos, &AxisX, &AxisY, &Points(count), 0x000000FF, 2, 0x00008000, 2, 2, {}};
    }
};

void LiteralRedraw(TLayer& layer, const TOverlayScene& s) {
    ClearImage(layer, kEmptyColor);
    DrawLine(s.AxisX->Origin, s.AxisX->AxisPt, layer, s.ClrAxes, s.WidthAxes);
    DrawLine(s.AxisY->Origin, s.AxisY->AxisPt, layer, s.ClrAxes, s.WidthAxes);
    for (const TPointClass& p : *s.Points)
        DrawMarker(p.TPoint(), layer, s.ClrPts, s.WidthPts, s.SizePts);
}

void BM_ClearImage(benchmark::State& state) {
    auto layer = MakeLayer();
    for (auto _ : state) {
        ClearImage(*layer, kEmptyColor);
        benchmark::DoNotOptimize(layer->Bitmap().constBits());
    }
}
BENCHMARK(BM_ClearImage)->Unit(benchmark::kMillisecond);

void BM_RedrawOverlay(benchmark::State& state) {
    auto layer = MakeLayer();
    const TScene scene(int(state.range(0)));
    for (auto _ : state) {
        RedrawOverlay(*layer, scene.Scene);
        benchmark::DoNotOptimize(layer->Bitmap().constBits());
    }
}
BENCHMARK(BM_RedrawOverlay)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LiteralRedraw(benchmark::State& state) {
    auto layer = MakeLayer();
    const TScene scene(int(state.range(0)));
    for (auto _ : state) {
        LiteralRedraw(*layer, scene.Scene);
        benchmark::DoNotOptimize(layer->Bitmap().constBits());
    }
}
BENCHMARK(BM_LiteralRedraw)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

bool SamePixels(int count) {
    auto fast = MakeLayer();
    auto literal = MakeLayer();
    const TScene scene(count);
    RedrawOverlay(*fast, scene.Scene);
    LiteralRedraw(*literal, scene.Scene);
    return fast->Bitmap() == literal->Bitmap();
}

} // namespace

int main(int argc, char** argv) {
    // layers are widgets
    return RunQtBenchmarks<QApplication>(argc, argv, [] {
        for (int count : {1000, 10000})
            if (!SamePixels(count)) {
                std::fprintf(stderr, "RedrawOverlay differs from the literal redraw (%d points)\n",
                             count);
                return false;
            }
        return true;
    });
}
