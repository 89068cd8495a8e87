// What every benchmark timed in a real window does in main().
#pragma once

#include "app/application.h"

#include <QByteArray>
#include <QSize>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

// Runs the benchmarks with the program's application object on an offscreen
// screen of the given size (unless QT_QPA_PLATFORM says otherwise), the
// window sizing itself from it as on a desktop; release lets go of the
// windows made while the application still lives.
inline int RunWindowBenchmarks(int argc, char** argv, QSize screen,
                               const std::function<void()>& release) {
    std::unique_ptr<QTemporaryFile> screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        screens = std::make_unique<QTemporaryFile>();
        screens->open();
        screens->write(QByteArray(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": )") +
                       QByteArray::number(screen.width()) + R"(, "height": )" +
                       QByteArray::number(screen.height()) + R"(, "logicalDpi": 96}]})");
        screens->close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens->fileName().toLocal8Bit());
    }
    TMireldaApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    release();
    return 0;
}
