// Window tests of the loupe: when it shows, where it stands and what it shows.
#include "app/loupe.h"
#include "calibrated_chart.h"
#include "gui_test_support.h"

#include <QAction>

namespace {

TLoupe* Loupe(TWindowUnderTest& t) {
    return Find<TLoupe>(t.w(), "loupe");
}

// The slow pointer halves the way from where the pointer was: a plain move
// there first lands the SHIFT move exactly on p.
void ShiftMoveTo(TWindowUnderTest& t, QPoint p) {
    t.Move(p);
    t.Move(p, Qt::ShiftModifier);
}

// The loupe pixel (u, v) shows the layer position P + 0.5 + (u + 0.5 - 100) / zoom.
int LayerPixelShown(int pointer, int u, int zoom) {
    return static_cast<int>(std::floor(pointer + 0.5 + (u + 0.5 - TLoupe::kSide / 2.0) / zoom));
}

} // namespace

class TLoupeTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsWhileShiftIsHeld();
    void TakesPixelsFromOriginal();
    void KeepsAwayFromPointer_data();
    void KeepsAwayFromPointer();
    void AlwaysOnWithoutShift();
    void Zoom_data();
    void Zoom();
    void Caption_data();
    void Caption();
};

void TLoupeTest::ShowsWhileShiftIsHeld() {
    TWindowUnderTest t;
    CalibrateChart(t, ChartOfAreaSize(t));
    const QPoint p(260, 310);
    t.Move(p);
    QVERIFY(!Loupe(t)->isVisible());
    ShiftMoveTo(t, p);
    QVERIFY(Loupe(t)->isVisible());
    t.Move(p);
    QVERIFY(!Loupe(t)->isVisible());
    // Leaving the picture takes it away even with SHIFT still held.
    ShiftMoveTo(t, p);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Layer(t.w(), "i_paint"), &leave);
    QVERIFY(!Loupe(t)->isVisible());
    // Letting SHIFT go takes it away before the pointer moves again, wherever
    // the keyboard's focus is.
    ShiftMoveTo(t, p);
    QVERIFY(Loupe(t)->isVisible());
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : &t.w(),
                      Qt::Key_Shift);
    QVERIFY(!Loupe(t)->isVisible());
}

void TLoupeTest::TakesPixelsFromOriginal() {
    TWindowUnderTest t;
    // A one-pixel checker four times the area's size: a layer pixel covers
    // four by four of them, so only the original holds the checker.
    const QSize area = AreaSize(t);
    QImage picture(area * 4, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = (x + y) % 2 ? 0xFF000000u : 0xFFFFFFFFu;
    }
    t.OpenPicture(SaveFixture(picture, QStringLiteral("checker.bmp"), "BMP"));
    QCOMPARE(t.doc().Original().View.Width, picture.width());

    const QPoint p(area.width() / 2, area.height() / 2);
    ShiftMoveTo(t, p);
    QVERIFY(Loupe(t)->isVisible());
    const QImage& shown = Loupe(t)->Image();
    // At 4x one loupe pixel is one original pixel, the one under its centre.
    for (const QPoint uv : {QPoint(20, 20), QPoint(21, 20), QPoint(60, 33), QPoint(150, 70)}) {
        const int ox = static_cast<int>(std::floor(4 * (p.x() + 0.5 + (uv.x() + 0.5 - 100) / 4)));
        const int oy = static_cast<int>(std::floor(4 * (p.y() + 0.5 + (uv.y() + 0.5 - 100) / 4)));
        QCOMPARE(shown.pixel(uv), picture.pixel(ox, oy));
    }
    QVERIFY(shown.pixel(20, 20) != shown.pixel(21, 20));
    const TLayer* layer = Layer(t.w(), "i_grafico");
    QCOMPARE(LayerPixel(*layer, p.x(), p.y()), LayerPixel(*layer, p.x() + 1, p.y()));
}

void TLoupeTest::KeepsAwayFromPointer_data() {
    QTest::addColumn<QPointF>("where"); // in fractions of the area
    QTest::newRow("top left") << QPointF(0.01, 0.01);
    QTest::newRow("top right") << QPointF(0.99, 0.01);
    QTest::newRow("bottom left") << QPointF(0.01, 0.99);
    QTest::newRow("bottom right") << QPointF(0.99, 0.99);
    QTest::newRow("centre") << QPointF(0.5, 0.5);
}

