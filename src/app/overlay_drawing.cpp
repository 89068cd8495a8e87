// Drawing on the layers by the picture area's pixel rules: lines, markers, frames, the overlay.
#include "app/overlay_drawing.h"

#include "app/layer.h"
#include "calib/number_text.h"
#include "raster/pixel_buffer.h"
#include "raster/thin_line.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace {

using Coord = std::int64_t; // wide enough for X +- 3 x size of any TPoint

// ---- one-pixel lines --------------------------------------------------------

// The layer's bitmap as the core's pixel buffer, drawn on in place.
TPixelBuffer BufferOf(QImage& image) {
    return TPixelBuffer{image.bits(), image.width(), image.height(),
                        static_cast<std::ptrdiff_t>(image.bytesPerLine())};
}

// ---- wider pens -------------------------------------------------------------

QPen WidePen(QRgb rgb, int width, bool dashed) {
    return QPen(QColor::fromRgb(rgb), width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

void PreparePainter(QPainter& painter, QRgb rgb, int width, bool dashed) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(WidePen(rgb, width, dashed));
}

// Draws with the painter's wide pen. The rasteriser works in fixed point and
// fails on coordinates far outside the picture, so such a line is cut to the
// bitmap grown by more than half the pen width first: every pixel within half
// a pen width of the line lies nearer to the kept piece than to the cut ends,
// so the pixels inside the bitmap stay the same.
void DrawWideLine(QPainter& painter, QSize size, int width, Coord x0, Coord y0, Coord x1,
                  Coord y1) {
    const Coord margin = width + 2;
    const Coord left = -margin, top = -margin;
    const Coord right = size.width() + margin, bottom = size.height() + margin;
    auto inside = [&](Coord x, Coord y) {
        return x >= left && x <= right && y >= top && y <= bottom;
    };
    if (inside(x0, y0) && inside(x1, y1)) {
        painter.drawLine(QPoint(int(x0), int(y0)), QPoint(int(x1), int(y1)));
        return;
    }
    QPointF a{double(x0), double(y0)};
    QPointF b{double(x1), double(y1)};
    if (ClipSegment(
            a, b,
            QRectF(QPointF(double(left), double(top)), QPointF(double(right), double(bottom)))))
        painter.drawLine(QLineF(a, b));
}

// One line by the pixel rules, on a bitmap that may be null.
void StrokeLine(QImage& image, Coord x0, Coord y0, Coord x1, Coord y1, QRgb rgb, int width,
                bool dashed) {
    if (image.isNull())
        return;
    if (width <= 1) {
        DrawThinLine(BufferOf(image), x0, y0, x1, y1, rgb, dashed);
        return;
    }
    QPainter painter(&image);
    PreparePainter(painter, rgb, width, dashed);
    DrawWideLine(painter, image.size(), width, x0, y0, x1, y1);
}

void StrokeMarker(QImage& image, Coord x, Coord y, QRgb rgb, int width, int size, bool dashed) {
    const Coord arm = 3 * Coord(size);
    StrokeLine(image, x - arm, y, x + arm, y, rgb, width, dashed);
    StrokeLine(image, x, y - arm, x, y + arm, rgb, width, dashed);
}

// ---- markers in bulk --------------------------------------------------------

// The pixels of one marker, as runs of a row relative to the marker's centre.
// Drawn once with the very routine DrawMarker uses, then copied to every
// point: moving a shape by whole pixels moves its pixels with it.
class TMarkerStamp {
public:
    TMarkerStamp(int width, int size) : reach_(3 * size + width + 2) {
        const int reach = reach_;
        const int side = 2 * reach + 1;
        QImage scratch(side, side, QImage::Format_RGB32);
        scratch.fill(QRgb(0xFFFFFFFF));
        StrokeMarker(scratch, reach, reach, QRgb(0xFF000000), width, size, false);
        for (int row = 0; row < side; ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(row));
            int col = 0;
            while (col < side) {
                if (line[col] != QRgb(0xFF000000)) {
                    ++col;
                    continue;
                }
                const int start = col;
                while (col < side && line[col] == QRgb(0xFF000000))
                    ++col;
                runs_.push_back({row - reach, start - reach, col - start});
            }
        }
    }

    // How far a pixel of the marker lies from its centre, at most, either way.
    Coord Reach() const { return reach_; }

    // Rows Top up to Bottom (excluded) of a bitmap, the rest of it untouched.
    struct TBand {
        QRgb* Bits;
        qsizetype Stride; // in pixels
        Coord Width;
        Coord Top;
        Coord Bottom;
    };

    // The marker at (x, y), as far as it falls within band.
    void Stamp(const TBand& band, Coord x, Coord y, QRgb rgb) const {
        if (y + reach_ < band.Top || y - reach_ >= band.Bottom || x + reach_ < 0 ||
            x - reach_ >= band.Width)
            return;
        for (const TRun& run : runs_) {
            const Coord row = y + run.dy;
            if (row < band.Top || row >= band.Bottom)
                continue;
            const Coord from = std::max<Coord>(x + run.dx, 0);
            const Coord to = std::min<Coord>(x + run.dx + run.length, band.Width);
            if (from < to)
                std::fill(band.Bits + row * band.Stride + from, band.Bits + row * band.Stride + to,
                          rgb);
        }
    }

private:
    struct TRun {
        int dy;
        int dx;
        int length;
    };
    Coord reach_;
    std::vector<TRun> runs_;
};

