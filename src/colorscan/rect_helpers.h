// Rectangle helpers of the selection rectangles.
#pragma once

#include "calib/point.h"
#include "calib/point_list.h"

#include <cstdint>

// Left <= Right and Top <= Bottom.
TRect NormRect(TRect r);

// The normalised rectangle cut to a picture of width x height: only pixels of
// the picture hold a colour. Left > Right or Top > Bottom when none of it lies
// on the picture.
TRect ClipToPicture(TRect r, std::int32_t width, std::int32_t height);

// Whether P lies in the normalised rectangle, all four borders included.
bool PtInRectIncl(TPoint P, TRect r);

// Whether any point of the list, rounded to whole pixels, lies within dX
// columns and dY rows of P, borders included. Walks the list.
bool HasPointNear(const TPointList& list, TPoint P, std::int32_t dX, std::int32_t dY);

// Deletes every point whose pixel position lies in r (PtInRectIncl) in one
// pass; the remaining points keep their order. Returns how many went.
std::int32_t ErasePointsInRect(TPointList& list, TRect r);
