// "--extract": one work repeated on many pictures, in the process and as the real program.
#include "batch/batch_extract.h"
#include "gui_test_support.h"
#include "hostile_work_files.h"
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

#include <cmath>
#include <deque>

namespace {

// The layout of every chart: 400 x 300 pixels, origin at (50, 250), one unit
// of x is 30 pixels to the right, one unit of y 2 pixels up.
constexpr int kWidth = 400;
constexpr int kHeight = 300;
QPointF PixelOf(double x, double y) {
    return {50 + 30 * x, 250 - 2 * y};
}

// The curve of chart k, for x in 0..10.
double Curve(int k, double x) {
    return 50 + 40 * std::sin(0.6 * x + k) + 5 * k;
}

// Axes in black, the curve in pure red, nothing smoothed.
QImage Chart(int k) {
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
    std::string AskValue(const std::string&) override {
        std::string v = Values.front();
        Values.pop_front();
        return v;
    }
    bool AskYesNo(const std::string&) override { return true; }
};

// A work done on chart 0 as the window does it: the axes clicked, the
// references typed ((10, 0) and (0, 100)), a red colour range and one
// rectangle scanned over the curve.
TWorkDocument ChartWork(const QImage& chart, bool scanned = true) {
    TScriptedView view;
    view.Values = {"10", "100"};
    TWorkDocument w;
    w.SetView(&view);
    w.Mensagens = false;
    w.Source = TPictureSource{TPictureSource::TKind::File, "chart0.png", 0, {}};
    w.OpenPicture(PixelsOf(chart), PixelsOf(chart), "chart0.png");
    w.PressAt({50, 250});
    w.PressAt({350, 250});
    w.PressAt({350, 250});
    w.PressAt({50, 50});
    w.ColorRange.SetColorA(0x000000C8);
    w.ColorRange.SetColorB(0x003C3CFF);
    if (scanned) {
        w.ScanClicked();
        w.PressAt({55, 20});
        w.DragTo({395, 245});
        w.Release();
    }
    w.SetView(nullptr);
    return w;
}

// A folder with the work on chart 0 and the pictures of charts 1..3.
struct TFixture {
    QTemporaryDir dir;
    QString work;
    QStringList charts;

