// A calibration read off the picture: the axes, two ticks of each and their printed values.
#pragma once

#include "axisfind/axis_search.h"
#include "axisfind/label_reader.h"
#include "calib/axis_calib.h"
#include "calib/point.h"
#include "colorscan/pixel_view.h"

#include <optional>

// One axis as the user would have calibrated it: two reference ticks on the
// axis with the values printed at them, and its scale.
struct TProposedAxis {
    TPoint RefPt1;
    TPoint RefPt2;
    double RefVal1 = 0.0;
    double RefVal2 = 0.0;
    TScaleKind Scale = TScaleKind::Linear;
};

struct TCalibProposal {
    TPoint Origin;  // where the axes meet
    TPoint AxisPtX; // a far point of the X axis line
    TPoint AxisPtY; // a far point of the Y axis line
    TProposedAxis X;
    TProposedAxis Y;
};

// The calibration the picture shows, or nothing when the axes, two ticks of
// each and their values are not found with confidence. Linear or
// logarithmic as the values show: equal ratios between equally spaced ticks
// mean logarithmic.
std::optional<TCalibProposal> ProposeCalibration(const TPixelView& picture, TLabelReader& reader);

// The same from axes already found.
std::optional<TCalibProposal> ProposeCalibration(const TPixelView& picture, const TFoundAxes& axes,
                                                 TLabelReader& reader);
