// Power labels told from plain numbers by their glyphs' feet, on glyphs drawn as blocks.
#include "axisfind/label_power.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kBlack = 0x00000000;

// A "1" and a "0" 20 pixels tall standing on row 29.
void DrawTen(TTestPicture& pic) {
    // Both corners of a rectangle are painted, so rows 10 to 29 give 20 pixels; columns 12 and 13
    // stay white and keep the two glyphs apart.
    pic.Fill({10, 10, 11, 29}, kBlack);
    pic.Fill({14, 10, 23, 11}, kBlack);
    pic.Fill({14, 28, 23, 29}, kBlack);
    pic.Fill({14, 10, 15, 29}, kBlack);
    pic.Fill({22, 10, 23, 29}, kBlack);
}

struct TCase {
    const char* Name;
    std::vector<TRect> After; // drawn after the "10"
    // Empty where the glyphs must not be read as a power.
    std::optional<TPowerLabel> Expected;
};

} // namespace

TEST(FindPowerLabel, SplitsABaseFromARaisedExponentAndNothingElse) {
    const TRect base{10, 10, 23, 29};
    // The base's foot is on row 29. A raised digit on rows 4 to 17 is 14 tall and ends 12 rows
    // higher, while the "100" case ends on row 29 too. A raised minus sets the flag and stays
    // outside the Exponent rectangle.
    const TCase cases[] = {
        {"10 and a raised digit", {{26, 4, 31, 17}}, TPowerLabel{base, {26, 4, 31, 17}, false}},
        {"a raised minus and digit",
         {{25, 9, 29, 10}, {31, 4, 36, 17}},
         TPowerLabel{base, {31, 4, 36, 17}, true}},
        {"a third digit on the baseline: 100", {{26, 10, 33, 29}}, std::nullopt},
        {"a small piece that does not reach the base's top", {{26, 14, 28, 22}}, std::nullopt},
        {"a raised glyph as tall as the base", {{26, 2, 33, 21}}, std::nullopt},
        {"nothing after the base", {}, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestPicture pic(60, 40, kWhite);
        DrawTen(pic);
        for (const TRect& r : c.After)
            pic.Fill(r, kBlack);
        // The search area holds every glyph of every case, with white around them.
        const std::optional<TPowerLabel> found = FindPowerLabel(pic.View(), {8, 2, 40, 31});
        ASSERT_EQ(found.has_value(), c.Expected.has_value());
        // Both are empty here, so there are no fields to compare.
        if (!found)
            continue;
        EXPECT_EQ(found->Base, c.Expected->Base);
        EXPECT_EQ(found->Exponent, c.Expected->Exponent);
        EXPECT_EQ(found->NegativeExponent, c.Expected->NegativeExponent);
    }
}

TEST(FindPowerLabel, ALeadingMinusIsNoExponent) {
    TTestPicture pic(60, 40, kWhite);
    // Rows 19 and 20 are halfway up the digits, and the stroke ends left of the "1".
    pic.Fill({2, 19, 7, 20}, kBlack); // "−10"
    DrawTen(pic);
    EXPECT_FALSE(FindPowerLabel(pic.View(), {1, 8, 25, 31}));
}

TEST(FindPowerLabel, NeedsPixels) {
    // The rectangle is not empty, so the refusal must come from the view.
    EXPECT_FALSE(FindPowerLabel(TPixelView{}, {0, 0, 20, 20}));
}
