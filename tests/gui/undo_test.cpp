// Undo and redo of clicks, erases and colour scans in the window, by keys and by the menu.
#include "calibrated_chart.h"
#include "gui_test_support.h"

#include "app/layer.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPainter>

namespace {

const QColor kCurveBlue(30, 60, 200); // in the default range "Azul"

// The blank chart with a run of the curve's colour along row 250.
QImage ChartWithRun(TWindowUnderTest& t) {
    QImage chart = ChartOfAreaSize(t);
    QPainter p(&chart);
    p.setPen(QPen(kCurveBlue, 1));
    // The run lies well inside the rectangle from (140, 240) to (320, 260) that the scan steps
    // drag, so a scan covers all of it.
    p.drawLine(150, 250, 300, 250);
    return chart;
}

// The points at their exact positions, fractions included.
QList<QPointF> ExactPointsOf(const TPointList& list) {
    QList<QPointF> points;
    for (const TPointClass& p : list)
        points << QPointF(p.X, p.Y);
    return points;
}

// Replaces the spacing field's text with real key events, so the field keeps its own undo history.
// It leaves page 2 showing and the focus in the field.
void TypeSpacing(TWindowUnderTest& t, const char* text) {
    ChoosePage(t, 2);
    QLineEdit* edit = Find<QLineEdit>(t.w(), "edPtsClrDX");
    edit->setFocus();
    edit->selectAll();
    // The old text is removed by a key of its own, because an empty text types nothing that would
    // replace the selection.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromLatin1(text));
}

// The order matters: sequences() takes everything from UndoKey on as an undo or redo, so a new
// kind of edit belongs before it.
enum class Op {
    Click,
    ToErase,
    EraseDrag,
    Scan,
    BadScan,
    UndoKey,
    UndoMenu,
    RedoKey,
    RedoShiftZ,
    RedoMenu
};

// For a click, a is the position; for a drag, a and b are its start and end. Undo and redo use
// neither.
struct Step {
    Op op;
    QPoint a{};
    QPoint b{};
    // The points and the overlay afterwards are those after this earlier
    // step (0: as calibrated, k: after step k); -1 when they are new.
    int sameAs = -1;
    // An erase leaves only the markers drawn: an overlay is compared only
    // with one drawn in the same condition.
    bool overlay = true;
};

// Carries out one step through the window's own controls. Comparing the outcome with earlier
// states is left to sequences().
void Make(TWindowUnderTest& t, const Step& s) {
    switch (s.op) {
    case Op::Click:
        t.Click(s.a);
        break;
    case Op::ToErase:
        ReleaseOn(Find<QWidget>(t.w(), "rb_apagar"));
        break;
    case Op::EraseDrag:
        t.Drag(s.a, s.b);
        break;
    case Op::Scan:
    case Op::BadScan:
        // An empty spacing is what makes the bad scan fail; the good one uses 2.
        TypeSpacing(t, s.op == Op::BadScan ? "" : "2");
        // The button comes before the drag, which then marks the area to scan.
        QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
        t.Drag(s.a, s.b);
        if (s.op == Op::BadScan) {
            QCOMPARE(t.dialogs.Errors().size(), 1);
            // Back to picking, with a spacing that reads.
            TypeSpacing(t, "2");
            ChoosePage(t, 1);
        }
        break;
    case Op::UndoKey:
        // The focus leaves the spacing field first, since a focused field takes Ctrl+Z for its own
        // typing, as ctrlZInAFieldIsTheFields() shows.
        t.w().setFocus();
        QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier);
        break;
    case Op::RedoKey:
        t.w().setFocus();
        QTest::keyClick(&t.w(), Qt::Key_Y, Qt::ControlModifier);
        break;
    case Op::RedoShiftZ:
        t.w().setFocus();
        QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Op::UndoMenu:
        t.w().findChild<QAction*>("action_desfazer")->trigger();
        break;
    case Op::RedoMenu:
        t.w().findChild<QAction*>("action_refazer")->trigger();
        break;
    }
}

// What one step left behind, kept so that later steps can be compared with it.
struct TState {
    QList<QPointF> points;
    QImage overlay;
};

} // namespace

