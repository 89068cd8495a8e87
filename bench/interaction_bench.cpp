// The point edits of a real window at 100,000 and 1,000,000 points, each
// timed from the user's input until the window has painted what follows:
// an erase rectangle over half the points, undo and redo of a colour scan
// that found 50,000 points, a full redraw of the overlay, and a pointer move
// with the read-out and the loupe. Each should take under one frame (16 ms)
// at 100,000 points and under 160 ms at 1,000,000.
//
//   interaction_bench   runs offscreen, the picture area 1800 x 950, unless QT_QPA_PLATFORM is set
#include "calibrated_chart.h"
#include "gui_test_support.h"
#include "window_bench_main.h"

#include <QAction>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>

namespace {

// The block the scan finds: 500 x 400 pixels of black, which "Preto" at
// spacings of 1 takes as 250 x 200 = 50,000 points.
const QRect kBlock(1000, 100, 500, 400);

// The picture area's own coordinates, inside the calibrated chart's frame.
QPoint RandomPointIn(std::mt19937& random, QSize area) {
    std::uniform_int_distribution<int> x(5, area.width() - 6), y(5, area.height() - 6);
    return {x(random), y(random)};
}

// A calibrated window with `points` points picked over its chart.
struct TBusyWindow {
    TWindowUnderTest t;
    QSize area;

    explicit TBusyWindow(int points) {
        area = AreaSize(t);
        QImage chart = ChartOfAreaSize(t);
        QPainter(&chart).fillRect(kBlock, Qt::black);
        CalibrateChart(t, chart);
        TWork work = t.doc().Work();
        std::mt19937 random(points);
        std::uniform_real_distribution<double> x(5, area.width() - 6), y(5, area.height() - 6);
        work.Curves[0].Points.Clear();
        // None near the block: a scan leaves out what lies near a point.
        const QRectF away = QRectF(kBlock).adjusted(-10, -10, 10, 10);
        while (work.Curves[0].Points.Count() < points) {
            const QPointF p(x(random), y(random));
            if (!away.contains(p))
                work.Curves[0].Points.AddXY(p.x(), p.y());
        }
        t.doc().Restore(work, t.doc().Picture(), t.doc().Original());
        // Drawn as a change of the markers' size draws them.
        QComboBox* sizes = Find<QComboBox>(t.w(), "combobox_tam_pontos");
        sizes->setCurrentIndex(0);
        sizes->setCurrentIndex(1);
        Settle();
    }

    // Until the window has painted what its last step changed.
    void Settle() {
        QCoreApplication::processEvents();
        t.w().repaint();
    }

    void ChooseErase() { ReleaseOn(Find<QRadioButton>(t.w(), "rb_apagar")); }
    void ChooseInsert() { ReleaseOn(Find<QRadioButton>(t.w(), "rb_inserir")); }
    void Undo() { Find<QAction>(t.w(), "action_desfazer")->trigger(); }
    void Redo() { Find<QAction>(t.w(), "action_refazer")->trigger(); }

    // "Busca em retângulo" with "Preto" over the block.
    void ScanBlock() {
        ChoosePage(t, 2);
        // Chosen with the keys, as a user would.
        QComboBox* presets = Find<QComboBox>(t.w(), "cbColorRange");
        presets->setFocus();
        QTest::keyClick(presets, Qt::Key_End);
        for (const char* spacing : {"edPtsClrDX", "edPtsClrDY"}) {
            QLineEdit* edit = Find<QLineEdit>(t.w(), spacing);
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("1"));
        }
        QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
        t.Drag(kBlock.topLeft() - QPoint(2, 2), kBlock.bottomRight() + QPoint(2, 2));
        ChoosePage(t, 1);
        for (const QString& e : t.dialogs.Errors() + t.dialogs.Unexpected)
            qWarning("%s", qPrintable(e));
    }
};

// Made once per point count after the application exists, gone before it goes.
std::map<int, std::unique_ptr<TBusyWindow>> gWindows;

