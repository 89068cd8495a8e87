// Strokes of a curve's points, joined where they come within a gap of each other.
#include "curves/curve_body.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace {

// Sets of points joined by union by size.
class TJoined {
public:
    explicit TJoined(std::size_t n) : parent_(n), size_(n, 1) {
        std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    }
    std::size_t Root(std::size_t i) {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void Join(std::size_t a, std::size_t b) {
        a = Root(a);
        b = Root(b);
        if (a == b)
            return;
        if (size_[a] < size_[b])
            std::swap(a, b);
        parent_[b] = a;
        size_[a] += size_[b];
    }
    std::size_t SizeOf(std::size_t i) { return size_[Root(i)]; }

private:
    std::vector<std::size_t> parent_;
    std::vector<std::size_t> size_;
};

// The points of a cell compared with a neighbour's, at most.
constexpr std::size_t kLookedAt = 16;

bool Within(const TPointClass& p, const TPointClass& q) {
    const double dx = p.X - q.X, dy = p.Y - q.Y;
    return dx * dx + dy * dy <= kStrokeGap * kStrokeGap;
}

std::int64_t CellKey(std::int64_t cx, std::int64_t cy) {
    return (cy << 32) ^ (cx & 0xFFFFFFFF);
}

} // namespace

std::optional<TCurveSamples> WithoutStrays(const TCurveSamples& curve) {
    const std::size_t n = std::min<std::size_t>(curve.Pixels.Count(), curve.Values.Count());
    const auto pixel = [&](std::size_t i) -> const TPointClass& {
        return curve.Pixels[static_cast<std::int32_t>(i)];
    };
    // Cells whose diagonal is the gap: the points of one cell are one stroke,
    // and a point reaches points at most two cells away.
    const double side = kStrokeGap / std::sqrt(2.0);
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells;
    cells.reserve(n / 8 + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const TPointClass& p = pixel(i);
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || std::abs(p.X) > 1e9 ||
            std::abs(p.Y) > 1e9)
            return std::nullopt; // no picture's pixels: nothing is judged here
        cells[CellKey(static_cast<std::int64_t>(std::floor(p.X / side)),
                      static_cast<std::int64_t>(std::floor(p.Y / side)))]
            .push_back(i);
    }
    TJoined joined(n);
    for (const auto& [key, members] : cells)
        for (const std::size_t i : members)
            joined.Join(members.front(), i);
    // Two cells are one stroke once any two of their points are within the
    // gap; cells already joined are not looked at again.
    for (const auto& [key, members] : cells) {
        const std::int64_t cx =
            static_cast<std::int64_t>(std::floor(pixel(members.front()).X / side));
        const std::int64_t cy =
            static_cast<std::int64_t>(std::floor(pixel(members.front()).Y / side));
        for (std::int64_t y = cy - 2; y <= cy + 2; ++y)
            for (std::int64_t x = cx - 2; x <= cx + 2; ++x) {
                const auto other = cells.find(CellKey(x, y));
                if (other == cells.end() || other->first == key)
                    continue;
                // A crowded cell is looked at through every k-th point, at
                // most kLookedAt of them: a stroke a gap's width away from
                // another spans several cells, so a join missed in one pair
                // of cells is made in the next.
                const auto near = [&] {
                    const std::vector<std::size_t>& others = other->second;
                    const std::size_t stepA = std::max<std::size_t>(1, members.size() / kLookedAt);
                    const std::size_t stepB = std::max<std::size_t>(1, others.size() / kLookedAt);
                    for (std::size_t a = 0; a < members.size(); a += stepA)
                        for (std::size_t b = 0; b < others.size(); b += stepB)
                            if (Within(pixel(members[a]), pixel(others[b])))
                                return true;
                    return false;
                };
                if (joined.Root(members.front()) != joined.Root(other->second.front()) && near())
                    joined.Join(members.front(), other->second.front());
            }
    }
    std::size_t largest = 0;
    for (std::size_t i = 0; i < n; ++i)
        largest = std::max(largest, joined.SizeOf(i));
    const auto kept = [&](std::size_t i) {
        return static_cast<double>(joined.SizeOf(i)) >= kStrayShare * static_cast<double>(largest);
    };
    std::size_t keptCount = 0;
    for (std::size_t i = 0; i < n; ++i)
        keptCount += kept(i);
    if (keptCount == n)
        return std::nullopt;
    TCurveSamples body;
    body.Name = curve.Name;
    for (std::size_t i = 0; i < n; ++i)
        if (kept(i)) {
            const auto k = static_cast<std::int32_t>(i);
            body.Pixels.AddXY(curve.Pixels[k].X, curve.Pixels[k].Y);
            body.Values.AddXY(curve.Values[k].X, curve.Values[k].Y);
        }
    return body;
}
