#include "colorscan/color_range.h"
#include "colorscan/constants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr TColor kAzulA = 0x00640007;
constexpr TColor kAzulB = 0x00FFB0B8;

TColor Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16);
}

// Records what the range paints on its bar.
class TRecordingBar : public TBarCanvas {
public:
    explicit TRecordingBar(std::int32_t w, std::int32_t h = 25) : w_(w), h_(h) {}
    std::int32_t Width() const override { return w_; }
    std::int32_t Height() const override { return h_; }
    void FillColumn(std::int32_t x, TColor c) override {
        if (x == 0)
            columns.clear();
        ASSERT_EQ(x, static_cast<std::int32_t>(columns.size()));
        columns.push_back(c);
    }
    void Refresh() override { ++refreshes; }

    std::vector<TColor> columns;
    int refreshes = 0;

private:
    std::int32_t w_;
    std::int32_t h_;
};

} // namespace

// FracToClr walks from A to B per channel, halves to even, low 8 bits kept.
TEST(ColorRange, FracToClr) {
    struct Case {
        TColor a, b;
        double frac;
        TColor expected;
    };
    const Case cases[] = {
        {kAzulA, kAzulB, 0.0, kAzulA},
        {kAzulA, kAzulB, 1.0, kAzulB},
        {kAzulA, kAzulB, 0.5, 0x00B25860},               // red 95.5 -> 96, green 88.5 -> 88
        {kAzulB, kAzulA, 0.5, 0x00B25860},               // falling channels meet at the same halves
        {Rgb(0, 0, 0), Rgb(5, 3, 1), 0.5, Rgb(2, 2, 0)}, // 2.5 -> 2, 1.5 -> 2, 0.5 -> 0
        {Rgb(0, 0, 0), Rgb(255, 0, 0), 2.0, Rgb(254, 0, 0)},          // 510 keeps its low byte
        {Rgb(10, 0, 0), Rgb(0, 0, 0), 2.0, Rgb(246, 0, 0)},           // -10 keeps its low byte
        {0xFF000000 | Rgb(9, 9, 9), Rgb(9, 9, 9), 0.3, Rgb(9, 9, 9)}, // high byte ignored
    };
    for (const Case& c : cases) {
        const TColorRange range(c.a, c.b, nullptr);
        EXPECT_EQ(range.FracToClr(c.frac), c.expected)
            << std::hex << c.a << " " << c.b << " " << c.frac;
    }
}

// Both limits belong to the range, whichever of A and B is the darker one.
TEST(ColorRange, IsInsideRangeWithEitherOrder) {
    struct Case {
        TColor color;
        bool inside;
    };
    const TColor pretoA = 0x00909090;
    const TColor pretoB = 0x00000000;
    const Case cases[] = {
        {Rgb(144, 144, 144), true},        {Rgb(0, 0, 0), true},    {Rgb(145, 0, 0), false},
        {Rgb(0, 145, 0), false},           {Rgb(0, 0, 145), false}, {Rgb(70, 3, 144), true},
        {0xFF000000 | Rgb(1, 1, 1), true}, // the high byte is not a channel
    };
    for (const TColor a : {pretoA, pretoB}) {
        const TColorRange range(a, a == pretoA ? pretoB : pretoA, nullptr);
        for (const Case& c : cases)
            EXPECT_EQ(range.IsInsideRange(c.color), c.inside) << std::hex << c.color;
    }
}

// Each preset's own limit colours are in its range.
TEST(ColorRange, PresetLimitsAreInside) {
    for (const TColorPreset& p : ColorPresets) {
        const TColorRange range(p.ColorA, p.ColorB, nullptr);
        EXPECT_TRUE(range.IsInsideRange(p.ColorA)) << p.Name;
        EXPECT_TRUE(range.IsInsideRange(p.ColorB)) << p.Name;
    }
}

