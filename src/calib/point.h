// TPoint and TRect: positions and rectangles in layer pixels.
#pragma once

#include <cstdint>

// A pixel position on the picture layers: X to the right, Y downwards,
// (0, 0) at the top-left pixel.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle in pixels, kept as dragged: Right may be less than Left.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};
