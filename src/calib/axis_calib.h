// The calibration of both axes and the mapping from layer pixels to axis values.
#pragma once

#include "calib/point.h"
#include "calib/point_list.h"

#include <cstdint>

// The calibration of one axis, in pixels of the picture layers and typed values.
struct TAxisCalib {
    TPoint Origin;
    TPoint AxisPt;
    TPoint RefPt1;
    TPoint RefPt2;
    double RefVal1 = 0.0;
    double RefVal2 = 0.0;
    bool RefAtOrigin = true;
    double Slope = 0.0;
    double Intercept = 0.0;
    friend bool operator==(const TAxisCalib&, const TAxisCalib&) = default;
};

enum class TScaleKind : std::uint8_t { Linear, Logarithmic };

// The user's description of the chart, read from the four calibration
// selectors at every call so that a change takes effect at the next one.
struct TCalibChoices {
    TScaleKind EscX = TScaleKind::Linear; // combobox_esc_x
    bool Cy0Sim = true;                   // combobox_cy0: "Sim" = X is 0 at the origin
    TScaleKind EscY = TScaleKind::Linear; // combobox_esc_y
    bool Cx0Sim = true;                   // combobox_cx0: "Sim" = Y is 0 at the origin
    friend bool operator==(const TCalibChoices&, const TCalibChoices&) = default;
};

// 10^n by repeated multiplication or division in double.
double Pow10(std::int32_t n);

// x rounded to n decimals (n < 0 rounds to tens, hundreds, ...), ties to even.
double RoundDec(std::int32_t n, double x);

// The oblique decomposition of a pixel point q - origin = t*ex + s*ey, with
// t its distance along the X axis measured parallel to the Y axis and s its
// distance along the Y axis measured parallel to the X axis.
struct TDecomposition {
    double t = 0.0;
    double s = 0.0;
    double exX = 0.0;
    double exY = 0.0;
    double eyX = 0.0;
    double eyY = 0.0;
};

// Both axes and the decimals of the latest CalcDecimals. Arithmetic runs in
// 80-bit long double; failures throw TZeroDivideError, TInvalidOpError or
// TOverflowError, leaving stored whatever was stored before the failing step.
struct TCalibration {
    TAxisCalib AxisX;
    TAxisCalib AxisY;
    std::int32_t DecX = 0;
    std::int32_t DecY = 0;
    friend bool operator==(const TCalibration&, const TCalibration&) = default;

    TDecomposition Decompose(TPoint P) const;

    double PixelToX(TPoint P, const TCalibChoices& choices) const;
    double PixelToY(TPoint P, const TCalibChoices& choices) const;

    // Fits Slope and Intercept of both axes from their references.
    void CalcScales(const TCalibChoices& choices);

    // Sets DecX and DecY from the change of value around P.
    void CalcDecimals(TPoint P, const TCalibChoices& choices);

    // AxisY.Origin := AxisX.Origin; AxisY.AxisPt := end of the perpendicular
    // through the origin on an edge of a layer pictureWidth pixels wide.
    void ProposeAxisY(std::int32_t pictureWidth);

    // destination := the rounded axis values of source's pixel points.
    void ConvertPoints(const TPointList& source, TPointList& destination,
                       const TCalibChoices& choices);
    // The same with each point at its own position, fractions included (a
    // line or marker centre lies between pixels), written with two decimals
    // more than a whole pixel there would be, so that the rounding stays
    // within 1/60 of a pixel's change of value; a whole-pixel point converts
    // exactly as in ConvertPoints.
    void ConvertPointsAsTheyAre(const TPointList& source, TPointList& destination,
                                const TCalibChoices& choices);
};

// The value the coordinate read-out shows for v at dec decimals:
// round(v * Pow10(dec)) / Pow10(dec), kept in extended precision.
long double ReadOutValue(double v, std::int32_t dec);

// Everything the coordinate read-out depends on: both axes and the four
// choices, but not the decimals, which the read-out itself writes. The window
// keeps the basis of a failing read-out to tell whether a later failure comes
// from the same calibration.
struct TReadOutBasis {
    TAxisCalib AxisX;
    TAxisCalib AxisY;
    TCalibChoices Choices;
};

TReadOutBasis ReadOutBasisOf(const TCalibration& calib, const TCalibChoices& choices);

// Bit for bit the same. A NaN typed as a reference value must equal itself,
// or the same failing calibration would look new at every comparison; 0 and
// -0 differ, which at worst takes a calibration for a new one.
bool SameBits(const TReadOutBasis& a, const TReadOutBasis& b);
