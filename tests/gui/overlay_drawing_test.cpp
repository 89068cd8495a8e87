#include "app/layer.h"
#include "app/overlay_drawing.h"
#include "gui_test_support.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(TRect)

namespace {

using Pixels = QList<QPoint>;

// An overlay layer of the given size, emptied, outside any window.
std::unique_ptr<TLayer> EmptyOverlay(int width, int height) {
    auto layer = std::make_unique<TLayer>(QStringLiteral("test"), true, nullptr);
    layer->resize(width, height);
    ClearImage(*layer, kEmptyColor);
    return layer;
}

// Every pixel of the layer that is not the empty colour, row by row.
Pixels Painted(const TLayer& layer) {
    Pixels painted;
    for (int y = 0; y < layer.Bitmap().height(); ++y)
        for (int x = 0; x < layer.Bitmap().width(); ++x)
            if (LayerPixel(layer, x, y) != kEmptyColor)
                painted << QPoint(x, y);
    return painted;
}

Pixels Sorted(Pixels pixels) {
    std::sort(pixels.begin(), pixels.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return pixels;
}

QRect Bounds(const Pixels& pixels) {
    QRect bounds;
    for (QPoint p : pixels)
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

constexpr std::int32_t kFar = std::numeric_limits<std::int32_t>::max() - 10;

} // namespace

class TOverlayDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void thinLine_data();
    void thinLine();
    void dashedLineAndBackToSolid();
    void markerShape_data();
    void markerShape();
    void wideLineClippedFarOutside();
    void focusFrame_data();
    void focusFrame();
    void redrawAxesByCondition_data();
    void redrawAxesByCondition();
    void redrawEqualsOneByOne_data();
    void redrawEqualsOneByOne();
    void manyMarkersEqualOneByOne();
    void onlyEmptyColourIsTransparent();
    void mouseEventsInLayerPixels();
};

// A line one pixel wide (or 0) paints every pixel from its start up to but
// excluding its end, and nothing outside the layer.
void TOverlayDrawingTest::thinLine_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<int>("width");
    QTest::addColumn<Pixels>("expected");

