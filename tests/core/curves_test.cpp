// Several curves in one work: names, colours, the active curve, and the point steps on it.
#include "work/curve_naming.h"
#include "work/work_document.h"

#include "test_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Drives a work document holding several curves through the calls a user's actions would make, and
// checks that each edit reaches the right curve. Each test builds its own TPicking, a calibrated
// work over a picture with two strokes, so no state passes between tests. A bare press adds a
// point to the active curve, while a press, drag and release after EraseClicked or ScanClicked
// works on a rectangle. Curves are addressed by index, and adding, choosing, deleting, undoing and
// redoing can all change which one is active.
constexpr std::int32_t kWidth = 640;
constexpr std::int32_t kHeight = 480;
constexpr std::uint32_t kBlue = 0xFF1E3CC8;      // inside "Azul"
constexpr std::uint32_t kRed = 0xFFC81E28;       // inside "Vermelho"
constexpr TRect kBlueStroke{200, 300, 219, 301}; // columns 200..219, rows 300..301
// Shares its columns with the blue stroke and differs only in rows, so a point's Y alone tells
// which stroke it came from.
constexpr TRect kRedStroke{200, 100, 219, 101};

// White, a blue stroke and a red one.
TPixels TwoStrokes() {
    return WhitePixels(kWidth, kHeight, {{kBlueStroke, kBlue}, {kRedStroke, kRed}});
}

// Calibrated and picking points: X 0.05 per pixel from 0 at x = 100, Y 0.25
// per pixel upwards from 0 at y = 400.
TWork PickingWork() {
    TWork w;
    w.AreaWidth = kWidth;
    w.AreaHeight = kHeight;
    w.ClickCond = ckcPontos;
    w.Choices = TCalibChoices{TScaleKind::Linear, false, TScaleKind::Linear, false};
    // The last two points carry the values 0 and 10: columns 100 and 300 are 200 pixels apart,
    // giving 10 / 200 = 0.05 per pixel.
    w.Calib.AxisX = TAxisCalib{{100, 400}, {500, 400}, {100, 400}, {300, 400}, 0, 10, false};
    w.Calib.AxisY = TAxisCalib{{100, 400}, {100, 0}, {100, 400}, {100, 200}, 0, 50, false};
    // Must follow the axis points and choices, since the scales are worked out from them.
    w.Calib.CalcScales(w.Choices);
    return w;
}

struct TPicking {
    TWorkDocument Doc;
    TPicking() {
        Doc.Restore(PickingWork(), TwoStrokes(), TwoStrokes());
        // Takes the restored work as the saved state, so a later Unsaved() reports only what the
        // test itself changed.
        Doc.MarkSaved();
    }
    // No Release is needed: in point-picking mode the press alone inserts the point.
    void Click(std::int32_t x, std::int32_t y) { Doc.PressAt({x, y}); }
    // The index is a position in the list, so after DeleteCurve the same number can mean another
    // curve.
    std::int32_t Count(std::size_t curve) const { return Doc.Curves()[curve].Points.Count(); }
};

TEST(Curves, ANewWorkHasOneCurveAndNewCurvesTakeTheNextNameAndColour) {
    TPicking p;
    ASSERT_EQ(p.Doc.Curves().size(), 1u);
    EXPECT_EQ(p.Doc.Curves()[0].Name, "Curva 1");
    EXPECT_EQ(p.Doc.ClrPts(), 0x00008000u);

    p.Doc.AddCurve(p.Doc.SuggestedCurveName());
    p.Doc.AddCurve(p.Doc.SuggestedCurveName());
    ASSERT_EQ(p.Doc.Curves().size(), 3u);
    EXPECT_EQ(p.Doc.Curves()[1].Name, "Curva 2");
    EXPECT_EQ(p.Doc.Curves()[2].Name, "Curva 3");
    EXPECT_EQ(p.Doc.Curves()[1].Colour, kCurvePalette[0]);
    EXPECT_EQ(p.Doc.Curves()[2].Colour, kCurvePalette[1]);
    EXPECT_EQ(p.Doc.ActiveCurve(), 2);

    // A colour given back by a deleted curve is the next one taken.
    p.Doc.DeleteCurve(1);
    p.Doc.AddCurve(p.Doc.SuggestedCurveName());
    // The freed name is not reused: "Curva 1" and "Curva 3" remain, and the next is "Curva 4",
    // while the colour does go back to the deleted curve's.
    EXPECT_EQ(p.Doc.Curves()[2].Name, "Curva 4");
    EXPECT_EQ(p.Doc.Curves()[2].Colour, kCurvePalette[0]);
}

