// "--extract": one work repeated on many pictures, in the process and as the real program.
#include "batch/batch_extract.h"
#include "batch/budgeted_pool.h"
#include "extract_fixture.h"
#include "gui_test_support.h"
#include "hostile_work_files.h"
#include "picture/picture_loader.h"
#include "table/point_table_model.h"
#include "table/table_csv.h"
#include "workfile/work_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <atomic>
#include <cmath>
#include <deque>

namespace {

// What one chart takes from the memory budget: the picture as it decodes and
// the work's area, both 400 x 300 at 32 bits.
constexpr qint64 kChartMemory = 2 * kWidth * kHeight * 4;

} // namespace

class BatchExtractTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureGivesItsTableInArgumentOrder();
    void aCroppedWorkTakesItsRegionOfEachPicture();
    void lineCentresAreWeighedOnEachPictureAsDecoded();
    void aWorkOfSeveralCurvesWritesEachCurvesRows();
    void aWorkThatCannotBeRepeatedStopsBeforeAnyPicture_data();
    void aWorkThatCannotBeRepeatedStopsBeforeAnyPicture();
    void aWorkTheProgramCouldNotHaveSavedIsUnusable_data();
    void aWorkTheProgramCouldNotHaveSavedIsUnusable();
    void theProgramRunsWithNoDisplay();
    void picturesWaitForMemoryAndOneTooBigIsRefused();
    void thePoolStartsOnlyWhatFits();
    void aTasksTailEndsItButGivesBackNoThread();
    void memoryOption_data();
    void memoryOption();
    void everyPictureKeepsOneLine();
    void aFailedWriteSaysWhyInPortuguese();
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
    TWork cropped = ChartWork(Chart(0));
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

// A picture 0.4 times the work's area, a red line of 2 pixels on it: grown
// onto the area the line is 5 area pixels wide, wider than a line is told
// apart from a blot there, and only on the picture as decoded is it a line.
// Its rows lie on it, within the rounding to the calibration's decimals.
void BatchExtractTest::lineCentresAreWeighedOnEachPictureAsDecoded() {
    TFixture f;
    TWork work = ChartWork(Chart(0));
    work.Curves[0].ScanOptions.LineCentres = true;
    WriteBytes(f.work, WorkFileBytes(work, PngOf(Chart(0))));
    const int width = 160, height = 120;
    const double lineY = 61.3; // its centre, in the picture's own pixels
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(255, 0, 0), 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(30, lineY), QPointF(150, lineY - 12));
    }
    page.save(f.Path("page.png"));
    TExtractRequest request;
    request.WorkPath = f.work;
    request.Pictures = {f.Path("page.png")};
    request.OutputFolder = f.Path("out");
    const TRun run = RunInProcess(request);
    QVERIFY2(run.Code == kExtractAllWritten, qPrintable(run.Out + run.Err));

    // Area x = 50 + 30 X, y = 250 - 2 Y; the picture is the area shrunk 2.5
    // times, its pixel centres half a pixel in.
    QFile csv(f.Path("out/page.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    int rows = 0;
    for (const QByteArray& line : csv.readAll().split('\n').mid(1)) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> cells = line.split(',');
        const double pictureX = (50 + 30 * cells[0].toDouble() + 0.5) / 2.5;
        const double pictureY = (250 - 2 * cells[1].toDouble() + 0.5) / 2.5;
        const double lineAt = lineY - 12 * (pictureX - 30) / 120;
        // Rounded to 0.1 in X (1.2 picture pixels at the line's slope of 0.1)
        // and to 1 in Y (0.8 of a picture pixel): half of each.
        QVERIFY2(std::abs(pictureY - lineAt) < 0.4 + 0.06, line.constData());
        ++rows;
    }
    QVERIFY2(rows > 50, qPrintable(QString::number(rows)));
}

