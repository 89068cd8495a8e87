// The box of spacing around a point that the colour scan keeps clear.
#pragma once

#include "calib/point.h"

#include <algorithm>
#include <cstdint>

// The box (X - dX, Y - dY, X + dX, Y + dY) around a pixel, normalised and with
// 64-bit corners, so that neither a negative spacing nor one that reaches past
// the int32 range turns the box inside out. All four borders belong to it.
struct TNearBox {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;

    static TNearBox Around(TPoint P, std::int64_t dX, std::int64_t dY) {
        const std::int64_t x1 = std::int64_t{P.X} - dX;
        const std::int64_t x2 = std::int64_t{P.X} + dX;
        const std::int64_t y1 = std::int64_t{P.Y} - dY;
        const std::int64_t y2 = std::int64_t{P.Y} + dY;
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }

    bool Contains(TPoint P) const {
        return Left <= P.X && P.X <= Right && Top <= P.Y && P.Y <= Bottom;
    }
};
