// Marker centres: one point at the weighted centre of each blob of the colour range.
#include "colorscan/colour_weight.h"
#include "colorscan/marker_on_original.h"
#include "colorscan/marker_split.h"
#include "colorscan/rect_helpers.h"
#include "colorscan/scan_refine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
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

struct TBlob {
    std::size_t FirstMember, EndMember; // its in-range pixels in the shared list
    std::size_t FirstSample, EndSample; // its pixels and its rim, weighted
    double Mass = 0.0;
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
