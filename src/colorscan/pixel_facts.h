// What each pixel tells about a line: its colour's weight, how far off the line's colour it lies.
#pragma once

#include "colorscan/colour_memo.h"
#include "colorscan/colour_weight.h"
#include "colorscan/pixel_view.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// What a colour tells about the line: its weight, how far it lies off the
// line's colour, and whether it is another object's.
struct TColourFacts {
    float Weight = 0.0f;
    float Off = 0.0f;
    bool Foreign = false;
};

// The facts of colours, each worked out once; the background's are known.
class TLineColours {
public:
    explicit TLineColours(const TColourWeight& weight)
        : weight_(weight), background_(weight.Background()) {}

    TColourFacts Of(std::uint32_t argb) {
        if ((argb & 0xFFFFFFu) == background_)
            return {};
        return memo_.Get(argb, [this](std::uint32_t rgb) { return Work(rgb); });
    }

private:
    TColourFacts Work(std::uint32_t rgb) const;

    const TColourWeight& weight_;
    std::uint32_t background_;
    TColourMemo<TColourFacts, 14> memo_;
};

// The facts of a picture's pixels. The places around the hits of a scan are
// read many times over (the squares around neighbouring hits overlap, and a
// line is followed through them): the facts are kept for tiles of pixels,
// each tile worked out the first time a pixel of it is asked about. The tiles
// reach a tile beyond the picture on every side, where nothing weighs.
class TPixelFacts {
public:
    TPixelFacts(const TPixelView& picture, TLineColours& colours);

    std::int32_t Width() const { return picture_.Width; }
    std::int32_t Height() const { return picture_.Height; }

    // Pixel (x, y) inside the picture and those after it on its row up to
    // the end of its tile, RunLength(x) of them: a bit for each (bit 0 for
    // x) set where the pixel weighs or is another object's, and Facts(i)
    // for the pixel of bit i.
    class TRun {
    public:
        std::uint32_t Marked() const { return marked_; }
        TColourFacts Facts(std::int32_t i) const {
            return {weight_[i], off_[i], ((foreign_ >> i) & 1u) != 0};
        }

    private:
        friend class TPixelFacts;
        TRun(const float* weight, const float* off, std::uint32_t foreign, std::uint32_t marked)
            : weight_(weight), off_(off), foreign_(foreign), marked_(marked) {}
        const float* weight_;
        const float* off_;
        std::uint32_t foreign_, marked_;
    };
    TRun Run(std::int32_t x, std::int32_t y) {
        const TTile& tile = TileOf(x, y);
        const std::int32_t row = y & kTileMask, column = x & kTileMask;
        const std::int32_t at = row * kTileSide + column;
        const std::uint32_t rest = (1u << RunLength(x)) - 1u;
        return {tile.Weight + row * kStride + column, tile.Off + at,
                static_cast<std::uint32_t>(tile.Foreign >> at) & rest,
                static_cast<std::uint32_t>(tile.Marked >> at) & rest};
    }
    static std::int32_t RunLength(std::int32_t x) { return kTileSide - (x & kTileMask); }

    // The weights of the four pixels (x, y), (x + 1, y), (x, y + 1) and
    // (x + 1, y + 1), in that order; outside the picture nothing weighs.
    void SquareWeights(std::int32_t x, std::int32_t y, float (&w)[4]) {
        if (x < -kTileSide || y < -kTileSide || x >= reachX_ || y >= reachY_) {
            w[0] = w[1] = w[2] = w[3] = 0.0f;
            return;
        }
        const float* p = TileOf(x, y).Weight + (y & kTileMask) * kStride + (x & kTileMask);
        w[0] = p[0];
        w[1] = p[1];
        w[2] = p[kStride];
        w[3] = p[kStride + 1];
    }

private:
    static constexpr std::int32_t kTileBits = 3;
    static constexpr std::int32_t kTileSide = 1 << kTileBits;
    static constexpr std::int32_t kTileMask = kTileSide - 1;
    // A tile's weights reach one pixel into the tiles to its right and
    // below, so that the four pixels of a square are always in one tile.
    static constexpr std::int32_t kStride = kTileSide + 1;

    struct TTile {
        float Weight[kStride * kStride];  // row by row
        float Off[kTileSide * kTileSide]; // row by row, the tile's own pixels
        std::uint64_t Foreign, Marked;    // bit i for Off[i]'s pixel
    };

    // The tile of (x, y), worked out the first time; (x, y) lies at most a
    // tile beyond the picture.
    const TTile& TileOf(std::int32_t x, std::int32_t y) {
        const std::int32_t tx = (x + kTileSide) >> kTileBits, ty = (y + kTileSide) >> kTileBits;
        const TTile*& tile =
            grid_[static_cast<std::size_t>(ty) * tilesAcross_ + static_cast<std::size_t>(tx)];
        if (tile == nullptr)
            tile = Fill(tx, ty);
        return *tile;
    }

    // Works out tile (tx, ty) of the grid that starts a tile before the picture.
    const TTile* Fill(std::int32_t tx, std::int32_t ty);
    // A tile where nothing weighs.
    static const TTile& Paper();

    TPixelView picture_;
    TLineColours& colours_;
    std::size_t tilesAcross_;
    std::int32_t reachX_, reachY_;   // where the tiles beyond the picture end
    std::vector<const TTile*> grid_; // per tile of the grid: the tile worked out, or null
    // The tiles worked out, in blocks that stay where they are.
    static constexpr std::size_t kBlock = 64;
    std::vector<std::unique_ptr<TTile[]>> blocks_;
    std::size_t usedInLast_ = kBlock;
};
