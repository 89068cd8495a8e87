// The horizontal lines are searched in the picture and the vertical ones in
// its transposed copy, by the same row search: a line counts when it is dark,
// thin and unbroken over at least 35% of the picture's width (or height),
// within 6.5 degrees. The pairs that meet are put in order: the lower-left
// corner of L-shaped axes or of a frame first, then axes crossing inside the
// plot, then any other meeting; among equals, the longer pair. Of the first
// few, the first with at least three quarters as many ticks as the one with
// the most wins (the lower-left corner of a frame whose ticks are mirrored
// on the top and right has about as many as the upper-right). With no pair
// that meets there is nothing to propose.
//
// The ends of an axis are not set apart when looking for ticks: a frame's
// side at an end reaches too far to pass for a tick, while the tick often
// drawn at the last value is kept, on the other side of the line from the
// frame's side too. Only the crossing is left out.
#include "axisfind/axis_search.h"

#include "axisfind/axis_lines.h"
#include "axisfind/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCrossingShare = 0.15; // of the other line on each side: the axes cross
constexpr std::size_t kPairsWeighed = 6;

struct TPair {
    const TRowLine* Horizontal = nullptr; // v = y, u = x
    const TRowLine* Vertical = nullptr;   // v = x, u = y
    TPointF Meeting;
    int Rank = 0;
    double Score = 0.0;
};

std::optional<TPair> PairOf(const TRowLine& h, const TRowLine& v, std::int32_t width,
                            std::int32_t height) {
    const double det = 1.0 - v.Slope * h.Slope;
    if (std::abs(det) < 1e-9)
        return std::nullopt;
    const double x = (v.Offset + v.Slope * h.Offset) / det;
    const double y = h.At(x);
    const double tolX = std::max(6.0, 0.02 * width);
    const double tolY = std::max(6.0, 0.02 * height);
    if (x < h.From - tolX || x > h.To + tolX || y < v.From - tolY || y > v.To + tolY)
        return std::nullopt;
    const bool left = x - h.From <= tolX, right = h.To - x <= tolX;
    const bool top = y - v.From <= tolY, bottom = v.To - y <= tolY;
    TPair pair{&h, &v, {x, y}, 2, h.Length() / width + v.Length() / height};
    if (left && bottom)
        pair.Rank = 0;
    else if (!left && !right && !top && !bottom)
        pair.Rank = 1;
    return pair;
}

struct TTicks {
    std::vector<TRowTick> X;
    std::vector<TRowTick> Y;
};

TTicks TicksOf(const TGreyPicture& grey, const TGreyPicture& transposed, const TPair& pair) {
    const TRowLine& h = *pair.Horizontal;
    const TRowLine& v = *pair.Vertical;
    return {FindRowTicks(grey, h, pair.Meeting.X, v.Thickness / 2.0 + 3.0),
            FindRowTicks(transposed, v, pair.Meeting.Y, h.Thickness / 2.0 + 3.0)};
}

// The pairs that meet, in order of preference; of the first few, the first
// with nearly as many ticks as the one with the most: axes crossing inside
// a bare frame are the axes.
std::optional<std::pair<TPair, TTicks>> BestPair(const TGreyPicture& grey,
                                                 const TGreyPicture& transposed,
                                                 const std::vector<TRowLine>& rows,
                                                 const std::vector<TRowLine>& cols) {
    std::vector<TPair> pairs;
    for (const TRowLine& h : rows)
        for (const TRowLine& v : cols)
            if (const auto pair = PairOf(h, v, grey.Width(), grey.Height()))
                pairs.push_back(*pair);
    std::stable_sort(pairs.begin(), pairs.end(), [](const TPair& a, const TPair& b) {
        return a.Rank != b.Rank ? a.Rank < b.Rank : a.Score > b.Score;
    });
    if (pairs.size() > kPairsWeighed)
        pairs.resize(kPairsWeighed);
    std::vector<std::pair<TPair, TTicks>> weighed;
    std::size_t most = 0;
    for (const TPair& pair : pairs) {
        TTicks ticks = TicksOf(grey, transposed, pair);
        most = std::max(most, ticks.X.size() + ticks.Y.size());
        weighed.emplace_back(pair, std::move(ticks));
    }
    // A frame whose ticks are mirrored on the top and right sides shows
    // about as many there: the first in order of preference with nearly
    // the most ticks.
    for (auto& candidate : weighed)
        if (4 * (candidate.second.X.size() + candidate.second.Y.size()) >= 3 * most)
            return std::move(candidate);
    return std::nullopt;
}

