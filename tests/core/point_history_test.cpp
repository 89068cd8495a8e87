// Undo and redo of the point edits: step sequences on a document, and the history alone.
#include "colorscan/rect_helpers.h"
#include "test_picture.h"
#include "test_pixels.h"
#include "work/point_history.h"
#include "work/work_document.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// 64 x 48 white with a blue stroke on row 30, columns 10..19, inside the default range.
TPixels Stroke() {
    return WhitePixels(64, 48, {10, 30, 19, 30}, 0xFF1E3CC8);
}

// BadScan is a scan whose spacing text is "x", so that finishing the drag throws. The other names
// stand for one user action each.
enum class Op { Click, Erase, Scan, BadScan, Undo, Redo, Open, Redefine };

// One action together with the state the document must show right after it. The builders below
// fill in the flags that follow from the kind of action.
struct Step {
    Op op;
    // A click uses `a` alone; a drag presses at `a` and is released at `b`. Undo, Redo, Open and
    // Redefine ignore both.
    TPoint a{};
    TPoint b{};
    // The point list afterwards is the one after this earlier step (-1: as
    // opened, empty); -2 when it is a new list, checked by `points`.
    int sameAs = -2;
    // Compared only when sameAs is -2. Scan() uses -3, which asks just for a longer list than
    // before.
    TPts points{};
    bool canUndo = false;
    bool canRedo = false;
    // Name of the step that a further Undo would take back; empty when there is none.
    std::string undoName{};
};

// Plays one step through the document's own calls. Each drag, Open and Redefine ends in ckcPontos,
// the state in which the next Click's press inserts a point.
void Make(TWorkDocument& doc, const Step& s) {
    switch (s.op) {
    case Op::Click:
        doc.PressAt(s.a);
        break;
    case Op::Erase:
    case Op::Scan:
    case Op::BadScan:
        // Set anew for every drag, so the "x" of a BadScan does not carry over into a later scan
        // or erase.
        doc.SetSpacing(TAxisKind::X, s.op == Op::BadScan ? "x" : "1");
        s.op == Op::Erase ? doc.DefState(ckcApagar) : doc.DefState(ckcPtsClr);
        doc.PressAt(s.a);
        doc.DragTo(s.b);
        // The drag takes effect on release, so that is where the bad spacing must throw. The macro
        // catches the exception, and the state is still put back below.
        if (s.op == Op::BadScan)
            EXPECT_ANY_THROW(doc.Release());
        else
            doc.Release();
        doc.DefState(ckcPontos);
        break;
    case Op::Undo:
        doc.Undo();
        break;
    case Op::Redo:
        doc.Redo();
        break;
    case Op::Open:
        doc.OpenPicture(Stroke(), Stroke(), "stroke.png");
        doc.DefState(ckcPontos);
        break;
    case Op::Redefine:
        doc.RedefineAxes();
        doc.DefState(ckcPontos);
        break;
    }
}

// A new edit can be undone and leaves nothing to redo, hence the fixed true and false.
Step Click(TPoint p, TPts points, std::string name = "inserir ponto") {
    return {Op::Click, p, {}, -2, std::move(points), true, false, std::move(name)};
}
// For erases that remove something. One that removes nothing adds no step, so the table spells
// that case out as a plain Step.
Step Erase(TPoint a, TPoint b, TPts points) {
    return {Op::Erase, a, b, -2, std::move(points), true, false, "apagar pontos"};
}
// A scan's points come from the picture: checked by being given back exactly.
Step Scan() {
    // The box spans columns 5..25 and rows 25..35, which encloses the whole stroke.
    return {Op::Scan, {5, 25}, {25, 35}, -3, {}, true, false, "busca por cor"};
}
// `sameAs` counts every step of the sequence from 0, undos and redos included. `name` is the step
// now on top, not the one just undone.
Step Undo(int sameAs, bool canUndo, bool canRedo, std::string name) {
    return {Op::Undo, {}, {}, sameAs, {}, canUndo, canRedo, std::move(name)};
}
// Here `name` is the step just redone, or the last one made if there was nothing to redo.
Step Redo(int sameAs, bool canUndo, bool canRedo, std::string name) {
    return {Op::Redo, {}, {}, sameAs, {}, canUndo, canRedo, std::move(name)};
}
// For actions that must leave a list already seen. The corners matter to BadScan alone.
Step Same(Op op, int sameAs, bool canUndo, bool canRedo, std::string name) {
    return {op, {5, 25}, {25, 35}, sameAs, {}, canUndo, canRedo, std::move(name)};
}

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// {40, 40} lies between two points that the erase takes, so an undo that merely appended them
// would give a different order.
const TPts k3{{1, 1}, {40, 40}, {2, 2}};

