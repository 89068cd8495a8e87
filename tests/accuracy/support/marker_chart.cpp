// Charts of filled circular markers, painted antialiased, with their truth.
#include "marker_chart.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// Where the axes cross, and the boxes of their numbers and of the title:
// no marker comes within a few pixels of them.
struct TDecor {
    double AxisX, AxisY;
    std::vector<QRectF> Boxes;
};

TDecor DecorOf(const TMarkerChartStyle& style) {
    // The fractions keep the axes off the pixel grid: 480 x 360 puts the crossing at (144.3,
    // 216.6).
    TDecor d{std::floor(style.Width * 0.3) + 0.3, std::floor(style.Height * 0.6) + 0.6, {}};
    for (int i = -3; i <= 3; ++i) {
        if (i == 0)
            continue;
        const double x = d.AxisX + i * style.Width / 8.0;
        const double y = d.AxisY + i * style.Height / 8.0;
        // These boxes must follow the text positions in PaintDecor: the number drawn there at (x -
        // 6, AxisY + 15) has to fall inside. Moving one without the other lets markers run into
        // the numbers.
        d.Boxes.emplace_back(x - 8, d.AxisY + 4, 30, 14);
        d.Boxes.emplace_back(d.AxisX + 4, y - 8, 30, 14);
    }
    d.Boxes.emplace_back(style.Width * 0.5 - 60, 4, 160, 18);
    return d;
}

void PaintDecor(QPainter& painter, const TMarkerChartStyle& style, const TDecor& d) {
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawLine(QPointF(4, d.AxisY), QPointF(style.Width - 4, d.AxisY));
    // Starts at 24, below the title's box, which ends at 22.
    painter.drawLine(QPointF(d.AxisX, 24), QPointF(d.AxisX, style.Height - 4));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = -3; i <= 3; ++i) {
        if (i == 0)
            continue;
        const double x = d.AxisX + i * style.Width / 8.0;
        const double y = d.AxisY + i * style.Height / 8.0;
        painter.setPen(QPen(Qt::black, 1.0));
        painter.drawLine(QPointF(x, d.AxisY - 3), QPointF(x, d.AxisY + 3));
        painter.drawLine(QPointF(d.AxisX - 3, y), QPointF(d.AxisX + 3, y));
        painter.setPen(QPen(QColor(90, 90, 90), 1.0));
        painter.drawText(QPointF(x - 6, d.AxisY + 15), QString::number(i * 10));
        painter.drawText(QPointF(d.AxisX + 5, y + 4), QString::number(-i * 0.5));
    }
    painter.setPen(QPen(Qt::black, 1.0));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(QPointF(style.Width * 0.5 - 56, 18), "Massa por volume");
}

bool ClearOf(const TDecor& d, double x, double y, double reach) {
    // The axes count as endless lines here. Their ticks need no test of their own: they stand out
    // 3 pixels, within the 4 pixel margin the caller puts into reach.
    if (std::abs(x - d.AxisX) < reach || std::abs(y - d.AxisY) < reach)
        return false;
    return std::none_of(d.Boxes.begin(), d.Boxes.end(), [&](const QRectF& box) {
        return box.adjusted(-reach, -reach, reach, reach).contains(x, y);
    });
}

} // namespace

TMarkerChart PaintMarkerChart(const TMarkerChartStyle& style) {
    const TDecor decor = DecorOf(style);
    const double r = style.Radius;
    // Room for a pair at any angle: with r = 5 the cell is 30 wide and a pair reaches 10 pixels
    // from its middle, 11.25 with the jitter, so discs of neighbouring cells stay at least 7.5
    // apart.
    const double cell = 4.0 * r + 10.0;
    std::mt19937 rng(style.Seed);
    std::uniform_real_distribution<double> jitter(-0.25 * r, 0.25 * r);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * std::numbers::pi);
    std::uniform_int_distribution<int> kind(0, 5);

    // Painter coordinates here; the truth moves by half a pixel at the end.
    std::vector<TMarkerTruth> centres;
    for (double gy = cell * 0.5 + 20.0; gy + cell * 0.5 < style.Height; gy += cell)
        for (double gx = cell * 0.5; gx + cell * 0.5 < style.Width; gx += cell) {
            // All four random draws come before the cell can be skipped, so a rejected cell does
            // not shift the sequence for those after it. Changing their order changes the chart a
            // seed gives.
            const double x = gx + jitter(rng), y = gy + jitter(rng);
            const int k = kind(rng);
            const double a = angle(rng);
            // One in three cells holds a pair: just touching, or overlapping
            // by 0.6 pixel, centred on the cell.
            const double d = k == 0 ? 2.0 * r : k == 1 ? 2.0 * r - 0.6 : 0.0;
            // Half the separation along the random angle. For a single marker d is 0, so both
            // offsets vanish and the first push below is the cell's own jittered centre.
            const double dx = 0.5 * d * std::cos(a), dy = 0.5 * d * std::sin(a);
            // The reach covers the whole pair from its middle: with r = 5, touching discs need 5 +
            // 5 + 4 = 14 pixels and a single one 9.
            if (!ClearOf(decor, x, y, 0.5 * d + r + 4.0))
                continue;
            centres.push_back({x - dx, y - dy});
            if (d > 0.0)
                centres.push_back({x + dx, y + dy});
        }

    TMarkerChart chart{QImage(style.Width, style.Height, QImage::Format_RGB32), {}};
    chart.Picture.fill(Qt::white);
    QPainter painter(&chart.Picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintDecor(painter, style, decor);
    // Without an outline the disc's radius is exactly r; a pen would widen it by half its width
    // and make touching pairs overlap.
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.Colour);
    for (const TMarkerTruth& c : centres) {
        painter.drawEllipse(QPointF(c.X, c.Y), r, r);
        // Only the stored truth moves, not the painting: a disc painted at (30.5, 40.5) is
        // recorded as (30, 40).
        chart.Markers.push_back({c.X - 0.5, c.Y - 0.5});
    }
    return chart;
}
