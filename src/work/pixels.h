// A picture's pixels as the work holds them: a read-only view kept alive by its owner.
#pragma once

#include "colorscan/pixel_view.h"

#include <memory>

// Shared between copies of a document. Whoever decoded the pixels keeps them
// alive through Owner (the window hands in its decoded image), so no pixel is
// copied to hand them over.
struct TPixels {
    std::shared_ptr<const void> Owner;
    TPixelView View;

    bool IsEmpty() const { return View.Bits == nullptr; }
};