// Three curves of three colours, each found by a scan with its own colours;
// a fourth picked by clicks alone has nothing to repeat and is left out. The
// CSV holds every scanned curve's rows, ordered by x within the curve, in
// the long form "curva,x,y", exactly as the table shows the same work.
void BatchExtractTest::aWorkOfSeveralCurvesWritesEachCurvesRows() {
    QImage chart = Chart(0);
    {
        QPainter p(&chart);
        for (auto [k, colour] :
             {std::pair{1, QColor(0, 0, 255)}, std::pair{2, QColor(0, 160, 0)}}) {
            p.setPen(QPen(colour, 2));
            QPolygonF curve;
            for (int i = 0; i <= 500; ++i)
                curve << PixelOf(i / 50.0, Curve(k, i / 50.0) + 20 * k);
            p.drawPolyline(curve);
        }
    }
    TWorkDocument doc;
    doc.Restore(ChartWork(chart), PixelsOf(chart), PixelsOf(chart));
    doc.RenameCurve(0, "Vermelha");
    const auto scanned = [&](const char* name, TColor a, TColor b) {
        doc.AddCurve(name);
        doc.SetColorA(a);
        doc.SetColorB(b);
        doc.ScanClicked();
        doc.PressAt({55, 20});
        doc.DragTo({395, 245});
        doc.Release();
    };
    scanned("Azul", 0x00FF0000, 0x00C80000);
    scanned("Verde, \"clara\"", 0x0000FF00, 0x00009000);
    doc.AddCurve("Clicada");
    doc.PressAt({100, 100});
    for (std::size_t c = 0; c < 3; ++c)
        QVERIFY(doc.Curves()[c].Points.Count() > 50);

    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("curves.mirelda"));
    const QString picture = dir.filePath(QStringLiteral("same.png"));
    WriteBytes(work, WorkFileBytes(doc.Work(), PngOf(chart)));
    chart.save(picture);
    TExtractRequest request;
    request.WorkPath = work;
    request.Pictures = {picture};
    request.OutputFolder = dir.path();
    const TRun run = RunInProcess(request);
    QCOMPARE(run.Code, kExtractAllWritten);

    // The table of the same work, its scanned curves ordered by x.
    doc.MakeTable();
    TPointList rows;
    TCurveRows curves;
    for (std::size_t c = 0; c < 3; ++c) {
        TPointList values = doc.CurveValues()[c];
        values.SortX();
        for (const TPointClass& p : values)
            rows.AddXY(p.X, p.Y);
        curves.Names.push_back(QString::fromStdString(doc.Curves()[c].Name));
        curves.Ends.push_back(rows.Count());
    }
    const TPointTableModel table(rows, ".", nullptr, &curves);
    const QByteArray expected = CsvBytes(table, TCsvStyle::Comma);
    QVERIFY(expected.startsWith("curva,x,y\nVermelha,"));
    QVERIFY(expected.contains("\n\"Verde, \"\"clara\"\"\","));
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("same.csv"))), expected);
}

