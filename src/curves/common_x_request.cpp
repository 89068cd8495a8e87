// The x values of a table at common x: reading the request's fields and spacing the range.
#include "curves/common_x_request.h"

#include "calib/number_text.h"
#include "curves/decimals.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// At most this many significant digits in a value of a range: FormatGeneral
// shows no more.
constexpr std::int32_t kMostSignificant = 15;
// A count's spacing shows with this many significant digits, as do the
// values of a logarithmic count.
constexpr std::int32_t kCountSignificant = 3;
// Rounding noise of the number of steps in a range: 1 to 2 by 0.1 has 10
// steps, not 9.999999.
constexpr long double kStepsNoise = 1e-9L;

// Being noreturn lets ReadNumber and ReadCount end in their catch blocks without a value to
// return, so this must throw on every path.
[[noreturn]] void Refuse(TText message) {
    throw TCommonXInputError(std::move(message));
}

// The fields read as numbers; each names itself in its refusal.
enum class TNumberField : std::uint8_t { From, To, Step };

TText NotANumber(TNumberField field, const std::string& text) {
    switch (field) {
    case TNumberField::From:
        return {MIRELDA_TEXT("TCommonX", "Do: \"%1\" não é um número."), {text}};
    case TNumberField::To:
        return {MIRELDA_TEXT("TCommonX", "Até: \"%1\" não é um número."), {text}};
    case TNumberField::Step:
        break;
    }
    return {MIRELDA_TEXT("TCommonX", "Passo: \"%1\" não é um número."), {text}};
}

// Turns the conversion's std::invalid_argument into a TCommonXInputError that names the field and
// quotes the text as typed. Other exceptions pass through unchanged.
double ReadNumber(TNumberField field, const std::string& text, std::string_view separator) {
    try {
        return StrToFloat(text, separator);
    } catch (const std::invalid_argument&) {
        Refuse(NotANumber(field, text));
    }
}

std::int64_t ReadCount(const std::string& text) {
    std::int32_t count = 0;
    try {
        count = StrToInt(text);
    } catch (const std::invalid_argument&) {
        Refuse({MIRELDA_TEXT("TCommonX", "Quantidade: \"%1\" não é um número inteiro."), {text}});
    }
    // A count of 1 passes here; CountedValues accepts it only when both ends of the range are
    // equal.
    if (count < 1)
        Refuse({MIRELDA_TEXT("TCommonX", "Quantidade: deve ser ao menos 1.")});
    if (count > kMostCommonX)
        Refuse({MIRELDA_TEXT("TCommonX", "Quantidade: no máximo 1.000.000 valores de x.")});
    return count;
}

// The significant digits of a number as typed: "0.0250" has 3.
std::int32_t SignificantDigitsOfText(std::string_view text) {
    // The exponent is cut off so that its digits are not counted: "1e10" has 1, not 3. With no
    // exponent, find_first_of gives npos, the largest size_t, and min falls back to the whole
    // length.
    const std::size_t exponentAt = std::min(text.find_first_of("eE"), text.size());
    std::int32_t digits = 0;
    for (char c : text.substr(0, exponentAt)) {
        // Zeros count only after the first non-zero digit. Signs and separators match neither
        // branch, which is why no decimal separator is needed here.
        if (c >= '1' && c <= '9')
            ++digits;
        else if (c == '0' && digits > 0)
            ++digits;
    }
    // A text of zeros only, such as "0.00", counts no digit and is given 1.
    return std::max(digits, 1);
}

// The decimals that give v the significant digits asked for, at most kMostSignificant.
std::int32_t DecimalsForSignificant(long double v, std::int32_t significant) {
    // The magnitude is the power of ten of the leading digit: 0.025 gives -2, so 3 significant
    // digits need 3 - 1 + 2 = 4 decimals. For 1234 it is 3, and the result -1 means rounding to
    // tens. v must be finite and not zero, since log10(0) is minus infinity and has no
    // std::int32_t value.
    const auto magnitude = static_cast<std::int32_t>(std::floor(std::log10(std::fabs(v))));
    return std::min(significant, kMostSignificant) - 1 - magnitude;
}

// The range's fields read and checked.
struct TRange {
    double from = 0;
    double to = 0;
    std::int32_t fromDecimals = 0;
    std::int32_t toDecimals = 0;
};

