// Switching the active curve of a work of ten curves of 10,000 points each,
// in a shown main window: the curve chosen in the list, the lists and the
// pages refreshed, the overlay drawn anew with every marker, the window
// painted.

#include "app/main_window.h"
#include "qt_bench_main.h"
#include "silent_dialogs.h"
#include "ui/dialogs.h"
#include "work/curve_naming.h"
#include "work/work_document.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kCurves = 10;
constexpr int kPointsPerCurve = 10000;

// The work on the picture the window opened: calibrated, picking points,
// ten curves of random points over the whole area.
TWork TenCurves(const TWorkDocument& doc) {
    TWork w = doc.Work();
    const std::int32_t width = w.AreaWidth, height = w.AreaHeight;
    w.ClickCond = ckcPontos;
    w.Choices = TCalibChoices{TScaleKind::Linear, false, TScaleKind::Linear, false};
    w.Calib.AxisX = TAxisCalib{{10, height - 10},
                               {width - 10, height - 10},
                               {10, height - 10},
                               {width / 2, height - 10},
                               0,
                               50,
                               false};
    w.Calib.AxisY =
        TAxisCalib{{10, height - 10}, {10, 10}, {10, height - 10}, {10, height / 2}, 0, 50, false};
    w.Calib.CalcScales(w.Choices);
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> x(0, width - 1), y(0, height - 1);
    w.Curves.clear();
    for (int c = 0; c < kCurves; ++c) {
        TCurve curve;
        curve.Name = "Curva " + std::to_string(c + 1);
        curve.Colour = c == 0 ? TCurve{}.Colour : kCurvePalette[c - 1];
        for (int i = 0; i < kPointsPerCurve; ++i)
            curve.Points.AddXY(x(random), y(random));
        w.Curves.push_back(curve);
    }
    w.ActiveCurve = 0;
    return w;
}

void SwitchActiveCurve(benchmark::State& state) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("chart.png"));
    QImage white(1800, 950, QImage::Format_RGB32);
    white.fill(Qt::white);
    white.save(picture);

    TSilentDialogs dialogs;
    Tf_mirelda window(dialogs);
    window.show();
    QApplication::processEvents();
    window.OpenPath(picture);
    TWorkDocument& doc = window.Document();
    doc.Restore(TenCurves(doc), doc.Picture(), doc.Original());
    doc.ChooseCurve(1); // the window's lists learn the curves
    auto* list = window.findChild<QComboBox*>(QStringLiteral("combobox_curva"));
    if (!list || list->count() != kCurves) {
        state.SkipWithError("the list of curves is not shown");
        return;
    }
    int next = 0;
    for (auto _ : state) {
        // As a choice in the list arrives: the item shown, then activated.
        list->setCurrentIndex(next);
        emit list->activated(next);
        window.repaint();
        next = (next + 1) % kCurves;
    }
    state.counters["curve"] = doc.ActiveCurve();
}
BENCHMARK(SwitchActiveCurve)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QApplication>(argc, argv);
}
