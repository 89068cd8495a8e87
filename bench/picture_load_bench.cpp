// Opening a big photo: the whole load-and-stretch path of "&Abrir Figura"
// beside decoding alone (QImageReader::read of the same file).
//
//   picture_load_bench                 the timings
//   picture_load_bench --peak-memory   peak memory of one load of the photo, and
//                                      of a refused 20000 x 20000 PNG header
#include "bench_photo.h"
#include "picture/picture_loader.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <stdexcept>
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
