// Window tests of placing with the keyboard: arrow keys move the pointer over the picture, Space
// presses.
#include "app/picture_area.h"
#include "calibrated_chart.h"
#include "gui_test_support.h"
#include "work/work_document.h"

#include <QApplication>
#include <QCursor>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

TLayer* Paint(TWindowUnderTest& t) {
    return Layer(t.w(), "i_paint");
}

QPoint Pointer(TWindowUnderTest& t) {
    return Paint(t)->mapFromGlobal(QCursor::pos());
}

// Puts the system pointer over the picture; the platform reports the move
// as the mouse's own.
void PointerTo(TWindowUnderTest& t, QPoint p) {
    QCursor::setPos(Paint(t)->mapToGlobal(p));
    QCoreApplication::processEvents();
}

// A real key press and release where the key goes: the focused control, or
// the window when no control has the focus.
void Key(TWindowUnderTest& t, Qt::Key key, int times = 1,
         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &t.w();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(target, key, modifiers);
}

// The arrow keys from where the pointer is to p, one per pixel, with no
// event processed between them, as a held key would come.
void WalkTo(TWindowUnderTest& t, QPoint p) {
    const QPoint d = p - Pointer(t);
    Key(t, d.x() < 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(d.x()));
    Key(t, d.y() < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(d.y()));
}

// A button clicked last keeps the focus, and with it Space; the keys are
// the picture's when no control wants them.
void FocusNowhere() {
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
}

// CalibrateChart's clicks made with the keys: the pointer walks to each
// calibration pixel and Space presses there.
void CalibrateByKeys(TWindowUnderTest& t, const QString& xRef, const QString& yRef) {
    Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
    t.OpenPicture(SaveFixture(ChartOfAreaSize(t), QStringLiteral("keys_chart.png")));
    FocusNowhere();
    t.dialogs.YesNoAnswers.push_back(true);
    t.dialogs.InputAnswers.push_back(xRef);
    t.dialogs.InputAnswers.push_back(yRef);
    PointerTo(t, {90, 410});
    for (const QPoint p :
         {QPoint(100, 400), QPoint(500, 400), QPoint(300, 400), QPoint(100, 200)}) {
        WalkTo(t, p);
        Key(t, Qt::Key_Space);
    }
}

bool SameAxis(const TAxisCalib& a, const TAxisCalib& b) {
    return a.Origin == b.Origin && a.AxisPt == b.AxisPt && a.RefPt1 == b.RefPt1 &&
           a.RefVal1 == b.RefVal1 && a.Slope == b.Slope && a.Intercept == b.Intercept;
}

} // namespace

class TKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Everything here stands on moving the system pointer.
        TWindowUnderTest t;
        PointerTo(t, {10, 20});
        if (Pointer(t) != QPoint(10, 20))
            QSKIP("this platform does not move the pointer");
    }

    // The keys calibrate as the clicks do, to the very same numbers, then
    // place points at exactly the pixels the pointer was walked to; SHIFT
    // (the slow pointer) still moves one pixel a key.
    void calibrateAndPlaceByKeys() {
        TWindowUnderTest t;
        CalibrateByKeys(t, QStringLiteral("10"), QStringLiteral("50"));
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QVERIFY(t.dialogs.Errors().isEmpty());
        {
            TWindowUnderTest clicked;
            CalibrateChart(clicked, ChartOfAreaSize(clicked));
            QVERIFY(SameAxis(t.doc().Calib().AxisX, clicked.doc().Calib().AxisX));
            QVERIFY(SameAxis(t.doc().Calib().AxisY, clicked.doc().Calib().AxisY));
        }
        FocusNowhere();

        WalkTo(t, {260, 310});
        QVERIFY(PanelText(t.w(), 0).contains(QStringLiteral("X = 8 ;")));
        Key(t, Qt::Key_Space, 2);
        WalkTo(t, {261, 309});
        Key(t, Qt::Key_Space);
        Key(t, Qt::Key_Right, 1, Qt::ShiftModifier);
        Key(t, Qt::Key_Space);
        QCOMPARE(PointsOf(t.doc().PtsPixel()),
                 (QList<QPoint>{{260, 310}, {260, 310}, {261, 309}, {262, 309}}));

        // Each key is one move: those the platform reports late are not
        // handled again.
        QSignalSpy readOuts(Find<TPictureArea>(t.w(), "Panel2"), &TPictureArea::ReadOutChanged);
        Key(t, Qt::Key_Down, 3);
        QCoreApplication::processEvents();
        QCOMPARE(readOuts.size(), 3);
        QCOMPARE(Pointer(t), QPoint(262, 312));
        QCOMPARE(t.doc().MouseCoor(), (TPoint{262, 312}));
    }

    // A step that fails under a key shows its error box as under a click.
    void failingStepShowsError() {
        TWindowUnderTest t;
        CalibrateByKeys(t, QStringLiteral("dez"), QStringLiteral("50"));
        QCOMPARE(t.dialogs.Errors().size(), 1);
    }

    // In erasing, Space starts the rectangle, the arrow keys drag it, and a
    // second Space erases what it holds; Esc drops it, frame and all.
    void eraseRectangleByKeys_data() {
        QTest::addColumn<Qt::Key>("end");
        QTest::addColumn<QList<QPoint>>("left");
        QTest::newRow("Space erases") << Qt::Key_Space << QList<QPoint>{{250, 250}};
        QTest::newRow("Esc drops")
            << Qt::Key_Escape << QList<QPoint>{{150, 150}, {200, 200}, {250, 250}};
    }
    void eraseRectangleByKeys() {
        QFETCH(Qt::Key, end);
        QFETCH(QList<QPoint>, left);
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        for (const QPoint p : {QPoint(150, 150), QPoint(200, 200), QPoint(250, 250)})
            t.Click(p);
        auto* apagar = Find<QRadioButton>(t.w(), "rb_apagar");
        QTest::mouseClick(apagar, Qt::LeftButton, Qt::NoModifier, apagar->rect().center());
        QCOMPARE(t.doc().ClickCond(), ckcApagar);
        FocusNowhere();

        PointerTo(t, {140, 140});
        Key(t, Qt::Key_Space);
        WalkTo(t, {200, 200});
        QVERIFY(t.doc().Dragging());
        QCOMPARE(t.doc().SelRect(), (TRect{140, 140, 200, 200}));
        QVERIFY(!LayerIsEmpty(*Layer(t.w(), "i_back")));
        Key(t, end);
        QVERIFY(!t.doc().Dragging());
        QVERIFY(LayerIsEmpty(*Layer(t.w(), "i_back")));
        QCOMPARE(PointsOf(t.doc().PtsPixel()), left);

        // The keys go on as before: the next Space starts a new rectangle.
        Key(t, Qt::Key_Right);
        QVERIFY(LayerIsEmpty(*Layer(t.w(), "i_back")));
        Key(t, Qt::Key_Space);
        QVERIFY(t.doc().Dragging());
    }

    // A focused control that reads the arrow keys keeps them, pointer over
    // the picture or not; a focused button keeps Space but not the arrows.
    void focusedControlsKeepTheirKeys() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        PointerTo(t, {200, 200});
        auto* box = Find<QComboBox>(t.w(), "combobox_cy0");
        box->setFocus();
        const int item = box->currentIndex();
        Key(t, item == 0 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(box->currentIndex() != item);
        QCOMPARE(Pointer(t), QPoint(200, 200));

        auto* mensagens = Find<QCheckBox>(t.w(), "checkbox_mensagens");
        mensagens->setFocus();
        const bool checked = mensagens->isChecked();
        Key(t, Qt::Key_Space);
        QCOMPARE(mensagens->isChecked(), !checked);
        QCOMPARE(t.doc().PtsPixel().Count(), 0);
        Key(t, Qt::Key_Right);
        QCOMPARE(Pointer(t), QPoint(201, 200));
    }
};

MIRELDA_GUI_TEST_MAIN(TKeyboardTest)
#include "keyboard_test.moc"
