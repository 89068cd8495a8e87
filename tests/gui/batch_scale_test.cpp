// "--extract" over many machines: picture lists, the report, runs taken up again, --jobs, and
// GNU Parallel spreading one extraction over two workers.
#include "batch/extract_report.h"
#include "batch/picture_list.h"
#include "extract_fixture.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names a list gives when fed whole, and when fed a byte at a time;
// or the error.
struct TListResult {
    // Stays empty when the parser throws, since the assignment from Finish is then never reached.
    // That is why the rows that expect an error also expect an empty list.
    QStringList Names;
    QString Error;
};

// Runs a fresh parser over bytes, in one Feed or in one Feed per byte, and turns a
// TPictureListError into text so that success and failure can be compared in the same way. With
// empty bytes the first way feeds a piece of size 0 and the second feeds nothing before Finish.
TListResult Parsed(const QByteArray& bytes, bool byteByByte) {
    TListResult result;
    try {
        // The error texts in the data rows quote this name, so the two must change together.
        TPictureListParser parser(QStringLiteral("lista.txt"));
        if (byteByByte)
            for (const char c : bytes)
                parser.Feed(&c, 1);
        else
            parser.Feed(bytes.constData(), bytes.size());
        // Inside the try as well, so that an error counts the same whether Feed or Finish throws
        // it.
        result.Names = parser.Finish();
    } catch (const TPictureListError& e) {
        result.Error = QString::fromUtf8(e.what());
    }
    return result;
}

// The report's lines, parsed, by the picture each names; fails the test on
// a line that is no JSON object.
QList<QJsonObject> ReportLines(const QString& path) {
    QList<QJsonObject> lines;
    const QByteArray bytes = ReadAll(path);
    // An empty report, or one whose last line has no newline, gives no lines at all. The callers
    // compare counts, and it is there that the test fails.
    if (!bytes.endsWith('\n'))
        return lines;
    // The last newline is cut off first: split would otherwise give an empty piece after it, which
    // is no JSON. "a\nb\n" gives two lines, not three.
    for (const QByteArray& line : bytes.chopped(1).split('\n')) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // One bad line throws away those already read, so a caller gets the whole report or
        // nothing.
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return {};
        lines << document.object();
    }
    return lines;
}

// Every file under folder, by its path there, with its bytes.
QMap<QString, QByteArray> FilesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The key is the path relative to folder, so that the maps of two output folders can be
        // compared directly. Hidden files are left out, as the filter does not ask for them.
        files.insert(QDir(folder).relativeFilePath(path), ReadAll(path));
    }
    return files;
}

// Writes bytes into the FIFO at path once the program opens it to read;
// false if it never does while it runs.
bool FeedFifo(const QString& path, const QByteArray& bytes, QProcess& program) {
    // 6000 tries with 10 ms between them give the program about a minute to open the list.
    for (int tries = 0; tries < 6000; ++tries) {
        // No reader yet: ENXIO at once, rather than waiting for ever.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            // One write must take the whole list, since a short count is not followed by a second
            // try; the lists fed here are a few dozen bytes. Closing the descriptor afterwards is
            // what gives the reader its end of file.
            const bool whole = ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
            ::close(fd);
            return whole;
        }
        // ENXIO is the one error worth waiting out. Once the program has ended no reader can come,
        // and going on would only use up the minute.
        if (errno != ENXIO || program.state() == QProcess::NotRunning)
            return false;
        // qWait runs the event loop, which lets QProcess notice that the program has ended; with a
        // plain sleep state() could go on saying Running.
        QTest::qWait(10);
    }
    return false;
}

} // namespace

// Tests that need a TExtractRequest or its exit constants call RunInProcess; those about the
// command line, standard input or Parallel start the built program. Each test that extracts builds
// its own TFixture, so no tables or reports pass from one test to another.
class BatchScaleTest : public QObject {
    Q_OBJECT

private slots:
    void theListReaderTakesLinesAsTheyCome_data();
    void theListReaderTakesLinesAsTheyCome();
    void listedPicturesComeAfterTheArguments_data();
    void listedPicturesComeAfterTheArguments();
    void theReportSaysWhatBecameOfEachPicture();
    void aRunTakenUpAgainDoesOnlyWhatIsMissing();
    void badCommandLinesAreRefusedBeforeAnyPicture_data();
    void badCommandLinesAreRefusedBeforeAnyPicture();
    void parallelOnTwoWorkersGivesWhatOneRunGives();
};

