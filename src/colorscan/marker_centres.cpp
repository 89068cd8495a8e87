// Marker centres: one point at the weighted centre of each blob of the colour range.
#include "colorscan/colour_weight.h"
#include "colorscan/rect_helpers.h"
#include "colorscan/scan_refine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A blob is split into k markers when its mass is about k typical masses, and
// only then. Mass is the sum of the weights of its pixels (its antialiased
// rim included), which follows a disc's true area more closely than a count
// of pixels in range. The typical mass is the median over the blobs kept in
// this scan (for an even number of blobs the lower of the two middle ones,
// so that one marker and one pair of touching markers still tell each other
// apart). With ratio = mass / median and k = ratio rounded to the nearest
// whole number, the blob becomes k points when ratio >= 1.6 and k <= 8;
// otherwise it is one point. Below 1.6 a blob is a larger marker or two
// markers overlapping so much that their centres cannot be told apart; above
// 8.5 medians it is no clump of markers but a line, a legend box or a bar of
// the range's colour, and its one centre is all that can be said of it.
constexpr double kSplitRatio = 1.6;
constexpr int kMostMarkersInBlob = 8;
// Lloyd's iterations on a blob of two or three discs settle in a handful.
constexpr int kMostIterations = 20;

struct TSample {
    double X;
    double Y;
    double W;
};

struct TCentre {
    double X;
    double Y;
};

struct TBlob {
    std::size_t FirstMember, EndMember; // its in-range pixels in the shared list
    std::size_t FirstSample, EndSample; // its pixels and its rim, weighted
    double Mass = 0.0;
};

double Dist2(double x, double y, const TCentre& c) {
    return (x - c.X) * (x - c.X) + (y - c.Y) * (y - c.Y);
}

TCentre WeightedCentre(const TSample* s, std::size_t n) {
    double sx = 0.0, sy = 0.0, sw = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sx += s[i].X * s[i].W;
        sy += s[i].Y * s[i].W;
        sw += s[i].W;
    }
    return {sx / sw, sy / sw};
}

// The sample farthest from every centre so far; ties go to the first.
TCentre FarthestSample(const TSample* s, std::size_t n, const std::vector<TCentre>& centres) {
    double best = -1.0;
    TCentre pick{s[0].X, s[0].Y};
    for (std::size_t i = 0; i < n; ++i) {
        double nearest = Dist2(s[i].X, s[i].Y, centres[0]);
        for (const TCentre& c : centres)
            nearest = std::min(nearest, Dist2(s[i].X, s[i].Y, c));
        if (nearest > best) {
            best = nearest;
            pick = {s[i].X, s[i].Y};
        }
    }
    return pick;
}

// Lloyd's iterations of weighted k-means on the pixel positions of one blob
// from the seeds in centres; appends the centres that own a pixel.
void Lloyd(const TSample* s, std::size_t n, std::vector<TCentre> centres,
           std::vector<TCentre>& out) {
    const auto k = static_cast<int>(centres.size());
    std::vector<int> owner(n, -1);
    std::vector<double> sx(k), sy(k), sw(k);
    for (int iteration = 0; iteration < kMostIterations; ++iteration) {
        bool changed = false;
        for (std::size_t i = 0; i < n; ++i) {
            int nearest = 0;
            double best = Dist2(s[i].X, s[i].Y, centres[0]);
            for (int j = 1; j < k; ++j) {
                const double d = Dist2(s[i].X, s[i].Y, centres[j]);
                if (d < best) {
                    best = d;
                    nearest = j;
                }
            }
            changed = changed || owner[i] != nearest;
            owner[i] = nearest;
        }
        if (!changed)
            break;
        std::fill(sx.begin(), sx.end(), 0.0);
        std::fill(sy.begin(), sy.end(), 0.0);
        std::fill(sw.begin(), sw.end(), 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            sx[owner[i]] += s[i].X * s[i].W;
            sy[owner[i]] += s[i].Y * s[i].W;
            sw[owner[i]] += s[i].W;
        }
        for (int j = 0; j < k; ++j)
            if (sw[j] > 0.0)
                centres[j] = {sx[j] / sw[j], sy[j] / sw[j]};
    }
    for (int j = 0; j < k; ++j)
        if (std::find(owner.begin(), owner.end(), j) != owner.end())
            out.push_back(centres[j]);
}

