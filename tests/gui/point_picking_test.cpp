// Point picking on the picture: inserting by clicks, erasing by dragged
// rectangles, the coordinate read-out and its failure, the slow pointer, the
// radio buttons and the colour scan's release when its spacings cannot be read.
#include "calibrated_chart.h"
#include "gui_test_support.h"

#include "app/layer.h"

#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The X axis line of the calibration runs along row 400 from column 100 to 500.
constexpr QPoint kOnXAxis{300, 400};

// Chooses an item as the user does, with the arrow keys on the focused box.
bool ChooseWithKeys(QComboBox* box, int index) {
    box->setFocus();
    for (int guard = 0; guard < 8 && box->currentIndex() != index; ++guard)
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    return box->currentIndex() == index;
}

// The calibration clicks of CalibrateChart, from ckcEixoX1 on. A second X
// reference, when given, is typed for (400, 400) under the X crossing choice
// "Não"; without one the choice is "Sim".
void CalibrationClicks(TWindowUnderTest& t, const QString& xRef, const QString& yRef,
                       const QString& xRef2 = {}) {
    QVERIFY(ChooseWithKeys(Find<QComboBox>(t.w(), "combobox_cy0"), xRef2.isEmpty() ? 0 : 1));
    t.dialogs.YesNoAnswers.push_back(true);
    t.dialogs.InputAnswers.push_back(xRef);
    t.Click({100, 400});
    t.Click({500, 400});
    t.Click({300, 400});
    if (!xRef2.isEmpty()) {
        t.dialogs.InputAnswers.push_back(xRef2);
        t.Click({400, 400});
    }
    t.dialogs.InputAnswers.push_back(yRef);
    t.Click({100, 200});
    QCOMPARE(t.doc().ClickCond(), ckcPontos);
}

const QString kReadOutFailed = QStringLiteral(" Coordenadas: erro de cálculo");
const QString kZeroDivide = QStringLiteral("Floating point division by zero.");

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kBrazil(QLocale::Portuguese, QLocale::Brazil);

} // namespace

class PointPickingTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TLocaleScope> locale_;