// In the erase sequence, four clicks give (1,1), (40,40), (2,2), (41,41). The erase (step 4) takes
// positions 0 and 2, and the undo after it must equal the list of step 3, order included.
TEST(PointHistoryDocument, SequencesGiveBackExactLists) {
    const Sequence sequences[] = {
        {"click, undo, redo",
         {Click({1, 1}, {{1, 1}}), Undo(-1, false, true, ""),
          Redo(0, true, false, "inserir ponto")}},
        {"erase from the middle comes back in its order",
         {Click({1, 1}, {{1, 1}}), Click({40, 40}, {{1, 1}, {40, 40}}), Click({2, 2}, k3),
          Click({41, 41}, {{1, 1}, {40, 40}, {2, 2}, {41, 41}}),
          Erase({0, 0}, {3, 3}, {{40, 40}, {41, 41}}), Undo(3, true, true, "inserir ponto"),
          Redo(4, true, false, "apagar pontos"), Undo(3, true, true, "inserir ponto"),
          Undo(2, true, true, "inserir ponto")}},
        {"scan appends, undo takes exactly its points",
         {Click({50, 5}, {{50, 5}}), Scan(), Undo(0, true, true, "inserir ponto"),
          Redo(1, true, false, "busca por cor"), Undo(0, true, true, "inserir ponto"),
          Undo(-1, false, true, "")}},
        {"a new step drops redo",
         {Click({1, 1}, {{1, 1}}), Click({2, 2}, {{1, 1}, {2, 2}}),
          Undo(0, true, true, "inserir ponto"), Click({3, 3}, {{1, 1}, {3, 3}}),
          Redo(3, true, false, "inserir ponto"), Undo(0, true, true, "inserir ponto")}},
        {"a failed scan adds nothing and keeps redo",
         {Click({1, 1}, {{1, 1}}), Click({2, 2}, {{1, 1}, {2, 2}}),
          Undo(0, true, true, "inserir ponto"), Same(Op::BadScan, 0, true, true, "inserir ponto"),
          Undo(-1, false, true, ""), Redo(0, true, true, "inserir ponto"),
          Redo(1, true, false, "inserir ponto")}},
        {"an erase that takes nothing is no step",
         {Click({1, 1}, {{1, 1}}),
          {Op::Erase, {50, 40}, {60, 45}, 0, {}, true, false, "inserir ponto"},
          Undo(-1, false, true, "")}},
        {"opening a picture empties the points and the history",
         {Click({1, 1}, {{1, 1}}), Undo(-1, false, true, ""), Same(Op::Open, -1, false, false, ""),
          Redo(-1, false, false, "")}},
        {"redefining the axes keeps the points and the history",
         {Click({1, 1}, {{1, 1}}), Scan(), Same(Op::Redefine, 1, true, false, "busca por cor"),
          Undo(0, true, true, "inserir ponto"), Redo(1, true, false, "busca por cor")}},
        {"undo and redo with nothing to do change nothing",
         {Undo(-1, false, false, ""), Redo(-1, false, false, "")}},
    };
    for (const Sequence& seq : sequences) {
        SCOPED_TRACE(seq.name);
        TWorkDocument doc;
        doc.OpenPicture(Stroke(), Stroke(), "stroke.png");
        doc.DefState(ckcPontos);
        // after[i] is the list as it stood after step i, which is what sameAs indexes.
        std::vector<TPts> after;
        for (std::size_t i = 0; i < seq.steps.size(); ++i) {
            const Step& s = seq.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            Make(doc, s);
            const TPts now = Points(doc.PtsPixel());
            if (s.sameAs == -2)
                EXPECT_EQ(now, s.points);
            else if (s.sameAs == -1)
                EXPECT_TRUE(now.empty());
            else if (s.sameAs >= 0)
                EXPECT_EQ(now, after[static_cast<std::size_t>(s.sameAs)]);
            else // a scan: it found something, appended after what was there
                EXPECT_GT(now.size(), i == 0 ? 0U : after.back().size());
            EXPECT_EQ(doc.CanUndo(), s.canUndo);
            EXPECT_EQ(doc.CanRedo(), s.canRedo);
            EXPECT_EQ(doc.UndoName().Portuguese(), s.undoName);
            // Undo and redo set "&Gerar Tabela" as the points require.
            if (s.op == Op::Undo || s.op == Op::Redo) {
                EXPECT_EQ(doc.TableEnabled(), !now.empty());
            }
            // Stored last, so that after.back() in the scan check above is still the list before
            // the current step.
            after.push_back(now);
        }
    }
}