TEST(Curves, ClicksGoToTheActiveCurveAlone) {
    TPicking p;
    p.Click(150, 350);
    p.Doc.AddCurve("B");
    p.Click(160, 340);
    p.Click(170, 330);
    p.Doc.ChooseCurve(0);
    p.Click(180, 320);
    EXPECT_EQ(p.Count(0), 2);
    EXPECT_EQ(p.Count(1), 2);
    EXPECT_EQ(p.Doc.PtsPixel().Count(), 2);
    // Both curves hold two points, so the counts cannot tell them apart; X = 180 shows the last
    // click joined the first curve.
    EXPECT_EQ(p.Doc.Curves()[0].Points[1].X, 180);

    // Converts every curve, not just the active one: curve 0 is active here, yet curve 1's values
    // are checked below.
    p.Doc.MakeTable();
    ASSERT_EQ(p.Doc.CurveValues().size(), 2u);
    EXPECT_DOUBLE_EQ(p.Doc.CurveValues()[1][0].X, 3.0);  // (160 - 100) * 0.05
    EXPECT_DOUBLE_EQ(p.Doc.CurveValues()[1][0].Y, 15.0); // (400 - 340) * 0.25
}

TEST(Curves, RefusedNamesChangeNothing) {
    struct TCase {
        const char* why;
        std::string name;
        const char* says;
    };
    const std::vector<TCase> cases{
        {"empty", "", "O nome da curva não pode ficar vazio."},
        {"spaces", "   ", "O nome da curva não pode ficar vazio."},
        {"taken", "Curva 1", "Já existe uma curva chamada \"Curva 1\"."},
        {"too long", std::string(101, 'a'), "O nome da curva passa de 100 caracteres."},
        {"two lines", "a\nb", "O nome da curva deve caber em uma linha."},
    };
    for (const TCase& c : cases) {
        TPicking p;
        // Gives the rename below a second curve to act on; "Curva 1" is refused there because
        // another curve holds it.
        p.Doc.AddCurve("B");
        const TWork before = p.Doc.Work();
        try {
            p.Doc.AddCurve(c.name);
            ADD_FAILURE() << c.why << ": added";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.says) << c.why;
        }
        EXPECT_THROW(p.Doc.RenameCurve(1, c.name), std::invalid_argument) << c.why;
        // One comparison covers both refused calls, the add and the rename.
        EXPECT_TRUE(p.Doc.Work() == before) << c.why;
    }
    // 100 characters of two bytes each are still 100 characters.
    TPicking p;
    std::string accents;
    for (int i = 0; i < 100; ++i)
        accents += "é";
    p.Doc.RenameCurve(0, accents);
    EXPECT_EQ(p.Doc.Curves()[0].Name, accents);
    // A curve keeps its own name.
    p.Doc.RenameCurve(0, accents);
}

TEST(Curves, TheOnlyCurveCannotBeDeleted) {
    TPicking p;
    p.Click(150, 350);
    const TWork before = p.Doc.Work();
    EXPECT_THROW(p.Doc.DeleteCurve(0), std::invalid_argument);
    EXPECT_TRUE(p.Doc.Work() == before);
}

TEST(Curves, AnEraseTakesOnlyTheActiveCurvesPoints) {
    TPicking p;
    p.Click(150, 350);
    p.Doc.AddCurve("B");
    p.Click(150, 350);
    p.Click(400, 50);
    // The rectangle, columns 140..160 and rows 340..360, holds (150, 350) of both curves but not
    // (400, 50), so only the active curve may lose a point.
    p.Doc.EraseClicked();
    p.Doc.PressAt({140, 340});
    p.Doc.DragTo({160, 360});
    p.Doc.Release();
    EXPECT_EQ(p.Count(0), 1);
    EXPECT_EQ(p.Count(1), 1);
    EXPECT_EQ(p.Doc.Curves()[1].Points[0].X, 400);
}