void DrawAxisLine(TLayer& layer, const TAxisCalib& axis, const TOverlayScene& scene) {
    layer.PenColor = scene.ClrAxes;
    layer.PenWidth = scene.WidthAxes;
    StrokeLine(layer.Bitmap(), axis.Origin.X, axis.Origin.Y, axis.AxisPt.X, axis.AxisPt.Y,
               TColorToRgb(scene.ClrAxes), scene.WidthAxes, layer.PenDashed);
}

} // namespace

bool DrawsXAxis(TClickCondition c) {
    return c == ckcEixoY2 || c == ckcEscalaX || c == ckcEscalaY || c == ckcPontos;
}

bool DrawsYAxis(TClickCondition c) {
    return c == ckcEscalaX || c == ckcEscalaY || c == ckcPontos;
}

bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = start + QPointF(dx, dy) * t0;
    b = start + QPointF(dx, dy) * t1;
    return true;
}

void ClearImage(TLayer& layer, TColor color) {
    layer.FillColor = color;
    QImage& image = layer.Bitmap();
    if (!image.isNull())
        image.fill(TColorToRgb(color));
    layer.Changed();
}

void DrawLine(TPoint start, TPoint end, TLayer& layer, TColor color, std::uint8_t width) {
    layer.PenColor = color;
    layer.PenWidth = width;
    StrokeLine(layer.Bitmap(), start.X, start.Y, end.X, end.Y, TColorToRgb(color), width,
               layer.PenDashed);
    layer.Changed();
}

void DrawMarker(TPoint centre, TLayer& layer, TColor color, std::uint8_t width, std::uint8_t size) {
    layer.PenColor = color;
    layer.PenWidth = width;
    StrokeMarker(layer.Bitmap(), centre.X, centre.Y, TColorToRgb(color), width, size,
                 layer.PenDashed);
    layer.Changed();
}

void DrawReferenceMark(TLayer& layer, TPoint P, double value, const std::string& decimalSeparator,
                       TColor color) {
    constexpr int kRadius = 5;
    QPainter painter(&layer.Bitmap());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QPen(QColor::fromRgb(TColorToRgb(color)), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(P.X, P.Y), kRadius, kRadius);
    const QString text = QString::fromStdString(FormatGeneral(value, decimalSeparator));
    painter.drawText(QPoint(P.X + kRadius + 3, P.Y - kRadius - 3), text);
    layer.Changed();
}

void DrawFocusFrame(TLayer& layer, TRect r) {
    QImage& image = layer.Bitmap();
    const Coord left = std::min(r.Left, r.Right);
    const Coord right = std::max(r.Left, r.Right); // exclusive
    const Coord top = std::min(r.Top, r.Bottom);
    const Coord bottom = std::max(r.Top, r.Bottom); // exclusive
    if (image.isNull() || left == right || top == bottom)
        return;
    const Coord width = image.width();
    const Coord height = image.height();
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    // Every frame pixel is inverted exactly once, also where two sides meet or
    // coincide (a rectangle one pixel high or wide), so a second frame undoes
    // the first.
    auto invert = [&](Coord x, Coord y) {
        if (x >= 0 && x < width && y >= 0 && y < height && (x + y) % 2 == 0)
            bits[y * stride + x] ^= kFocusFrameXor;
    };
    auto row = [&](Coord y) {
        if (y < 0 || y >= height)
            return;
        const Coord to = std::min(right, width);
        for (Coord x = std::max<Coord>(left, 0); x < to; ++x)
            invert(x, y);
    };
    auto column = [&](Coord x, Coord fromY, Coord toY) {
        if (x < 0 || x >= width)
            return;
        const Coord to = std::min(toY, height);
        for (Coord y = std::max<Coord>(fromY, 0); y < to; ++y)
            invert(x, y);
    };
    row(top);
    if (bottom - 1 > top)
        row(bottom - 1);
    column(left, top + 1, bottom - 1);
    if (right - 1 > left)
        column(right - 1, top + 1, bottom - 1);
    layer.Changed();
}

