// The table at common x: the x values asked for, refusals, interpolation on both scales, the text.
#include "calib/number_text.h"
#include "curves/common_x.h"
#include "curves/common_x_text.h"
#include "curves/decimals.h"

#include "common_x_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using TSource = TCommonXRequest::TSource;

// Step stays empty because a request by count works out its own spacing. The count includes both
// ends, so 0 to 1 with 4 values means three intervals of 1/3.
TCommonXRequest Counted(std::string from, std::string to, std::string count) {
    TCommonXRequest request = Range(std::move(from), std::move(to), "");
    request.ByCount = true;
    request.Count = std::move(count);
    return request;
}

// Output always uses a dot, whatever separator the request was typed with. That is why the case
// typed with "0,1" still expects "0.1".
std::vector<std::string> Texts(const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (double v : values)
        texts.push_back(FormatGeneral(v, "."));
    return texts;
}

} // namespace

TEST(CommonX, DecimalsOfValuesAndOfTypedText) {
    EXPECT_EQ(DecimalsOf(1.25), 2);
    EXPECT_EQ(DecimalsOf(-7), 0);
    // A negative count stands for zeros before the decimal point: 1200 is 12 * 10^2, hence -2. In
    // the same way 1.5e-7 is 15 * 10^-8, hence 8.
    EXPECT_EQ(DecimalsOf(1200), -2);
    EXPECT_EQ(DecimalsOf(1.5e-7), 8);
    // Zero has no last significant digit to count from, so it gets a marker instead of a number.
    // Rounding with that marker gives the value back unchanged, as the last check here shows.
    EXPECT_EQ(DecimalsOf(0), kNoDecimals);
    // Typed text keeps its trailing zeros, so "0.50" counts two. An exponent shifts the count:
    // "1e3" is 0 - 3 = -3, and "2,5e-2" is 1 + 2 = 3.
    EXPECT_EQ(DecimalsOfText("0.50", "."), 2);
    EXPECT_EQ(DecimalsOfText("1e3", "."), -3);
    EXPECT_EQ(DecimalsOfText("2,5e-2", ","), 3);
    // Ties go to the even digit: 2.25 is held exactly in a double and becomes 2.2, not 2.3. With
    // -2 decimals the same rule takes 1250 to 1200.
    EXPECT_EQ(RoundToDecimals(2.25, 1), 2.2);
    EXPECT_EQ(RoundToDecimals(1250, -2), 1200);
    EXPECT_EQ(RoundToDecimals(1.5, kNoDecimals), 1.5);
}

TEST(CommonX, XValuesOfARangeCarryTheDecimalsOfItsFields) {
    struct TXCase {
        TCommonXRequest request;
        TScaleKind scale;
        std::string separator;
        std::vector<std::string> expected;
    };
    // The upper end appears only if a step lands on it: by 0.3 the values stop at 0.9. On a
    // logarithmic scale the step is a factor, so 0.5 by 1.5 ends at 3.796875, as the next value,
    // about 5.7, passes 5. Those products may need more decimals than the fields have. A count
    // spaces the values evenly in the axis's own scale: five from 1 to 100 are a factor of
    // 100^(1/4) apart, about 3.162, shown as 3.16.
    const std::vector<TXCase> cases = {
        {Range("0", "1", "0.25"), TScaleKind::Linear, ".", {"0", "0.25", "0.5", "0.75", "1"}},
        {Range("0", "1", "0.3"), TScaleKind::Linear, ".", {"0", "0.3", "0.6", "0.9"}},
        {Range("0,1", "0,5", "0,1"), TScaleKind::Linear, ",", {"0.1", "0.2", "0.3", "0.4", "0.5"}},
        {Range("-2", "2", "2"), TScaleKind::Linear, ".", {"-2", "0", "2"}},
        {Range("3", "3", "1"), TScaleKind::Linear, ".", {"3"}},
        {Counted("0", "1", "4"), TScaleKind::Linear, ".", {"0", "0.333", "0.667", "1"}},
        {Counted("0", "10", "3"), TScaleKind::Linear, ".", {"0", "5", "10"}},
        {Range("1", "100", "2"),
         TScaleKind::Logarithmic,
         ".",
         {"1", "2", "4", "8", "16", "32", "64"}},
        {Range("0.5", "5", "1.5"),
         TScaleKind::Logarithmic,
         ".",
         {"0.5", "0.75", "1.125", "1.6875", "2.53125", "3.796875"}},
        {Range("1", "1000", "10"), TScaleKind::Logarithmic, ".", {"1", "10", "100", "1000"}},
        {Counted("1", "100", "5"),
         TScaleKind::Logarithmic,
         ".",
         {"1", "3.16", "10", "31.6", "100"}},
    };
    // No curves are passed, since a typed range takes nothing from them.
    for (const TXCase& c : cases)
        EXPECT_EQ(Texts(CommonXValues(c.request, {}, c.scale, c.separator)), c.expected)
            << c.request.From << " " << c.request.To << " " << c.request.Step << c.request.Count;
}

