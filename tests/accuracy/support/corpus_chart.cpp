/*
 * Reads a folder of charts, each a JSON description beside its picture, and prepares them for
 * comparison with an area of another size. LoadCorpusChart takes a name as CorpusNames gives it
 * and fills the axes, curves and markers. An axis maps between pixels and values before the
 * chart's affine transform, so a picture position goes through Untransformed before ValueAt.
 * StretchToArea resizes the picture and measures what that resize did by sending index pictures
 * through the same call.
 */
#include "corpus_chart.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

double TCorpusAxis::Measure(double value) const {
    return Log ? std::log10(value) : value;
}

double TCorpusAxis::ValueAt(double pixel) const {
    // Interpolates in the axis's own measure, so a log axis is linear in the exponent: with 1 to
    // 1000 over pixels 100 to 400, pixel 200 gives exponent 1 and value 10. PixelMin may be the
    // larger one, as on an axis running upwards, but the two must differ.
    const double m =
        Measure(Min) + (pixel - PixelMin) / (PixelMax - PixelMin) * (Measure(Max) - Measure(Min));
    return Log ? std::pow(10.0, m) : m;
}

QPointF TCorpusChart::Transformed(QPointF p) const {
    const auto& t = Transform;
    return {t[0] * p.x() + t[1] * p.y() + t[2], t[3] * p.x() + t[4] * p.y() + t[5]};
}

QPointF TCorpusChart::Untransformed(QPointF p) const {
    const auto& t = Transform;
    // The inverse exists only for a nonzero determinant. The shift comes off first because
    // Transformed adds it last.
    const double det = t[0] * t[4] - t[1] * t[3];
    const double x = p.x() - t[2];
    const double y = p.y() - t[5];
    return {(t[4] * x - t[1] * y) / det, (-t[3] * x + t[0] * y) / det};
}

QString CorpusFolder() {
    return QStringLiteral(MIRELDA_CORPUS_DIR);
}

QStringList CorpusNames() {
    QStringList names;
    // Dropping the five characters of ".json" leaves the name to which LoadCorpusChart adds the
    // extension again.
    for (const QString& file : QDir(CorpusFolder()).entryList({"*.json"}, QDir::Files, QDir::Name))
        names << file.chopped(5);
    return names;
}

namespace {

TCorpusAxis AxisOf(const QJsonObject& o) {
    TCorpusAxis axis;
    axis.Log = o["scale"].toString() == "log";
    axis.Min = o["min"].toDouble();
    axis.Max = o["max"].toDouble();
    axis.PixelMin = o["pixel_min"].toDouble();
    axis.PixelMax = o["pixel_max"].toDouble();
    for (const QJsonValue& t : o["ticks"].toArray()) {
        const QJsonObject tick = t.toObject();
        axis.Ticks.push_back({tick["value"].toDouble(),
                              {tick["x"].toDouble(), tick["y"].toDouble()},
                              tick["label"].toString()});
    }
    return axis;
}

} // namespace

namespace {

std::vector<TCorpusPlace> PlacesOf(const QJsonArray& points) {
    std::vector<TCorpusPlace> places;
    for (const QJsonValue& p : points)
        places.push_back({p.toArray()[0].toDouble(), p.toArray()[1].toDouble()});
    return places;
}

} // namespace

std::optional<TCorpusChart> LoadCorpusChart(const QString& name) {
    QFile file(CorpusFolder() + "/" + name + ".json");
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    TCorpusChart chart;
    chart.Name = name;
    chart.Family = o["family"].toString();
    chart.Picture = QImage(CorpusFolder() + "/" + o["picture"].toString());
    if (chart.Picture.isNull())
        return std::nullopt;
    chart.Picture = chart.Picture.convertToFormat(QImage::Format_RGB32);
    // All six numbers must be in the file: an absent one reads as 0 and replaces the identity
    // default.
    const QJsonArray t = o["transform"].toArray();
    for (int i = 0; i < 6; ++i)
        chart.Transform[i] = t[i].toDouble();
    const QJsonObject box = o["plot_box"].toObject();
    chart.PlotBox = QRectF(QPointF(box["left"].toDouble(), box["top"].toDouble()),
                           QPointF(box["right"].toDouble(), box["bottom"].toDouble()));
    chart.X = AxisOf(o["axes"].toObject()["x"].toObject());
    chart.Y = AxisOf(o["axes"].toObject()["y"].toObject());
    chart.JpegQuality = o["jpeg_quality"].toInt();
    for (const QJsonValue& c : o["curves"].toArray())
        chart.Curves.push_back({QColor(c["color"].toString()), PlacesOf(c["points"].toArray())});
    for (const QJsonValue& m : o["markers"].toArray())
        chart.Markers.push_back({QColor(m["color"].toString()), PlacesOf(m["centres"].toArray()),
                                 m["size"].toDouble()});
    return chart;
}

namespace {

// A picture whose every pixel names its own column (or row).
QImage IndexPicture(int width, int height, bool columns) {
    // The index sits in the low 24 bits under an opaque alpha, so StretchToArea masks with
    // 0xFFFFFF to get it back.
    QImage index(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(index.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | static_cast<QRgb>(columns ? x : y);
    }
    return index;
}

// Least squares of area centre against source centre over the pixels taken.
void Fit(const std::vector<int>& taken, double& scale, double& offset) {
    double n = 0, s = 0, a = 0, ss = 0, sa = 0;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const double source = taken[i] + 0.5;
        const double area = static_cast<double>(i) + 0.5;
        n += 1;
        s += source;
        a += area;
        ss += source * source;
        sa += source * area;
    }
    // Sources {0, 0, 1, 1}, a doubling, give sums n = 4, s = 4, a = 8, ss = 5, sa = 10, hence
    // scale 8 / 4 = 2 and offset 0. At least two different source pixels are needed, or the
    // divisor is 0.
    scale = (n * sa - s * a) / (n * ss - s * s);
    offset = (a - scale * s) / n;
}

} // namespace

QImage StretchedLikeTheProgram(const QImage& picture, int areaWidth, int areaHeight) {
    // As the picture loader stretches: nearest pixel, the aspect ignored.
    if (picture.size() == QSize(areaWidth, areaHeight))
        return picture.copy();
    // The fast mode copies whole pixels; a smooth one would blend neighbours and turn the numbers
    // of IndexPicture into meaningless mixtures.
    return picture.scaled(areaWidth, areaHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TStretched StretchToArea(const QImage& picture, int areaWidth, int areaHeight) {
    TStretched out;
    out.Area = StretchedLikeTheProgram(picture, areaWidth, areaHeight);
    for (const bool columns : {true, false}) {
        const QImage taken = StretchedLikeTheProgram(
            IndexPicture(picture.width(), picture.height(), columns), areaWidth, areaHeight);
        std::vector<int> indices;
        // One line through the middle is enough, since the column taken does not depend on the
        // row, nor the row on the column.
        if (columns)
            for (int x = 0; x < areaWidth; ++x)
                indices.push_back(static_cast<int>(taken.pixel(x, areaHeight / 2) & 0xFFFFFF));
        else
            for (int y = 0; y < areaHeight; ++y)
                indices.push_back(static_cast<int>(taken.pixel(areaWidth / 2, y) & 0xFFFFFF));
        Fit(indices, columns ? out.ScaleX : out.ScaleY, columns ? out.OffsetX : out.OffsetY);
    }
    return out;
}
