// The work file: works read back exactly as saved, and damaged files refused with their reason.
#include "calib/number_text.h"
#include "every_field_work.h"
#include "gui_test_support.h"
#include "picture/picture_loader.h"
#include "table/point_table_model.h"
#include "table/table_text.h"
#include "ui/shared_bytes_qt.h"
#include "work/work_document.h"
#include "workfile/work_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace {

// The works of roundTrip's rows, which QTest data cannot hold themselves.
std::vector<TWork>& Works() {
    // The static vector outlives the data function that fills it: a row carries only an index, and
    // roundTrip looks the work up after roundTrip_data has returned.
    static std::vector<TWork> works;
    return works;
}

// A small picture, so that the picture bytes are real ones.
QByteArray SmallPicture() {
    // The 7 x 5 size differs on purpose from the 640 x 480 area of the works, so an area read back
    // as 640 x 480 cannot have come from these picture bytes.
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(0xFF20A040);
    return PngOf(image);
}

// A work calibrated on a 640 x 480 area with origin (100, 400), X axis to
// (500, 400 + tiltX), Y axis to (100 + tiltY, 0), in ckcPontos.
TWork CalibratedWork(TCalibChoices choices, int tiltX = 0, int tiltY = 0) {
    static const QImage area = [] {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
    TWork w;
    w.AreaWidth = area.width();
    w.AreaHeight = area.height();
    w.Source = TPictureSource{TPictureSource::TKind::File, "/tmp/chart.png", 0, {}};
    w.PicturePath = "/tmp/chart.png";
    w.Choices = choices;
    TAxisCalib& x = w.Calib.AxisX;
    x.Origin = {100, 400};
    x.AxisPt = {500, 400 + tiltX};
    x.RefPt1 = {150, 400};
    // The second reference point takes the whole tilt at x = 450. With tiltX 37 it is (450, 437),
    // while the line from the origin to AxisPt passes y = 432.375 there, so it lies slightly off
    // the axis.
    x.RefPt2 = {450, 400 + tiltX};
    // A logarithmic axis needs positive reference values, so it gets 1 and 1000, three decades
    // over 300 pixels. The linear one gets 2 and 9.5, or 0.025 per pixel.
    x.RefVal1 = choices.EscX == TScaleKind::Logarithmic ? 1.0 : 2.0;
    x.RefVal2 = choices.EscX == TScaleKind::Logarithmic ? 1000.0 : 9.5;
    x.RefAtOrigin = false;
    TAxisCalib& y = w.Calib.AxisY;
    y.Origin = {100, 400};
    y.AxisPt = {100 + tiltY, 0};
    y.RefPt1 = {100, 350};
    // Integer division: tiltY -25 gives -12 and so x = 88, and tiltY 7 gives 3 and so x = 103.
    y.RefPt2 = {100 + tiltY / 2, 60};
    y.RefVal1 = choices.EscY == TScaleKind::Logarithmic ? 0.01 : -3.25;
    y.RefVal2 = choices.EscY == TScaleKind::Logarithmic ? 100.0 : 71.0;
    y.RefAtOrigin = false;
    // The fit is computed from the reference points and values above, so it comes after them. A
    // caller that changes a reference value afterwards and wants a matching slope and intercept
    // has to call CalcScales again.
    w.Calib.CalcScales(choices);
    w.Calib.DecX = 3;
    w.Calib.DecY = -1;
    w.ClickCond = ckcPontos;
    // The 40 points run from about (120, 390.33) to (476.57, 73.46), all inside the area. Sevenths
    // and thirds have no exact binary form, so a coordinate written with too few digits would read
    // back with other bits.
    for (int i = 0; i < 40; ++i)
        w.Curves[0].Points.AddXY(120 + 9 * i + i / 7.0, 390 - 8.125 * i + 1.0 / 3.0);
    return w;
}

// Three curves, renamed, each with points of its own; the second is active
// and has a scan of its own.
TWork ThreeCurveWork() {
    TWork w = CalibratedWork(TCalibChoices{});
    w.Curves[0].Name = "Subida";
    TCurve second;
    // The quotes in the name have to be escaped in JSON, and the accent of the third curve's name
    // has to survive the encoding.
    second.Name = "Descida, \"2\"";
    second.Colour = 0x00009FE6;
    second.Points.AddXY(200.5, 100.25);
    second.Points.AddXY(210, 90);
    second.ColorRange.SetColorA(0x00000080);
    second.HasLastScan = true;
    second.LastScanRect = {100, 50, 300, 200};
    TCurve third;
    third.Name = "Média";
    third.Colour = 0x00E9B456;
    third.Points.AddXY(50, 60);
    w.Curves.push_back(second);
    w.Curves.push_back(third);
    // The index counts from 0, so 1 is "Descida".
    w.ActiveCurve = 1;
    return w;
}

// Every field a work file keeps, compared bit for bit.
void ExpectSameWork(const TWork& a, const TWork& b) {
    // Comparing the bits tells -0.0 from 0.0 and notices a change in the last digit; QCOMPARE on
    // two doubles is a fuzzy comparison and would let both kinds of small difference through more
    // easily.
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    QCOMPARE(int(b.Source.Kind), int(a.Source.Kind));
    QCOMPARE(b.Source.Path, a.Source.Path);
    QCOMPARE(b.Source.Page, a.Source.Page);
    QCOMPARE(bits(b.Source.Region.Left), bits(a.Source.Region.Left));
    QCOMPARE(bits(b.Source.Region.Top), bits(a.Source.Region.Top));
    QCOMPARE(bits(b.Source.Region.Right), bits(a.Source.Region.Right));
    QCOMPARE(bits(b.Source.Region.Bottom), bits(a.Source.Region.Bottom));
    QCOMPARE(b.PicturePath, a.PicturePath);
    // The calibration is compared together with the choices that give it its meaning. The decimals
    // are checked on their own below.
    QVERIFY(SameBits(ReadOutBasisOf(a.Calib, a.Choices), ReadOutBasisOf(b.Calib, b.Choices)));
    QCOMPARE(b.Calib.DecX, a.Calib.DecX);
    QCOMPARE(b.Calib.DecY, a.Calib.DecY);
    QCOMPARE(int(b.ClickCond), int(a.ClickCond));
    QCOMPARE(b.EraseChosen, a.EraseChosen);
    // QCOMPARE returns from this function when it fails, so the loop below does not index b past
    // its end. It leaves only this helper: the calling test goes on, though it is already marked
    // as failed.
    QCOMPARE(b.Curves.size(), a.Curves.size());
    QCOMPARE(b.ActiveCurve, a.ActiveCurve);
    for (std::size_t c = 0; c < a.Curves.size(); ++c) {
        const TCurve& ca = a.Curves[c];
        const TCurve& cb = b.Curves[c];
        QCOMPARE(cb.Name, ca.Name);
        // The same guard for the points: the counts must agree before the points are read by
        // index.
        QCOMPARE(cb.Points.Count(), ca.Points.Count());
        for (int i = 0; i < ca.Points.Count(); ++i) {
            QCOMPARE(bits(cb.Points[i].X), bits(ca.Points[i].X));
            QCOMPARE(bits(cb.Points[i].Y), bits(ca.Points[i].Y));
        }
        QCOMPARE(cb.Colour, ca.Colour);
        QCOMPARE(cb.ColorRange.ColorA(), ca.ColorRange.ColorA());
        QCOMPARE(cb.ColorRange.ColorB(), ca.ColorRange.ColorB());
        QCOMPARE(cb.SpacingX, ca.SpacingX);
        QCOMPARE(cb.SpacingY, ca.SpacingY);
        QVERIFY(cb.ScanOptions == ca.ScanOptions);
        QCOMPARE(cb.HasLastScan, ca.HasLastScan);
        // The rectangle is compared only where a scan was made; without one the two works need
        // only agree that there was none.
        if (ca.HasLastScan)
            QVERIFY(cb.LastScanRect == ca.LastScanRect);
    }
    QCOMPARE(b.ClrAxes, a.ClrAxes);
    QCOMPARE(b.WidthAxes, a.WidthAxes);
    QCOMPARE(b.WidthPts, a.WidthPts);
    QCOMPARE(b.SizePts, a.SizePts);
    QCOMPARE(b.Mensagens, a.Mensagens);
}

// The table's text file of the work's points, as "&Gerar Tabela" makes it;
// the error's text where the calibration cannot convert them.
QByteArray TableText(TWork w) {
    TPointList values;
    try {
        w.Calib.ConvertPoints(w.Curves[0].Points, values, w.Choices);
    } catch (const std::exception& e) {
        // A failed conversion becomes the result, so two works that fail for the same reason still
        // compare equal in roundTrip, and one that fails alone does not.
        return e.what();
    }
    TPointTableModel model(values, ",", nullptr);
    return FileBytes(model);
}

TSavedWork RoundTrip(const TWork& w, const QByteArray& picture = SmallPicture()) {
    // The name stands for no file on disk, as the bytes are passed directly. It is the name the
    // error messages quote, and the refusal tests look for it there.
    return ReadWorkFile(WorkFileBytes(w, picture), "teste.mirelda");
}

// The work restored in a document, on a blank picture of its area.
void RestoreOnBlank(TWorkDocument& doc, const TWork& work) {
    // The picture must have the size of the work's area, so the blank one is made from the work
    // itself rather than from the small picture in the file.
    QImage blank(work.AreaWidth, work.AreaHeight, QImage::Format_RGB32);
    blank.fill(Qt::white);
    doc.Restore(work, PixelsOf(blank), PixelsOf(blank));
}

QString ReadError(const QByteArray& bytes, const TWorkFileLimits& limits = {}) {
    try {
        // The result is dropped, as only the refusal matters here. Another kind of exception is
        // not caught and fails the test that called.
        ReadWorkFile(bytes, "teste.mirelda", limits);
    } catch (const TWorkFileError& e) {
        return QString::fromUtf8(e.what());
    }
    // An empty text means that the file was accepted. The test of the picture limit relies on this
    // for the size that still fits.
    return QString();
}

// The file's JSON with one field (a dotted path) replaced, or removed when
// value is undefined.
QByteArray WithField(const QByteArray& file, const QString& path, const QJsonValue& value) {
    // Objects taken out of QJsonObject are copies, so each level returns its changed copy and the
    // caller puts it back. For "calibration.x.slope" the calls handle "calibration", then "x",
    // then "slope", which alone gets the value. It is a std::function because the lambda calls
    // itself.
    std::function<QJsonObject(QJsonObject, QStringList)> set = [&](QJsonObject o,
                                                                   QStringList keys) {
        const QString key = keys.takeFirst();
        if (!keys.isEmpty())
            o[key] = set(o[key].toObject(), keys);
        else if (value.isUndefined())
            o.remove(key);
        else
            o[key] = value;
        return o;
    };
    const QJsonObject top = QJsonDocument::fromJson(file).object();
    // QJsonDocument writes the keys sorted and the text indented, so a file made here also differs
    // in layout from what WorkFileBytes writes. The rows that expect a message about one field
    // therefore need a reader that accepts keys in another order.
    return QJsonDocument(set(top, path.split('.'))).toJson();
}

// A field of the file's JSON, by its dotted path.
QJsonValue Field(const QByteArray& file, const QString& path) {
    // A key that is absent gives an undefined value rather than an error, so a mistyped path shows
    // up only in what the caller does with it.
    QJsonValue v = QJsonDocument::fromJson(file).object();
    for (const QString& key : path.split('.'))
        v = v.toObject().value(key);
    return v;
}

} // namespace

