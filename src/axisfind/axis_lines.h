// Long straight dark lines within a few degrees of the rows of a grey picture.
#pragma once

#include "colorscan/pixel_view.h"

#include <cstdint>
#include <vector>

// The picture's lightness, 0 (black) to 255 (white), one byte a pixel: its
// brightest channel, so that only black or grey ink is dark and a curve of a
// strong colour, however dark it looks, is not taken for an axis, a tick or
// a label. The line search works along rows; vertical lines are searched in
// the transposed copy, so one search serves both.
class TGreyPicture {
public:
    explicit TGreyPicture(const TPixelView& picture);

    TGreyPicture Transposed() const;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    std::uint8_t At(std::int32_t u, std::int32_t v) const {
        return lum_[static_cast<std::size_t>(v) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(u)];
    }
    // Outside the picture is paper: white.
    std::uint8_t AtOrWhite(std::int32_t u, std::int32_t v) const {
        return u < 0 || v < 0 || u >= width_ || v >= height_ ? 255 : At(u, v);
    }
    // Interpolated between the four nearest pixels; white outside.
    double Sample(double u, double v) const;
    // Whether the pixel is black or a grey (its channels nearly equal), as
    // printed text is, rather than a colour: the picture it was made from is
    // read, which must outlive this copy.
    bool Neutral(std::int32_t u, std::int32_t v) const;

private:
    TGreyPicture() = default;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint8_t> lum_;
    TPixelView source_{};
    bool transposed_ = false;
};

// A line along the rows: v = Offset + Slope * u, dark from From to To (u).
struct TRowLine {
    double Offset = 0.0;
    double Slope = 0.0;
    double From = 0.0;
    double To = 0.0;
    double Thickness = 1.0; // in pixels of full black

    double At(double u) const { return Offset + Slope * u; }
    double Length() const { return To - From; }
};

// The lines at most about 6 degrees off the rows, dark (a light grey grid is
// not taken), thin, and unbroken over at least kMinLineShare of the width.
// Longest first. None when the picture is too busy to be a chart (a photo).
std::vector<TRowLine> FindRowLines(const TGreyPicture& grey);

inline constexpr double kMinLineShare = 0.35;
