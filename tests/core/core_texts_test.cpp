// The core's texts with their values apart: the Portuguese is what the glued
// pieces made before, and a new work's curve is named in the user's language.
#include "calib/number_text.h"
#include "curves/common_x.h"
#include "curves/function_of_x.h"
#include "text/user_text.h"
#include "work/curve_naming.h"
#include "work/work_document.h"

#include "common_x_cases.h"
#include "test_pixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Values a translation must not read again: a placeholder, quotes, a %.
const std::string kOddName = "Fase \"%1\" a 50%";

// The Portuguese of the text a step throws; what() says the same.
std::string Thrown(const std::function<void()>& step) {
    try {
        step();
    } catch (const TTextError& e) {
        EXPECT_EQ(std::string(e.what()), e.Text().Portuguese());
        return e.Text().Portuguese();
    }
    return "(nothing thrown)";
}

std::vector<TCurve> CurvesNamed(const std::vector<std::string>& names) {
    std::vector<TCurve> curves;
    for (const std::string& name : names) {
        TCurve curve;
        curve.Name = name;
        curves.push_back(curve);
    }
    return curves;
}

TCurveSamples Samples(std::string name, const std::vector<std::pair<double, double>>& xy) {
    return CurveOf(std::move(name), xy);
}

std::string CommonXRefusal(const TCommonXRequest& request,
                           const std::vector<TCurveSamples>& curves) {
    return Thrown([&] { (void)CommonXValues(request, curves, TScaleKind::Linear, "."); });
}

// Calibrated, picking points: X 0.05 a pixel from 0 at x = 100, Y 0.25 a
// pixel upwards from 0 at y = 400.
TWorkDocument PickingDocument() {
    TWork w;
    w.AreaWidth = 640;
    w.AreaHeight = 480;
    w.ClickCond = ckcPontos;
    w.Choices = TCalibChoices{TScaleKind::Linear, false, TScaleKind::Linear, false};
    w.Calib.AxisX = TAxisCalib{{100, 400}, {500, 400}, {100, 400}, {300, 400}, 0, 10, false};
    w.Calib.AxisY = TAxisCalib{{100, 400}, {100, 0}, {100, 400}, {100, 200}, 0, 50, false};
    w.Calib.CalcScales(w.Choices);
    TWorkDocument doc;
    doc.Restore(w, WhitePixels(640, 480), WhitePixels(640, 480));
    return doc;
}