    QTest::newRow("horizontal") << QPoint(1, 1) << QPoint(5, 1) << 1
                                << Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    QTest::newRow("right to left")
        << QPoint(5, 1) << QPoint(1, 1) << 1 << Pixels{{2, 1}, {3, 1}, {4, 1}, {5, 1}};
    QTest::newRow("vertical") << QPoint(2, 0) << QPoint(2, 3) << 1
                              << Pixels{{2, 0}, {2, 1}, {2, 2}};
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(4, 4) << 1
                              << Pixels{{1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("shallow") << QPoint(0, 0) << QPoint(4, 2) << 1
                             << Pixels{{0, 0}, {1, 1}, {2, 1}, {3, 2}};
    QTest::newRow("zero length") << QPoint(3, 3) << QPoint(3, 3) << 1 << Pixels{};
    QTest::newRow("width 0 like 1")
        << QPoint(1, 1) << QPoint(4, 1) << 0 << Pixels{{1, 1}, {2, 1}, {3, 1}};
    QTest::newRow("clipped at the left edge")
        << QPoint(-3, 2) << QPoint(4, 2) << 1 << Pixels{{0, 2}, {1, 2}, {2, 2}, {3, 2}};
    QTest::newRow("end far to the right")
        << QPoint(5, 5) << QPoint(kFar, 5) << 1 << Pixels{{5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}};
    Pixels diagonal;
    for (int i = 0; i < 10; ++i)
        diagonal << QPoint(i, i);
    QTest::newRow("both ends far outside")
        << QPoint(-kFar, -kFar) << QPoint(kFar, kFar) << 1 << diagonal;
    QTest::newRow("entirely outside") << QPoint(-50, 3) << QPoint(-1, 3) << 1 << Pixels{};
}

void TOverlayDrawingTest::thinLine() {
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(int, width);
    QFETCH(Pixels, expected);
    auto layer = EmptyOverlay(10, 10);
    DrawLine({start.x(), start.y()}, {end.x(), end.y()}, *layer, 0x000000FF, std::uint8_t(width));
    QCOMPARE(Painted(*layer), Sorted(expected));
    QCOMPARE(layer->PenColor, TColor(0x000000FF));
    QCOMPARE(layer->PenWidth, std::uint8_t(width));
}

// The dashed pen leaves visible gaps along the line; with the pen back to
// solid the same line is whole again.
void TOverlayDrawingTest::dashedLineAndBackToSolid() {
    auto layer = EmptyOverlay(100, 3);
    layer->PenDashed = true;
    DrawLine({0, 1}, {100, 1}, *layer, 0, 1);
    const Pixels dashed = Painted(*layer);
    QVERIFY(dashed.size() > 50 && dashed.size() < 100);
    QVERIFY(dashed.contains(QPoint(0, 1)));
    QVERIFY(!dashed.contains(QPoint(kDashOn, 1)));

    layer->PenDashed = false;
    ClearImage(*layer, kEmptyColor);
    DrawLine({0, 1}, {100, 1}, *layer, 0, 1);
    QCOMPARE(Painted(*layer).size(), 100);
}

// A marker of size n reaches 3n pixels from its centre with a pen n wide;
// size 1 paints columns X-3..X+2 of row Y.
void TOverlayDrawingTest::markerShape_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("size");
    QTest::addColumn<Pixels>("mustPaint");
    QTest::addColumn<Pixels>("mustNotPaint");
    QTest::addColumn<QRect>("within"); // relative to the centre

    QTest::newRow("size 1") << 1 << 1 << Pixels{{-3, 0}, {-1, 0}, {2, 0}, {0, -3}, {0, 2}}
                            << Pixels{{3, 0}, {-4, 0}, {0, 3}, {1, 1}, {-1, -1}}
                            << QRect(QPoint(-3, -3), QPoint(2, 2));
    QTest::newRow("size 2, 2-pixel pen")
        << 2 << 2 << Pixels{{-6, 0}, {6, 0}, {-4, -1}, {4, -1}, {0, -6}, {0, 6}, {-1, 4}}
        << Pixels{{-4, 1}, {-4, -2}, {1, 4}, {-2, 4}, {3, 3}}
        << QRect(QPoint(-7, -7), QPoint(6, 6));
    QTest::newRow("size 4, 4-pixel pen")
        << 4 << 4 << Pixels{{-12, 0}, {12, 0}, {0, -12}, {0, 12}, {-8, -2}, {-8, 1}}
        << Pixels{{-8, 3}, {-8, -3}, {5, 5}} << QRect(QPoint(-15, -15), QPoint(15, 15));
}

void TOverlayDrawingTest::markerShape() {
    QFETCH(int, width);
    QFETCH(int, size);
    QFETCH(Pixels, mustPaint);
    QFETCH(Pixels, mustNotPaint);
    QFETCH(QRect, within);
    const QPoint centre(20, 20);
    auto layer = EmptyOverlay(40, 40);
    DrawMarker({centre.x(), centre.y()}, *layer, 0x00008000, std::uint8_t(width),
               std::uint8_t(size));
    const Pixels painted = Painted(*layer);
    for (QPoint p : mustPaint)
        QVERIFY2(painted.contains(centre + p),
                 qPrintable(QString("(%1,%2) not painted").arg(p.x()).arg(p.y())));
    for (QPoint p : mustNotPaint)
        QVERIFY2(!painted.contains(centre + p),
                 qPrintable(QString("(%1,%2) painted").arg(p.x()).arg(p.y())));
    QVERIFY(within.translated(centre).contains(Bounds(painted)));
    QCOMPARE(LayerPixel(*layer, centre.x() + 1, centre.y()), TColor(0x00008000));
}

// A wide line from inside the picture to a point millions of pixels away is
// drawn, cut at the edge, exactly as the visible part of the line would be.
void TOverlayDrawingTest::wideLineClippedFarOutside() {
    auto far = EmptyOverlay(30, 30);
    DrawLine({10, 10}, {10, kFar}, *far, 0, 3);
    auto near = EmptyOverlay(30, 30);
    DrawLine({10, 10}, {10, 40}, *near, 0, 3);
    QCOMPARE(Painted(*far), Painted(*near));
    QVERIFY(Painted(*far).contains(QPoint(10, 29)));

    auto diagonal = EmptyOverlay(30, 30);
    DrawLine({-kFar, -kFar}, {kFar, kFar}, *diagonal, 0, 2);
    QVERIFY(Painted(*diagonal).contains(QPoint(0, 0)));
    QVERIFY(Painted(*diagonal).contains(QPoint(29, 29)));
    QVERIFY(!Painted(*diagonal).contains(QPoint(29, 0)));
}

// The focus frame inverts every other pixel along the inside of the
// normalised rectangle; drawn twice it leaves the layer as it was.
void TOverlayDrawingTest::focusFrame_data() {
    QTest::addColumn<TRect>("rect");
    QTest::addColumn<QRect>("outline"); // where the frame's pixels may be; empty: none

    QTest::newRow("plain") << TRect{2, 2, 9, 7} << QRect(QPoint(2, 2), QPoint(8, 6));
    QTest::newRow("dragged up and left") << TRect{9, 7, 2, 2} << QRect(QPoint(2, 2), QPoint(8, 6));
    QTest::newRow("one pixel high") << TRect{2, 4, 9, 5} << QRect(QPoint(2, 4), QPoint(8, 4));
    QTest::newRow("one pixel wide") << TRect{4, 2, 5, 9} << QRect(QPoint(4, 2), QPoint(4, 8));
    QTest::newRow("cut by the edges")
        << TRect{-5, -5, 10, 12} << QRect(QPoint(-5, -5), QPoint(9, 11));
    QTest::newRow("empty") << TRect{6, 6, 6, 6} << QRect();
}

void TOverlayDrawingTest::focusFrame() {
    QFETCH(TRect, rect);
    QFETCH(QRect, outline);
    auto layer = EmptyOverlay(20, 20);
    DrawLine({0, 4}, {20, 4}, *layer, 0x00000000, 1); // something drawn under the frame
    const QImage before = layer->Bitmap().copy();

    DrawFocusFrame(*layer, rect);
    int changed = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            if (layer->Bitmap().pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            QVERIFY(outline.contains(x, y));
            const bool onBorder = x == outline.left() || x == outline.right() ||
                                  y == outline.top() || y == outline.bottom();
            QVERIFY(onBorder);
            QCOMPARE(layer->Bitmap().pixel(x, y) & 0xFFFFFF,
                     (before.pixel(x, y) ^ kFocusFrameXor) & 0xFFFFFF);
        }
    QCOMPARE(changed > 0, !outline.isEmpty());

    DrawFocusFrame(*layer, rect);
    QCOMPARE(layer->Bitmap(), before);
}

// RedrawOverlay empties the layer and draws the X axis alone in ckcEixoY2,
// both axes in ckcEscalaX, ckcEscalaY and ckcPontos, none otherwise; markers
// come after the axes and cover them.
void TOverlayDrawingTest::redrawAxesByCondition_data() {
    QTest::addColumn<int>("condition");
    QTest::addColumn<bool>("xAxis");
    QTest::addColumn<bool>("yAxis");
    const struct {
        const char* name;
        TClickCondition condition;
        bool x, y;
    } cases[] = {
        {"ckcNone", ckcNone, false, false},           {"ckcEixoX1", ckcEixoX1, false, false},
        {"ckcEixoX2", ckcEixoX2, false, false},       {"ckcEixoY2", ckcEixoY2, true, false},
        {"ckcEscalaX", ckcEscalaX, true, true},       {"ckcEscalaX2", ckcEscalaX2, false, false},
        {"ckcEscalaX22", ckcEscalaX22, false, false}, {"ckcEscalaY", ckcEscalaY, true, true},
        {"ckcEscalaY2", ckcEscalaY2, false, false},   {"ckcPontos", ckcPontos, true, true},
        {"ckcApagar", ckcApagar, false, false},       {"ckcPtsClr", ckcPtsClr, false, false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << int(c.condition) << c.x << c.y;
}

void TOverlayDrawingTest::redrawAxesByCondition() {
    QFETCH(int, condition);
    QFETCH(bool, xAxis);
    QFETCH(bool, yAxis);
    const TColor axes = 0x000000FF, points = 0x00008000, stale = 0x00FF0000;
    TAxisCalib axisX, axisY;
    axisX.Origin = {5, 30};
    axisX.AxisPt = {35, 30};
    axisY.Origin = {5, 30};
    axisY.AxisPt = {5, 2};
    TPointList list;
    list.AddXY(20, 30); // on the X axis
    auto layer = EmptyOverlay(40, 40);
    DrawLine({0, 38}, {40, 38}, *layer, stale, 1); // must be emptied

    TOverlayScene scene;
    scene.ClickCond = TClickCondition(condition);
    scene.AxisX = &axisX;
    scene.AxisY = &axisY;
    scene.Points = &list;
    scene.ClrAxes = axes;
    scene.WidthAxes = 1;
    scene.ClrPts = points;
    scene.WidthPts = 1;
    scene.SizePts = 1;
    RedrawOverlay(*layer, scene);

    QCOMPARE(LayerPixel(*layer, 10, 38), kEmptyColor);
    QCOMPARE(LayerPixel(*layer, 30, 30), xAxis ? axes : kEmptyColor);
    QCOMPARE(LayerPixel(*layer, 5, 10), yAxis ? axes : kEmptyColor);
    QCOMPARE(LayerPixel(*layer, 19, 30), points); // the marker covers the axis
    QCOMPARE(LayerPixel(*layer, 20, 28), points);
    QCOMPARE(layer->FillColor, kEmptyColor);
    QCOMPARE(layer->PenColor, points);
}

// The fast redraw gives exactly the pixels of ClearImage, the axis lines and
// DrawMarker called point by point, also for markers cut by the edges.
void TOverlayDrawingTest::redrawEqualsOneByOne_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("axisWidth");
    for (int n = 0; n <= 5; ++n)
        QTest::addRow("marker %d, axes %d", n, 5 - n) << n << n << 5 - n;
    QTest::newRow("thin pen, big marker") << 1 << 4 << 2;
    QTest::newRow("wide pen, small marker") << 5 << 1 << 1;
}

void TOverlayDrawingTest::redrawEqualsOneByOne() {
    QFETCH(int, width);
    QFETCH(int, size);
    QFETCH(int, axisWidth);
    TAxisCalib axisX, axisY;
    axisX.Origin = {3, 50};
    axisX.AxisPt = {70, 41};
    axisY.Origin = {3, 50};
    axisY.AxisPt = {-40, kFar};
    TPointList list;
    const QPoint spots[] = {{0, 0},   {1, 30}, {63, 2},  {20, 20}, {21, 21}, {69, 59},
                            {35, 59}, {-2, 8}, {72, 30}, {40, 50}, {12, 45}, {55, 44}};
    for (QPoint p : spots)
        list.AddXY(p.x() + 0.25, p.y() - 0.25);

    TOverlayScene scene{ckcPontos,
                        &axisX,
                        &axisY,
                        &list,
                        0x000000FF,
                        std::uint8_t(axisWidth),
                        0x00008000,
                        std::uint8_t(width),
                        std::uint8_t(size),
                        {}};
    auto fast = EmptyOverlay(70, 60);
    RedrawOverlay(*fast, scene);

    auto literal = EmptyOverlay(70, 60);
    ClearImage(*literal, kEmptyColor);
    DrawLine(axisX.Origin, axisX.AxisPt, *literal, scene.ClrAxes, scene.WidthAxes);
    DrawLine(axisY.Origin, axisY.AxisPt, *literal, scene.ClrAxes, scene.WidthAxes);
    for (const TPointClass& p : list)
        DrawMarker(p.TPoint(), *literal, scene.ClrPts, scene.WidthPts, scene.SizePts);

    QCOMPARE(fast->Bitmap(), literal->Bitmap());
}

// Enough markers that they are stamped in bands of rows at once: the pixels
// are still those of DrawMarker point by point, across the bands' edges,
// beyond the picture's edges, and a second curve's markers under the active
// one's.
void TOverlayDrawingTest::manyMarkersEqualOneByOne() {
    constexpr int kWidth = 1500, kHeight = 401;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(-12, kWidth + 12), y(-12, kHeight + 12);
    TPointList active, other;
    for (int i = 0; i < 45000; ++i) {
        active.AddXY(x(random), y(random));
        other.AddXY(x(random), y(random));
    }
    // No axes drawn: markers alone.
    TOverlayScene scene{ckcNone, nullptr,    nullptr, &active, 0,
                        1,       0x00008000, 1,       2,       {{&other, 0x00FF0000}}};
    auto fast = EmptyOverlay(kWidth, kHeight);
    RedrawOverlay(*fast, scene);

    auto literal = EmptyOverlay(kWidth, kHeight);
    ClearImage(*literal, kEmptyColor);
    for (const TPointClass& p : other)
        DrawMarker(p.TPoint(), *literal, 0x00FF0000, 1, 2);
    for (const TPointClass& p : active)
        DrawMarker(p.TPoint(), *literal, scene.ClrPts, 1, 2);

    QCOMPARE(fast->Bitmap(), literal->Bitmap());
}

// On screen an overlay hides the layer below with every colour, black
// included, and shows it only through the empty colour.
void TOverlayDrawingTest::onlyEmptyColourIsTransparent() {
    QWidget area;
    area.resize(10, 10);
    auto* picture = new TLayer(QStringLiteral("picture"), false, &area);
    auto* overlay = new TLayer(QStringLiteral("overlay"), true, &area);
    for (TLayer* layer : {picture, overlay})
        layer->setGeometry(0, 0, 10, 10);
    overlay->raise();
    ClearImage(*picture, 0x00FFFFFF);
    ClearImage(*overlay, kEmptyColor);
    DrawLine({0, 2}, {10, 2}, *overlay, 0x00000000, 1); // black
    DrawLine({0, 5}, {10, 5}, *overlay, 0x00000002, 1); // one step from the empty colour
    DrawLine({0, 7}, {10, 7}, *overlay, 0x00000100, 1); // another step

    const QImage shown = overlay->Shown();
    QCOMPARE(qAlpha(shown.pixel(3, 0)), 0);
    QCOMPARE(shown.pixel(3, 2), QRgb(0xFF000000));

    const QImage screen = area.grab().toImage();
    QCOMPARE(screen.pixel(3, 0) & 0xFFFFFF, QRgb(0xFFFFFF));
    QCOMPARE(screen.pixel(3, 2) & 0xFFFFFF, QRgb(0x000000));
    QCOMPARE(screen.pixel(3, 5) & 0xFFFFFF, QRgb(0x020000));
    QCOMPARE(screen.pixel(3, 7) & 0xFFFFFF, QRgb(0x000100));

    // Drawing again brings the shown picture up to date.
    DrawLine({0, 0}, {10, 0}, *overlay, 0x00000000, 1);
    QCOMPARE(overlay->Shown().pixel(3, 0), QRgb(0xFF000000));
}

// Press, move and release reach the layer's signals in layer pixels; moves
// without a button arrive too, and with a button held also outside the layer.
void TOverlayDrawingTest::mouseEventsInLayerPixels() {
    QWidget window;
    window.resize(120, 120);
    auto* layer = new TLayer(QStringLiteral("i_paint"), true, &window);
    layer->setGeometry(10, 10, 60, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy downs(layer, &TLayer::MouseDown);
    QSignalSpy moves(layer, &TLayer::MouseMove);
    QSignalSpy ups(layer, &TLayer::MouseUp);

    QTest::mouseMove(layer, QPoint(7, 8));
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().at(1).toInt(), 7);
    QCOMPARE(moves.last().at(2).toInt(), 8);

    QTest::mousePress(layer, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 13));
    QCOMPARE(downs.size(), 1);
    QCOMPARE(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(downs.at(0).at(2).toInt(), 12);
    QCOMPARE(downs.at(0).at(3).toInt(), 13);

    QTest::mouseMove(layer, QPoint(90, -5)); // outside, button held
    QTRY_VERIFY(moves.last().at(1).toInt() == 90);
    QCOMPARE(moves.last().at(2).toInt(), -5);

    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, QPoint(90, -5));
    QCOMPARE(ups.size(), 1);
    QCOMPARE(ups.at(0).at(2).toInt(), 90);
    QCOMPARE(ups.at(0).at(3).toInt(), -5);
}

MIRELDA_GUI_TEST_MAIN(TOverlayDrawingTest)
#include "overlay_drawing_test.moc"