    explicit TFixture(bool scanned = true) {
        const QImage chart0 = Chart(0);
        work = dir.filePath("chart.mirelda");
        WriteBytes(work, WorkFileBytes(ChartWork(chart0, scanned), PngOf(chart0)));
        for (int k = 1; k <= 3; ++k) {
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

TRun RunInProcess(const TExtractRequest& request) {
    TRun run;
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    run.Code = RunExtract(request, out, err);
    return run;
}

// Every row of the CSV lies on chart k's curve, within the pen of 2 pixels
// once the rounding to the calibration's decimals is allowed for (x to 0.1,
// half of it 1.5 pixels; y to 1, half of it 1 pixel); the rows are in
// ascending x and cover the curve.
void ExpectOnCurve(const QString& csvPath, int k) {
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

} // namespace

class BatchExtractTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureGivesItsTableInArgumentOrder();
    void aCroppedWorkTakesItsRegionOfEachPicture();
    void aWorkThatCannotBeRepeatedStopsBeforeAnyPicture_data();
    void aWorkThatCannotBeRepeatedStopsBeforeAnyPicture();
    void aWorkTheProgramCouldNotHaveSavedIsUnusable_data();
    void aWorkTheProgramCouldNotHaveSavedIsUnusable();
    void theProgramRunsWithNoDisplay();
};

void BatchExtractTest::everyPictureGivesItsTableInArgumentOrder() {
    TFixture f;
    WriteBytes(f.Path("broken.png"), "not a picture at all");
    QDir(f.dir.path()).mkdir("other");
    Chart(1).save(f.Path("other/chart1.png"));
    TExtractRequest request;
    request.WorkPath = f.work;
    request.Pictures = {f.charts[2], f.Path("broken.png"), f.charts[0], f.Path("other/chart1.png"),
                        f.charts[1]};
    request.OutputFolder = f.Path("out");
    request.Threads = 2;
    const TRun run = RunInProcess(request);
    QCOMPARE(run.Code, kExtractSomeFailed);
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    const QString out = f.Path("out");
    QVERIFY2(lines[0].startsWith(f.charts[2] + ": ") && lines[0].endsWith(out + "/chart3.csv"),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(f.Path("broken.png") + ": erro: "), qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith(" pontos -> " + out + "/chart1.csv"), qPrintable(lines[2]));
    // The same CSV name a second time: refused, the first one's table kept.
    QVERIFY2(lines[3].contains(": erro: ") && lines[3].contains(f.charts[0]), qPrintable(lines[3]));
    QVERIFY2(lines[4].endsWith(out + "/chart2.csv"), qPrintable(lines[4]));
    for (int k = 1; k <= 3; ++k)
        ExpectOnCurve(f.Path(QStringLiteral("out/chart%1.csv").arg(k)), k);
    QVERIFY(!QFile::exists(f.Path("out/broken.csv")));
    QCOMPARE(run.Err, QString()); // no progress bar unless asked for
}

void BatchExtractTest::aCroppedWorkTakesItsRegionOfEachPicture() {
    // The work was done on the middle of a page twice the chart's size: each
    // page's middle is cut out as the picture area showed it.
    TFixture f;
    TWorkDocument cropped = ChartWork(Chart(0));
    cropped.Source.Region = TRegion{0.25, 0.25, 0.75, 0.75};
    WriteBytes(f.work, WorkFileBytes(cropped, PngOf(Chart(0))));
    QImage page(2 * kWidth, 2 * kHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(kWidth / 2, kHeight / 2, Chart(2));
    page.save(f.Path("page.png"));
    TExtractRequest request;
    request.WorkPath = f.work;
    request.Pictures = {f.Path("page.png")};
    request.OutputFolder = f.Path("out");
    const TRun run = RunInProcess(request);
    QVERIFY2(run.Code == kExtractAllWritten, qPrintable(run.Out + run.Err));
    ExpectOnCurve(f.Path("out/page.csv"), 2);
}

void BatchExtractTest::aWorkThatCannotBeRepeatedStopsBeforeAnyPicture_data() {
    QTest::addColumn<QByteArray>("work");
    QTest::addColumn<QString>("message");
    const QImage chart = Chart(0);
    QTest::newRow("no scan")
        << WorkFileBytes(ChartWork(chart, false), PngOf(chart))
        << "O trabalho \"chart.mirelda\" não tem uma busca por cor para repetir";
    TWorkDocument uncalibrated = ChartWork(chart);
    uncalibrated.ClickCond = ckcEscalaY;
    QTest::newRow("axes not done") << WorkFileBytes(uncalibrated, PngOf(chart))
                                   << "O trabalho \"chart.mirelda\" não tem os eixos calibrados";
    TWorkDocument badSpacing = ChartWork(chart);
    badSpacing.SpacingY = "2,5";
    QTest::newRow("spacing not whole") << WorkFileBytes(badSpacing, PngOf(chart))
                                       << "O espaçamento \"2,5\" do trabalho \"chart.mirelda\"";
    QTest::newRow("damaged") << QByteArray("{\"format\":\"mirelda\",")
                             << "O arquivo de trabalho \"chart.mirelda\" está danificado";
}

void BatchExtractTest::aWorkThatCannotBeRepeatedStopsBeforeAnyPicture() {
    QFETCH(QByteArray, work);
    QFETCH(QString, message);
    TFixture f;
    WriteBytes(f.work, work);
    TExtractRequest request;
    request.WorkPath = f.work;
    request.Pictures = f.charts;
    request.OutputFolder = f.Path("out");
    const TRun run = RunInProcess(request);
    QCOMPARE(run.Code, kExtractUnusable);
    QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    QCOMPARE(run.Out, QString());
    QVERIFY(!QFile::exists(f.Path("out/chart1.csv")));
}

void BatchExtractTest::aWorkTheProgramCouldNotHaveSavedIsUnusable_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(HostileWorks().size()); ++i)
        QTest::newRow(HostileWorks()[i].Name) << i;
}

// A work file the program could never have saved: the work is unusable, as
// the window refuses it, in a message naming the file and what is wrong in
// it; no picture is even tried.
void BatchExtractTest::aWorkTheProgramCouldNotHaveSavedIsUnusable() {
    QFETCH(int, index);
    const THostileWork& hostile = HostileWorks()[index];
    TFixture f;
    hostile.Write(ReadAll(f.work), f.work);
    TExtractRequest request;
    request.WorkPath = f.work;
    request.Pictures = f.charts;
    request.OutputFolder = f.Path("out");
    const TRun run = RunInProcess(request);
    QFile::remove(f.work);
    QCOMPARE(run.Code, kExtractUnusable);
    for (const QString& part : QStringList{"\"chart.mirelda\""} + hostile.Says)
        QVERIFY2(run.Err.contains(part), qPrintable(run.Err));
    QCOMPARE(run.Out, QString());
    QVERIFY(!QFile::exists(f.Path("out/chart1.csv")));
}

void BatchExtractTest::theProgramRunsWithNoDisplay() {
    TFixture f;
    WriteBytes(f.Path("empty.png"), "");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(f.dir.path());
    program.start(QStringLiteral(MIRELDA_PROGRAM),
                  {"--extract", "chart.mirelda", "chart1.png", "empty.png", "chart2.png",
                   "chart3.png", "--output", "tables"});
    QVERIFY(program.waitForFinished(120000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 1, qPrintable(out + err));
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith("chart1.png: ") && lines[0].endsWith(" -> tables/chart1.csv"),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("empty.png: erro: ") && lines[1].contains("vazio"),
             qPrintable(lines[1]));
    QVERIFY2(lines[3].endsWith(" -> tables/chart3.csv"), qPrintable(lines[3]));
    for (int k = 1; k <= 3; ++k)
        ExpectOnCurve(f.Path(QStringLiteral("tables/chart%1.csv").arg(k)), k);
}

QTEST_GUILESS_MAIN(BatchExtractTest)
#include "batch_extract_test.moc"