TEST(CoreTexts, EachTextOnceGluedReadsAsBefore) {
    struct TCase {
        const char* what;
        std::function<std::string()> portuguese;
        std::string glued; // as the pieces were put together before
    };
    const TCurveSamples loop =
        Samples(kOddName, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {3.5, 5}, {2.5, 5}, {1.5, 5}});
    const double turn = WhereNotAFunctionOfX(loop, TScaleKind::Linear).value_or(0);
    TCommonXRequest ofEmptyCurve;
    ofEmptyCurve.Source = TCommonXRequest::TSource::CurveX;
    TCommonXRequest counted = Range("0", "1", "");
    counted.ByCount = true;
    counted.Count = "%1,5";
    const std::vector<TCurveSamples> none;

    const std::vector<TCase> cases = {
        {"a name too long",
         [] { return Thrown([] { CheckCurveName({}, std::string(101, 'a')); }); },
         "O nome da curva passa de " + std::to_string(kMaxCurveNameChars) + " caracteres."},
        {"a name taken",
         [] { return Thrown([] { CheckCurveName(CurvesNamed({kOddName}), kOddName); }); },
         "Já existe uma curva chamada \"" + kOddName + "\"."},
        {"too many curves",
         [] {
             TWorkDocument doc;
             for (std::int32_t i = 1; i < kMaxCurves; ++i)
                 doc.AddCurve(doc.SuggestedCurveName());
             return Thrown([&] { doc.AddCurve("mais uma"); });
         },
         "Um trabalho tem no máximo " + std::to_string(kMaxCurves) + " curvas."},
        {"the name offered", [] { return SuggestedCurveName(CurvesNamed({"a"})); },
         "Curva " + std::to_string(2)},
        {"the first curve's name", [] { return FirstCurveName().Portuguese(); }, kFirstCurveName},
        {"the read-out",
         [] {
             TWorkDocument doc = PickingDocument();
             return doc.ReadOut({260, 311}).Portuguese();
         },
         " Coordenadas: X = " + FormatGeneral(8.0L, ".") + " ; Y = " + FormatGeneral(22.2L, ".")},
        {"not a function of x",
         [&] {
             return InterpolateAtCommonX({loop}, {1}, TScaleKind::Linear, TScaleKind::Linear, ",")
                 .Columns.at(0)
                 .Refusal.value()
                 .Portuguese();
         },
         kOddName + ": não é função de x (volta em x perto de x = " + FormatGeneral(turn, ",") +
             "); use os pontos da tabela"},
        {"a curve with no points",
         [&] { return CommonXRefusal(ofEmptyCurve, {Samples(kOddName, {})}); },
         "x de uma curva: " + kOddName + " não tem pontos."},
        {"Do not a number", [&] { return CommonXRefusal(Range("%1", "1", "1"), none); },
         std::string("Do") + ": \"" + "%1" + "\" não é um número."},
        {"Até not a number", [&] { return CommonXRefusal(Range("0", "a%2", "1"), none); },
         std::string("Até") + ": \"" + "a%2" + "\" não é um número."},
        {"Passo not a number", [&] { return CommonXRefusal(Range("0", "1", "50%"), none); },
         std::string("Passo") + ": \"" + "50%" + "\" não é um número."},
        {"Quantidade not an integer", [&] { return CommonXRefusal(counted, none); },
         "Quantidade: \"" + counted.Count + "\" não é um número inteiro."},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.portuguese(), c.glued) << c.what;
    }
}

// The name offered follows the pattern in the language shown, and skips the
// names the curves already have in it.
TEST(CoreTexts, NamesOfferedFollowThePatternShown) {
    EXPECT_EQ(SuggestedCurveName(CurvesNamed({"Curve 1"}), "Curve %1"), "Curve 2");
    EXPECT_EQ(SuggestedCurveName(CurvesNamed({"Curve 1", "Curve 3"}), "Curve %1"), "Curve 4");
    EXPECT_EQ(SuggestedCurveName(CurvesNamed({"Curva 1", "Curva 2"})), "Curva 3");
    EXPECT_STREQ(CurveNamePattern().Source, "Curva %1");
    // A translation that lost its %1 would offer one taken name for ever.
    EXPECT_EQ(SuggestedCurveName(CurvesNamed({"Curve"}), "Curve"), "Curva 2");
}

// A new work's curve takes the name of the user's language; a curve the user
// named, or one with points, keeps its own.
TEST(CoreTexts, ANewWorksCurveIsNamedInTheLanguageShown) {
    struct TCase {
        const char* what;
        std::function<void(TWorkDocument&)> before;
        std::string firstCurveName;
        std::string kept;
    };
    const std::vector<TCase> cases = {
        {"new, in English", [](TWorkDocument&) {}, "Curve 1", "Curve 1"},
        {"new, in Portuguese", [](TWorkDocument&) {}, kFirstCurveName, kFirstCurveName},
        {"renamed", [](TWorkDocument& d) { d.RenameCurve(0, "Pressão"); }, "Curve 1", "Pressão"},
        {"with a point",
         [](TWorkDocument& d) {
             d = PickingDocument();
             d.PressAt({200, 300});
         },
         "Curve 1", kFirstCurveName},
    };
    for (const TCase& c : cases) {
        TWorkDocument doc;
        c.before(doc);
        doc.Start(c.firstCurveName);
        ASSERT_EQ(doc.Curves().size(), 1u) << c.what;
        EXPECT_EQ(doc.Curves()[0].Name, c.kept) << c.what;
    }
    TWorkDocument doc;
    doc.Start();
    EXPECT_EQ(doc.Curves()[0].Name, kFirstCurveName);
}

} // namespace
