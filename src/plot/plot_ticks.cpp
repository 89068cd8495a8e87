// The ticks of a plot's axis: nice linear steps, decades and their minor ticks.
#include "plot/plot_ticks.h"

#include "calib/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Room for rounding: a tick at 0.6 computed as 0.6000000000000001 still lies
// in a span that ends at 0.6.
constexpr double kSlack = 1e-9;

// More ticks than this means the arithmetic went wrong; none is better.
constexpr long long kMostTicks = 1000;

// 10^e, exact for the powers a double holds exactly.
double PowerOfTen(int e) {
    return std::pow(10.0, e);
}

// The value k * nice * 10^e, written so that it is the double nearest the
// decimal number (a division by 10^-e is exact where a multiplication by
// 0.1 is not).
double StepMultiple(long long k, double nice, int e) {
    const double units = static_cast<double>(k) * nice;
    return e < 0 ? units / PowerOfTen(-e) : units * PowerOfTen(e);
}

// Linear ticks at multiples of a nice step of the coordinates, which are the
// values themselves, or the logarithms of the values when valuesOf is
// Logarithmic (the short logarithmic span's fallback).
std::vector<TTick> LinearTicks(TScaleKind valuesOf, double lo, double hi, double lengthPixels,
                               double minSpacing, std::string_view separator) {
    const double vlo = ValueAtCoordinate(valuesOf, lo);
    const double vhi = ValueAtCoordinate(valuesOf, hi);
    const double most = std::max(1.0, std::floor(lengthPixels / std::max(minSpacing, 1.0)));
    // Halves, so that a span of the largest doubles has a finite width.
    const double rough = (vhi * 0.5 - vlo * 0.5) / most * 2;
    std::vector<TTick> ticks;
    if (!(rough > 0) || !std::isfinite(rough))
        return ticks;
    const double step = NiceStep(rough);
    const int e = static_cast<int>(std::floor(std::log10(step) + kSlack));
    const double nice = std::nearbyint(step / PowerOfTen(e));
    const double first = std::ceil(vlo / step - kSlack);
    const double last = std::floor(vhi / step + kSlack);
    if (!(first <= last) || last - first > kMostTicks)
        return ticks;
    for (auto k = static_cast<long long>(first); k <= static_cast<long long>(last); ++k) {
        const double value = StepMultiple(k, nice, e);
        if (!Drawable(valuesOf, value))
            continue;
        ticks.push_back({AxisCoordinate(valuesOf, value), true, TickLabel(value, separator)});
    }
    return ticks;
}

// m x 10^d for the mantissas of a short logarithmic span; labelled only the
// ones in labelled.
std::vector<TTick> MantissaTicks(double lo, double hi, const std::vector<int>& labelled,
                                 std::string_view separator) {
    std::vector<TTick> ticks;
    const int firstDecade = static_cast<int>(std::floor(lo));
    const int lastDecade = static_cast<int>(std::floor(hi));
    for (int d = firstDecade; d <= lastDecade; ++d)
        for (int m = 1; m <= 9; ++m) {
            const double value = StepMultiple(m, 1, d);
            const double at = std::log10(value);
            if (at < lo - kSlack || at > hi + kSlack)
                continue;
            const bool label = std::find(labelled.begin(), labelled.end(), m) != labelled.end();
            ticks.push_back({at, label, label ? TickLabel(value, separator) : std::string()});
        }
    return ticks;
}

// Whether labelled ticks lie at least minSpacing pixels apart.
bool LabelsApart(const std::vector<TTick>& ticks, double pixelsPerUnit, double minSpacing) {
    double previous = -std::numeric_limits<double>::infinity();
    for (const TTick& tick : ticks) {
        if (tick.Label.empty())
            continue;
        if ((tick.Coordinate - previous) * pixelsPerUnit < minSpacing - kSlack)
            return false;
        previous = tick.Coordinate;
    }
    return true;
}

std::size_t LabelCount(const std::vector<TTick>& ticks) {
    return static_cast<std::size_t>(
        std::count_if(ticks.begin(), ticks.end(), [](const TTick& t) { return !t.Label.empty(); }));
}

