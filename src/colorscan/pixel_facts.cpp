// The facts of colours and of the pixels around a scan's hits.
#include "colorscan/pixel_facts.h"

#include <algorithm>
#include <iterator>

namespace {

// A colour this far from the paper (0..255 per channel, squared distance)
// that hardly weighs is another object: the hit is its fringe, or a crossing.
constexpr std::int32_t kForeignDistance2 = 96 * 96;

} // namespace

TColourFacts TLineColours::Work(std::uint32_t rgb) const {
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

TPixelFacts::TPixelFacts(const TPixelView& picture, TLineColours& colours)
    : picture_(picture), colours_(colours),
      tilesAcross_(static_cast<std::size_t>(((picture.Width + kTileMask) >> kTileBits) + 2)) {
    const auto tilesDown =
        static_cast<std::size_t>(((picture.Height + kTileMask) >> kTileBits) + 2);
    reachX_ = static_cast<std::int32_t>(tilesAcross_ - 1) * kTileSide;
    reachY_ = static_cast<std::int32_t>(tilesDown - 1) * kTileSide;
    grid_.assign(tilesAcross_ * tilesDown, nullptr);
}

const TPixelFacts::TTile* TPixelFacts::Fill(std::int32_t tx, std::int32_t ty) {
    if (usedInLast_ == kBlock) {
        blocks_.push_back(std::make_unique_for_overwrite<TTile[]>(kBlock));
        usedInLast_ = 0;
    }
    TTile& tile = blocks_.back()[usedInLast_];
    tile.Foreign = tile.Marked = 0;
    const std::int32_t x0 = (tx - 1) * kTileSide, y0 = (ty - 1) * kTileSide;
    for (std::int32_t j = 0; j < kStride; ++j) {
        const std::int32_t y = y0 + j;
        const bool rowInside = y >= 0 && y < picture_.Height;
        const std::uint32_t* line = rowInside ? picture_.Line(y) : nullptr;
        TColourFacts facts;
        for (std::int32_t i = 0; i < kStride; ++i) {
            const std::int32_t x = x0 + i;
            if (!rowInside || x < 0 || x >= picture_.Width)
                facts = {};
            else if (i == 0 || x == 0 || line[x] != line[x - 1])
                facts = colours_.Of(line[x]); // else it repeats its left neighbour's, as most do
            tile.Weight[j * kStride + i] = facts.Weight;
            if (i < kTileSide && j < kTileSide) {
                const std::int32_t at = j * kTileSide + i;
                tile.Off[at] = facts.Off;
                if (facts.Foreign)
                    tile.Foreign |= std::uint64_t{1} << at;
                if (facts.Weight > 0.0f || facts.Foreign)
                    tile.Marked |= std::uint64_t{1} << at;
            }
        }
    }
    // Most tiles around a line's hits are paper all over: those share one.
    if (tile.Marked == 0 && std::all_of(std::begin(tile.Weight), std::end(tile.Weight),
                                        [](float w) { return w == 0.0f; }))
        return &Paper();
    ++usedInLast_;
    return &tile;
}

const TPixelFacts::TTile& TPixelFacts::Paper() {
    static const TTile paper = [] {
        TTile tile{};
        return tile;
    }();
    return paper;
}
