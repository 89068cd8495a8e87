// Cropping a 6000 x 4000 JPEG in a real window, beside the literal copy-then-stretch.
//
// "Recortar" times the way from the decoded original to the picture shown;
// the literal copies the region out of the original and stretches the copy.
//
//   crop_bench        runs offscreen on a 1920 x 1080 screen unless QT_QPA_PLATFORM is set
#include "bench_photo.h"
#include "gui_test_support.h"
#include "window_bench_main.h"
#include "work/region.h"

#include <QAction>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One window with the photo open, shared by the benchmarks.
struct TPhotoWindow {
    TWindowUnderTest t;
    QSize area;
    // The crop: the middle half of the picture either way.
    QPoint a, b;

    TPhotoWindow() {
        // Should the loader call the photo damaged (at this writing it does:
        // the JPEG decoder reads across the file's end), it is opened anyway,
        // as a user would.
        t.dialogs.YesNoAnswers.push_back(true);
        t.OpenPicture(MakePhoto(FixturePath(QStringLiteral("photo.jpg"))));
        area = Layer(t.w(), "i_grafico")->Bitmap().size();
        for (const QString& e : t.dialogs.Errors() + t.dialogs.Unexpected)
            qWarning("%s", qPrintable(e));
        a = QPoint(area.width() / 4, area.height() / 4);
        b = QPoint(area.width() * 3 / 4, area.height() * 3 / 4);
    }
    QImage Original() {
        return QImage(t.doc().Original().View.Bits, t.doc().Original().View.Width,
                      t.doc().Original().View.Height, t.doc().Original().View.BytesPerLine,
                      QImage::Format_RGB32);
    }
    // The original's pixels of the region the window holds.
    QRect OriginalRect() {
        const TPixelView& o = t.doc().Original().View;
        const TRect r = PixelRectOf(t.doc().Source().Region, o.Width, o.Height);
        return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
    void Crop() {
        Find<QAction>(t.w(), "action_recortar")->trigger();
        t.Drag(a, b);
    }
    void Whole() { Find<QAction>(t.w(), "action_figura_inteira")->trigger(); }
};

// Made once the application exists, and gone before it goes.
std::unique_ptr<TPhotoWindow> gWindow;

TPhotoWindow& Window() {
    if (!gWindow)
        gWindow = std::make_unique<TPhotoWindow>();
    return *gWindow;
}

// The literal way: copy the region out of the original, then stretch it.
void LiteralCopyThenStretch(benchmark::State& state) {
    TPhotoWindow& w = Window();
    w.Crop();
    const QRect rect = w.OriginalRect();
    const QImage original = w.Original();
    QImage picture;
    for (auto _ : state) {
        picture = original.copy(rect).scaled(w.area, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        benchmark::DoNotOptimize(picture.constBits());
    }
    if (picture != Layer(w.t.w(), "i_grafico")->Bitmap())
        state.SkipWithError("the window's crop differs from the literal one");
    w.Whole();
    state.counters["region_px"] = double(rect.width()) * rect.height();
}
BENCHMARK(LiteralCopyThenStretch)->Unit(benchmark::kMillisecond)->MinTime(2);

// The window's way, whole: "Recortar", the drag on the picture, the region
// read in place and stretched, the steps of opening a picture, the layer
// shown. Going back to the whole picture is not timed.
void CropInWindow(benchmark::State& state) {
    TPhotoWindow& w = Window();
    for (auto _ : state) {
        w.Crop();
        benchmark::DoNotOptimize(Layer(w.t.w(), "i_grafico")->Bitmap().constBits());
        state.PauseTiming();
        w.Whole();
        state.ResumeTiming();
    }
    if (!w.t.dialogs.Errors().isEmpty())
        state.SkipWithError(qPrintable(w.t.dialogs.Errors().join('\n')));
    state.SetLabel(
        QStringLiteral("area %1 x %2").arg(w.area.width()).arg(w.area.height()).toStdString());
}
BENCHMARK(CropInWindow)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    // A screen like a desktop's, so that the area is of a usual size.
    return RunWindowBenchmarks(argc, argv, QSize(1920, 1080), [] { gWindow.reset(); });
}
