// The axes a chart shows: two long straight dark lines, their tick marks and where the labels are.
#pragma once

#include "calib/point.h"
#include "colorscan/pixel_view.h"

#include <optional>
#include <vector>

// A position in layer pixels with fractions: (0, 0) is the centre of the
// top-left pixel, as with TPoint.
struct TPointF {
    double X = 0.0;
    double Y = 0.0;
};

// A straight dark line found on the picture, from one end to the other.
struct TFoundLine {
    TPointF From;
    TPointF To;
};

// A tick mark of an axis and the box where its printed value is expected.
struct TFoundTick {
    TPointF At;       // where the tick meets its axis line
    TRect LabelBox{}; // normalised, inside the picture; empty (Right < Left) when none seen
};

// What the search found. The X axis is the more horizontal of the two lines.
struct TFoundAxes {
    TFoundLine AxisX;
    TFoundLine AxisY;
    TPointF Origin;                 // where the two lines meet or cross
    std::vector<TFoundTick> TicksX; // along the X axis, left to right
    std::vector<TFoundTick> TicksY; // along the Y axis, bottom to top
};

// Looks for the axes of a chart: two long straight dark lines, within a few
// degrees of horizontal and vertical, meeting near a corner, crossing, or
// the lower and left sides of a box; then the ticks along each and the
// boxes of their labels. Nothing when no pair of lines is found with
// confidence (a photo, a blank page). Reads only the view.
std::optional<TFoundAxes> FindAxes(const TPixelView& picture);