// Weighted k-means on the pixel positions of one blob. The seeds are spread
// as far apart as the blob allows (the first farthest from its centre, each
// next farthest from those before), so that touching discs, which lie at the
// ends of their blob, each start with a seed of their own and the result is
// the same on every run.
void SplitBlob(const TSample* s, std::size_t n, int k, std::vector<TCentre>& out) {
    std::vector<TCentre> centres{WeightedCentre(s, n)};
    centres[0] = FarthestSample(s, n, centres);
    while (static_cast<int>(centres.size()) < k)
        centres.push_back(FarthestSample(s, n, centres));
    Lloyd(s, n, std::move(centres), out);
}

// The blob labels of the stretched picture's cells as FindMarkerCentres keeps
// them: the clip's cells with a frame of one around them.
struct TLabelGrid {
    const std::vector<std::int32_t>& Labels;
    std::ptrdiff_t Stride;
    std::int32_t Left, Top, Right, Bottom; // the clip, inclusive

    std::int32_t At(std::int32_t x, std::int32_t y) const {
        return Labels[static_cast<std::size_t>((y - Top + 1) * Stride + (x - Left + 1))];
    }
};

// Area cell u covers the original's [L + u * P / A, L + (u + 1) * P / A)
// along an axis (P the part's pixels from L, A the area's): the cells over
// original pixel i run from floor((i - L) * A / P) to
// ceil((i + 1 - L) * A / P) - 1, and the pixels under cells c0..c1 from
// L + floor(c0 * P / A) to L + ceil((c1 + 1) * P / A) - 1.
struct TStretchAxis {
    std::int64_t Offset, Part, Area;

    std::int64_t FirstPixel(std::int64_t c) const { return Offset + c * Part / Area; }
    std::int64_t LastPixel(std::int64_t c) const { return Offset + ((c + 1) * Part - 1) / Area; }
    std::int64_t FirstCell(std::int64_t i) const { return (i - Offset) * Area / Part; }
    std::int64_t LastCell(std::int64_t i) const { return ((i + 1 - Offset) * Area - 1) / Part; }
};

// The blobs' samples on the original's pixels.
class TOriginalSampler {
public:
    TOriginalSampler(const TPixelView& original, const TStretch& stretch,
                     const TColourWeight& weight, const TLabelGrid& grid)
        : original_(original), weight_(weight),
          grid_(grid), ax_{stretch.Part.Left, stretch.PartWidth(), stretch.AreaWidth},
          ay_{stretch.Part.Top, stretch.PartHeight(), stretch.AreaHeight}, part_(stretch.Part),
          background_(weight.Background()), keys_(kCacheSize, 0), weights_(kCacheSize, 0.0) {}

