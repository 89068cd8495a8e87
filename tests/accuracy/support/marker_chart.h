// Charts of filled circular markers, painted antialiased as a plotting program would, with their
// truth.
#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

// A marker's true centre in the core's pixel coordinates: pixel (i, j) is the
// point (i, j), so the painter draws it at (X + 0.5, Y + 0.5).
struct TMarkerTruth {
    double X = 0.0;
    double Y = 0.0;
};

struct TMarkerChartStyle {
    int Width = 480;
    int Height = 360;
    double Radius = 5.0;
    QColor Colour{210, 30, 40};
    std::uint32_t Seed = 1;
};

// The chart's parts besides the markers: two thin black axes crossing the
// plot, with ticks and grey numbers, and a title, all well clear of every
// marker (a marker touching the axis would take its black as its own rim).
struct TMarkerChart {
    QImage Picture; // Format_RGB32, white paper
    std::vector<TMarkerTruth> Markers;
};

// Markers on a jittered grid at sub-pixel centres, some in pairs that just
// touch or overlap by less than a pixel, painted as antialiased filled discs
// with no outline.
TMarkerChart PaintMarkerChart(const TMarkerChartStyle& style);
