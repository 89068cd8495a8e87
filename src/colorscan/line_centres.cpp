// Colour-scan hits moved from the edge of their line to its centre, to a fraction of a pixel.
#include "colorscan/colour_weight.h"
#include "colorscan/rect_helpers.h"
#include "colorscan/scan_refine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// Half the side of the square read around a hit. A 3-pixel pen with its
// antialiased fringe is 5 pixels across and the hit sits on one edge, so the
// far edge lies up to 5 pixels away.
constexpr std::int32_t kRadius = 5;
// Around the line's first centre, the square needs only reach both edges.
constexpr std::int32_t kCentredRadius = 4;
// Half the length of line that makes one cross-section: short enough that a
// curve is nearly straight over it, long enough to average the pixel grid.
constexpr double kHalfLength = 2.5;
// Beyond the line's half width, how far across a pixel still counts.
constexpr double kBandMargin = 1.5;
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
// Following a line, a step with less weight across it is past its end (a
// 1-pixel pen weighs about 1 across), and a track turned more than 70 degrees
// from where it set out has left any curve a chart draws.
constexpr double kMinTrackMass = 0.4;
constexpr double kFollowMargin = 1.0;
constexpr std::int32_t kFollowStep = 2;
constexpr double kMaxTurnCos = 0.34;
// A colour this far from the paper (0..255 per channel, squared distance)
// that hardly weighs is another object: the hit is its fringe, or a crossing.
constexpr std::int32_t kForeignDistance2 = 96 * 96;
constexpr double kMaxForeignShare = 0.5;
// A centre this close to one kept before is the same place on the same line.
constexpr double kSamePlace = 0.5;

struct TVec {
    double X = 0.0;
    double Y = 0.0;
};

// What a colour tells about the line: its weight, how far it lies off the
// line's colour, and whether it is another object's.
struct TColourFacts {
    float Weight = 0.0f;
    float Off = 0.0f;
    bool Foreign = false;
};

// The pixels of the picture as TColourFacts. An antialiased chart holds a few
// thousand colours while a scan asks about millions of pixels, so each colour
// is worked out once and kept in a small direct-mapped table.
class TPixelFacts {
public:
    TPixelFacts(const TPixelView& picture, const TColourWeight& weight)
        : Picture(picture), weight_(weight), background_(weight.Background()), table_(kTableSize) {}

    TColourFacts At(std::int32_t x, std::int32_t y) const { return Of(Picture.Pixel(x, y)); }
    bool Inside(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < Picture.Width && y < Picture.Height;
    }

    // The facts of a pixel's colour (0xAARRGGBB).
    TColourFacts Of(std::uint32_t argb) const {
        const std::uint32_t rgb = argb & 0xFFFFFFu;
        if (rgb == background_)
            return {};
        TEntry& entry = table_[((rgb * 2654435761u) >> 18) & (kTableSize - 1)];
        if (entry.Key != (rgb | 0x1000000u))
            entry = {rgb | 0x1000000u, Work(rgb)};
        return entry.Facts;
    }

    const TPixelView& Picture;

private:
    static constexpr std::size_t kTableSize = 1u << 14;
    struct TEntry {
        std::uint32_t Key = 0; // the colour with bit 24 set; 0 for an empty entry
        TColourFacts Facts;
    };

    TColourFacts Work(std::uint32_t rgb) const {
        TColourFacts facts;
        facts.Weight = static_cast<float>(weight_(rgb));
        facts.Off = static_cast<float>(weight_.Off(rgb));
        if (facts.Weight < 0.25f) {
            const auto channel = [&](int shift) {
                return static_cast<std::int32_t>((rgb >> shift) & 0xFFu) -
                       static_cast<std::int32_t>((background_ >> shift) & 0xFFu);
            };
            const std::int32_t r = channel(16), g = channel(8), b = channel(0);
            facts.Foreign = r * r + g * g + b * b >= kForeignDistance2;
        }
        return facts;
    }

    const TColourWeight& weight_;
    std::uint32_t background_;
    mutable std::vector<TEntry> table_;
};