// The sequences check UndoName alone; here the undone scan's name must move over to RedoName.
TEST(PointHistoryDocument, RedoNamesTheStepUndone) {
    TWorkDocument doc;
    doc.OpenPicture(Stroke(), Stroke(), "stroke.png");
    doc.DefState(ckcPontos);
    Make(doc, Scan());
    doc.Undo();
    EXPECT_EQ(doc.RedoName().Portuguese(), "busca por cor");
    EXPECT_EQ(doc.UndoName().Portuguese(), "");
}

TEST(PointHistory, ErasePointsInRectReportingMatchesErasePointsInRect) {
    TPointList a;
    // The x values repeat every 50 points and the y values every 40, so all 200 points differ.
    // Some fall inside the rectangle, such as (10,10) at i = 30, and others outside, such as
    // (0,0).
    for (int i = 0; i < 200; ++i)
        a.AddXY((i * 37) % 50, (i * 11) % 40);
    TPointList b = a;
    const TRect r{30, 5, 10, 25}; // dragged right to left
    const std::int32_t gone = ErasePointsInRect(a, r);
    const std::vector<TRemovedPoint> removed = ErasePointsInRectReporting(b, r);
    EXPECT_EQ(Points(a), Points(b));
    ASSERT_EQ(static_cast<std::int32_t>(removed.size()), gone);
    // Strictly ascending also means that no index is reported twice.
    for (std::size_t k = 1; k < removed.size(); ++k)
        EXPECT_LT(removed[k - 1].Index, removed[k].Index);
}

// The history is told of each edit after the list has been changed, and it gets the list itself
// only in Undo and Redo.
TEST(PointHistory, HoldsOnlyWhatEachStepChanged) {
    TPointList list;
    for (int i = 0; i < 100000; ++i)
        list.AddXY(i % 1000, i / 1000);
    TPointHistory history;
    list.AddXY(5, 5);
    history.Clicked(5, 5);
    // Row 0, columns 0..9 holds the first ten points of the loop; the clicked (5,5) stays.
    history.Erased(ErasePointsInRectReporting(list, {0, 0, 9, 0}));
    const std::size_t bytes = history.BytesHeld();
    // Two steps, one point and ten erased points: far below one list copy.
    EXPECT_LT(bytes, 1000U);
    const TPts before = Points(list);
    // Takes back the erase alone, and the redo removes the same ten points again, so the list must
    // end as it was before the pair.
    history.Undo(list);
    history.Redo(list);
    EXPECT_EQ(Points(list), before);
}

} // namespace
