// The loupe's cost per pointer move at 1800 x 950, beside a bare copy of the same square.
//
// The move (placing the loupe, reading the original pixel by pixel, the
// crosshair, the markers, the axes and the caption) must stay under 1 ms;
// the bare copy of a 200 x 200 square of the original into a cached image is
// the floor any view of that square pays.

#include "app/loupe.h"
#include "qt_bench_main.h"
#include "work/work_document.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

namespace {

constexpr int kWidth = 1800;
constexpr int kHeight = 950;
// The original twice the area's size each way: the loupe reads it, not the
// stretched picture.
constexpr int kScale = 2;

TPixels PixelsOf(const QImage& image) {
    auto owner = std::make_shared<QImage>(image);
    return TPixels{owner, TPixelView{owner->constBits(), owner->width(), owner->height(),
                                     owner->bytesPerLine()}};
}

QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return image;
}

// A document showing a picture with its original, the axes drawn and
// `points` markers spread over the picture.
struct TScene {
    TWorkDocument Doc;
    std::unique_ptr<QWidget> Area;
    QWidget* Layer = nullptr;
    std::unique_ptr<TLoupe> Loupe;

    explicit TScene(int points) {
        const QImage original = Noise(kWidth * kScale, kHeight * kScale);
        TWork work;
        work.PicturePath = "noise";
        work.AreaWidth = kWidth;
        work.AreaHeight = kHeight;
        work.ClickCond = ckcPontos;
        work.Calib.AxisX.Origin = {60, 900};
        work.Calib.AxisX.AxisPt = {1750, 880};
        work.Calib.AxisY.Origin = {60, 900};
        work.Calib.AxisY.AxisPt = {75, -4000000}; // a proposed end far outside the picture
        std::mt19937 random(points);
        std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight);
        for (int i = 0; i < points; ++i)
            work.Curves[0].Points.AddXY(x(random), y(random));
        Doc.Restore(work, PixelsOf(original.scaled(kWidth, kHeight)), PixelsOf(original));
        Area = std::make_unique<QWidget>();
        Area->resize(kWidth + 6, kHeight + 6);
        Layer = new QWidget(Area.get());
        Layer->setGeometry(3, 3, kWidth, kHeight);
        Loupe = std::make_unique<TLoupe>(Doc, Layer, Area.get());
    }
};

// Pointer positions all over the area, so the loupe changes corners too.
TPoint PointerAt(std::int64_t i) {
    return TPoint{static_cast<std::int32_t>((i * 37) % kWidth),
                  static_cast<std::int32_t>((i * 23) % kHeight)};
}

void BM_LoupeMove(benchmark::State& state) {
    TScene scene(int(state.range(0)));
    const int zoom = int(state.range(1));
    scene.Loupe->SetZoom(zoom);
    std::int64_t i = 0;
    for (auto _ : state) {
        scene.Loupe->ShowAt(PointerAt(i++), true);
        benchmark::DoNotOptimize(scene.Loupe->Image().constBits());
    }
}
BENCHMARK(BM_LoupeMove)
    ->ArgNames({"points", "zoom"})
    ->Args({0, 4})
    ->Args({1000, 4})
    ->Args({100000, 4})
    ->Args({100000, 8})
    ->Unit(benchmark::kMicrosecond);

void BM_BareCopyOfSquare(benchmark::State& state) {
    TScene scene(0);
    const TPixelView& original = scene.Doc.Original().View;
    QImage cached(TLoupe::kSide, TLoupe::kSide, QImage::Format_RGB32);
    std::int64_t i = 0;
    for (auto _ : state) {
        const TPoint P = PointerAt(i++);
        const int left = std::min(P.X * kScale, original.Width - TLoupe::kSide);
        const int top = std::min(P.Y * kScale, original.Height - TLoupe::kSide);
        for (int v = 0; v < TLoupe::kSide; ++v)
            std::memcpy(cached.scanLine(v), original.Line(top + v) + left, TLoupe::kSide * 4);
        benchmark::DoNotOptimize(cached.constBits());
    }
}
BENCHMARK(BM_BareCopyOfSquare)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QApplication>(argc, argv);
}