// Qt Test runs the private slots as tests, and calls a slot ending in _data first to supply the
// rows of the one it is named after. The class is declared in a .cpp file, so the moc output is
// included at the end.
class WorkFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void everyFieldReadsBack();
    void curvesInTheFile();
    void everyClickConditionReadsBack();
    void doublesReadBackBitForBit();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void aPictureOverTheLimitIsRefused();
    void aFileOverTheLimitIsRefusedBeforeParsing();
    void aPictureOverTheLimitIsRefusedFromTheFile();
    void workFilesAreToldFromPictures();
};

void WorkFileTest::roundTrip_data() {
    // The column holds the work's index in Works(). Each block must therefore push its work before
    // adding its row; the first four rows give the index as a literal and depend on staying in
    // this order.
    QTest::addColumn<int>("kind");
    const TCalibChoices linear;
    const TCalibChoices logBoth{TScaleKind::Logarithmic, false, TScaleKind::Logarithmic, false};
    const TCalibChoices noCrossing{TScaleKind::Linear, false, TScaleKind::Linear, false};
    std::vector<TWork>& works = Works();
    // Emptied first, so that the literal indexes 0 to 3 hold even when the rows are made again in
    // the same process.
    works.clear();

    works.push_back(CalibratedWork(linear));
    QTest::newRow("linear axes, clicked points") << 0;

    {
        TWork w = CalibratedWork(logBoth);
        w.ClickCond = ckcPtsClr;
        w.Curves[0].SpacingX = "3";
        w.Curves[0].SpacingY = "4";
        w.Curves[0].ScanOptions.LineCentres = true;
        w.Curves[0].HasLastScan = true;
        w.Curves[0].LastScanRect = {110, 20, 600, 395};
        w.Curves[0].ColorRange.SetColorA(0x102030);
        w.Curves[0].ColorRange.SetColorB(0xF0E0D0);
        works.push_back(w);
        QTest::newRow("log axes, line centres after a scan") << 1;
    }
    {
        // These tilts put the end of the X axis at (500, 437) and that of the Y axis at (75, 0),
        // so neither axis is parallel to the picture's edges.
        TWork w = CalibratedWork(noCrossing, 37, -25);
        w.ClickCond = ckcApagar;
        w.EraseChosen = true;
        w.Curves[0].ScanOptions = TScanOptions{false, true, 30};
        w.Source = TPictureSource{TPictureSource::TKind::PdfPage, "/docs/relatório.pdf", 3,
                                  TRegion{0.125, 0.2, 0.875, 0.9}};
        w.PicturePath = "/docs/relatório.pdf (página 3)";
        works.push_back(w);
        QTest::newRow("oblique axes, markers, a PDF page's region") << 2;
    }
    {
        TWork w = CalibratedWork(linear, -3, 4);
        // Values typed with a comma, as a comma locale's user types them.
        w.Calib.AxisX.RefVal1 = StrToFloat("0,1", ",");
        w.Calib.AxisX.RefVal2 = StrToFloat("7,30000000000001", ",");
        // The values changed after CalibratedWork had made its fit. Without this second fit the
        // slope and intercept would belong to the old values, which the reader refuses, as the row
        // "intercept off the fit" shows.
        w.Calib.CalcScales(w.Choices);
        w.Curves[0].SpacingX = "2,5";
        // The spacing is kept as the text that was typed, so its blanks, like the comma above,
        // must come back unchanged.
        w.Curves[0].SpacingY = " 7 ";
        w.Source = TPictureSource{TPictureSource::TKind::Clipboard, "", 0,
                                  TRegion{1.0 / 3.0, 0.0, 0.7000000000000001, 2.0 / 3.0}};
        w.PicturePath = "Área de transferência";
        w.ClrAxes = 0x00ABCDEF;
        // The largest width a file may hold: the row "width past a byte" has 256 refused.
        w.WidthAxes = 255;
        w.Curves[0].Colour = 1;
        w.WidthPts = 0;
        w.SizePts = 9;
        w.Mensagens = false;
        works.push_back(w);
        QTest::newRow("pasted and cropped, comma decimals typed") << 3;
    }
    // What the steps leave besides a fit of the current choices.
    {
        TWork w = CalibratedWork(noCrossing);
        w.ClickCond = ckcApagar;
        w.Choices.EscX = TScaleKind::Logarithmic; // chosen while erasing: no refit
        TWorkDocument doc;
        RestoreOnBlank(doc, w);
        doc.ScaleChosen(TAxisKind::X);
        // The document's work is saved, not w, so the row holds exactly what the step left: a
        // logarithmic choice beside a fit made for the linear scale.
        works.push_back(doc.Work());
        QTest::newRow("a scale chosen while erasing") << int(works.size() - 1);
    }
    {
        TWork w = CalibratedWork(noCrossing);
        w.Calib.AxisX.RefVal1 = -2.0; // no logarithm
        // The linear fit with -2 succeeds and stays in the work. Only then is the logarithmic
        // scale chosen, so the refit that ScaleChosen attempts is the one that throws.
        w.Calib.CalcScales(w.Choices);
        w.Choices.EscX = TScaleKind::Logarithmic;
        TWorkDocument doc;
        RestoreOnBlank(doc, w);
        QVERIFY_THROWS_EXCEPTION(std::exception, doc.ScaleChosen(TAxisKind::X));
        // The failure leaves the document picking points, so the work saved next pairs that state
        // with a calibration that could not be refitted.
        QCOMPARE(int(doc.ClickCond()), int(ckcPontos));
        works.push_back(doc.Work());
        QTest::newRow("a refit of X that failed") << int(works.size() - 1);
    }
    {
        TWork w = CalibratedWork(noCrossing);
        // The same steps for the other axis: -3 is fitted as linear first, and the logarithmic
        // refit then fails on Y.
        w.Calib.AxisY.RefVal1 = -3.0;
        w.Calib.CalcScales(w.Choices);
        w.Choices.EscY = TScaleKind::Logarithmic;
        TWorkDocument doc;
        RestoreOnBlank(doc, w);
        QVERIFY_THROWS_EXCEPTION(std::exception, doc.ScaleChosen(TAxisKind::Y));
        works.push_back(doc.Work());
        QTest::newRow("a refit of Y that failed, X fitted") << int(works.size() - 1);
    }
    {
        // Clicked twice on one pixel: no X axis, and the calibration goes on
        // until its fit fails. The fit is still the earlier picture's.
        TWork w = CalibratedWork(linear);
        // Moved after the fit and with no new call to CalcScales, so slope and intercept stay
        // those of the earlier points.
        w.Calib.AxisX.AxisPt = w.Calib.AxisX.Origin;
        w.ClickCond = ckcEscalaY;
        works.push_back(w);
        QTest::newRow("calibrating, the X axis point on the origin") << int(works.size() - 1);
    }
    {
        // The origin clicked anew: the Y axis still starts at the old one.
        TWork w = CalibratedWork(linear, 5, 7);
        w.Calib.AxisX.Origin = {3, 4};
        // The condition matters: the two axes may start at different origins while the calibration
        // is under way, whereas the row "Y axis from elsewhere" has such a difference refused in a
        // work that is picking points.
        w.ClickCond = ckcEixoX2;
        works.push_back(w);
        QTest::newRow("calibrating, a new origin") << int(works.size() - 1);
    }
    {
        TWork w = CalibratedWork(linear);
        // The valid range is half open: x from 0 to below 640 and y from 0 to below 480. This
        // point is 1/32 of a pixel inside the right edge and the next one is the corner at 0; the
        // refusal rows try x = 640 and y = -0.001.
        w.Curves[0].Points.AddXY(639.96875, 479.5);
        w.Curves[0].Points.AddXY(0.0, 0.0);
        works.push_back(w);
        QTest::newRow("centres at the area's last pixels") << int(works.size() - 1);
    }
    works.push_back(ThreeCurveWork());
    QTest::newRow("three curves, the second active") << int(works.size() - 1);
}

