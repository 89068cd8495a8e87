// Ticks are found by walking along the fitted axis and looking a few pixels
// across it on both sides: a tick is a narrow cluster of columns with a short
// dark run that ends in paper. The other axis, a frame's side, a dark grid or
// a curve that goes on beyond the reach of a tick is not one.
#include "axisfind/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace {

// Darker samples belong to a tick, even a 1-pixel tick shared by two columns.
constexpr double kTickLum = 170.0;
constexpr int kLabelLum = 120; // darker pixels are ink of a label, not a coloured curve through it
constexpr std::int32_t kLabelLead = 25; // the most paper between a tick and its label
constexpr std::int32_t kMaxLabelHeight = 60;
constexpr std::int32_t kMaxLabelWidth = 250;

struct TRun {
    int Length = 0;
    bool TooLong = false;
};

// The lightness at a signed distance from the line along its perpendicular
// (positive: towards larger v), from the line's point at u.
double SampleAcross(const TGreyPicture& grey, const TRowLine& line, double u, double distance) {
    const double along = distance / std::sqrt(1.0 + line.Slope * line.Slope);
    return grey.Sample(u - along * line.Slope, line.At(u) + along);
}

// Dark samples from the edge of the line outward.
TRun RunAcross(const TGreyPicture& grey, const TRowLine& line, double u, int side, double start,
               int maxRun) {
    TRun run;
    for (int k = 0; k <= maxRun; ++k) {
        if (SampleAcross(grey, line, u, side * (start + k)) > kTickLum)
            return run;
        ++run.Length;
    }
    run.TooLong = true;
    return run;
}

// The ink of a tick's column over the tick's reach on each side.
double ColumnInk(const TGreyPicture& grey, const TRowLine& line, double u, double start, int before,
                 int after) {
    double ink = 0.0;
    for (int k = 0; k < before; ++k)
        ink += 255.0 - SampleAcross(grey, line, u, -(start + k));
    for (int k = 0; k < after; ++k)
        ink += 255.0 - SampleAcross(grey, line, u, start + k);
    return ink;
}

// Where a tick found over columns first..last meets the line: the centre of
// its ink, with the faint edge columns the darkness threshold left out and
// the paper's own shade taken off.
double TickCentre(const TGreyPicture& grey, const TRowLine& line, std::int32_t first,
                  std::int32_t last, double start, int before, int after) {
    auto ink = [&](std::int32_t u) { return ColumnInk(grey, line, u, start, before, after); };
    const double paper = std::min(ink(first - 2), ink(last + 2));
    double weight = 0.0, moment = 0.0;
    for (std::int32_t u = first - 1; u <= last + 1; ++u) {
        const double w = std::max(0.0, ink(u) - paper);
        weight += w;
        moment += w * u;
    }
    return weight > 0.0 ? moment / weight : (first + last) / 2.0;
}

// Which sides of the line a tick reaches: 1 before, 2 after, 3 both.
int Sides(const TRowTick& tick) {
    return (tick.ReachBefore > 0.0 ? 1 : 0) + (tick.ReachAfter > 0.0 ? 2 : 0);
}

// Keeps the ticks drawn like most of them (outside, inside or across), which
// drops a curve crossing the axis: it leaves a mark on one side here and on
// the other there.
std::vector<TRowTick> AlikeSides(const std::vector<TRowTick>& ticks) {
    int count[4] = {0, 0, 0, 0};
    for (const TRowTick& t : ticks)
        ++count[Sides(t)];
    const int common = static_cast<int>(std::max_element(count, count + 4) - count);
    std::vector<TRowTick> kept;
    for (const TRowTick& t : ticks)
        if (Sides(t) == common)
            kept.push_back(t);
    return kept;
}

// Keeps the ticks that sit on a common spacing with some other tick, which
// drops a stray mark crossing the axis between two ticks.
std::vector<TRowTick> Regular(const std::vector<TRowTick>& ticks) {
    if (ticks.size() < 3)
        return ticks;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        gaps.push_back(ticks[i].U - ticks[i - 1].U);
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    const double step = gaps[gaps.size() / 2];
    const double tolerance = std::max(2.0, 0.04 * step);
    std::vector<TRowTick> kept;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        bool fits = false;
        for (std::size_t j = 0; j < ticks.size() && !fits; ++j) {
            if (j == i)
                continue;
            const double d = std::abs(ticks[j].U - ticks[i].U);
            for (int m = 1; m <= 2 && !fits; ++m)
                fits = std::abs(d - m * step) <= tolerance;
        }
        if (fits)
            kept.push_back(ticks[i]);
    }
    return kept;
}

} // namespace

