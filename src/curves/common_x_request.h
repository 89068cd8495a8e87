// TCommonXRequest: the x values a table at common x is asked for, as typed.
#pragma once

#include "calib/axis_calib.h"
#include "curves/curve_samples.h"
#include "text/user_text.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The answer of the dialog "Tabela em x comuns", its fields as typed in the
// user's decimal separator: reading and checking them is the core's.
struct TCommonXRequest {
    enum class TSource : std::uint8_t {
        Range,  // "Do", "Até" and "Passo" or "Quantidade"
        CurveX, // "x de uma curva": the distinct x values of one curve
    };
    TSource Source = TSource::Range;

    std::string From; // "Do"
    std::string To;   // "Até"
    // "Quantidade" instead of "Passo".
    bool ByCount = false;
    // "Passo": on a linear X axis the difference between neighbouring x
    // values; on a logarithmic one the factor between them (2 gives 1, 2, 4, 8...).
    std::string Step;
    std::string Count; // "Quantidade": how many x values, "Do" and "Até" included

    // CurveX: which curve, an index into the curves offered.
    std::int32_t Curve = 0;

    friend bool operator==(const TCommonXRequest&, const TCommonXRequest&) = default;
};

// A field of the request that cannot be used; what() is the message for the
// user, in Portuguese, naming the field, and Text() the same to translate.
class TCommonXInputError : public TTextError {
public:
    using TTextError::TTextError;
};

// The most x values a table at common x has.
inline constexpr std::int64_t kMostCommonX = 1'000'000;

// The x values the request asks for, ascending and distinct. A range is
// evenly spaced in the X axis' own scale (in log10 x on a logarithmic one),
// "Do" first, and runs to "Até" without passing it. Each value carries the
// decimals of the range's own fields: by "Passo", the most of the three on
// a linear axis, and on a logarithmic one those of "Do" times the factor k
// times (at most 15 significant digits); by "Quantidade", "Até" is the
// last value, and the spacing shows to three significant digits on a
// linear axis, the values to three (or the more that "Do" or "Até" have)
// on a logarithmic one. A curve's x values are those of its points that
// the axis can show. Throws
// TCommonXInputError, and builds nothing, for a field that is not a number,
// "Do" above "Até", a step not above zero (a factor not above 1), a range
// of more than kMostCommonX values, "Do" not above zero on a logarithmic
// axis, or a curve that is not there or has no point.
std::vector<double> CommonXValues(const TCommonXRequest& request,
                                  const std::vector<TCurveSamples>& curves, TScaleKind xScale,
                                  std::string_view decimalSeparator);