void WorkFileTest::roundTrip() {
    QFETCH(int, kind);
    const TWork& saved = Works()[kind];
    const QByteArray picture = SmallPicture();
    const TSavedWork read = RoundTrip(saved, picture);
    ExpectSameWork(saved, read.Work);
    // The picture is kept as the bytes of its file, so it must come back identical, not merely as
    // the same image encoded again.
    QCOMPARE(ByteArrayOf(read.Work.SourceBytes), picture);
    // ExpectSameWork leaves the area out, so it is checked here. The stored picture is 7 x 5, so
    // these numbers can only be the work's own.
    QCOMPARE(read.Work.AreaWidth, 640);
    QCOMPARE(read.Work.AreaHeight, 480);
    // The table follows the points, derived when the work is restored; the
    // value itself holds no pixels.
    TWorkDocument restored;
    RestoreOnBlank(restored, read.Work);
    QCOMPARE(restored.TableEnabled(), read.Work.PointPagesEnabled());
    QCOMPARE(TableText(read.Work), TableText(saved));
}

// A work with every field away from its default reads back equal, whole,
// and is restored in a document equal again.
void WorkFileTest::everyFieldReadsBack() {
    const TWork work = EveryFieldWork();
    const TSavedWork read = ReadWorkFile(WorkFileBytes(work), "teste.mirelda");
    // Uses the work's own equality instead of ExpectSameWork, so a field that this operator
    // compares is covered here even if the helper was not extended for it.
    QVERIFY(read.Work == work);
    TWorkDocument restored;
    RestoreOnBlank(restored, read.Work);
    // Restoring must not alter the work either: what the document hands back equals what was put
    // in.
    QVERIFY(restored.Work() == work);
}

