// The charts of tests/accuracy/corpus (drawn by real plotting programs) and
// their truth, as the window would show them: stretched into its picture area.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct TCorpusTick {
    double Value = 0.0;
    QPointF At; // where the drawn tick meets the axis line, picture pixels
    QString Label;
};

struct TCorpusAxis {
    bool Log = false;
    // The data limits and where they lie (x for X, y for Y), before the transform.
    double Min = 0.0, Max = 0.0, PixelMin = 0.0, PixelMax = 0.0;
    std::vector<TCorpusTick> Ticks; // major, labelled

    double Measure(double value) const;
    // The value at a position along the axis, before the transform.
    double ValueAt(double pixel) const;
};

struct TCorpusPlace {
    double X, Y;
};

// One curve (the polyline the program stroked) or one series of markers
// (their centres), in picture pixels.
struct TCorpusSeries {
    QColor Colour;
    std::vector<TCorpusPlace> Places;
    double MarkerSize = 0.0; // markers: diameter or side
};

// Truth coordinates are picture pixels with pixel (i, j) covering
// [i, i+1) x [j, j+1): the corpus README.
struct TCorpusChart {
    QString Name;
    QString Family;
    int JpegQuality = 0;                               // 0 for a lossless picture
    QImage Picture;                                    // Format_RGB32, as drawn
    std::array<double, 6> Transform{1, 0, 0, 0, 1, 0}; // applied after the axes' mapping
    QRectF PlotBox;                                    // before the transform
    TCorpusAxis X, Y;
    std::vector<TCorpusSeries> Curves;
    std::vector<TCorpusSeries> Markers;

    QPointF Transformed(QPointF p) const;
    QPointF Untransformed(QPointF p) const;
};

// The folder holding the corpus.
QString CorpusFolder();
// The names of its charts, sorted.
QStringList CorpusNames();
std::optional<TCorpusChart> LoadCorpusChart(const QString& name);

// A picture stretched to the area by nearest pixel, as the program opens it,
// and the map from the picture's pixels to the area's: area = Scale * picture
// + Offset per coordinate (truth convention on both sides), fitted to the
// pixels the stretch actually took, which Qt's fixed-point stepping picks
// a little differently from the ideal rule.
struct TStretched {
    QImage Area;
    double ScaleX = 1.0, OffsetX = 0.0, ScaleY = 1.0, OffsetY = 0.0;

    QPointF ToArea(QPointF picture) const {
        return {ScaleX * picture.x() + OffsetX, ScaleY * picture.y() + OffsetY};
    }
};
TStretched StretchToArea(const QImage& picture, int areaWidth, int areaHeight);
// The picture alone stretched to the area as the program stretches it: by
// nearest pixel, the aspect ignored.
QImage StretchedLikeTheProgram(const QImage& picture, int areaWidth, int areaHeight);
