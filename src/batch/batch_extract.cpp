// Extracting many pictures with one work: every picture on its own core, lines in argument order.
#include "batch/batch_extract.h"

#include "calib/number_text.h"
#include "colorscan/scan_refine.h"
#include "picture/pdf_loader.h"
#include "picture/picture_file.h"
#include "picture/picture_loader.h"
#include "table/point_table_model.h"
#include "table/table_csv.h"
#include "table/table_text.h"
#include "workfile/stored_picture.h"
#include "workfile/work_file.h"

#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QSemaphore>
#include <QTextStream>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

// What is repeated on every picture, read once from the work.
struct TRecipe {
    TSavedWork Saved;
    std::int32_t SpacingX = 0;
    std::int32_t SpacingY = 0;
};

struct TPictureJob {
    QString Picture;
    QString CsvPath;  // where it is written
    QString CsvShown; // how the line names it
    QString Refusal;  // not empty: the picture is not even read
};

struct TPictureResult {
    bool Written = false;
    QString Line;
};

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// The work read and checked as the window opens it, stored picture
// included: a work the window would refuse is not repeated either. Every
// refusal names the work file.
TRecipe RecipeOf(const QString& workPath) {
    TRecipe recipe{ReadWorkFileAt(workPath)};
    const QString name = ShownFileName(workPath);
    const TWorkDocument& work = recipe.Saved.Work;
    if (!work.PointPagesEnabled() && work.ClickCond != ckcPtsClr)
        Fail(QStringLiteral("O trabalho \"%1\" não tem os eixos calibrados").arg(name));
    if (!work.HasLastScan)
        Fail(QStringLiteral("O trabalho \"%1\" não tem uma busca por cor para repetir").arg(name));
    // Read as the window reads them when a rectangle is released.
    auto spacing = [&](const std::string& text) {
        try {
            return StrToInt(text);
        } catch (const std::invalid_argument&) {
            Fail(QStringLiteral("O espaçamento \"%1\" do trabalho \"%2\" não é um número inteiro")
                     .arg(QString::fromStdString(text), name));
        }
    };
    recipe.SpacingX = spacing(work.SpacingX);
    recipe.SpacingY = spacing(work.SpacingY);
    // The window asks before it opens a damaged picture; here nobody can be
    // asked.
    const TLoadedPicture stored = StoredPicture(recipe.Saved, name);
    if (!stored.Damage.isEmpty())
        Fail(StoredPictureDamage(name, stored.Damage));
    return recipe;
}

// The picture as the work's picture area showed its own: stretched to the
// area, only the work's region of it. A region is cut from the original, as
// the window cuts it, so that nothing is stretched twice.
QImage PictureFor(const TSavedWork& saved, const QString& path) {
    if (IsPdfFile(path))
        Fail(QStringLiteral("documentos PDF não são lidos com --extract; "
                            "salve a página como figura"));
    const QSize area(saved.AreaWidth, saved.AreaHeight);
    TLoadedPicture loaded = LoadPictureStretched(path, area);
    // The window asks before it opens a damaged picture; here nobody can be
    // asked, and a table from half a picture would pass for a whole one.
    if (!loaded.Damage.isEmpty())
        Fail(QStringLiteral("a figura está danificada: %1").arg(loaded.Damage));
    const TRegion& region = saved.Work.Source.Region;
    if (region.IsWhole())
        return loaded.Picture;
    return StretchedRegion(loaded.Original, region, area);
}

// The points of the work's last scan on picture, in axis values ordered by x,
// as the table first shows them.
TPointList ValuesOf(const TRecipe& recipe, const QImage& picture) {
    const TWorkDocument& work = recipe.Saved.Work;
    TPointList pixels;
    ScanRectangle(PixelsOf(picture).View, work.ColorRange, work.ScanOptions, work.LastScanRect,
                  pixels, recipe.SpacingX, recipe.SpacingY);
    TCalibration calib = work.Calib; // the decimals are the conversion's own
    TPointList values;
    // Line and marker centres lie between pixels; MakeTable's conversion.
    calib.ConvertPointsAsTheyAre(pixels, values, work.Choices);
    values.SortX();
    return values;
}

TPictureResult Extract(const TRecipe& recipe, const TPictureJob& job) {
    if (!job.Refusal.isEmpty())
        return {false, QStringLiteral("%1: erro: %2").arg(job.Picture, job.Refusal)};
    try {
        const TPointList values = ValuesOf(recipe, PictureFor(recipe.Saved, job.Picture));
        // The separator of the CSV, whatever the user's locale.
        const TPointTableModel table(values, ".", nullptr);
        WriteFileSafely(job.CsvPath, CsvBytes(table, TCsvStyle::Comma));
        const QString count = values.Count() == 1 ? QStringLiteral("1 ponto")
                                                  : QStringLiteral("%1 pontos").arg(values.Count());
        return {true, QStringLiteral("%1: %2 -> %3").arg(job.Picture, count, job.CsvShown)};
    } catch (const std::exception& e) {
        return {false,
                QStringLiteral("%1: erro: %2").arg(job.Picture, QString::fromUtf8(e.what()))};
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
            job.Refusal = QStringLiteral("%1 já é o resultado de %2; renomeie uma das figuras")
                              .arg(job.CsvShown, other.value());
        else
            taken.insert(job.CsvPath, picture);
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

int RunExtract(const TExtractRequest& request, QTextStream& out, QTextStream& err) {
    TRecipe recipe;
    try {
        recipe = RecipeOf(request.WorkPath);
    } catch (const std::exception& e) {
        // The message names the work file.
        err << "mirelda: " << QString::fromUtf8(e.what()) << Qt::endl;
        return kExtractUnusable;
    }
    const QString folderPath =
        request.OutputFolder.isEmpty() ? QDir::currentPath() : request.OutputFolder;
    QDir folder(folderPath);
    if (!QDir().mkpath(folderPath) || !folder.exists()) {
        err << "mirelda: "
            << QStringLiteral("não foi possível criar a pasta \"%1\"").arg(folderPath) << Qt::endl;
        return kExtractUnusable;
    }

    const std::vector<TPictureJob> jobs = JobsOf(request, folder);
    QThreadPool pool;
    if (request.Threads > 0)
        pool.setMaxThreadCount(request.Threads);
    QSemaphore finished;
    std::vector<QFuture<TPictureResult>> results;
    results.reserve(jobs.size());
    for (const TPictureJob& job : jobs)
        results.push_back(QtConcurrent::run(&pool, [&recipe, &job, &finished] {
            TPictureResult result = Extract(recipe, job);
            finished.release();
            return result;
        }));

    // Lines come in the order of the arguments: each as soon as it and every
    // one before it are done.
    TProgressBar bar(err, request.ShowProgress, qsizetype(jobs.size()));
    bar.Show(0);
    bool allWritten = true;
    std::size_t printed = 0;
    auto printReady = [&](bool wait) {
        while (printed < results.size() && (wait || results[printed].isFinished())) {
            const TPictureResult result = results[printed].result();
            bar.Clear();
            out << result.Line << Qt::endl;
            allWritten = allWritten && result.Written;
            ++printed;
        }
    };
    for (std::size_t done = 1; done <= jobs.size(); ++done) {
        finished.acquire();
        printReady(false);
        bar.Show(qsizetype(done));
    }
    printReady(true);
    bar.Clear();
    return allWritten ? kExtractAllWritten : kExtractSomeFailed;
}