void BatchScaleTest::theListReaderTakesLinesAsTheyCome_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QByteArray() << QStringList() << QString();
    // A CR goes only when it stands right before the newline, the two empty lines give no name,
    // the blanks around " b c.png " stay, and the last name counts without a newline.
    QTest::newRow("CRLF, empty lines, no last newline")
        << QByteArray("a.png\r\n\r\n\n b c.png \r\nlast.png")
        << QStringList{"a.png", " b c.png ", "last.png"} << QString();
    QTest::newRow("a CR inside a name stays")
        << QByteArray("a\rb.png\n") << QStringList{"a\rb.png"} << QString();
    QTest::newRow("UTF-8") << QByteArray("gráfico.png\n") << QStringList{"gráfico.png"}
                           << QString();
    // As a name on the command line: the bytes that are no UTF-8 cannot be
    // kept, and such a picture is reported missing.
    QTest::newRow("not UTF-8") << QByteArray("bad\xff.png\n") << QStringList{"bad\uFFFD.png"}
                               << QString();
    // The limit is on the name alone: with its CR this line is one byte over kMaxPictureListLine
    // and must still pass. Fed byte by byte, the CR arrives before the parser can know that a
    // newline follows.
    const QByteArray longest(kMaxPictureListLine, 'a');
    QTest::newRow("the longest name, CRLF")
        << QByteArray(longest + "\r\n") << QStringList{QString::fromLatin1(longest)} << QString();
    QTest::newRow("a name too long")
        << QByteArray("a.png\n" + longest + "a\n") << QStringList()
        << "a lista de figuras \"lista.txt\" tem na linha 2 um nome de mais de 4096 bytes";
    // The length is given because the text would otherwise end at the NUL: 6 bytes for the first
    // line and 7 for the second make 13.
    QTest::newRow("a NUL byte")
        << QByteArray("a.png\nb\0.png\n", 13) << QStringList()
        << "a lista de figuras \"lista.txt\" tem um byte nulo na linha 2; não é uma lista de nomes";
    // The loop runs to the limit inclusive, so the list holds one name more than
    // kMaxPictureListNames. Names of one letter keep it to two bytes a line.
    QByteArray tooMany;
    for (qsizetype i = 0; i <= kMaxPictureListNames; ++i)
        tooMany += "x\n";
    QTest::newRow("too many names") << tooMany << QStringList()
                                    << "a lista de figuras \"lista.txt\" tem mais de 1000000 "
                                       "nomes; divida-a em listas menores";
}

void BatchScaleTest::theListReaderTakesLinesAsTheyCome() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QString, error);
    // However the pieces are cut, as a pipe hands them.
    for (const bool byteByByte : {false, true}) {
        const TListResult result = Parsed(bytes, byteByByte);
        // The error is compared first, because a wrong message tells more than the empty list that
        // goes with it.
        QCOMPARE(result.Error, error);
        QCOMPARE(result.Names, names);
    }
}

void BatchScaleTest::listedPicturesComeAfterTheArguments_data() {
    QTest::addColumn<QString>("via"); // "file", "fifo" or "stdin"
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("lines"); // patterns, in order
    // arg fills both %1 at once, so the pattern also demands that the CSV bear its picture's name:
    // "chart1" gives chart1.png and chart1.csv.
    const QString written = QStringLiteral(R"(^%1\.png: \d+ pontos -> %1\.csv$)");
    QTest::newRow("file of CRLF lines, one picture at a time")
        << "file" << QStringList{"chart1.png", "--jobs", "1"}
        << QByteArray("chart2.png\r\n\r\nchart3.png\r\n") << 0
        << QStringList{written.arg("chart1"), written.arg("chart2"), written.arg("chart3")};
    // The missing picture stands first: chart2 must still be written after it, though the exit
    // code is 1. The list also ends without a newline, so closing the FIFO has to end the last
    // name.
    QTest::newRow("FIFO, a missing picture")
        << "fifo" << QStringList() << QByteArray("missing.png\nchart2.png") << 1
        << QStringList{R"(^missing\.png: erro: O arquivo "missing\.png" não existe$)",
                       written.arg("chart2")};
    // chart1 comes as an argument and again from the list. The first one is written; the second is
    // refused because its table would have the same name.
    QTest::newRow("standard input, a picture twice")
        << "stdin" << QStringList{"chart1.png"} << QByteArray("chart2.png\nchart1.png\n") << 1
        << QStringList{written.arg("chart1"), written.arg("chart2"),
                       R"(^chart1\.png: erro: chart1\.csv já é o resultado de chart1\.png; )"
                       R"(renomeie uma das figuras$)"};
}

