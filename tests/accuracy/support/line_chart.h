// Charts of one analytic curve, painted antialiased as a plotting program would, with their truth.
#pragma once

#include "jpeg_round_trip.h"

#include <QColor>
#include <QImage>

#include <functional>

// A curve y = F(x) in painter coordinates (pixel (i, j) covers [i, i+1) x [j, j+1),
// so the pixel's centre is at i + 0.5), drawn from X0 to X1.
struct TLineChartCurve {
    std::function<double(double)> F;
    double X0 = 0.0;
    double X1 = 0.0;

    // The shortest distance from (x, y), painter coordinates, to the drawn
    // piece of the curve, found numerically.
    double DistanceTo(double x, double y) const;
};

struct TLineChartStyle {
    int Width = 400;
    int Height = 300;
    double PenWidth = 1.0;
    QColor Colour{20, 60, 200};
    // Axes through the middle of the plot, with ticks and numbers, in black and grey.
    bool LabelledAxes = false;
};

// A white Format_RGB32 picture with the curve drawn as a polyline of
// half-pixel segments, antialiased, flat caps and round joins.
QImage PaintLineChart(const TLineChartCurve& curve, const TLineChartStyle& style);
