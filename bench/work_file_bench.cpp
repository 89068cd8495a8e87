// Refusing a work file of 1.5 GB whose picture alone passes the limit: read
// whole and parsed (what the reader did before) beside ReadWorkFileAt, which
// walks the file in pieces and stops where the picture's text passes the
// limit. And on a work file that is read, the walk beside the parse.
//
//   work_file_bench                 the timings
//   work_file_bench --peak-memory   time and peak memory of each refusal, each
//                                   in a process of its own
#include "ui/shared_bytes_qt.h"
#include "workfile/work_file.h"
#include "workfile/work_file_scan.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qint64 kHostileBytes = qint64(1500) << 20;
const qint64 kMaxPictureChars = 4 * (((qint64(1) << 30) + 2) / 3);

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// A file that begins as the program writes a work file and whose picture is
// base64 text to the end: 1.5 GB, below the limit of a work file, above the
// limit of its picture.
const QString& HostileWorkPath() {
    static const QString path = [] {
        const QString p = Folder().filePath("hostile.mirelda");
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        const QByteArray opening = "{\"format\":\"mirelda\",\"version\":1,\"appearance\":{},"
                                   "\"picture\":\"";
        file.write(opening);
        const QByteArray chunk(16 << 20, 'A');
        for (qint64 left = kHostileBytes - opening.size() - 2; left > 0; left -= chunk.size())
            file.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
        file.write("\"}");
        return p;
    }();
    return path;
}

// The old way: the file read whole, parsed, and the picture's text taken,
// whose length refuses it. True when refused.
bool ReadWholeAndParse(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(MaxWorkFileBytes() + 1);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QString text = document.object().value("picture").toString();
    return text.size() > kMaxPictureChars;
}

bool ReadWorkFileAtRefuses(const QString& path) {
    try {
        ReadWorkFileAt(path);
    } catch (const TWorkFileError&) {
        return true;
    }
    return false;
}

void HostileWork_ReadWholeAndParse(benchmark::State& state) {
    const QString& path = HostileWorkPath();
    for (auto _ : state)
        if (!ReadWholeAndParse(path))
            state.SkipWithError("not refused");
}
BENCHMARK(HostileWork_ReadWholeAndParse)->Unit(benchmark::kMillisecond)->Iterations(2);

void HostileWork_ReadWorkFileAt(benchmark::State& state) {
    const QString& path = HostileWorkPath();
    for (auto _ : state)
        if (!ReadWorkFileAtRefuses(path))
            state.SkipWithError("not refused");
}
BENCHMARK(HostileWork_ReadWorkFileAt)->Unit(benchmark::kMillisecond)->Iterations(5);

// A work file of 100 MB that is read: the walk is a small part of reading it.
const QByteArray& ReadableWork() {
    static const QByteArray bytes = [] {
        TWork w;
        w.AreaWidth = 800;
        w.AreaHeight = 600;
        w.SourceBytes = SharedBytesOf(QByteArray(75 << 20, 'p'));
        return WorkFileBytes(w);
    }();
    return bytes;
}

void ReadableWork_Walk(benchmark::State& state) {
    const QByteArray& work = ReadableWork();
    for (auto _ : state) {
        TWorkFileScan scan(kMaxPictureChars);
        scan.Feed(work);
        if (scan.Ended())
            state.SkipWithError("the walk ended");
    }
    state.SetBytesProcessed(state.iterations() * ReadableWork().size());
}
BENCHMARK(ReadableWork_Walk)->Unit(benchmark::kMillisecond);

void ReadableWork_Parse(benchmark::State& state) {
    const QByteArray& work = ReadableWork();
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(work);
        benchmark::DoNotOptimize(document.object().size());
    }
    state.SetBytesProcessed(state.iterations() * ReadableWork().size());
}
BENCHMARK(ReadableWork_Parse)->Unit(benchmark::kMillisecond);

// Runs refuse on the hostile file in a child process: its time (elapsed, and
// on the processor) and its peak memory.
void MeasureInChild(const char* name, bool (*refuse)(const QString&)) {
    const QString& path = HostileWorkPath();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        QElapsedTimer timer;
        timer.start();
        const bool refused = refuse(path);
        std::printf("%s: %s in %.2f s", name, refused ? "refused" : "NOT refused",
                    timer.nsecsElapsed() / 1e9);
        std::fflush(stdout);
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    std::printf(" (processor %.2f s), peak memory %.1f MB\n",
                seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--peak-memory") == 0) {
            std::printf("hostile work file: %.1f MB\n", kHostileBytes / 1048576.0);
            MeasureInChild("read whole and parsed", ReadWholeAndParse);
            MeasureInChild("ReadWorkFileAt", ReadWorkFileAtRefuses);
            return 0;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