// With A = B only that colour is inside; one step in any channel is not.
TEST(ColorRange, EqualLimitsHoldOneColour) {
    const TColor c = Rgb(10, 20, 30);
    const TColorRange range(c, c, nullptr);
    EXPECT_TRUE(range.IsInsideRange(c));
    for (const TColor other : {Rgb(9, 20, 30), Rgb(11, 20, 30), Rgb(10, 19, 30), Rgb(10, 21, 30),
                               Rgb(10, 20, 29), Rgb(10, 20, 31)})
        EXPECT_FALSE(range.IsInsideRange(other)) << std::hex << other;
}

// The channels are stored as handed in; colours handed out have a zero high byte.
TEST(ColorRange, SetAndGetColours) {
    TColorRange range(0xAB123456, 0xCD654321, nullptr);
    EXPECT_EQ(range.ColorA(), 0x00123456u);
    EXPECT_EQ(range.ColorB(), 0x00654321u);
    EXPECT_EQ(range.Ra, 0x56);
    EXPECT_EQ(range.Ga, 0x34);
    EXPECT_EQ(range.Ba, 0x12);
    EXPECT_EQ(range.Rb, 0x21);
    EXPECT_EQ(range.Gb, 0x43);
    EXPECT_EQ(range.Bb, 0x65);
    range.SetColorB(0x00000001);
    EXPECT_EQ(range.ColorA(), 0x00123456u);
    EXPECT_EQ(range.ColorB(), 0x00000001u);
}

// The bar runs from A in the first column to B in the last, and is redrawn by
// every change of A or B.
TEST(ColorRange, DrawClrBarPaintsTheGradient) {
    TRecordingBar bar(73);
    TColorRange range(kAzulA, kAzulB, &bar);
    EXPECT_EQ(bar.refreshes, 2); // SetColorA, then SetColorB
    ASSERT_EQ(bar.columns.size(), 73u);
    EXPECT_EQ(bar.columns.front(), kAzulA);
    EXPECT_EQ(bar.columns.back(), kAzulB);
    EXPECT_EQ(bar.columns[36], 0x00B25860u);
    for (std::int32_t i = 0; i < 73; ++i)
        EXPECT_EQ(bar.columns[static_cast<std::size_t>(i)], range.FracToClr(i / 72.0)) << i;

    range.SetColorA(0x00000000);
    EXPECT_EQ(bar.refreshes, 3);
    EXPECT_EQ(bar.columns.front(), 0x00000000u);
}

// Degenerate bars: one column shows A without dividing by zero, none paints nothing.
TEST(ColorRange, DrawClrBarOnTinyBars) {
    struct Case {
        std::int32_t width;
        std::vector<TColor> columns;
    };
    const Case cases[] = {{1, {kAzulA}}, {0, {}}, {2, {kAzulA, kAzulB}}};
    for (const Case& c : cases) {
        TRecordingBar bar(c.width);
        const TColorRange range(kAzulA, kAzulB, &bar);
        EXPECT_EQ(bar.columns, c.columns) << c.width;
    }
}

// TColor 0x00BBGGRR and the picture's 0xAARRGGBB carry the same channels.
TEST(ColorConversion, TColorAndRgb) {
    struct Case {
        TColor color;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {0x00000000, 0xFF000000}, {0x000000FF, 0xFFFF0000}, {0x0000FF00, 0xFF00FF00},
        {0x00FF0000, 0xFF0000FF}, {0x00B25860, 0xFF6058B2}, {kEmptyColor, 0xFF010000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TColorToRgb(c.color), c.rgb) << std::hex << c.color;
        EXPECT_EQ(TColorToRgb(c.color | 0x7F000000), c.rgb) << "high byte ignored";
        EXPECT_EQ(RgbToTColor(c.rgb), c.color) << std::hex << c.rgb;
        EXPECT_EQ(RgbToTColor(c.rgb & 0x00FFFFFF), c.color) << "alpha ignored";
    }
}
