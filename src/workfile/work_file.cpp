// The work file: writing a work as JSON and reading it back with every value checked.
#include "workfile/work_file.h"

#include "picture/pdf_loader.h"
#include "picture/picture_file.h"
#include "ui/shared_bytes_qt.h"
#include "ui/system_reason.h"
#include "work/calibration_fault.h"
#include "work/curve_naming.h"
#include "work/field_count.h"
#include "workfile/work_file_scan.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <bit>
#include <cerrno>
#include <cmath>
#include <limits>

namespace {

const char* const kFormatName = "mirelda";
// 2: several curves ("curves", "activeCurve"); a work of one curve named as
// a new work's is written exactly as in 1, but for the version.
constexpr int kFormatVersion = 2;

// The picture area and the text fields are bounded so that a damaged file
// cannot ask for absurd amounts of memory once the work is shown.
constexpr qint64 kMaxAreaSide = 20000;
constexpr qsizetype kMaxSpacingChars = 100;
constexpr qsizetype kMaxPathChars = 32768;
// Beyond these the decimals come from no real calibration, and the read-out
// would spend seconds on its powers of ten.
constexpr qint64 kMaxDecimals = 5000;
// The longest a point is written: two numbers of 24 characters, a comma each.
constexpr qint64 kMaxPointChars = 2 * 25;
// Everything but the picture and the points, with generous room.
constexpr qint64 kRestOfFileBytes = qint64(1) << 20;

qint64 Base64Length(qint64 bytes) {
    return 4 * ((bytes + 2) / 3);
}

// ---- writing ----

// A double as a JSON number when it reads back the same; otherwise (not
// finite, or -0, which a JSON reader takes for the integer 0) as the text of
// its 64 bits, which only a typed reference value can need.
QJsonValue DoubleValue(double v) {
    if (std::isfinite(v) && !(v == 0.0 && std::signbit(v)))
        return QJsonValue(v);
    const auto bits = std::bit_cast<std::uint64_t>(v);
    return QJsonValue(QStringLiteral("bits:%1").arg(bits, 16, 16, QLatin1Char('0')));
}

QJsonArray PointValue(TPoint p) {
    return QJsonArray{qint64(p.X), qint64(p.Y)};
}

QJsonArray RectValue(const TRect& r) {
    return QJsonArray{qint64(r.Left), qint64(r.Top), qint64(r.Right), qint64(r.Bottom)};
}

QJsonObject AxisValue(const TAxisCalib& a) {
    return QJsonObject{
        {"origin", PointValue(a.Origin)},        {"axisPoint", PointValue(a.AxisPt)},
        {"refPoint1", PointValue(a.RefPt1)},     {"refPoint2", PointValue(a.RefPt2)},
        {"refValue1", DoubleValue(a.RefVal1)},   {"refValue2", DoubleValue(a.RefVal2)},
        {"refAtOrigin", a.RefAtOrigin},          {"slope", DoubleValue(a.Slope)},
        {"intercept", DoubleValue(a.Intercept)},
    };
}

QString ScaleName(TScaleKind kind) {
    return kind == TScaleKind::Logarithmic ? QStringLiteral("log") : QStringLiteral("linear");
}

QString KindName(TPictureSource::TKind kind) {
    switch (kind) {
    case TPictureSource::TKind::File:
        return QStringLiteral("file");
    case TPictureSource::TKind::PdfPage:
        return QStringLiteral("pdfPage");
    case TPictureSource::TKind::Clipboard:
        return QStringLiteral("clipboard");
    case TPictureSource::TKind::None:
        break;
    }
    return QStringLiteral("none");
}

QJsonArray PointsValue(const TPointList& points) {
    QJsonArray flat;
    for (const TPointClass& p : points) {
        flat.append(p.X);
        flat.append(p.Y);
    }
    return flat;
}

// A curve's colour scan; the first curve's is the work's "colourScan".
QJsonObject ColourScanValue(const TCurve& curve) {
    return QJsonObject{{"colourA", qint64(curve.ColorRange.ColorA())},
                       {"colourB", qint64(curve.ColorRange.ColorB())},
                       {"spacingX", QString::fromStdString(curve.SpacingX)},
                       {"spacingY", QString::fromStdString(curve.SpacingY)},
                       {"lineCentres", curve.ScanOptions.LineCentres},
                       {"markers", curve.ScanOptions.Markers},
                       {"minMarkerPixels", qint64(curve.ScanOptions.MinMarkerPixels)}};
}

QJsonValue LastScanValue(const TCurve& curve) {
    return curve.HasLastScan ? QJsonValue(RectValue(curve.LastScanRect)) : QJsonValue();
}

// Whether the curves are a new work's one curve, written in the places it
// had before works had several.
bool OneCurveAsEver(const TWork& work) {
    return work.Curves.size() == 1 && work.Curves.front().Name == kFirstCurveName;
}

// "curves": every curve in order; the first holds only its name, its points,
// colour and scan being the work's own "points", "appearance.pointsColour",
// "colourScan" and "lastScan".
QJsonArray CurvesValue(const TWork& work) {
    QJsonArray curves{QJsonObject{{"name", QString::fromStdString(work.Curves.front().Name)}}};
    for (std::size_t i = 1; i < work.Curves.size(); ++i) {
        const TCurve& curve = work.Curves[i];
        curves.append(QJsonObject{{"name", QString::fromStdString(curve.Name)},
                                  {"colour", qint64(curve.Colour)},
                                  {"points", PointsValue(curve.Points)},
                                  {"colourScan", ColourScanValue(curve)},
                                  {"lastScan", LastScanValue(curve)}});
    }
    return curves;
}

// ---- reading ----

// Why the file being read is damaged; ReadWorkFile says it with the file's name.
struct TDamage {
    QString Why;
};

[[noreturn]] void Damaged(const QString& why) {
    throw TDamage{why};
}

[[noreturn]] void OutOfLimits(const QString& field) {
    Damaged(QCoreApplication::translate("TWorkFile", "o valor de \"%1\" está fora dos limites")
                .arg(field));
}

// A JSON object being read, with the path of its fields for messages.
class TFields {
public:
    TFields(QJsonObject object, QString path)
        : object_(std::move(object)), path_(std::move(path)) {}