std::vector<TTick> LogTicks(TAxisSpan span, double lengthPixels, double minSpacing,
                            std::string_view separator) {
    const double perDecade = lengthPixels / (span.Hi - span.Lo);
    const double first = std::ceil(span.Lo - kSlack);
    const double last = std::floor(span.Hi + kSlack);
    if (last - first >= 1) {
        // Every decade, or every 2nd, 3rd, 5th, 10th, 20th... when they crowd.
        long long every = 1;
        for (const long long candidate : {1LL, 2LL, 3LL, 5LL, 10LL, 20LL, 30LL, 50LL, 100LL}) {
            every = candidate;
            if (static_cast<double>(candidate) * perDecade >= minSpacing - kSlack)
                break;
        }
        std::vector<TTick> ticks;
        const bool minors = every == 1 && std::log10(10.0 / 9.0) * perDecade >= kMinorGap;
        for (auto d = static_cast<long long>(first) - 1; d <= static_cast<long long>(last); ++d) {
            const auto decade = static_cast<double>(d);
            if (d >= static_cast<long long>(first) && d % every == 0)
                ticks.push_back(
                    {decade, true, TickLabel(PowerOfTen(static_cast<int>(d)), separator)});
            if (!minors)
                continue;
            for (int m = 2; m <= 9; ++m) {
                const double at = decade + std::log10(static_cast<double>(m));
                if (at >= span.Lo - kSlack && at <= span.Hi + kSlack)
                    ticks.push_back({at, false, std::string()});
            }
        }
        std::sort(ticks.begin(), ticks.end(),
                  [](const TTick& a, const TTick& b) { return a.Coordinate < b.Coordinate; });
        return ticks;
    }
    // Less than two decades: label the mantissas 1..9 where they have room,
    // else 1, 2 and 5 (the others stay as minor ticks).
    for (const std::vector<int>& labelled : {std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                             std::vector<int>{1, 2, 5}, std::vector<int>{1}}) {
        std::vector<TTick> ticks = MantissaTicks(span.Lo, span.Hi, labelled, separator);
        if (LabelCount(ticks) >= 2 && LabelsApart(ticks, perDecade, minSpacing))
            return ticks;
    }
    // Within one stretch between two mantissas the axis is nearly linear.
    return LinearTicks(TScaleKind::Logarithmic, span.Lo, span.Hi, lengthPixels, minSpacing,
                       separator);
}

} // namespace

double NiceStep(double rough) {
    const int e = static_cast<int>(std::floor(std::log10(rough)));
    const double power = PowerOfTen(e);
    const double mantissa = rough / power;
    for (const double nice : {1.0, 2.0, 5.0})
        if (mantissa <= nice * (1 + kSlack))
            return nice * power;
    return 10 * power;
}

std::string TickLabel(double value, std::string_view decimalSeparator) {
    std::string plain = FormatGeneral(value, decimalSeparator);
    const double size = std::fabs(value);
    if (value == 0 || !std::isfinite(value))
        return plain;
    int e = static_cast<int>(std::floor(std::log10(size)));
    if (e >= -3 && e <= 5)
        return plain;
    std::string mantissa = FormatGeneral(value / PowerOfTen(e), decimalSeparator);
    // 9.9999999999999995E4 rounds to "10" at 15 digits.
    if (mantissa == "10" || mantissa == "-10") {
        mantissa.pop_back();
        ++e;
    }
    std::string scientific = mantissa + "E" + std::to_string(e);
    // 1000000.1 says more in fewer characters than 1.0000001E6.
    return scientific.size() < plain.size() ? scientific : plain;
}

std::vector<TTick> AxisTicks(TScaleKind kind, TAxisSpan span, double lengthPixels,
                             double minSpacing, std::string_view decimalSeparator) {
    if (!(span.Lo < span.Hi) || !(lengthPixels > 0))
        return {};
    if (kind == TScaleKind::Logarithmic)
        return LogTicks(span, lengthPixels, minSpacing, decimalSeparator);
    return LinearTicks(TScaleKind::Linear, span.Lo, span.Hi, lengthPixels, minSpacing,
                       decimalSeparator);
}
