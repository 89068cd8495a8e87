// Whether a colour-scan hit lies on a line, and where that line's centre is.
#include "colorscan/line_here.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// Half the side of the square read around a hit. A 3-pixel pen with its
// antialiased fringe is 5 pixels across and the hit sits on one edge, so the
// far edge lies up to 5 pixels away.
constexpr std::int32_t kRadius = 5;
// Around the line's first centre, the square needs only reach both edges.
constexpr std::int32_t kCentredRadius = 4;
// A line is at least this long (as the weighted variance along it: a run of
// 4.5 pixels, one seen from its end included) and this much longer than wide
// (as the ratio of the variances along and across).
constexpr double kMinAlongVariance = 1.6;
constexpr double kMinElongation = 4.0;
// Beside a curve the paper is clear; the strokes of a number crowd each other.
// More weight off the line than this share of the weight on it, around the
// hit, is text (or a tangle where curves cross, where no centre is sure).
constexpr double kMaxClutter = 0.5;
// The range is a box of colours and may hold greys of text beside a coloured
// curve; a line whose pixels lie on average this far off the mixes of paper
// and line colour (TColourWeight::Off) is of another colour.
constexpr double kMaxOff = 0.15;
// A line goes on: followed from the centre both ways it is at least this long.
// The strokes of tick marks and of the numbers beside them are shorter (an
// 11-pixel font's "1" is 8 pixels tall); a curve's last few pixels are lost.
constexpr std::int32_t kMinLength = 11;
// The cross-sections followed reach this far beyond the line's half width.
constexpr double kFollowMargin = 1.0;
// Pixels of another object (TColourFacts::Foreign) across the line, as a
// share of the line's own pixels there, beyond which the hit is that object's
// fringe or a crossing.
constexpr double kMaxForeignShare = 0.5;

// The pixels of the square around one place that weigh or are another
// object's, read once.
class TPatch {
public:
    TPatch(TPixelFacts& facts, std::int32_t cx, std::int32_t cy, std::int32_t radius) : count_(0) {
        const std::int32_t left = std::max(cx - radius, 0);
        const std::int32_t top = std::max(cy - radius, 0);
        const std::int32_t right = std::min(cx + radius, facts.Width() - 1);
        const std::int32_t bottom = std::min(cy + radius, facts.Height() - 1);
        // Most of the square is paper: only the pixels marked are visited.
        for (std::int32_t y = top; y <= bottom; ++y)
            for (std::int32_t x = left; x <= right;) {
                const std::int32_t n = std::min(TPixelFacts::RunLength(x), right + 1 - x);
                const TPixelFacts::TRun run = facts.Run(x, y);
                for (std::uint32_t marked = run.Marked() & ((1u << n) - 1u); marked != 0;
                     marked &= marked - 1) {
                    const auto i = static_cast<std::int32_t>(std::countr_zero(marked));
                    const TColourFacts f = run.Facts(i);
                    cells_[count_++] = {static_cast<double>(x + i), static_cast<double>(y),
                                        f.Weight, f.Off, f.Foreign};
                }
                x += n;
            }
    }

    struct TCell {
        double X, Y;
        float W;
        float Off; // how far from the line's own colour
        bool Foreign;
    };
    const TCell* begin() const { return cells_; }
    const TCell* end() const { return cells_ + count_; }

private:
    TCell cells_[(2 * kRadius + 1) * (2 * kRadius + 1)];
    std::int32_t count_;
};

// Weighted moments of the pixels of a patch: where they lie and how they spread.
struct TMoments {
    double M = 0, X = 0, Y = 0, XX = 0, XY = 0, YY = 0;

    void Add(double x, double y, double w) {
        M += w;
        X += w * x;
        Y += w * y;
        XX += w * x * x;
        XY += w * x * y;
        YY += w * y * y;
    }

    // The direction of greatest spread, and the spreads along it and across.
    void Axes(TVec& along, double& varAlong, double& varAcross) const {
        const double mx = X / M, my = Y / M;
        const double a = XX / M - mx * mx, b = XY / M - mx * my, c = YY / M - my * my;
        const double mid = 0.5 * (a + c);
        const double half = std::sqrt(0.25 * (a - c) * (a - c) + b * b);
        // The eigenvector of the greater eigenvalue: the half angle of the
        // double angle whose cosine and sine are these, without the
        // trigonometric functions' cost.
        along = {1.0, 0.0};
        if (half > 0.0) {
            const double cos2 = 0.5 * (a - c) / half, sin2 = b / half;
            if (cos2 >= 0.0) {
                const double cosine = std::sqrt(0.5 * (1.0 + cos2));
                along = {cosine, 0.5 * sin2 / cosine};
            } else {
                const double sine = std::copysign(std::sqrt(0.5 * (1.0 - cos2)), b);
                along = {0.5 * sin2 / sine, sine};
            }
        }
        varAlong = mid + half;
        varAcross = std::max(mid - half, 0.0);
    }
};

