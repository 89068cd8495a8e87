// Opening the result table with 1,000 to 1,000,000 points (convert, copy, sort,
// model reset, the view asking for its visible rows), changing its order, and
// building the clipboard text, the text file's bytes and the CSV bytes for
// 100,000 and 1,000,000 rows. Every one must fit a frame (16 ms) at 100,000
// rows and stay under 160 ms at 1,000,000: the cost should grow no faster
// than n log n.

#include "calib/axis_calib.h"
#include "calib/point_list.h"
#include "linear_chart.h"
#include "qt_bench_main.h"
#include "silent_dialogs.h"
#include "table/tabela.h"
#include "table/table_csv.h"
#include "table/table_text.h"
#include "ui/dialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

TPointList PickedPixels(int count) {
    TPointList pixels;
    std::mt19937 rng(static_cast<unsigned>(count));
    std::uniform_int_distribution<int> column(100, 1100);
    std::uniform_int_distribution<int> row(0, 1000);
    for (int i = 0; i < count; ++i)
        pixels.AddXY(column(rng), row(rng));
    return pixels;
}

// The window's grid, found by its object name.
QTableView& Grid(Tf_tabela& table) {
    return *table.findChild<QTableView*>(QStringLiteral("grid_tabela"));
}

// Asks the view for the data of the rows it shows, as a paint would.
int ReadVisibleRows(QTableView& grid) {
    const QAbstractItemModel& model = *grid.model();
    const int first = grid.rowAt(0);
    int last = grid.rowAt(grid.viewport()->height() - 1);
    if (last < 0)
        last = model.rowCount() - 1;
    int chars = 0;
    for (int r = first; r >= 0 && r <= last; ++r)
        for (int c = 0; c < 2; ++c)
            chars += model.data(model.index(r, c)).toString().size();
    return chars;
}

void BM_OpenTable(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TCalibration calib = LinearChart();
    const TPointList pixels = PickedPixels(count);
    TPointList values;
    TSilentDialogs dialogs;
    QWidget main;
    Tf_tabela table(dialogs, ".", &main);
    table.show(); // the grid gets its real size and visible rows
    QCoreApplication::processEvents();
    for (auto _ : state) {
        calib.ConvertPoints(pixels, values, TCalibChoices{});
        table.Load(values);
        benchmark::DoNotOptimize(ReadVisibleRows(Grid(table)));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_OpenTable)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// The window shown with count picked points converted, not yet loaded.
struct TShownTable {
    explicit TShownTable(int count) : table(dialogs, ".", &main) {
        LinearChart().ConvertPoints(PickedPixels(count), values, TCalibChoices{});
        table.show();
    }
    TPointList values;
    TSilentDialogs dialogs;
    QWidget main;
    Tf_tabela table;
};

// The table's own share of opening: copy, sort, reset and visible rows,
// without the conversion of the picked pixels.
void BM_RefillTable(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TShownTable shown(count);
    Tf_tabela& table = shown.table;
    const TPointList& values = shown.values;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        table.Load(values);
        benchmark::DoNotOptimize(ReadVisibleRows(Grid(table)));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_RefillTable)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// Opening the table of a work of ten curves of 10,000 points each: every
// curve converted, copied and sorted within itself, the curve column, the
// model reset and the visible rows.
void BM_OpenTableOfTenCurves(benchmark::State& state) {
    constexpr int kCurves = 10;
    TCalibration calib = LinearChart();
    std::vector<TPointList> pixels, values(kCurves);
    for (int c = 0; c < kCurves; ++c)
        pixels.push_back(PickedPixels(10000 + c));
    TSilentDialogs dialogs;
    QWidget main;
    Tf_tabela table(dialogs, ".", &main);
    table.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        std::vector<TTableCurve> curves;
        for (int c = 0; c < kCurves; ++c) {
            calib.ConvertPoints(pixels[c], values[c], TCalibChoices{});
            curves.push_back({QStringLiteral("Curva %1").arg(c + 1), &values[c], &pixels[c]});
        }
        table.Load(curves);
        benchmark::DoNotOptimize(ReadVisibleRows(Grid(table)));
    }
}
BENCHMARK(BM_OpenTableOfTenCurves)->Unit(benchmark::kMillisecond);

