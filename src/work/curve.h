// TCurve: one curve of a chart, with its points and the colour scan that finds them.
#pragma once

#include "calib/point.h"
#include "calib/point_list.h"
#include "colorscan/color.h"
#include "colorscan/color_range.h"
#include "colorscan/scan_refine.h"

#include <string>

// The name a new work's only curve has.
inline constexpr const char* kFirstCurveName = "Curva 1";
// The colour of a new work's markers: green.
inline constexpr TColor kFirstCurveColour = 0x00008000;

// One curve of the chart: its name, the colour of its markers, its points
// and the colour scan that picks them. The scan's settings belong to the
// curve because each curve is drawn in its own colour: switching curves
// switches the colours looked for, and --extract repeats each curve's last
// scan with what found it.
struct TCurve {
    std::string Name = kFirstCurveName;
    TColor Colour = kFirstCurveColour;
    TPointList Points; // in layer pixels, in picking order

    // ---- its colour scan ----
    TColorRange ColorRange{0x00640007, 0x00FFB0B8, nullptr};
    // The spacings as typed; read as integers when a rectangle is released.
    std::string SpacingX = "2";
    std::string SpacingY = "2";
    // Beyond the whole-pixel hits: line centres or marker centres; both off
    // by default.
    TScanOptions ScanOptions;
    // The rectangle of the last colour scan, normalised; none before the first.
    bool HasLastScan = false;
    TRect LastScanRect;

    friend bool operator==(const TCurve&, const TCurve&) = default;
};
