// The body of a scanned curve: its points without the strokes that lie apart from it.
#pragma once

#include "curves/curve_samples.h"

#include <optional>

// Points closer than this in pixels belong to one stroke.
inline constexpr double kStrokeGap = 16.0;
// A stroke with fewer points than this share of the largest one's, apart
// from every other, is no part of the curve: the line sample of a chart's
// key in the curve's colour, or a stray spot.
inline constexpr double kStrayShare = 0.1;

// curve without its stray strokes (see above), the points kept in order;
// nothing when every point is kept, as on a curve of strokes of like size
// (clicks far apart, a dashed line).
std::optional<TCurveSamples> WithoutStrays(const TCurveSamples& curve);
