// The picture as decoded beside its stretched copy: where a place of one lies on the other.
#pragma once

#include "calib/point.h"
#include "colorscan/pixel_view.h"

#include <cstddef>
#include <cstdint>

// How the part of the original shown in the picture area was stretched onto
// it: Part's pixels [Left, Right) x [Top, Bottom) of the original onto the
// area's AreaWidth x AreaHeight, each axis by its own factor. Places are in
// pixel-index coordinates on both sides, as points are held: x = i is the
// centre of pixel i, which covers [i - 0.5, i + 0.5). The nearest-pixel
// stretch takes for area pixel u the original pixel under the centre of u,
// so these are the exact inverse of each other and of the stretch.
struct TStretch {
    TRect Part;
    std::int32_t AreaWidth = 0;
    std::int32_t AreaHeight = 0;

    std::int32_t PartWidth() const { return Part.Right - Part.Left; }
    std::int32_t PartHeight() const { return Part.Bottom - Part.Top; }
    // Original pixels per area pixel.
    double ScaleX() const { return static_cast<double>(PartWidth()) / AreaWidth; }
    double ScaleY() const { return static_cast<double>(PartHeight()) / AreaHeight; }

    double ToAreaX(double x) const { return (x + 0.5 - Part.Left) * AreaWidth / PartWidth() - 0.5; }
    double ToAreaY(double y) const {
        return (y + 0.5 - Part.Top) * AreaHeight / PartHeight() - 0.5;
    }
    double ToOriginalX(double u) const {
        return (u + 0.5) * PartWidth() / AreaWidth + Part.Left - 0.5;
    }
    double ToOriginalY(double v) const {
        return (v + 0.5) * PartHeight() / AreaHeight + Part.Top - 0.5;
    }
    // The original pixel the stretch took for area pixel (u, v): the one
    // under its centre.
    std::int32_t TakenX(std::int32_t u) const {
        return Part.Left + static_cast<std::int32_t>((2 * std::int64_t{u} + 1) * PartWidth() /
                                                     (2 * std::int64_t{AreaWidth}));
    }
    std::int32_t TakenY(std::int32_t v) const {
        return Part.Top + static_cast<std::int32_t>((2 * std::int64_t{v} + 1) * PartHeight() /
                                                    (2 * std::int64_t{AreaHeight}));
    }
};

// The original's pixels, for centres finer than the stretched picture's.
struct TOriginalPixels {
    TPixelView View; // none: the stretched picture is all there is
    TStretch Stretch;

    // Whether the original holds more than its stretched copy: it is there,
    // the part lies within it, and the part is not of the area's size (a PDF
    // page rendered at the area's size, a paste as big as the area: a
    // centre found on it is the one found on the copy).
    bool AddsDetail() const {
        const TRect& p = Stretch.Part;
        return View.Bits != nullptr && Stretch.AreaWidth > 0 && Stretch.AreaHeight > 0 &&
               p.Left >= 0 && p.Top >= 0 && p.Left < p.Right && p.Top < p.Bottom &&
               p.Right <= View.Width && p.Bottom <= View.Height &&
               (Stretch.PartWidth() != Stretch.AreaWidth ||
                Stretch.PartHeight() != Stretch.AreaHeight);
    }

    // The part alone, as a picture of its own (what lies beyond it is not
    // shown in the area, so nothing there may weigh): places on it are the
    // original's less the part's corner. Only where AddsDetail.
    TOriginalPixels PartOnly() const {
        const TRect& p = Stretch.Part;
        const TPixelView part{View.Bits + p.Top * View.BytesPerLine +
                                  p.Left * static_cast<std::ptrdiff_t>(sizeof(std::uint32_t)),
                              Stretch.PartWidth(), Stretch.PartHeight(), View.BytesPerLine};
        return {part,
                {{0, 0, Stretch.PartWidth(), Stretch.PartHeight()},
                 Stretch.AreaWidth,
                 Stretch.AreaHeight}};
    }
};
