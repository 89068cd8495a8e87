// The calibration the table and conversion benchmarks share.
#pragma once

#include "calib/axis_calib.h"

// A perpendicular linear chart: X 0..50 over pixels 100..1100, Y 0..50 over
// rows 1000..0, so converted values get a few decimals like real ones.
inline TCalibration LinearChart() {
    TCalibration c;
    c.AxisX.Origin = {100, 1000};
    c.AxisX.AxisPt = {1100, 1000};
    c.ProposeAxisY(1200);
    c.AxisX.RefPt1 = {600, 1000};
    c.AxisX.RefVal1 = 25;
    c.AxisY.RefPt1 = {100, 500};
    c.AxisY.RefVal1 = 25;
    c.CalcScales(TCalibChoices{});
    c.CalcDecimals({600, 500}, TCalibChoices{});
    return c;
}