double MedianSpacing(const std::vector<TRowTick>& ticks) {
    if (ticks.size() < 2)
        return 80.0;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        gaps.push_back(ticks[i].U - ticks[i - 1].U);
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    return gaps[gaps.size() / 2];
}

// The labels of one axis, on the side away from the other axis's body; when
// the other axis reaches well to both sides, on the side with more of them.
std::vector<TRowBox> Labels(const TGreyPicture& grey, const TRowLine& line,
                            const std::vector<TRowTick>& ticks, double bodyBefore, double bodyAfter,
                            int preferredSide, bool labelAlongU) {
    const double spacing = MedianSpacing(ticks);
    auto onSide = [&](int side) {
        std::vector<TRowBox> boxes;
        for (const TRowTick& tick : ticks)
            boxes.push_back(FindRowLabel(grey, line, tick, side, spacing, labelAlongU));
        return boxes;
    };
    const double body = bodyBefore + bodyAfter;
    if (std::min(bodyBefore, bodyAfter) <= kCrossingShare * body)
        return onSide(bodyBefore > bodyAfter ? +1 : -1);
    auto found = [](const std::vector<TRowBox>& boxes) {
        return std::count_if(boxes.begin(), boxes.end(), [](const TRowBox& b) { return b.Found; });
    };
    auto preferred = onSide(preferredSide);
    auto other = onSide(-preferredSide);
    return found(other) > found(preferred) ? other : preferred;
}

constexpr TRect kNoBox{0, 0, -1, -1};

} // namespace

std::optional<TFoundAxes> FindAxes(const TPixelView& picture) {
    if (picture.Bits == nullptr || picture.Width < 16 || picture.Height < 16)
        return std::nullopt;
    const TGreyPicture grey(picture);
    const auto rows = FindRowLines(grey);
    if (rows.empty())
        return std::nullopt;
    const TGreyPicture transposed = grey.Transposed();
    const auto cols = FindRowLines(transposed);
    const auto best = BestPair(grey, transposed, rows, cols);
    if (!best)
        return std::nullopt;
    const auto& [pair, ticks] = *best;
    const TRowLine& h = *pair.Horizontal;
    const TRowLine& v = *pair.Vertical;
    const TPointF origin = pair.Meeting;
    const auto& ticksX = ticks.X;
    const auto& ticksY = ticks.Y;

    TFoundAxes axes;
    axes.Origin = origin;
    axes.AxisX = {{h.From, h.At(h.From)}, {h.To, h.At(h.To)}};
    axes.AxisY = {{v.At(v.To), v.To}, {v.At(v.From), v.From}};

    const auto labelsX = Labels(grey, h, ticksX, origin.Y - v.From, v.To - origin.Y, +1, true);
    for (std::size_t i = 0; i < ticksX.size(); ++i) {
        const TRowBox& b = labelsX[i];
        axes.TicksX.push_back(
            {{ticksX[i].U, h.At(ticksX[i].U)}, b.Found ? TRect{b.U0, b.V0, b.U1, b.V1} : kNoBox});
    }

    const auto labelsY =
        Labels(transposed, v, ticksY, origin.X - h.From, h.To - origin.X, -1, false);
    for (std::size_t i = ticksY.size(); i-- > 0;) {
        const TRowBox& b = labelsY[i];
        axes.TicksY.push_back(
            {{v.At(ticksY[i].U), ticksY[i].U}, b.Found ? TRect{b.V0, b.U0, b.V1, b.U1} : kNoBox});
    }
    return axes;
}
