// The big photo the picture benchmarks open, made at run time.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

// Writes a 6000 x 4000 photo-like JPEG to path (gradients and a few thick
// curves, so that it compresses like a photo) and returns path.
inline QString MakePhoto(const QString& path) {
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x * 255 / 6000, y * 255 / 4000, (x + y) % 256);
    }
    QPainter p(&image);
    p.setPen(QPen(Qt::blue, 9));
    for (int i = 0; i < 6; ++i)
        p.drawLine(0, 500 * i + 300, 6000, 3500 - 400 * i);
    p.end();
    image.save(path, "JPEG", 90);
    return path;
}