// A work of one curve named as a new work's is written as before works had
// curves (only the version differs), and a file of format 1 opens as one
// curve; several curves are read back byte for byte.
void WorkFileTest::curvesInTheFile() {
    // Puts the picture into the work itself, because WorkFileBytes is called without one in this
    // test and the works are then compared whole.
    const auto withPicture = [](TWork w) {
        w.SourceBytes = SharedBytesOf(SmallPicture());
        return w;
    };
    const TWork one = withPicture(CalibratedWork(TCalibChoices{}));
    const QByteArray oneBytes = WorkFileBytes(one);
    QVERIFY(!oneBytes.contains("\"curves\""));
    QVERIFY(!oneBytes.contains("\"activeCurve\""));
    // Pins the order of the first keys and the compact layout. The replacement below searches for
    // this exact text, and a replace that finds nothing would leave the file at version 2 without
    // a word.
    QVERIFY(oneBytes.startsWith("{\"format\":\"mirelda\",\"version\":2,"));

    QByteArray formatOne = oneBytes;
    formatOne.replace("\"version\":2,", "\"version\":1,");
    QVERIFY(ReadWorkFile(formatOne, "teste.mirelda").Work == one);
    // Format 1 had no curves: a key of that name in it is no curve.
    const QByteArray threeBytes = WorkFileBytes(withPicture(ThreeCurveWork()));
    QByteArray oldWithCurves = threeBytes;
    oldWithCurves.replace("\"version\":2,", "\"version\":1,");
    const TWork old = ReadWorkFile(oldWithCurves, "teste.mirelda").Work;
    // Three curves were written, yet under version 1 the "curves" key is passed over and the work
    // gets a single curve with the default name.
    QCOMPARE(old.Curves.size(), std::size_t{1});
    QCOMPARE(old.Curves[0].Name, std::string("Curva 1"));
    QCOMPARE(old.ActiveCurve, 0);

    const TWork three = ReadWorkFile(threeBytes, "teste.mirelda").Work;
    QVERIFY(three == withPicture(ThreeCurveWork()));
    // Writing what was read gives the same bytes again, so opening and saving a work repeatedly
    // does not change its file.
    QCOMPARE(WorkFileBytes(three), threeBytes);
    // Renaming the only curve is kept too.
    TWork renamed = one;
    // With a name of its own, the single curve no longer meets the condition for leaving the
    // curves out, so the name has to reach the file.
    renamed.Curves[0].Name = "Tensão";
    QVERIFY(ReadWorkFile(WorkFileBytes(renamed), "teste.mirelda").Work == renamed);
}

