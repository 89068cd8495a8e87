// The painter works in pixel-centre coordinates (0, 0 at the centre of the
// top-left pixel) so the truth needs no half-pixel fix-ups: the device gets a
// half-pixel shift after the chart's rotation.
#include "axis_chart.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <cmath>

namespace {

// The values of the ticks from low to high, both ends included when they fall on a step.
std::vector<double> TickValues(double low, double high, double step, bool log) {
    std::vector<double> values;
    if (log) {
        // A log axis ignores step and walks whole decades from low, so low must be above zero:
        // zero times ten stays zero and the loop would not end. The slack on high keeps a last
        // decade that repeated multiplying put a hair above it. From 1 to 500 gives 1, 10, 100.
        for (double v = low; v <= high * 1.000001; v *= 10.0)
            values.push_back(v);
        return values;
    }
    // 0.3 / 0.1 comes out just below 3 in doubles; without the 1e-9 the floor would be 2 and the
    // tick at 0.3 would be lost.
    const double count = std::floor((high - low) / step + 1e-9);
    for (int i = 0; i <= static_cast<int>(count); ++i)
        values.push_back(low + i * step);
    // Multiplying i by step, not adding step up, keeps rounding errors from piling up along the
    // axis.
    return values;
}

// Draws the chart upright and lets the painter turn it; the returned truth goes through the same
// Rotation, so drawing and truth must keep using the same upright coordinates.
class TChartPainter {
public:
    explicit TChartPainter(const TAxisChartLayout& layout)
        : Layout(layout), Left(layout.MarginLeft), Right(layout.Width - 1 - layout.MarginRight),
          Top(layout.MarginTop), Bottom(layout.Height - 1 - layout.MarginBottom) {
        const double cx = (layout.Width - 1) / 2.0;
        const double cy = (layout.Height - 1) / 2.0;
        // QTransform applies the last call first: a point moves to the centre, turns, then moves
        // back.
        Rotation.translate(cx, cy);
        Rotation.rotate(layout.RotationDegrees);
        Rotation.translate(-cx, -cy);
    }

