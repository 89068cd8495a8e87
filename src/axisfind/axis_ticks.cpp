// Ticks are found by walking along the fitted axis and looking a few pixels
// across it on both sides: a tick is a narrow cluster of columns with a short
// dark run that ends in paper. The other axis, a frame's side, a dark grid or
// a curve that goes on beyond the reach of a tick is not one.
#include "axisfind/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Columns this close to an end of the axis line may have a frame's side there.
constexpr double kEndReach = 3.0;
// Darker samples belong to a tick, even a 1-pixel tick shared by two columns.
constexpr double kTickLum = 170.0;
constexpr int kLabelLum = 120; // darker pixels are ink of a label, not a coloured curve through it
// Lighter grey ink is a label's too when it is grey, not a colour: the thin
// minus sign (U+2212) of a small font is no darker than this.
constexpr int kGreyLabelLum = 190;
constexpr std::int32_t kLabelLead = 25;     // the most paper between a tick and its label...
constexpr double kLabelLeadOfSpacing = 0.4; // ...unless the ticks are far apart (an enlarged chart)
constexpr std::int32_t kMaxLabelLead = 80;
constexpr std::int32_t kMaxLabelHeight = 60;
constexpr std::int32_t kMaxLabelWidth = 250;
// Glyphs of one label lie closer than this, in text heights (an enlarged
// picture may be stretched more across than along).
constexpr double kGlyphGapOfHeight = 0.8;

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

// The long ticks when the axis has long and short ones (the major ticks,
// which carry the labels, and the minor ticks between them: on a
// logarithmic axis the minor ones fall at uneven spacings and would hide
// the major ones' regular spacing). All of them otherwise.
std::vector<TRowTick> MajorTicks(const std::vector<TRowTick>& ticks) {
    // Major ticks reach this much further than minor ones at least
    // (matplotlib: 3.5 against 2 points; gnuplot: twice).
    constexpr double kMajorOfMinor = 1.35;
    auto length = [](const TRowTick& t) { return std::max(t.ReachBefore, t.ReachAfter); };
    std::vector<double> lengths;
    for (const TRowTick& t : ticks)
        lengths.push_back(length(t));
    std::sort(lengths.begin(), lengths.end());
    for (std::size_t i = 1; i < lengths.size(); ++i) {
        // Two minor and two major ticks at least, split at the first jump.
        if (i < 2 || lengths.size() - i < 2 || lengths[i] < kMajorOfMinor * lengths[i - 1])
            continue;
        std::vector<TRowTick> major;
        for (const TRowTick& t : ticks)
            if (length(t) >= lengths[i])
                major.push_back(t);
        return major;
    }
    return ticks;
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
            // At an end of the axis a frame's side goes on to one side; a
            // tick on the other side is still the last tick.
            const bool atEnd = u <= line.From + kEndReach || u >= line.To - kEndReach;
            if (!mark && atEnd && a.TooLong != b.TooLong) {
                (a.TooLong ? a : b).Length = 0;
                mark = (a.TooLong ? b : a).Length >= 2;
            }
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
    return Regular(AlikeSides(MajorTicks(ticks)));
}

namespace {

// A connected piece of ink beyond a tick: u along the line, j rows out
// from it, v the picture rows it covers.
struct TInkPiece {
    std::int32_t U0, U1, J0, J1, V0, V1;
};

// The pieces of ink in rows 0..rows-1 beyond the line, columns u0..u1, each
// joined over its eight neighbours.
std::vector<TInkPiece> InkPieces(std::int32_t u0, std::int32_t u1, std::int32_t rows,
                                 const auto& dark, const auto& rowAt) {
    const std::int32_t width = u1 - u0 + 1;
    std::vector<char> ink(static_cast<std::size_t>(width) * rows, 0);
    for (std::int32_t j = 0; j < rows; ++j)
        for (std::int32_t u = u0; u <= u1; ++u)
            ink[static_cast<std::size_t>(j) * width + (u - u0)] = dark(u, j) ? 1 : 0;
    std::vector<TInkPiece> pieces;
    std::vector<std::pair<std::int32_t, std::int32_t>> stack;
    for (std::int32_t j = 0; j < rows; ++j)
        for (std::int32_t u = u0; u <= u1; ++u) {
            if (!ink[static_cast<std::size_t>(j) * width + (u - u0)])
                continue;
            TInkPiece piece{u, u, j, j, rowAt(u, j), rowAt(u, j)};
            ink[static_cast<std::size_t>(j) * width + (u - u0)] = 0;
            stack.push_back({u, j});
            while (!stack.empty()) {
                const auto [pu, pj] = stack.back();
                stack.pop_back();
                piece.U0 = std::min(piece.U0, pu);
                piece.U1 = std::max(piece.U1, pu);
                piece.J0 = std::min(piece.J0, pj);
                piece.J1 = std::max(piece.J1, pj);
                const std::int32_t v = rowAt(pu, pj);
                piece.V0 = std::min(piece.V0, v);
                piece.V1 = std::max(piece.V1, v);
                for (std::int32_t dj = -1; dj <= 1; ++dj)
                    for (std::int32_t du = -1; du <= 1; ++du) {
                        const std::int32_t nu = pu + du, nj = pj + dj;
                        if (nu < u0 || nu > u1 || nj < 0 || nj >= rows)
                            continue;
                        char& cell = ink[static_cast<std::size_t>(nj) * width + (nu - u0)];
                        if (cell) {
                            cell = 0;
                            stack.push_back({nu, nj});
                        }
                    }
            }
            pieces.push_back(piece);
        }
    return pieces;
}

// The distance between two ranges, 0 when they overlap.
std::int32_t Gap(std::int32_t a0, std::int32_t a1, std::int32_t b0, std::int32_t b1) {
    return std::max({0, b0 - a1 - 1, a0 - b1 - 1});
}

} // namespace