    QString Name(const QString& key) const { return path_.isEmpty() ? key : path_ + '.' + key; }

    QJsonValue Get(const QString& key) const {
        const QJsonValue v = object_.value(key);
        if (v.isUndefined())
            Damaged(QCoreApplication::translate("TWorkFile", "falta \"%1\"").arg(Name(key)));
        return v;
    }

    bool Has(const QString& key) const { return object_.contains(key); }

    [[noreturn]] void WrongType(const QString& key) const {
        Damaged(QCoreApplication::translate("TWorkFile", "\"%1\" não é do tipo esperado")
                    .arg(Name(key)));
    }

    TFields Object(const QString& key) const {
        const QJsonValue v = Get(key);
        if (!v.isObject())
            WrongType(key);
        return TFields(v.toObject(), Name(key));
    }

    QJsonArray Array(const QString& key, qsizetype size = -1) const {
        const QJsonValue v = Get(key);
        if (!v.isArray() || (size >= 0 && v.toArray().size() != size))
            WrongType(key);
        return v.toArray();
    }

    bool Bool(const QString& key) const {
        const QJsonValue v = Get(key);
        if (!v.isBool())
            WrongType(key);
        return v.toBool();
    }

    QString String(const QString& key, qsizetype maxChars) const {
        const QJsonValue v = Get(key);
        if (!v.isString())
            WrongType(key);
        QString s = v.toString();
        if (s.size() > maxChars)
            OutOfLimits(Name(key));
        return s;
    }

    qint64 Integer(const QString& key, qint64 lo, qint64 hi) const {
        return IntegerOf(Get(key), Name(key), lo, hi);
    }

    // A finite double: typed values are, and so is what is computed from them.
    double Double(const QString& key) const {
        const double d = AnyDouble(key);
        if (!std::isfinite(d))
            OutOfLimits(Name(key));
        return d;
    }

