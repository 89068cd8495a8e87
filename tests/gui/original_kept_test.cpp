// The original kept only where it shows more than the picture area: the colour scan and the crop
// give what they gave on the original held, for a picture smaller than, as big as, and bigger than
// the area.
#include "gui_test_support.h"

#include "picture/picture_loader.h"
#include "work/region.h"

#include <QAction>
#include <QPainter>

namespace {

QSize AreaSize(TWindowUnderTest& t) {
    return Layer(t.w(), "i_grafico")->Bitmap().size();
}

// A slanted blue line, antialiased, on a pale ramp: centres weighed on
// the original differ from those on its stretched copy, and every pixel of
// the ramp tells where a cropped pixel came from.
QImage LineChart(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(255, 240 + (y & 0xF), 240 + (x & 0xF));
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 60, 200), 3.5));
    p.drawLine(QPointF(0.05 * size.width(), 0.8 * size.height()),
               QPointF(0.95 * size.width(), 0.25 * size.height()));
    return image;
}

// The points a scan of the whole area with line centres leaves on the work
// restored as the window holds it (picture and original as kept).
TPointList ScanWhole(TWorkDocument& doc, const TPixels& picture, const TOriginal& original) {
    TWork work = doc.Work();
    work.ClickCond = ckcPtsClr;
    work.Curves[0].Points.Clear();
    work.Curves[0].ColorRange.SetColorA(0x00A0'3010); // blue-ish, as TColor is 0x00BBGGRR
    work.Curves[0].ColorRange.SetColorB(0x00FF'7030);
    work.Curves[0].ScanOptions.LineCentres = true;
    work.Curves[0].SpacingX = std::string("1");
    work.Curves[0].SpacingY = std::string("1");
    doc.Restore(work, picture, original);
    doc.PressAt({0, 0});
    doc.DragTo({work.AreaWidth - 1, work.AreaHeight - 1});
    doc.Release();
    return doc.PtsPixel();
}

} // namespace

class TOriginalKeptTest : public QObject {
    Q_OBJECT
private slots:
    void scanAndCropAsOnTheOriginalHeld_data();
    void scanAndCropAsOnTheOriginalHeld();
};

void TOriginalKeptTest::scanAndCropAsOnTheOriginalHeld_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("held");
    QTest::newRow("smaller") << 0.6 << false;
    QTest::newRow("same size") << 1.0 << true;
    QTest::newRow("bigger") << 2.5 << true;
}

void TOriginalKeptTest::scanAndCropAsOnTheOriginalHeld() {
    QFETCH(double, scale);
    QFETCH(bool, held);
    TWindowUnderTest t;
    const QSize area = AreaSize(t);
    const QImage original = LineChart((QSizeF(area) * scale).toSize());
    t.OpenPicture(SaveFixture(original, QStringLiteral("line.png")));
    TWorkDocument& doc = t.doc();
    QCOMPARE(!doc.Original().IsEmpty(), held);
    if (scale == 1.0) // the picture itself stands for the original
        QCOMPARE(doc.Original().View.Bits, doc.Picture().View.Bits);

    // The scan, with the original as kept and with the decoded original held.
    const TPixels picture = doc.Picture();
    const TOriginal kept = doc.Original();
    const TPointList onHeld = ScanWhole(doc, picture, PixelsOf(original));
    const TPointList found = ScanWhole(doc, picture, kept);
    QVERIFY(found.Count() > 10);
    QVERIFY(found == onHeld);
    // The test has the power to tell: on the stretched picture alone the
    // centres differ.
    if (scale != 1.0) {
        QVERIFY(ScanWhole(doc, picture, TOriginal()) != onHeld);
        ScanWhole(doc, picture, kept);
    }

    // The crop is cut from the original, whether held or decoded again.
    TRegion region;
    {
        const QPoint a(area.width() / 5, area.height() / 6);
        const QPoint b(area.width() * 3 / 5, area.height() * 2 / 3);
        Find<QAction>(t.w(), "action_recortar")->trigger();
        t.dialogs.YesNoAnswers.push_back(true);
        t.Drag(a, b);
        region = doc.Source().Region;
        QVERIFY(!region.IsWhole());
    }
    const TRect r = PixelRectOf(region, original.width(), original.height());
    const QImage expected = original.copy(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top))
                                .scaled(area, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(Layer(t.w(), "i_grafico")->Bitmap(), expected);
}

QTEST_MAIN(TOriginalKeptTest)
#include "original_kept_test.moc"
