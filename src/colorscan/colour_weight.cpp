// The background and line colours of a rectangle, and the weight of a pixel between them.
#include "colorscan/colour_weight.h"

#include "colorscan/rect_helpers.h"

#include <algorithm>
#include <unordered_map>

TColourWeight::TColourWeight(const TColorRange& range, std::uint32_t background, double lineR,
                             double lineG, double lineB)
    : rLo_(std::min(range.Ra, range.Rb)), rHi_(std::max(range.Ra, range.Rb)),
      gLo_(std::min(range.Ga, range.Gb)), gHi_(std::max(range.Ga, range.Gb)),
      bLo_(std::min(range.Ba, range.Bb)), bHi_(std::max(range.Ba, range.Bb)),
      background_(background & 0xFFFFFFu), gR_((background >> 16) & 0xFFu),
      gG_((background >> 8) & 0xFFu), gB_(background & 0xFFu), dR_(lineR - gR_), dG_(lineG - gG_),
      dB_(lineB - gB_) {
    const double norm2 = dR_ * dR_ + dG_ * dG_ + dB_ * dB_;
    invNorm2_ = norm2 > 0.0 ? 1.0 / norm2 : 0.0;
}

bool TColourWeight::InRange(std::uint32_t argb) const {
    const std::uint8_t r = (argb >> 16) & 0xFFu;
    const std::uint8_t g = (argb >> 8) & 0xFFu;
    const std::uint8_t b = argb & 0xFFu;
    return r >= rLo_ && r <= rHi_ && g >= gLo_ && g <= gHi_ && b >= bLo_ && b <= bHi_;
}

double TColourWeight::operator()(std::uint32_t argb) const {
    if (InRange(argb))
        return 1.0;
    const double r = static_cast<double>((argb >> 16) & 0xFFu) - gR_;
    const double g = static_cast<double>((argb >> 8) & 0xFFu) - gG_;
    const double b = static_cast<double>(argb & 0xFFu) - gB_;
    const double a = (r * dR_ + g * dG_ + b * dB_) * invNorm2_;
    return std::clamp(a, 0.0, 1.0);
}

TColourWeight TColourWeight::Of(const TPixelView& picture, const TColorRange& range, TRect limits) {
    const TRect n = NormRect(limits);
    const std::int32_t left = std::max(n.Left, 0);
    const std::int32_t top = std::max(n.Top, 0);
    const std::int32_t right = std::min(n.Right, picture.Width - 1);
    const std::int32_t bottom = std::min(n.Bottom, picture.Height - 1);

    TColourWeight probe(range, 0xFFFFFFu, 0, 0, 0);
    std::unordered_map<std::uint32_t, std::int64_t> counts;
    double sumR = 0, sumG = 0, sumB = 0;
    std::int64_t inRange = 0;
    // A sparse sample is enough for the most common colour of a large
    // rectangle; every pixel in range counts toward the line's colour.
    const std::int64_t area = std::int64_t{right - left + 1} * std::int64_t{bottom - top + 1};
    const std::int32_t step = area > 1'000'000 ? 4 : 1;
    for (std::int32_t y = top; y <= bottom && picture.Bits; y += 1) {
        const std::uint32_t* line = picture.Line(y);
        for (std::int32_t x = left; x <= right; ++x) {
            const std::uint32_t c = line[x] & 0xFFFFFFu;
            if (probe.InRange(c)) {
                sumR += (c >> 16) & 0xFFu;
                sumG += (c >> 8) & 0xFFu;
                sumB += c & 0xFFu;
                ++inRange;
            } else if ((x - left) % step == 0 && (y - top) % step == 0) {
                ++counts[c];
            }
        }
    }
    std::uint32_t background = 0xFFFFFFu;
    std::int64_t best = -1;
    for (const auto& [colour, count] : counts) {
        if (count > best || (count == best && colour < background)) {
            best = count;
            background = colour;
        }
    }
    if (inRange == 0) // no line: weigh toward the middle of the range
        return TColourWeight(range, background, (range.Ra + range.Rb) / 2.0,
                             (range.Ga + range.Gb) / 2.0, (range.Ba + range.Bb) / 2.0);
    return TColourWeight(range, background, sumR / inRange, sumG / inRange, sumB / inRange);
}
