// A picture's pixels as the work holds them: a read-only view kept alive by its owner.
#pragma once

#include "colorscan/pixel_view.h"

#include <functional>
#include <memory>
#include <utility>

// Shared between copies of a document. Whoever decoded the pixels keeps them
// alive through Owner (the window hands in its decoded image), so no pixel is
// copied to hand them over.
struct TPixels {
    std::shared_ptr<const void> Owner;
    TPixelView View;

    bool IsEmpty() const { return View.Bits == nullptr; }
};

// The picture at its own resolution as the work keeps it. Its pixels are held
// where they show more than the picture area does (a picture bigger than the
// area, which crops, the loupe and the colour scan read) or cost nothing (the
// picture itself, of the area's size, and a PDF page rendered for the area);
// otherwise the stretched picture and the source bytes are kept, and Remake
// decodes the original again for the step that weighs on it.
struct TOriginal : TPixels {
    std::function<TPixels()> Remake;

    TOriginal() = default;
    TOriginal(TPixels held) : TPixels(std::move(held)) {}
    explicit TOriginal(std::function<TPixels()> remake) : Remake(std::move(remake)) {}

    // The pixels, held or made again now (and not kept).
    TPixels Pixels() const {
        if (IsEmpty() && Remake)
            return Remake();
        return *this;
    }
};
