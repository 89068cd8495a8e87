// TPlotFrame: the margins, the box and the legend's rows of a plot.
#include "plot/plot_frame.h"

#include <algorithm>

TPlotFrame PlotFrame(int width, int height, int curveCount) {
    TPlotFrame frame;
    frame.LegendRows = curveCount > 1 ? (curveCount + kLegendColumns - 1) / kLegendColumns : 0;
    frame.Left = kPlotMarginLeft;
    frame.Top = kPlotMarginTop;
    // The box needs room for its inset on both sides and one pixel between.
    constexpr int least = 2 * kPlotInset + 1;
    frame.Right = std::max(frame.Left + least, width - 1 - kPlotMarginRight);
    const int below = kPlotMarginBottom + frame.LegendRows * kLegendRowHeight;
    frame.Bottom = std::max(frame.Top + least, height - 1 - below);
    frame.LegendTop = frame.Bottom + kPlotMarginBottom - 8;
    return frame;
}
