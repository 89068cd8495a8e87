// Reading the tick labels of a chart as a picture opens: starting the engine,
// then the 10 + 8 labels of an 1800 x 950 chart with one engine. The reading
// should stay under a second, the time a user waits for the proposal.
#include "axisfind/label_number.h"
#include "ocr/tesseract_label_reader.h"
#include "qt_bench_main.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct TLabel {
    TRect Box;
    double Value;
};

struct TChart {
    QImage Image;
    std::vector<TLabel> Labels;
};

// Axes with printed values: 0 to 90 along X, 0 to 3.5 along Y.
TChart PaintChart() {
    TChart chart;
    chart.Image = QImage(1800, 950, QImage::Format_RGB32);
    chart.Image.fill(Qt::white);
    QPainter painter(&chart.Image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(11);
    painter.setFont(font);
    // Measured against the image itself, so the text extents use the same resolution as the
    // painter that draws on it.
    const QFontMetricsF metrics(font, &chart.Image);
    const double left = 120, right = 1760, top = 40, bottom = 860;
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));

    auto label = [&](double value, const QString& text, QPointF centre) {
        const QRectF ink = metrics.tightBoundingRect(text);
        // The ink rectangle is relative to the baseline start, so subtracting its centre puts the
        // middle of the ink on `centre`. Ink from (1, -11) to (17, 0) has its centre at (9, -5.5);
        // for a centre of (120, 884) the baseline starts at (111, 889.5).
        const QPointF base = centre - ink.center();
        painter.drawText(base, text);
        const QRectF box = ink.translated(base);
        // Edges round outwards so the box never cuts the ink: 112.3 to 127.6 becomes 112 to 128.
        chart.Labels.push_back(
            {{static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top())),
              static_cast<int>(std::ceil(box.right())), static_cast<int>(std::ceil(box.bottom()))},
             value});
    };
    // Ten ticks make nine gaps, so k = 9 lands on the right end, x = 1760, with the label 90.
    for (int k = 0; k < 10; ++k) {
        const double x = left + k * (right - left) / 9;
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + 8));
        label(10.0 * k, QString::number(10 * k), QPointF(x, bottom + 24));
    }
    // Rows grow downwards, so y falls as the value rises: k = 7 gives y = 40 and the label 3.5.
    for (int k = 0; k < 8; ++k) {
        const double y = bottom - k * (bottom - top) / 7;
        painter.drawLine(QPointF(left - 8, y), QPointF(left, y));
        label(0.5 * k, QString::number(0.5 * k, 'f', 1), QPointF(left - 40, y));
    }
    return chart;
}

// Painted on the first call, since text needs the application that main starts.
const TChart& Chart() {
    static const TChart chart = PaintChart();
    return chart;
}

// The view borrows the image's pixels, so the image must outlive it.
TPixelView ViewOf(const QImage& image) {
    return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
}

void BM_StartEngine(benchmark::State& state) {
    for (auto _ : state) {
        TTesseractLabelReader reader;
        benchmark::DoNotOptimize(reader.Ready());
    }
}
BENCHMARK(BM_StartEngine)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ReadChartLabels(benchmark::State& state) {
    TTesseractLabelReader reader;
    // Fetching the chart here keeps its painting out of the timing.
    const TPixelView view = ViewOf(Chart().Image);
    int misread = 0;
    for (auto _ : state) {
        // Reset each pass, so the counter reports the last pass and not a sum.
        misread = 0;
        for (const TLabel& label : Chart().Labels) {
            const std::optional<double> value = ParseLabelNumber(reader.Read(view, label.Box).Text);
            // An unparsed label counts as misread. Exact comparison works because whole and half
            // values have exact doubles.
            misread += !value || *value != label.Value;
        }
    }
    state.counters["labels"] = static_cast<double>(Chart().Labels.size());
    state.counters["misread"] = misread;
}
BENCHMARK(BM_ReadChartLabels)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // painting text needs the fonts
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
