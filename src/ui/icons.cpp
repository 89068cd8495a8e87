// The program's pictures: icon, tab icons, the table window's button pictures.
#include "ui/icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Draws every picture in code with QPainter, so no image files are loaded. Each picture starts on
// a canvas cleared to transparent, since a new QPixmap has undefined content, and is built from
// back to front: later shapes cover earlier ones. The chart is drawn on a 64-unit grid and scaled
// to each icon size, while the tab and button pictures use fixed pixel coordinates. QPixmap needs
// a running QGuiApplication, so these functions must not be called before one exists.
QPixmap Canvas(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The arm is half the cross's width: arm 5 around x = 7 runs from 2 to 12. The caller's pen gives
// colour and thickness.
void Cross(QPainter& p, QPointF c, qreal arm) {
    p.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

// A chart: white sheet, two black axes, a blue curve and green crosses on it.
QPixmap ChartPicture(int side) {
    QPixmap pixmap = Canvas(side, side);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in 64ths of the side, pen widths included: at side 16 the
    // factor is 0.25 and a 2.5 pen is 0.625 pixels wide.
    p.scale(side / 64.0, side / 64.0);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 5, 5);
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 52), QPointF(56, 52)); // X axis
    p.drawLine(QPointF(12, 52), QPointF(12, 8));  // Y axis
    QPainterPath curve(QPointF(14, 48));
    curve.cubicTo(QPointF(26, 46), QPointF(34, 14), QPointF(54, 12));
    p.setPen(QPen(QColor(30, 80, 200), 2.5));
    // The sheet's white brush is still set, and drawPath would fill the open curve as if a
    // straight line closed it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(QPen(QColor(0, 150, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    // For this single cubic the percentage is the Bezier parameter, not a share of the length: 0.5
    // gives (31, 30). Taking the points from the path keeps the crosses on the curve if its shape
    // changes.
    for (qreal t : {0.2, 0.5, 0.8})
        Cross(p, curve.pointAtPercent(t), 5);
    return pixmap;
}

// Each call has a new painter, so a paint function must set its own pen and brush. It has 20 by 25
// pixels to draw in.
QPixmap TabPicture(void (*paint)(QPainter&)) {
    QPixmap pixmap = Canvas(20, 25);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return pixmap;
}

void PaintAxes(QPainter& p) {
    p.setPen(QPen(QColor(200, 0, 0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 21), QPointF(18, 21));
    p.drawLine(QPointF(4, 21), QPointF(4, 4));
    // The ticks reach 1.5 to either side of the axes, which meet at (4, 21); a moved axis needs
    // its ticks moved too.
    p.setPen(QPen(Qt::black, 1));
    for (qreal x : {8.0, 12.0, 16.0})
        p.drawLine(QPointF(x, 19.5), QPointF(x, 22.5));
    for (qreal y : {8.0, 12.0, 16.0})
        p.drawLine(QPointF(2.5, y), QPointF(5.5, y));
}

void PaintClick(QPainter& p) {
    // A pointer arrow above a green marker cross: points placed by clicking.
    p.setPen(QPen(QColor(0, 150, 0), 2, Qt::SolidLine, Qt::RoundCap));
    Cross(p, QPointF(7, 18), 5);
    QPainterPath arrow(QPointF(10, 4));
    arrow.lineTo(10, 17);
    arrow.lineTo(13, 14);
    arrow.lineTo(15.5, 19);
    arrow.lineTo(17.5, 18);
    arrow.lineTo(15, 13);
    arrow.lineTo(19, 13);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

void PaintColorScan(QPainter& p) {
    // A colour gradient under a magnifier: points found by colour.
    QLinearGradient gradient(QPointF(1, 0), QPointF(19, 0));
    gradient.setColorAt(0, QColor(0x07, 0x00, 0x64));
    gradient.setColorAt(1, QColor(0xB8, 0xB0, 0xFF));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRect(QRectF(1, 18, 18, 6));
    p.setPen(QPen(Qt::black, 1.5));
    // The alpha of 200 lets a little of the tab's own background through the lens.
    p.setBrush(QColor(220, 235, 255, 200));
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    // The handle starts about 5.7 from the lens centre (8, 8), just outside its radius of 5.5.
    p.drawLine(QPointF(12, 12), QPointF(17, 16));
}

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int side : {16, 32, 48, 64, 128})
        icon.addPixmap(ChartPicture(side));
    return icon;
}

QIcon AxisTabIcon() {
    return QIcon(TabPicture(PaintAxes));
}
QIcon ManualPointsTabIcon() {
    return QIcon(TabPicture(PaintClick));
}
QIcon AutoPointsTabIcon() {
    return QIcon(TabPicture(PaintColorScan));
}

QPixmap CopyPicture() {
    QPixmap pixmap = Canvas(52, 52);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    auto sheet = [&](QRectF r) {
        // Pen and brush are set on each call because the text lines leave their thinner grey pen
        // behind.
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        // The first sheet runs from y = 4 to 36, giving lines at 11, 16, 21, 26 and 31; 36 fails
        // the test, so the bottom margin stays free.
        for (qreal y = r.top() + 7; y < r.bottom() - 4; y += 5)
            p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
    };
    sheet(QRectF(6, 4, 26, 32));
    // Drawn second, its white fill hides the overlapped corner of the first sheet.
    sheet(QRectF(20, 16, 26, 32));
    return pixmap;
}

QPixmap DiskettePicture() {
    QPixmap pixmap = Canvas(52, 52);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body(QPointF(6, 6));
    body.lineTo(40, 6);
    body.lineTo(46, 12);
    body.lineTo(46, 46);
    body.lineTo(6, 46);
    body.closeSubpath();
    p.setPen(QPen(QColor(20, 30, 60), 1.5));
    p.setBrush(QColor(40, 70, 150));
    p.drawPath(body);
    p.setBrush(QColor(200, 205, 215)); // metal shutter
    p.drawRect(QRectF(15, 6, 20, 13));
    // The body's own blue makes this rectangle look like a hole in the shutter.
    p.setBrush(QColor(40, 70, 150));
    p.drawRect(QRectF(28, 8.5, 4, 8));
    p.setBrush(Qt::white); // label
    p.drawRect(QRectF(11, 26, 30, 20));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (qreal y : {31.0, 36.0, 41.0})
        p.drawLine(QPointF(14, y), QPointF(38, y));
    return pixmap;
}