TRange ReadRange(const TCommonXRequest& request, TScaleKind xScale, std::string_view separator) {
    TRange range;
    range.from = ReadNumber(TNumberField::From, request.From, separator);
    range.to = ReadNumber(TNumberField::To, request.To, separator);
    // Counted on the text rather than the number, so that the trailing zero of "1.50" still asks
    // for 2 decimals. The count can be negative: "1e3" gives -3.
    range.fromDecimals = DecimalsOfText(request.From, separator);
    range.toDecimals = DecimalsOfText(request.To, separator);
    // Together with the order check below, this leaves both ends above zero, as the logarithms
    // taken of them later require.
    if (xScale == TScaleKind::Logarithmic && range.from <= 0)
        Refuse(
            {MIRELDA_TEXT("TCommonX", "Do: numa escala logarítmica x deve ser maior que zero.")});
    if (range.from > range.to)
        Refuse({MIRELDA_TEXT("TCommonX", "Até: deve ser maior ou igual a Do.")});
    return range;
}

// The bound is strict because the start is a value too: 999,999 steps already give 1,000,000
// values. Call it before steps is cast to an integer or used to reserve memory.
void RefuseTooMany(long double steps) {
    // Also a NaN, which no comparison lets through.
    if (!(steps < kMostCommonX))
        Refuse(
            {MIRELDA_TEXT("TCommonX", "Passo: o intervalo daria mais de 1.000.000 valores de x.")});
}

// from, from + step, ... up to to, with the decimals of the three fields.
std::vector<double> LinearSteps(const TRange& range, const TCommonXRequest& request,
                                std::string_view separator) {
    const double step = ReadNumber(TNumberField::Step, request.Step, separator);
    if (step <= 0)
        Refuse({MIRELDA_TEXT("TCommonX", "Passo: deve ser maior que zero.")});
    const long double span = static_cast<long double>(range.to) - range.from;
    // Rounding down leaves "Até" out when the step does not land on it: 0 to 1 by 0.3 is 3 steps,
    // ending at 0.9.
    const long double steps = std::floor(span / step + kStepsNoise);
    RefuseTooMany(steps);
    const std::int32_t decimals =
        std::max({range.fromDecimals, range.toDecimals, DecimalsOfText(request.Step, separator)});
    std::vector<double> xs;
    xs.reserve(static_cast<std::size_t>(steps) + 1);
    // Each value is computed from the start, not from its predecessor, so rounding errors do not
    // add up along the range.
    for (std::int64_t k = 0; k <= static_cast<std::int64_t>(steps); ++k) {
        const double x = RoundToDecimals(
            static_cast<double>(range.from + k * static_cast<long double>(step)), decimals);
        if (x > range.to)
            break;
        // Keeps the values distinct where a step is too small for a double: near 1e17 neighbouring
        // doubles lie 16 apart, so adding 1 often gives the same x again.
        if (xs.empty() || x > xs.back())
            xs.push_back(x);
    }
    return xs;
}

// from, from * factor, ... up to to: a value k steps on has exactly the
// decimals of from plus k times those of the factor.
std::vector<double> LogarithmicSteps(const TRange& range, const TCommonXRequest& request,
                                     std::string_view separator) {
    const double factor = ReadNumber(TNumberField::Step, request.Step, separator);
    if (factor <= 1)
        Refuse({MIRELDA_TEXT("TCommonX",
                             "Passo: numa escala logarítmica o passo é o fator entre dois valores "
                             "de x vizinhos e deve ser maior que 1.")});
    // Solves from * factor^k <= to for k: 1 to 100 by 2 gives 6.64, so 6 steps, ending at 64. A
    // factor of 1 would make the divisor zero, hence the check above.
    const long double steps = std::floor(std::log(static_cast<long double>(range.to) / range.from) /
                                             std::log(static_cast<long double>(factor)) +
                                         kStepsNoise);
    RefuseTooMany(steps);
    const std::int32_t factorDecimals = DecimalsOfText(request.Step, separator);
    std::vector<double> xs;
    xs.reserve(static_cast<std::size_t>(steps) + 1);
    for (std::int64_t k = 0; k <= static_cast<std::int64_t>(steps); ++k) {
        const long double exact = range.from * std::pow(static_cast<long double>(factor), k);
        // From "0.5" by "1.5", the value at k = 2 is 1.125 and gets 1 + 2 * 1 = 3 decimals. The
        // product is taken in 64 bits because k is one, and the limit of 15 significant digits
        // takes over once the exact decimals outgrow it.
        const std::int32_t decimals =
            std::min<std::int64_t>(range.fromDecimals + k * factorDecimals,
                                   DecimalsForSignificant(exact, kMostSignificant));
        const double x = RoundToDecimals(static_cast<double>(exact), decimals);
        if (x > range.to)
            break;
        if (xs.empty() || x > xs.back())
            xs.push_back(x);
    }
    return xs;
}