// The weights of the square of pixels around one place, read once.
class TPatch {
public:
    TPatch(const TPixelFacts& facts, std::int32_t cx, std::int32_t cy, std::int32_t radius)
        : count_(0) {
        const std::int32_t left = std::max(cx - radius, 0);
        const std::int32_t top = std::max(cy - radius, 0);
        const std::int32_t right = std::min(cx + radius, facts.Picture.Width - 1);
        const std::int32_t bottom = std::min(cy + radius, facts.Picture.Height - 1);
        for (std::int32_t y = top; y <= bottom; ++y)
            for (std::int32_t x = left; x <= right; ++x) {
                const TColourFacts f = facts.At(x, y);
                if (f.Weight > 0.0f || f.Foreign)
                    cells_[count_++] = {static_cast<double>(x), static_cast<double>(y), f.Weight,
                                        f.Off, f.Foreign};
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
        const double angle = 0.5 * std::atan2(2.0 * b, a - c);
        along = {std::cos(angle), std::sin(angle)};
        const double mid = 0.5 * (a + c);
        const double half = std::sqrt(0.25 * (a - c) * (a - c) + b * b);
        varAlong = mid + half;
        varAcross = std::max(mid - half, 0.0);
    }
};

// The weight at a fractional place, bilinear between the four pixels around
// it; outside the picture nothing weighs.
double WeightAt(const TPixelFacts& facts, double x, double y) {
    const double fx = std::floor(x), fy = std::floor(y);
    const auto x0 = static_cast<std::int32_t>(fx), y0 = static_cast<std::int32_t>(fy);
    const double ax = x - fx, ay = y - fy;
    double sum = 0.0;
    for (std::int32_t j = 0; j <= 1; ++j)
        for (std::int32_t i = 0; i <= 1; ++i) {
            const std::int32_t px = x0 + i, py = y0 + j;
            if (facts.Inside(px, py))
                sum += (i ? ax : 1.0 - ax) * (j ? ay : 1.0 - ay) * facts.At(px, py).Weight;
        }
    return sum;
}

// How far (in steps of kFollowStep pixels, up to enough) the line goes on
// from centre along direction, following its bends: at each step the weighted
// centre of the cross-section pulls the track back onto the line. Ends at a
// step with almost nothing across, or where the track has turned too far from
// where it set out (the bowl of a "0" or a "5" is long but turns all the way
// round within a few pixels).
std::int32_t FollowLine(const TPixelFacts& facts, TVec centre, TVec direction, double band,
                        std::int32_t enough) {
    const TVec start = direction;
    std::int32_t length = 0;
    while (length < enough) {
        const TVec previous = centre;
        centre = {centre.X + kFollowStep * direction.X, centre.Y + kFollowStep * direction.Y};
        const TVec across{-direction.Y, direction.X};
        double mass = 0.0, sum = 0.0;
        for (double d = -band; d <= band; d += 1.0) {
            const double w = WeightAt(facts, centre.X + d * across.X, centre.Y + d * across.Y);
            mass += w;
            sum += w * d;
        }
        if (mass < kMinTrackMass)
            break;
        const double shift = std::clamp(sum / mass, -0.5, 0.5);
        centre = {centre.X + shift * across.X, centre.Y + shift * across.Y};
        // Turn with the line, smoothly: one step's pull is mostly the grid.
        const double tx = kFollowStep * direction.X + centre.X - previous.X;
        const double ty = kFollowStep * direction.Y + centre.Y - previous.Y;
        const double norm = std::hypot(tx, ty);
        direction = {tx / norm, ty / norm};
        if (direction.X * start.X + direction.Y * start.Y < kMaxTurnCos)
            break;
        length += kFollowStep;
    }
    return length;
}

// The line through one hit, as far as the pixels around it tell.
struct TLineHere {
    bool IsLine = false;
    TVec Centre;
    TVec Along;         // the line's direction there
    double Width = 0.0; // its weight across, in pixels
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
        const double tent = 1.0 - std::abs(s) / kHalfLength;
        if (tent <= 0.0 || std::abs(d) > band)
            continue;
        mass += tent * cell.W;
        sum += tent * cell.W * d;
    }
    shift = mass > 0.0 ? sum / mass : 0.0;
    // The tent sums to kHalfLength per pixel of length, whatever the slope.
    width = mass / kHalfLength;
}