void BatchScaleTest::listedPicturesComeAfterTheArguments() {
    QFETCH(QString, via);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, list);
    QFETCH(int, code);
    QFETCH(QStringList, lines);
    TFixture f;
    const QString listPath = via == "stdin" ? QStringLiteral("-") : f.Path("lista.txt");
    arguments = QStringList{"--extract", "chart.mirelda"} + arguments +
                QStringList{"--files-from", listPath};
    TRun run;
    if (via == "fifo") {
        // The FIFO has to exist before the program starts, or the program would find no list to
        // open.
        QCOMPARE(::mkfifo(QFile::encodeName(listPath).constData(), 0600), 0);
        // The process is started here by hand, because the list must be fed while the program runs
        // and RunProgram gives back a finished run.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The program must not inherit a platform set for the test run; an extraction has to work
        // with none set.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(f.dir.path());
        program.start(QStringLiteral(MIRELDA_PROGRAM), arguments);
        // Feeding comes before waiting: the other way round, the test would wait for a program
        // that is itself waiting for its list.
        QVERIFY(FeedFifo(listPath, list, program));
        QVERIFY(program.waitForFinished(120000));
        run.Code = program.exitCode();
        run.Out = QString::fromUtf8(program.readAllStandardOutput());
        run.Err = QString::fromUtf8(program.readAllStandardError());
    } else {
        if (via == "file")
            WriteBytes(listPath, list);
        run = RunProgram(f.dir.path(), arguments, via == "stdin" ? list : QByteArray());
    }
    QVERIFY2(run.Code == code, qPrintable(run.Out + run.Err));
    const QStringList printed = run.Out.split('\n', Qt::SkipEmptyParts);
    // The counts are compared first, so that printed[i] exists for each pattern in the loop below.
    QCOMPARE(printed.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(QRegularExpression(lines[i]).match(printed[i]).hasMatch(),
                 qPrintable(printed[i] + " ~ " + lines[i]));
}

// One line per picture, each a JSON object that names the picture and its
// CSV as given and printed, however odd the name.
void BatchScaleTest::theReportSaysWhatBecameOfEachPicture() {
    TFixture f;
    // Quotes, a backslash, a newline and a control character are what JSON has to escape inside a
    // string. A raw newline would also break the report's rule of one line per picture.
    const QString odd = f.Path("aspas \" barra \\ nova\nlinha \x01.png");
    QVERIFY(QFile::copy(f.charts[1], odd));
    WriteBytes(f.Path("broken.png"), "not a picture at all");
    TExtractRequest request;
    request.WorkPath = f.work;
    // The first chart is given twice: one of the two is written, and the other fails because the
    // table's name is taken.
    request.Pictures = {f.charts[0], odd, f.Path("broken.png"), f.charts[0]};
    request.OutputFolder = f.Path("out");
    request.ReportPath = f.Path("report.jsonl");
    const TRun run = RunInProcess(request);
    QCOMPARE(run.Code, kExtractSomeFailed);

    const QList<QJsonObject> lines = ReportLines(request.ReportPath);
    QCOMPARE(lines.size(), 4);
    // In the order they end: the picture twice is refused before the others
    // are read.
    QMap<QString, QJsonObject> byInput; // and by status
    for (const QJsonObject& line : lines)
        byInput[line["input"].toString() + line["status"].toString()] = line;
    // Input and status together make the key, because the doubled chart has a "written" line and a
    // "failed" one. Four keys from four lines prove that none covered another.
    QCOMPARE(byInput.size(), 4);
    for (const QString& picture : {f.charts[0], odd}) {
        const QJsonObject line = byInput[picture + "written"];
        const QString csv = f.Path("out/" + QFileInfo(picture).completeBaseName() + ".csv");
        QCOMPARE(line["output"].toString(), csv);
        QCOMPARE(line["status"].toString(), QStringLiteral("written"));
        QVERIFY(line["error"].isNull());
        // One row of the CSV per point, below its heading.
        QCOMPARE(line["points"].toInteger(), ReadAll(csv).count('\n') - 1);
        QVERIFY(line["seconds"].toDouble() > 0);
    }
    const QJsonObject broken = byInput[f.Path("broken.png") + "failed"];
    // A failed picture has null for its points rather than 0, which could be taken for an empty
    // chart.
    QVERIFY(broken["points"].isNull());
    QVERIFY2(broken["error"].toString().contains("broken.png"),
             qPrintable(broken["error"].toString()));
    const QJsonObject twice = byInput[f.charts[0] + "failed"];
    QVERIFY2(twice["error"].toString().endsWith("renomeie uma das figuras"),
             qPrintable(twice["error"].toString()));
    QVERIFY(twice["points"].isNull());
    // Exactly zero, since this picture was refused without being read; the written ones above must
    // show more than zero.
    QCOMPARE(twice["seconds"].toDouble(), 0.0);
    // A line of the report is a line, whatever the names hold.
    QCOMPARE(ReadAll(request.ReportPath).count('\n'), 4);
}

