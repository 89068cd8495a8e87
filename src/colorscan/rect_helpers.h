// Rectangle helpers of the selection rectangles.
#pragma once

#include "calib/point.h"
#include "calib/point_list.h"

#include <cstdint>

// Left <= Right and Top <= Bottom.
TRect NormRect(TRect r);

// Whether P lies in the normalised rectangle, all four borders included.
bool PtInRectIncl(TPoint P, TRect r);

// Whether any point of the list, rounded to whole pixels, lies within dX
// columns and dY rows of P, borders included. Walks the list.
bool HasPointNear(const TPointList& list, TPoint P, std::int32_t dX, std::int32_t dY);

// Deletes every point whose pixel position lies in r (PtInRectIncl) in one
// pass; the remaining points keep their order. Returns how many went.
std::int32_t ErasePointsInRect(TPointList& list, TRect r);
