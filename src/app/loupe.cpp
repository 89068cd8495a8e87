// The loupe: drawing the enlarged view around the pointer and keeping it clear of the pointer.
#include "app/loupe.h"

#include "app/overlay_drawing.h"
#include "colorscan/color.h"
#include "work/work_document.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Beyond the picture shown in the area: what the loupe shows there.
constexpr std::uint32_t kOutside = 0xFF808080u;
// The pointer coming this close to the loupe sends it to another corner, so
// that it is gone before the pointer reaches it.
constexpr int kNearMargin = 24;
// Between the loupe and the layer's edge.
constexpr int kInset = 4;
constexpr int kCaptionHeight = 16;
const QColor kCrossColor(0, 160, 255);
const QColor kFrameColor(64, 64, 64);

// For each loupe column (or row) the source pixel it shows, -1 outside the
// shown region. The pointer's pixel centre sits at the loupe's centre; each
// loupe pixel takes the source pixel under its own centre (nearest pixel).
void MapAxis(std::vector<int>& out, int pointer, int zoom, double scale, double offset, int first,
             int end) {
    out.resize(TLoupe::kSide);
    for (int u = 0; u < TLoupe::kSide; ++u) {
        const double layer = pointer + 0.5 + (u + 0.5 - TLoupe::kSide / 2.0) / zoom;
        const int s = static_cast<int>(std::floor(offset + layer * scale));
        out[u] = s >= first && s < end ? s : -1;
    }
}

} // namespace

TLoupe::TLoupe(TWorkDocument& doc, QWidget* layer, QWidget* parent)
    : QWidget(parent), doc_(doc), layer_(layer), image_(kSide, kSide, QImage::Format_RGB32) {
    setObjectName("loupe");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kSide, kSide);
    image_.fill(kOutside);
    hide();
    // The layer reports no leave of its own; without the pointer over the
    // picture there is nothing to enlarge.
    layer_->installEventFilter(this);
    // SHIFT may be let go anywhere in the window, the keyboard's focus on any
    // control: the loupe it showed goes with it.
    qApp->installEventFilter(this);
}

void TLoupe::SetAlways(bool always) {
    always_ = always;
    if (!always_)
        hide();
    else if (layer_->underMouse())
        ShowAt(doc_.MouseCoor(), false);
}

void TLoupe::SetZoom(int zoom) {
    zoom_ = zoom;
    if (isVisible()) {
        Render(last_);
        update();
    }
}

void TLoupe::ShowAt(TPoint P, bool shiftHeld) {
    if (!(shiftHeld || always_) || doc_.Picture().IsEmpty()) {
        hide();
        return;
    }
    last_ = P;
    const QRect place = PlaceFor(P);
    if (place.isEmpty()) {
        hide();
        return;
    }
    Render(P);
    if (geometry() != place)
        setGeometry(place);
    if (!isVisible()) {
        // The layers are stacked again when a picture area is prepared.
        raise();
        show();
    }
    update();
}

QRect TLoupe::PlaceFor(TPoint P) {
    const QRect area = layer_->geometry();
    const QPoint pointer = area.topLeft() + QPoint(P.X, P.Y);
    auto cornerRect = [&](int corner) {
        const int x = corner % 2 == 0 ? area.left() + kInset : area.right() - kInset - kSide + 1;
        const int y = corner / 2 == 0 ? area.top() + kInset : area.bottom() - kInset - kSide + 1;
        return QRect(x, y, kSide, kSide);
    };
    auto near = [&](int corner, int margin) {
        return cornerRect(corner).adjusted(-margin, -margin, margin, margin).contains(pointer);
    };
    if (!near(corner_, kNearMargin))
        return cornerRect(corner_);
    // The corner farthest from the pointer that it is not near, else any it
    // is not on.
    int best = -1;
    long long bestDistance = -1;
    for (int margin : {kNearMargin, 0}) {
        for (int corner = 0; corner < 4; ++corner) {
            if (near(corner, margin))
                continue;
            const QPoint d = cornerRect(corner).center() - pointer;
            const long long distance = 1LL * d.x() * d.x() + 1LL * d.y() * d.y();
            if (distance > bestDistance) {
                best = corner;
                bestDistance = distance;
            }
        }
        if (best >= 0)
            break;
    }
    if (best < 0)
        return {};
    corner_ = best;
    return cornerRect(best);
}

void TLoupe::Render(TPoint P) {
    FillPixels(P);
    DrawOverlay(P);
    DrawCaption(P);
}

void TLoupe::FillPixels(TPoint P) {
    const TPixelView& shown = doc_.Picture().View;
    const TPixelView& original = doc_.Original().View;
    const TRegion& region = doc_.Source().Region;
    const double regionW = (region.Right - region.Left) * original.Width;
    const double regionH = (region.Bottom - region.Top) * original.Height;
    // The original only where it holds more than the layers: elsewhere the
    // stretched picture is the better (and same) view.
    const bool fromOriginal =
        !doc_.Original().IsEmpty() && (regionW > shown.Width || regionH > shown.Height);
    const TPixelView& source = fromOriginal ? original : shown;
    if (fromOriginal) {
        const double left = region.Left * original.Width, top = region.Top * original.Height;
        MapAxis(columns_, P.X, zoom_, regionW / shown.Width, left,
                std::max(0, int(std::floor(left))),
                std::min(original.Width, int(std::ceil(left + regionW))));
        MapAxis(rows_, P.Y, zoom_, regionH / shown.Height, top, std::max(0, int(std::floor(top))),
                std::min(original.Height, int(std::ceil(top + regionH))));
    } else {
        MapAxis(columns_, P.X, zoom_, 1.0, 0.0, 0, shown.Width);
        MapAxis(rows_, P.Y, zoom_, 1.0, 0.0, 0, shown.Height);
    }
    centreKnown_ = columns_[kSide / 2] >= 0 && rows_[kSide / 2] >= 0;
    if (centreKnown_)
        centre_ = source.Pixel(columns_[kSide / 2], rows_[kSide / 2]);
    for (int v = 0; v < kSide; ++v) {
        auto* out = reinterpret_cast<std::uint32_t*>(image_.scanLine(v));
        const int row = rows_[v];
        if (row < 0) {
            std::fill(out, out + kSide, kOutside);
            continue;
        }
        const std::uint32_t* in = source.Line(row);
        for (int u = 0; u < kSide; ++u) {
            const int column = columns_[u];
            out[u] = column < 0 ? kOutside : in[column] | 0xFF000000u;
        }
    }
}

