// Things kept by where they lie in a picture, asked about by a box around a place.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Items that each cover a box of a width x height picture, filed in the
// square cells of a grid their box touches; a question about a box visits
// only the items filed in the cells it touches. Boxes may reach beyond the
// picture: the cells at its borders take what lies beyond.
template <class TItem> class TGridLists {
public:
    TGridLists(std::int32_t width, std::int32_t height, double cell)
        : perCell_(1.0 / cell),
          across_(std::max(1, static_cast<std::int32_t>(std::ceil(width / cell)))),
          down_(std::max(1, static_cast<std::int32_t>(std::ceil(height / cell)))),
          first_(static_cast<std::size_t>(across_) * static_cast<std::size_t>(down_), -1) {}

    void Add(const TItem& item, double left, double top, double right, double bottom) {
        const auto index = static_cast<std::int32_t>(items_.size());
        items_.push_back(item);
        for (std::int32_t cy = Cell(top, down_); cy <= Cell(bottom, down_); ++cy)
            for (std::int32_t cx = Cell(left, across_); cx <= Cell(right, across_); ++cx) {
                std::int32_t& first = first_[static_cast<std::size_t>(cy) * across_ + cx];
                links_.push_back({index, first});
                first = static_cast<std::int32_t>(links_.size()) - 1;
            }
    }

    // Whether test(item) holds for an item filed in a cell the box touches.
    template <class Test>
    bool Any(double left, double top, double right, double bottom, Test&& test) const {
        for (std::int32_t cy = Cell(top, down_); cy <= Cell(bottom, down_); ++cy)
            for (std::int32_t cx = Cell(left, across_); cx <= Cell(right, across_); ++cx)
                for (std::int32_t k = first_[static_cast<std::size_t>(cy) * across_ + cx]; k >= 0;
                     k = links_[static_cast<std::size_t>(k)].Next)
                    if (test(items_[static_cast<std::size_t>(
                            links_[static_cast<std::size_t>(k)].Item)]))
                        return true;
        return false;
    }

private:
    std::int32_t Cell(double v, std::int32_t count) const {
        const double c = std::clamp(v * perCell_, 0.0, count - 1.0);
        return static_cast<std::int32_t>(c); // c >= 0: truncating is flooring
    }

    struct TLink {
        std::int32_t Item;
        std::int32_t Next; // the link filed in the same cell before it, or -1
    };
    double perCell_; // cells per pixel
    std::int32_t across_, down_;
    std::vector<std::int32_t> first_; // per cell: its last link, or -1
    std::vector<TLink> links_;
    std::vector<TItem> items_;
};