TRowBox FindRowLabel(const TGreyPicture& grey, const TRowLine& line, const TRowTick& tick, int side,
                     double spacing, bool labelAlongU) {
    TRowBox box;
    const double reach = side < 0 ? tick.ReachBefore : tick.ReachAfter;
    const double start = std::max(reach, line.Thickness / 2.0 + 0.5) + 1.0;
    const double halfWindow = std::clamp(spacing / 2.0 - 1.0, 4.0, 300.0);
    const auto u0 =
        std::max<std::int32_t>(0, static_cast<std::int32_t>(std::ceil(tick.U - halfWindow)));
    const auto u1 =
        std::min(grey.Width() - 1, static_cast<std::int32_t>(std::floor(tick.U + halfWindow)));
    if (u0 > u1)
        return box;
    const auto lead = std::clamp(static_cast<std::int32_t>(kLabelLeadOfSpacing * spacing),
                                 kLabelLead, kMaxLabelLead);
    const std::int32_t depth = labelAlongU ? kMaxLabelHeight : kMaxLabelWidth;
    const std::int32_t rows = lead + depth + 1;
    // Rows are counted from the line, so that a turned chart's axis does not
    // run into the band of its labels.
    auto rowAt = [&](std::int32_t u, std::int32_t j) {
        return static_cast<std::int32_t>(std::lround(line.At(u) + side * (start + j)));
    };
    auto dark = [&](std::int32_t u, std::int32_t j) {
        const std::int32_t v = rowAt(u, j);
        if (v < 0 || v >= grey.Height())
            return false;
        const int lum = grey.At(u, v);
        return lum < kLabelLum || (lum < kGreyLabelLum && grey.Neutral(u, v));
    };
    const std::vector<TInkPiece> pieces = InkPieces(u0, u1, rows, dark, rowAt);

    // The piece nearest the tick, within the lead, starts the label: a
    // glyph, not a hairline minus sign or a point, whose height says how
    // far apart the glyphs may be.
    auto across0 = [&](const TInkPiece& p) { return labelAlongU ? p.J0 : p.U0; };
    auto across1 = [&](const TInkPiece& p) { return labelAlongU ? p.J1 : p.U1; };
    std::int32_t tallest = 0;
    for (const TInkPiece& p : pieces)
        if (p.J0 <= lead)
            tallest = std::max(tallest, across1(p) - across0(p) + 1);
    const auto nearU = static_cast<std::int32_t>(std::lround(tick.U));
    std::optional<std::size_t> seed;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const TInkPiece& p = pieces[i];
        if (p.J0 > lead || 2 * (across1(p) - across0(p) + 1) < tallest)
            continue;
        auto key = [&](const TInkPiece& q) {
            return std::pair(Gap(q.U0, q.U1, nearU, nearU), q.J0);
        };
        if (!seed || key(p) < key(pieces[*seed]))
            seed = i;
    }
    if (!seed)
        return box;

    // Then the pieces beside it along the text, gap by gap. Along the text
    // is u for a label along the line, rows out from it otherwise; a piece
    // must lie in the text's band across, give or take a raised exponent.
    auto along0 = [&](const TInkPiece& p) { return labelAlongU ? p.U0 : p.J0; };
    auto along1 = [&](const TInkPiece& p) { return labelAlongU ? p.U1 : p.J1; };
    std::vector<char> taken(pieces.size(), 0);
    taken[*seed] = 1;
    TInkPiece label = pieces[*seed];
    std::int32_t height = across1(label) - across0(label) + 1;
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const TInkPiece& p = pieces[i];
            if (taken[i])
                continue;
            const std::int32_t size = across1(p) - across0(p) + 1;
            const auto slack = static_cast<std::int32_t>(std::ceil(0.3 * height));
            const bool inBand = across1(p) >= across0(label) - slack &&
                                across0(p) <= across1(label) + slack && size <= 2 * height + 2;
            const double gapLimit = std::max(2.0, kGlyphGapOfHeight * height);
            if (!inBand || Gap(along0(p), along1(p), along0(label), along1(label)) > gapLimit)
                continue;
            taken[i] = 1;
            grew = true;
            label = {std::min(label.U0, p.U0), std::max(label.U1, p.U1), std::min(label.J0, p.J0),
                     std::max(label.J1, p.J1), std::min(label.V0, p.V0), std::max(label.V1, p.V1)};
            height = std::max(height, size);
        }
    }
    // Cut off by the window or the rows searched: not a label seen whole.
    const bool cut = (label.U0 == u0 && u0 > 0) || (label.U1 == u1 && u1 < grey.Width() - 1) ||
                     label.J1 == rows - 1;
    const std::int32_t textHeight = across1(label) - across0(label) + 1;
    const std::int32_t textLength = along1(label) - along0(label) + 1;
    if (cut || textHeight > kMaxLabelHeight || textLength > kMaxLabelWidth)
        return box;
    box.Found = true;
    box.U0 = label.U0;
    box.U1 = label.U1;
    box.V0 = label.V0;
    box.V1 = label.V1;
    return box;
}
