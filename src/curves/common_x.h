// The table at common x: every curve's value at the same x values.
#pragma once

#include "calib/axis_calib.h"
#include "curves/common_x_request.h"
#include "curves/curve_samples.h"
#include "text/user_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One curve's column of the table at common x.
struct TCommonXColumn {
    std::string Name;
    // One per x value; a NaN is an empty cell (the x lies outside the
    // curve's points, or the curve is not a function of x).
    std::vector<double> Values;
    // Why the whole column is empty, naming the curve; none when it was
    // interpolated.
    std::optional<TText> Refusal;
};

// The x values, ascending, and one column per curve, in the curves' order.
struct TCommonXTable {
    std::vector<double> X;
    std::vector<TCommonXColumn> Columns;

    std::size_t RowCount() const { return X.size(); }
    // The value of a curve (column from 0) at the row's x; nothing in an empty cell.
    std::optional<double> Value(std::size_t row, std::size_t column) const;
    // The refusals of the columns that have one, in the columns' order.
    std::vector<TText> Refusals() const;
};

// Each curve at the x values xs (ascending), interpolated linearly in the
// axes' own scales (log10 of a logarithmic axis' values) between its
// points ordered by x. Points of the same x make one, the mean of their y
// in the Y axis' scale. No value outside the curve's x range; an x on a
// point gives that point's value. An interpolated value is rounded to the
// finer decimals of its two neighbouring points, as many as those justify.
// A curve that is not a function of x (WhereNotAFunctionOfX) gets an empty
// column and its reason; decimalSeparator writes the x value it names.
TCommonXTable InterpolateAtCommonX(const std::vector<TCurveSamples>& curves,
                                   const std::vector<double>& xs, TScaleKind xScale,
                                   TScaleKind yScale, std::string_view decimalSeparator);

// The table the request asks for: CommonXValues, then InterpolateAtCommonX.
// Throws TCommonXInputError, building nothing, for a request it refuses.
TCommonXTable BuildCommonXTable(const std::vector<TCurveSamples>& curves,
                                const TCommonXRequest& request, TScaleKind xScale,
                                TScaleKind yScale, std::string_view decimalSeparator);
