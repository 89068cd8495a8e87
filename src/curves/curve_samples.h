// TCurveSamples: one curve's points as picked, in pixels and in axis values.
#pragma once

#include "calib/point_list.h"

#include <string>

// A curve of the chart: its name and its points in picking order, as area
// pixels and as the axis values they convert to (the same points, the same
// order, the values rounded to the decimals their calibration justifies).
struct TCurveSamples {
    std::string Name;
    TPointList Pixels;
    TPointList Values;
};
