// Rendering one PDF page at the picture area's size (1800 x 950): the whole open path of a page,
// through the PDF reader process as the window does it, beside QtPdf's render alone in this
// process. Needs the reader: run from scripts/bench, or with MIRELDA_PDF_READER naming it.
#include "picture/pdf_loader.h"
#include "qt_bench_main.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

const QSize kPictureArea(1800, 950);

// A paper's chart page: A4 landscape with a grid, labels and eight curves of
// 2000 points each, about what a figure of a measured series holds.
QString MakeChartPdf(const QTemporaryDir& folder) {
    const QString path = folder.filePath("chart.pdf");
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter p(&writer);
    const QRectF frame(60, 40, 740, 500);
    p.setPen(QPen(QColor(220, 220, 220), 0.5));
    for (int i = 0; i <= 20; ++i) {
        p.drawLine(QPointF(frame.left() + i * frame.width() / 20, frame.top()),
                   QPointF(frame.left() + i * frame.width() / 20, frame.bottom()));
        p.drawLine(QPointF(frame.left(), frame.top() + i * frame.height() / 20),
                   QPointF(frame.right(), frame.top() + i * frame.height() / 20));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(frame);
    for (int i = 0; i <= 10; ++i)
        p.drawText(QPointF(frame.left() + i * frame.width() / 10 - 8, frame.bottom() + 16),
                   QString::number(i * 10));
    for (int c = 0; c < 8; ++c) {
        QPainterPath curve;
        for (int i = 0; i < 2000; ++i) {
            const double x = frame.left() + i * frame.width() / 1999;
            const double y = frame.center().y() + (frame.height() / 3) *
                                                      std::sin(i * 0.01 * (c + 1) + c) *
                                                      std::exp(-i / 3000.0);
            i == 0 ? curve.moveTo(x, y) : curve.lineTo(x, y);
        }
        p.setPen(QPen(QColor::fromHsv(c * 45, 255, 200), 1.2));
        p.drawPath(curve);
    }
    p.end();
    return path;
}

struct TFixture {
    QTemporaryDir folder;
    QString path = MakeChartPdf(folder);
};

TFixture& Fixture() {
    static TFixture fixture;
    return fixture;
}

// QtPdf alone: the document already loaded, one render of the page.
void RenderOnly(benchmark::State& state) {
    QPdfDocument document(nullptr);
    document.load(Fixture().path);
    for (auto _ : state)
        benchmark::DoNotOptimize(document.render(0, kPictureArea));
}
BENCHMARK(RenderOnly)->Unit(benchmark::kMillisecond)->MinTime(2);

// What opening the page costs: file checks, starting the reader under its
// limits, handing it the document, load, page checks, render, white paper,
// the pixels back and checked.
void LoadPage(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadPdfPage(Fixture().path, 1, kPictureArea));
}
BENCHMARK(LoadPage)->Unit(benchmark::kMillisecond)->MinTime(2);

// The page count, the reading that comes first when a PDF is opened.
void CountPages(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(PdfPageCount(Fixture().path));
}
BENCHMARK(CountPages)->Unit(benchmark::kMillisecond)->MinTime(2);

// A quarter of the page rendered anew at the area's size, as a crop does.
void LoadRegion(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LoadPdfPage(Fixture().path, 1, kPictureArea, TRegion{0.25, 0.25, 0.75, 0.75}));
}
BENCHMARK(LoadRegion)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
