// Tick marks along an axis line and the boxes of their printed values.
#pragma once

#include "axisfind/axis_lines.h"

#include <vector>

// A tick along a row line: where it meets the line (u) and how far it
// reaches on each side, in pixels from the line's centre (0: not that side).
struct TRowTick {
    double U = 0.0;
    double ReachBefore = 0.0; // towards smaller v
    double ReachAfter = 0.0;  // towards larger v
};

// The short dark marks across the line, at regular-ish spacing, in order of
// u. Nothing is taken within keepClear of crossingU (the other axis).
std::vector<TRowTick> FindRowTicks(const TGreyPicture& grey, const TRowLine& line, double crossingU,
                                   double keepClear);

// The ink box of a tick's printed value on one side of the line (side -1:
// smaller v), as u and v ranges, inclusive; Found false when nothing printed
// lies just beyond the tick. labelAlongU: the text runs along the line (the
// labels of a horizontal axis); otherwise away from it.
struct TRowBox {
    bool Found = false;
    std::int32_t U0 = 0, U1 = -1, V0 = 0, V1 = -1;
};
TRowBox FindRowLabel(const TGreyPicture& grey, const TRowLine& line, const TRowTick& tick, int side,
                     double spacing, bool labelAlongU);