    TAxisChart Paint() {
        TAxisChart chart;
        chart.Image = QImage(Layout.Width, Layout.Height, QImage::Format_RGB32);
        chart.Image.fill(Qt::white);
        QPainter painter(&chart.Image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setTransform(Rotation * QTransform::fromTranslate(0.5, 0.5));
        QFont font(Layout.FontFamily);
        font.setPointSize(Layout.FontPointSize);
        painter.setFont(font);
        // Measured for the image, so the point size becomes pixels at the resolution the text is
        // drawn with.
        const QFontMetricsF metrics(font, &chart.Image);

        // Crossing in the middle needs a linear Y axis, as a log scale has no row for 0.
        const double axisRow = Layout.CrossInMiddle ? PixelY(0.0) : Bottom;
        const double axisColumn = Layout.CrossInMiddle ? PixelX(0.0) : Left;
        const auto xs = TickValues(Layout.XMin, Layout.XMax, Layout.XStep, false);
        const auto ys = TickValues(Layout.YMin, Layout.YMax, Layout.YStep, Layout.LogY);

        if (Layout.Grid) {
            painter.setPen(QPen(QColor(210, 210, 210), 1.0, Qt::SolidLine, Qt::FlatCap));
            for (double v : xs)
                painter.drawLine(QPointF(PixelX(v), Top), QPointF(PixelX(v), Bottom));
            for (double v : ys)
                painter.drawLine(QPointF(Left, PixelY(v)), QPointF(Right, PixelY(v)));
        }
        if (Layout.Curve)
            PaintCurve(painter);

        // Set after the curve, which leaves its own pen in the painter; the axes also cover grid
        // and curve this way.
        painter.setPen(QPen(Qt::black, Layout.AxisWidth, Qt::SolidLine, Qt::FlatCap));
        if (Layout.Box)
            painter.drawRect(QRectF(QPointF(Left, Top), QPointF(Right, Bottom)));
        painter.drawLine(QPointF(Left, axisRow), QPointF(Right, axisRow));
        painter.drawLine(QPointF(axisColumn, Top), QPointF(axisColumn, Bottom));

        const auto [before, after] = TickReach();
        const double gap = TickLabelGap();
        for (double v : xs) {
            const QPointF at(PixelX(v), axisRow);
            painter.drawLine(at - QPointF(0, before), at + QPointF(0, after));
            TAxisChartTick tick{v, Rotation.map(at), {}, {}, {}};
            // At the crossing the number would sit on the other axis, so the tick is recorded with
            // an empty label and box. The comparison is exact: -10 + 2 * 5 gives 0.
            if (!(Layout.CrossInMiddle && v == 0.0)) {
                tick.Label = QString::number(v, 'f', Layout.LabelDecimals);
                const QRectF ink = metrics.tightBoundingRect(tick.Label);
                // The ink rectangle is relative to the baseline, its top negative. With the axis
                // at 400, after 5, gap 4.5 and ink top -9, the baseline is 418.5 and the ink
                // starts at 409.5, just the gap below the tick.
                const QPointF base(at.x() - ink.center().x(), axisRow + after + gap - ink.top());
                DrawLabel(painter, tick, ink, base);
            }
            chart.TicksX.push_back(tick);
        }
        for (double v : ys) {
            const QPointF at(axisColumn, PixelY(v));
            painter.drawLine(at - QPointF(after, 0), at + QPointF(before, 0));
            TAxisChartTick tick{v, Rotation.map(at), {}, {}, {}};
            if (!(Layout.CrossInMiddle && v == 0.0)) {
                tick.Label = YLabelText(v);
                const QRectF ink = metrics.tightBoundingRect(tick.Label);
                const QPointF base(axisColumn - after - gap - ink.right(),
                                   at.y() - ink.center().y());
                DrawLabel(painter, tick, ink, base);
            }
            chart.TicksY.push_back(tick);
        }
        chart.Origin = Rotation.map(QPointF(axisColumn, axisRow));
        return chart;
    }

private:
    double PixelX(double v) const {
        return Left + (v - Layout.XMin) / (Layout.XMax - Layout.XMin) * (Right - Left);
    }
    double PixelY(double v) const {
        // Share of the axis height above YMin: on a log axis from 1 to 1000, 10 lies at 1/3. Both
        // limits must be positive there, and they must differ on either scale.
        const double t = Layout.LogY
                             ? std::log10(v / Layout.YMin) / std::log10(Layout.YMax / Layout.YMin)
                             : (v - Layout.YMin) / (Layout.YMax - Layout.YMin);
        return Bottom - t * (Bottom - Top);
    }

    // How far a tick reaches inside the plot and outside it (towards the labels).
    std::pair<double, double> TickReach() const {
        switch (Layout.TickSide) {
        case ETickSide::Outside:
            return {0.0, Layout.TickLength};
        case ETickSide::Inside:
            return {Layout.TickLength, 0.0};
        case ETickSide::Across:
            break;
        }
        return {Layout.TickLength / 2.0, Layout.TickLength / 2.0};
    }
    // Half the axis line lies on the label side, so even with inside ticks 4 pixels stay clear.
    double TickLabelGap() const { return Layout.AxisWidth / 2.0 + 4.0; }

    // Decades print as whole numbers.
    QString YLabelText(double v) const {
        // Decades below 1 still need enough LabelDecimals: 0.01 with one decimal would print as
        // 0.0.
        return QString::number(v, 'f', Layout.LogY && v >= 1.0 ? 0 : Layout.LabelDecimals);
    }

    void DrawLabel(QPainter& painter, TAxisChartTick& tick, const QRectF& ink,
                   const QPointF& base) const {
        painter.drawText(base, tick.Label);
        const QRectF drawn = ink.translated(base);
        // For a turned chart this is the upright rectangle around the turned ink, larger than the
        // ink itself.
        tick.LabelBox = Rotation.mapRect(drawn);
        tick.LabelCentre = Rotation.map(drawn.center());
    }

    void PaintCurve(QPainter& painter) const {
        QPainterPath path;
        const double middle = (Top + Bottom) / 2.0;
        // The swing of 0.3 either way keeps the curve between 0.2 and 0.8 of the plot height.
        const double amplitude = 0.3 * (Bottom - Top);
        path.moveTo(Left, middle);
        for (double x = Left + 2.0; x <= Right; x += 2.0)
            path.lineTo(x, middle - amplitude * std::sin(6.0 * (x - Left) / (Right - Left)));
        painter.setPen(QPen(QColor(200, 40, 40), 2.0));
        painter.drawPath(path);
    }

    // Only a reference, so the layout must outlive the painter.
    const TAxisChartLayout& Layout;
    const double Left;
    const double Right;
    const double Top;
    const double Bottom;
    QTransform Rotation; // pixel-centre coordinates of the upright chart to those of the picture
};

} // namespace

TAxisChart MakeAxisChart(const TAxisChartLayout& layout) {
    return TChartPainter(layout).Paint();
}
