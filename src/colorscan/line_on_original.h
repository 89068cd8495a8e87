// Line centres weighed on the original picture's pixels rather than its stretched copy.
#pragma once

#include "colorscan/line_here.h"
#include "colorscan/pixel_facts.h"
#include "colorscan/stretch.h"

#include <cstdint>
#include <optional>
#include <vector>

// The lines through hits of the stretched picture, centred on the original's
// pixels (the part alone) and carried back into the picture's coordinates.
class TLinesOnOriginal {
public:
    // Part: the original's part alone (TOriginalPixels::PartOnly), whose
    // colours are the stretched picture's.
    TLinesOnOriginal(const TOriginalPixels& part, TLineColours& colours);

    // The line through hit (hx, hy) of picture. Whether it is a line at all
    // is told where it is drawn thinner: on the stretched picture when the
    // stretch shrinks the original, as without the original; on the original
    // when it grows it (a pen grown three times is as wide as the square a
    // line is told in), at the pixel the hit took. The cross-section through
    // the place found there gives the centre, with room for how far off the
    // stretched picture's grid may have left that place.
    TLineHere LineAt(TLineCanvas& picture, std::int32_t hx, std::int32_t hy);

private:
    bool CentreAcross(TVec& anchor, TVec along, double width, double slack);

    // A pixel of a cross-section: how far across the line it lies from where
    // the section was read, and its weight with the tent's.
    struct TCrossPixel {
        double D;
        double W;
    };
    struct TSpan {
        std::int32_t Y, First, Count;
    };

    TPixelView original_;
    TStretch stretch_;
    TLineColours& colours_;
    std::optional<TLineCanvas> originalCanvas_; // where lines are told on the original
    // What reading a cross-section needs, kept from one to the next.
    std::vector<TSpan> spans_;
    std::vector<TCrossPixel> section_;
};
