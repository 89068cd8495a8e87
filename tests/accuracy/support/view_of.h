// A picture painted by a test, lent to the core as a pixel view.
#pragma once

#include "colorscan/pixel_view.h"

#include <QImage>

// The image must be Format_RGB32 or ARGB32 and outlive the view.
inline TPixelView ViewOf(const QImage& image) {
    return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
}