void BatchExtractTest::aWorkThatCannotBeRepeatedStopsBeforeAnyPicture_data() {
    QTest::addColumn<QByteArray>("work");
    QTest::addColumn<QString>("message");
    const QImage chart = Chart(0);
    QTest::newRow("no scan")
        << WorkFileBytes(ChartWork(chart, false), PngOf(chart))
        << "O trabalho \"chart.mirelda\" não tem uma busca por cor para repetir";
    TWork uncalibrated = ChartWork(chart);
    uncalibrated.ClickCond = ckcEscalaY;
    QTest::newRow("axes not done") << WorkFileBytes(uncalibrated, PngOf(chart))
                                   << "O trabalho \"chart.mirelda\" não tem os eixos calibrados";
    TWork badSpacing = ChartWork(chart);
    badSpacing.Curves[0].SpacingY = "2,5";
    QTest::newRow("spacing not whole") << WorkFileBytes(badSpacing, PngOf(chart))
                                       << "O espaçamento \"2,5\" do trabalho \"chart.mirelda\"";
    QTest::newRow("damaged") << QByteArray("{\"format\":\"mirelda\",")
                             << "O arquivo de trabalho \"chart.mirelda\" está danificado";
    // An area no window has: every picture would be stretched to 1.6 GB.
    QByteArray huge = WorkFileBytes(ChartWork(chart), PngOf(chart));
    const QByteArray area = "\"area\":{\"height\":300,\"width\":400}";
    QVERIFY(huge.contains(area));
    huge.replace(area, "\"area\":{\"height\":20000,\"width\":20000}");
    QTest::newRow("area too big") << huge
                                  << "Uma área de figura de 20000 × 20000 pixels precisaria de "
                                     "1526 MB de memória para cada figura; o limite é de 1024 MB";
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
    QVERIFY2(run.Err.contains("chart.mirelda"), qPrintable(run.Err));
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

// With room for one chart and a half, the charts run one at a time whatever
// the threads; a picture bigger than the whole budget is refused, naming it,
// and the ones after it still run.
void BatchExtractTest::picturesWaitForMemoryAndOneTooBigIsRefused() {
    TFixture f;
    QImage big(2 * kWidth, 2 * kHeight, QImage::Format_RGB32);
    big.fill(Qt::white);
    big.save(f.Path("big.png"));
    TExtractRequest request;
    request.WorkPath = f.work;
    request.Pictures = {f.charts[0], f.Path("big.png"), f.charts[1], f.charts[2]};
    request.OutputFolder = f.Path("out");
    request.Threads = 3;
    request.MemoryBudget = kChartMemory * 3 / 2;
    const TRun run = RunInProcess(request);
    QCOMPARE(run.Code, kExtractSomeFailed);
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[1], f.Path("big.png") +
                           ": erro: a figura precisaria de 3 MB de memória, mais que os 2 MB "
                           "permitidos; aumente-os com --memory");
    for (int k = 1; k <= 3; ++k)
        ExpectOnCurve(f.Path(QStringLiteral("out/chart%1.csv").arg(k)), k);
    QVERIFY(!QFile::exists(f.Path("out/big.csv")));
}

// A task starts only when its bytes fit in what the running ones leave and
// a thread is free; the bytes come back when it ends.
void BatchExtractTest::thePoolStartsOnlyWhatFits() {
    QSemaphore release;
    std::atomic<int> ran{0};
    const auto held = [&] {
        release.acquire();
        ++ran;
    };
    {
        TBudgetedPool pool(2, 100);
        QVERIFY(!pool.Running());
        QVERIFY(pool.Fits(100));
        QVERIFY(!pool.Fits(101));
        pool.Start(0, 60, held);
        QVERIFY(pool.Running());
        QVERIFY(!pool.Fits(41));
        QVERIFY(pool.Fits(40));
        pool.Start(1, 10, held);
        QVERIFY(!pool.Fits(1)); // both threads taken
        release.release();
        const std::vector<std::size_t> ended = pool.WaitForEnded();
        QCOMPARE(ended.size(), std::size_t(1));
        // Either task may have taken the one release.
        QVERIFY(pool.Fits(ended[0] == 0 ? 90 : 40));
        QVERIFY(!pool.Fits(ended[0] == 0 ? 91 : 41));
        release.release();
        QCOMPARE(pool.WaitForEnded().size(), std::size_t(1));
        QVERIFY(!pool.Running());
        QVERIFY(pool.Fits(100));
    }
    QCOMPARE(ran.load(), 2);
}

// A task's bytes and thread come back when it returns; it ends once its
// tail has run. Three tails a thread at most, running or waiting.
void BatchExtractTest::aTasksTailEndsItButGivesBackNoThread() {
    QSemaphore release;
    TBudgetedPool pool(1, 100);
    const auto heldTail = [&] { return std::function<void()>([&] { release.acquire(); }); };
    for (std::size_t id = 0; id < 3; ++id) {
        QVERIFY(pool.Fits(100));
        pool.StartWithTail(id, 100, heldTail);
        QVERIFY(!pool.Fits(0));
        QVERIFY(pool.WaitForEnded().empty()); // returned, its tail held
    }
    QVERIFY(!pool.Fits(0)); // three tails
    QVERIFY(pool.Running());
    release.release(3);
    std::vector<std::size_t> ended;
    while (pool.Running())
        for (const std::size_t id : pool.WaitForEnded())
            ended.push_back(id);
    std::sort(ended.begin(), ended.end());
    QCOMPARE(ended, (std::vector<std::size_t>{0, 1, 2}));
    QVERIFY(pool.Fits(100));
}