void WorkFileTest::everyClickConditionReadsBack() {
    // Walks the enumeration by number, so it relies on the values from ckcNone to ckcPtsClr having
    // no gaps. A condition added after ckcPtsClr is tested only if this end moves with it.
    for (int c = ckcNone; c <= ckcPtsClr; ++c) {
        TWork w = CalibratedWork(TCalibChoices{});
        w.ClickCond = TClickCondition(c);
        QCOMPARE(int(RoundTrip(w).Work.ClickCond), c);
    }
}

void WorkFileTest::doublesReadBackBitForBit() {
    // Random bit patterns cover subnormals, huge and tiny values; a typed
    // reference value can be any finite one, and the fit gives what it gives
    // (slope 1 and intercept 0 where it fails).
    std::mt19937_64 random(20261216);
    // Chosen edge cases come before the random ones: a zero with a sign, the smallest and the
    // largest magnitude, and decimals that are not exact in binary. The last is 2^53 + 1, which a
    // double cannot hold and which becomes 9007199254740992.
    std::vector<double> values{-0.0,
                               0.0,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::max(),
                               0.1,
                               1e23,
                               9007199254740993.0};
    while (values.size() < 2000) {
        const double v = std::bit_cast<double>(random());
        // Patterns with all exponent bits set are infinities or NaN. They are skipped, since a
        // reference value must be finite: an infinite one is among the damaged files.
        if (std::isfinite(v))
            values.push_back(v);
    }
    TWork w = CalibratedWork(TCalibChoices{});
    // Takes the values in pairs, one for each axis, so 2000 values make 1000 works. The test i + 1
    // < size keeps the second of a pair in range.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        w.Calib.AxisX.RefVal1 = values[i];
        w.Calib.AxisY.RefVal1 = values[i + 1];
        try {
            w.Calib.CalcScales(w.Choices);
        } catch (const std::exception&) {
            // Left as a refit that failed while picking leaves it.
        }
        const TSavedWork read = RoundTrip(w);
        // In each pair a is the axis read back and b the one saved. Slope and intercept are
        // compared as bits too, which also works for values that do not equal themselves, such as
        // NaN.
        for (auto [a, b] : {std::pair{read.Work.Calib.AxisX, w.Calib.AxisX},
                            std::pair{read.Work.Calib.AxisY, w.Calib.AxisY}}) {
            QCOMPARE(std::bit_cast<std::uint64_t>(a.RefVal1),
                     std::bit_cast<std::uint64_t>(b.RefVal1));
            QCOMPARE(std::bit_cast<std::uint64_t>(a.Slope), std::bit_cast<std::uint64_t>(b.Slope));
            QCOMPARE(std::bit_cast<std::uint64_t>(a.Intercept),
                     std::bit_cast<std::uint64_t>(b.Intercept));
        }
    }
}

