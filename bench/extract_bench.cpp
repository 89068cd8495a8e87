// "--extract" on 40 charts of 1800 x 950: the whole path of each picture
// (decode, stretch, scan, convert, CSV written), on one core and on all of
// them. The counter per_picture_ms is the wall time per picture (the ratio
// of the two is the speed-up of the thread pool); points, the points the
// first picture gave.
// BM_PeakMemory runs the real program on four pictures of 16384 x 16384, the
// largest decoded, made in /tmp at start; its counters are the program's
// peak resident memory, the --memory given (0: none, the default 1024 MiB)
// and how many of the four were written (those above the budget are refused).
// MIRELDA_BENCH_PROGRAM names another build of the program to measure, an
// older one say (with BM_PeakMemory/0 only, if it has no --memory).
// BM_Throughput runs "--extract --force" on 1,000 pictures of 1800 x 950 and,
// in the same iteration, decodes the same 1,000 files alone on as many
// threads: the decoding is the bound of the whole path. Its counters are
// pictures per second per thread of each, and their ratio (the target is at
// least 0.7). Painting and encoding 1,000 charts takes longer than the runs,
// so 100 charts are made and each is linked under 10 names: the files are
// 1,000, the page cache holds them all anyway. BM_CsvShare times the CSV
// alone (formatted and written) for one picture's points, read back from
// its table.
#include "batch/batch_extract.h"
#include "picture/picture_loader.h"
#include "qt_bench_main.h"
#include "table/point_table_model.h"
#include "table/table_csv.h"
#include "table/table_text.h"
#include "ui/shared_bytes_qt.h"
#include "workfile/work_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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
    w.Curves[0].ColorRange.SetColorA(0x000000C8);
    w.Curves[0].ColorRange.SetColorB(0x006464FF);
    w.Curves[0].HasLastScan = true;
    w.Curves[0].LastScanRect = {105, 40, 1760, 845};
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
        // Every iteration makes every table again, rather than skip it.
        request.Force = true;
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

constexpr int kDistinctCharts = 100;
constexpr int kThroughputPictures = 1000;

// 1,000 picture files: 100 charts, each linked under 10 names.
struct TThroughputFixture {
    QTemporaryDir folder;
    TExtractRequest request;

    TThroughputFixture() {
        request = Fixture().request;
        request.Pictures.clear();
        request.OutputFolder = folder.filePath("out");
        for (int k = 0; k < kDistinctCharts; ++k) {
            const QString first = folder.filePath(QStringLiteral("chart%1_0.png").arg(k));
            if (!Chart(k).save(first))
                throw std::runtime_error("cannot write a chart");
            for (int copy = 0; copy < kThroughputPictures / kDistinctCharts; ++copy) {
                const QString name =
                    folder.filePath(QStringLiteral("chart%1_%2.png").arg(k).arg(copy));
                if (copy > 0 && ::link(QFile::encodeName(first).constData(),
                                       QFile::encodeName(name).constData()) != 0)
                    throw std::runtime_error("cannot link a chart");
                request.Pictures << name;
            }
        }
    }
};

TThroughputFixture& ThroughputFixture() {
    static TThroughputFixture fixture;
    return fixture;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// threads 0: one per core.
void BM_Throughput(benchmark::State& state) {
    TExtractRequest request = ThroughputFixture().request;
    request.Threads = int(state.range(0));
    const int threads = request.Threads > 0 ? request.Threads : QThread::idealThreadCount();
    QThreadPool decoders;
    decoders.setMaxThreadCount(threads);
    double decodeSeconds = 0;
    double extractSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        QtConcurrent::blockingMap(&decoders, request.Pictures, [](const QString& path) {
            QImageReader reader(path);
            if (reader.read().isNull())
                std::abort();
        });
        decodeSeconds += SecondsSince(start);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        start = std::chrono::steady_clock::now();
        if (RunExtract(request, outStream, errStream) != kExtractAllWritten)
            state.SkipWithError(qPrintable(err + out.left(2000)));
        extractSeconds += SecondsSince(start);
    }
    const double pictures = double(kThroughputPictures) * double(state.iterations());
    const double decodeRate = pictures / decodeSeconds / threads;
    const double extractRate = pictures / extractSeconds / threads;
    state.counters["decode_pps_per_thread"] = decodeRate;
    state.counters["extract_pps_per_thread"] = extractRate;
    state.counters["extract_over_decode"] = extractRate / decodeRate;
    state.counters["threads"] = threads;
}
BENCHMARK(BM_Throughput)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The CSV of the first chart's points, formatted and written, as each
// picture's is.
void BM_CsvShare(benchmark::State& state) {
    TExtractRequest request = Fixture().request;
    request.Pictures = request.Pictures.mid(0, 1);
    QString out;
    QTextStream outStream(&out);
    if (RunExtract(request, outStream, outStream) != kExtractAllWritten) {
        state.SkipWithError(qPrintable(out));
        return;
    }
    const QString csvPath = request.OutputFolder + QStringLiteral("/chart0.csv");
    QFile csv(csvPath);
    csv.open(QIODevice::ReadOnly);
    TPointList points;
    for (const QByteArray& line : csv.readAll().split('\n').mid(1)) {
        const QList<QByteArray> cells = line.split(',');
        if (cells.size() == 2)
            points.AddXY(cells[0].toDouble(), cells[1].toDouble());
    }
    for (auto _ : state) {
        const TPointTableModel table(points, ".", nullptr);
        WriteFileSafely(csvPath, CsvBytes(table, TCsvStyle::Comma));
    }
    state.counters["points"] = double(points.Count());
}
BENCHMARK(BM_CsvShare)->Unit(benchmark::kMillisecond)->UseRealTime();