// --memory is a whole number of MiB; 1 MiB holds one chart at a time.
void BatchExtractTest::memoryOption_data() {
    QTest::addColumn<QString>("memory");
    QTest::addColumn<int>("code");
    QTest::newRow("one chart at a time") << "1" << 0;
    QTest::newRow("zero") << "0" << 2;
    QTest::newRow("not a number") << "muito" << 2;
    QTest::newRow("a fraction") << "1.5" << 2;
    QTest::newRow("negative") << "-8" << 2;
    QTest::newRow("beyond any machine") << "99999999999" << 2;
}

void BatchExtractTest::memoryOption() {
    QFETCH(QString, memory);
    QFETCH(int, code);
    TFixture f;
    const TRun run = RunProgram(f.dir.path(), {"--extract", "chart.mirelda", "chart1.png",
                                               "chart2.png", "--memory", memory});
    QVERIFY2(run.Code == code, qPrintable(run.Out + run.Err));
    if (code == 0) {
        QCOMPARE(run.Out.count('\n'), 2);
        for (int k = 1; k <= 2; ++k)
            ExpectOnCurve(f.Path(QStringLiteral("chart%1.csv").arg(k)), k);
    } else {
        QVERIFY2(run.Err.startsWith("mirelda: --memory pede um número inteiro de MiB"),
                 qPrintable(run.Err));
        QCOMPARE(run.Out, QString());
        QVERIFY(!QFile::exists(f.Path("chart1.csv")));
    }
}

// A name with a newline or another control character is printed escaped:
// one line per picture, always.
void BatchExtractTest::everyPictureKeepsOneLine() {
    TFixture f;
    const QString newline = f.Path("two\nlines.png");
    QVERIFY(QFile::copy(f.charts[0], newline));
    TExtractRequest request;
    request.WorkPath = f.work;
    request.Pictures = {newline, f.Path("esc\x1b[2J\r.png"), f.charts[1]};
    request.OutputFolder = f.Path("out\tput");
    const TRun run = RunInProcess(request);
    QCOMPARE(run.Code, kExtractSomeFailed);
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith(f.Path("two\\nlines.png: ")) &&
                 lines[0].endsWith(" -> " + f.Path("out\\tput/two\\nlines.csv")),
             qPrintable(lines[0]));
    QCOMPARE(lines[1], f.Path("esc\\u{1b}[2J\\r.png") +
                           ": erro: O arquivo \"esc\\u{1b}[2J\\r.png\" não existe");
    QVERIFY2(lines[2].startsWith(f.charts[1] + ": "), qPrintable(lines[2]));
    ExpectOnCurve(f.Path("out\tput/two\nlines.csv"), 1);
}

// A table that cannot be written says why in the user's words.
void BatchExtractTest::aFailedWriteSaysWhyInPortuguese() {
    TFixture f;
    QVERIFY(QDir().mkpath(f.Path("out/chart1.csv")));
    TExtractRequest request;
    request.WorkPath = f.work;
    request.Pictures = {f.charts[0], f.charts[1]};
    request.OutputFolder = f.Path("out");
    const TRun run = RunInProcess(request);
    QCOMPARE(run.Code, kExtractSomeFailed);
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], f.charts[0] + ": erro: Não foi possível gravar \"" +
                           f.Path("out/chart1.csv") + "\": é uma pasta");
    ExpectOnCurve(f.Path("out/chart2.csv"), 2);
}

QTEST_GUILESS_MAIN(BatchExtractTest)
#include "batch_extract_test.moc"