// The macro specialises a Qt template, so it stands outside the unnamed namespace; the test's data
// column needs the type registered.
Q_DECLARE_METATYPE(QList<Step>)

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    // Each undo gives back the exact point list and overlay of the step
    // before; each redo those of the step redone.
    void sequences_data() {
        QTest::addColumn<QList<Step>>("steps");
        const Step click1{Op::Click, {150, 160}};
        const Step click2{Op::Click, {400, 120}};
        const Step click3{Op::Click, {160, 170}};
        const Step toErase{Op::ToErase};
        // This rectangle holds click1 at (150, 160) but not click3 at (160, 170), which falls to
        // erase2. Click2 at (400, 120) is outside both, so each erase has a point of its own to
        // take.
        const Step erase1{Op::EraseDrag, {140, 150}, {155, 165}};
        const Step erase2{Op::EraseDrag, {155, 165}, {170, 180}};
        const Step scan{Op::Scan, {140, 240}, {320, 260}};
        QTest::newRow("click, undo by key, redo by key")
            << QList<Step>{click1, click2, {Op::UndoKey, {}, {}, 1}, {Op::RedoKey, {}, {}, 2}};
        // Steps 5 and 6 are the erases, so undoing step 6 gives state 5. Undoing step 5 gives the
        // points of state 3, because switching to erase in step 4 is no undoable step. States 3
        // and 2 were drawn before any erase, hence no overlay comparison there.
        QTest::newRow("erases from the middle, undo and redo by menu")
            << QList<Step>{click1,
                           click2,
                           click3,
                           toErase,
                           erase1,
                           erase2,
                           {Op::UndoMenu, {}, {}, 5},
                           {Op::RedoMenu, {}, {}, 6},
                           {Op::UndoKey, {}, {}, 5},
                           {Op::UndoKey, {}, {}, 3, false},
                           {Op::UndoKey, {}, {}, 2, false}};
        // One undo takes back the whole scan, however many points it added, and the next one takes
        // the click.
        QTest::newRow("scan, undo, redo with Ctrl+Shift+Z")
            << QList<Step>{click2,
                           scan,
                           {Op::UndoKey, {}, {}, 1},
                           {Op::RedoShiftZ, {}, {}, 2},
                           {Op::UndoKey, {}, {}, 1},
                           {Op::UndoKey, {}, {}, 0}};
        QTest::newRow("a failed scan adds nothing: undo takes the click before")
            << QList<Step>{click1,
                           {Op::BadScan, {140, 240}, {320, 260}, 1},
                           {Op::UndoKey, {}, {}, 0},
                           {Op::RedoKey, {}, {}, 1}};
        // Click3 follows an undo, so the redo in step 5 must leave state 4 as it is; the last undo
        // then removes click3 and gives state 1.
        QTest::newRow("a new step clears redo") << QList<Step>{click1,
                                                               click2,
                                                               {Op::UndoKey, {}, {}, 1},
                                                               click3,
                                                               {Op::RedoKey, {}, {}, 4},
                                                               {Op::UndoMenu, {}, {}, 1}};
    }
    void sequences() {
        QFETCH(QList<Step>, steps);
        TWindowUnderTest t;
        CalibrateChart(t, ChartWithRun(t));
        // The clicks of the steps add points only in this condition, so it is checked before the
        // first one.
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        TLayer* paint = Layer(t.w(), "i_paint");
        // Entry 0 is the calibrated chart and entry k the state after step k, which is how sameAs
        // can serve as an index. The deep copy keeps later drawing out of the stored overlay.
        QList<TState> after{{ExactPointsOf(t.doc().PtsPixel()), paint->Bitmap().copy()}};
        for (int i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            Make(t, s);
            const TState now{ExactPointsOf(t.doc().PtsPixel()), paint->Bitmap().copy()};
            if (s.sameAs >= 0) {
                QCOMPARE(now.points, after[s.sameAs].points);
                QVERIFY2(!s.overlay || now.overlay == after[s.sameAs].overlay,
                         qPrintable(QString("overlay of step %1").arg(i + 1)));
            } else if (s.op != Op::ToErase) {
                // Switching to erase is exempt, as it changes no points and names no earlier
                // state.
                QVERIFY(now.points != after.last().points);
            }
            // Undo and redo set "&Gerar Tabela" as the points require.
            if (s.op >= Op::UndoKey)
                QCOMPARE(Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled(),
                         !now.points.isEmpty());
            // Appended after the checks, so that last() above is still the step before, and for
            // every step, so that the numbering holds.
            after << now;
        }
        QVERIFY(t.dialogs.Errors().size() <= 1);
    }

    // The menu names the step and enables only what can be done.
    void menuNamesTheStep() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        auto* menu = t.w().findChild<QMenu*>("menu_mais");
        auto* undo = t.w().findChild<QAction*>("action_desfazer");
        auto* redo = t.w().findChild<QAction*>("action_refazer");
        // popup() returns at once instead of waiting for a choice, so the menu can be opened and
        // closed within the test.
        auto show = [&] {
            menu->popup(QPoint(0, 0));
            menu->hide();
        };
        show();
        QVERIFY(!undo->isEnabled() || undo->text() == QString("Desfazer"));
        t.Click({150, 160});
        menu->popup(QPoint(0, 0));
        QCOMPARE(undo->text(), QString("Desfazer inserir ponto"));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        menu->hide();
        undo->trigger();
        menu->popup(QPoint(0, 0));
        QCOMPARE(redo->text(), QString("Refazer inserir ponto"));
        QVERIFY(redo->isEnabled());
        // The single click was the only step, so with it undone nothing is left to undo.
        QVERIFY(!undo->isEnabled());
        menu->hide();
        show();
        QVERIFY(undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
        QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        const QList<QKeySequence> keys = redo->shortcuts();
        // A set drops duplicates, so equal sizes mean that no key sequence is listed twice for
        // redo.
        QCOMPARE(QSet<QKeySequence>(keys.begin(), keys.end()).size(), keys.size());
    }

    // Ctrl+Z in a focused spacing field undoes its typing, not a point.
    void ctrlZInAFieldIsTheFields() {
        TWindowUnderTest t;
        CalibrateChart(t, ChartOfAreaSize(t));
        // This point is the witness: a Ctrl+Z that reached the window would remove it and bring
        // the count to 0.
        t.Click({150, 160});
        TypeSpacing(t, "7");
        QLineEdit* edit = Find<QLineEdit>(t.w(), "edPtsClrDX");
        QCOMPARE(edit->text(), QString("7"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        // One Ctrl+Z must bring back the text from before TypeSpacing(), undoing both the typed 7
        // and the clearing.
        QCOMPARE(edit->text(), QString("2"));
        QCOMPARE(t.doc().PtsPixel().Count(), 1);
    }
};

MIRELDA_GUI_TEST_MAIN(UndoTest)
#include "undo_test.moc"
