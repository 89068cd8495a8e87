#pragma once

// A picture held in memory for tests and benchmarks, lent to the scan as a
// TPixelView. Lines are padded past the picture's width, as real bitmaps may
// be, and the padding is black, so a scan that ignores BytesPerLine or reads
// past the end of a line finds pixels that are not there.

#include "calib/point_list.h"
#include "colorscan/constants.h"
#include "colorscan/pixel_view.h"
#include "colorscan/stretch.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class TTestPicture {
public:
    static constexpr std::int32_t kPadding = 3;

    TTestPicture(std::int32_t width, std::int32_t height, TColor background = 0x00FFFFFF)
        : width_(width), height_(height), stride_(width + kPadding),
          pixels_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height),
                  TColorToRgb(0x00000000)) {
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                Set(x, y, background);
    }

    void Set(std::int32_t x, std::int32_t y, TColor c) { At(x, y) = TColorToRgb(c); }
    TColor Get(std::int32_t x, std::int32_t y) const { return RgbToTColor(At(x, y)); }

    // Every pixel of r, its borders included, in colour c.
    void Fill(TRect r, TColor c) {
        for (std::int32_t y = r.Top; y <= r.Bottom; ++y)
            for (std::int32_t x = r.Left; x <= r.Right; ++x)
                Set(x, y, c);
    }

    // Lines of colour c across the whole picture: columns every stepX pixels
    // and rows every stepY pixels, from 0.
    void Grid(std::int32_t stepX, std::int32_t stepY, TColor c) {
        for (std::int32_t x = 0; x < width_; x += stepX)
            for (std::int32_t y = 0; y < height_; ++y)
                Set(x, y, c);
        for (std::int32_t y = 0; y < height_; y += stepY)
            for (std::int32_t x = 0; x < width_; ++x)
                Set(x, y, c);
    }

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    TPixelView View() const {
        return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), width_, height_,
                static_cast<std::ptrdiff_t>(stride_) * 4};
    }

private:
    std::uint32_t& At(std::int32_t x, std::int32_t y) {
        return pixels_[static_cast<std::size_t>(y) * stride_ + x];
    }
    const std::uint32_t& At(std::int32_t x, std::int32_t y) const {
        return pixels_[static_cast<std::size_t>(y) * stride_ + x];
    }

    std::int32_t width_;
    std::int32_t height_;
    std::int32_t stride_;
    std::vector<std::uint32_t> pixels_;
};

// The part of original that stretch names, stretched onto its area as the
// picture loaders stretch it: each area pixel takes the original pixel under
// its centre, L + floor((u + 0.5) * P / A) for a part of P pixels from L
// onto A.
inline TTestPicture StretchedNearest(const TTestPicture& original, const TStretch& stretch) {
    TTestPicture area(stretch.AreaWidth, stretch.AreaHeight);
    const auto under = [](std::int64_t u, std::int32_t from, std::int32_t part, std::int32_t size) {
        return static_cast<std::int32_t>(from + (2 * u + 1) * part / (2 * std::int64_t{size}));
    };
    for (std::int32_t v = 0; v < stretch.AreaHeight; ++v)
        for (std::int32_t u = 0; u < stretch.AreaWidth; ++u)
            area.Set(
                u, v,
                original.Get(under(u, stretch.Part.Left, stretch.PartWidth(), stretch.AreaWidth),
                             under(v, stretch.Part.Top, stretch.PartHeight(), stretch.AreaHeight)));
    return area;
}

// A point list as plain pairs, for comparing whole lists in tests.
using TPts = std::vector<std::pair<double, double>>;

inline TPts Points(const TPointList& list) {
    TPts out;
    for (const TPointClass& p : list)
        out.emplace_back(p.X, p.Y);
    return out;
}