// A second run of the same command skips every table there and says so;
// a failed picture is tried again; --force makes every table again.
void BatchScaleTest::aRunTakenUpAgainDoesOnlyWhatIsMissing() {
    TFixture f;
    WriteBytes(f.Path("broken.png"), "not a picture at all");
    TExtractRequest request;
    request.WorkPath = f.work;
    // The broken picture stands between two good ones, so a run that stopped at the first failure
    // would leave chart2 without a table.
    request.Pictures = {f.charts[0], f.Path("broken.png"), f.charts[1]};
    request.OutputFolder = f.Path("out");
    request.ReportPath = f.Path("report.jsonl");
    QCOMPARE(RunInProcess(request).Code, kExtractSomeFailed);
    const QByteArray table1 = ReadAll(f.Path("out/chart1.csv"));
    const QByteArray table2 = ReadAll(f.Path("out/chart2.csv"));
    // As if a crash had left chart2's table out, and chart1's were another's.
    QVERIFY(QFile::remove(f.Path("out/chart2.csv")));
    // This text is no table at all, so finding it unchanged after the second run shows that the
    // file's presence is enough for a skip.
    WriteBytes(f.Path("out/chart1.csv"), "kept");

    const TRun again = RunInProcess(request);
    // The code still says that some failed because the broken picture is tried and fails again; a
    // skipped picture does not count as a failure.
    QCOMPARE(again.Code, kExtractSomeFailed);
    const QStringList lines = again.Out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], f.charts[0] + ": já existe " + f.Path("out/chart1.csv") +
                           "; pulada (use --force para refazer)");
    QVERIFY2(lines[1].startsWith(f.Path("broken.png") + ": erro: "), qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith(" -> " + f.Path("out/chart2.csv")), qPrintable(lines[2]));
    QCOMPARE(ReadAll(f.Path("out/chart1.csv")), QByteArray("kept"));
    QCOMPARE(ReadAll(f.Path("out/chart2.csv")), table2);
    const QList<QJsonObject> report = ReportLines(request.ReportPath);
    QCOMPARE(report.size(), 6); // appended to the first run's
    QCOMPARE(report[3]["input"].toString() + report[3]["status"].toString(),
             f.charts[0] + "skipped");

    // Only the broken picture fails now; once it is left out all is done.
    request.Pictures.removeAt(1);
    // Both tables are there by now, chart1's still holding "kept", so this run skips both and yet
    // reports full success.
    QCOMPARE(RunInProcess(request).Code, kExtractAllWritten);
    request.Force = true;
    const TRun forced = RunInProcess(request);
    QCOMPARE(forced.Code, kExtractAllWritten);
    QVERIFY2(!forced.Out.contains("pulada"), qPrintable(forced.Out));
    // With Force the "kept" text gives way to the same bytes the first run wrote.
    QCOMPARE(ReadAll(f.Path("out/chart1.csv")), table1);
    QCOMPARE(ReadAll(f.Path("out/chart2.csv")), table2);
}

void BatchScaleTest::badCommandLinesAreRefusedBeforeAnyPicture_data() {
    QTest::addColumn<QStringList>("arguments"); // after "--extract chart.mirelda chart1.png"
    QTest::addColumn<QString>("error");         // how the standard error starts
    const QString jobs = QStringLiteral("mirelda: --jobs pede um número inteiro de figuras, de 1 "
                                        "a 256, e não \"%1\"");
    // 0 and 257 lie just outside the range; the others are a negative number, a word, a fraction
    // and an empty argument.
    for (const char* n : {"0", "257", "-1", "dois", "1.5", ""})
        QTest::newRow(qPrintable(QStringLiteral("--jobs '%1'").arg(n)))
            << QStringList{"--jobs", n} << jobs.arg(n);
    // The text stops after the colon because the system's own reason follows, and the test
    // compares only the start.
    QTest::newRow("a list missing") << QStringList{"--files-from", "none.txt"}
                                    << "mirelda: não foi possível abrir a lista de figuras "
                                       "\"none.txt\": ";
    // A folder gives the message about reading, not the one about opening that a missing list
    // gives.
    QTest::newRow("a list that is a folder")
        << QStringList{"--files-from", "."}
        << "mirelda: não foi possível ler a lista de figuras \".\": ";
    QTest::newRow("a report in no folder")
        << QStringList{"--report", "none/report.jsonl"}
        << "mirelda: não foi possível abrir o relatório \"none/report.jsonl\": ";
    // Without --extract.
    for (const char* option : {"--force", "--jobs=2", "--report=r.jsonl", "--files-from=-"})
        QTest::newRow(option) << QStringList{"NO-EXTRACT", option}
                              << QStringLiteral("mirelda: %1 só vale com --extract")
                                     .arg(QString::fromLatin1(option).section('=', 0, 0));
}

