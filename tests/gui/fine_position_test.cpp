// "Posição fina" on the colour page: line centres and marker centres from the window, and the table
// they give.
#include "calibrated_chart.h"
#include "gui_test_support.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

namespace {

// In the preset "Azul", which the window chooses at start.
const QColor kBlue(30, 60, 200);

// A horizontal line 3 pixels wide whose centre lies on row 200.5, smoothed,
// from column 150 to 450; and three discs of radius 6 in a row.
constexpr double kLineY = 200.5;
const QPointF kDiscs[] = {{180.3, 300.6}, {240.7, 320.2}, {300.5, 290.9}};

QImage Chart(TWindowUnderTest& t) {
    QImage chart = ChartOfAreaSize(t);
    QPainter p(&chart);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlue, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(150, kLineY + 0.5), QPointF(450, kLineY + 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // QPainter's pixel (x, y) covers x..x+1: its centre is at +0.5.
    for (const QPointF& c : kDiscs)
        p.drawEllipse(c + QPointF(0.5, 0.5), 6.0, 6.0);
    return chart;
}

void ScanRectangle(TWindowUnderTest& t, QPoint a, QPoint b) {
    ChoosePage(t, 2);
    QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
    t.Drag(a, b);
}

} // namespace

class FinePositionTest : public QObject {
    Q_OBJECT
private slots:
    // Both off at first: the scan gives whole pixels, as it always has.
    void offByDefault() {
        TWindowUnderTest t;
        CalibrateChart(t, Chart(t));
        QVERIFY(!Find<QCheckBox>(t.w(), "chkCentroLinha")->isChecked());
        QVERIFY(!Find<QCheckBox>(t.w(), "chkMarcadores")->isChecked());
        QVERIFY(!Find<QSpinBox>(t.w(), "spinMarcadorMin")->isEnabled());
        ScanRectangle(t, {140, 190}, {460, 210});
        QVERIFY(t.doc().PtsPixel().Count() > 0);
        for (const TPointClass& p : t.doc().PtsPixel()) {
            QCOMPARE(p.X, std::round(p.X));
            QCOMPARE(p.Y, std::round(p.Y));
        }
    }

    // With "Centro da linha" every point lies on the line's centre row, and
    // the table gives the value of that row, not of its edge.
    void lineCentres() {
        TWindowUnderTest t;
        CalibrateChart(t, Chart(t));
        QTest::mouseClick(Find<QCheckBox>(t.w(), "chkCentroLinha"), Qt::LeftButton);
        QVERIFY(t.doc().ScanOptions().LineCentres);
        ScanRectangle(t, {160, 190}, {440, 210});
        QVERIFY(t.doc().PtsPixel().Count() >= 10);
        for (const TPointClass& p : t.doc().PtsPixel())
            QVERIFY2(std::abs(p.Y - kLineY) < 0.1, qPrintable(QString::number(p.Y)));
        t.doc().MakeTable();
        // Y = 0.25 per pixel above row 400: row 200.5 reads 49.875.
        for (const TPointClass& v : t.doc().PtsValue())
            QVERIFY2(std::abs(v.Y - 49.875) < 0.03, qPrintable(QString::number(v.Y)));
    }

    // "Marcadores" gives one point per disc at its centre; it and "Centro da
    // linha" exclude each other, and the size box works only with markers.
    void markerCentres() {
        TWindowUnderTest t;
        CalibrateChart(t, Chart(t));
        auto* line = Find<QCheckBox>(t.w(), "chkCentroLinha");
        auto* markers = Find<QCheckBox>(t.w(), "chkMarcadores");
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::mouseClick(markers, Qt::LeftButton);
        QVERIFY(markers->isChecked());
        QVERIFY(!line->isChecked());
        QVERIFY(t.doc().ScanOptions().Markers);
        QVERIFY(!t.doc().ScanOptions().LineCentres);
        QVERIFY(Find<QSpinBox>(t.w(), "spinMarcadorMin")->isEnabled());

        ScanRectangle(t, {160, 270}, {330, 340});
        const TPointList& found = t.doc().PtsPixel();
        QCOMPARE(found.Count(), 3);
        for (const QPointF& c : kDiscs) {
            double nearest = 1e9;
            for (const TPointClass& p : found)
                nearest = std::min(nearest, std::hypot(p.X - c.x(), p.Y - c.y()));
            QVERIFY2(nearest < 0.3, qPrintable(QString::number(nearest)));
        }
        // One step of the history: undo takes all three away.
        QVERIFY(t.doc().CanUndo());
        t.doc().Undo();
        QCOMPARE(t.doc().PtsPixel().Count(), 0);
    }

    // A picture 2.3 times the area: the line's centres are weighed on the
    // picture as decoded and lie on its line, finer than the stretched
    // picture's rows (each 2.3 of the picture's) could place them.
    void lineCentresOnAPictureBiggerThanTheArea() {
        TWindowUnderTest t;
        const QSize area = AreaSize(t);
        const QSize size(qRound(area.width() * 2.3), qRound(area.height() * 2.3));
        const double lineY = 461.52; // its centre, in the picture's own pixels
        QImage chart = BlankChart(size.width(), size.height());
        {
            QPainter p(&chart);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(kBlue, 3 * 2.3, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(150 * 2.3, lineY), QPointF(450 * 2.3, lineY));
        }
        CalibrateChart(t, chart);
        QTest::mouseClick(Find<QCheckBox>(t.w(), "chkCentroLinha"), Qt::LeftButton);
        ScanRectangle(t, {160, 190}, {440, 210});
        QVERIFY(t.doc().PtsPixel().Count() >= 10);
        // Row lineY of the picture, less the half pixel of both grids.
        const double row = lineY * area.height() / size.height() - 0.5;
        for (const TPointClass& p : t.doc().PtsPixel())
            QVERIFY2(std::abs(p.Y - row) < 0.01,
                     qPrintable(QString::number(p.Y) + " " + QString::number(row)));
    }

    // Blobs under the size set are no markers.
    void markerMinimumSize() {
        TWindowUnderTest t;
        CalibrateChart(t, Chart(t));
        QTest::mouseClick(Find<QCheckBox>(t.w(), "chkMarcadores"), Qt::LeftButton);
        auto* size = Find<QSpinBox>(t.w(), "spinMarcadorMin");
        size->setFocus();
        size->selectAll();
        QTest::keyClicks(size, "500");
        QCOMPARE(t.doc().ScanOptions().MinMarkerPixels, 500);
        ScanRectangle(t, {160, 270}, {330, 340});
        QCOMPARE(t.doc().PtsPixel().Count(), 0);
    }
};

QTEST_MAIN(FinePositionTest)
#include "fine_position_test.moc"
