// Opening a big photo: the whole load-and-stretch path of "&Abrir Figura"
// beside decoding alone (QImageReader::read of the same file); and the memory
// an opened picture takes while it opens and once it is the work's.
//
//   picture_load_bench                 the timings and the memory counters
//   picture_load_bench --peak-memory   peak memory of one load of the photo, and
//                                      of a refused 20000 x 20000 PNG header
#include "bench_photo.h"
#include "picture/picture_file.h"
#include "picture/picture_loader.h"
#include "picture/source_loader.h"
#include "ui/shared_bytes_qt.h"
#include "work/work_document.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QSize kPictureArea(1800, 950);

// The CRC-32 that PNG chunks carry.
quint32 Crc32(const char* data, int size) {
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A valid 1 x 1 PNG whose header claims 20000 x 20000 pixels.
QString MakeHugeHeaderPng(const QTemporaryDir& folder) {
    const QString path = folder.filePath("huge.png");
    QImage(1, 1, QImage::Format_RGB32).save(path, "PNG");
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    QByteArray bytes = file.readAll();
    // IHDR data starts at byte 16: width, height (big endian); then its CRC.
    auto put32 = [&bytes](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    put32(16, 20000);
    put32(20, 20000);
    put32(29, Crc32(bytes.constData() + 12, 17)); // over "IHDR" and its data
    file.seek(0);
    file.write(bytes);
    return path;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

const QString& PhotoPath() {
    static const QString path = MakePhoto(Folder().filePath("photo.jpg"));
    return path;
}

void DecodeOnly(benchmark::State& state) {
    for (auto _ : state) {
        QImageReader reader(PhotoPath());
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DecodeOnly)->Unit(benchmark::kMillisecond)->MinTime(3);

void LoadAndStretch(benchmark::State& state) {
    for (auto _ : state) {
        QImage image = LoadPictureStretched(PhotoPath(), kPictureArea).Picture;
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(LoadAndStretch)->Unit(benchmark::kMillisecond)->MinTime(3);

// A line of /proc/self/status in kilobytes ("VmHWM", "VmRSS").
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

// The picture file at path opened into a document as "&Abrir Figura" opens
// it, for a picture area of area: read, decoded, stretched, its original
// kept as the work keeps it. Measured in a child process, so that each
// opening starts from the same memory: what the opening raised the peak by,
// and what the document holds once nothing else does, in MB.
struct TOpeningMemory {
    double PeakMB = -1;
    double HeldMB = -1;
};

TOpeningMemory OpeningMemory(const QString& path, QSize area) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Every picture buffer mapped on its own and given back when freed,
        // so that what is held is what the document keeps.
        mallopt(M_MMAP_THRESHOLD, 64 * 1024);
        malloc_trim(0);
        const long before = StatusKilobytes("VmRSS");
        TWorkDocument doc;
        {
            const QByteArray bytes = ReadPictureFile(path);
            TPictureSource source;
            source.Kind = TPictureSource::TKind::File;
            const TLoadedPicture loaded = LoadSource(bytes, source, QStringLiteral("bench"), area);
            doc.SourceChosen(source, SharedBytesOf(bytes), "bench");
            doc.OpenPicture(PixelsOf(loaded.Picture),
                            KeptOriginal(loaded, source, doc.SourceBytes()), "bench");
        }
        malloc_trim(0);
        const TOpeningMemory memory{(StatusKilobytes("VmHWM") - before) / 1024.0,
                                    (StatusKilobytes("VmRSS") - before) / 1024.0};
        const bool written = write(pipeEnds[1], &memory, sizeof memory) == sizeof memory;
        std::_Exit(written && !doc.Picture().IsEmpty() ? 0 : 1);
    }
    close(pipeEnds[1]);
    TOpeningMemory memory;
    if (read(pipeEnds[0], &memory, sizeof memory) != sizeof memory)
        memory = TOpeningMemory{};
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return memory;
}

// A flat chart-like PNG of size, written once.
QString ChartPng(QSize size) {
    const QString path =
        Folder().filePath(QStringLiteral("chart-%1x%2.png").arg(size.width()).arg(size.height()));
    if (!QFile::exists(path)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::blue, 3));
        for (int i = 0; i < 8; ++i)
            p.drawLine(0, size.height() * i / 8, size.width(),
                       size.height() - size.height() * i / 8);
        p.end();
        image.save(path, "PNG");
    }
    return path;
}

QString AreaSizedChart() {
    return ChartPng(QSize(1800, 950));
}
QString HalfAreaChart() {
    return ChartPng(QSize(900, 475));
}

// The memory of opening the 6000 x 4000 photo, and PNG charts as big as the
// area and half its size, into the area. The time is the child process's.
void OpeningMemoryOf(benchmark::State& state, QString (*picture)()) {
    const QString path = picture();
    // The decoders' and the stretch's code is loaded before the child is
    // made, so that it counts in no opening.
    for (const char* format : {"PNG", "JPEG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, format);
        for (const QSize size : {QSize(8, 8), QSize(4, 4), QSize(16, 16)})
            LoadPictureFromBytes(bytes, QStringLiteral("warm-up"), size);
    }
    TOpeningMemory memory;
    for (auto _ : state)
        memory = OpeningMemory(path, kPictureArea);
    state.counters["peak_MB"] = memory.PeakMB;
    state.counters["held_MB"] = memory.HeldMB;
}
BENCHMARK_CAPTURE(OpeningMemoryOf, photo_6000x4000_jpeg, [] { return PhotoPath(); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(OpeningMemoryOf, chart_1800x950_png, &AreaSizedChart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(OpeningMemoryOf, chart_900x475_png, &HalfAreaChart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Measured in a process that never held the photo in memory before: the
// photo is written by a child process.
int PeakMemory(int argc, char** argv) {
    const QString photo = Folder().filePath("photo.jpg");
    const pid_t child = fork();
    if (child == 0) {
        QGuiApplication app(argc, argv);
        MakePhoto(photo);
        std::_Exit(0);
    }
    waitpid(child, nullptr, 0);
    QGuiApplication app(argc, argv);
    const QString huge = MakeHugeHeaderPng(Folder());
    const long before = PeakKilobytes();
    try {
        LoadPictureStretched(huge, kPictureArea);
        std::printf("20000 x 20000 header: opened (unexpected)\n");
    } catch (const std::exception& e) {
        std::printf("20000 x 20000 header refused: %s\n", e.what());
    }
    const long afterHuge = PeakKilobytes();
    QImage image = LoadPictureStretched(photo, kPictureArea).Picture;
    const long afterPhoto = PeakKilobytes();
    const double decodedMB = 6000.0 * 4000 * 4 / (1024 * 1024);
    std::printf("peak before: %.1f MB\n", before / 1024.0);
    std::printf("refusing the huge header raised the peak by %.1f MB\n",
                (afterHuge - before) / 1024.0);
    std::printf("loading the 6000 x 4000 photo raised the peak by %.1f MB "
                "(decoded picture %.1f MB, ratio %.2f)\n",
                (afterPhoto - afterHuge) / 1024.0, decodedMB,
                (afterPhoto - afterHuge) / 1024.0 / decodedMB);
    return image.isNull() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--peak-memory") == 0)
            return PeakMemory(argc, argv);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
