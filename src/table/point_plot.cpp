// TPointPlot: painting the axes, the curves, the legend and the notes.
#include "table/point_plot.h"

#include "plot/plot_frame.h"
#include "plot/plot_ticks.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Draws curves on shared axes with ticks, a legend and notes about the points left out, onto the
// widget or any other painter. SetCurves takes the data, works out the spans and notes, drops the
// cached polylines and asks for a repaint. Paint derives the frame and the two scales from the
// size it is given, then draws from the axes to the legend. The polylines are kept between paints
// for one size at a time, so whatever changes the curves, the spans or the scale kinds must also
// clear them.
constexpr QRgb kBackground = 0xFFFFFFFF;
constexpr QRgb kFrameColour = 0xFF000000;
constexpr QRgb kNoteColour = 0xFFA00000;
constexpr int kMajorTick = 5;
constexpr int kMinorTick = 3;
constexpr int kLabelGap = 3;

QColor ColourOf(TColor colour) {
    return QColor::fromRgb(TColorToRgb(colour));
}

int Rounded(double pixel) {
    return static_cast<int>(std::llrint(pixel));
}

QPolygon PolygonOf(const std::vector<TPoint>& pixels) {
    QPolygon polygon(static_cast<int>(pixels.size()));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        polygon.setPoint(static_cast<int>(i), pixels[i].X, pixels[i].Y);
    return polygon;
}

} // namespace

TPointPlot::TPointPlot(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent), decimalSeparator_(std::move(decimalSeparator)) {
    // Qt then does not erase the background before paintEvent, so Paint must cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPointPlot::SetCurves(std::vector<TPlotSeries> series, TScaleKind xKind, TScaleKind yKind) {
    series_ = std::move(series);
    // PaintCurves compares only the size and the number of curves, so without this, new data with
    // the same number of curves would be drawn with the old lines.
    lines_.clear();
    linesSize_ = QSize();
    xKind_ = xKind;
    yKind_ = yKind;
    // These point into series_, so they are taken after the move above and are not kept beyond
    // this call.
    std::vector<const TPlotCurve*> curves;
    std::int64_t nonPositiveX = 0;
    std::int64_t nonPositiveY = 0;
    std::int64_t notFinite = 0;
    bool any = false;
    for (const TPlotSeries& s : series_) {
        nonPositiveX += s.Curve.NonPositiveX;
        nonPositiveY += s.Curve.NonPositiveY;
        notFinite += s.Curve.NotFinite;
        any = any || !s.Curve.Points.empty();
        curves.push_back(&s.Curve);
    }
    xSpan_ = CurvesSpan(curves, xKind_, false);
    ySpan_ = CurvesSpan(curves, yKind_, true);

    notes_.clear();
    // The count comes last, so that one text reads right for one point and
    // for many, in either language.
    if (nonPositiveX > 0)
        notes_ << tr("Fora do gráfico, com X ≤ 0 num eixo X logarítmico: %1")
                      .arg(QString::number(nonPositiveX));
    if (nonPositiveY > 0)
        notes_ << tr("Fora do gráfico, com Y ≤ 0 num eixo Y logarítmico: %1")
                      .arg(QString::number(nonPositiveY));
    if (notFinite > 0)
        notes_ << tr("Fora do gráfico, sem valor finito: %1").arg(QString::number(notFinite));
    // This looks at the drawable points alone, so a curve whose 3 points all have X ≤ 0 on a
    // logarithmic axis gives two notes: the count and this one.
    if (!any)
        notes_ << tr("Nenhum ponto a desenhar.");
    update();
}

void TPointPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, size());
}

