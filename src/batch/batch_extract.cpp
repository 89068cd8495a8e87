// Extracting many pictures with one work: every picture on its own core, lines in argument order.
#include "batch/batch_extract.h"

#include "batch/budgeted_pool.h"
#include "batch/extract_report.h"
#include "calib/number_text.h"
#include "colorscan/scan_refine.h"
#include "picture/pdf_loader.h"
#include "picture/picture_file.h"
#include "picture/picture_loader.h"
#include "table/point_table_model.h"
#include "table/table_csv.h"
#include "table/table_text.h"
#include "ui/language.h"
#include "work/region.h"
#include "workfile/stored_picture.h"
#include "workfile/work_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// A curve's last scan, as it is repeated: the curve and its spacings read.
struct TCurveScan {
    std::size_t Curve = 0;
    std::int32_t SpacingX = 0;
    std::int32_t SpacingY = 0;
};

// What is repeated on every picture, read once from the work: the last scan
// of each curve that has one, in the curves' order.
struct TRecipe {
    TSavedWork Saved;
    std::vector<TCurveScan> Scans;
};

struct TPictureJob {
    QString Picture;
    QString CsvPath;      // where it is written
    QString CsvShown;     // how the line names it
    QString Refusal;      // not empty: the picture is not even read
    bool Skipped = false; // its CSV is there already
};

struct TPictureResult {
    enum class TStatus { Written, Skipped, Failed };
    TStatus Status = TStatus::Failed;
    qsizetype Points = 0; // when written
    QString Error;        // when failed
    double Seconds = 0;
    QString Line;
};

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// The work read and checked as the window opens it, stored picture
// included: a work the window would refuse is not repeated either. Every
// refusal names the work file.
TRecipe RecipeOf(const QString& workPath) {
    TRecipe recipe{ReadWorkFileAt(workPath), {}};
    const QString name = ShownFileName(workPath);
    const TWork& work = recipe.Saved.Work;
    if (!work.PointPagesEnabled() && work.ClickCond != ckcPtsClr)
        Fail(QCoreApplication::translate("TBatchExtract",
                                         "O trabalho \"%1\" não tem os eixos calibrados")
                 .arg(name));
    // Read as the window reads them when a rectangle is released.
    auto spacing = [&](const std::string& text) {
        try {
            return StrToInt(text);
        } catch (const std::invalid_argument&) {
            Fail(QCoreApplication::translate(
                     "TBatchExtract",
                     "O espaçamento \"%1\" do trabalho \"%2\" não é um número inteiro")
                     .arg(QString::fromStdString(text), name));
        }
    };
    // A curve picked by clicks alone has no scan to repeat; it is left out.
    for (std::size_t i = 0; i < work.Curves.size(); ++i) {
        const TCurve& curve = work.Curves[i];
        if (curve.HasLastScan)
            recipe.Scans.push_back({i, spacing(curve.SpacingX), spacing(curve.SpacingY)});
    }
    if (recipe.Scans.empty())
        Fail(QCoreApplication::translate("TBatchExtract",
                                         "O trabalho \"%1\" não tem uma busca por cor para repetir")
                 .arg(name));
    // The window asks before it opens a damaged picture; here nobody can be
    // asked.
    const TLoadedPicture stored = StoredPicture(recipe.Saved, name);
    if (!stored.Damage.isEmpty())
        Fail(StoredPictureDamage(name, stored.Damage));
    return recipe;
}

// The picture as the work's picture area showed its own: stretched to the
// area, only the work's region of it, beside the original it was stretched
// from, on which the scan weighs its centres. A region is cut from the
// original, as the window cuts it, so that nothing is stretched twice.
TLoadedPicture PictureFor(const TSavedWork& saved, const QString& path) {
    const QSize area(saved.Work.AreaWidth, saved.Work.AreaHeight);
    TLoadedPicture loaded = LoadPictureStretched(path, area);
    // The window asks before it opens a damaged picture; here nobody can be
    // asked, and a table from half a picture would pass for a whole one.
    if (!loaded.Damage.isEmpty())
        Fail(QCoreApplication::translate("TBatchExtract", "a figura está danificada: %1")
                 .arg(loaded.Damage));
    const TRegion& region = saved.Work.Source.Region;
    if (region.IsWhole())
        return loaded;
    // Let go before the region is stretched: the memory budget counts one
    // picture of the area's size.
    loaded.Picture = QImage();
    loaded.Picture = StretchedRegion(loaded.Original, region, area);
    return loaded;
}

