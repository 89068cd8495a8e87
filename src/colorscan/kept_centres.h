// The line centres a scan has kept, asked whether a new one repeats one of them.
#pragma once

#include "colorscan/grid_lists.h"
#include "colorscan/line_here.h"

#include <cstdint>

// The centres kept, in a picture of width x height.
class TKeptCentres {
public:
    TKeptCentres(std::int32_t width, std::int32_t height) : grid_(width, height, kCell) {}

    // Whether a centre kept lies less than within of p.
    bool HasNear(TVec p, double within) const {
        return grid_.Any(
            p.X - within, p.Y - within, p.X + within, p.Y + within, [&](const TVec& q) {
                return (q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y) < within * within;
            });
    }
    void Add(TVec p) { grid_.Add(p, p.X, p.Y, p.X, p.Y); }

private:
    static constexpr double kCell = 8.0;
    TGridLists<TVec> grid_;
};