TLineHere LineAt(const TPixelFacts& facts, std::int32_t hx, std::int32_t hy) {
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
        const TVec across{-along.Y, along.X};
        for (const auto& cell : second) {
            const double dx = cell.X - centre.X, dy = cell.Y - centre.Y;
            if (std::abs(dx * across.X + dy * across.Y) > band) {
                others += cell.W;
                continue;
            }
            mine.Add(cell.X, cell.Y, cell.W);
            off += cell.W * cell.Off;
            if (cell.Foreign && std::abs(dx * along.X + dy * along.Y) <= kHalfLength + 1.0)
                foreign += 1.0;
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
    band = 0.5 * width + kFollowMargin;
    const std::int32_t ahead = FollowLine(facts, centre, along, band, kMinLength - 1);
    if (1 + ahead + FollowLine(facts, centre, {-along.X, -along.Y}, band, kMinLength - 1 - ahead) <
        kMinLength)
        return result;

    result.IsLine = true;
    result.Centre = centre;
    result.Along = along;
    result.Width = width;
    return result;
}

// A pixel of a cross-section on the original: how far across the line it
// lies from where the section was read, and its weight with the tent's.
struct TCrossPixel {
    double D;
    double W;
};

// What reading a cross-section needs, kept from one to the next.
struct TSectionScratch {
    struct TSpan {
        std::int32_t Y, First, Count;
    };
    std::vector<TSpan> Spans;
    std::vector<std::uint32_t> Pixels; // the spans' pixels, one after another
    std::vector<TCrossPixel> Section;
};

// Moves anchor across along to the centre of the line on the original (the
// part alone), the cross-section read straight from its pixels: those within
// a band of the anchor across the line, weighed by a tent of kHalfLength
// along it. The band first leaves room for how far off the anchor may be
// (slack), then, around the centre found, it is as wide as the line and its
// antialiased fringe; the pixels are read once for both, since the centre
// moves only across the line and the tent stays where it was. False when
// nothing there weighs.
bool CentreAcross(const TPixelFacts& facts, TVec& anchor, TVec along, double width, double slack,
                  TSectionScratch& scratch) {
    const TVec across{-along.Y, along.X};
    const double band = 0.5 * width + kBandMargin + slack;
    const double reachY = kHalfLength * std::abs(along.Y) + band * std::abs(across.Y);
    const std::int32_t top = std::max(static_cast<std::int32_t>(std::ceil(anchor.Y - reachY)), 0);
    const std::int32_t bottom = std::min(static_cast<std::int32_t>(std::floor(anchor.Y + reachY)),
                                         facts.Picture.Height - 1);
    // On each row only the columns within the rectangle: |a dx + b| <= limit
    // holds for dx in a slab, or for every dx or none when a is 0.
    const auto slab = [](double a, double b, double limit, double& lo, double& hi) {
        if (std::abs(a) < 1e-9) {
            if (std::abs(b) > limit)
                hi = lo - 1.0;
            return;
        }
        const double p = (-limit - b) / a, q = (limit - b) / a;
        lo = std::max(lo, std::min(p, q));
        hi = std::min(hi, std::max(p, q));
    };
    // The rows of a big original lie far apart in memory: the spans are
    // copied in one tight pass first, so that their reads overlap.
    scratch.Spans.clear();
    scratch.Pixels.clear();
    for (std::int32_t y = top; y <= bottom; ++y) {
        const double dy = y - anchor.Y;
        double lo = -anchor.X, hi = facts.Picture.Width - 1 - anchor.X;
        slab(along.X, dy * along.Y, kHalfLength, lo, hi);
        slab(across.X, dy * across.Y, band, lo, hi);
        const auto first = static_cast<std::int32_t>(std::ceil(anchor.X + lo));
        const auto last = static_cast<std::int32_t>(std::floor(anchor.X + hi));
        if (first > last)
            continue;
        scratch.Spans.push_back({y, first, last - first + 1});
        const std::uint32_t* line = facts.Picture.Line(y);
        scratch.Pixels.insert(scratch.Pixels.end(), line + first, line + last + 1);
    }
    std::vector<TCrossPixel>& section = scratch.Section;
    section.clear();
    double mass = 0.0, sum = 0.0;
    const std::uint32_t* pixel = scratch.Pixels.data();
    for (const TSectionScratch::TSpan& span : scratch.Spans) {
        const double dy = span.Y - anchor.Y;
        for (std::int32_t x = span.First; x < span.First + span.Count; ++x, ++pixel) {
            const float w = facts.Of(*pixel).Weight;
            if (w <= 0.0f)
                continue;
            const double dx = x - anchor.X;
            const double d = dx * across.X + dy * across.Y;
            const double tent = 1.0 - std::abs(dx * along.X + dy * along.Y) / kHalfLength;
            if (tent <= 0.0 || std::abs(d) > band)
                continue;
            section.push_back({d, tent * w});
            mass += tent * w;
            sum += tent * w * d;
        }
    }
    if (mass <= 0.0)
        return false;
    const double wide = sum / mass;
    const double narrow = 0.5 * mass / kHalfLength + kBandMargin;
    double narrowMass = 0.0, narrowSum = 0.0;
    for (const TCrossPixel& p : section)
        if (std::abs(p.D - wide) <= narrow) {
            narrowMass += p.W;
            narrowSum += p.W * (p.D - wide);
        }
    const double shift = narrowMass > 0.0 ? wide + narrowSum / narrowMass : wide;
    anchor = {anchor.X + shift * across.X, anchor.Y + shift * across.Y};
    return true;
}

// The line through a hit of the stretched picture, centred on the original's
// pixels (the part alone) and carried back into the picture's coordinates.
// Whether it is a line at all is told where it is drawn thinner: on the
// stretched picture when the stretch shrinks the original, as without the
// original; on the original when it grows it (a pen grown three times is as
// wide as the square a line is told in), at the pixel the hit took. The
// cross-section through the place found there gives the centre (see
// CentreAcross), with room for how far off the stretched picture's grid may
// have left that place.
TLineHere FineLineAt(const TPixelFacts& picture, const TPixelFacts& original,
                     const TStretch& stretch, std::int32_t hx, std::int32_t hy,
                     TSectionScratch& scratch) {
    const double sx = stretch.ScaleX(), sy = stretch.ScaleY();
    TLineHere here;
    TVec anchor, along;
    double width = 0.0, slack = 0.0;
    if (sx * sy < 1.0) {
        const TLineHere there = LineAt(original, stretch.TakenX(hx), stretch.TakenY(hy));
        if (!there.IsLine)
            return there;
        here = {true, {stretch.ToAreaX(there.Centre.X), stretch.ToAreaY(there.Centre.Y)}, {}, 0.0};
        anchor = {stretch.ToOriginalX(hx), stretch.ToOriginalY(hy)};
        along = there.Along;
        width = there.Width;
        slack = 1.0;
    } else {
        here = LineAt(picture, hx, hy);
        if (!here.IsLine)
            return here;
        anchor = {stretch.ToOriginalX(here.Centre.X), stretch.ToOriginalY(here.Centre.Y)};
        // Directions and widths across change with the two axes' factors.
        const double norm = std::hypot(here.Along.X * sx, here.Along.Y * sy);
        along = {here.Along.X * sx / norm, here.Along.Y * sy / norm};
        width = here.Width * sx * sy / norm;
        // The stretched picture leaves its centre within half an area pixel
        // of the line's, and the original's grid within half its own.
        slack = 0.5 * std::max(sx, sy) + 0.5;
    }
    if (CentreAcross(original, anchor, along, width, slack, scratch))
        here.Centre = {stretch.ToAreaX(anchor.X), stretch.ToAreaY(anchor.Y)};
    return here;
}

// The centres kept so far, found by their whole-pixel cell.
class TKeptCentres {
public:
    bool HasNear(TVec p) const {
        const auto cx = static_cast<std::int64_t>(std::floor(p.X));
        const auto cy = static_cast<std::int64_t>(std::floor(p.Y));
        for (std::int64_t y = cy - 1; y <= cy + 1; ++y)
            for (std::int64_t x = cx - 1; x <= cx + 1; ++x) {
                const auto it = cells_.find(Key(x, y));
                if (it == cells_.end())
                    continue;
                for (const TVec& q : it->second)
                    if ((q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y) <
                        kSamePlace * kSamePlace)
                        return true;
            }
        return false;
    }

    void Add(TVec p) {
        cells_[Key(static_cast<std::int64_t>(std::floor(p.X)),
                   static_cast<std::int64_t>(std::floor(p.Y)))]
            .push_back(p);
    }

private:
    static std::int64_t Key(std::int64_t x, std::int64_t y) { return (y << 32) ^ (x & 0xFFFFFFFF); }
    std::unordered_map<std::int64_t, std::vector<TVec>> cells_;
};

} // namespace

