// The colour scan from the window: "Busca em retângulo" and a dragged
// rectangle, the preset ranges, the two colour dialogs and the gradient bar.
#include "calibrated_chart.h"
#include "gui_test_support.h"

#include "app/bar_widget.h"
#include "app/layer.h"
#include "literal_algorithms.h"

#include <QComboBox>
#include <QList>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(std::optional<TColor>)

namespace {

// In the preset "Azul" (red 7..184, green 0..176, blue 100..255); pure blue
// (red 0) would not be.
const QColor kCurveBlue(30, 60, 200);

// A horizontal run of the curve's colour, one pixel high.
constexpr int kRunY = 100;
constexpr int kRunFirst = 150;
constexpr int kRunLast = 249;

// The blank chart with a run of kCurveBlue along row kRunY and a blue sine
// curve from (120, 250) to (480, 250), drawn without smoothing so that every
// pixel is either white or exactly the curve's colour.
QImage ChartWithCurve(TWindowUnderTest& t) {
    QImage chart = ChartOfAreaSize(t);
    QPainter p(&chart);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kCurveBlue, 1));
    p.drawLine(kRunFirst, kRunY, kRunLast, kRunY);
    QPolygon curve;
    for (int x = 120; x <= 480; x += 4)
        curve << QPoint(x, 250 + qRound(60 * std::sin((x - 120) / 40.0)));
    p.drawPolyline(curve);
    return chart;
}

// Chooses a preset with the keys, as a user would: Home goes straight to
// "Custom", the arrows step through the presets between (each one applied).
void ChoosePreset(TWindowUnderTest& t, int index) {
    QComboBox* box = Find<QComboBox>(t.w(), "cbColorRange");
    box->setFocus();
    if (index == 0) {
        QTest::keyClick(box, Qt::Key_Home);
        return;
    }
    for (int step = 0; step < box->count() && box->currentIndex() < index; ++step)
        QTest::keyClick(box, Qt::Key_Down);
    for (int step = 0; step < box->count() && box->currentIndex() > index; ++step)
        QTest::keyClick(box, Qt::Key_Up);
}

// "Busca em retângulo" from its page.
void StartScan(TWindowUnderTest& t) {
    ChoosePage(t, 2);
    QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
}

TColor BarColumn(TWindowUnderTest& t, int x) {
    return RgbToTColor(Find<TBarWidget>(t.w(), "imgColorRange")->Bitmap().pixel(x, 12));
}

} // namespace