private slots:
    // The read-outs below are written with a full stop unless a test says otherwise.
    void initTestCase() { locale_ = std::make_unique<TLocaleScope>(kEnglish); }
    void cleanupTestCase() { locale_.reset(); }

    // In ckcPontos every button inserts a point with its marker, one per click
    // even at one place, and enables "&Gerar Tabela".
    void insertPoints() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QVERIFY(!Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());

        t.Click({150, 160});
        t.Click({220, 230}, Qt::RightButton);
        t.Click({220, 230});
        QCOMPARE(PointsOf(t.doc().PtsPixel()), (QList<QPoint>{{150, 160}, {220, 230}, {220, 230}}));
        QVERIFY(Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        // Default size 2: arms of 6 pixels, pen 2 wide.
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), 150, 160), t.doc().ClrPts());
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), 144, 160), t.doc().ClrPts());
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), 150, 155), t.doc().ClrPts());
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), 140, 150), kEmptyColor);
        QVERIFY(t.dialogs.Errors().isEmpty());
    }

    // With "Apagar" checked (chosen by keyboard, so the condition stays ckcPontos)
    // a click inserts nothing, draws nothing and leaves the button as it was.
    void nothingInsertedWhileApagarChecked() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        Find<QRadioButton>(t.w(), "rb_apagar")->setFocus();
        QTest::keyClick(Find<QRadioButton>(t.w(), "rb_apagar"), Qt::Key_Space);
        QVERIFY(Find<QRadioButton>(t.w(), "rb_apagar")->isChecked());
        QCOMPARE(t.doc().ClickCond(), ckcPontos);

        const QImage before = Layer(t.w(), "i_paint")->Bitmap().copy();
        t.Click({150, 160});
        t.Click({150, 160}, Qt::RightButton);
        QCOMPARE(t.doc().PtsPixel().Count(), 0);
        QCOMPARE(Layer(t.w(), "i_paint")->Bitmap(), before);
        QVERIFY(!Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());

        // "Inserir" released in ckcPontos only checks it; then clicks insert again.
        ReleaseOn(Find<QRadioButton>(t.w(), "rb_inserir"));
        QVERIFY(Find<QRadioButton>(t.w(), "rb_inserir")->isChecked());
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        t.Click({150, 160});
        QCOMPARE(t.doc().PtsPixel().Count(), 1);
    }

    // The radio buttons switch the condition on a mouse release, never on a
    // keyboard choice.
    void radioButtonsActOnMouseRelease() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        ReleaseOn(Find<QRadioButton>(t.w(), "rb_apagar"));
        QCOMPARE(t.doc().ClickCond(), ckcApagar);
        QCOMPARE(PanelText(t.w(), 1), QString("Selecione a área cujos pontos serão apagados"));

        Find<QRadioButton>(t.w(), "rb_inserir")->setFocus();
        QTest::keyClick(Find<QRadioButton>(t.w(), "rb_inserir"), Qt::Key_Space);
        QVERIFY(Find<QRadioButton>(t.w(), "rb_inserir")->isChecked());
        QCOMPARE(t.doc().ClickCond(), ckcApagar);

        ReleaseOn(Find<QRadioButton>(t.w(), "rb_inserir"));
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QCOMPARE(PanelText(t.w(), 1), QString("Defina pontos sobre o gráfico a ser discretizado"));
    }

    // Erasing removes exactly the points in the dragged rectangle, borders
    // included, whichever way it is dragged, keeps the others in order, and
    // leaves "&Gerar Tabela" enabled only while points remain.
    void eraseByRectangle_data() {
        QTest::addColumn<QList<QPoint>>("picked");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("left");
        const QList<QPoint> three{{150, 150}, {200, 200}, {250, 250}};
        QTest::newRow("down-right, corner on the border")
            << three << QPoint(140, 140) << QPoint(200, 200) << QList<QPoint>{{250, 250}};
        QTest::newRow("up-left, same rectangle")
            << three << QPoint(200, 200) << QPoint(140, 140) << QList<QPoint>{{250, 250}};
        QTest::newRow("points on the left and bottom borders")
            << three << QPoint(200, 250) << QPoint(260, 180) << QList<QPoint>{{150, 150}};
        QTest::newRow("up-right, middle only") << three << QPoint(190, 210) << QPoint(210, 190)
                                               << QList<QPoint>{{150, 150}, {250, 250}};
        QTest::newRow("the only point goes")
            << QList<QPoint>{{150, 150}} << QPoint(100, 100) << QPoint(150, 150) << QList<QPoint>{};
        QTest::newRow("nothing inside") << QList<QPoint>{{150, 150}} << QPoint(10, 10)
                                        << QPoint(20, 20) << QList<QPoint>{{150, 150}};
        QTest::newRow("empty list")
            << QList<QPoint>{} << QPoint(10, 10) << QPoint(300, 300) << QList<QPoint>{};
        QTest::newRow("equal points both go, order kept")
            << QList<QPoint>{{150, 150}, {160, 160}, {150, 150}, {170, 170}} << QPoint(160, 160)
            << QPoint(160, 160) << QList<QPoint>{{150, 150}, {150, 150}, {170, 170}};
        QTest::newRow("dragged out of the picture and released there")
            << QList<QPoint>{{3, 150}, {40, 150}} << QPoint(20, 140) << QPoint(-60, 170)
            << QList<QPoint>{{40, 150}};
    }
    void eraseByRectangle() {
        QFETCH(QList<QPoint>, picked);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, left);
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        for (const QPoint& p : picked)
            t.Click(p);
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), kOnXAxis.x(), kOnXAxis.y()),
                 t.doc().ClrAxes());

        ReleaseOn(Find<QRadioButton>(t.w(), "rb_apagar"));
        QCOMPARE(t.doc().ClickCond(), ckcApagar);
        t.Drag(from, to);

        QCOMPARE(PointsOf(t.doc().PtsPixel()), left);
        QCOMPARE(Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled(), !left.empty());
        QCOMPARE(t.doc().ClickCond(), ckcApagar);
        QVERIFY(!t.doc().Dragging());
        QVERIFY(LayerIsEmpty(*Layer(t.w(), "i_back")));
        // Redrawn in ckcApagar: the markers of what is left, no axis line.
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), kOnXAxis.x(), kOnXAxis.y()), kEmptyColor);
        for (const QPoint& p : left)
            QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), p.x(), p.y()), t.doc().ClrPts());
        for (const QPoint& p : picked)
            if (std::find(left.begin(), left.end(), p) == left.end())
                QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), p.x(), p.y()), kEmptyColor);
        QVERIFY(t.dialogs.Errors().isEmpty());
    }

    // While a rectangle is dragged its frame shows on i_back between the press
    // point and the pointer; the release removes it.
    void selectionFrameFollowsTheDrag() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        ReleaseOn(Find<QRadioButton>(t.w(), "rb_apagar"));
        QTest::mousePress(Layer(t.w(), "i_paint"), Qt::LeftButton, Qt::NoModifier, {200, 200});
        QVERIFY(t.doc().Dragging());
        t.Move({150, 170});
        QCOMPARE(t.doc().SelRect(), (TRect{200, 200, 150, 170}));
        QVERIFY(!LayerIsEmpty(*Layer(t.w(), "i_back")));
        // The frame runs inside the normalised rectangle: nothing outside it.
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_back"), 149, 170), kEmptyColor);
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_back"), 200, 200), kEmptyColor);
        t.Move({120, 120});
        QCOMPARE(t.doc().SelRect(), (TRect{200, 200, 120, 120}));
        QTest::mouseRelease(Layer(t.w(), "i_paint"), Qt::LeftButton, Qt::NoModifier, {120, 120});
        QVERIFY(!t.doc().Dragging());
        QVERIFY(LayerIsEmpty(*Layer(t.w(), "i_back")));
    }

    // The read-out shows the axis values under the pointer rounded to the
    // decimals of the place, with the user's decimal separator.
    void readOut_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("xRef");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("expected");
        // X reference 3.14159 at 200 pixels: 0.0157 per pixel, DecX 2; Y 0.25 per pixel, DecY 1.
        QTest::newRow("DecX 2") << kEnglish << "3.14159" << QPoint(300, 310)
                                << " Coordenadas: X = 3.14 ; Y = 22.5";
        // X reference 2469 at 200 pixels: 12.345 per pixel, DecX -1, so 1234.5 shows as 1230.
        QTest::newRow("DecX -1") << kEnglish << "2469" << QPoint(200, 310)
                                 << " Coordenadas: X = 1230 ; Y = 22.5";
        QTest::newRow("DecX 1, DecY 1")
            << kEnglish << "10" << QPoint(260, 310) << " Coordenadas: X = 8 ; Y = 22.5";
        QTest::newRow("ties to even")
            << kEnglish << "10" << QPoint(260, 311) << " Coordenadas: X = 8 ; Y = 22.2";
        QTest::newRow("comma locale")
            << kBrazil << "3,14159" << QPoint(300, 310) << " Coordenadas: X = 3,14 ; Y = 22,5";
    }
    void readOut() {
        QFETCH(QLocale, locale);
        QFETCH(QString, xRef);
        QFETCH(QPoint, at);
        QFETCH(QString, expected);
        TLocaleScope scope(locale);
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t), xRef);
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        t.Move(at);
        QCOMPARE(PanelText(t.w(), 0), expected);
        QVERIFY(t.dialogs.Errors().isEmpty());
    }

    // In ckcApagar no read-out is written; in ckcPtsClr it is, also while a
    // rectangle is dragged.
    void readOutByCondition() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        t.Move({260, 310});
        const QString atStart = PanelText(t.w(), 0);
        QCOMPARE(atStart, QString(" Coordenadas: X = 8 ; Y = 22.5"));

        ReleaseOn(Find<QRadioButton>(t.w(), "rb_apagar"));
        t.Move({300, 200});
        QTest::mousePress(Layer(t.w(), "i_paint"), Qt::LeftButton, Qt::NoModifier, {300, 200});
        t.Move({320, 220});
        QTest::mouseRelease(Layer(t.w(), "i_paint"), Qt::LeftButton, Qt::NoModifier, {320, 220});
        QCOMPARE(PanelText(t.w(), 0), atStart);

        ReleaseOn(Find<QRadioButton>(t.w(), "rb_inserir"));
        ChoosePage(t, 2);
        QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
        QCOMPARE(t.doc().ClickCond(), ckcPtsClr);
        QTest::mousePress(Layer(t.w(), "i_paint"), Qt::LeftButton, Qt::NoModifier, {200, 300});
        t.Move({300, 400});
        QVERIFY(t.doc().Dragging());
        QCOMPARE(PanelText(t.w(), 0), QString(" Coordenadas: X = 10 ; Y = 0"));
        QTest::mouseRelease(Layer(t.w(), "i_paint"), Qt::LeftButton, Qt::NoModifier, {300, 400});
    }

    // References that give no change of value per pixel make every read-out
    // fail: the first move reports it in one box, later moves only say it in
    // panel 0, clicks still pick. Calibrating again, even to the same numbers,
    // reports a failure once more; a working calibration shows values again.
    void failingReadOut_data() {
        QTest::addColumn<QString>("xRef");
        QTest::addColumn<QString>("yRef");
        QTest::addColumn<QString>("xRef2");
        QTest::newRow("X reference -0 with \"Sim\"") << "-0"
                                                     << "50"
                                                     << "";
        QTest::newRow("Y reference 0 with \"Sim\"") << "10"
                                                    << "0"
                                                    << "";
        QTest::newRow("two equal X references") << "10"
                                                << "50"
                                                << "10";
    }
    void failingReadOut() {
        QFETCH(QString, xRef);
        QFETCH(QString, yRef);
        QFETCH(QString, xRef2);
        TWindowUnderTest t;
        Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
        t.OpenPicture(SaveFixture(ChartOfAreaSize(t), "failing_read_out.png"));
        CalibrationClicks(t, xRef, yRef, xRef2);
        QVERIFY(t.dialogs.Errors().isEmpty());

        t.Move({260, 310});
        QCOMPARE(t.dialogs.Errors(), QStringList{kZeroDivide});
        QCOMPARE(PanelText(t.w(), 0), kReadOutFailed);
        const QLabel* panel = Find<QLabel>(t.w(), "StatusPanel0");
        QVERIFY(panel->fontMetrics().horizontalAdvance(kReadOutFailed) <=
                panel->contentsRect().width());
        for (const QPoint p : {QPoint(261, 310), QPoint(10, 10), QPoint(400, 100)})
            t.Move(p);
        QCOMPARE(t.dialogs.Errors().size(), 1);
        QCOMPARE(PanelText(t.w(), 0), kReadOutFailed);

        t.Click({150, 160});
        t.Move({150, 161});
        QCOMPARE(PointsOf(t.doc().PtsPixel()), (QList<QPoint>{{150, 160}}));
        QCOMPARE(t.dialogs.Errors().size(), 1);
        // The table cannot be made either, and says so itself.
        QTest::mouseClick(Find<QPushButton>(t.w(), "b_gerar_tabela"), Qt::LeftButton);
        QCOMPARE(t.dialogs.Errors(), (QStringList{kZeroDivide, kZeroDivide}));

        QTest::mouseClick(Find<QPushButton>(t.w(), "b_redefinir_eixos"), Qt::LeftButton);
        CalibrationClicks(t, xRef, yRef, xRef2);
        t.Move({260, 310});
        t.Move({300, 300});
        QCOMPARE(t.dialogs.Errors().size(), 3);
        QCOMPARE(PanelText(t.w(), 0), kReadOutFailed);

        QTest::mouseClick(Find<QPushButton>(t.w(), "b_redefinir_eixos"), Qt::LeftButton);
        CalibrationClicks(t, "10", "50");
        t.Move({260, 310});
        QCOMPARE(PanelText(t.w(), 0), QString(" Coordenadas: X = 8 ; Y = 22.5"));
        QCOMPARE(t.dialogs.Errors().size(), 3);
    }

    // A scale choice that refits the calibration makes a new one: its failing
    // read-out is reported once more, at the next move only.
    void failingReadOutAfterARefit() {
        TWindowUnderTest t;
        Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
        t.OpenPicture(SaveFixture(ChartOfAreaSize(t), "failing_refit.png"));
        CalibrationClicks(t, "10", "50", "10");
        int reported = 0;
        for (const int scale : {0, 1, 0}) { // linear as calibrated, logarithmic, linear
            QVERIFY(ChooseWithKeys(Find<QComboBox>(t.w(), "combobox_esc_x"), scale));
            QCOMPARE(t.doc().ClickCond(), ckcPontos);
            QCOMPARE(t.dialogs.Errors().size(), reported);
            t.Move({260, 310});
            t.Move({300, 300});
            QCOMPARE(t.dialogs.Errors().size(), ++reported);
            QCOMPARE(PanelText(t.w(), 0), kReadOutFailed);
        }
    }

    // A pointer move while picking redraws no overlay: a pixel put on i_paint
    // by hand survives the moves.
    void moveLeavesTheOverlayAlone() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        for (int i = 0; i < 50; ++i)
            t.Click({150 + i, 160});
        const QRgb marked = 0xFF123456;
        Layer(t.w(), "i_paint")->Bitmap().setPixel(400, 50, marked);
        for (const QPoint p : {QPoint(260, 310), QPoint(10, 10), QPoint(401, 50)})
            t.Move(p);
        QCOMPARE(Layer(t.w(), "i_paint")->Bitmap().pixel(400, 50), marked);
        QCOMPARE(t.doc().PtsPixel().Count(), 50);
    }

    // With SHIFT every move is used halfway between the position last used and
    // the one reported, halves to even, and the system pointer is put there.
    void slowPointer_data() {
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<QPoint>("reported");
        QTest::addColumn<QPoint>("used");
        QTest::newRow("11.5 goes to 12") << QPoint(10, 10) << QPoint(13, 10) << QPoint(12, 10);
        QTest::newRow("10.5 goes to 10, no move")
            << QPoint(10, 10) << QPoint(11, 10) << QPoint(10, 10);
        QTest::newRow("at the last position") << QPoint(10, 10) << QPoint(10, 10) << QPoint(10, 10);
        QTest::newRow("both coordinates") << QPoint(40, 90) << QPoint(20, 61) << QPoint(30, 76);
        QTest::newRow("negative, -2.5 goes to -2")
            << QPoint(0, 30) << QPoint(-5, 30) << QPoint(-2, 30);
    }
    void slowPointer() {
        QFETCH(QPoint, last);
        QFETCH(QPoint, reported);
        QFETCH(QPoint, used);
        // Before any picture: the slow pointer works in every condition.
        TWindowUnderTest t;
        t.Move(last);
        QCOMPARE(t.doc().MouseCoor(), (TPoint{last.x(), last.y()}));
        QCursor::setPos(Layer(t.w(), "i_paint")->mapToGlobal(last));
        t.Move(reported, Qt::ShiftModifier);
        QCOMPARE(t.doc().MouseCoor(), (TPoint{used.x(), used.y()}));
        QCOMPARE(QCursor::pos(), Layer(t.w(), "i_paint")->mapToGlobal(used));
    }

    // The read-out and the selection frame use the halved position.
    void slowPointerWhilePickingAndDragging() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        t.Move({250, 300});
        t.Move({270, 320}, Qt::ShiftModifier);
        QCOMPARE(PanelText(t.w(), 0), QString(" Coordenadas: X = 8 ; Y = 22.5"));

        ReleaseOn(Find<QRadioButton>(t.w(), "rb_apagar"));
        QTest::mousePress(Layer(t.w(), "i_paint"), Qt::LeftButton, Qt::NoModifier, {200, 200});
        t.Move({200, 200});
        t.Move({241, 220}, Qt::ShiftModifier);
        QCOMPARE(t.doc().SelRect(), (TRect{200, 200, 220, 210}));
        QTest::mouseRelease(Layer(t.w(), "i_paint"), Qt::LeftButton, Qt::NoModifier, {241, 220});
    }

    // Entering the picture takes the system pointer's position, so a first
    // move with SHIFT halves from there without a jump.
    void enterSetsTheLastPosition() {
        TWindowUnderTest t;
        t.Move({300, 300});
        const QPoint entry(40, 60);
        const QPoint global = Layer(t.w(), "i_paint")->mapToGlobal(entry);
        QCursor::setPos(global);
        QEnterEvent enter{QPointF(entry), QPointF(entry), QPointF(global)};
        QApplication::sendEvent(Layer(t.w(), "i_paint"), &enter);
        QCOMPARE(t.doc().MouseCoor(), (TPoint{40, 60}));
        t.Move({44, 61}, Qt::ShiftModifier);
        QCOMPARE(t.doc().MouseCoor(), (TPoint{42, 60}));
    }

    // During the axis clicks a rubber line runs from the origin to the pointer.
    void rubberLineOfTheXAxis() {
        TWindowUnderTest t;
        Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
        t.OpenPicture(SaveFixture(ChartOfAreaSize(t), "rubber.png"));
        t.Click({100, 400});
        QCOMPARE(t.doc().ClickCond(), ckcEixoX2);
        t.Move({300, 400});
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_back"), 200, 400), t.doc().ClrAxes());
        t.Move({100, 200});
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_back"), 200, 400), kEmptyColor);
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_back"), 100, 300), t.doc().ClrAxes());
    }

    // A scan over a white area with no point picked finds nothing, leaves
    // "&Gerar Tabela" disabled and returns to ckcPontos with the axes drawn.
    void scanWithoutHits() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(true);
        ChoosePage(t, 2);
        QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
        QCOMPARE(t.doc().ClickCond(), ckcPtsClr);
        t.dialogs.ClearLog();
        t.Drag({150, 150}, {250, 250});
        QCOMPARE(t.doc().PtsPixel().Count(), 0);
        QVERIFY(!Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QCOMPARE(Find<QTabWidget>(t.w(), "PageControl1")->currentIndex(), 1);
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_paint"), kOnXAxis.x(), kOnXAxis.y()),
                 t.doc().ClrAxes());
        QVERIFY(LayerIsEmpty(*Layer(t.w(), "i_back")));
        // Back from a scan the picking instruction is not repeated in a box.
        QVERIFY(t.dialogs.Log.empty());
    }

    // A spacing box that does not read as a 32-bit integer reports the
    // conversion error; nothing is scanned, the condition and the overlay stay,
    // the drag ends; the next rectangle scans normally.
    void unreadableSpacing_data() {
        QTest::addColumn<QString>("dX");
        QTest::addColumn<QString>("dY");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty dX") << ""
                                  << "2"
                                  << "'' is not a valid integer value.";
        QTest::newRow("empty dY") << "2"
                                  << ""
                                  << "'' is not a valid integer value.";
        QTest::newRow("dX too big") << "2147483648"
                                    << "2"
                                    << "'2147483648' is not a valid integer value.";
        QTest::newRow("both bad, dX read first") << "99999999999"
                                                 << ""
                                                 << "'99999999999' is not a valid integer value.";
    }
    void unreadableSpacing() {
        QFETCH(QString, dX);
        QFETCH(QString, dY);
        QFETCH(QString, error);
        TWindowUnderTest t;
        QImage chart = ChartOfAreaSize(t);
        for (int x = 150; x < 250; ++x)
            chart.setPixel(x, 200, qRgb(30, 60, 200)); // in the default range "Azul"
        CalibrateChart(t, chart);
        t.Click({400, 100});
        ChoosePage(t, 2);
        QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
        Find<QLineEdit>(t.w(), "edPtsClrDX")->setText(dX);
        Find<QLineEdit>(t.w(), "edPtsClrDY")->setText(dY);
        const QRgb marked = 0xFF123456;
        Layer(t.w(), "i_paint")->Bitmap().setPixel(450, 50, marked);

        t.Drag({140, 190}, {260, 210});
        QCOMPARE(t.dialogs.Errors(), QStringList{error});
        QCOMPARE(t.doc().PtsPixel().Count(), 1);
        QCOMPARE(t.doc().ClickCond(), ckcPtsClr);
        QVERIFY(!Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());
        QCOMPARE(Layer(t.w(), "i_paint")->Bitmap().pixel(450, 50), marked);
        QVERIFY(!t.doc().Dragging());
        QVERIFY(LayerIsEmpty(*Layer(t.w(), "i_back")));
        // A move after the failed release stretches no rectangle.
        t.Move({300, 300});
        QVERIFY(LayerIsEmpty(*Layer(t.w(), "i_back")));

        Find<QLineEdit>(t.w(), "edPtsClrDX")->setText("2");
        Find<QLineEdit>(t.w(), "edPtsClrDY")->setText("2");
        t.Drag({140, 190}, {260, 210});
        QCOMPARE(t.dialogs.Errors().size(), 1);
        QCOMPARE(t.doc().PtsPixel().Count(), 1 + 25); // every 4 pixels along the run of 100
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QVERIFY(Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());
    }

    // A spacing of 0 is taken as 1: the scan ends and takes every other pixel.
    void zeroSpacingScans() {
        TWindowUnderTest t;
        QImage chart = ChartOfAreaSize(t);
        for (int x = 150; x < 160; ++x)
            chart.setPixel(x, 200, qRgb(30, 60, 200));
        CalibrateChart(t, chart);
        ChoosePage(t, 2);
        QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
        Find<QLineEdit>(t.w(), "edPtsClrDX")->setText("0");
        Find<QLineEdit>(t.w(), "edPtsClrDY")->setText("0");
        t.Drag({140, 190}, {260, 210});
        QCOMPARE(PointsOf(t.doc().PtsPixel()),
                 (QList<QPoint>{{150, 200}, {152, 200}, {154, 200}, {156, 200}, {158, 200}}));
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
    }
};

MIRELDA_GUI_TEST_MAIN(PointPickingTest)
#include "point_picking_test.moc"
