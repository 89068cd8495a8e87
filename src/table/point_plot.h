// TPointPlot: the table's values drawn in the axes' own scales.
#pragma once

#include "calib/axis_calib.h"
#include "colorscan/color.h"
#include "plot/plot_curve.h"

#include <QPolygon>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

class QPainter;

// One curve of the plot: its name (for the legend), its colour and its
// drawable points.
struct TPlotSeries {
    QString Name;
    TColor Colour = 0;
    TPlotCurve Curve;
};

// A curve's markers are drawn while it has at most this many points: beyond,
// they would only cover its line.
inline constexpr std::size_t kPlotMarkerLimit = 250;
// The side of a marker, a filled square centred on the point's pixel.
inline constexpr int kPlotMarkerSize = 5;

// The plot of the table: the axes' box with ticks and numbers (the user's
// decimal separator), each curve's points joined in x order in its colour,
// its markers while few, a legend when there are several curves, and a note
// for every point that cannot be drawn. Where everything lies is
// TPlotFrame's (src/plot/plot_frame.h); a point's pixel is PointPixels'. The
// screen, the PNG and the SVG file are drawn by one Paint, without
// antialiasing, so each shows the same pixels. Each curve is drawn as its
// ColumnPolyline: a million points paint as fast as a few thousand.
// A few QPainter calls rather than a chart library: every position is ours
// to the pixel, one drawing serves the screen and both files, and the
// per-column polyline keeps a million points interactive.
class TPointPlot : public QWidget {
    Q_OBJECT
public:
    TPointPlot(std::string decimalSeparator, QWidget* parent);

    // Takes the curves to draw, on axes of these kinds, and redraws.
    void SetCurves(std::vector<TPlotSeries> series, TScaleKind xKind, TScaleKind yKind);

    // Draws the plot at size on painter, whatever it paints on.
    void Paint(QPainter& painter, QSize size) const;

    // The lines of the note about points left out; empty when all are drawn.
    const QStringList& Notes() const { return notes_; }
    const std::vector<TPlotSeries>& Series() const { return series_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintAxis(QPainter& painter, const TPlotScale& scale, bool vertical, int across) const;
    void PaintCurves(QPainter& painter, QSize size, const TPlotScale& x, const TPlotScale& y) const;
    void PaintLegend(QPainter& painter, int left, int right, int top) const;
    void PaintNotes(QPainter& painter, int left, int top) const;

    std::string decimalSeparator_;
    std::vector<TPlotSeries> series_;
    TScaleKind xKind_ = TScaleKind::Linear;
    TScaleKind yKind_ = TScaleKind::Linear;
    TAxisSpan xSpan_;
    TAxisSpan ySpan_;
    QStringList notes_;
    // Each curve's ColumnPolyline at linesSize_: a repaint at the same size
    // (an uncovered window, the PNG, the SVG) does not walk the points again.
    mutable std::vector<QPolygon> lines_;
    mutable QSize linesSize_;
};
