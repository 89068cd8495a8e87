// What every benchmark that needs a Qt application object does in main().
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include <functional>

// Runs the benchmarks under an application object of type App, offscreen
// unless QT_QPA_PLATFORM says otherwise; no benchmark runs when an argument
// is unknown or check (a comparison of the fast code with the literal one,
// say) fails.
template <class App>
int RunQtBenchmarks(int argc, char** argv, const std::function<bool()>& check = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (check && !check())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
