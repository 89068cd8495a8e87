// "--extract" on 40 charts of 1800 x 950: the whole path of each picture
// (decode, stretch, scan, convert, CSV written), on one core and on all of
// them. The counter per_picture_ms is the wall time per picture (the ratio
// of the two is the speed-up of the thread pool); points, the points the
// first picture gave.
#include "batch/batch_extract.h"
#include "picture/picture_loader.h"
#include "ui/shared_bytes_qt.h"
#include "workfile/work_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kPictures = 40;
constexpr int kWidth = 1800;
constexpr int kHeight = 950;

// Axes and three curves, one of them red: the picture a lab would export.
QImage Chart(int k) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(100, 850, 1750, 850);
    p.drawLine(100, 850, 100, 50);
    const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 0, 200), QColor(0, 140, 0)};
    for (int c = 0; c < 3; ++c) {
        p.setPen(QPen(colours[c], 3));
        QPolygonF curve;
        for (int x = 100; x <= 1750; x += 2)
            curve << QPointF(x, 450 - 300 * std::sin(x / (150.0 + 20 * c) + k) + 40 * c);
        p.drawPolyline(curve);
    }
    return image;
}

// A work made on chart 0: calibrated, the red range, the plot area scanned.
TWork ChartWork(const QImage& chart) {
    TWork w;
    w.AreaWidth = chart.width();
    w.AreaHeight = chart.height();
    w.Source = TPictureSource{TPictureSource::TKind::File, "chart0.png", 0, {}};
    TAxisCalib& x = w.Calib.AxisX;
    x.Origin = {100, 850};
    x.AxisPt = {1750, 850};
    x.RefPt1 = {1700, 850};
    x.RefVal1 = 100;
    TAxisCalib& y = w.Calib.AxisY;
    y.Origin = {100, 850};
    y.AxisPt = {100, 50};
    y.RefPt1 = {100, 100};
    y.RefVal1 = 1;
    w.Calib.CalcScales(w.Choices);
    w.ClickCond = ckcPontos;
    w.ColorRange.SetColorA(0x000000C8);
    w.ColorRange.SetColorB(0x006464FF);
    w.HasLastScan = true;
    w.LastScanRect = {105, 40, 1760, 845};
    return w;
}

// The same work with png as its picture's bytes.
TWork ChartWorkWith(const QImage& chart, const QByteArray& png) {
    TWork w = ChartWork(chart);
    w.SourceBytes = SharedBytesOf(png);
    return w;
}

struct TFixture {
    QTemporaryDir folder;
    TExtractRequest request;

    TFixture() {
        const QImage chart0 = Chart(0);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        chart0.save(&buffer, "PNG");
        request.WorkPath = folder.filePath("chart.mirelda");
        QFile work(request.WorkPath);
        if (!work.open(QIODevice::WriteOnly) ||
            work.write(WorkFileBytes(ChartWorkWith(chart0, png))) < 0)
            throw std::runtime_error("cannot write the work");
        for (int k = 0; k < kPictures; ++k) {
            request.Pictures << folder.filePath(QStringLiteral("chart%1.png").arg(k));
            Chart(k).save(request.Pictures.last());
        }
        request.OutputFolder = folder.filePath("out");
    }
};

TFixture& Fixture() {
    static TFixture fixture;
    return fixture;
}

// threads 0: one per core.
void BM_Extract(benchmark::State& state) {
    TExtractRequest request = Fixture().request;
    request.Threads = int(state.range(0));
    QString out;
    QString err;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        out.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        if (RunExtract(request, outStream, errStream) != kExtractAllWritten)
            state.SkipWithError(qPrintable(out + err));
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    state.counters["per_picture_ms"] = elapsed.count() / (kPictures * double(state.iterations()));
    // The first line reads "<picture>: <n> pontos -> <csv>".
    state.counters["points"] = out.section(QLatin1Char(' '), 1, 1).toDouble();
    state.counters["cores"] = request.Threads > 0 ? request.Threads : QThread::idealThreadCount();
}
BENCHMARK(BM_Extract)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
