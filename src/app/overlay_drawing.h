// Drawing on the layers by the picture area's pixel rules.
#pragma once

#include "calib/axis_calib.h"
#include "calib/point.h"
#include "calib/point_list.h"
#include "colorscan/constants.h"
#include "raster/thin_line.h" // kDashOn, kDashOff: the dashes of a one-pixel line
#include "work/click_condition.h"

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <string>
#include <vector>

class TLayer;

// Drawing on a layer's bitmap, with the pixel rules of the picture area: a
// one-pixel line leaves out its end pixel, wider pens have round ends, a pen
// width of 0 draws like 1, a filled rectangle covers Left..Right-1 and
// Top..Bottom-1. Nothing is drawn outside the bitmap, whatever the
// coordinates. Each routine marks its layer for repaint.

// Whether the lasting overlay shows the X axis (ckcEixoY2, ckcEscalaX,
// ckcEscalaY, ckcPontos) and the Y axis (ckcEscalaX, ckcEscalaY, ckcPontos)
// in a click condition.
bool DrawsXAxis(TClickCondition c);
bool DrawsYAxis(TClickCondition c);

// Cuts the segment a-b to the rectangle r (Liang-Barsky); false when nothing
// is left. An axis end may lie millions of pixels away, which a painter
// would have to walk.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r);

// Fills the whole layer with color and leaves it as the fill colour.
void ClearImage(TLayer& layer, TColor color);

// One line from start to end in the layer's pen style; sets pen colour, width.
void DrawLine(TPoint start, TPoint end, TLayer& layer, TColor color, std::uint8_t width);

// A cross with arms of 3 x size pixels: horizontal stroke, then vertical.
void DrawMarker(TPoint centre, TLayer& layer, TColor color, std::uint8_t width, std::uint8_t size);

// A reference of a proposed calibration: a circle around P and the value
// read there beside it, drawn without blending so that no pixel takes the
// overlay's empty colour.
void DrawReferenceMark(TLayer& layer, TPoint P, double value, const std::string& decimalSeparator,
                       TColor color);

// What the focus frame does to a pixel's red, green and blue: an exclusive or,
// so that a second frame restores the pixel. Mid-grey rather than white, so
// that the frame drawn on an empty overlay (which turns grey) shows over a
// white chart as well as over a black one.
inline constexpr std::uint32_t kFocusFrameXor = 0x00808080;

// The focus frame of r (dotted, one pixel, inside the normalised rectangle,
// on the pixels whose X + Y is even) drawn by inverting pixels: drawing the
// same frame twice restores the layer. An empty rectangle draws nothing.
void DrawFocusFrame(TLayer& layer, TRect r);

// The points of a curve other than the active one, in their curve's colour.
struct TOverlayPoints {
    const TPointList* Points = nullptr;
    TColor Colour = 0;
};

// What the lasting overlay shows.
struct TOverlayScene {
    TClickCondition ClickCond = ckcNone;
    const TAxisCalib* AxisX = nullptr;
    const TAxisCalib* AxisY = nullptr;
    const TPointList* Points = nullptr;
    TColor ClrAxes = 0;
    std::uint8_t WidthAxes = 1;
    TColor ClrPts = 0;
    std::uint8_t WidthPts = 1;
    std::uint8_t SizePts = 1;
    // The other curves, drawn first: the active curve's markers lie on top.
    std::vector<TOverlayPoints> Others;
};

// Empties the layer, draws the axis lines the click condition calls for
// (ckcEixoY2: X; ckcEscalaX, ckcEscalaY, ckcPontos: X then Y) and a marker on
// every point, from the first to the last, the other curves' before the
// active curve's. The pixels are those of ClearImage,
// DrawLine and DrawMarker called one by one; the markers are stamped from one
// shape drawn once, so a hundred thousand points redraw at once.
void RedrawOverlay(TLayer& layer, const TOverlayScene& scene);