void TPointPlot::Paint(QPainter& painter, QSize size) const {
    // Paired with restore at the end, so the caller's painter gets its font, pen, hints and clip
    // back.
    painter.save();
    // Aliased everywhere: the screen, PNG and SVG show the same pixels, and
    // a point's pixel is exactly where PointPixels puts it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font());
    painter.fillRect(QRect(QPoint(0, 0), size), QColor::fromRgb(kBackground));

    const TPlotFrame frame =
        PlotFrame(size.width(), size.height(), static_cast<int>(series_.size()));
    const TPlotScale x(xKind_, xSpan_, frame.XPixelLo(), frame.XPixelHi());
    const TPlotScale y(yKind_, ySpan_, frame.YPixelLo(), frame.YPixelHi());

    PaintAxis(painter, x, false, frame.Bottom);
    PaintAxis(painter, y, true, frame.Left);
    painter.setPen(QPen(QColor::fromRgb(kFrameColour), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // differences put its far sides exactly on Right and Bottom: Left 50 and Right 250 give width
    // 200 and an outline over columns 50 to 250.
    painter.drawRect(
        QRect(frame.Left, frame.Top, frame.Right - frame.Left, frame.Bottom - frame.Top));

    // Inside the frame only; every drawable point lies there anyway.
    painter.setClipRect(
        QRect(QPoint(frame.Left + 1, frame.Top + 1), QPoint(frame.Right - 1, frame.Bottom - 1)));
    PaintCurves(painter, size, x, y);
    // Drawn after the curves, so that the notes stay readable on top of them.
    PaintNotes(painter, frame.Left + 4, frame.Top + 3);
    // The clip covers just the inside of the frame and would cut off a legend drawn outside it.
    painter.setClipping(false);
    if (frame.LegendRows > 0)
        PaintLegend(painter, frame.Left, frame.Right, frame.LegendTop);
    painter.restore();
}

// Draws one axis's ticks and labels outside the frame. across is the fixed pixel of the frame's
// side: a row for the horizontal axis, a column for the vertical one.
void TPointPlot::PaintAxis(QPainter& painter, const TPlotScale& scale, bool vertical,
                           int across) const {
    // Pixel rows grow downwards, so a vertical scale can run from a larger pixel to a smaller one;
    // AxisTicks needs a positive length.
    const double length = std::fabs(scale.PixelHi() - scale.PixelLo());
    const std::vector<TTick> ticks =
        AxisTicks(scale.Kind(), scale.Span(), length, vertical ? kYLabelSpacing : kXLabelSpacing,
                  decimalSeparator_);
    const QFontMetrics metrics(painter.font());
    const int textHeight = metrics.height();
    QRect lastLabel;
    for (const TTick& tick : ticks) {
        const int at = Rounded(scale.PixelOfCoordinate(tick.Coordinate));
        const int size = tick.Major ? kMajorTick : kMinorTick;
        painter.setPen(QPen(QColor::fromRgb(kFrameColour), 1));
        // The tick stops one pixel short of the frame line: with across at 50, a major tick covers
        // columns 45 to 49.
        if (vertical)
            painter.drawLine(across - size, at, across - 1, at);
        else
            painter.drawLine(at, across + 1, at, across + size);
        if (tick.Label.empty())
            continue;
        const QString text = QString::fromStdString(tick.Label);
        const int width = metrics.horizontalAdvance(text);
        // Labels keep the distance of a major tick whatever the tick. On the vertical axis they
        // are right-aligned: with across at 50, a text 30 wide starts at 50 - 5 - 3 - 30 = 12.
        const QRect box =
            vertical ? QRect(across - kMajorTick - kLabelGap - width, at - textHeight / 2, width,
                             textHeight)
                     : QRect(at - width / 2, across + kMajorTick + kLabelGap, width, textHeight);
        // A label that would run into the one before it is left out; its
        // tick stays.
        if (!lastLabel.isNull() && box.adjusted(-2, 0, 2, 0).intersects(lastLabel))
            continue;
        painter.drawText(box, Qt::AlignCenter, text);
        // Only a drawn label is remembered. AxisTicks spaces the ticks without knowing text
        // widths, so with labels 70 wide at 100, 160 and 220 the second is dropped, and the third
        // is compared with the first and drawn. This relies on the ticks coming in order along the
        // axis.
        lastLabel = box;
    }
}

void TPointPlot::PaintCurves(QPainter& painter, QSize size, const TPlotScale& x,
                             const TPlotScale& y) const {
    // Painting at another size, such as for a different device, replaces the cached lines, and the
    // next paint at the old size builds them again.
    if (size != linesSize_ || lines_.size() != series_.size()) {
        lines_.clear();
        // A curve without points still gets its empty polygon, so that lines_[i] belongs to
        // series_[i].
        for (const TPlotSeries& s : series_)
            lines_.push_back(PolygonOf(ColumnPolyline(s.Curve.Points, x, y)));
        linesSize_ = size;
    }
    // Later curves are painted over earlier ones, markers included.
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const TPlotSeries& s = series_[i];
        const QColor colour = ColourOf(s.Colour);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        const QPolygon& line = lines_[i];
        // A polyline needs two points to show anything, so a line reduced to one pixel is drawn as
        // a point.
        if (line.size() == 1)
            painter.drawPoint(line.front());
        else if (!line.empty())
            painter.drawPolyline(line);
        // The limit counts the curve's data points, not the pixels of its line; a curve with
        // exactly the limit still gets markers.
        if (s.Curve.Points.size() > kPlotMarkerLimit)
            continue;
        // The halving drops the remainder, so an odd marker size is centred: 5 would cover p.X - 2
        // to p.X + 2.
        constexpr int half = kPlotMarkerSize / 2;
        for (const TPoint& p : PointPixels(s.Curve.Points, x, y))
            painter.fillRect(QRect(p.X - half, p.Y - half, kPlotMarkerSize, kPlotMarkerSize),
                             colour);
    }
}

void TPointPlot::PaintLegend(QPainter& painter, int left, int right, int top) const {
    const QFontMetrics metrics(painter.font());
    // The division drops the remainder, which stays unused at the right edge.
    const int columnWidth = (right - left) / kLegendColumns;
    constexpr int swatch = 10;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        // Entries fill each row from left to right: with 3 columns, entry 4 would be in row 1,
        // column 1.
        const int row = static_cast<int>(i) / kLegendColumns;
        const int column = static_cast<int>(i) % kLegendColumns;
        const int x = left + column * columnWidth;
        const int y = top + row * kLegendRowHeight;
        const QColor colour = ColourOf(series_[i].Colour);
        painter.fillRect(QRect(x, y + (kLegendRowHeight - swatch) / 2, swatch, swatch), colour);
        const int textLeft = x + swatch + 4;
        // Leaves 4 pixels on either side of the text: in a column 120 wide it starts at 14, is 102
        // wide and ends 4 short of the next swatch. Longer names are cut with an ellipsis to stay
        // within that.
        const int textWidth = columnWidth - swatch - 8;
        painter.setPen(QPen(QColor::fromRgb(kFrameColour), 1));
        painter.drawText(QRect(textLeft, y, textWidth, kLegendRowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(series_[i].Name, Qt::ElideRight, textWidth));
    }
}

void TPointPlot::PaintNotes(QPainter& painter, int left, int top) const {
    if (notes_.isEmpty())
        return;
    const QFontMetrics metrics(painter.font());
    painter.setPen(QPen(QColor::fromRgb(kNoteColour), 1));
    int y = top;
    for (const QString& note : notes_) {
        const QRect box(left, y, metrics.horizontalAdvance(note), metrics.height());
        // Each note clears its own background, a little wider than the text, so that curves do not
        // run through the letters.
        painter.fillRect(box.adjusted(-2, 0, 2, 0), QColor::fromRgb(kBackground));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, note);
        y += metrics.height();
    }
}