void WorkFileTest::damagedFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // A sound file from which most rows are made by changing one thing, so that the refusal can be
    // put down to that change.
    const QByteArray good = WorkFileBytes(CalibratedWork(TCalibChoices{}), SmallPicture());
    const QString damaged =
        QStringLiteral("O arquivo de trabalho \"teste.mirelda\" está danificado: ");
    const QString limits = QStringLiteral("está fora dos limites");
    const QString type = QStringLiteral("não é do tipo esperado");
    // The message is only a part of the text expected, since the test looks for it with contains.
    // The short ones, such as limits, do not say which field was refused.
    auto row = [](const char* name, const QByteArray& file, const QString& message) {
        QTest::newRow(name) << file << message;
    };
    row("cut short", good.left(good.size() / 2), damaged);
    row("not JSON", "GIF89a....", damaged);
    row("empty", "", damaged);
    // Valid JSON, but not an object: it is reported as no work at all, not as a damaged one.
    row("an array", "[1,2]", "Este arquivo, \"teste.mirelda\", não é um trabalho do Mirelda.");
    row("another format", WithField(good, "format", "planilha"),
        "Este arquivo, \"teste.mirelda\", não é um trabalho do Mirelda.");
    // The rows about curves need a file of their own, because a work with one curve of the default
    // name is written without the "curves" key.
    const QByteArray curves = WorkFileBytes(ThreeCurveWork(), SmallPicture());
    const QJsonArray list = Field(curves, "curves").toArray();
    // Changes a copy of the list, so the rows do not affect each other. Assigning an undefined
    // value removes the key, which is how the row "a curve with no points" leaves out "points".
    auto withCurve = [&](int index, const QString& key, const QJsonValue& value) {
        QJsonArray changed = list;
        QJsonObject curve = changed[index].toObject();
        curve[key] = value;
        changed[index] = curve;
        return WithField(curves, "curves", changed);
    };
    row("a curve's name twice", withCurve(2, "name", "Subida"), limits);
    row("a curve with no name", withCurve(1, "name", " "), limits);
    // In an area 480 high the last row is 479, so y = 480 is the first value outside, while x = 50
    // is valid.
    row("a curve's point outside", withCurve(2, "points", QJsonArray{50, 480}), limits);
    row("a curve with no points", withCurve(2, "points", QJsonValue::Undefined),
        "falta \"curves[2].points\"");
    row("no curves", WithField(curves, "curves", QJsonArray{}), limits);
    // Three curves have the indexes 0 to 2, so 3 is the first that names none.
    row("the active curve is none", WithField(curves, "activeCurve", 3), limits);
    // The writer produces version 2, so 3 is the first newer format. It gets a message of its own,
    // not the one for damage.
    row("newer version", WithField(good, "version", 3),
        "foi salvo por uma versão mais nova do Mirelda (formato 3)");
    row("version as text", WithField(good, "version", "1"), type);
    row("fractional version", WithField(good, "version", 1.5), type);
    row("no calibration", WithField(good, "calibration", QJsonValue::Undefined),
        "falta \"calibration\"");
    row("no origin", WithField(good, "calibration.y.origin", QJsonValue::Undefined),
        "falta \"calibration.y.origin\"");
    row("origin of one number", WithField(good, "calibration.x.origin", QJsonArray{1}), type);
    row("slope as a word", WithField(good, "calibration.x.slope", "abc"), type);
    row("decimals absurd", WithField(good, "calibration.decX", 1e6), limits);
    row("area too wide", WithField(good, "area.width", 20001), limits);
    row("area empty", WithField(good, "area.height", 0), limits);
    row("condition unknown", WithField(good, "clickCondition", 12), limits);
    row("width past a byte", WithField(good, "appearance.axesWidth", 256), limits);
    // 0x1000000 is 2^24, the first number that no longer fits in 24 bits.
    row("colour past 24 bits", WithField(good, "colourScan.colourA", 0x1000000), limits);
    row("scale unknown", WithField(good, "choices.scaleX", "cúbica"), limits);
    row("odd point list", WithField(good, "points", QJsonArray{1, 2, 3}), type);
    row("point as text", WithField(good, "points", QJsonArray{1, "2"}), type);
    row("point far away", WithField(good, "points", QJsonArray{1, 1e300}), limits);
    // A region holds left, top, right and bottom as fractions of the picture. Here left 0.6 lies
    // beyond right 0.5; the next row goes past 1.
    row("region inverted", WithField(good, "source.region", QJsonArray{0.6, 0, 0.5, 1}), limits);
    row("region past the picture", WithField(good, "source.region", QJsonArray{0, 0, 1.5, 1}),
        limits);
    row("source unknown", WithField(good, "source.kind", "scanner"), limits);
    // The kind is changed first, so that page 0 is judged as a PDF's page. For a picture file or a
    // pasted one, 0 is the valid value.
    row("PDF page 0", WithField(WithField(good, "source.kind", "pdfPage"), "source.page", 0),
        limits);
    row("spacing too long", WithField(good, "colourScan.spacingX", QString(101, '9')), limits);
    row("negative marker size", WithField(good, "colourScan.minMarkerPixels", -1), limits);
    row("last scan of three", WithField(good, "lastScan", QJsonArray{1, 2, 3}), type);
    row("picture not base64", WithField(good, "picture", "@@@@"), damaged);
    row("picture empty", WithField(good, "picture", ""), damaged);
    // What the program never saves.
    row("reference value infinite",
        WithField(good, "calibration.x.refValue1", "bits:fff0000000000000"),
        "o valor de \"calibration.x.refValue1\" está fora dos limites");
    // std::nextafter moves the intercept by a single step of the double, the smallest change
    // possible, and it is still refused: the stored fit must match the computed one to the last
    // bit.
    row("intercept off the fit",
        WithField(good, "calibration.x.intercept",
                  std::nextafter(Field(good, "calibration.x.intercept").toDouble(), 1e9)),
        "\"calibration.x.slope\" e \"calibration.x.intercept\" não são os do ajuste");
    // The X axis keeps its origin at (100, 400), so a single pixel of difference is enough.
    row("Y axis from elsewhere", WithField(good, "calibration.y.origin", QJsonArray{100, 401}),
        "\"calibration.y.origin\" difere de \"calibration.x.origin\"");
    row("point on the area's right edge", WithField(good, "points", QJsonArray{640, 1}),
        "o valor de \"points\" está fora dos limites");
    row("point just above the area", WithField(good, "points", QJsonArray{1, -0.001}),
        "o valor de \"points\" está fora dos limites");
    row("page of a picture file", WithField(good, "source.page", 3),
        "o valor de \"source.page\" está fora dos limites");
    QByteArray escapedTwice = good;
    escapedTwice.replace("\"eraseChosen\":", "\"\\u0065raseChosen\":true,\"eraseChosen\":");
    row("a key twice, once escaped", escapedTwice, "\"eraseChosen\" aparece mais de uma vez");
    // The 65 arrays stand inside the top object and so pass 64 levels. The key "zz" is not one the
    // program writes, so the depth counts even in a part that holds no field of the work.
    QByteArray deep = good;
    deep.replace("\"messages\":",
                 "\"zz\":" + QByteArray(65, '[') + QByteArray(65, ']') + ",\"messages\":");
    row("nested too deep", deep, "mais de 64 níveis");
}

