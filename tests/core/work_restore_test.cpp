// Restoring a saved work in a document, and whether the work is unsaved.
#include "work/work_document.h"

#include "every_field_work.h"
#include "test_pixels.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Counts every question and everything shown; answers as a user would.
class TCountingView : public TWorkView {
public:
    int Calls = 0;
    std::string AskValue(const TText&) override { return ++Calls, "1"; }
    bool AskYesNo(const TText&) override { return ++Calls, true; }
    void Inform(const TText&) override { ++Calls; }
    void ConditionChanging(TClickCondition) override { ++Calls; }
    void StatusChanged() override { ++Calls; }
    void ChoicesChanged() override { ++Calls; }
    void ShowProposedAxisY() override { ++Calls; }
    void ClearTransient() override { ++Calls; }
    void OverlayChanged() override { ++Calls; }
    void PointAdded(TPoint) override { ++Calls; }
};

void RestoreOnWhite(TWorkDocument& doc, const TWork& work) {
    doc.Restore(work, WhitePixels(work.AreaWidth, work.AreaHeight),
                WhitePixels(work.AreaWidth, work.AreaHeight));
}

// A picture of the every-field work's size, calibrated, two points picked.
void Calibrate(TWorkDocument& doc) {
    doc.OpenPicture(WhitePixels(64, 48), WhitePixels(64, 48), "other.png");
    doc.AcceptProposal(TCalibProposal{{5, 40},
                                      {60, 40},
                                      {5, 2},
                                      {{10, 40}, {50, 40}, 1, 9, TScaleKind::Linear},
                                      {{5, 30}, {5, 10}, 2, 8, TScaleKind::Linear}});
    doc.PressAt({20, 20});
    doc.PressAt({30, 25});
}

// A document with a picture of the every-field work's size, points clicked
// (so with an undo history), a rectangle being dragged and a table made.
void WorkOn(TWorkDocument& doc) {
    Calibrate(doc);
    doc.MakeTable();
    doc.EraseClicked();
    doc.PressAt({1, 1});
}

} // namespace

// Every field of the work comes back from a restore as it was saved.
TEST(WorkRestore, KeepsEveryFieldOfTheWork) {
    const TWork work = EveryFieldWork();
    TWorkDocument doc;
    RestoreOnWhite(doc, work);
    EXPECT_TRUE(doc.Work() == work);
}

// A restore leaves nothing of the work before: no undo, no drag, no table
// made; and it asks nothing and shows nothing.
TEST(WorkRestore, LeavesNothingOfTheWorkBefore) {
    TWorkDocument doc;
    TCountingView view;
    doc.SetView(&view);
    WorkOn(doc);
    ASSERT_TRUE(doc.CanUndo());
    ASSERT_TRUE(doc.Dragging());
    ASSERT_GT(doc.PtsValue().Count(), 0);
    const int callsBefore = view.Calls;
    RestoreOnWhite(doc, EveryFieldWork());
    EXPECT_EQ(view.Calls, callsBefore);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(doc.Dragging());
    EXPECT_TRUE(doc.SelRect() == TRect{});
    EXPECT_EQ(doc.PtsValue().Count(), 0);
    EXPECT_EQ(doc.Picture().View.Width, 64);
}

// A picture of another size than the work's area is refused, and the
// document stays as it was.
TEST(WorkRestore, RefusesAPictureOfAnotherSize) {
    TWorkDocument doc;
    WorkOn(doc);
    const TWork before = doc.Work();
    const TWork work = EveryFieldWork();
    EXPECT_THROW(doc.Restore(work, WhitePixels(65, 48), WhitePixels(65, 48)),
                 std::invalid_argument);
    EXPECT_TRUE(doc.Work() == before);
    EXPECT_TRUE(doc.CanUndo());
}