// count values from "Do" to "Até", both included, evenly spaced in the axis' scale.
std::vector<double> CountedValues(const TRange& range, const TCommonXRequest& request,
                                  TScaleKind xScale) {
    const std::int64_t count = ReadCount(request.Count);
    // Equal ends give one value whatever the count, and must return before a spacing of zero
    // reaches DecimalsForSignificant.
    if (range.from == range.to)
        return {range.from};
    if (count < 2)
        Refuse({MIRELDA_TEXT(
            "TCommonX", "Quantidade: com Do diferente de Até são precisos ao menos 2 valores.")});
    const bool logarithmic = xScale == TScaleKind::Logarithmic;
    const long double first =
        logarithmic ? std::log10(static_cast<long double>(range.from)) : range.from;
    const long double last =
        logarithmic ? std::log10(static_cast<long double>(range.to)) : range.to;
    // There is one gap fewer than values: 0 to 10 with 5 values is spaced by 2.5. The check for at
    // least 2 values keeps the divisor above zero.
    const long double spacing = (last - first) / (count - 1);
    const std::int32_t significant =
        std::max({SignificantDigitsOfText(request.From), SignificantDigitsOfText(request.To),
                  kCountSignificant});
    // For 0 to 1 with 4 values the spacing 0.333... asks for 3 decimals, giving 0, 0.333, 0.667
    // and 1.
    const std::int32_t linearDecimals = std::max(
        {range.fromDecimals, range.toDecimals, DecimalsForSignificant(spacing, kCountSignificant)});
    std::vector<double> xs;
    xs.reserve(static_cast<std::size_t>(count));
    xs.push_back(range.from);
    // Only the inner values are computed; the two ends are added exactly as read. On a logarithmic
    // axis 1 to 100 with 4 values gives 4.64 and 21.5 between them.
    for (std::int64_t k = 1; k + 1 < count; ++k) {
        const long double at = first + k * spacing;
        const long double exact = logarithmic ? std::pow(10.0L, at) : at;
        const std::int32_t decimals =
            logarithmic ? DecimalsForSignificant(exact, significant) : linearDecimals;
        const double x = RoundToDecimals(static_cast<double>(exact), decimals);
        // Inner values that round onto a neighbour or an end are dropped, so fewer than count may
        // come back: 1 to 1.01 with 5 values on a logarithmic axis leaves just the two ends.
        if (x > xs.back() && x < range.to)
            xs.push_back(x);
    }
    xs.push_back(range.to);
    return xs;
}

std::vector<double> CurveXValues(const TCommonXRequest& request,
                                 const std::vector<TCurveSamples>& curves, TScaleKind xScale) {
    // The negative index is ruled out first, because the cast would turn it into a huge unsigned
    // one.
    if (request.Curve < 0 || static_cast<std::size_t>(request.Curve) >= curves.size())
        Refuse({MIRELDA_TEXT("TCommonX", "x de uma curva: essa curva não existe.")});
    const TCurveSamples& curve = curves[static_cast<std::size_t>(request.Curve)];
    std::vector<double> xs;
    xs.reserve(static_cast<std::size_t>(curve.Values.Count()));
    // NaN has to be filtered out before the sort, whose comparison needs a consistent order.
    for (const TPointClass& p : curve.Values)
        if (std::isfinite(p.X) && (xScale == TScaleKind::Linear || p.X > 0))
            xs.push_back(p.X);
    std::sort(xs.begin(), xs.end());
    // std::unique removes only adjacent repeats, so it relies on the sort before it.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // Also reached when the curve has points but the axis can show none of them.
    if (xs.empty())
        Refuse({MIRELDA_TEXT("TCommonX", "x de uma curva: %1 não tem pontos."), {curve.Name}});
    return xs;
}

} // namespace

// The request's source is decided first, so a request for a curve's x values never has its typed
// range fields read or refused. For a range, the ends are checked before the count or step, and
// whichever of those two is not in use is ignored.
std::vector<double> CommonXValues(const TCommonXRequest& request,
                                  const std::vector<TCurveSamples>& curves, TScaleKind xScale,
                                  std::string_view decimalSeparator) {
    if (request.Source == TCommonXRequest::TSource::CurveX)
        return CurveXValues(request, curves, xScale);
    const TRange range = ReadRange(request, xScale, decimalSeparator);
    if (request.ByCount)
        return CountedValues(range, request, xScale);
    if (xScale == TScaleKind::Logarithmic)
        return LogarithmicSteps(range, request, decimalSeparator);
    return LinearSteps(range, request, decimalSeparator);
}
