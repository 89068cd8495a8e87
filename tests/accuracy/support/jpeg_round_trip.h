// A painted chart saved as JPEG and read back, as a scanned or exported chart reaches the program.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

inline QImage RoundTripJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    QImage back;
    back.loadFromData(bytes, "JPEG");
    return back.convertToFormat(QImage::Format_RGB32);
}