// Changing the order of a shown table: each step picks "eixo y" or "eixo x"
// in turn, so every one sorts the picked points anew, and the view asks for
// its visible rows.
void BM_Reorder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TShownTable shown(count);
    Tf_tabela& table = shown.table;
    const TPointList& values = shown.values;
    table.Load(values);
    QCoreApplication::processEvents();
    int item = 0;
    for (auto _ : state) {
        item = 1 - item;
        table.findChild<QRadioButton*>(QStringLiteral("ordemItems%1").arg(item))->setChecked(true);
        benchmark::DoNotOptimize(ReadVisibleRows(Grid(table)));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_Reorder)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A table of rows points, filled as the window fills it, in the point
// locale or the comma one.
struct TFullTable {
    explicit TFullTable(int rows = 100000, const char* decimals = ".")
        : table(dialogs, decimals, nullptr) {
        TCalibration calib = LinearChart();
        calib.ConvertPoints(PickedPixels(rows), values, TCalibChoices{});
        table.Load(values);
    }
    const QAbstractItemModel& Model() { return *Grid(table).model(); }
    TSilentDialogs dialogs;
    TPointList values;
    Tf_tabela table;
};

void BM_ClipboardText(benchmark::State& state) {
    TFullTable full;
    for (auto _ : state)
        benchmark::DoNotOptimize(ClipboardText(full.Model()));
}
BENCHMARK(BM_ClipboardText)->Unit(benchmark::kMillisecond);

void BM_FileBytes(benchmark::State& state) {
    TFullTable full;
    for (auto _ : state)
        benchmark::DoNotOptimize(FileBytes(full.Model()));
}
BENCHMARK(BM_FileBytes)->Unit(benchmark::kMillisecond);

// The same texts at any count, in the comma locale (arg 1) too.
void BM_ClipboardTextOf(benchmark::State& state) {
    TFullTable full(static_cast<int>(state.range(0)), state.range(1) ? "," : ".");
    for (auto _ : state)
        benchmark::DoNotOptimize(ClipboardText(full.Model()));
}
BENCHMARK(BM_ClipboardTextOf)
    ->ArgsProduct({{100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_FileBytesOf(benchmark::State& state) {
    TFullTable full(static_cast<int>(state.range(0)), state.range(1) ? "," : ".");
    for (auto _ : state)
        benchmark::DoNotOptimize(FileBytes(full.Model()));
}
BENCHMARK(BM_FileBytesOf)->ArgsProduct({{100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The CSV for data tools (arg 0) and for spreadsheets of a comma locale (1).
void BM_CsvBytes(benchmark::State& state) {
    TFullTable full(static_cast<int>(state.range(0)));
    const TCsvStyle style = state.range(1) ? TCsvStyle::Semicolon : TCsvStyle::Comma;
    for (auto _ : state)
        benchmark::DoNotOptimize(CsvBytes(full.Model(), style));
}
BENCHMARK(BM_CsvBytes)->ArgsProduct({{100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The whole copy as the button does it: the text and the clipboard's own
// share of taking it (offscreen, the clipboard keeps it in the process).
void BM_CopyButton(benchmark::State& state) {
    TFullTable full(static_cast<int>(state.range(0)));
    full.table.show();
    QCoreApplication::processEvents();
    auto* button = full.table.findChild<QPushButton*>(QStringLiteral("btnCopia"));
    for (auto _ : state)
        button->click();
    benchmark::DoNotOptimize(QGuiApplication::clipboard()->text().size());
}
BENCHMARK(BM_CopyButton)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The clipboard alone taking a text of 100,000 or 1,000,000 rows.
void BM_ClipboardSet(benchmark::State& state) {
    TFullTable full(static_cast<int>(state.range(0)));
    const QString text = ClipboardText(full.Model());
    for (auto _ : state)
        QGuiApplication::clipboard()->setText(text);
}
BENCHMARK(BM_ClipboardSet)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QApplication>(argc, argv);
}
