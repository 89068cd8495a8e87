// TColorRange: the two limit colours of the colour scan, and the scan.
#pragma once

#include "calib/point.h"
#include "calib/point_list.h"
#include "colorscan/constants.h"
#include "colorscan/pixel_view.h"

#include <cstdint>

// Where the gradient bar is painted: the window's bar picture, or nothing.
class TBarCanvas {
public:
    virtual ~TBarCanvas() = default;
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;
    // Paints rows 0..Height-1 of column x.
    virtual void FillColumn(std::int32_t x, TColor c) = 0;
    // Shows what was painted.
    virtual void Refresh() = 0;
};

// The colour range of the colour scan: two limit colours A and B, kept as
// handed in (either may be the darker one).
class TColorRange {
public:
    // Stores the bar (may be null), then SetColorA(ClrA), SetColorB(ClrB).
    TColorRange(TColor ClrA, TColor ClrB, TBarCanvas* imgColorRangeBar);

    void SetColorA(TColor ColorA);
    void SetColorB(TColor ColorB);
    TColor ColorA() const;
    TColor ColorB() const;

    // Each of red, green and blue between the limits of A and B, both included.
    bool IsInsideRange(TColor Color) const;

    // The colour at frac of the way from A to B, each channel rounded half to
    // even and kept to its low 8 bits.
    TColor FracToClr(double frac) const;

    // Paints the gradient from A (first column) to B (last column).
    void DrawClrBar();
    // The same on another bar: a range kept apart from the window's.
    void DrawClrBar(TBarCanvas& bar) const;

    // Scans Limits row by row from top to bottom, left to right within a row,
    // and appends (AddXY) each pixel in range that has no point of PtsList
    // (rounded to whole pixels) within dXmin columns and dYmin rows, borders
    // included; after a pixel in range it jumps dXmin columns, taken or not.
    // - Limits is normalised first; all four borders belong to it.
    // - Positions outside the picture are skipped, never read.
    // - A dXmin below 1 is taken as 1 (0 would examine one pixel for ever);
    //   the window does not refuse it.
    // - A negative dYmin spans the same rows as its absolute value.
    // Gives exactly the points, in the same order, of asking HasPointNear at
    // every hit, but each question costs constant time.
    void FindPtsByColor(const TPixelView& imgGraph, TRect Limits, TPointList& PtsList,
                        std::int32_t dXmin, std::int32_t dYmin) const;

    std::uint8_t Ra = 0;
    std::uint8_t Rb = 0;
    std::uint8_t Ga = 0;
    std::uint8_t Gb = 0;
    std::uint8_t Ba = 0;
    std::uint8_t Bb = 0;

    // The same limit colours; where the bar is painted is no part of the range.
    friend bool operator==(const TColorRange& a, const TColorRange& b) {
        return a.ColorA() == b.ColorA() && a.ColorB() == b.ColorB();
    }

private:
    TBarCanvas* imgClrBar = nullptr;
};
