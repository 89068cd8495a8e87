// Charts of one analytic curve, painted antialiased, with their truth.
#include "line_chart.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

double TLineChartCurve::DistanceTo(double x, double y) const {
    // A dense walk near the point, then a finer one around the best sample:
    // the curves of these charts bend little over a pixel.
    const double from = std::max(X0, x - 12.0), to = std::min(X1, x + 12.0);
    // The window is empty when x lies more than 12 pixels beyond an end; the distance to that
    // end's point is the answer then. With X0 = 10 and x = -5, from is 10 and to is 7.
    if (from > to)
        return std::hypot(x - std::clamp(x, X0, X1), y - F(std::clamp(x, X0, X1)));
    auto dist = [&](double t) { return std::hypot(x - t, y - F(t)); };
    double bestT = from, best = dist(from);
    for (double t = from; t <= to; t += 0.05)
        if (const double d = dist(t); d < best) {
            best = d;
            bestT = t;
        }
    // Steps of 0.05 seldom land exactly on the window's end, so it is tried by itself.
    if (const double d = dist(to); d < best) {
        best = d;
        bestT = to;
    }
    // One coarse step to each side of the best sample, cut to the window so that no point off the
    // drawn piece counts.
    const double a = std::max(from, bestT - 0.05), b = std::min(to, bestT + 0.05);
    for (double t = a; t <= b; t += 0.0005)
        best = std::min(best, dist(t));
    return best;
}

namespace {

void PaintAxes(QPainter& painter, const TLineChartStyle& style) {
    // Off the pixel grid on purpose: their grey fringes fall in a bluish range.
    const double midX = style.Width * 0.5 + 0.3, midY = style.Height * 0.5 + 0.6;
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawLine(QPointF(10, midY), QPointF(style.Width - 10, midY));
    painter.drawLine(QPointF(midX, 10), QPointF(midX, style.Height - 10));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = -4; i <= 4; ++i) {
        if (i == 0)
            continue;
        // At a width of 400 the ticks are 45 pixels apart, the last one 180 from the crossing,
        // which leaves room for its number.
        const double x = midX + i * (style.Width - 40) / 8.0;
        const double y = midY + i * (style.Height - 40) / 8.0;
        painter.setPen(QPen(Qt::black, 1.0));
        painter.drawLine(QPointF(x, midY - 3), QPointF(x, midY + 3));
        painter.drawLine(QPointF(midX - 3, y), QPointF(midX + 3, y));
        painter.setPen(QPen(QColor(90, 90, 90), 1.0));
        painter.drawText(QPointF(x - 6, midY + 15), QString::number(i * 10));
        // Painter y grows downwards, so the sign is turned: i = -4 is the top tick and reads 2.
        painter.drawText(QPointF(midX + 5, y + 4), QString::number(-i * 0.5));
    }
}

} // namespace

QImage PaintLineChart(const TLineChartCurve& curve, const TLineChartStyle& style) {
    QImage image(style.Width, style.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The axes go first so that the curve covers them where they cross.
    if (style.LabelledAxes)
        PaintAxes(painter, style);
    QPainterPath path(QPointF(curve.X0, curve.F(curve.X0)));
    for (double x = curve.X0 + 0.5; x < curve.X1; x += 0.5)
        path.lineTo(x, curve.F(x));
    // The loop stops short of X1; this adds the exact end, where DistanceTo also ends the curve.
    path.lineTo(curve.X1, curve.F(curve.X1));
    // Flat caps add no ink beyond X0 and X1, which would lie off the curve that DistanceTo
    // measures.
    painter.setPen(QPen(style.Colour, style.PenWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.end();
    return image;
}
