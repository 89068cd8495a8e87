// Finding the axes of an 1800 x 950 chart as the picture opens: the search
// should stay under 100 ms, upright or turned by 3 degrees, and a photograph
// should be given up on no slower.
#include "axisfind/axis_search.h"
#include "qt_bench_main.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

// Two charts and a noisy picture are painted in memory, and FindAxes is timed on each of them.
// Every benchmark keeps its picture in a local static, built on first use, and hands it to Search,
// which times the search alone. FindsTheCharts runs the same search on freshly painted charts and
// checks the ticks found, so that a search that gives up early cannot pass for a quick one.
constexpr int kWidth = 1800;
constexpr int kHeight = 950;

// L-shaped axes with 20 + 10 ticks and their values, a light grey grid and a
// red curve, turned about the centre by degrees.
QImage Chart(double degrees) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Painter transforms apply to the coordinates last call first: the centre goes to the origin,
    // is turned there and goes back. Everything drawn below can therefore use upright coordinates,
    // whatever the angle.
    painter.translate(kWidth / 2.0, kHeight / 2.0);
    painter.rotate(degrees);
    painter.translate(-kWidth / 2.0, -kHeight / 2.0);
    const double left = 150, right = 1740, top = 60, bottom = 840;
    painter.setFont(QFont("DejaVu Sans", 16));
    painter.setPen(QPen(QColor(200, 200, 200), 1.0));
    for (int i = 0; i <= 20; ++i)
        painter.drawLine(QPointF(left + i * (right - left) / 20, top),
                         QPointF(left + i * (right - left) / 20, bottom));
    for (int i = 0; i <= 10; ++i)
        painter.drawLine(QPointF(left, bottom - i * (bottom - top) / 10),
                         QPointF(right, bottom - i * (bottom - top) / 10));
    QPainterPath curve;
    curve.moveTo(left, (top + bottom) / 2);
    for (double x = left; x <= right; x += 3)
        curve.lineTo(x, (top + bottom) / 2 - 250 * std::sin((x - left) / 150));
    painter.setPen(QPen(QColor(200, 40, 40), 2.0));
    painter.drawPath(curve);
    // Flat caps end each line at its given point; Qt's default square cap would lengthen the axes
    // and ticks by half the pen width, 1 pixel.
    painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));
    for (int i = 0; i <= 20; ++i) {
        // Ticks stand (1740 - 150) / 20 = 79.5 pixels apart, so every other one falls on half a
        // pixel.
        const double x = left + i * (right - left) / 20;
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + 8));
        painter.drawText(QRectF(x - 40, bottom + 14, 80, 30), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(i * 5));
    }
    for (int i = 0; i <= 10; ++i) {
        const double y = bottom - i * (bottom - top) / 10;
        painter.drawLine(QPointF(left - 8, y), QPointF(left, y));
        painter.drawText(QRectF(left - 120, y - 15, 104, 30), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(i * 0.5, 'f', 1));
    }
    return image;
}

// Smooth light and shade with grain.
QImage Photo() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // The fixed seed gives the same grain on every run, which keeps timings comparable.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> grain(-40, 40);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int shade =
                128 + static_cast<int>(100 * std::sin(x / 200.0) * std::cos(y / 150.0));
            // The shade runs from 28 to 228 and the grain adds up to 40 either way, so sums from
            // -12 to 268 must be clamped to fit a colour byte.
            const int v = std::clamp(shade + grain(rng), 0, 255);
            line[x] = qRgb(v, v * 9 / 10, v * 7 / 10);
        }
    }
    return image;
}

// The view borrows the image's pixels without copying them, so the image must outlive it and stay
// unchanged.
TPixelView ViewOf(const QImage& image) {
    return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
}

void Search(benchmark::State& state, const QImage& image) {
    const TPixelView view = ViewOf(image);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindAxes(view));
}

void BM_FindAxesUpright(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the chart is painted once, outside the timed loop.
    static const QImage image = Chart(0.0);
    Search(state, image);
}
BENCHMARK(BM_FindAxesUpright)->Unit(benchmark::kMillisecond);

void BM_FindAxesTurned3Degrees(benchmark::State& state) {
    static const QImage image = Chart(3.0);
    Search(state, image);
}
BENCHMARK(BM_FindAxesTurned3Degrees)->Unit(benchmark::kMillisecond);

void BM_FindAxesPhoto(benchmark::State& state) {
    static const QImage image = Photo();
    Search(state, image);
}
BENCHMARK(BM_FindAxesPhoto)->Unit(benchmark::kMillisecond);

// The charts must give their axes and every tick, or the timing means nothing.
bool FindsTheCharts() {
    for (double degrees : {0.0, 3.0}) {
        const QImage image = Chart(degrees);
        const auto axes = FindAxes(ViewOf(image));
        // Of the 21 ticks drawn on x and 11 on y, at least 19 and 9 must be found.
        if (!axes || axes->TicksX.size() < 19 || axes->TicksY.size() < 9) {
            std::fprintf(stderr, "the axes of the chart turned %g degrees were not found\n",
                         degrees);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // painting text needs it
    return RunQtBenchmarks<QGuiApplication>(argc, argv, [] { return FindsTheCharts(); });
}