// A one-colour picture of 16384 x 16384, made in a child process: Linux hands a
// process's peak resident memory on to the programs it spawns, so the 1 GiB
// picture held here would be reported as the program's own.
void WriteBigPicture(const QString& path) {
    const pid_t pid = fork();
    if (pid == 0) {
        QImage big(16384, 16384, QImage::Format_RGB32);
        big.fill(Qt::white);
        _exit(big.save(path) ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error("cannot write the big picture");
}

// Four copies of a one-colour picture at the largest decoded size: a PNG of
// a few megabytes that decodes to 1 GiB.
struct TBigFixture {
    QTemporaryDir folder{QStringLiteral("/tmp/mirelda_bench_XXXXXX")};
    QStringList arguments;

    TBigFixture() {
        const QImage chart0 = Chart(0);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        chart0.save(&buffer, "PNG");
        const QString work = folder.filePath("chart.mirelda");
        QFile workFile(work);
        if (!workFile.open(QIODevice::WriteOnly) ||
            workFile.write(WorkFileBytes(ChartWorkWith(chart0, png))) < 0)
            throw std::runtime_error("cannot write the work");
        workFile.close();
        arguments << "--extract" << work;
        WriteBigPicture(folder.filePath("big0.png"));
        for (int k = 1; k < 4; ++k)
            QFile::copy(folder.filePath("big0.png"),
                        folder.filePath(QStringLiteral("big%1.png").arg(k)));
        for (int k = 0; k < 4; ++k)
            arguments << folder.filePath(QStringLiteral("big%1.png").arg(k));
        arguments << "--output" << folder.filePath("out");
    }
};

const char* ProgramPath() {
    const char* other = std::getenv("MIRELDA_BENCH_PROGRAM");
    return other ? other : MIRELDA_PROGRAM;
}

struct TChildRun {
    int Code = -1;
    long PeakKib = 0; // the child's own peak resident memory
};

// Runs the program with arguments, its output to outPath, and reads its
// peak resident memory from wait4, which reports that child alone.
TChildRun RunChild(const QStringList& arguments, const QString& outPath) {
    std::vector<std::string> strings{ProgramPath()};
    for (const QString& a : arguments)
        strings.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : strings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = outPath.toStdString();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    TChildRun run;
    if (posix_spawn(&pid, ProgramPath(), &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
        run.Code = WEXITSTATUS(status);
    run.PeakKib = usage.ru_maxrss;
    return run;
}

// memory 0: no --memory, the default.
void BM_PeakMemory(benchmark::State& state) {
    static TBigFixture fixture;
    QStringList arguments = fixture.arguments;
    if (state.range(0) > 0)
        arguments << "--memory" << QString::number(state.range(0));
    const QString outPath = fixture.folder.filePath("lines.txt");
    TChildRun run;
    for (auto _ : state) {
        // Tables left by the run before would be skipped, not made again;
        // an older program without --force is measured too.
        QDir(fixture.folder.filePath("out")).removeRecursively();
        run = RunChild(arguments, outPath);
        if (run.Code != 0 && run.Code != 1)
            state.SkipWithError("the program failed");
    }
    QFile lines(outPath);
    lines.open(QIODevice::ReadOnly);
    state.counters["peak_rss_MiB"] = double(run.PeakKib) / 1024;
    state.counters["memory_MiB"] = double(state.range(0));
    state.counters["written"] = double(lines.readAll().count(" -> "));
}
BENCHMARK(BM_PeakMemory)
    ->Arg(0)
    ->Arg(1100)
    ->Arg(2100)
    ->Arg(4400)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QCoreApplication>(argc, argv);
}
