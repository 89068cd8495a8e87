// The colour scan of a rectangle of the picture.
#include "colorscan/color_range.h"
#include "colorscan/near_grid.h"
#include "colorscan/rect_helpers.h"

#include <algorithm>
#include <cstdint>

namespace {

// The range as low limit and width per channel, tested on the picture's own
// 0xAARRGGBB pixels: (v - lo) <= (hi - lo) in unsigned arithmetic holds exactly
// when lo <= v <= hi, which is what IsInsideRange answers for the same pixel.
class TChannelTest {
public:
    explicit TChannelTest(const TColorRange& range)
        : rLo_(std::min(range.Ra, range.Rb)), rSpan_(std::max(range.Ra, range.Rb) - rLo_),
          gLo_(std::min(range.Ga, range.Gb)), gSpan_(std::max(range.Ga, range.Gb) - gLo_),
          bLo_(std::min(range.Ba, range.Bb)), bSpan_(std::max(range.Ba, range.Bb) - bLo_) {}

    bool operator()(std::uint32_t argb) const {
        const std::uint32_t r = (argb >> 16) & 0xFFu;
        const std::uint32_t g = (argb >> 8) & 0xFFu;
        const std::uint32_t b = argb & 0xFFu;
        return (r - rLo_) <= rSpan_ && (g - gLo_) <= gSpan_ && (b - bLo_) <= bSpan_;
    }

private:
    std::uint32_t rLo_, rSpan_, gLo_, gSpan_, bLo_, bSpan_;
};

} // namespace

void TColorRange::FindPtsByColor(const TPixelView& imgGraph, TRect Limits, TPointList& PtsList,
                                 std::int32_t dXmin, std::int32_t dYmin) const {
    if (imgGraph.Bits == nullptr || imgGraph.Width <= 0 || imgGraph.Height <= 0)
        return;
    // Only pixels of the picture are read: the parts of the rectangle beyond
    // it (the pointer dragged outside the picture area) hold no colour.
    // Skipping them one by one ends in the same place as clipping the
    // rectangle, since outside a picture no pixel is in range.
    const TRect clip = ClipToPicture(Limits, imgGraph.Width, imgGraph.Height);
    if (clip.Left > clip.Right || clip.Top > clip.Bottom)
        return;

    // A step of 0 would examine the same pixel for ever; the scan always
    // moves on at least one column. A negative dY spans the same rows as its
    // absolute value, as the normalised box of the neighbourhood test does.
    const std::int64_t dX = std::max<std::int64_t>(dXmin, 1);
    const std::int64_t dY = dYmin < 0 ? -std::int64_t{dYmin} : std::int64_t{dYmin};

    TNearGrid near(clip, dX, dY);
    near.MarkExisting(PtsList);

    const TChannelTest inRange(*this);
    for (std::int64_t y = clip.Top; y <= clip.Bottom; ++y) {
        const std::uint32_t* line = imgGraph.Line(static_cast<std::int32_t>(y));
        const std::uint8_t* nearRow = near.Row(y);
        std::int64_t x = clip.Left;
        while (x <= clip.Right) {
            if (!inRange(line[x])) {
                ++x;
                continue;
            }
            if (nearRow[x - clip.Left] == 0) {
                PtsList.AddXY(static_cast<double>(x), static_cast<double>(y));
                near.MarkAppended(x, y);
            }
            x += dX;
        }
    }
}