// What extracting path holds in memory at most, in bytes: the picture as it
// decodes, and one picture of the area's size. Throws, naming the picture,
// when it is refused before decoding.
qint64 MemoryOf(const TSavedWork& saved, const QString& path) {
    if (IsPdfFile(path))
        Fail(QCoreApplication::translate("TBatchExtract",
                                         "documentos PDF não são lidos com --extract; "
                                         "salve a página como figura"));
    return DecodingBytes(path) + qint64(saved.Work.AreaWidth) * saved.Work.AreaHeight * 4;
}

// The points of each scanned curve's last scan on the picture, in axis
// values ordered by x within the curve, as the table first shows them, the
// curves one after another; and where each curve's rows end. Every picture
// here is a picture file, whatever the work was made on: the work's region
// is cut from its original.
TPointList ValuesOf(const TRecipe& recipe, const TLoadedPicture& loaded, TCurveRows& rows) {
    const TWork& work = recipe.Saved.Work;
    const TPixelView picture = PixelsOf(loaded.Picture).View;
    const TPixelView original = PixelsOf(loaded.Original).View;
    const TOriginalPixels fine{original, StretchOf(work.Source.Region, original.Width,
                                                   original.Height, picture.Width, picture.Height)};
    TPointList all;
    for (const TCurveScan& scan : recipe.Scans) {
        const TCurve& curve = work.Curves[scan.Curve];
        TPointList pixels;
        ScanRectangle(picture, curve.ColorRange, curve.ScanOptions, curve.LastScanRect, pixels,
                      scan.SpacingX, scan.SpacingY, fine);
        TCalibration calib = work.Calib; // the decimals are the conversion's own
        TPointList values;
        // Line and marker centres lie between pixels; MakeTable's conversion.
        calib.ConvertPointsAsTheyAre(pixels, values, work.Choices);
        values.SortX();
        for (const TPointClass& p : values)
            all.AddXY(p.X, p.Y);
        rows.Names.push_back(QString::fromStdString(curve.Name));
        rows.Ends.push_back(all.Count());
    }
    // A work of one curve is written as it always was: x and y alone.
    if (work.Curves.size() == 1)
        rows = TCurveRows{};
    return all;
}

TPictureResult Failed(const TPictureJob& job, const QString& why) {
    TPictureResult result;
    result.Error = why;
    result.Line =
        QCoreApplication::translate("TBatchExtract", "%1: erro: %2").arg(job.Picture, why);
    return result;
}

TPictureResult Skipped(const TPictureJob& job) {
    TPictureResult result;
    result.Status = TPictureResult::TStatus::Skipped;
    result.Line = QCoreApplication::translate("TBatchExtract",
                                              "%1: já existe %2; pulada (use --force para refazer)")
                      .arg(job.Picture, job.CsvShown);
    return result;
}

