// Whether a curve's points can be read as a function of x.
#pragma once

#include "calib/axis_calib.h"
#include "curves/curve_samples.h"

#include <optional>

// The points of a curve that is not a function of x: the x value of one of
// them where two branches run side by side. Nothing for a function.
//
// Decided from the pixels, whatever the order of the points (clicks come in
// any order, a colour scan delivers them column by column). "Across" is the
// distance perpendicular to the lines of constant x (pixel columns on an
// upright chart; the direction is fitted from the points' own x values, so a
// turned or sheared picture is measured the same way), "along" the distance
// on those lines. The points are looked at in windows across of a width of
// 4 typical spacings (the median of the positive spacings across between
// neighbours), at least 2 pixels, each window overlapping the next by half.
// In a window, the points sorted along split into groups wherever two
// neighbours are more than kBranchGap pixels apart. Leaving out the groups
// too narrow across to hold a point a fifth of the window inside them, two
// groups next to each other along are two branches when each has a point
// inside the other's extent across, at least a fifth of the window from its
// ends: both run on across the same x, as the two sides of a loop do.
// (Branches clicked alternately lie a quarter of the window inside each
// other, clear of that margin.)
//   - A thick scanned line: its hits in a column lie a pixel apart, one group.
//   - A steep or vertical segment, a step: scanned, its hits are contiguous
//     along; clicked, the groups below and above the step lie on either side
//     of it across and never inside each other.
//   - A narrow peak, a V: the points of the upper part lie inside the extent
//     of the lower part, but none of the lower part inside the upper's.
//   - A loop, a hysteresis, a circle: both sides have points across the same
//     x, far apart along.
// Points all on one straight line in pixels cannot make two branches.
std::optional<double> WhereNotAFunctionOfX(const TCurveSamples& curve, TScaleKind xScale);

// Pixels along that separate two branches: clearly more than a thick line's
// hits in one column ever lie apart.
inline constexpr double kBranchGap = 8.0;