    // The samples of blob id (its box of cells, inclusive): every pixel of
    // the original under a cell of the blob or of its rim (a cell with a
    // pixel of the blob among its eight neighbours or itself), shared in
    // equal parts with the other blobs whose rim it lies under, as the
    // cells' rims are shared. Each weighs by its colour, in range too: on the
    // original a marker's edge is drawn finely enough that a pixel in range
    // may still be mostly paper, and weighing it 1 would pull the centre
    // toward it. Positions in the original's pixel coordinates.
    void Samples(std::int32_t id, TRect box, std::vector<TSample>& out) {
        out.clear();
        const std::int32_t cx0 = std::max(box.Left - 1, grid_.Left);
        const std::int32_t cx1 = std::min(box.Right + 1, grid_.Right);
        const std::int32_t cy0 = std::max(box.Top - 1, grid_.Top);
        const std::int32_t cy1 = std::min(box.Bottom + 1, grid_.Bottom);
        const std::int32_t cw = cx1 - cx0 + 1;
        MarkSharers(id, cx0, cy0, cx1, cy1);

        const std::int64_t i0 = std::max<std::int64_t>(ax_.FirstPixel(cx0), part_.Left);
        const std::int64_t i1 = std::min<std::int64_t>(ax_.LastPixel(cx1), part_.Right - 1);
        const std::int64_t j0 = std::max<std::int64_t>(ay_.FirstPixel(cy0), part_.Top);
        const std::int64_t j1 = std::min<std::int64_t>(ay_.LastPixel(cy1), part_.Bottom - 1);
        // Per cell row and original column: the most blobs around any cell
        // over the column, 0 when the blob is not around any of them.
        const auto columns = static_cast<std::size_t>(i1 - i0 + 1);
        const auto cellRows = static_cast<std::size_t>(cy1 - cy0 + 1);
        columnShare_.assign(cellRows * columns, 0);
        for (std::int64_t i = i0; i <= i1; ++i) {
            const std::int64_t u0 = std::max<std::int64_t>(ax_.FirstCell(i), cx0) - cx0;
            const std::int64_t u1 = std::min<std::int64_t>(ax_.LastCell(i), cx1) - cx0;
            for (std::size_t v = 0; v < cellRows; ++v) {
                std::uint8_t n = 0;
                for (std::int64_t u = u0; u <= u1; ++u)
                    n = std::max(
                        n,
                        sharers_[v * static_cast<std::size_t>(cw) + static_cast<std::size_t>(u)]);
                columnShare_[v * columns + static_cast<std::size_t>(i - i0)] = n;
            }
        }
        // The box's rows lie far apart in a big original: copied in one
        // tight pass, their reads overlap instead of waiting on each other.
        box_.resize(columns * static_cast<std::size_t>(j1 - j0 + 1));
        for (std::int64_t j = j0; j <= j1; ++j)
            std::copy_n(original_.Line(static_cast<std::int32_t>(j)) + i0, columns,
                        box_.begin() + static_cast<std::ptrdiff_t>(
                                           static_cast<std::size_t>(j - j0) * columns));
        rowShare_.resize(columns);
        for (std::int64_t j = j0; j <= j1; ++j) {
            const auto v0 =
                static_cast<std::size_t>(std::max<std::int64_t>(ay_.FirstCell(j), cy0) - cy0);
            const auto v1 =
                static_cast<std::size_t>(std::min<std::int64_t>(ay_.LastCell(j), cy1) - cy0);
            std::copy_n(columnShare_.begin() + static_cast<std::ptrdiff_t>(v0 * columns), columns,
                        rowShare_.begin());
            for (std::size_t v = v0 + 1; v <= v1; ++v)
                for (std::size_t c = 0; c < columns; ++c)
                    rowShare_[c] = std::max(rowShare_[c], columnShare_[v * columns + c]);
            const std::uint32_t* line = box_.data() + static_cast<std::size_t>(j - j0) * columns;
            for (std::size_t c = 0; c < columns; ++c) {
                const std::uint8_t n = rowShare_[c];
                if (n == 0 || (line[c] & 0xFFFFFFu) == background_)
                    continue;
                const double w = Weight(line[c]);
                if (w > 0.0)
                    out.push_back({static_cast<double>(i0 + static_cast<std::int64_t>(c)),
                                   static_cast<double>(j), w / n});
            }
        }
    }

private:
    static constexpr std::size_t kCacheSize = 1u << 12;

    // Per cell of cx0..cx1 x cy0..cy1: 0 when blob id is not around it, else
    // how many blobs are.
    void MarkSharers(std::int32_t id, std::int32_t cx0, std::int32_t cy0, std::int32_t cx1,
                     std::int32_t cy1) {
        sharers_.assign(static_cast<std::size_t>((cx1 - cx0 + 1) * (cy1 - cy0 + 1)), 0);
        std::size_t at = 0;
        for (std::int32_t y = cy0; y <= cy1; ++y)
            for (std::int32_t x = cx0; x <= cx1; ++x, ++at) {
                std::array<std::int32_t, 9> seen{};
                std::uint8_t n = 0;
                bool mine = false;
                for (std::int32_t dy = -1; dy <= 1; ++dy)
                    for (std::int32_t dx = -1; dx <= 1; ++dx) {
                        const std::int32_t l = grid_.At(x + dx, y + dy);
                        if (l <= 0 ||
                            std::find(seen.begin(), seen.begin() + n, l) != seen.begin() + n)
                            continue;
                        seen[n++] = l;
                        mine = mine || l == id;
                    }
                if (mine)
                    sharers_[at] = n;
            }
    }

    // The weight of a colour, worked out once: a marker's pixels hold few.
    double Weight(std::uint32_t argb) {
        const std::uint32_t key = (argb & 0xFFFFFFu) | 0x1000000u;
        const std::size_t slot = ((key * 2654435761u) >> 20) & (kCacheSize - 1);
        if (keys_[slot] != key) {
            keys_[slot] = key;
            weights_[slot] = weight_(argb);
        }
        return weights_[slot];
    }

    const TPixelView& original_;
    const TColourWeight& weight_;
    const TLabelGrid& grid_;
    TStretchAxis ax_, ay_;
    TRect part_;
    std::uint32_t background_;
    std::vector<std::uint8_t> sharers_;
    std::vector<std::uint8_t> columnShare_;
    std::vector<std::uint8_t> rowShare_;
    std::vector<std::uint32_t> box_;
    std::vector<std::uint32_t> keys_;
    std::vector<double> weights_;
};

} // namespace

