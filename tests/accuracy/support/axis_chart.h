// Charts painted with QPainter whose axes, ticks and labels are known exactly.
#pragma once

#include "jpeg_round_trip.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

// Where tick marks sit against their axis line.
enum class ETickSide { Outside, Inside, Across };

struct TAxisChartLayout {
    int Width = 900;
    int Height = 600;
    // The plot area, in pixels from each side of the picture.
    int MarginLeft = 90;
    int MarginRight = 40;
    int MarginTop = 40;
    int MarginBottom = 70;

    double XMin = 0.0;
    double XMax = 10.0;
    double XStep = 1.0;
    double YMin = 0.0;
    double YMax = 100.0;
    double YStep = 20.0; // ignored with LogY
    bool LogY = false;   // YMin and YMax powers of ten; a tick at every decade

    bool CrossInMiddle = false; // axes at x = 0 and y = 0 of ranges holding both signs
    bool Box = false;           // a full frame; the axes are its lower and left sides
    bool Grid = false;          // light grey lines at every tick
    bool Curve = false;         // a coloured sine across the plot

    double AxisWidth = 1.0; // 1 to 2 pixels
    double TickLength = 6.0;
    ETickSide TickSide = ETickSide::Outside;

    QString FontFamily = QStringLiteral("DejaVu Sans");
    int FontPointSize = 10;
    int LabelDecimals = 0;

    double RotationDegrees = 0.0; // the whole chart, about the centre of the picture
};

// One tick as painted. Positions are in pixels with (0, 0) at the centre of the
// top-left pixel, after the rotation.
struct TAxisChartTick {
    double Value = 0.0;
    QPointF At;      // where the tick meets its axis line
    QString Label;   // empty when no label was drawn (the crossing)
    QRectF LabelBox; // the ink of the label, bounding box after rotation
    QPointF LabelCentre;
};

struct TAxisChart {
    QImage Image; // Format_RGB32
    QPointF Origin;
    std::vector<TAxisChartTick> TicksX; // left to right
    std::vector<TAxisChartTick> TicksY; // bottom to top
};

TAxisChart MakeAxisChart(const TAxisChartLayout& layout);
