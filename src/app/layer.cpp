// A picture layer: its bitmap, its transparent showing and its mouse events.
#include "app/layer.h"

#include <cmath>

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr QRgb kEmptyRgb = TColorToRgb(kEmptyColor); // kEmptyColor as a layer pixel
constexpr QRgb kRgbMask = 0x00FFFFFF;

} // namespace

TLayer::TLayer(const QString& name, bool overlay, QWidget* parent)
    : QWidget(parent), overlay_(overlay) {
    setObjectName(name);
    // Moves without a button held must arrive too: the coordinate read-out
    // and the rubber lines follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    if (!overlay_)
        setAttribute(Qt::WA_OpaquePaintEvent);
    if (overlay)
        FillColor = kEmptyColor;
}

QImage& TLayer::Bitmap() {
    if (bitmap_.isNull() && !size().isEmpty()) {
        bitmap_ = QImage(size(), QImage::Format_RGB32);
        bitmap_.fill(overlay_ ? kEmptyRgb : QRgb(0xFFFFFFFF));
        shownStale_ = true;
    }
    return bitmap_;
}

TPixelView TLayer::View() const {
    return TPixelView{bitmap_.constBits(), bitmap_.width(), bitmap_.height(),
                      static_cast<std::ptrdiff_t>(bitmap_.bytesPerLine())};
}

void TLayer::Changed() {
    shownStale_ = true;
    update();
}

const QImage& TLayer::Shown() const {
    if (!overlay_)
        return bitmap_;
    if (shownStale_) {
        // Only the exact empty colour is see-through: black and every other
        // colour hide what lies below. Reading scan lines keeps this cheap
        // enough to redo after every drawing.
        if (shown_.size() != bitmap_.size())
            shown_ = QImage(bitmap_.size(), QImage::Format_ARGB32_Premultiplied);
        // The size read once: a call per pixel would cost more than the test.
        const int width = bitmap_.width(), height = bitmap_.height();
        for (int y = 0; y < height; ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(bitmap_.constScanLine(y));
            auto* target = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = source[x];
                target[x] = (pixel & kRgbMask) == (kEmptyRgb & kRgbMask) ? 0 : pixel | 0xFF000000;
            }
        }
        shownStale_ = false;
    }
    return shown_;
}

void TLayer::paintEvent(QPaintEvent* event) {
    const QImage& image = Shown();
    QPainter painter(this);
    if (image.isNull()) {
        // Nothing drawn yet: the picture layer is white, an overlay empty.
        if (!overlay_)
            painter.fillRect(event->rect(), Qt::white);
        return;
    }
    const QRect area = event->rect() & image.rect();
    painter.drawImage(area.topLeft(), image, area);
}

namespace {
// The layer pixel under a pointer position: with a fractional screen scale
// the position has a fraction, and the pixel is the one it lies in.
QPoint LayerPixel(QPointF position) {
    return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
}
} // namespace

void TLayer::mousePressEvent(QMouseEvent* event) {
    const QPoint p = LayerPixel(event->position());
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TLayer::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = LayerPixel(event->position());
    emit MouseMove(event->modifiers(), p.x(), p.y());
}

void TLayer::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = LayerPixel(event->position());
    emit MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TLayer::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit MouseEnter();
}
