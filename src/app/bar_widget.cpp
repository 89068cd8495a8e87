// The gradient bar of the colour range, painted column by column.
#include "app/bar_widget.h"

#include <QPaintEvent>
#include <QPainter>

// Keeps the bar in an image of the widget's own fixed size: FillColumn only changes the image, and
// painting copies the exposed part to the screen.
TBarWidget::TBarWidget(int width, int height, QWidget* parent)
    : QWidget(parent), bitmap_(width, height, QImage::Format_RGB32) {
    setFixedSize(width, height);
    // Qt then doesn't clear the background first, so paintEvent has to cover its whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    bitmap_.fill(Qt::white);
}

void TBarWidget::FillColumn(std::int32_t x, TColor c) {
    if (x < 0 || x >= bitmap_.width())
        return;
    const QRgb rgb = TColorToRgb(c);
    for (int y = 0; y < bitmap_.height(); ++y)
        reinterpret_cast<QRgb*>(bitmap_.scanLine(y))[x] = rgb;
}

void TBarWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), bitmap_, event->rect());
}