    TPoint Point(const QString& key) const {
        const QJsonArray a = Array(key, 2);
        return TPoint{Int32Of(a[0], key), Int32Of(a[1], key)};
    }

    TRect Rect(const QString& key) const {
        const QJsonArray a = Array(key, 4);
        return TRect{Int32Of(a[0], key), Int32Of(a[1], key), Int32Of(a[2], key),
                     Int32Of(a[3], key)};
    }

    static qint64 IntegerOf(const QJsonValue& v, const QString& name, qint64 lo, qint64 hi) {
        if (!v.isDouble())
            Damaged(QCoreApplication::translate("TWorkFile", "\"%1\" não é do tipo esperado")
                        .arg(name));
        const double d = v.toDouble();
        if (!(d >= double(lo) && d <= double(hi)))
            OutOfLimits(name);
        if (d != std::floor(d))
            Damaged(QCoreApplication::translate("TWorkFile", "\"%1\" não é do tipo esperado")
                        .arg(name));
        return static_cast<qint64>(d);
    }

private:
    double AnyDouble(const QString& key) const {
        const QJsonValue v = Get(key);
        if (v.isDouble())
            return v.toDouble();
        // The text of the 64 bits that DoubleValue writes for what JSON lacks.
        if (v.isString()) {
            const QString s = v.toString();
            bool ok = false;
            const qulonglong bits = s.mid(5).toULongLong(&ok, 16);
            if (s.startsWith(QLatin1String("bits:")) && s.size() == 21 && ok)
                return std::bit_cast<double>(std::uint64_t{bits});
        }
        WrongType(key);
    }