namespace {

// A marker on each of points, in colour; the pen is left as the last
// marker drew it.
void DrawMarkers(TLayer& layer, const TPointList* points, TColor colour,
                 const TOverlayScene& scene) {
    if (!points || points->Count() == 0)
        return;
    layer.PenColor = colour;
    layer.PenWidth = scene.WidthPts;
    QImage& image = layer.Bitmap();
    const QRgb rgb = TColorToRgb(colour);
    if (image.isNull())
        return;
    if (layer.PenDashed) {
        // A dashed pen restarts its pattern on every stroke: no stamp.
        for (const TPointClass& point : *points) {
            const TPoint p = point.TPoint();
            StrokeMarker(image, p.X, p.Y, rgb, scene.WidthPts, scene.SizePts, true);
        }
        return;
    }
    const TMarkerStamp stamp(scene.WidthPts, scene.SizePts);
    const TMarkerStamp::TBand whole{reinterpret_cast<QRgb*>(image.bits()),
                                    image.bytesPerLine() / qsizetype(sizeof(QRgb)), image.width(),
                                    0, image.height()};
    // Many markers are stamped band of rows by band, each band small enough
    // to stay in the cache while its markers are stamped, the bands shared
    // among the cores.
    constexpr std::int32_t kMarkersPerCore = 20000;
    const int cores = static_cast<int>(std::min<std::int64_t>(
        std::max(1u, std::thread::hardware_concurrency()), points->Count() / kMarkersPerCore));
    if (cores < 1) {
        for (const TPointClass& point : *points) {
            const TPoint p = point.TPoint();
            stamp.Stamp(whole, p.X, p.Y, rgb);
        }
        return;
    }
    // Each band gets the markers that reach into it, in their order; every
    // marker is of the one colour, so the pixels end as one stamping after
    // another would leave them.
    constexpr Coord kBandRows = 128;
    const Coord reach = stamp.Reach();
    std::vector<std::vector<TPoint>> inBand(
        std::size_t((whole.Bottom + kBandRows - 1) / kBandRows));
    for (const TPointClass& point : *points) {
        const TPoint p = point.TPoint();
        if (p.X + reach < 0 || p.X - reach >= whole.Width || p.Y + reach < 0 ||
            p.Y - reach >= whole.Bottom)
            continue;
        const Coord last = std::min<Coord>(p.Y + reach, whole.Bottom - 1) / kBandRows;
        for (Coord b = std::max<Coord>(p.Y - reach, 0) / kBandRows; b <= last; ++b)
            inBand[std::size_t(b)].push_back(p);
    }
    auto stampBands = [&](int core) {
        for (std::size_t b = std::size_t(core); b < inBand.size(); b += std::size_t(cores)) {
            TMarkerStamp::TBand band = whole;
            band.Top = Coord(b) * kBandRows;
            band.Bottom = std::min(band.Top + kBandRows, whole.Bottom);
            for (const TPoint& p : inBand[b])
                stamp.Stamp(band, p.X, p.Y, rgb);
        }
    };
    std::vector<std::thread> others;
    for (int core = 1; core < cores; ++core)
        others.emplace_back(stampBands, core);
    stampBands(0);
    for (std::thread& other : others)
        other.join();
}

} // namespace

void RedrawOverlay(TLayer& layer, const TOverlayScene& scene) {
    ClearImage(layer, kEmptyColor);
    if (DrawsXAxis(scene.ClickCond) && scene.AxisX)
        DrawAxisLine(layer, *scene.AxisX, scene);
    if (DrawsYAxis(scene.ClickCond) && scene.AxisY)
        DrawAxisLine(layer, *scene.AxisY, scene);

    for (const TOverlayPoints& other : scene.Others)
        DrawMarkers(layer, other.Points, other.Colour, scene);
    DrawMarkers(layer, scene.Points, scene.ClrPts, scene);
    layer.Changed();
}
