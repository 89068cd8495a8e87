// Power labels are told by the glyphs' feet: the base's stand on the
// label's baseline, the exponent's are raised by a good part of the base's
// height, and the exponent's glyphs are smaller. Read as one line of text,
// "10" and a raised "2" come out as "102", a number that fits a linear axis
// of 101, 102, 103: a logarithmic axis misread as linear.
#include "axisfind/label_power.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// An exponent's feet are raised by at least this share of the base's height
// (matplotlib raises them by about half, gnuplot by more)...
constexpr double kRaisedOfBase = 0.25;
// ...and its digits are at most this tall against the base's.
constexpr double kSmallOfBase = 0.9;
// A glyph whose feet are this close to the lowest is on the baseline.
constexpr double kBaselineSlackOfHeight = 0.12;

struct TGlyph {
    std::int32_t X0, X1, Y0, Y1;
    std::int32_t Width() const { return X1 - X0 + 1; }
    std::int32_t Height() const { return Y1 - Y0 + 1; }
};

std::uint32_t Lightness(std::uint32_t c) {
    return std::max({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF});
}

// The connected pieces of ink in the box (eight neighbours), darker than
// two fifths of the way from the darkest ink to the paper.
std::vector<TGlyph> Glyphs(const TPixelView& picture, TRect box) {
    const std::int32_t w = box.Right - box.Left + 1;
    const std::int32_t h = box.Bottom - box.Top + 1;
    std::uint32_t darkest = 255, paper = 0;
    for (std::int32_t y = box.Top; y <= box.Bottom; ++y)
        for (std::int32_t x = box.Left; x <= box.Right; ++x) {
            const std::uint32_t l = Lightness(picture.Pixel(x, y));
            darkest = std::min(darkest, l);
            paper = std::max(paper, l);
        }
    std::vector<TGlyph> glyphs;
    if (paper < darkest + 60)
        return glyphs; // no ink on paper
    // The cores of the strokes only: the pale rims of neighbouring glyphs (a
    // raised exponent's foot beside the base's last digit) must not join
    // them. A thin serif font's strokes may break into pieces there.
    const std::uint32_t limit = darkest + (paper - darkest) * 2 / 5;
    std::vector<char> ink(static_cast<std::size_t>(w) * h);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            ink[static_cast<std::size_t>(y) * w + x] =
                Lightness(picture.Pixel(box.Left + x, box.Top + y)) < limit;
    std::vector<std::pair<std::int32_t, std::int32_t>> stack;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            if (!ink[static_cast<std::size_t>(y) * w + x])
                continue;
            TGlyph g{x, x, y, y};
            std::int32_t pixels = 0;
            ink[static_cast<std::size_t>(y) * w + x] = 0;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++pixels;
                g = {std::min(g.X0, px), std::max(g.X1, px), std::min(g.Y0, py),
                     std::max(g.Y1, py)};
                for (std::int32_t dy = -1; dy <= 1; ++dy)
                    for (std::int32_t dx = -1; dx <= 1; ++dx) {
                        const std::int32_t nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                            continue;
                        char& cell = ink[static_cast<std::size_t>(ny) * w + nx];
                        if (cell) {
                            cell = 0;
                            stack.push_back({nx, ny});
                        }
                    }
            }
            if (pixels >= 2) // a lone pixel is noise
                glyphs.push_back(
                    {g.X0 + box.Left, g.X1 + box.Left, g.Y0 + box.Top, g.Y1 + box.Top});
        }
    std::sort(glyphs.begin(), glyphs.end(),
              [](const TGlyph& a, const TGlyph& b) { return a.X0 < b.X0; });
    return glyphs;
}

TRect BoxOf(const std::vector<TGlyph>& glyphs, std::size_t from, std::size_t to) {
    TRect r{glyphs[from].X0, glyphs[from].Y0, glyphs[from].X1, glyphs[from].Y1};
    for (std::size_t i = from + 1; i < to; ++i) {
        r.Left = std::min(r.Left, glyphs[i].X0);
        r.Top = std::min(r.Top, glyphs[i].Y0);
        r.Right = std::max(r.Right, glyphs[i].X1);
        r.Bottom = std::max(r.Bottom, glyphs[i].Y1);
    }
    return r;
}

} // namespace

std::optional<TPowerLabel> FindPowerLabel(const TPixelView& picture, TRect box) {
    if (picture.Bits == nullptr || box.Left < 0 || box.Top < 0 || box.Right >= picture.Width ||
        box.Bottom >= picture.Height || box.Right - box.Left < 2 || box.Bottom - box.Top < 4)
        return std::nullopt;
    const std::vector<TGlyph> glyphs = Glyphs(picture, box);
    if (glyphs.size() < 2)
        return std::nullopt;
    std::int32_t bottom = 0, tallest = 0;
    for (const TGlyph& g : glyphs) {
        bottom = std::max(bottom, g.Y1);
        tallest = std::max(tallest, g.Height());
    }
    const double slack = std::max(1.0, kBaselineSlackOfHeight * tallest);
    auto onBaseline = [&](const TGlyph& g) { return g.Y1 >= bottom - slack; };

    // The base: the glyphs on the baseline from the left, its height their tallest.
    std::size_t split = 0;
    std::int32_t baseHeight = 0, baseTop = bottom;
    while (split < glyphs.size() && onBaseline(glyphs[split])) {
        baseHeight = std::max(baseHeight, glyphs[split].Height());
        baseTop = std::min(baseTop, glyphs[split].Y0);
        ++split;
    }
    if (split == 0 || split == glyphs.size())
        return std::nullopt;
    // The exponent: every glyph (or piece of one) after it raised, together
    // no taller than a digit of the base and reaching as high as the base
    // or higher, starting after the base ends.
    std::int32_t exponentTop = bottom, exponentBottom = 0;
    for (std::size_t i = split; i < glyphs.size(); ++i) {
        const TGlyph& g = glyphs[i];
        if (g.Y1 > bottom - kRaisedOfBase * baseHeight || g.Y0 > baseTop + 0.5 * baseHeight)
            return std::nullopt;
        exponentTop = std::min(exponentTop, g.Y0);
        exponentBottom = std::max(exponentBottom, g.Y1);
    }
    const std::int32_t exponentHeight = exponentBottom - exponentTop + 1;
    std::int32_t baseEnd = 0;
    for (std::size_t i = 0; i < split; ++i)
        baseEnd = std::max(baseEnd, glyphs[i].X1);
    if (glyphs[split].X0 <= baseEnd || exponentHeight > kSmallOfBase * baseHeight ||
        exponentHeight < 0.35 * baseHeight || exponentTop > baseTop + 0.1 * baseHeight)
        return std::nullopt;

    TPowerLabel power;
    power.Base = BoxOf(glyphs, 0, split);
    std::size_t digits = split;
    // A minus sign: a flat dash at mid-height with nothing above or below it.
    const TGlyph& first = glyphs[split];
    const bool alone = split + 1 == glyphs.size() || glyphs[split + 1].X0 > first.X1;
    const double middle = (first.Y0 + first.Y1) / 2.0 - exponentTop;
    if (alone && first.Width() >= 1.5 * first.Height() && first.Height() <= 0.4 * exponentHeight &&
        middle > 0.2 * exponentHeight && middle < 0.8 * exponentHeight) {
        power.NegativeExponent = true;
        ++digits;
    }
    if (digits == glyphs.size())
        return std::nullopt;
    power.Exponent = BoxOf(glyphs, digits, glyphs.size());
    return power;
}