// The condition's instruction, as its step set it, and the table's button,
// which follows the points while they are picked or erased.
TEST(WorkRestore, ShowsTheConditionAsItsStepLeftIt) {
    struct Case {
        TClickCondition condition;
        bool xRefAtOrigin;
        int points;
        const char* instruction;
        bool tableEnabled;
    };
    const Case cases[] = {
        {ckcNone, true, 2, "Identifique o ponto da origem (interseção X e Y)", false},
        {ckcEixoX2, true, 2, "Identifique o eixo das abiscissas (x)", false},
        {ckcEscalaY, true, 2, "Defina um ponto para ajuste de escala de y", false},
        {ckcEscalaY, false, 2, "Defina um ponto para ajuste de escala do eixo y", false},
        {ckcPontos, false, 2, "Defina pontos sobre o gráfico a ser discretizado", true},
        {ckcPontos, false, 0, "Defina pontos sobre o gráfico a ser discretizado", false},
        {ckcApagar, false, 1, "Selecione a área cujos pontos serão apagados", true},
        {ckcPtsClr, false, 2, "Selecione uma área para procura de pontos pela cor", false},
    };
    for (const Case& c : cases) {
        TWork work = EveryFieldWork();
        work.ClickCond = c.condition;
        work.Calib.AxisX.RefAtOrigin = c.xRefAtOrigin;
        work.Curves.resize(1);
        work.ActiveCurve = 0;
        work.Curves[0].Points.Clear();
        for (int i = 0; i < c.points; ++i)
            work.Curves[0].Points.AddXY(10 + i, 20);
        TWorkDocument doc;
        RestoreOnWhite(doc, work);
        EXPECT_EQ(doc.Instruction().Portuguese(), c.instruction) << int(c.condition);
        EXPECT_EQ(doc.TableEnabled(), c.tableEnabled) << int(c.condition);
    }
}

// After a save or an opening, the work is unsaved again only when a part
// that a user would lose changed: the source, the calibration (but the
// read-out's decimals), the choices, the condition, the points.
TEST(WorkRestore, IsUnsavedOnlyWhenTheWorkChanged) {
    struct Case {
        const char* change;
        void (*step)(TWorkDocument&);
        bool unsaved;
    };
    const Case cases[] = {
        {"nothing", [](TWorkDocument&) {}, false},
        {"a point",
         [](TWorkDocument& d) {
             d.PressAt({9, 9});
         },
         true},
        {"the read-out's decimals",
         [](TWorkDocument& d) {
             d.ReadOut({30, 30});
         },
         false},
        {"the appearance", [](TWorkDocument& d) { d.SetAxesColour(7), d.SetPointsSize(5); }, false},
        {"the scan's settings",
         [](TWorkDocument& d) { d.SetSpacing(TAxisKind::X, "9"), d.SetColorA(3); }, false},
        {"the condition", [](TWorkDocument& d) { d.ScanClicked(); }, true},
        {"the choices",
         [](TWorkDocument& d) {
             d.SetChoices(TCalibChoices{TScaleKind::Linear, false, TScaleKind::Linear, true});
         },
         true},
        {"the region",
         [](TWorkDocument& d) {
             TPictureSource s = d.Source();
             s.Region = TRegion{0.25, 0.25, 0.75, 0.75};
             d.SourceChosen(s, d.SourceBytes(), d.PicturePath());
         },
         true},
        {"the axes", [](TWorkDocument& d) { d.RedefineAxes(); }, true},
    };
    for (const Case& c : cases) {
        TWorkDocument doc;
        Calibrate(doc);
        doc.MarkSaved();
        ASSERT_FALSE(doc.Unsaved());
        c.step(doc);
        EXPECT_EQ(doc.Unsaved(), c.unsaved) << c.change;
    }
}

// With no picture there is no work to lose.
TEST(WorkRestore, NoPictureIsNeverUnsaved) {
    TWorkDocument doc;
    EXPECT_FALSE(doc.Unsaved());
}