// Reads job's picture and formats its table as csv: the result it has once
// csv is written, or why it failed.
TPictureResult Tabulated(const TRecipe& recipe, const TPictureJob& job, QByteArray& csv) {
    try {
        TCurveRows rows;
        const TPointList values = ValuesOf(recipe, PictureFor(recipe.Saved, job.Picture), rows);
        // The separator of the CSV, whatever the user's locale.
        const TPointTableModel table(values, ".", nullptr, &rows);
        csv = CsvBytes(table, TCsvStyle::Comma);
        TPictureResult result;
        result.Status = TPictureResult::TStatus::Written;
        result.Points = values.Count();
        result.Line = values.Count() == 1
                          ? QCoreApplication::translate("TBatchExtract", "%1: 1 ponto -> %2")
                                .arg(job.Picture, job.CsvShown)
                          : QCoreApplication::translate("TBatchExtract", "%1: %2 pontos -> %3")
                                .arg(job.Picture, QString::number(values.Count()), job.CsvShown);
        return result;
    } catch (const std::exception& e) {
        return Failed(job, ErrorText(e));
    }
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The pool's task for picture id: its result in results[id]. The table is
// written in the task's tail: writing mostly waits for the disk to keep
// it, and the picture's memory and core serve the next picture meanwhile.
std::function<std::function<void()>()> TaskOf(const TRecipe& recipe,
                                              const std::vector<TPictureJob>& jobs,
                                              std::vector<TPictureResult>& results,
                                              std::size_t id) {
    return [&recipe, &jobs, &results, id]() -> std::function<void()> {
        const auto start = std::chrono::steady_clock::now();
        QByteArray csv;
        results[id] = Tabulated(recipe, jobs[id], csv);
        if (results[id].Status != TPictureResult::TStatus::Written) {
            results[id].Seconds = SecondsSince(start);
            return {};
        }
        return [&jobs, &results, id, start, csv] {
            try {
                WriteFileSafely(jobs[id].CsvPath, csv);
            } catch (const std::exception& e) {
                results[id] = Failed(jobs[id], QString::fromUtf8(e.what()));
            }
            results[id].Seconds = SecondsSince(start);
        };
    };
}

// What a picture takes from the memory budget, or its result when it is
// not even read: refused, or skipped.
struct TPlan {
    qint64 Bytes = 0;
    std::optional<TPictureResult> Settled;
};

TPlan PlanOf(const TRecipe& recipe, const TPictureJob& job, qint64 budget) {
    if (!job.Refusal.isEmpty())
        return {0, Failed(job, job.Refusal)};
    if (job.Skipped)
        return {0, Skipped(job)};
    try {
        const qint64 bytes = MemoryOf(recipe.Saved, job.Picture);
        if (bytes > budget)
            return {bytes,
                    Failed(job, QCoreApplication::translate(
                                    "TBatchExtract", "a figura precisaria de %1 MB de memória, "
                                                     "mais que os %2 MB permitidos; aumente-os "
                                                     "com --memory")
                                    .arg(Megabytes(bytes), Megabytes(budget)))};
        return {bytes, std::nullopt};
    } catch (const std::exception& e) {
        return {0, Failed(job, QString::fromUtf8(e.what()))};
    }
}

// Each picture's CSV, and a refusal for a picture whose CSV another one
// before it already takes.
std::vector<TPictureJob> JobsOf(const TExtractRequest& request, const QDir& folder) {
    std::vector<TPictureJob> jobs;
    QHash<QString, QString> taken; // CSV path -> the picture that writes it
    for (const QString& picture : request.Pictures) {
        TPictureJob job;
        job.Picture = picture;
        const QString name = QFileInfo(picture).completeBaseName() + QStringLiteral(".csv");
        job.CsvPath = QDir::cleanPath(folder.absoluteFilePath(name));
        job.CsvShown = request.OutputFolder.isEmpty()
                           ? name
                           : QDir::cleanPath(request.OutputFolder + QLatin1Char('/') + name);
        const auto other = taken.constFind(job.CsvPath);
        if (other != taken.constEnd())
            job.Refusal =
                QCoreApplication::translate("TBatchExtract",
                                            "%1 já é o resultado de %2; renomeie uma das figuras")
                    .arg(job.CsvShown, other.value());
        else
            taken.insert(job.CsvPath, picture);
        // A folder in its place is no result: writing says why.
        job.Skipped = !request.Force && QFileInfo(job.CsvPath).isFile();
        jobs.push_back(job);
    }
    return jobs;
}

class TProgressBar {
public:
    TProgressBar(QTextStream& err, bool shown, qsizetype total)
        : err_(err), shown_(shown), total_(total) {}

    void Show(qsizetype done) {
        if (!shown_)
            return;
        constexpr int kWidth = 30;
        const int filled = total_ > 0 ? int(kWidth * done / total_) : kWidth;
        err_ << '\r' << '[' << QString(filled, QLatin1Char('#'))
             << QString(kWidth - filled, QLatin1Char(' ')) << "] " << done << '/' << total_
             << Qt::flush;
    }
    // Before a line is printed on the same terminal.
    void Clear() {
        if (shown_)
            err_ << '\r' << QString(kClearWidth, QLatin1Char(' ')) << '\r' << Qt::flush;
    }

private:
    static constexpr int kClearWidth = 60;
    QTextStream& err_;
    bool shown_;
    qsizetype total_;
};

} // namespace

QString OneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph)
            line += c;
        else if (c == u'\n')
            line += QLatin1String("\\n");
        else if (c == u'\r')
            line += QLatin1String("\\r");
        else if (c == u'\t')
            line += QLatin1String("\\t");
        else
            line += QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16);
    }
    return line;
}