void TLoupeTest::KeepsAwayFromPointer() {
    QFETCH(QPointF, where);
    TWindowUnderTest t;
    t.OpenPicture(SaveFixture(ChartOfAreaSize(t), QStringLiteral("blank.png")));
    const QSize area = AreaSize(t);
    // The loupe starts somewhere; each corner in turn then comes near it.
    ShiftMoveTo(t, QPoint(area.width() / 2, area.height() / 2));
    const QPoint p(int(where.x() * (area.width() - 1)), int(where.y() * (area.height() - 1)));
    ShiftMoveTo(t, p);
    QVERIFY(Loupe(t)->isVisible());
    const QPoint inArea = Layer(t.w(), "i_paint")->geometry().topLeft() + p;
    QVERIFY(!Loupe(t)->geometry().contains(inArea));
    QVERIFY(Layer(t.w(), "i_paint")->geometry().contains(Loupe(t)->geometry()));
}

void TLoupeTest::AlwaysOnWithoutShift() {
    TWindowUnderTest t;
    t.OpenPicture(SaveFixture(ChartOfAreaSize(t), QStringLiteral("blank.png")));
    QTest::keyClick(&t.w(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(Find<QAction>(t.w(), "action_lupa")->isChecked());
    t.Move(QPoint(200, 200));
    QVERIFY(Loupe(t)->isVisible());
    // Always on, letting SHIFT go leaves it.
    QTest::keyRelease(&t.w(), Qt::Key_Shift);
    QVERIFY(Loupe(t)->isVisible());
    QTest::keyClick(&t.w(), Qt::Key_L, Qt::ControlModifier);
    t.Move(QPoint(201, 200));
    QVERIFY(!Loupe(t)->isVisible());
}

void TLoupeTest::Zoom_data() {
    QTest::addColumn<bool>("eightTimes");
    QTest::addColumn<int>("zoom");
    QTest::newRow("4x") << false << 4;
    QTest::newRow("8x") << true << 8;
}

void TLoupeTest::Zoom() {
    QFETCH(bool, eightTimes);
    QFETCH(int, zoom);
    TWindowUnderTest t;
    // A white picture of the area's size with one black column three pixels
    // right of the pointer: the loupe shows it zoom pixels wide.
    const QPoint p(200, 200);
    QImage picture = ChartOfAreaSize(t);
    for (int y = 1; y < picture.height() - 1; ++y)
        picture.setPixel(p.x() + 3, y, 0xFF000000u);
    t.OpenPicture(SaveFixture(picture, QStringLiteral("column.png")));
    if (eightTimes)
        QTest::keyClick(&t.w(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ShiftMoveTo(t, p);
    const QImage& shown = Loupe(t)->Image();
    int first = -1, count = 0;
    for (int u = 0; u < TLoupe::kSide; ++u) {
        if (shown.pixel(u, 30) == 0xFF000000u) {
            first = first < 0 ? u : first;
            ++count;
        }
    }
    QCOMPARE(count, zoom);
    QCOMPARE(LayerPixelShown(p.x(), first, zoom), p.x() + 3);
    QCOMPARE(LayerPixelShown(p.x(), first - 1, zoom), p.x() + 2);
}

void TLoupeTest::Caption_data() {
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<QString>("caption");
    // With the chart's calibration (260, 310) reads (8, 22.5).
    QTest::newRow("calibrated") << true << QStringLiteral("X = 8 ; Y = 22.5   RGB 255, 255, 255");
    QTest::newRow("no calibration") << false << QStringLiteral("—   RGB 255, 255, 255");
}

void TLoupeTest::Caption() {
    QFETCH(bool, calibrated);
    QFETCH(QString, caption);
    TWindowUnderTest t;
    if (calibrated)
        CalibrateChart(t, ChartOfAreaSize(t));
    else
        t.OpenPicture(SaveFixture(ChartOfAreaSize(t), QStringLiteral("blank.png")));
    ShiftMoveTo(t, QPoint(260, 310));
    QCOMPARE(Loupe(t)->Caption(), caption);
}

MIRELDA_GUI_TEST_MAIN(TLoupeTest)
#include "loupe_test.moc"