class ColorScanWindowTest : public QObject {
    Q_OBJECT
private slots:
    // A rectangle dragged in ckcPtsClr, in either direction, adds exactly the
    // points of the scan of the picture layer, behind the clicked ones, and
    // picking resumes with the markers and the axes drawn.
    void scanFindsTheCurve_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("down-right") << QPoint(110, 90) << QPoint(490, 320);
        QTest::newRow("up-left") << QPoint(490, 320) << QPoint(110, 90);
    }
    void scanFindsTheCurve() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        TWindowUnderTest t;
        const QImage chart = ChartWithCurve(t);
        CalibrateChart(t, chart);
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        // A clicked point on the run keeps scan hits within dX, dY away.
        t.Click({kRunLast, kRunY});

        TPointList expected;
        expected.Copy(t.doc().PtsPixel());
        literal::FindPtsByColor(t.doc().ColorRange(), Layer(t.w(), "i_grafico")->View(),
                                TRect{110, 90, 490, 320}, expected, 2, 2);
        StartScan(t);
        QCOMPARE(t.doc().ClickCond(), ckcPtsClr);
        t.Drag(from, to);

        QCOMPARE(PointsOf(t.doc().PtsPixel()), PointsOf(expected));
        const QList<QPoint> found = PointsOf(t.doc().PtsPixel(), 1);
        QVERIFY(found.size() > 60);
        for (const QPoint& p : found)
            QCOMPARE(chart.pixelColor(p), kCurveBlue);
        // Along the run: its first pixel, then every 2 x dX, short of the
        // clicked point at its end.
        QList<QPoint> onRun;
        for (int x = kRunFirst; x <= kRunLast - 3; x += 4)
            onRun << QPoint(x, kRunY);
        QCOMPARE(found.mid(0, onRun.size()), onRun);

        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QVERIFY(Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), found.last().x(), found.last().y()),
                 t.doc().ClrPts());
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), 300, 400), t.doc().ClrAxes());
        QVERIFY(t.dialogs.Errors().isEmpty());
    }

    // A rectangle dragged beyond the picture and released there is scanned
    // only where it covers the picture: "Preto" finds the chart's black frame
    // and nothing outside it.
    void scanBeyondThePicture_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("beyond"); // offset from the bottom-right corner when positive
        QTest::newRow("out on the left") << QPoint(20, 100) << QPoint(-60, 140);
        QTest::newRow("out on the right and bottom") << QPoint(-20, -20) << QPoint(30, 30);
    }
    void scanBeyondThePicture() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, beyond);
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        const QSize size = Layer(t.w(), "i_grafico")->Bitmap().size();
        const QPoint corner(size.width() - 1, size.height() - 1);
        if (from.x() < 0) {
            from += corner;
            beyond += corner;
        }
        // The preset is chosen first: its page is disabled while the scan waits.
        ChoosePage(t, 2);
        ChoosePreset(t, 4);
        QCOMPARE(t.doc().ColorRange().ColorA(), ColorPresets[4].ColorA);
        StartScan(t);

        TPointList expected;
        literal::FindPtsByColor(t.doc().ColorRange(), Layer(t.w(), "i_grafico")->View(),
                                TRect{from.x(), from.y(), beyond.x(), beyond.y()}, expected, 2, 2);
        t.Drag(from, beyond);

        QCOMPARE(PointsOf(t.doc().PtsPixel()), PointsOf(expected));
        QVERIFY(t.doc().PtsPixel().Count() > 10);
        for (const QPoint& p : PointsOf(t.doc().PtsPixel())) {
            QVERIFY(QRect(QPoint(0, 0), size).contains(p));
            QVERIFY(p.x() == 0 || p.y() == 0 || p.x() == corner.x() || p.y() == corner.y());
        }
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QVERIFY(t.dialogs.Errors().isEmpty());
    }

    // A preset replaces both limit colours and redraws the bar from A to B;
    // "Custom" keeps the colours last chosen.
    void presets_data() {
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<int>("rangeOf");
        QTest::newRow("Verde") << QList<int>{2} << 2;
        QTest::newRow("Vermelho") << QList<int>{3} << 3;
        QTest::newRow("Preto") << QList<int>{4} << 4;
        QTest::newRow("Preto then Azul") << QList<int>{4, 1} << 1;
        QTest::newRow("Verde then Custom keeps Verde") << QList<int>{2, 0} << 2;
        QTest::newRow("Custom at once keeps Azul") << QList<int>{0} << 1;
    }
    void presets() {
        QFETCH(QList<int>, choices);
        QFETCH(int, rangeOf);
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        ChoosePage(t, 2);
        QCOMPARE(Find<QComboBox>(t.w(), "cbColorRange")->currentText(), QString("Azul"));
        for (int index : choices)
            ChoosePreset(t, index);
        QCOMPARE(Find<QComboBox>(t.w(), "cbColorRange")->currentIndex(), choices.last());

        const TColorPreset& preset = ColorPresets[static_cast<std::size_t>(rangeOf)];
        QCOMPARE(t.doc().ColorRange().ColorA(), preset.ColorA);
        QCOMPARE(t.doc().ColorRange().ColorB(), preset.ColorB);
        QCOMPARE(BarColumn(t, 0), preset.ColorA);
        QCOMPARE(BarColumn(t, Find<TBarWidget>(t.w(), "imgColorRange")->Width() - 1),
                 preset.ColorB);
        QVERIFY(t.dialogs.Errors().isEmpty());
    }

    // "A" and "B" open the colour dialog on the current limit; a confirmed
    // colour replaces that limit and redraws the bar, a cancel changes nothing.
    void colorDialogs_data() {
        QTest::addColumn<bool>("limitA");
        QTest::addColumn<std::optional<TColor>>("answer");
        QTest::addColumn<QString>("opensOn");
        QTest::addColumn<TColor>("colorA");
        QTest::addColumn<TColor>("colorB");
        QTest::newRow("A chosen") << true << std::optional<TColor>(0x00123456) << "640007"
                                  << TColor(0x00123456) << TColor(0x00FFB0B8);
        QTest::newRow("A cancelled") << true << std::optional<TColor>() << "640007"
                                     << TColor(0x00640007) << TColor(0x00FFB0B8);
        QTest::newRow("B chosen") << false << std::optional<TColor>(0x00000000) << "ffb0b8"
                                  << TColor(0x00640007) << TColor(0x00000000);
        QTest::newRow("B cancelled") << false << std::optional<TColor>() << "ffb0b8"
                                     << TColor(0x00640007) << TColor(0x00FFB0B8);
    }
    void colorDialogs() {
        QFETCH(bool, limitA);
        QFETCH(std::optional<TColor>, answer);
        QFETCH(QString, opensOn);
        QFETCH(TColor, colorA);
        QFETCH(TColor, colorB);
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        ChoosePage(t, 2);
        t.dialogs.ClearLog();
        t.dialogs.ColorAnswers.push_back(answer);
        QTest::mouseClick(limitA ? Find<QPushButton>(t.w(), "btnColorA")
                                 : Find<QPushButton>(t.w(), "btnColorB"),
                          Qt::LeftButton);

        QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::Color), QStringList{opensOn});
        QVERIFY(t.dialogs.Unexpected.isEmpty());
        QCOMPARE(t.doc().ColorRange().ColorA(), colorA);
        QCOMPARE(t.doc().ColorRange().ColorB(), colorB);
        QCOMPARE(BarColumn(t, 0), colorA);
        QCOMPARE(BarColumn(t, Find<TBarWidget>(t.w(), "imgColorRange")->Width() - 1), colorB);
        // The dialog does not touch the preset shown.
        QCOMPARE(Find<QComboBox>(t.w(), "cbColorRange")->currentText(), QString("Azul"));
    }

    // A colour chosen in a dialog survives "Custom" and gives way to a preset.
    void dialogColourThenPresets() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        ChoosePage(t, 2);
        t.dialogs.ColorAnswers.push_back(std::optional<TColor>(0x00336699));
        QTest::mouseClick(Find<QPushButton>(t.w(), "btnColorB"), Qt::LeftButton);
        ChoosePreset(t, 0);
        QCOMPARE(t.doc().ColorRange().ColorA(), TColor(0x00640007));
        QCOMPARE(t.doc().ColorRange().ColorB(), TColor(0x00336699));
        ChoosePreset(t, 2);
        QCOMPARE(t.doc().ColorRange().ColorB(), ColorPresets[2].ColorB);
    }
};

MIRELDA_GUI_TEST_MAIN(ColorScanWindowTest)
#include "color_scan_window_test.moc"