void CentreOnLines(const TPixelView& picture, const TColorRange& range, TRect limits,
                   TPointList& points, std::int32_t first, const TOriginalPixels& original) {
    first = std::max(first, 0);
    if (first >= points.Count())
        return;
    if (picture.Bits == nullptr || picture.Width <= 0 || picture.Height <= 0) {
        // Nothing to centre on; hits of a scan never come without a picture.
        points.DeleteWhere(
            [&, i = std::int32_t{0}](const TPointClass&) mutable { return i++ >= first; });
        return;
    }
    const TColourWeight weight = TColourWeight::Of(picture, range, limits);
    const TPixelFacts facts(picture, weight);
    // The original's colours are the stretched picture's: the stretch takes
    // its pixels as they are.
    const bool onOriginal = original.AddsDetail();
    const TOriginalPixels part = onOriginal ? original.PartOnly() : TOriginalPixels{};
    std::optional<TPixelFacts> originalFacts;
    if (onOriginal)
        originalFacts.emplace(part.View, weight);
    const double lastX = picture.Width - 1, lastY = picture.Height - 1;
    TSectionScratch scratch;

    // Two hits of one line, a few rows apart on a flat thick stretch, find
    // the same centre; a second point there would only double the first. A
    // centre less than kSamePlace from one kept earlier in this scan is
    // dropped: hits are at least a pixel apart along the line, so this never
    // thins a line the scan spaced densely, only the doubles.
    std::vector<TVec> centres;
    std::vector<bool> keep;
    centres.reserve(static_cast<std::size_t>(points.Count() - first));
    keep.reserve(centres.capacity());
    TKeptCentres kept;
    for (std::int32_t i = first; i < points.Count(); ++i) {
        const TPoint hit = points[i].TPoint();
        TLineHere here;
        if (hit.X >= 0 && hit.X < picture.Width && hit.Y >= 0 && hit.Y < picture.Height)
            here = onOriginal
                       ? FineLineAt(facts, *originalFacts, part.Stretch, hit.X, hit.Y, scratch)
                       : LineAt(facts, hit.X, hit.Y);
        here.Centre = {std::clamp(here.Centre.X, 0.0, lastX),
                       std::clamp(here.Centre.Y, 0.0, lastY)};
        const bool keepIt = here.IsLine && !kept.HasNear(here.Centre);
        if (keepIt)
            kept.Add(here.Centre);
        centres.push_back(here.Centre);
        keep.push_back(keepIt);
    }

    TPointList result;
    for (std::int32_t i = 0; i < first; ++i)
        result.AddXY(points[i].X, points[i].Y);
    for (std::size_t k = 0; k < centres.size(); ++k)
        if (keep[k])
            result.AddXY(centres[k].X, centres[k].Y);
    points.Copy(result);
}
