// Pasting a 1920 x 1080 screenshot: QImage's conversion alone, the picture made from it as for a
// file, and the whole paste in a main window until the picture is painted (and until the PNG kept
// for saving is made).
#include "app/main_window.h"
#include "picture/picture_loader.h"
#include "qt_bench_main.h"
#include "silent_dialogs.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

const QSize kPictureArea(1800, 950);

// A screenshot-like picture: flat panels, text-like strokes and a chart, as
// a screen grabber puts it on the clipboard (32-bit with an opaque alpha
// channel, the form Qt decodes a pasted PNG screenshot to).
QImage Screenshot() {
    QImage image(1920, 1080, QImage::Format_ARGB32);
    image.fill(qRgb(240, 240, 240));
    QPainter p(&image);
    p.fillRect(0, 0, 1920, 32, qRgb(50, 60, 80));
    p.fillRect(300, 120, 1400, 860, Qt::white);
    p.setPen(QPen(Qt::black, 1));
    for (int y = 40; y < 1080; y += 18)
        p.drawLine(20, y, 260, y);
    p.setPen(QPen(Qt::blue, 3));
    for (int i = 0; i < 8; ++i)
        p.drawLine(320, 900 - 90 * i, 1680, 200 + 70 * i);
    return image;
}

const QImage& TheScreenshot() {
    static const QImage image = Screenshot();
    return image;
}

// The floor: Qt's conversion of the pasted pixels to the layers' format.
void ConversionOnly(benchmark::State& state) {
    for (auto _ : state) {
        QImage converted = TheScreenshot().convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(converted.constBits());
    }
}
BENCHMARK(ConversionOnly)->Unit(benchmark::kMillisecond)->MinTime(2);

// The picture and its original as a paste makes them: the size check, the
// transparent parts over white, the stretch to the picture area.
void PictureFromImage(benchmark::State& state) {
    for (auto _ : state) {
        TLoadedPicture loaded =
            LoadPictureFromImage(TheScreenshot(), QStringLiteral("figura colada"), kPictureArea);
        benchmark::DoNotOptimize(loaded.Picture.constBits());
    }
}
BENCHMARK(PictureFromImage)->Unit(benchmark::kMillisecond)->MinTime(2);

// A shown main window with the screenshot on the clipboard, and its
// "Colar figura".
struct TPasteWindow {
    TSilentDialogs dialogs;
    Tf_mirelda window{dialogs};
    QAction* paste = nullptr;

    TPasteWindow() {
        window.show();
        QApplication::processEvents();
        paste = window.findChild<QAction*>(QStringLiteral("action_colar"));
        auto* data = new QMimeData;
        data->setImageData(TheScreenshot());
        QGuiApplication::clipboard()->setMimeData(data);
    }
    // Until the PNG kept for saving is made.
    void WaitForKeptBytes() { benchmark::DoNotOptimize(window.Document().SourceBytes().Size()); }
};

// The whole paste as the user makes it: "Colar figura" in a shown main
// window over the screenshot on the clipboard, until the picture is painted.
// Each paste on a program at rest: the PNG kept for saving, made once the
// picture is shown, is waited for outside the time.
void PasteInWindow(benchmark::State& state) {
    TPasteWindow w;
    for (auto _ : state) {
        w.paste->trigger();
        w.window.repaint();
        state.PauseTiming();
        w.WaitForKeptBytes();
        state.ResumeTiming();
    }
}
BENCHMARK(PasteInWindow)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same paste until the PNG kept for saving is made too: what a save
// right after the paste waits for.
void PasteUntilKept(benchmark::State& state) {
    TPasteWindow w;
    for (auto _ : state) {
        w.paste->trigger();
        w.window.repaint();
        w.WaitForKeptBytes();
    }
}
BENCHMARK(PasteUntilKept)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QApplication>(argc, argv);
}
