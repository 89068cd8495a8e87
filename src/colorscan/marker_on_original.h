// Marker centres weighed on the original picture's pixels under each blob of the stretched one.
#pragma once

#include "calib/point.h"
#include "colorscan/colour_memo.h"
#include "colorscan/colour_weight.h"
#include "colorscan/marker_split.h"
#include "colorscan/pixel_view.h"
#include "colorscan/stretch.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The blob labels of the stretched picture's cells as FindMarkerCentres keeps
// them: the clip's cells with a frame of one around them.
struct TLabelGrid {
    const std::vector<std::int32_t>& Labels;
    std::ptrdiff_t Stride;
    std::int32_t Left, Top, Right, Bottom; // the clip, inclusive

    std::int32_t At(std::int32_t x, std::int32_t y) const {
        return Labels[static_cast<std::size_t>((y - Top + 1) * Stride + (x - Left + 1))];
    }
};

// Area cell u covers the original's [L + u * P / A, L + (u + 1) * P / A)
// along an axis (P the part's pixels from L, A the area's): the cells over
// original pixel i run from floor((i - L) * A / P) to
// ceil((i + 1 - L) * A / P) - 1, and the pixels under cells c0..c1 from
// L + floor(c0 * P / A) to L + ceil((c1 + 1) * P / A) - 1.
struct TStretchAxis {
    std::int64_t Offset, Part, Area;

    std::int64_t FirstPixel(std::int64_t c) const { return Offset + c * Part / Area; }
    std::int64_t LastPixel(std::int64_t c) const { return Offset + ((c + 1) * Part - 1) / Area; }
    std::int64_t FirstCell(std::int64_t i) const { return (i - Offset) * Area / Part; }
    std::int64_t LastCell(std::int64_t i) const { return ((i + 1 - Offset) * Area - 1) / Part; }
};

// The blobs' samples on the original's pixels.
class TOriginalSampler {
public:
    TOriginalSampler(const TPixelView& original, const TStretch& stretch,
                     const TColourWeight& weight, const TLabelGrid& grid)
        : original_(original), weight_(weight),
          grid_(grid), ax_{stretch.Part.Left, stretch.PartWidth(), stretch.AreaWidth},
          ay_{stretch.Part.Top, stretch.PartHeight(), stretch.AreaHeight}, part_(stretch.Part),
          background_(weight.Background()) {}

    // The samples of blob id (its box of cells, inclusive): every pixel of
    // the original under a cell of the blob or of its rim (a cell with a
    // pixel of the blob among its eight neighbours or itself), shared in
    // equal parts with the other blobs whose rim it lies under, as the
    // cells' rims are shared. Each weighs by its colour, in range too: on the
    // original a marker's edge is drawn finely enough that a pixel in range
    // may still be mostly paper, and weighing it 1 would pull the centre
    // toward it. Positions in the original's pixel coordinates.
    void Samples(std::int32_t id, TRect box, std::vector<TSample>& out);

private:
    // Per cell of cx0..cx1 x cy0..cy1: 0 when blob id is not around it, else
    // how many blobs are.
    void MarkSharers(std::int32_t id, std::int32_t cx0, std::int32_t cy0, std::int32_t cx1,
                     std::int32_t cy1);

    // The weight of a colour, worked out once: a marker's pixels hold few.
    double Weight(std::uint32_t argb) {
        return weights_.Get(argb, [this](std::uint32_t rgb) { return weight_(rgb); });
    }

    const TPixelView& original_;
    const TColourWeight& weight_;
    const TLabelGrid& grid_;
    TStretchAxis ax_, ay_;
    TRect part_;
    std::uint32_t background_;
    std::vector<std::uint8_t> sharers_;
    std::vector<std::uint8_t> columnShare_;
    std::vector<std::uint8_t> rowShare_;
    std::vector<std::uint32_t> box_;
    TColourMemo<double, 12> weights_;
};