void FindMarkerCentres(const TPixelView& picture, const TColorRange& range, TRect limits,
                       TPointList& points, std::int32_t minPixels,
                       const TOriginalPixels& original) {
    if (picture.Bits == nullptr || picture.Width <= 0 || picture.Height <= 0)
        return;
    const TRect clip = ClipToPicture(limits, picture.Width, picture.Height);
    const std::int32_t left = clip.Left, top = clip.Top, right = clip.Right, bottom = clip.Bottom;
    if (left > right || top > bottom)
        return;
    const TColourWeight weight = TColourWeight::Of(picture, range, clip);

    // The rectangle's pixels with a frame of one cell around them, which is
    // never in range and never a rim: neighbours need no bounds test.
    const std::ptrdiff_t w = right - left + 1;
    const std::ptrdiff_t h = bottom - top + 1;
    const std::ptrdiff_t stride = w + 2;
    const std::size_t cells = static_cast<std::size_t>(stride * (h + 2));
    const std::array<std::ptrdiff_t, 8> around{-stride - 1, -stride,    -stride + 1, -1,
                                               1,           stride - 1, stride,      stride + 1};
    auto pixelOf = [&](std::ptrdiff_t cell) {
        const auto y = static_cast<std::int32_t>(cell / stride - 1);
        const auto x = static_cast<std::int32_t>(cell % stride - 1);
        return picture.Pixel(left + x, top + y);
    };

    constexpr std::int32_t kNone = 0;
    constexpr std::int32_t kTooSmall = -1;
    constexpr std::int32_t kFrame = -2;
    constexpr std::int32_t kRimOf = -3;
    std::vector<std::uint8_t> inRange(cells, 0);
    // Most pixels repeat their left neighbour's colour (paper, mostly).
    std::uint32_t lastColour = picture.Pixel(left, top);
    bool lastInRange = weight.InRange(lastColour);
    for (std::ptrdiff_t y = 0; y < h; ++y) {
        const std::uint32_t* line = picture.Line(static_cast<std::int32_t>(top + y)) + left;
        std::uint8_t* row = inRange.data() + (y + 1) * stride + 1;
        for (std::ptrdiff_t x = 0; x < w; ++x) {
            if (line[x] != lastColour) {
                lastColour = line[x];
                lastInRange = weight.InRange(lastColour);
            }
            row[x] = lastInRange ? 1 : 0;
        }
    }

    // Labels: kNone, kTooSmall, kFrame, 1 + the index of a kept blob, or on
    // a rim pixel kRimOf minus the label of the blob that took it last.
    std::vector<std::int32_t> label(cells, kNone);
    for (std::ptrdiff_t x = 0; x < stride; ++x) {
        label[x] = kFrame;
        label[cells - 1 - x] = kFrame;
    }
    for (std::ptrdiff_t y = 0; y < h + 2; ++y) {
        label[y * stride] = kFrame;
        label[y * stride + stride - 1] = kFrame;
    }

    const std::int32_t fewest = std::max(minPixels, 1);
    std::vector<std::ptrdiff_t> members;
    std::vector<TBlob> blobs;
    std::vector<std::ptrdiff_t> pending;
    for (std::ptrdiff_t start = 0; start < static_cast<std::ptrdiff_t>(cells); ++start) {
        if (!inRange[start] || label[start] != kNone)
            continue;
        const std::size_t first = members.size();
        const auto id = static_cast<std::int32_t>(blobs.size()) + 1;
        label[start] = id;
        pending.push_back(start);
        while (!pending.empty()) {
            const std::ptrdiff_t cell = pending.back();
            pending.pop_back();
            members.push_back(cell);
            for (const std::ptrdiff_t d : around) {
                const std::ptrdiff_t next = cell + d;
                if (inRange[next] && label[next] == kNone) {
                    label[next] = id;
                    pending.push_back(next);
                }
            }
        }
        if (members.size() - first < static_cast<std::size_t>(fewest)) {
            for (std::size_t i = first; i < members.size(); ++i)
                label[members[i]] = kTooSmall;
            members.resize(first);
            continue;
        }
        blobs.push_back({first, members.size(), 0, 0});
    }
    if (blobs.empty())
        return;

    // Each blob's samples: its pixels in range at weight 1, then its rim, the
    // pixels out of range next to it that are partly of the line's colour. A
    // rim pixel between two blobs is shared between them in equal parts.
    std::vector<TSample> samples;
    for (std::size_t b = 0; b < blobs.size(); ++b) {
        TBlob& blob = blobs[b];
        const auto id = static_cast<std::int32_t>(b) + 1;
        blob.FirstSample = samples.size();
        for (std::size_t i = blob.FirstMember; i < blob.EndMember; ++i) {
            const std::ptrdiff_t cell = members[i];
            samples.push_back({static_cast<double>(left + cell % stride - 1),
                               static_cast<double>(top + cell / stride - 1), 1.0});
        }
        for (std::size_t i = blob.FirstMember; i < blob.EndMember; ++i) {
            for (const std::ptrdiff_t d : around) {
                const std::ptrdiff_t cell = members[i] + d;
                if (inRange[cell] || label[cell] == kFrame || label[cell] == kRimOf - id)
                    continue;
                label[cell] = kRimOf - id;
                const double a = weight(pixelOf(cell));
                if (a <= 0.0)
                    continue;
                std::array<std::int32_t, 8> near{};
                int sharers = 0;
                for (const std::ptrdiff_t e : around) {
                    const std::int32_t l = label[cell + e];
                    if (l > 0 && std::find(near.begin(), near.begin() + sharers, l) ==
                                     near.begin() + sharers)
                        near[sharers++] = l;
                }
                samples.push_back({static_cast<double>(left + cell % stride - 1),
                                   static_cast<double>(top + cell / stride - 1), a / sharers});
            }
        }
        blob.EndSample = samples.size();
        for (std::size_t i = blob.FirstSample; i < blob.EndSample; ++i)
            blob.Mass += samples[i].W;
    }

    std::vector<double> masses;
    masses.reserve(blobs.size());
    for (const TBlob& blob : blobs)
        masses.push_back(blob.Mass);
    const auto middle = masses.begin() + static_cast<std::ptrdiff_t>((masses.size() - 1) / 2);
    std::nth_element(masses.begin(), middle, masses.end());
    const double median = *middle;

    // Which blobs there are, their masses and how many markers each holds
    // are the stretched picture's; where the original adds detail, the
    // centres are weighed on its pixels.
    const bool onOriginal = original.AddsDetail();
    const TOriginalPixels part = onOriginal ? original.PartOnly() : TOriginalPixels{};
    const TLabelGrid grid{label, stride, left, top, right, bottom};
    std::optional<TOriginalSampler> sampler;
    if (onOriginal)
        sampler.emplace(part.View, part.Stretch, weight, grid);
    const TStretch& stretch = part.Stretch;
    std::vector<TSample> fine;
    std::vector<TCentre> centres, seeds;
    for (std::size_t b = 0; b < blobs.size(); ++b) {
        const TBlob& blob = blobs[b];
        const TSample* s = samples.data() + blob.FirstSample;
        const std::size_t count = blob.EndSample - blob.FirstSample;
        const double ratio = blob.Mass / median;
        const auto k = static_cast<int>(std::lround(ratio));
        const bool split = ratio >= kSplitRatio && k <= kMostMarkersInBlob;
        if (onOriginal) {
            TRect box{right, bottom, left, top};
            for (std::size_t i = blob.FirstMember; i < blob.EndMember; ++i) {
                const auto x = static_cast<std::int32_t>(left + members[i] % stride - 1);
                const auto y = static_cast<std::int32_t>(top + members[i] / stride - 1);
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                       std::max(box.Bottom, y)};
            }
            sampler->Samples(static_cast<std::int32_t>(b) + 1, box, fine);
        }
        if (!onOriginal || fine.empty()) {
            if (split)
                SplitBlob(s, count, k, centres);
            else
                centres.push_back(WeightedCentre(s, count));
            continue;
        }
        const std::size_t before = centres.size();
        if (split) {
            // The markers as split on the stretched picture seed the split
            // of the original's many more pixels, which then settles in a
            // step or two.
            seeds.clear();
            SplitBlob(s, count, k, seeds);
            for (TCentre& c : seeds)
                c = {stretch.ToOriginalX(c.X), stretch.ToOriginalY(c.Y)};
            Lloyd(fine.data(), fine.size(), seeds, centres);
        } else {
            centres.push_back(WeightedCentre(fine.data(), fine.size()));
        }
        for (std::size_t c = before; c < centres.size(); ++c)
            centres[c] = {stretch.ToAreaX(centres[c].X), stretch.ToAreaY(centres[c].Y)};
    }
    std::sort(centres.begin(), centres.end(), [](const TCentre& a, const TCentre& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    });
    for (const TCentre& c : centres)
        points.AddXY(c.X, c.Y);
}
