// Erasing a rectangle that holds half of 100,000 points: deleting one point at
// a time (each delete moves every later point) beside the one-pass compaction.

#include "colorscan/rect_helpers.h"
#include "literal_algorithms.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Both erasers are timed on the same fixed list of random points, through one template that takes
// the eraser as its parameter. After the timed loop the other eraser runs once on a fresh copy,
// and a differing count or list aborts the program, so neither timing stands for a wrong result.
constexpr int kPoints = 100000;
// Points fall in 0..999 x 0..999; the rectangle takes the left half.
constexpr TRect kLeftHalf{0, 0, 499, 999};

const TPointList& Points() {
    static const TPointList list = [] {
        TPointList l;
        std::mt19937 rng(100000);
        // The upper bound of 999.49 keeps coordinates within 999 even when rounded to the nearest
        // pixel.
        std::uniform_real_distribution<double> coord(0.0, 999.49);
        for (int i = 0; i < kPoints; ++i)
            l.AddXY(coord(rng), coord(rng));
        return l;
    }();
    return list;
}

template <std::int32_t (*Erase)(TPointList&, TRect)> void RunErase(benchmark::State& state) {
    TPointList list;
    std::int32_t erased = 0;
    for (auto _ : state) {
        // Erasing shortens the list, so each iteration needs all the points back; the refill is
        // kept out of the timing.
        state.PauseTiming();
        list.Copy(Points());
        state.ResumeTiming();
        erased = Erase(list, kLeftHalf);
        benchmark::DoNotOptimize(list.Count());
    }
    TPointList other;
    other.Copy(Points());
    // Picks whichever eraser was not timed, so each benchmark checks itself against the other.
    const std::int32_t otherErased = Erase == &ErasePointsInRect
                                         ? literal::ErasePointsInRect(other, kLeftHalf)
                                         : ErasePointsInRect(other, kLeftHalf);
    if (erased != otherErased || !literal::SameLists(list, other)) {
        std::fprintf(stderr, "literal and one-pass erase disagree\n");
        std::abort();
    }
    state.counters["erased"] = erased;
}

void BM_EraseLiteral(benchmark::State& state) {
    RunErase<&literal::ErasePointsInRect>(state);
}
void BM_EraseOnePass(benchmark::State& state) {
    RunErase<&ErasePointsInRect>(state);
}

} // namespace

BENCHMARK(BM_EraseLiteral)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EraseOnePass)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