// The weighted centre of the cross-section through anchor across along:
// pixels within band of the anchor across the line, weighed also by a tent
// along it so that the pixel grid does not pull the centre toward its rows.
// Returns the move across the line and the line's width there.
void CrossSection(const TPatch& patch, TVec anchor, TVec along, double band, double& shift,
                  double& width) {
    const TVec across{-along.Y, along.X};
    double mass = 0.0, sum = 0.0;
    for (const auto& cell : patch) {
        const double dx = cell.X - anchor.X, dy = cell.Y - anchor.Y;
        const double s = dx * along.X + dy * along.Y;
        const double d = dx * across.X + dy * across.Y;
        const double tent = 1.0 - std::abs(s) * (1.0 / kHalfLength);
        // A pixel outside weighs 0 rather than being skipped: which pixels
        // are inside follows no pattern a branch could guess.
        const double in = tent > 0.0 && std::abs(d) <= band ? 1.0 : 0.0;
        const double w = tent * cell.W * in;
        mass += w;
        sum += w * d;
    }
    shift = mass > 0.0 ? sum / mass : 0.0;
    // The tent sums to kHalfLength per pixel of length, whatever the slope.
    width = mass / kHalfLength;
}

} // namespace

TLineHere LineAt(TLineCanvas& canvas, std::int32_t hx, std::int32_t hy) {
    TPixelFacts& facts = canvas.Facts;
    TLineHere result;
    const TPatch first(facts, hx, hy, kRadius);
    TMoments all;
    for (const auto& cell : first)
        all.Add(cell.X, cell.Y, cell.W);
    if (all.M <= 0.0)
        return result;
    TVec along;
    double varAlong = 0.0, varAcross = 0.0;
    all.Axes(along, varAlong, varAcross);

    TVec centre{static_cast<double>(hx), static_cast<double>(hy)};
    double shift = 0.0, width = 0.0;
    CrossSection(first, centre, along, kRadius, shift, width);
    centre = {centre.X - shift * along.Y, centre.Y + shift * along.X};

    // Once more around the first centre, with only the pixels of this line:
    // a neighbouring curve or a letter in the square no longer tilts it.
    const TPatch second(facts, static_cast<std::int32_t>(std::lround(centre.X)),
                        static_cast<std::int32_t>(std::lround(centre.Y)), kCentredRadius);
    double band = 0.5 * width + kBandMargin;
    TMoments mine;
    double foreign = 0.0, others = 0.0, off = 0.0;
    {
        // Each pixel adds to one side and 0 to the other, without a branch
        // to guess.
        const TVec across{-along.Y, along.X};
        for (const auto& cell : second) {
            const double dx = cell.X - centre.X, dy = cell.Y - centre.Y;
            const bool inBand = std::abs(dx * across.X + dy * across.Y) <= band;
            const double w = inBand ? static_cast<double>(cell.W) : 0.0;
            others += inBand ? 0.0 : static_cast<double>(cell.W);
            mine.Add(cell.X, cell.Y, w);
            const float offWeight = cell.W * cell.Off;
            off += inBand ? offWeight : 0.0f;
            foreign +=
                inBand && cell.Foreign && std::abs(dx * along.X + dy * along.Y) <= kHalfLength + 1.0
                    ? 1.0
                    : 0.0;
        }
    }
    if (mine.M <= 0.0 || others > kMaxClutter * mine.M || off > kMaxOff * mine.M)
        return result;
    mine.Axes(along, varAlong, varAcross);
    if (varAlong < kMinAlongVariance || varAlong < kMinElongation * varAcross)
        return result;
    CrossSection(second, centre, along, band, shift, width);
    centre = {centre.X - shift * along.Y, centre.Y + shift * along.X};
    if (foreign > kMaxForeignShare * width * (2.0 * kHalfLength + 2.0))
        return result;
    // On the track of a line followed from an earlier hit, going on from
    // here as far as this hit's line would be followed, the line is known to
    // be long enough. Elsewhere it is followed, ahead twice as far as it
    // needs, and kept as a track.
    if (!canvas.Tracks.Covers(centre, along, kMinLength - 1)) {
        band = 0.5 * width + kFollowMargin;
        std::vector<TVec>& track = canvas.Track;
        track.clear();
        const std::int32_t reach = std::min(
            FollowLine(facts, centre, along, band, 2 * (kMinLength - 1), track), kMinLength - 1);
        // From the far end ahead through the centre to the far end behind.
        std::reverse(track.begin(), track.end());
        track.push_back(centre);
        const std::int32_t back =
            FollowLine(facts, centre, {-along.X, -along.Y}, band, kMinLength - 1 - reach, track);
        if (1 + reach + back < kMinLength)
            return result;
        canvas.Tracks.Add(track);
    }

    result.IsLine = true;
    result.Centre = centre;
    result.Along = along;
    result.Width = width;
    return result;
}