void WorkFileTest::damagedFilesAreRefused() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    // A file accepted by mistake gives an empty text, which contains none of the messages, so the
    // row fails as it should.
    const QString error = ReadError(file);
    QVERIFY2(error.contains(message), qPrintable(error));
}

void WorkFileTest::aPictureOverTheLimitIsRefused() {
    const TWorkFileLimits limits{1000, 100};
    const TWork w = CalibratedWork(TCalibChoices{});
    QCOMPARE(ReadError(WorkFileBytes(w, QByteArray(1000, 'p')), limits), QString());
    // Base64 turns each started group of 3 bytes into 4 characters: 1000, 1001 and 1002 bytes all
    // take 334 groups, or 1336 characters. 1003 bytes is the first size with a longer text, 1340.
    QVERIFY(ReadError(WorkFileBytes(w, QByteArray(1003, 'p')), limits)
                .startsWith("A figura guardada no arquivo de trabalho \"teste.mirelda\" passa de"));
}

void WorkFileTest::aFileOverTheLimitIsRefusedBeforeParsing() {
    const TWorkFileLimits limits{1000, 10};
    // Whitespace past the limit: a file that would parse, refused by its size.
    const QByteArray file = WorkFileBytes(CalibratedWork(TCalibChoices{}), "p") +
                            QByteArray(MaxWorkFileBytes(limits), ' ');
    QVERIFY(ReadError(file, limits).startsWith("O arquivo de trabalho \"teste.mirelda\" passa de"));
    // The default limit leaves room for the largest picture file in base64.
    QVERIFY(MaxWorkFileBytes() > (qint64(1) << 30) / 3 * 4);
}