TBusyWindow& Window(int points) {
    auto& window = gWindows[points];
    if (!window)
        window = std::make_unique<TBusyWindow>(points);
    return *window;
}

void Label(benchmark::State& state, TBusyWindow& w) {
    state.SetLabel(QStringLiteral("area %1 x %2, %3 points")
                       .arg(w.area.width())
                       .arg(w.area.height())
                       .arg(w.t.doc().PtsPixel().Count())
                       .toStdString());
}

// "Apagar", then a rectangle over the left half of the area: about half the
// points go. Undone untimed before the next round.
void EraseHalf(benchmark::State& state) {
    TBusyWindow& w = Window(int(state.range(0)));
    w.ChooseErase();
    const std::int32_t before = w.t.doc().PtsPixel().Count();
    std::int32_t erased = 0;
    for (auto _ : state) {
        w.t.Drag({1, 1}, {w.area.width() / 2, w.area.height() - 2});
        w.Settle();
        state.PauseTiming();
        erased = before - w.t.doc().PtsPixel().Count();
        w.Undo();
        w.Settle();
        state.ResumeTiming();
    }
    w.ChooseInsert();
    if (w.t.doc().PtsPixel().Count() != before)
        state.SkipWithError("the undo did not give back every point");
    state.counters["erased"] = erased;
    Label(state, w);
}

// A scan of 50,000 points made once, then undone and redone through the
// window's actions, each way timed on its own.
void UndoRedoScan(benchmark::State& state, bool timeUndo) {
    TBusyWindow& w = Window(int(state.range(0)));
    const std::int32_t before = w.t.doc().PtsPixel().Count();
    w.ScanBlock();
    w.Settle();
    const std::int32_t scanned = w.t.doc().PtsPixel().Count() - before;
    for (auto _ : state) {
        if (!timeUndo) {
            state.PauseTiming();
            w.Undo();
            w.Settle();
            state.ResumeTiming();
            w.Redo();
            w.Settle();
        } else {
            w.Undo();
            w.Settle();
            state.PauseTiming();
            w.Redo();
            w.Settle();
            state.ResumeTiming();
        }
    }
    w.Undo();
    w.Settle();
    if (w.t.doc().PtsPixel().Count() != before || !w.t.dialogs.Errors().isEmpty())
        state.SkipWithError("the scan was not undone to the points before it");
    state.counters["scanned"] = scanned;
    Label(state, w);
}
void UndoScan(benchmark::State& state) {
    UndoRedoScan(state, true);
}
void RedoScan(benchmark::State& state) {
    UndoRedoScan(state, false);
}

// Another size of the markers: the overlay drawn again, axes and every marker.
void RedrawOverlay(benchmark::State& state) {
    TBusyWindow& w = Window(int(state.range(0)));
    QComboBox* sizes = Find<QComboBox>(w.t.w(), "combobox_tam_pontos");
    const int size = sizes->currentIndex();
    for (auto _ : state) {
        sizes->setCurrentIndex(sizes->currentIndex() == 0 ? 1 : 0);
        w.Settle();
    }
    sizes->setCurrentIndex(size);
    Label(state, w);
}

// The pointer moved over the picture with SHIFT held: the read-out in the
// status bar and the loupe, shown.
void PointerMove(benchmark::State& state) {
    TBusyWindow& w = Window(int(state.range(0)));
    std::mt19937 random(5);
    for (auto _ : state) {
        w.t.Move(RandomPointIn(random, w.area), Qt::ShiftModifier);
        w.Settle();
    }
    Label(state, w);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100000)
        ->Arg(1000000)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1)
        ->MeasureProcessCPUTime();
}

BENCHMARK(EraseHalf)->Apply(Sizes);
BENCHMARK(UndoScan)->Apply(Sizes);
BENCHMARK(RedoScan)->Apply(Sizes);
BENCHMARK(RedrawOverlay)->Apply(Sizes);
BENCHMARK(PointerMove)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    // A screen on which the window's picture area is 1800 x 950.
    return RunWindowBenchmarks(argc, argv, QSize(2041, 1086), [] { gWindows.clear(); });
}
