// A grid of buckets that answers "is any point near here?" in constant time.
#pragma once

#include "calib/point.h"
#include "colorscan/near_box.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// Answers "is any point within dX columns and dY rows of this pixel?" for the
// pixels of one rectangle in constant time. Each cell holds whether the answer
// is yes: a point marks every cell of its own box, because P lies in the box of
// Q exactly when Q lies in the box of P.
class TNearGrid {
public:
    // Region: the pixels that will be asked about (inclusive, non-empty).
    // dX, dY: the half sizes of the box (normalised, at least 0).
    TNearGrid(TRect region, std::int64_t dX, std::int64_t dY)
        : region_(region), width_(std::int64_t{region.Right} - region.Left + 1),
          height_(std::int64_t{region.Bottom} - region.Top + 1), dX_(dX), dY_(dY),
          cells_(static_cast<std::size_t>(width_ * height_), 0) {}

    // Marks the boxes of points that were there before the scan. Boxes are
    // painted one by one while that costs little next to the region itself;
    // many large boxes (big spacings, crowded points) are summed instead with a
    // 2-D difference table, whose cost does not grow with the box size.
    template <class PointRange> void MarkExisting(const PointRange& points) {
        std::vector<TClip> clips;
        const std::int64_t area = width_ * height_;
        std::int64_t painted = 0;
        for (const auto& item : points) {
            TClip c;
            if (!Clip(TNearBox::Around(item.TPoint(), dX_, dY_), c))
                continue;
            clips.push_back(c);
            if (painted <= 4 * area)
                painted += (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1);
        }
        if (painted <= 4 * area) {
            for (const TClip& c : clips)
                Paint(c);
        } else {
            SumBoxes(clips);
        }
    }

    bool IsNear(std::int64_t x, std::int64_t y) const {
        return cells_[Index(x - region_.Left, y - region_.Top)] != 0;
    }

    // The row of cells for picture row y, indexed by x - region.Left.
    const std::uint8_t* Row(std::int64_t y) const {
        return cells_.data() + Index(0, y - region_.Top);
    }

    // Marks the box of a point appended at (x, y) during a row-by-row scan.
    // Rows above y have been scanned already and are left alone. The scan adds
    // a point only where no other is near, so the boxes it marks overlap at
    // most four deep, and marking costs at most a few passes over the region.
    void MarkAppended(std::int64_t x, std::int64_t y) {
        TClip c;
        if (Clip(TNearBox{x - dX_, y, x + dX_, y + dY_}, c))
            Paint(c);
    }

private:
    // Region-relative, inclusive.
    struct TClip {
        std::int64_t x0, y0, x1, y1;
    };

    std::size_t Index(std::int64_t rx, std::int64_t ry) const {
        return static_cast<std::size_t>(ry * width_ + rx);
    }

    bool Clip(const TNearBox& b, TClip& c) const {
        c.x0 = std::max(b.Left, std::int64_t{region_.Left}) - region_.Left;
        c.x1 = std::min(b.Right, std::int64_t{region_.Right}) - region_.Left;
        c.y0 = std::max(b.Top, std::int64_t{region_.Top}) - region_.Top;
        c.y1 = std::min(b.Bottom, std::int64_t{region_.Bottom}) - region_.Top;
        return c.x0 <= c.x1 && c.y0 <= c.y1;
    }

    void Paint(const TClip& c) {
        const auto n = static_cast<std::size_t>(c.x1 - c.x0 + 1);
        for (std::int64_t ry = c.y0; ry <= c.y1; ++ry)
            std::memset(cells_.data() + Index(c.x0, ry), 1, n);
    }

    void SumBoxes(const std::vector<TClip>& clips) {
        // Unsigned arithmetic: the running sums pass through negative values
        // on the way, while the final count in each cell is never negative.
        const std::int64_t w = width_ + 1;
        std::vector<std::uint32_t> diff(static_cast<std::size_t>(w * (height_ + 1)), 0);
        auto at = [&](std::int64_t rx, std::int64_t ry) -> std::uint32_t& {
            return diff[static_cast<std::size_t>(ry * w + rx)];
        };
        for (const TClip& c : clips) {
            at(c.x0, c.y0) += 1;
            at(c.x1 + 1, c.y0) -= 1;
            at(c.x0, c.y1 + 1) -= 1;
            at(c.x1 + 1, c.y1 + 1) += 1;
        }
        // above[rx] ends each row as the number of boxes covering (rx, ry).
        std::vector<std::uint32_t> above(static_cast<std::size_t>(width_), 0);
        for (std::int64_t ry = 0; ry < height_; ++ry) {
            std::uint32_t run = 0;
            for (std::int64_t rx = 0; rx < width_; ++rx) {
                run += at(rx, ry);
                std::uint32_t& count = above[static_cast<std::size_t>(rx)];
                count += run;
                if (count != 0)
                    cells_[Index(rx, ry)] = 1;
            }
        }
    }

    TRect region_;
    std::int64_t width_;
    std::int64_t height_;
    std::int64_t dX_;
    std::int64_t dY_;
    std::vector<std::uint8_t> cells_;
};
