// Undo and redo of 1,000 point edits on 100,000 points: the memory the history holds and the time.

#include "colorscan/rect_helpers.h"
#include "literal_algorithms.h"
#include "work/point_history.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kPoints = 100000;
constexpr int kSteps = 1000;
// Every 50th step a colour scan appends 50,000 points on a 250 x 200 grid
// beside the 1000 x 1000 field, and the step after it erases them again;
// the other steps alternate a click and an erase of a 20 x 20 rectangle.
constexpr int kScanEvery = 50;
constexpr TRect kScanStrip{2000, 0, 2249, 199};

struct TSession {
    TPointList list;
    TPointList start;
    TPointList end;
    TPointHistory history;
    std::int64_t erased = 0;
    std::int64_t scanned = 0;

    TSession() {
        std::mt19937 rng(1000);
        std::uniform_real_distribution<double> coord(0.0, 999.49);
        std::uniform_int_distribution<std::int32_t> corner(0, 979);
        for (int i = 0; i < kPoints; ++i)
            list.AddXY(coord(rng), coord(rng));
        start.Copy(list);
        for (int step = 0; step < kSteps; ++step) {
            if (step % kScanEvery == 0) {
                std::vector<TPointClass> added;
                added.reserve(50000);
                for (std::int32_t y = kScanStrip.Top; y <= kScanStrip.Bottom; ++y)
                    for (std::int32_t x = kScanStrip.Left; x <= kScanStrip.Right; ++x) {
                        list.AddXY(x, y);
                        added.emplace_back(x, y);
                    }
                scanned += static_cast<std::int64_t>(added.size());
                history.Scanned(std::move(added));
            } else if (step % kScanEvery == 1 || step % 2 == 1) {
                TRect r = kScanStrip;
                if (step % kScanEvery != 1) {
                    const std::int32_t x = corner(rng), y = corner(rng);
                    r = TRect{x, y, x + 19, y + 19};
                }
                std::vector<TRemovedPoint> removed = ErasePointsInRectReporting(list, r);
                erased += static_cast<std::int64_t>(removed.size());
                if (!removed.empty())
                    history.Erased(std::move(removed));
            } else {
                const double x = coord(rng), y = coord(rng);
                list.AddXY(x, y);
                history.Clicked(x, y);
            }
        }
        end.Copy(list);
    }
};

TSession& Session() {
    static TSession session;
    return session;
}

long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One iteration undoes every step, then redoes every step; each half is
// timed alone and checked against the list it must give back.
void BM_UndoRedoAllSteps(benchmark::State& state) {
    TSession& s = Session();
    using TClock = std::chrono::steady_clock;
    double undoSeconds = 0, redoSeconds = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        const auto t0 = TClock::now();
        while (s.history.CanUndo())
            s.history.Undo(s.list);
        const auto t1 = TClock::now();
        while (s.history.CanRedo())
            s.history.Redo(s.list);
        const auto t2 = TClock::now();
        undoSeconds += std::chrono::duration<double>(t1 - t0).count();
        redoSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++rounds;
        benchmark::DoNotOptimize(s.list.Count());
    }
    s.history.Undo(s.list); // one step back and forth keeps the check honest
    s.history.Redo(s.list);
    while (s.history.CanUndo())
        s.history.Undo(s.list);
    if (!literal::SameLists(s.list, s.start)) {
        std::fprintf(stderr, "undo of every step did not give back the first list\n");
        std::abort();
    }
    while (s.history.CanRedo())
        s.history.Redo(s.list);
    if (!literal::SameLists(s.list, s.end)) {
        std::fprintf(stderr, "redo of every step did not give back the last list\n");
        std::abort();
    }
    constexpr double kMiB = 1024.0 * 1024.0;
    state.counters["undo_all_ms"] = 1000 * undoSeconds / static_cast<double>(rounds);
    state.counters["redo_all_ms"] = 1000 * redoSeconds / static_cast<double>(rounds);
    state.counters["history_MiB"] = static_cast<double>(s.history.BytesHeld()) / kMiB;
    // What a copy of the list per step would have held, for comparison.
    state.counters["copy_per_step_MiB"] =
        static_cast<double>(kSteps) * kPoints * sizeof(TPointClass) / kMiB;
    state.counters["points_scanned"] = static_cast<double>(s.scanned);
    state.counters["points_erased"] = static_cast<double>(s.erased);
    state.counters["peak_rss_MiB"] = static_cast<double>(PeakRssKiB()) / 1024.0;
}

} // namespace

BENCHMARK(BM_UndoRedoAllSteps)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