    std::int32_t Int32Of(const QJsonValue& v, const QString& key) const {
        return static_cast<std::int32_t>(IntegerOf(v, Name(key),
                                                   std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
    }

    QJsonObject object_;
    QString path_;
};

TAxisCalib ReadAxis(const TFields& f) {
    TAxisCalib a;
    a.Origin = f.Point("origin");
    a.AxisPt = f.Point("axisPoint");
    a.RefPt1 = f.Point("refPoint1");
    a.RefPt2 = f.Point("refPoint2");
    a.RefVal1 = f.Double("refValue1");
    a.RefVal2 = f.Double("refValue2");
    a.RefAtOrigin = f.Bool("refAtOrigin");
    a.Slope = f.Double("slope");
    a.Intercept = f.Double("intercept");
    return a;
}

TScaleKind ReadScale(const TFields& f, const QString& key) {
    const QString name = f.String(key, 16);
    if (name == QLatin1String("linear"))
        return TScaleKind::Linear;
    if (name == QLatin1String("log"))
        return TScaleKind::Logarithmic;
    OutOfLimits(f.Name(key));
}

TPictureSource::TKind ReadKind(const TFields& f) {
    const QString name = f.String("kind", 16);
    for (auto kind : {TPictureSource::TKind::File, TPictureSource::TKind::PdfPage,
                      TPictureSource::TKind::Clipboard})
        if (name == KindName(kind))
            return kind;
    OutOfLimits(f.Name("kind"));
}

TPictureSource ReadSource(const TFields& f) {
    TPictureSource s;
    s.Kind = ReadKind(f);
    s.Path = f.String("path", kMaxPathChars).toStdString();
    s.Page = static_cast<std::int32_t>(f.Integer("page", 0, kMaxPdfPages));
    // Pages are counted from 1, and only a PDF has them.
    if ((s.Kind == TPictureSource::TKind::PdfPage) != (s.Page >= 1))
        OutOfLimits(f.Name("page"));
    const QJsonArray r = f.Array("region", 4);
    double v[4];
    for (int i = 0; i < 4; ++i) {
        if (!r[i].isDouble())
            f.WrongType("region");
        v[i] = r[i].toDouble();
        if (!(v[i] >= 0.0 && v[i] <= 1.0))
            OutOfLimits(f.Name("region"));
    }
    if (!(v[0] < v[2] && v[1] < v[3]))
        OutOfLimits(f.Name("region"));
    s.Region = TRegion{v[0], v[1], v[2], v[3]};
    return s;
}

// The points picked, erased or scanned: pixels of the picture area, whole
// where clicked, fractional where a line or marker centre lies between
// pixels, and never outside the area.
void ReadPoints(const TFields& f, std::int32_t& pointsLeft, std::int32_t width, std::int32_t height,
                TPointList& points) {
    const QJsonArray flat = f.Array("points");
    if (flat.size() % 2 != 0)
        f.WrongType("points");
    if (flat.size() / 2 > pointsLeft)
        OutOfLimits(f.Name("points"));
    pointsLeft -= static_cast<std::int32_t>(flat.size() / 2);
    for (qsizetype i = 0; i < flat.size(); i += 2) {
        const QJsonValue x = flat[i];
        const QJsonValue y = flat[i + 1];
        if (!x.isDouble() || !y.isDouble())
            f.WrongType("points");
        const double px = x.toDouble();
        const double py = y.toDouble();
        if (!(px >= 0.0 && px < width && py >= 0.0 && py < height))
            OutOfLimits(f.Name("points"));
        points.AddXY(px, py);
    }
}

[[noreturn]] void PictureTooBig(const QString& name, qint64 maxBytes) {
    throw TWorkFileError(
        QCoreApplication::translate("TWorkFile",
                                    "A figura guardada no arquivo de trabalho \"%1\" passa de "
                                    "%2 MB, o maior tamanho aceito.")
            .arg(name, Megabytes(maxBytes))
            .toStdString());
}

// The work's calibration as its steps leave it in its click condition (see
// CalibrationFault).
void CheckCalibration(const TWork& w) {
    const TCalibFault fault = CalibrationFault(w);
    switch (fault) {
    case TCalibFault::None:
        return;
    case TCalibFault::OriginsDiffer:
        Damaged(QCoreApplication::translate(
            "TWorkFile", "\"calibration.y.origin\" difere de \"calibration.x.origin\""));
    case TCalibFault::NoAxes:
        Damaged(QCoreApplication::translate(
            "TWorkFile", "\"calibration.x.axisPoint\" e \"calibration.y.axisPoint\" não "
                         "definem dois eixos a partir da origem"));
    case TCalibFault::FitX:
    case TCalibFault::FitY: {
        const QString axis = fault == TCalibFault::FitX ? "x" : "y";
        Damaged(QCoreApplication::translate(
                    "TWorkFile", "\"calibration.%1.slope\" e \"calibration.%1.intercept\" não são "
                                 "os do ajuste pelos pontos de referência do eixo %1")
                    .arg(axis));
    }
    }
}

TSharedBytes ReadPicture(const TFields& f, const QString& name, qint64 maxBytes) {
    const QJsonValue v = f.Get("picture");
    if (!v.isString())
        f.WrongType("picture");
    // The length of the text bounds the decoded bytes: no decoding, and no
    // memory taken, for a picture that is too big anyway.
    const QString text = v.toString();
    if (text.size() > Base64Length(maxBytes))
        PictureTooBig(name, maxBytes);
    const auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || text.isEmpty())
        Damaged(QCoreApplication::translate("TWorkFile", "a figura guardada não pode ser lida"));
    if (decoded.decoded.size() > maxBytes)
        OutOfLimits(f.Name("picture"));
    return SharedBytesOf(decoded.decoded);
}

// The reader and the writer below handle every field of the work; a field
// added to TWork stops the build here until both do.
static_assert(FieldCount<TWork>() == 16,
              "a field of TWork is not read or written by the work file");

// A curve's colour scan, from f's "colourScan" and "lastScan".
void ReadCurveScan(const TFields& f, TCurve& curve) {
    const TFields scan = f.Object("colourScan");
    curve.ColorRange.SetColorA(static_cast<TColor>(scan.Integer("colourA", 0, 0xFFFFFF)));
    curve.ColorRange.SetColorB(static_cast<TColor>(scan.Integer("colourB", 0, 0xFFFFFF)));
    curve.SpacingX = scan.String("spacingX", kMaxSpacingChars).toStdString();
    curve.SpacingY = scan.String("spacingY", kMaxSpacingChars).toStdString();
    curve.ScanOptions.LineCentres = scan.Bool("lineCentres");
    curve.ScanOptions.Markers = scan.Bool("markers");
    curve.ScanOptions.MinMarkerPixels = static_cast<std::int32_t>(
        scan.Integer("minMarkerPixels", 0, std::numeric_limits<std::int32_t>::max()));
    const QJsonValue last = f.Get("lastScan");
    curve.HasLastScan = !last.isNull();
    if (curve.HasLastScan)
        curve.LastScanRect = f.Rect("lastScan");
}

// A curve's name, refused as the program refuses it when it is typed.
std::string ReadCurveName(const TFields& f, const std::vector<TCurve>& before) {
    const std::string name = f.String("name", 4 * kMaxCurveNameChars).toStdString();
    try {
        CheckCurveName(before, name);
    } catch (const std::invalid_argument&) {
        OutOfLimits(f.Name("name"));
    }
    return name;
}

// "curves" and "activeCurve" (see CurvesValue); the first curve's points,
// colour and scan are read already. Every curve's points count against one
// limit.
void ReadMoreCurves(const TFields& top, TWork& w, std::int32_t& pointsLeft) {
    const QJsonArray curves = top.Array("curves");
    if (curves.isEmpty() || curves.size() > kMaxCurves)
        OutOfLimits(top.Name("curves"));
    for (qsizetype i = 0; i < curves.size(); ++i) {
        const QString key = QStringLiteral("curves[%1]").arg(i);
        if (!curves[i].isObject())
            top.WrongType(key);
        const TFields f(curves[i].toObject(), top.Name(key));
        if (i == 0) {
            w.Curves.front().Name = ReadCurveName(f, {});
            continue;
        }
        TCurve curve;
        curve.Name = ReadCurveName(f, w.Curves);
        curve.Colour = static_cast<TColor>(f.Integer("colour", 0, 0xFFFFFFFF));
        ReadPoints(f, pointsLeft, w.AreaWidth, w.AreaHeight, curve.Points);
        ReadCurveScan(f, curve);
        w.Curves.push_back(std::move(curve));
    }
    w.ActiveCurve = static_cast<std::int32_t>(top.Integer("activeCurve", 0, curves.size() - 1));
}

TSavedWork ReadDocument(const TFields& top, qint64 version, const QString& name,
                        const TWorkFileLimits& limits) {
    TSavedWork saved;
    TWork& w = saved.Work;
    w.Source = ReadSource(top.Object("source"));
    w.PicturePath = top.String("picturePath", kMaxPathChars).toStdString();

    const TFields area = top.Object("area");
    w.AreaWidth = static_cast<std::int32_t>(area.Integer("width", 1, kMaxAreaSide));
    w.AreaHeight = static_cast<std::int32_t>(area.Integer("height", 1, kMaxAreaSide));

    const TFields calib = top.Object("calibration");
    w.Calib.AxisX = ReadAxis(calib.Object("x"));
    w.Calib.AxisY = ReadAxis(calib.Object("y"));
    w.Calib.DecX = static_cast<std::int32_t>(calib.Integer("decX", -kMaxDecimals, kMaxDecimals));
    w.Calib.DecY = static_cast<std::int32_t>(calib.Integer("decY", -kMaxDecimals, kMaxDecimals));

    const TFields choices = top.Object("choices");
    w.Choices.EscX = ReadScale(choices, "scaleX");
    w.Choices.Cy0Sim = choices.Bool("xZeroAtOrigin");
    w.Choices.EscY = ReadScale(choices, "scaleY");
    w.Choices.Cx0Sim = choices.Bool("yZeroAtOrigin");

    w.ClickCond = static_cast<TClickCondition>(top.Integer("clickCondition", ckcNone, ckcPtsClr));
    w.EraseChosen = top.Bool("eraseChosen");
    CheckCalibration(w);
    TCurve& first = w.Curves.front();
    std::int32_t pointsLeft = limits.MaxPoints;
    ReadPoints(top, pointsLeft, w.AreaWidth, w.AreaHeight, first.Points);

    const TFields look = top.Object("appearance");
    w.ClrAxes = static_cast<TColor>(look.Integer("axesColour", 0, 0xFFFFFFFF));
    w.WidthAxes = static_cast<std::uint8_t>(look.Integer("axesWidth", 0, 255));
    first.Colour = static_cast<TColor>(look.Integer("pointsColour", 0, 0xFFFFFFFF));
    w.WidthPts = static_cast<std::uint8_t>(look.Integer("pointsWidth", 0, 255));
    w.SizePts = static_cast<std::uint8_t>(look.Integer("pointsSize", 0, 255));

    ReadCurveScan(top, first);
    if (version >= 2 && top.Has("curves"))
        ReadMoreCurves(top, w, pointsLeft);

    w.Mensagens = top.Bool("messages");
    w.SourceBytes = ReadPicture(top, name, limits.MaxPictureBytes);
    return saved;
}

} // namespace

qint64 MaxWorkFileBytes(const TWorkFileLimits& limits) {
    return Base64Length(limits.MaxPictureBytes) + limits.MaxPoints * kMaxPointChars +
           kRestOfFileBytes;
}

QByteArray WorkFileBytes(const TWork& work) {
    const TRegion& r = work.Source.Region;
    const TCurve& first = work.Curves.front();
    QJsonObject top{
        {"source", QJsonObject{{"kind", KindName(work.Source.Kind)},
                               {"path", QString::fromStdString(work.Source.Path)},
                               {"page", qint64(work.Source.Page)},
                               {"region", QJsonArray{r.Left, r.Top, r.Right, r.Bottom}}}},
        {"picturePath", QString::fromStdString(work.PicturePath)},
        {"area",
         QJsonObject{{"width", qint64(work.AreaWidth)}, {"height", qint64(work.AreaHeight)}}},
        {"calibration", QJsonObject{{"x", AxisValue(work.Calib.AxisX)},
                                    {"y", AxisValue(work.Calib.AxisY)},
                                    {"decX", qint64(work.Calib.DecX)},
                                    {"decY", qint64(work.Calib.DecY)}}},
        {"choices", QJsonObject{{"scaleX", ScaleName(work.Choices.EscX)},
                                {"xZeroAtOrigin", work.Choices.Cy0Sim},
                                {"scaleY", ScaleName(work.Choices.EscY)},
                                {"yZeroAtOrigin", work.Choices.Cx0Sim}}},
        {"clickCondition", qint64(work.ClickCond)},
        {"eraseChosen", work.EraseChosen},
        {"points", PointsValue(first.Points)},
        {"appearance", QJsonObject{{"axesColour", qint64(work.ClrAxes)},
                                   {"axesWidth", qint64(work.WidthAxes)},
                                   {"pointsColour", qint64(first.Colour)},
                                   {"pointsWidth", qint64(work.WidthPts)},
                                   {"pointsSize", qint64(work.SizePts)}}},
        {"colourScan", ColourScanValue(first)},
        {"lastScan", LastScanValue(first)},
        {"messages", work.Mensagens},
        {"picture", QString::fromLatin1(ByteArrayOf(work.SourceBytes).toBase64())},
    };
    if (!OneCurveAsEver(work)) {
        top.insert("curves", CurvesValue(work));
        top.insert("activeCurve", qint64(work.ActiveCurve));
    }
    // The format's name and version come first, whatever the order of the
    // keys after them, so that a work file is told from a picture by its
    // opening bytes (LooksLikeWorkFile).
    const QByteArray body = QJsonDocument(top).toJson(QJsonDocument::Compact);
    return QByteArray("{\"format\":\"") + kFormatName +
           "\",\"version\":" + QByteArray::number(kFormatVersion) + ',' + body.mid(1);
}

TSavedWork ReadWorkFile(const QByteArray& bytes, const QString& name,
                        const TWorkFileLimits& limits) {
    if (bytes.size() > MaxWorkFileBytes(limits))
        throw TWorkFileError(
            QCoreApplication::translate("TWorkFile",
                                        "O arquivo de trabalho \"%1\" passa de %2 MB, o maior "
                                        "tamanho aceito.")
                .arg(name, Megabytes(MaxWorkFileBytes(limits)))
                .toStdString());
    // Before the parser, which would take the whole picture first.
    TWorkFileScan scan(Base64Length(limits.MaxPictureBytes));
    scan.Feed(bytes);
    if (scan.PictureTooLong())
        PictureTooBig(name, limits.MaxPictureBytes);
    try {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            // Qt's own reason is in English; where it stops is what helps.
            Damaged(QCoreApplication::translate("TWorkFile",
                                                "o texto deixa de ser JSON válido no byte %1")
                        .arg(error.offset));
        const QJsonObject object = document.object();
        if (!document.isObject() || object.value("format").toString() != QLatin1String(kFormatName))
            throw TWorkFileError(
                QCoreApplication::translate("TWorkFile",
                                            "Este arquivo, \"%1\", não é um trabalho do Mirelda.")
                    .arg(name)
                    .toStdString());
        const TFields top(object, QString());
        const qint64 version = top.Integer("version", 1, std::numeric_limits<std::int32_t>::max());
        if (version > kFormatVersion)
            throw TWorkFileError(
                QCoreApplication::translate("TWorkFile",
                                            "O arquivo de trabalho \"%1\" foi salvo por uma "
                                            "versão mais nova do Mirelda (formato %2); esta "
                                            "versão lê até o formato %3.")
                    .arg(name, QString::number(version), QString::number(kFormatVersion))
                    .toStdString());
        // What the parser let through: a key written twice, of which it
        // kept the last value, or a structure no work file has.
        if (!scan.Damage().isEmpty())
            Damaged(scan.Damage());
        return ReadDocument(top, version, name, limits);
    } catch (const TDamage& damage) {
        throw TWorkFileError(QCoreApplication::translate(
                                 "TWorkFile", "O arquivo de trabalho \"%1\" está danificado: %2.")
                                 .arg(name, damage.Why)
                                 .toStdString());
    }
}

TSavedWork ReadWorkFileAt(const QString& path) {
    const QString name = ShownFileName(path);
    const QFileInfo info(path);
    auto fail = [&](const QString& why) {
        throw TWorkFileError(
            QCoreApplication::translate("TWorkFile",
                                        "Não foi possível ler o arquivo de trabalho \"%1\": %2")
                .arg(name, why)
                .toStdString());
    };
    if (!info.exists())
        fail(QCoreApplication::translate("TWorkFile", "o arquivo não existe."));
    if (!info.isFile())
        fail(QCoreApplication::translate("TWorkFile", "não é um arquivo comum."));
    if (info.size() > MaxWorkFileBytes())
        fail(QCoreApplication::translate("TWorkFile", "passa de %1 MB, o maior tamanho aceito.")
                 .arg(Megabytes(MaxWorkFileBytes())));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(SystemReason(errno, file.errorString()) + '.');
    {
        // A picture too big is refused from a walk over the file in pieces,
        // before the file is held in memory whole.
        const TWorkFileLimits limits;
        TWorkFileScan scan(Base64Length(limits.MaxPictureBytes));
        QByteArray piece(qsizetype(1) << 20, Qt::Uninitialized);
        while (!scan.Ended()) {
            const qint64 got = file.read(piece.data(), piece.size());
            if (got <= 0)
                break;
            scan.Feed(piece.constData(), got);
        }
        if (scan.PictureTooLong())
            PictureTooBig(name, limits.MaxPictureBytes);
        if (file.error() != QFileDevice::NoError || !file.seek(0))
            fail(SystemReason(errno, file.errorString()) + '.');
    }
    // Never more than the limit, even if the file grew since it was measured.
    const QByteArray bytes = file.read(MaxWorkFileBytes() + 1);
    if (file.error() != QFileDevice::NoError)
        fail(SystemReason(errno, file.errorString()) + '.');
    return ReadWorkFile(bytes, name);
}

bool LooksLikeWorkFile(const QByteArray& bytes) {
    QByteArray opening = bytes.left(1024);
    opening.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    return opening.startsWith(QByteArray("{\"format\":\"") + kFormatName + '"');
}