int RunExtract(const TExtractRequest& request, QTextStream& out, QTextStream& err) {
    TRecipe recipe;
    try {
        recipe = RecipeOf(request.WorkPath);
        // The window opens a work only in an area of its own size, always
        // within this limit; every picture would be stretched to it.
        const QSize area(recipe.Saved.Work.AreaWidth, recipe.Saved.Work.AreaHeight);
        if (!PictureAreaAccepted(area))
            Fail(QCoreApplication::translate(
                     "TBatchExtract",
                     "O trabalho \"%1\" foi feito numa área de figura que o Mirelda "
                     "não abre. %2")
                     .arg(ShownFileName(request.WorkPath), PictureAreaRefusal(area)));
    } catch (const std::exception& e) {
        // The message names the work file.
        err << OneLine(QStringLiteral("mirelda: ") + QString::fromUtf8(e.what())) << Qt::endl;
        return kExtractUnusable;
    }
    const QString folderPath =
        request.OutputFolder.isEmpty() ? QDir::currentPath() : request.OutputFolder;
    QDir folder(folderPath);
    if (!QDir().mkpath(folderPath) || !folder.exists()) {
        err << OneLine(QCoreApplication::translate("TBatchExtract",
                                                   "mirelda: não foi possível criar a pasta \"%1\"")
                           .arg(folderPath))
            << Qt::endl;
        return kExtractUnusable;
    }

    std::unique_ptr<TExtractReport> report;
    if (!request.ReportPath.isEmpty()) {
        try {
            report = std::make_unique<TExtractReport>(request.ReportPath);
        } catch (const std::exception& e) {
            err << OneLine(QStringLiteral("mirelda: ") + QString::fromUtf8(e.what())) << Qt::endl;
            return kExtractUnusable;
        }
    }

    const std::vector<TPictureJob> jobs = JobsOf(request, folder);
    // Each picture's line, written by its task; read only once ready says
    // the picture was refused or the pool reported its task ended.
    std::vector<TPictureResult> results(jobs.size());
    std::vector<bool> ready(jobs.size(), false);
    TProgressBar bar(err, request.ShowProgress, qsizetype(jobs.size()));
    qsizetype done = 0;
    bar.Show(done);
    bool allWritten = true;
    bool reportFailed = false; // said once: the pictures go on without it
    // The report takes the pictures in the order they end.
    auto ended = [&](std::size_t id) {
        ready[id] = true;
        ++done;
        if (!report || reportFailed)
            return;
        const TPictureResult& result = results[id];
        using TStatus = TPictureResult::TStatus;
        const QString failure = report->Add(
            {jobs[id].Picture, jobs[id].CsvShown,
             result.Status == TStatus::Written   ? QStringLiteral("written")
             : result.Status == TStatus::Skipped ? QStringLiteral("skipped")
                                                 : QStringLiteral("failed"),
             result.Status == TStatus::Written ? std::optional(result.Points) : std::nullopt,
             result.Error, result.Seconds});
        if (!failure.isEmpty()) {
            reportFailed = true;
            allWritten = false;
            bar.Clear();
            err << OneLine(QStringLiteral("mirelda: ") + failure) << Qt::endl;
        }
    };
    std::size_t printed = 0;
    // Lines come in the order of the arguments: each as soon as it and every
    // one before it are done.
    auto printReady = [&] {
        while (printed < results.size() && ready[printed]) {
            bar.Clear();
            out << OneLine(results[printed].Line) << Qt::endl;
            allWritten = allWritten && results[printed].Status != TPictureResult::TStatus::Failed;
            ++printed;
        }
        bar.Show(done);
    };

    // Pictures start in the order given, each once its memory fits: a big
    // one waits for the ones before it to end rather than be overtaken for
    // ever by small ones. Nothing running means the whole budget is free,
    // and every picture bigger than that was refused: the next one always
    // starts, so the run never stalls.
    TBudgetedPool pool(request.Threads, request.MemoryBudget);
    std::size_t next = 0;
    std::optional<TPlan> waiting; // of the picture next, which did not fit yet
    while (printed < jobs.size()) {
        while (next < jobs.size()) {
            if (!waiting)
                waiting = PlanOf(recipe, jobs[next], pool.Budget());
            if (waiting->Settled) {
                results[next] = std::move(*waiting->Settled);
                ended(next);
            } else if (pool.Fits(waiting->Bytes)) {
                pool.StartWithTail(next, waiting->Bytes, TaskOf(recipe, jobs, results, next));
            } else {
                break;
            }
            waiting.reset();
            ++next;
        }
        printReady();
        if (pool.Running())
            for (const std::size_t id : pool.WaitForEnded())
                ended(id);
    }
    bar.Clear();
    return allWritten ? kExtractAllWritten : kExtractSomeFailed;
}
