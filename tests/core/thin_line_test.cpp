// The one-pixel line: its pixels in walking order, its dashes, and its cut to the bitmap.
#include "raster/thin_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct TPixel {
    TLineCoord x;
    TLineCoord y;
    bool operator==(const TPixel&) const = default;
};

using Pixels = std::vector<TPixel>;

void PrintTo(const TPixel& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

// The pixels x = from..to (either way round) of row y, in that order.
Pixels Row(TLineCoord from, TLineCoord to, TLineCoord y) {
    Pixels row;
    const TLineCoord step = from <= to ? 1 : -1;
    for (TLineCoord x = from; x != to + step; x += step)
        row.push_back({x, y});
    return row;
}

// The pixels y = from..to (either way round) of column x, in that order.
Pixels Column(TLineCoord x, TLineCoord from, TLineCoord to) {
    Pixels column;
    for (const TPixel& p : Row(from, to, x))
        column.push_back({p.y, p.x});
    return column;
}

Pixels operator+(Pixels a, const Pixels& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The line as it is defined, without any cutting: every step from the start
// up to but excluding the end, the minor coordinate the nearest whole number
// to the ideal line (a half rounds away from the start), the gaps of the dash
// pattern 18 on / 6 off counted from the start; then the pixels outside the
// area dropped.
Pixels NaiveLine(TLineCoord x0, TLineCoord y0, TLineCoord x1, TLineCoord y1, TLineCoord width,
                 TLineCoord height, bool dashed) {
    const TLineCoord dx = x1 - x0;
    const TLineCoord dy = y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const TLineCoord steps = std::max(std::llabs(dx), std::llabs(dy));
    const TLineCoord minor = xMajor ? dy : dx;
    Pixels pixels;
    for (TLineCoord i = 0; i < steps; ++i) {
        if (dashed && i % 24 >= 18)
            continue;
        const double ideal = double(i) * double(std::llabs(minor)) / double(steps);
        const auto across = static_cast<TLineCoord>(std::floor(ideal + 0.5)) * (minor < 0 ? -1 : 1);
        const TLineCoord along = i * ((xMajor ? dx : dy) < 0 ? -1 : 1);
        const TPixel p = xMajor ? TPixel{x0 + along, y0 + across} : TPixel{x0 + across, y0 + along};
        if (p.x >= 0 && p.x < width && p.y >= 0 && p.y < height)
            pixels.push_back(p);
    }
    return pixels;
}

Pixels Visited(TLineCoord x0, TLineCoord y0, TLineCoord x1, TLineCoord y1, TLineCoord width,
               TLineCoord height, bool dashed) {
    Pixels visited;
    VisitThinLine(x0, y0, x1, y1, width, height, dashed, [&](TLineCoord x, TLineCoord y) {
        visited.push_back({x, y});
    });
    return visited;
}

// What DrawThinLine leaves in a bitmap whose lines are padded past its width:
// the painted pixels row by row, and whether anything else (other pixels or
// the padding) changed.
struct TDrawn {
    Pixels painted;
    bool strayWrites = false;
};

TDrawn Drawn(TLineCoord x0, TLineCoord y0, TLineCoord x1, TLineCoord y1, std::int32_t width,
             std::int32_t height, bool dashed) {
    constexpr std::uint32_t kBackground = 0xFF010000;
    constexpr std::uint32_t kInk = 0xFF0000FF;
    constexpr std::int32_t kPadding = 3;
    const std::int32_t pitch = width + kPadding;
    std::vector<std::uint32_t> bits(std::size_t(pitch) * std::size_t(std::max(height, 1)),
                                    kBackground);
    const TPixelBuffer buffer{reinterpret_cast<std::uint8_t*>(bits.data()), width, height,
                              std::ptrdiff_t(pitch) * std::ptrdiff_t(sizeof(std::uint32_t))};
    DrawThinLine(buffer, x0, y0, x1, y1, kInk, dashed);
    TDrawn drawn;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < pitch; ++x) {
            const std::uint32_t pixel = bits[std::size_t(y) * std::size_t(pitch) + std::size_t(x)];
            if (pixel == kInk && x < width)
                drawn.painted.push_back({x, y});
            else if (pixel != kBackground)
                drawn.strayWrites = true;
        }
    return drawn;
}

Pixels RowByRow(Pixels pixels) {
    std::sort(pixels.begin(), pixels.end(),
              [](TPixel a, TPixel b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return pixels;
}

struct Case {
    std::string name;
    TLineCoord x0, y0, x1, y1;
    std::int32_t width, height;
    bool dashed;
    Pixels expected; // in walking order, from the start
};

// Ends beyond the 32-bit range, where no naive walk can go.
constexpr TLineCoord kHuge = 3'000'000'000;

} // namespace

// Each line paints exactly the listed pixels, in this order, agreeing with
// the naive walk; drawing it into a padded bitmap writes those and no other.
TEST(ThinLine, PixelsOfEachLine) {
    const Case cases[] = {
        {"horizontal, end left out", 1, 2, 5, 2, 9, 9, false, Row(1, 4, 2)},
        {"horizontal backwards", 5, 2, 1, 2, 9, 9, false, Row(5, 2, 2)},
        {"vertical", 2, 1, 2, 4, 9, 9, false, Column(2, 1, 3)},
        {"vertical upwards", 2, 4, 2, 1, 9, 9, false, Column(2, 4, 2)},
        {"diagonal", 0, 0, 3, 3, 9, 9, false, {{0, 0}, {1, 1}, {2, 2}}},
        {"anti-diagonal", 3, 0, 0, 3, 9, 9, false, {{3, 0}, {2, 1}, {1, 2}}},
        {"zero length", 3, 3, 3, 3, 9, 9, false, {}},
        {"length one", 3, 3, 4, 3, 9, 9, false, {{3, 3}}},
        // The eight octants around (4, 4): a third rounds back, two thirds on.
        {"shallow right down", 4, 4, 7, 5, 9, 9, false, {{4, 4}, {5, 4}, {6, 5}}},
        {"shallow right up", 4, 4, 7, 3, 9, 9, false, {{4, 4}, {5, 4}, {6, 3}}},
        {"shallow left down", 4, 4, 1, 5, 9, 9, false, {{4, 4}, {3, 4}, {2, 5}}},
        {"shallow left up", 4, 4, 1, 3, 9, 9, false, {{4, 4}, {3, 4}, {2, 3}}},
        {"steep down right", 4, 4, 5, 7, 9, 9, false, {{4, 4}, {4, 5}, {5, 6}}},
        {"steep down left", 4, 4, 3, 7, 9, 9, false, {{4, 4}, {4, 5}, {3, 6}}},
        {"steep up right", 4, 4, 5, 1, 9, 9, false, {{4, 4}, {4, 3}, {5, 2}}},
        {"steep up left", 4, 4, 3, 1, 9, 9, false, {{4, 4}, {4, 3}, {3, 2}}},
        // A half rounds away from the start, so a line and its reverse differ.
        {"half, forwards", 0, 0, 2, 1, 9, 9, false, {{0, 0}, {1, 1}}},
        {"half, backwards", 2, 1, 0, 0, 9, 9, false, {{2, 1}, {1, 0}}},
        {"halfway, forwards", 0, 0, 4, 1, 9, 9, false, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"halfway, backwards", 4, 1, 0, 0, 9, 9, false, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        {"steep halfway", 0, 0, 1, 4, 9, 9, false, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        // Cut to the area.
        {"starts left of the area", -2, 1, 3, 1, 9, 9, false, Row(0, 2, 1)},
        {"leaves on the right", 8, 0, 12, 0, 9, 9, false, {{8, 0}}},
        {"entirely outside", -50, 3, -1, 3, 9, 9, false, {}},
        {"passes beside the area", -5, 0, 0, -5, 9, 9, false, {}},
        {"row below the area", 0, 9, 9, 9, 9, 9, false, {}},
        {"empty area", 0, 0, 5, 0, 0, 0, false, {}},
        {"huge diagonal",
         -kHuge,
         -kHuge,
         kHuge,
         kHuge,
         10,
         10,
         false,
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        {"huge vertical", 4, kHuge, 4, -kHuge, 10, 10, false, Column(4, 9, 0)},
        // Dashes: 18 on, 6 off, counted from the start of the whole line.
        {"dashed", 0, 0, 30, 0, 40, 1, true, Row(0, 17, 0) + Row(24, 29, 0)},
        {"dashed from outside", -10, 0, 30, 0, 40, 1, true, Row(0, 7, 0) + Row(14, 29, 0)},
        {"dashed upwards", 0, 30, 0, 0, 1, 40, true, Column(0, 30, 13) + Column(0, 6, 1)},
        {"dashed second gap", 0, 0, 50, 0, 60, 1, true,
         Row(0, 17, 0) + Row(24, 41, 0) + Row(48, 49, 0)},
        {"huge dashed", -kHuge - 12, 2, kHuge, 2, 30, 5, true, Row(0, 5, 2) + Row(12, 29, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Visited(c.x0, c.y0, c.x1, c.y1, c.width, c.height, c.dashed), c.expected);
        if (std::max(std::llabs(c.x1 - c.x0), std::llabs(c.y1 - c.y0)) < 1000) {
            EXPECT_EQ(NaiveLine(c.x0, c.y0, c.x1, c.y1, c.width, c.height, c.dashed), c.expected);
        }
        const TDrawn drawn = Drawn(c.x0, c.y0, c.x1, c.y1, c.width, c.height, c.dashed);
        EXPECT_EQ(drawn.painted, RowByRow(c.expected));
        EXPECT_FALSE(drawn.strayWrites);
    }
}

// Lines reaching far outside the area, cut before walking, keep exactly the
// pixels the whole line has inside the area, and the phase of their dashes.
TEST(ThinLine, FarLinesKeepTheirPixelsInside) {
    struct FarCase {
        std::string name;
        TLineCoord x0, y0, x1, y1;
        bool dashed;
    };
    constexpr std::int32_t kWidth = 50, kHeight = 40;
    const FarCase cases[] = {
        {"shallow through both sides", -200'003, -70'001, 200'011, 70'013, false},
        {"shallow through both sides, dashed", -200'003, -70'001, 200'011, 70'013, true},
        {"shallow backwards", 200'011, 70'013, -200'003, -70'001, true},
        {"steep through top and bottom", 10'007, -300'001, -9'989, 300'019, false},
        {"steep upwards, dashed", -9'989, 300'019, 10'007, -300'001, true},
        {"in at the top, out at the right", 30, -100'000, 100'030, -100, false},
        {"start inside, end far away", 25, 20, -123'457, 98'765, true},
        {"far start, end inside", 345'678, -234'567, 10, 12, true},
        {"horizontal", -500'000, 39, 500'000, 39, true},
        {"vertical", 0, 400'000, 0, -400'000, true},
        {"misses the corner", -100'000, 99'950, 100'000, -100'050, false},
        {"grazes the corner", -100'000, 100'000, 100'000, -100'000, false},
    };
    for (const FarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixels naive = NaiveLine(c.x0, c.y0, c.x1, c.y1, kWidth, kHeight, c.dashed);
        EXPECT_EQ(Visited(c.x0, c.y0, c.x1, c.y1, kWidth, kHeight, c.dashed), naive);
        const TDrawn drawn = Drawn(c.x0, c.y0, c.x1, c.y1, kWidth, kHeight, c.dashed);
        EXPECT_EQ(drawn.painted, RowByRow(naive));
        EXPECT_FALSE(drawn.strayWrites);
    }
}

// Every line between two points in and around a small area, in every
// direction and length, paints what the naive walk paints.
TEST(ThinLine, EveryShortLineMatchesTheNaiveWalk) {
    constexpr std::int32_t kWidth = 10, kHeight = 8;
    int mismatches = 0;
    for (TLineCoord x0 = -4; x0 <= kWidth + 3; ++x0)
        for (TLineCoord y0 = -4; y0 <= kHeight + 3; ++y0)
            for (TLineCoord x1 = -4; x1 <= kWidth + 3; ++x1)
                for (TLineCoord y1 = -4; y1 <= kHeight + 3; ++y1)
                    if (Visited(x0, y0, x1, y1, kWidth, kHeight, false) !=
                        NaiveLine(x0, y0, x1, y1, kWidth, kHeight, false)) {
                        ADD_FAILURE() << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
                        if (++mismatches == 10)
                            return;
                    }
}
