// The charts, works and runs of the "--extract" tests: charts of one layout,
// a work done on chart 0, the run in the process and as the real program.
// MIRELDA_PROGRAM names the program.
#pragma once

#include "batch/batch_extract.h"
#include "gui_test_support.h"
#include "picture/picture_loader.h"
#include "workfile/work_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <optional>

#include <cmath>
#include <deque>

// The layout of every chart: 400 x 300 pixels, origin at (50, 250), one unit
// of x is 30 pixels to the right, one unit of y 2 pixels up.
constexpr int kWidth = 400;
constexpr int kHeight = 300;
inline QPointF PixelOf(double x, double y) {
    return {50 + 30 * x, 250 - 2 * y};
}

// The curve of chart k, for x in 0..10.
inline double Curve(int k, double x) {
    return 50 + 40 * std::sin(0.6 * x + k) + 5 * k;
}

// Axes in black, the curve in pure red, nothing smoothed.
inline QImage Chart(int k) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(PixelOf(0, 0), PixelOf(11, 0));
    p.drawLine(PixelOf(0, 0), PixelOf(0, 120));
    p.setPen(QPen(QColor(255, 0, 0), 2));
    QPolygonF curve;
    for (int i = 0; i <= 500; ++i)
        curve << PixelOf(i / 50.0, Curve(k, i / 50.0));
    p.drawPolyline(curve);
    return image;
}

// Answers the calibration's questions: the proposed Y axis is taken and the
// values come from a script.
class TScriptedView : public TWorkView {
public:
    std::deque<std::string> Values;
    std::string AskValue(const TText&) override {
        std::string v = Values.front();
        Values.pop_front();
        return v;
    }
    bool AskYesNo(const TText&) override { return true; }
};

// A work done on chart 0 as the window does it: the axes clicked, the
// references typed ((10, 0) and (0, 100)), a red colour range and one
// rectangle scanned over the curve.
inline TWork ChartWork(const QImage& chart, bool scanned = true) {
    TScriptedView view;
    view.Values = {"10", "100"};
    TWorkDocument w;
    w.SetView(&view);
    w.SetMensagens(false);
    w.SourceChosen(TPictureSource{TPictureSource::TKind::File, "chart0.png", 0, {}}, {},
                   "chart0.png");
    w.OpenPicture(PixelsOf(chart), PixelsOf(chart), "chart0.png");
    w.PressAt({50, 250});
    w.PressAt({350, 250});
    w.PressAt({350, 250});
    w.PressAt({50, 50});
    w.SetColorA(0x000000C8);
    w.SetColorB(0x003C3CFF);
    if (scanned) {
        w.ScanClicked();
        w.PressAt({55, 20});
        w.DragTo({395, 245});
        w.Release();
    }
    w.SetView(nullptr);
    return w.Work();
}

// A folder with the work on chart 0 and the pictures of charts 1..count.
struct TFixture {
    QTemporaryDir dir;
    QString work;
    QStringList charts;

    explicit TFixture(bool scanned = true, int count = 3) {
        const QImage chart0 = Chart(0);
        work = dir.filePath("chart.mirelda");
        WriteBytes(work, WorkFileBytes(ChartWork(chart0, scanned), PngOf(chart0)));
        for (int k = 1; k <= count; ++k) {
            charts << dir.filePath(QStringLiteral("chart%1.png").arg(k));
            Chart(k).save(charts.last());
        }
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
};

struct TRun {
    int Code = -1;
    QString Out;
    QString Err;
};

inline TRun RunInProcess(const TExtractRequest& request) {
    TRun run;
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    run.Code = RunExtract(request, out, err);
    return run;
}

// Runs the real program in folder with no display, input on its standard
// input, MIRELDA_LANG as given (unset when none, whatever the developer's).
inline TRun RunProgram(const QString& folder, const QStringList& arguments,
                       const QByteArray& input = QByteArray(),
                       const std::optional<QString>& language = std::nullopt) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "MIRELDA_LANG"})
        env.remove(QLatin1String(name));
    if (language)
        env.insert(QStringLiteral("MIRELDA_LANG"), *language);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(MIRELDA_PROGRAM), arguments);
    program.write(input);
    program.closeWriteChannel();
    TRun run;
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.Code = program.exitCode();
    run.Out = QString::fromUtf8(program.readAllStandardOutput());
    run.Err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// Every row of the CSV lies on chart k's curve, within the pen of 2 pixels
// once the rounding to the calibration's decimals is allowed for (x to 0.1,
// half of it 1.5 pixels; y to 1, half of it 1 pixel); the rows are in
// ascending x and cover the curve.
inline void ExpectOnCurve(const QString& csvPath, int k) {
    QFile file(csvPath);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(csvPath));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.first(), QByteArray("x,y"));
    int rows = 0;
    double lastX = -1;
    for (const QByteArray& line : lines.mid(1)) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> cells = line.split(',');
        QCOMPARE(cells.size(), 2);
        const double x = cells[0].toDouble();
        const double y = cells[1].toDouble();
        QVERIFY(x >= lastX);
        lastX = x;
        double nearest = 1e9; // in pixels
        for (int i = 0; i <= 2000; ++i) {
            const double t = i / 200.0;
            const QPointF d = PixelOf(x, y) - PixelOf(t, Curve(k, t));
            const double beyondRoundingX = std::max(0.0, std::abs(d.x()) - 1.5);
            const double beyondRoundingY = std::max(0.0, std::abs(d.y()) - 1.0);
            nearest = std::min(nearest, std::hypot(beyondRoundingX, beyondRoundingY));
        }
        QVERIFY2(nearest <= 2.0, qPrintable(QStringLiteral("%1: (%2, %3) is %4 pixels away")
                                                .arg(csvPath, cells[0], cells[1])
                                                .arg(nearest)));
        ++rows;
    }
    QVERIFY2(rows >= 100, qPrintable(QString::number(rows)));
    QVERIFY(lastX > 9.5);
}