// A file within the size of a work file whose picture's text alone passes
// the limit: refused in the file's name, from a walk that stops there.
void WorkFileTest::aPictureOverTheLimitIsRefusedFromTheFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("enorme.mirelda");
    const QByteArray good = WorkFileBytes(CalibratedWork(TCalibChoices{}), SmallPicture());
    {
        // The block closes the file, and so writes out what is buffered, before its size is taken
        // and it is read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The 11 is the length of the searched text, "picture":" with its quotes, so the cut falls
        // just inside the opening quote and all that follows belongs to the picture's text.
        file.write(good.left(good.indexOf("\"picture\":\"") + 11));
        // Zeros to 1.5 GB: a hole in the file, no disk taken.
        QVERIFY(file.resize(qint64(1500) << 20));
    }
    // Makes sure that the file passes the check of its whole size. Otherwise the refusal would
    // come from there and the picture's own limit would go untested.
    QVERIFY(QFileInfo(path).size() < MaxWorkFileBytes());
    try {
        ReadWorkFileAt(path);
        // Reached only if the read did not throw.
        QFAIL("read");
    } catch (const TWorkFileError& e) {
        // The message names the file without its folder, and gives the default limit of 1024 MB.
        QCOMPARE(QString::fromUtf8(e.what()),
                 "A figura guardada no arquivo de trabalho \"enorme.mirelda\" passa de 1024 MB, o "
                 "maior tamanho aceito.");
    }
}

void WorkFileTest::workFilesAreToldFromPictures() {
    const QByteArray file = WorkFileBytes(CalibratedWork(TCalibChoices{}), SmallPicture());
    QVERIFY(LooksLikeWorkFile(file));
    // Blanks before the brace are allowed, and 40 bytes are enough: the start of a file can be
    // judged without reading the rest.
    QVERIFY(LooksLikeWorkFile(" \r\n\t" + file.left(40)));
    // Blanks around the colons and commas do not matter, nor does the object being cut off before
    // its closing brace.
    QVERIFY(LooksLikeWorkFile("{ \"format\" : \"mirelda\" , \"version\": 1"));
    QVERIFY(!LooksLikeWorkFile(SmallPicture()));
    QVERIFY(!LooksLikeWorkFile("{\"format\":\"planilha\"}"));
    // The format has to be the first key. A file with the same keys in another order is not
    // recognised here, though it is valid JSON.
    QVERIFY(!LooksLikeWorkFile("{\"area\":{}, \"format\":\"mirelda\"}"));
    QVERIFY(!LooksLikeWorkFile(""));
}

// The guiless main makes a QCoreApplication, so the tests run without a display. QImage works
// under it, but widgets and QPixmap would not.
QTEST_GUILESS_MAIN(WorkFileTest)
#include "work_file_test.moc"
