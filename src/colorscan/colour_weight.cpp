// The background and line colours of a rectangle, and the weight of a pixel between them.
#include "colorscan/colour_weight.h"

#include "colorscan/rect_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

// How far off the segment from background to line a colour may lie, as a share
// of the segment's length, before it stops counting as a mix of the two: up to
// kOffFull it is noise (JPEG, a slightly uneven pen), from kOffNone on it is a
// colour of its own. A black letter's grey fringe beside a blue curve lies
// about 0.7 off; a JPEG'd edge of the curve itself rarely beyond 0.2.
constexpr double kOffFull = 0.2;
constexpr double kOffNone = 0.45;

} // namespace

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
    norm_ = std::sqrt(norm2);
}

bool TColourWeight::InRange(std::uint32_t argb) const {
    const std::uint8_t r = (argb >> 16) & 0xFFu;
    const std::uint8_t g = (argb >> 8) & 0xFFu;
    const std::uint8_t b = argb & 0xFFu;
    return r >= rLo_ && r <= rHi_ && g >= gLo_ && g <= gHi_ && b >= bLo_ && b <= bHi_;
}

double TColourWeight::Off(std::uint32_t argb) const {
    if (norm_ == 0.0)
        return 0.0;
    const double r = static_cast<double>((argb >> 16) & 0xFFu) - gR_;
    const double g = static_cast<double>((argb >> 8) & 0xFFu) - gG_;
    const double b = static_cast<double>(argb & 0xFFu) - gB_;
    const double a = std::clamp((r * dR_ + g * dG_ + b * dB_) * invNorm2_, 0.0, 1.0);
    return OffAt(r, g, b, a);
}

double TColourWeight::OffAt(double r, double g, double b, double a) const {
    const double offR = r - a * dR_;
    const double offG = g - a * dG_;
    const double offB = b - a * dB_;
    return std::sqrt(offR * offR + offG * offG + offB * offB) / norm_;
}

double TColourWeight::operator()(std::uint32_t argb) const {
    if ((argb & 0xFFFFFFu) == background_)
        return 0.0;
    const double r = static_cast<double>((argb >> 16) & 0xFFu) - gR_;
    const double g = static_cast<double>((argb >> 8) & 0xFFu) - gG_;
    const double b = static_cast<double>(argb & 0xFFu) - gB_;
    const double a = std::clamp((r * dR_ + g * dG_ + b * dB_) * invNorm2_, 0.0, 1.0);
    if (a == 0.0) // also whenever line and background are one colour
        return 0.0;
    const double off = OffAt(r, g, b, a);
    if (off <= kOffFull)
        return a;
    if (off >= kOffNone)
        return 0.0;
    return a * (kOffNone - off) / (kOffNone - kOffFull);
}

TColourWeight TColourWeight::Of(const TPixelView& picture, const TColorRange& range, TRect limits) {
    const TRect clip = ClipToPicture(limits, picture.Width, picture.Height);
    const std::int32_t left = clip.Left, top = clip.Top, right = clip.Right, bottom = clip.Bottom;

    TColourWeight probe(range, 0xFFFFFFu, 0, 0, 0);
    std::unordered_map<std::uint32_t, std::int64_t> counts;
    // A sparse sample is enough for the most common colour of a large
    // rectangle, and for the colour of its lines (a quarter of a line's
    // pixels is plenty); runs of one colour (the paper) are counted in one go.
    const std::int64_t area = std::int64_t{right - left + 1} * std::int64_t{bottom - top + 1};
    const std::int32_t step = area > 1'000'000 ? 2 : 1;
    std::vector<std::uint32_t> inRange;
    for (std::int32_t y = top; y <= bottom && picture.Bits; y += step) {
        const std::uint32_t* line = picture.Line(y);
        std::uint32_t runColour = 0;
        std::int64_t run = 0;
        for (std::int32_t x = left; x <= right; x += step) {
            const std::uint32_t c = line[x] & 0xFFFFFFu;
            if (run > 0 && c == runColour) { // out of range, as the run's first pixel
                ++run;
                continue;
            }
            if (probe.InRange(c)) {
                inRange.push_back(c);
                continue;
            }
            if (run > 0 && c != runColour) {
                counts[runColour] += run;
                run = 0;
            }
            runColour = c;
            ++run;
        }
        if (run > 0)
            counts[runColour] += run;
    }
    std::uint32_t background = 0xFFFFFFu;
    std::int64_t best = -1;
    for (const auto& [colour, count] : counts) {
        if (count > best || (count == best && colour < background)) {
            best = count;
            background = colour;
        }
    }
    if (inRange.empty()) // no line: weigh toward the middle of the range
        return TColourWeight(range, background, (range.Ra + range.Rb) / 2.0,
                             (range.Ga + range.Gb) / 2.0, (range.Ba + range.Bb) / 2.0);

    // The pale edges of thin antialiased lines are in range too; their mean
    // would lie between line and paper and overweigh every edge. The quarter
    // farthest from the paper is the lines' own colour.
    const auto distance2 = [&](std::uint32_t c) {
        const std::int32_t r = static_cast<std::int32_t>((c >> 16) & 0xFFu) -
                               static_cast<std::int32_t>((background >> 16) & 0xFFu);
        const std::int32_t g = static_cast<std::int32_t>((c >> 8) & 0xFFu) -
                               static_cast<std::int32_t>((background >> 8) & 0xFFu);
        const std::int32_t b =
            static_cast<std::int32_t>(c & 0xFFu) - static_cast<std::int32_t>(background & 0xFFu);
        return r * r + g * g + b * b;
    };
    const auto keep = std::max<std::size_t>(1, inRange.size() / 4);
    std::nth_element(inRange.begin(), inRange.begin() + static_cast<std::ptrdiff_t>(keep - 1),
                     inRange.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return distance2(a) > distance2(b); });
    double sumR = 0, sumG = 0, sumB = 0;
    for (std::size_t i = 0; i < keep; ++i) {
        sumR += (inRange[i] >> 16) & 0xFFu;
        sumG += (inRange[i] >> 8) & 0xFFu;
        sumB += inRange[i] & 0xFFu;
    }
    const auto k = static_cast<double>(keep);
    return TColourWeight(range, background, sumR / k, sumG / k, sumB / k);
}