TEST(CommonX, XValuesOfACurveAreItsDistinctXAscending) {
    TCommonXRequest request;
    request.Source = TSource::CurveX;
    // The index counts from zero, so this is "Curva 2", and the 9 of "Curva 1" must not appear.
    // Its x values 3, 1.5, 3, -1 come out sorted, with 3 once.
    request.Curve = 1;
    const std::vector<TCurveSamples> curves = {
        CurveOf("Curva 1", {{9, 9}}), CurveOf("Curva 2", {{3, 1}, {1.5, 2}, {3, 4}, {-1, 0}})};
    EXPECT_EQ(CommonXValues(request, curves, TScaleKind::Linear, "."),
              (std::vector<double>{-1, 1.5, 3}));
}

TEST(CommonX, BadFieldsAreRefusedNamingTheField) {
    struct TRefusal {
        TCommonXRequest request;
        TScaleKind scale;
        std::string message;
    };
    TCommonXRequest noSuchCurve;
    noSuchCurve.Source = TSource::CurveX;
    noSuchCurve.Curve = 3;
    // Several cases sit at the limits. The step of 0.000001 asks for ten million values and the
    // count of 1000001 is one too many. From -1e300 to 1e300 by 1e-300 the quotient runs past the
    // range of a double, yet must still give the same refusal.
    const std::vector<TRefusal> cases = {
        {Range("0", "1", "0"), TScaleKind::Linear, "Passo: deve ser maior que zero."},
        {Range("0", "1", "-0.5"), TScaleKind::Linear, "Passo: deve ser maior que zero."},
        {Range("2", "1", "0.5"), TScaleKind::Linear, "Até: deve ser maior ou igual a Do."},
        {Range("0", "10", "0.000001"), TScaleKind::Linear,
         "Passo: o intervalo daria mais de 1.000.000 valores de x."},
        {Range("-1e300", "1e300", "1e-300"), TScaleKind::Linear,
         "Passo: o intervalo daria mais de 1.000.000 valores de x."},
        {Range("abc", "1", "1"), TScaleKind::Linear, "Do: \"abc\" não é um número."},
        {Range("0", "1e999", "1"), TScaleKind::Linear, "Até: \"1e999\" não é um número."},
        {Range("0", "1", "NAN"), TScaleKind::Linear, "Passo: \"NAN\" não é um número."},
        {Range("0", "10", "1"), TScaleKind::Logarithmic,
         "Do: numa escala logarítmica x deve ser maior que zero."},
        {Range("1", "10", "1"), TScaleKind::Logarithmic,
         "Passo: numa escala logarítmica o passo é o fator entre dois valores de x vizinhos e "
         "deve ser maior que 1."},
        {Range("1", "10", "1.0000000001"), TScaleKind::Logarithmic,
         "Passo: o intervalo daria mais de 1.000.000 valores de x."},
        {Counted("0", "1", "1000001"), TScaleKind::Linear,
         "Quantidade: no máximo 1.000.000 valores de x."},
        {Counted("0", "1", "0"), TScaleKind::Linear, "Quantidade: deve ser ao menos 1."},
        {Counted("0", "1", "1"), TScaleKind::Linear,
         "Quantidade: com Do diferente de Até são precisos ao menos 2 valores."},
        {Counted("0", "1", "2.5"), TScaleKind::Linear,
         "Quantidade: \"2.5\" não é um número inteiro."},
        {noSuchCurve, TScaleKind::Linear, "x de uma curva: essa curva não existe."},
    };
    const std::vector<TCurveSamples> curves = {CurveOf("Curva 1", {{1, 1}, {2, 2}})};
    for (const TRefusal& c : cases) {
        // A wrongly accepted request is recorded without stopping the loop, so the other cases
        // still run. An exception of another type is not caught here and fails the test.
        try {
            BuildCommonXTable(curves, c.request, c.scale, TScaleKind::Linear, ".");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TCommonXInputError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Straight lines in the axes' own scales are interpolated exactly: the only
// error left is the rounding to the decimals the points carry.
TEST(CommonX, InterpolationIsExactOnStraightLinesOfEitherScale) {
    struct TLine {
        std::string name;
        TScaleKind xScale, yScale;
        std::function<double(double)> y;
        std::vector<double> pointsX;
        std::vector<double> askedX;
    };
    // On logarithmic axes y = x^2 is straight, because log y = 2 log x. The asked x are chosen so
    // that the exact y has at most two decimals, which the rounding keeps. An x of 0.333 on the
    // first line would give 1.999, round to 2 and break the 1e-12 tolerance.
    const std::vector<TLine> lines = {
        {"y = 3x + 1 on linear axes",
         TScaleKind::Linear,
         TScaleKind::Linear,
         [](double x) { return 3 * x + 1; },
         {0, 0.25, 0.5, 0.75, 1, 1.25},
         {0.05, 0.3, 0.55, 0.62, 0.99, 1.2}},
        {"y = x^2 on logarithmic axes",
         TScaleKind::Logarithmic,
         TScaleKind::Logarithmic,
         [](double x) { return x * x; },
         {1.01, 1.5, 2.5, 3.5},
         {1.1, 1.2, 1.7, 2, 3, 3.2}},
    };
    for (const TLine& line : lines) {
        std::vector<std::pair<double, double>> points;
        for (double x : line.pointsX)
            points.emplace_back(x, line.y(x));
        // The curve's pixels and the interpolation must use the same scales, or the points would
        // no longer lie on a straight line in the chart.
        const TCommonXTable table =
            InterpolateAtCommonX({CurveOf("Curva 1", points, line.xScale, line.yScale)},
                                 line.askedX, line.xScale, line.yScale, ".");
        ASSERT_EQ(table.RowCount(), line.askedX.size());
        for (std::size_t r = 0; r < line.askedX.size(); ++r) {
            const auto value = table.Value(r, 0);
            // This has to stop the test, as the value is dereferenced next.
            ASSERT_TRUE(value.has_value()) << line.name << " at " << line.askedX[r];
            EXPECT_NEAR(*value, line.y(line.askedX[r]), 1e-12) << line.name;
        }
    }
}

TEST(CommonX, ValuesCarryTheirNeighboursDecimals) {
    // Between 1.5 (one decimal) and 2.25 (two): two decimals, 1.875 to even.
    // Between 10 (tens only) and 20.5: one decimal.
    const TCommonXTable table =
        InterpolateAtCommonX({CurveOf("Curva 1", {{1, 1.5}, {2, 2.25}, {3, 10}, {4, 20.5}})},
                             {1.5, 3.3333, 3.8}, TScaleKind::Linear, TScaleKind::Linear, ",");
    // Column 1 of the cell text is the first curve, the one Value() reaches as column 0.
    EXPECT_EQ(CommonXCellText(table, 0, 1, ","), "1,88");
    EXPECT_EQ(CommonXCellText(table, 1, 1, ","), "13,5"); // 13.49965
    // 10 + 0.8 * 10.5 = 18.4, which the single decimal holds exactly.
    EXPECT_EQ(CommonXCellText(table, 2, 1, ","), "18,4");
}

TEST(CommonX, OutsideACurveTheCellIsEmptyOnAPointItsValue) {
    // Two points at x = 2 make one, their mean.
    const TCommonXTable table =
        InterpolateAtCommonX({CurveOf("Curva 1", {{3, 40.5}, {1, 10.5}, {2, 30.75}, {2, 20.25}})},
                             {0.5, 1, 2, 2.5, 3, 3.5}, TScaleKind::Linear, TScaleKind::Linear, ".");
    // The points are given out of x order and must still be joined in order. At x = 2 the mean is
    // (30.75 + 20.25) / 2 = 25.5, and 2.5 lies halfway from there to 40.5, giving 33. Nothing is
    // extrapolated: 0.5 and 3.5 stay empty.
    std::vector<std::string> cells;
    for (std::size_t r = 0; r < table.RowCount(); ++r)
        cells.push_back(CommonXCellText(table, r, 1, "."));
    EXPECT_EQ(cells, (std::vector<std::string>{"", "10.5", "25.5", "33", "40.5", ""}));
}

TEST(CommonX, ACurveThatLoopsGetsAnEmptyColumnAndItsReason) {
    // Out along y = 1 and back along y = 5, clicked in that order.
    const TCommonXTable table = InterpolateAtCommonX(
        {CurveOf("Curva 1", {{0, 0.5}, {4, 4.5}}),
         CurveOf("Curva 2",
                 {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {3.5, 5}, {2.5, 5}, {1.5, 5}, {0.5, 5}})},
        {1, 2, 3}, TScaleKind::Linear, TScaleKind::Linear, ",");
    ASSERT_EQ(table.Columns.size(), 2u);
    EXPECT_FALSE(table.Columns[0].Refusal);
    // The refusal is dereferenced below, so the test must stop here if there is none.
    ASSERT_TRUE(table.Columns[1].Refusal);
    // Only the text around the turning x is compared, so the test does not fix the exact place
    // where the turn is reported.
    const std::string refusal = table.Columns[1].Refusal->Portuguese();
    EXPECT_TRUE(refusal.starts_with("Curva 2: não é função de x (volta em x perto de x = "))
        << refusal;
    EXPECT_TRUE(refusal.ends_with("); use os pontos da tabela")) << refusal;
    EXPECT_EQ(table.Refusals(), std::vector<TText>{*table.Columns[1].Refusal});
    // Every asked x lies within the x range of both curves, so the second column is empty because
    // of its refusal and not for want of points there. The refused curve keeps its column, and the
    // first curve is unaffected.
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        EXPECT_TRUE(table.Value(r, 0).has_value());
        EXPECT_FALSE(table.Value(r, 1).has_value());
    }
}

TEST(CommonX, CsvAndClipboardBytes) {
    TCommonXTable table;
    table.X = {0.5, 1};
    // A NaN in a column marks a cell without a value, written as nothing between its separators.
    const double empty = std::nan("");
    table.Columns = {{"Curva 1", {1.25, 2}, std::nullopt},
                     {"a,b", {empty, 4.5}, std::nullopt},
                     {"diz \"oi\"", {3, empty}, std::nullopt}};
    // A name is quoted only where it needs it: "a,b" when the comma separates cells but not when
    // the semicolon does, while inner quotes are doubled in both. The semicolon form also writes
    // decimal commas.
    EXPECT_EQ(CommonXCsv(table, kCommaCsvMarks),
              "x,Curva 1,\"a,b\",\"diz \"\"oi\"\"\"\n0.5,1.25,,3\n1,2,4.5,\n");
    EXPECT_EQ(CommonXCsv(table, kSemicolonCsvMarks),
              "x;Curva 1;a,b;\"diz \"\"oi\"\"\"\n0,5;1,25;;3\n1;2;4,5;\n");
    // Clipboard rows are parted by a carriage return with none after the last, and quotes in names
    // pass through as they are.
    EXPECT_EQ(CommonXClipboardText(table, ","),
              "x\tCurva 1\ta,b\tdiz \"oi\"\r0,5\t1,25\t\t3\r1\t2\t4,5\t");
    // A tab or line break inside a name would split the cell or the row, so each becomes a space.
    // The 16 characters compared are "x", the tab and the 14 of the name.
    table.Columns[0].Name = "linha\tcom\ntabs";
    EXPECT_EQ(CommonXClipboardText(table, ".").substr(0, 16), "x\tlinha com tabs");
}