void TLoupe::DrawOverlay(TPoint P) {
    QPainter painter(&image_);
    const double c = kSide / 2.0;
    // A layer pixel's centre (X + 0.5) lands at the loupe's centre for the
    // pointer's pixel.
    auto toLoupe = [&](double x, double y) {
        return QPointF(c + (x - P.X) * zoom_, c + (y - P.Y) * zoom_);
    };
    const QRectF bounds(-2, -2, kSide + 4, kSide + 4);

    painter.setPen(QPen(QColor::fromRgb(TColorToRgb(doc_.ClrAxes())), 1));
    const TClickCondition cond = doc_.ClickCond();
    for (const TAxisCalib* axis : {DrawsXAxis(cond) ? &doc_.Calib().AxisX : nullptr,
                                   DrawsYAxis(cond) ? &doc_.Calib().AxisY : nullptr}) {
        if (!axis)
            continue;
        QPointF a = toLoupe(axis->Origin.X, axis->Origin.Y);
        QPointF b = toLoupe(axis->AxisPt.X, axis->AxisPt.Y);
        if (ClipSegment(a, b, bounds))
            painter.drawLine(a, b);
    }

    // Thin strokes, not the layer's wide ones enlarged, so that the pixels
    // under a marker stay visible.
    // Thin strokes, not the layer's wide ones enlarged, so that the pixels
    // under a marker stay visible.
    const double arm = std::max(4.0, 1.5 * doc_.SizePts() * zoom_);
    const double reach = c + arm;
    // A point is first judged on its unrounded position, one subtraction
    // each way, so that a hundred thousand points far away cost little.
    const double window = reach / zoom_ + 1.0;
    const auto drawCurve = [&](const TCurve& curve) {
        painter.setPen(QPen(QColor::fromRgb(TColorToRgb(curve.Colour)), 2));
        for (const TPointClass& point : curve.Points) {
            if (std::abs(point.X - P.X) > window || std::abs(point.Y - P.Y) > window)
                continue;
            const TPoint p = point.TPoint();
            const double dx = double(p.X - P.X) * zoom_, dy = double(p.Y - P.Y) * zoom_;
            if (std::abs(dx) > reach || std::abs(dy) > reach)
                continue;
            const QPointF m(c + dx, c + dy);
            painter.drawLine(m - QPointF(arm, 0), m + QPointF(arm, 0));
            painter.drawLine(m - QPointF(0, arm), m + QPointF(0, arm));
        }
    };
    // The active curve's markers on top, as on the picture.
    const std::vector<TCurve>& curves = doc_.Curves();
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (static_cast<std::int32_t>(i) != doc_.ActiveCurve())
            drawCurve(curves[i]);
    drawCurve(curves[static_cast<std::size_t>(doc_.ActiveCurve())]);

    // The gap leaves the pointer's own pixel and its neighbours uncovered.
    const double gap = zoom_ + 3.0;
    painter.setPen(QPen(kCrossColor, 1));
    painter.drawLine(QPointF(0, c), QPointF(c - gap, c));
    painter.drawLine(QPointF(c + gap, c), QPointF(kSide, c));
    painter.drawLine(QPointF(c, 0), QPointF(c, c - gap));
    painter.drawLine(QPointF(c, c + gap), QPointF(c, kSide));

    painter.setPen(QPen(kFrameColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, kSide - 1, kSide - 1);
}

void TLoupe::DrawCaption(TPoint P) {
    QString values = QStringLiteral("—");
    // Before the calibration is complete there are no values to read.
    if (doc_.ClickCond() >= ckcPontos) {
        try {
            // The values alone, in the read-out's own notation.
            const TWorkDocument::TReadOutValues read = doc_.ReadOutValues(P);
            values = QStringLiteral("X = %1 ; Y = %2")
                         .arg(QString::fromStdString(read.X), QString::fromStdString(read.Y));
        } catch (const std::exception&) {
            // The status bar reports the failure; the loupe just shows none.
        }
    }
    // The colour of the source pixel under the pointer, as FillPixels found it
    // before anything was drawn over it.
    QString colour = QStringLiteral("RGB —");
    if (centreKnown_)
        colour = QStringLiteral("RGB %1, %2, %3")
                     .arg(qRed(centre_))
                     .arg(qGreen(centre_))
                     .arg(qBlue(centre_));
    caption_ = values + QStringLiteral("   ") + colour;

    QPainter painter(&image_);
    const QRect band(1, kSide - 1 - kCaptionHeight, kSide - 2, kCaptionHeight);
    painter.fillRect(band, QColor(0, 0, 0, 170));
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(band.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
}

void TLoupe::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

bool TLoupe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == layer_ && event->type() == QEvent::Leave)
        hide();
    if (event->type() == QEvent::KeyRelease && !always_ && isVisible() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
        hide();
    return QWidget::eventFilter(watched, event);
}