TEST(Curves, EachCurveScansWithItsOwnColours) {
    TPicking p;
    p.Doc.AddCurve("Vermelha");
    p.Doc.PresetChosen(3); // "Vermelho", for this curve only
    EXPECT_EQ(p.Doc.Curves()[0].ColorRange.ColorA(), ColorPresets[1].ColorA);
    for (std::int32_t curve : {1, 0}) {
        p.Doc.ChooseCurve(curve);
        p.Doc.ScanClicked();
        // The drag spans the whole picture, so both strokes lie inside it and only the curve's own
        // colour range picks one.
        p.Doc.PressAt({0, 0});
        p.Doc.DragTo({kWidth - 1, kHeight - 1});
        p.Doc.Release();
    }
    // Indexed by curve: the first keeps the blue range, the second was given the red.
    const TRect expected[] = {kBlueStroke, kRedStroke};
    for (std::size_t curve = 0; curve < 2; ++curve) {
        const TCurve& c = p.Doc.Curves()[curve];
        ASSERT_GT(c.Points.Count(), 0) << curve;
        EXPECT_TRUE(c.HasLastScan);
        for (const TPointClass& point : c.Points) {
            EXPECT_GE(point.Y, expected[curve].Top) << curve;
            EXPECT_LE(point.Y, expected[curve].Bottom) << curve;
        }
    }
}

TEST(Curves, UndoAndRedoActOnTheCurveOfTheStepAndChooseIt) {
    TPicking p;
    p.Click(150, 350); // curve 0
    p.Doc.AddCurve("B");
    p.Click(160, 340); // curve 1
    p.Doc.ChooseCurve(0);
    EXPECT_EQ(p.Doc.UndoName().Portuguese(), "inserir ponto");

    p.Doc.Undo();
    EXPECT_EQ(p.Doc.ActiveCurve(), 1);
    EXPECT_EQ(p.Count(0), 1);
    EXPECT_EQ(p.Count(1), 0);
    // Adding and choosing curves left no steps of their own, so the second undo goes straight to
    // the first click.
    p.Doc.Undo();
    EXPECT_EQ(p.Doc.ActiveCurve(), 0);
    EXPECT_EQ(p.Count(0), 0);
    EXPECT_FALSE(p.Doc.TableEnabled());

    p.Doc.Redo();
    EXPECT_EQ(p.Doc.ActiveCurve(), 0);
    EXPECT_EQ(p.Count(0), 1);
    p.Doc.Redo();
    EXPECT_EQ(p.Doc.ActiveCurve(), 1);
    EXPECT_EQ(p.Count(1), 1);
    EXPECT_TRUE(p.Doc.TableEnabled());
}

TEST(Curves, DeletingACurveDropsItsStepsAndKeepsTheOthers) {
    TPicking p;
    p.Click(150, 350); // curve 0
    p.Doc.AddCurve("B");
    p.Click(160, 340); // "B"
    p.Doc.AddCurve("C");
    p.Click(170, 330); // "C"
    p.Doc.ChooseCurve(1);
    // "C" moves from index 2 to 1, and its recorded step must follow it; the old index would point
    // past the two curves left.
    p.Doc.DeleteCurve(1);
    ASSERT_EQ(p.Doc.Curves().size(), 2u);
    EXPECT_EQ(p.Doc.Curves()[1].Name, "C");
    EXPECT_EQ(p.Doc.ActiveCurve(), 0); // the one before the deleted

    p.Doc.Undo(); // "C"'s click, though "C" moved down
    EXPECT_EQ(p.Doc.ActiveCurve(), 1);
    EXPECT_EQ(p.Count(1), 0);
    p.Doc.Undo(); // "B"'s step is gone: the first curve's click
    EXPECT_EQ(p.Count(0), 0);
    EXPECT_FALSE(p.Doc.CanUndo());
}

TEST(Curves, NamesAndPointsMakeTheWorkUnsavedNotTheCurveChosenOrItsColour) {
    TPicking p;
    p.Doc.AddCurve("B");
    EXPECT_TRUE(p.Doc.Unsaved());
    // Clears the mark left by AddCurve, so the check below sees only the choice and the colour.
    p.Doc.MarkSaved();
    p.Doc.ChooseCurve(0);
    p.Doc.SetPointsColour(0x00123456);
    EXPECT_FALSE(p.Doc.Unsaved());
    p.Doc.RenameCurve(1, "Bê");
    EXPECT_TRUE(p.Doc.Unsaved());
}

} // namespace