void BatchScaleTest::badCommandLinesAreRefusedBeforeAnyPicture() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    TFixture f;
    // NO-EXTRACT is a mark for this test and never reaches the program: mid(1) drops it, and the
    // picture goes after the option.
    if (arguments.first() == "NO-EXTRACT")
        arguments = arguments.mid(1) + QStringList{"chart1.png"};
    else
        arguments = QStringList{"--extract", "chart.mirelda", "chart1.png"} + arguments;
    const TRun run = RunProgram(f.dir.path(), arguments);
    QVERIFY2(run.Code == 2, qPrintable(run.Out + run.Err));
    QVERIFY2(run.Err.startsWith(error), qPrintable(run.Err));
    QCOMPARE(run.Out, QString());
    // Without --output the table would stand beside the picture, so this is where a run that began
    // too early would show.
    QVERIFY(!QFile::exists(f.Path("chart1.csv")));
}

// The README's recipe: GNU Parallel hands the pictures to two local
// workers, two pictures a job; what they write together is what one run
// writes, byte for byte, and the same command again has nothing left to do.
void BatchScaleTest::parallelOnTwoWorkersGivesWhatOneRunGives() {
    const QString parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
    if (parallel.isEmpty())
        QSKIP("GNU Parallel is not installed (scripts/setup installs it)");
    // Six charts at two a job make three jobs for two workers, so one worker has to take a second
    // job.
    TFixture f(true, 6);
    QStringList pictures;
    // Bare file names do, since both kinds of run work in the fixture's folder.
    for (const QString& chart : f.charts)
        pictures << QFileInfo(chart).fileName();
    const TRun one = RunProgram(f.dir.path(), QStringList{"--extract", "chart.mirelda"} + pictures +
                                                  QStringList{"--output", "one"});
    QVERIFY2(one.Code == 0, qPrintable(one.Out + one.Err));

    const auto spread = [&] {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(f.dir.path());
        // The login ":" is this machine without ssh, and the 2 before it lets two jobs run at
        // once. The jobs share one output folder and one report, which is what the comparisons
        // below put to the test.
        program.start(parallel,
                      QStringList{"--will-cite", "--sshlogin", "2/:", "-n", "2", MIRELDA_PROGRAM,
                                  "--extract", "chart.mirelda", "--output", "spread", "--report",
                                  "report.jsonl", ":::"} +
                          pictures);
        // The pictures come after ":::", so nothing is to be read from standard input; closing it
        // keeps a process from waiting there.
        program.closeWriteChannel();
        TRun run;
        // Code is set only for a normal end within two minutes; otherwise it keeps the value TRun
        // starts with.
        if (program.waitForFinished(120000) && program.exitStatus() == QProcess::NormalExit)
            run.Code = program.exitCode();
        run.Out = QString::fromUtf8(program.readAllStandardOutput());
        run.Err = QString::fromUtf8(program.readAllStandardError());
        return run;
    };
    const TRun first = spread();
    QVERIFY2(first.Code == 0, qPrintable(first.Out + first.Err));
    // The lines are counted rather than compared in order, since jobs that run side by side may
    // end in any order.
    QCOMPARE(first.Out.count(" pontos -> spread/"), 6);
    const QMap<QString, QByteArray> single = FilesUnder(f.Path("one"));
    QCOMPARE(single.size(), 6);
    QCOMPARE(FilesUnder(f.Path("spread")), single);

    const TRun second = spread();
    QVERIFY2(second.Code == 0, qPrintable(second.Out + second.Err));
    QCOMPARE(second.Out.count("; pulada (use --force para refazer)"), 6);
    QCOMPARE(FilesUnder(f.Path("spread")), single);
    // The report holds both runs, so the six charts give six lines of each status. A line garbled
    // by two jobs writing at once would make ReportLines return nothing, and this count would
    // fail.
    QMap<QString, int> statuses;
    for (const QJsonObject& line : ReportLines(f.Path("report.jsonl")))
        ++statuses[line["status"].toString()];
    QCOMPARE(statuses, (QMap<QString, int>{{"written", 6}, {"skipped", 6}}));
}

QTEST_GUILESS_MAIN(BatchScaleTest)
#include "batch_scale_test.moc"
