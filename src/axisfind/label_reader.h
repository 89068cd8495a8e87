// What reads the printed value of a tick: text recognition, or a script in tests.
#pragma once

#include "calib/point.h"
#include "colorscan/pixel_view.h"

#include <string>

struct TLabelText {
    std::string Text;        // as read, e.g. "-2.5", "1e3", "0,25"; empty when nothing
    double Confidence = 0.0; // 0 to 100
};

class TLabelReader {
public:
    virtual ~TLabelReader() = default;
    // The text printed in box (normalised, inside the picture).
    virtual TLabelText Read(const TPixelView& picture, TRect box) = 0;
};
