// The samples of the blobs of the stretched picture, read on the original's pixels.
#include "colorscan/marker_on_original.h"

#include <algorithm>
#include <array>

// Turns one blob of labelled cells into weighted samples on the original's pixels. MarkSharers
// first counts the blobs around each cell of the window; those counts are then spread over the
// original's columns, merged per pixel row, and divide each pixel's colour weight. The work
// buffers are members refilled on every call, so their storage is reused but calls on one sampler
// must not overlap. The output may end up empty, and FindMarkerCentres then falls back to the
// stretched picture's samples.
void TOriginalSampler::Samples(std::int32_t id, TRect box, std::vector<TSample>& out) {
    out.clear();
    // One cell more on each side takes in the rim; the clamp keeps MarkSharers' look at neighbours
    // within the label grid's frame.
    const std::int32_t cx0 = std::max(box.Left - 1, grid_.Left);
    const std::int32_t cx1 = std::min(box.Right + 1, grid_.Right);
    const std::int32_t cy0 = std::max(box.Top - 1, grid_.Top);
    const std::int32_t cy1 = std::min(box.Bottom + 1, grid_.Bottom);
    const std::int32_t cw = cx1 - cx0 + 1;
    MarkSharers(id, cx0, cy0, cx1, cy1);

    // With 300 original pixels over 100 cells, cell 5 gives pixels 15 to 17 from the part's left
    // edge. The part's right and bottom are exclusive, hence the - 1 below.
    const std::int64_t i0 = std::max<std::int64_t>(ax_.FirstPixel(cx0), part_.Left);
    const std::int64_t i1 = std::min<std::int64_t>(ax_.LastPixel(cx1), part_.Right - 1);
    const std::int64_t j0 = std::max<std::int64_t>(ay_.FirstPixel(cy0), part_.Top);
    const std::int64_t j1 = std::min<std::int64_t>(ay_.LastPixel(cy1), part_.Bottom - 1);
    // Per cell row and original column: the most blobs around any cell
    // over the column, 0 when the blob is not around any of them.
    const auto columns = static_cast<std::size_t>(i1 - i0 + 1);
    const auto cellRows = static_cast<std::size_t>(cy1 - cy0 + 1);
    columnShare_.assign(cellRows * columns, 0);
    for (std::int64_t i = i0; i <= i1; ++i) {
        // A pixel may also lie over cells outside the window: with 100 pixels over 300 cells,
        // pixel 5 covers cells 15 to 17, and if cx0 is 16 the clamp starts it at offset 0 rather
        // than -1.
        const std::int64_t u0 = std::max<std::int64_t>(ax_.FirstCell(i), cx0) - cx0;
        const std::int64_t u1 = std::min<std::int64_t>(ax_.LastCell(i), cx1) - cx0;
        for (std::size_t v = 0; v < cellRows; ++v) {
            std::uint8_t n = 0;
            for (std::int64_t u = u0; u <= u1; ++u)
                n = std::max(
                    n, sharers_[v * static_cast<std::size_t>(cw) + static_cast<std::size_t>(u)]);
            columnShare_[v * columns + static_cast<std::size_t>(i - i0)] = n;
        }
    }
    // The box's rows lie far apart in a big original: copied in one
    // tight pass, their reads overlap instead of waiting on each other.
    box_.resize(columns * static_cast<std::size_t>(j1 - j0 + 1));
    for (std::int64_t j = j0; j <= j1; ++j)
        std::copy_n(original_.Line(static_cast<std::int32_t>(j)) + i0, columns,
                    box_.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(j - j0) * columns));
    rowShare_.resize(columns);
    for (std::int64_t j = j0; j <= j1; ++j) {
        const auto v0 =
            static_cast<std::size_t>(std::max<std::int64_t>(ay_.FirstCell(j), cy0) - cy0);
        const auto v1 =
            static_cast<std::size_t>(std::min<std::int64_t>(ay_.LastCell(j), cy1) - cy0);
        // Starts from the first cell row under this pixel row; the loop below only runs when the
        // pixel row touches further ones.
        std::copy_n(columnShare_.begin() + static_cast<std::ptrdiff_t>(v0 * columns), columns,
                    rowShare_.begin());
        for (std::size_t v = v0 + 1; v <= v1; ++v)
            for (std::size_t c = 0; c < columns; ++c)
                rowShare_[c] = std::max(rowShare_[c], columnShare_[v * columns + c]);
        const std::uint32_t* line = box_.data() + static_cast<std::size_t>(j - j0) * columns;
        for (std::size_t c = 0; c < columns; ++c) {
            const std::uint8_t n = rowShare_[c];
            // The mask drops the alpha byte, so only the colour is compared.
            if (n == 0 || (line[c] & 0xFFFFFFu) == background_)
                continue;
            const double w = Weight(line[c]);
            // A pixel of weight 0.6 with two blobs around it adds 0.3 here.
            if (w > 0.0)
                out.push_back({static_cast<double>(i0 + static_cast<std::int64_t>(c)),
                               static_cast<double>(j), w / n});
        }
    }
}

void TOriginalSampler::MarkSharers(std::int32_t id, std::int32_t cx0, std::int32_t cy0,
                                   std::int32_t cx1, std::int32_t cy1) {
    sharers_.assign(static_cast<std::size_t>((cx1 - cx0 + 1) * (cy1 - cy0 + 1)), 0);
    std::size_t at = 0;
    for (std::int32_t y = cy0; y <= cy1; ++y)
        for (std::int32_t x = cx0; x <= cx1; ++x, ++at) {
            std::array<std::int32_t, 9> seen{};
            std::uint8_t n = 0;
            bool mine = false;
            for (std::int32_t dy = -1; dy <= 1; ++dy)
                for (std::int32_t dx = -1; dx <= 1; ++dx) {
                    const std::int32_t l = grid_.At(x + dx, y + dy);
                    // Frame, rim and too-small labels are all 0 or less, so only kept blobs count,
                    // each once per cell.
                    if (l <= 0 || std::find(seen.begin(), seen.begin() + n, l) != seen.begin() + n)
                        continue;
                    seen[n++] = l;
                    mine = mine || l == id;
                }
            if (mine)
                sharers_[at] = n;
        }
}
