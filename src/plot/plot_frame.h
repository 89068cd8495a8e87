// TPlotFrame: where a plot's axes box, its data and its legend lie in its pixels.
#pragma once

// The margins around the axes' box: room for the Y labels on the left, the X
// labels below, a little air above and on the right.
inline constexpr int kPlotMarginLeft = 62;
inline constexpr int kPlotMarginRight = 12;
inline constexpr int kPlotMarginTop = 10;
inline constexpr int kPlotMarginBottom = 34;
// The data stays this far inside the box, so that a point at an extreme is
// not hidden by the frame.
inline constexpr int kPlotInset = 6;
// The legend, under the X labels when there are several curves: rows of
// kLegendColumns entries.
inline constexpr int kLegendRowHeight = 16;
inline constexpr int kLegendColumns = 3;
// The least distance between labelled ticks.
inline constexpr double kXLabelSpacing = 64;
inline constexpr double kYLabelSpacing = 32;

// The layout of a plot of width x height pixels showing curveCount curves.
// The box's frame runs along the pixels Left..Right and Top..Bottom; the
// shown span of X maps to the pixels Left + kPlotInset .. Right - kPlotInset,
// that of Y to Bottom - kPlotInset (its low end) .. Top + kPlotInset.
struct TPlotFrame {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    // The legend's rows start here; none with one curve.
    int LegendTop = 0;
    int LegendRows = 0;

    double XPixelLo() const { return Left + kPlotInset; }
    double XPixelHi() const { return Right - kPlotInset; }
    double YPixelLo() const { return Bottom - kPlotInset; }
    double YPixelHi() const { return Top + kPlotInset; }
};

// A plot too small for its margins keeps a box of a few pixels.
TPlotFrame PlotFrame(int width, int height, int curveCount);
