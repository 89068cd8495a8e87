// The whole flow as a user runs it: open a chart, calibrate, click points,
// scan a rectangle, erase some points, open the table and copy it.
#include "gui_test_support.h"

#include "table/tabela.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The fixture chart: origin 50 pixels in from the left and bottom edges,
// 10 pixels per unit on both axes, a blue curve to scan.
struct TChart {
    int W = 0;
    int H = 0;
    QPoint Pixel(double x, double y) const {
        return QPoint(50 + qRound(x * 10), H - 50 - qRound(y * 10));
    }
    // The axis values a pixel stands for, as the table prints them.
    QString Row(QPoint p) const {
        return QString::number((p.x() - 50) / 10.0, 'g', 15) + '\t' +
               QString::number((H - 50 - p.y()) / 10.0, 'g', 15);
    }
};

QImage DrawChart(const TChart& c) {
    QImage image(c.W, c.H, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(c.Pixel(0, 0), c.Pixel(40, 0));
    p.drawLine(c.Pixel(0, 0), c.Pixel(0, 30));
    // A horizontal run in a blue of the "Azul" range, 1 pixel high, from
    // x = 5 to x = 15 at y = 20.
    const QPoint from = c.Pixel(5, 20);
    p.fillRect(from.x(), from.y(), c.Pixel(15, 20).x() - from.x() + 1, 1, QColor(30, 60, 200));
    return image;
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void chartToClipboard() {
        TWindowUnderTest t;
        Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
        TChart chart{Layer(t.w(), "i_grafico")->Bitmap().width(),
                     Layer(t.w(), "i_grafico")->Bitmap().height()};
        QVERIFY(chart.W > 500 && chart.H > 380);
        t.OpenPicture(SaveFixture(DrawChart(chart), "chart.png"));

        // Calibrate: origin, X axis, accept the proposed Y axis, one reference each.
        t.dialogs.YesNoAnswers = {true};
        t.dialogs.InputAnswers = {"40", "30"};
        t.Click(chart.Pixel(0, 0));
        t.Click(chart.Pixel(40, 0));
        t.Click(chart.Pixel(40, 0));
        t.Click(chart.Pixel(0, 30));
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QVERIFY(t.dialogs.Errors().isEmpty());

        // Click three points.
        const QPoint clicked[] = {chart.Pixel(2.5, 7), chart.Pixel(30, 12.3), chart.Pixel(35.1, 1)};
        for (QPoint p : clicked)
            t.Click(p);
        QCOMPARE(t.doc().PtsPixel().Count(), 3);
        QVERIFY(Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());

        // Scan a rectangle over the blue run: a hit every 2 x dX pixels.
        Find<QLineEdit>(t.w(), "edPtsClrDX")->setText("2");
        Find<QLineEdit>(t.w(), "edPtsClrDY")->setText("2");
        QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
        QCOMPARE(t.doc().ClickCond(), ckcPtsClr);
        t.Drag(chart.Pixel(4, 21), chart.Pixel(16, 19));
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QList<QPoint> expected(std::begin(clicked), std::end(clicked));
        for (int x = chart.Pixel(5, 20).x(); x <= chart.Pixel(15, 20).x(); x += 4)
            expected << QPoint(x, chart.Pixel(5, 20).y());
        QCOMPARE(t.doc().PtsPixel().Count(), expected.size());

        // Erase the second clicked point with a rectangle dragged up and left.
        QTest::mouseClick(Find<QRadioButton>(t.w(), "rb_apagar"), Qt::LeftButton);
        QCOMPARE(t.doc().ClickCond(), ckcApagar);
        t.Drag(clicked[1] + QPoint(3, 3), clicked[1] - QPoint(3, 3));
        expected.removeAt(1);
        QCOMPARE(t.doc().PtsPixel().Count(), expected.size());

        // Open the table, order by click, copy, close with Esc.
        QString copied;
        bool tableShown = false;
        QTimer::singleShot(0, [&] {
            Tf_tabela* table = Find<Tf_tabela>(t.w(), "f_tabela");
            tableShown = table->isVisible();
            QTest::mouseClick(Find<QRadioButton>(*table, "ordemItems2"), Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(*table, "btnCopia"), Qt::LeftButton);
            copied = QGuiApplication::clipboard()->text();
            QTest::keyClick(table, Qt::Key_Escape);
        });
        QTest::mouseClick(Find<QPushButton>(t.w(), "b_gerar_tabela"), Qt::LeftButton);
        QVERIFY(tableShown);
        QVERIFY(!Find<Tf_tabela>(t.w(), "f_tabela")->isVisible());

        QStringList rows{"X\tY"};
        for (QPoint p : expected)
            rows << chart.Row(p);
        QCOMPARE(copied, rows.join('\r'));
        QVERIFY(t.dialogs.Errors().isEmpty());
        QVERIFY(t.dialogs.Unexpected.isEmpty());
    }
};

MIRELDA_GUI_TEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
