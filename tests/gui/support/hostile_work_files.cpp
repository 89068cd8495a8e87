/*
 * Builds a table of damaged or extreme work files, each derived from one good file that the caller
 * supplies. A row holds a name, a function that writes its file to a path, and the message
 * fragments that belong to it. Most rows parse the good file, replace fields by dotted path and
 * write it again; others edit the text directly, for things a parsed object cannot express, or
 * stretch the file on disk. The stored-picture rows put specially made bytes in place of the
 * picture.
 */
#include "hostile_work_files.h"

#include "gui_test_support.h"
#include "picture/picture_file.h"
#include "workfile/work_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <random>

namespace {

// Text that does not parse gives an empty object, not an error.
QJsonObject ObjectOf(const QByteArray& file) {
    return QJsonDocument::fromJson(file).object();
}

// The JSON text of a single value.
QByteArray JsonOf(const QJsonValue& value) {
    // A QJsonDocument holds an array or an object, not a bare value, so the value is wrapped and
    // the brackets cut off: 3 becomes "[3]", then "3".
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The file with fields (dotted paths) replaced, its format and version first
// as the program writes them, so that the window takes it for a work file.
QByteArray With(const QByteArray& file, const std::vector<std::pair<QString, QJsonValue>>& fields) {
    // A std::function, because the lambda calls itself. Objects are passed by value, so each level
    // changes its own copy and hands it back to be stored in its parent. For "calibration.x.slope"
    // it goes down through "calibration" and "x" and sets "slope"; a level that is missing on the
    // way is created.
    std::function<QJsonObject(QJsonObject, QStringList, const QJsonValue&)> set =
        [&](QJsonObject o, QStringList keys, const QJsonValue& value) {
            const QString key = keys.takeFirst();
            o[key] = keys.isEmpty() ? value : QJsonValue(set(o[key].toObject(), keys, value));
            return o;
        };
    QJsonObject top = ObjectOf(file);
    for (const auto& [path, value] : fields)
        top = set(top, path.split('.'), value);
    // QJsonObject writes its keys in sorted order, which would put "area" and "calibration" ahead
    // of these two, so they are taken out and written by hand.
    const QJsonValue format = top.take("format");
    const QJsonValue version = top.take("version");
    // mid(1) drops the opening brace of the remaining object, whose fields then follow the comma.
    // At least one other field must remain, or the text would end in ",}".
    return "{\"format\":" + JsonOf(format) + ",\"version\":" + JsonOf(version) + ',' +
           QJsonDocument(top).toJson(QJsonDocument::Compact).mid(1);
}

// A missing key gives an undefined value, and looking further below it stays undefined.
QJsonValue Field(const QByteArray& file, const QString& path) {
    QJsonValue v = ObjectOf(file);
    for (const QString& key : path.split('.'))
        v = v.toObject().value(key);
    return v;
}

QString Base64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray OnePagePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QSizeF(200, 150), QPageSize::Point, "chart"));
    QPainter p(&writer);
    p.fillRect(QRectF(20, 20, 50, 50), Qt::red);
    // Ending the painter finishes the PDF in the buffer; bytes copied before this would be
    // incomplete.
    p.end();
    return bytes;
}

