// Painting the table's plot with 100,000 and 1,000,000 points: the whole plot
// as the window paints it (axes, ticks, each curve as its per-column
// polyline, made anew or kept from the last paint), beside the literal painting of every segment
// between neighbours; and making the plot's curve from a table (the drawable points in x order) as
// every refill of the table does. The check before timing: the per-column polyline paints exactly
// the pixels of every segment.

#include "plot/plot_curve.h"
#include "plot/plot_frame.h"
#include "qt_bench_main.h"
#include "table/point_plot.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// The plot's size in the table window.
const QSize kPlotSize(440, 393);

// A noisy decaying curve of count points, x in table order ("clique"):
// shuffled, so that making the curve sorts it.
TPointList NoisyCurve(int count) {
    std::mt19937 random(static_cast<unsigned>(count));
    std::normal_distribution<double> noise(0, 0.05);
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), random);
    TPointList points;
    for (const int i : order) {
        const double x = 10.0 * i / count;
        points.AddXY(x, std::exp(-x / 3) * (1.5 + std::sin(4 * x)) * (1 + noise(random)) + 0.01);
    }
    return points;
}

TPlotCurve CurveOf(const TPointList& points) {
    return MakePlotCurve(points, 0, points.Count(), TScaleKind::Linear, TScaleKind::Logarithmic);
}

struct TScales {
    explicit TScales(const TPlotCurve& curve)
        : frame(PlotFrame(kPlotSize.width(), kPlotSize.height(), 1)),
          x(TScaleKind::Linear, CurvesSpan({&curve}, TScaleKind::Linear, false), frame.XPixelLo(),
            frame.XPixelHi()),
          y(TScaleKind::Logarithmic, CurvesSpan({&curve}, TScaleKind::Logarithmic, true),
            frame.YPixelLo(), frame.YPixelHi()) {}
    TPlotFrame frame;
    TPlotScale x;
    TPlotScale y;
};

QPolygon PolygonOf(const std::vector<TPoint>& pixels) {
    QPolygon polygon(static_cast<int>(pixels.size()));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        polygon.setPoint(static_cast<int>(i), pixels[i].X, pixels[i].Y);
    return polygon;
}

// A curve's line alone painted through these vertices, as the plot paints it.
QImage LinePicture(const std::vector<TPoint>& vertices) {
    QImage image(kPlotSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 128, 0), 1));
    painter.drawPolyline(PolygonOf(vertices));
    return image;
}

// The whole plot as the table window paints it: the first paint after a
// refill or a new size, which walks every point (repaint 0: the size
// alternates by a pixel), and a repaint at the same size (repaint 1), which
// reuses the polylines.
void BM_PaintPlot(benchmark::State& state) {
    const TPointList points = NoisyCurve(static_cast<int>(state.range(0)));
    const bool repaint = state.range(1) != 0;
    TPointPlot plot(".", nullptr);
    std::vector<TPlotSeries> series;
    series.push_back({QString(), 0x00008000, CurveOf(points)});
    plot.SetCurves(std::move(series), TScaleKind::Linear, TScaleKind::Logarithmic);
    const QSize sizes[2] = {kPlotSize, kPlotSize + QSize(1, 0)};
    QImage image(sizes[1], QImage::Format_RGB32);
    int turn = 0;
    for (auto _ : state) {
        if (!repaint)
            turn = 1 - turn;
        QPainter painter(&image);
        plot.Paint(painter, sizes[turn]);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintPlot)
    ->ArgsProduct({{100000, 1000000}, {0, 1}})
    ->ArgNames({"points", "repaint"})
    ->Unit(benchmark::kMillisecond);

// The curve's line through every point (literal).
void BM_PaintEverySegment(benchmark::State& state) {
    const TPlotCurve curve = CurveOf(NoisyCurve(static_cast<int>(state.range(0))));
    const TScales scales(curve);
    for (auto _ : state)
        benchmark::DoNotOptimize(LinePicture(PointPixels(curve.Points, scales.x, scales.y)));
}
BENCHMARK(BM_PaintEverySegment)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The curve's line through its per-column polyline (fast).
void BM_PaintColumnPolyline(benchmark::State& state) {
    const TPlotCurve curve = CurveOf(NoisyCurve(static_cast<int>(state.range(0))));
    const TScales scales(curve);
    for (auto _ : state)
        benchmark::DoNotOptimize(LinePicture(ColumnPolyline(curve.Points, scales.x, scales.y)));
}
BENCHMARK(BM_PaintColumnPolyline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A refill's share for the plot: the drawable points of a table shown by
// click, sorted by x; and of one shown by x, already in order.
void BM_MakeCurve(benchmark::State& state) {
    TPointList points = NoisyCurve(static_cast<int>(state.range(0)));
    if (state.range(1) != 0)
        points.SortX();
    for (auto _ : state)
        benchmark::DoNotOptimize(CurveOf(points).Points.data());
}
BENCHMARK(BM_MakeCurve)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->ArgNames({"points", "sortedByX"})
    ->Unit(benchmark::kMillisecond);

// Both ways paint the same pixels.
bool SamePictures() {
    for (const int count : {100000, 1000000}) {
        const TPlotCurve curve = CurveOf(NoisyCurve(count));
        const TScales scales(curve);
        if (LinePicture(PointPixels(curve.Points, scales.x, scales.y)) !=
            LinePicture(ColumnPolyline(curve.Points, scales.x, scales.y))) {
            std::fprintf(stderr, "the per-column polyline paints other pixels at %d points\n",
                         count);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QApplication>(argc, argv, SamePictures);
}
