// Places and directions on a picture, and the sizes a line's cross-section is read with.
#pragma once

// Half the length of line that makes one cross-section: short enough that a
// curve is nearly straight over it, long enough to average the pixel grid.
inline constexpr double kHalfLength = 2.5;
// Beyond the line's half width, how far across a pixel still counts.
inline constexpr double kBandMargin = 1.5;

struct TVec {
    double X = 0.0;
    double Y = 0.0;
};