// A JPEG whose data end early: the decoder gives a picture, and says so.
QByteArray CutJpeg() {
    QImage image(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // Keeps the first four fifths, so the end-of-image marker is lost along with the last of the
    // pixel data.
    return bytes.left(bytes.size() * 4 / 5);
}

QByteArray RandomBytes() {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20261216);
    QByteArray bytes(3000, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

// The stored picture replaced, with the source it came from.
QByteArray WithPicture(const QByteArray& good, const QByteArray& picture, const char* kind,
                       int page, const QJsonArray& region = {0, 0, 1, 1}) {
    // Kind, page and region change along with the bytes, so the source describes the new picture
    // and not the one in good.
    return With(good, {{"picture", Base64(picture)},
                       {"source.kind", kind},
                       {"source.page", page},
                       {"source.region", region}});
}

// The opening of the good file, and zeros up to size bytes: a file of any
// size that costs no disk (the zeros are a hole) and no time to make.
void WriteSparse(const QString& path, const QByteArray& opening, qint64 size) {
    // The file is written and closed before it is resized. size must not be below the opening's
    // length, or the opening would be cut.
    WriteBytes(path, opening);
    QFile file(path);
    if (!file.resize(size))
        qFatal("cannot resize %s", qPrintable(path));
}

using TWrite = std::function<void(const QByteArray&, const QString&)>;

// A row whose hostile file is good changed by change.
TWrite Changed(std::function<QByteArray(const QByteArray&)> change) {
    // change is captured by value because the returned function outlives this call.
    return
        [change](const QByteArray& good, const QString& path) { WriteBytes(path, change(good)); };
}

} // namespace

const std::vector<THostileWork>& HostileWorks() {
    const QString outOfLimits = QStringLiteral("está fora dos limites");
    const QString notTheFit = QStringLiteral("não são os do ajuste pelos pontos de referência");
    const QString stored = QStringLiteral("A figura guardada no trabalho");
    // Built on the first call and kept until exit, so callers may hold the reference. Rows do not
    // depend on each other: each starts from the good file it is given.
    static const std::vector<THostileWork> works{
        {"damaged JSON",
         Changed([](const QByteArray& good) { return good.left(good.size() / 2); }),
         {"está danificado: o texto deixa de ser JSON válido no byte"}},
        {"not a work: it opens like one, then names another format",
         Changed([](const QByteArray& good) {
             // Edited as text, since a QJsonObject keeps one value per key. The genuine format
             // stays first and "planilha" comes second. replace works in place, hence the copy.
             QByteArray file = good;
             return file.replace("\"version\":", "\"format\":\"planilha\",\"version\":");
         }),
         {"não é um trabalho do Mirelda"}},
        {"newer version",
         Changed([](const QByteArray& good) {
             return With(good, {{"version", 3}});
         }),
         {"foi salvo por uma versão mais nova do Mirelda (formato 3)"}},
        {"too big",
         [](const QByteArray& good, const QString& path) {
             // One byte over the limit, the smallest size that exceeds it.
             WriteSparse(path, good, MaxWorkFileBytes() + 1);
         },
         {QStringLiteral("passa de %1 MB").arg(Megabytes(MaxWorkFileBytes()))}},
        {"slope NaN",
         Changed([](const QByteArray& good) {
             // JSON has no NaN or infinity, so the double's bits go in as a string: an exponent of
             // all ones is NaN with a nonzero fraction, as here, and infinity with a zero one, as
             // in the next row.
             return With(good, {{"calibration.x.slope", "bits:7ff8000000000000"}});
         }),
         {"\"calibration.x.slope\"", outOfLimits}},
        {"slope +Inf",
         Changed([](const QByteArray& good) {
             return With(good, {{"calibration.y.slope", "bits:7ff0000000000000"}});
         }),
         {"\"calibration.y.slope\"", outOfLimits}},
        {"slope 1e308",
         Changed([](const QByteArray& good) {
             // Still finite, as a double reaches about 1.8e308, so this row expects the message
             // about the fit and not the one about limits.
             return With(good, {{"calibration.y.slope", 1e308}});
         }),
         {"\"calibration.y.slope\"", notTheFit}},
        {"X axis point on the origin",
         Changed([](const QByteArray& good) {
             // Copying the good file's own origin makes the two points coincide whatever chart it
             // was made from.
             return With(good, {{"calibration.x.axisPoint", Field(good, "calibration.x.origin")}});
         }),
         {"\"calibration.x.axisPoint\"", "não definem dois eixos"}},
        {"point outside the area",
         Changed([](const QByteArray& good) {
             // Columns run from 0 to width - 1, so x = width is the first one outside.
             return With(good, {{"points", QJsonArray{Field(good, "area.width"), 10}}});
         }),
         {"\"points\"", outOfLimits}},
        {"points at +-1e9",
         Changed([](const QByteArray& good) {
             return With(good, {{"points", QJsonArray{1e9, -1e9}}});
         }),
         {"\"points\"", outOfLimits}},
        {"duplicate key",
         Changed([](const QByteArray& good) {
             // The search text has no space after the colon, so it matches only compact JSON.
             QByteArray file = good;
             return file.replace("\"calibration\":{", "\"calibration\":{\"decY\":7,");
         }),
         {"\"calibration.decY\" aparece mais de uma vez"}},
        {"stored picture of random bytes",
         Changed(
             [](const QByteArray& good) { return WithPicture(good, RandomBytes(), "file", 0); }),
         {stored, "não contém uma imagem"}},
        {"stored PDF of one page asked for page 9",
         Changed(
             [](const QByteArray& good) { return WithPicture(good, OnePagePdf(), "pdfPage", 9); }),
         {stored, "não tem a página 9"}},
        {"stored PDF region too small",
         Changed([](const QByteArray& good) {
             // The corners lie 1e-9 of the page apart, far less than a pixel on a page of 200 x
             // 150 points.
             return WithPicture(good, OnePagePdf(), "pdfPage", 1,
                                {0.5, 0.5, 0.5 + 1e-9, 0.5 + 1e-9});
         }),
         {stored, "pequena demais"}},
        {"stored JPEG cut short",
         Changed([](const QByteArray& good) { return WithPicture(good, CutJpeg(), "file", 0); }),
         {stored, "está danificada ou incompleta"}},
        {"stored PNG of 30000 x 30000",
         Changed([](const QByteArray& good) {
             // The header claims 900 million pixels while the file itself stays tiny.
             return WithPicture(good, PngClaiming(30000, 30000), "file", 0);
         }),
         {stored, "30000 × 30000 pixels"}},
    };
    return works;
}