std::vector<TRowTick> FindRowTicks(const TGreyPicture& grey, const TRowLine& line, double crossingU,
                                   double keepClear) {
    const double start = line.Thickness / 2.0 + 1.0;
    const int maxRun = std::max(16, static_cast<int>(0.03 * std::min(grey.Width(), grey.Height())));
    const auto maxWidth = std::max<std::int32_t>(4, static_cast<std::int32_t>(line.Thickness) + 3);
    // A little past the ends, where a tick half under the end of the line lies.
    const auto from = std::max<std::int32_t>(0, static_cast<std::int32_t>(line.From) - 2);
    const auto to = std::min(grey.Width() - 1, static_cast<std::int32_t>(line.To) + 2);

    std::vector<TRowTick> ticks;
    std::int32_t width = 0;
    int before = 0, after = 0;
    for (std::int32_t u = from; u <= to + 1; ++u) {
        bool mark = false;
        TRun a, b;
        if (u <= to && std::abs(u - crossingU) > keepClear) {
            a = RunAcross(grey, line, u, -1, start, maxRun);
            b = RunAcross(grey, line, u, +1, start, maxRun);
            mark = !a.TooLong && !b.TooLong &&
                   (a.Length >= 2 || b.Length >= 2 || (a.Length >= 1 && b.Length >= 1));
        }
        if (mark) {
            ++width;
            before = std::max(before, a.Length);
            after = std::max(after, b.Length);
            continue;
        }
        if (width > 0 && width <= maxWidth)
            ticks.push_back({TickCentre(grey, line, u - width, u - 1, start, before, after),
                             before > 0 ? start + before - 0.5 : 0.0,
                             after > 0 ? start + after - 0.5 : 0.0});
        width = 0;
        before = after = 0;
    }
    return Regular(AlikeSides(ticks));
}

TRowBox FindRowLabel(const TGreyPicture& grey, const TRowLine& line, const TRowTick& tick, int side,
                     double spacing, bool labelAlongU) {
    TRowBox box;
    const double reach = side < 0 ? tick.ReachBefore : tick.ReachAfter;
    const double start = std::max(reach, line.Thickness / 2.0 + 0.5) + 1.0;
    const double halfWindow = std::clamp(spacing / 2.0 - 1.0, 4.0, 150.0);
    const auto u0 =
        std::max<std::int32_t>(0, static_cast<std::int32_t>(std::ceil(tick.U - halfWindow)));
    const auto u1 =
        std::min(grey.Width() - 1, static_cast<std::int32_t>(std::floor(tick.U + halfWindow)));
    const std::int32_t depth = labelAlongU ? kMaxLabelHeight : kMaxLabelWidth;
    const std::int32_t gapV = labelAlongU ? 2 : 4; // within a glyph / between glyphs
    const std::int32_t gapU = labelAlongU ? 4 : 2;
    // Rows are counted from the line, so that a turned chart's axis does not
    // run into the band of its labels.
    auto rowAt = [&](std::int32_t u, std::int32_t j) {
        return static_cast<std::int32_t>(std::lround(line.At(u) + side * (start + j)));
    };
    auto dark = [&](std::int32_t u, std::int32_t j) {
        const std::int32_t v = rowAt(u, j);
        return v >= 0 && v < grey.Height() && grey.At(u, v) < kLabelLum;
    };
    auto rowHasInk = [&](std::int32_t j, std::int32_t from, std::int32_t to) {
        for (std::int32_t u = from; u <= to; ++u)
            if (dark(u, j))
                return true;
        return false;
    };
    if (u0 > u1)
        return box;

    // The first band of rows with ink beyond the tick.
    std::int32_t first = -1;
    for (std::int32_t j = 0; j <= kLabelLead && first < 0; ++j)
        if (rowHasInk(j, u0, u1))
            first = j;
    if (first < 0)
        return box;
    std::int32_t last = first;
    for (std::int32_t j = first + 1; j <= first + depth && j - last <= gapV; ++j)
        if (rowHasInk(j, u0, u1))
            last = j;

    // In that band, the columns with ink nearest the tick, and those joined to them.
    std::vector<char> column(static_cast<std::size_t>(u1 - u0 + 1), 0);
    for (std::int32_t u = u0; u <= u1; ++u)
        for (std::int32_t j = first; j <= last && !column[u - u0]; ++j)
            column[u - u0] = dark(u, j);
    std::int32_t seed = -1;
    for (std::int32_t d = 0; seed < 0 && d <= u1 - u0; ++d) {
        const auto near = static_cast<std::int32_t>(std::lround(tick.U));
        for (std::int32_t u : {near - d, near + d})
            if (seed < 0 && u >= u0 && u <= u1 && column[u - u0])
                seed = u;
    }
    if (seed < 0)
        return box;
    std::int32_t left = seed, right = seed;
    for (std::int32_t u = seed - 1; u >= u0 && left - u <= gapU + 1; --u)
        if (column[u - u0])
            left = u;
    for (std::int32_t u = seed + 1; u <= u1 && u - right <= gapU + 1; ++u)
        if (column[u - u0])
            right = u;

    // The ink again, over those columns only, in picture rows.
    std::int32_t top = -1, bottom = -1, lowV = grey.Height(), highV = -1;
    for (std::int32_t j = first; j <= last; ++j)
        for (std::int32_t u = left; u <= right; ++u)
            if (dark(u, j)) {
                top = top < 0 ? j : top;
                bottom = j;
                lowV = std::min(lowV, rowAt(u, j));
                highV = std::max(highV, rowAt(u, j));
            }
    const std::int32_t textHeight = labelAlongU ? bottom - top + 1 : right - left + 1;
    if (top < 0 || textHeight > kMaxLabelHeight)
        return box;
    box.Found = true;
    box.U0 = left;
    box.U1 = right;
    box.V0 = lowV;
    box.V1 = highV;
    return box;
}
