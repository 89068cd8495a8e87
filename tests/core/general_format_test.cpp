// The general number format made without allocating (WriteGeneral, and
// FormatGeneral through it) gives the characters of the first, literal
// form for every class of value.
#include "calib/number_text.h"
#include "literal_general_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Written(double value, std::string_view separator) {
    std::string text(kGeneralMaxChars + separator.size(), '#');
    text.resize(
        static_cast<std::size_t>(WriteGeneral(text.data(), value, separator) - text.data()));
    return text;
}

// Every separator a locale may give: a point, a comma, a sign of two bytes.
const char* const kSeparators[] = {".", ",", "\xd9\xab"};

void ExpectLiteral(double value) {
    for (const char* separator : kSeparators) {
        const std::string expected = literal::FormatGeneral(value, separator);
        ASSERT_EQ(Written(value, separator), expected) << std::hexfloat << value;
        ASSERT_EQ(FormatGeneral(value, separator), expected) << std::hexfloat << value;
    }
}

// Values of every class a table holds, and the edges between the forms.
std::vector<double> Classes() {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0,
                                  -0.0,
                                  inf,
                                  -inf,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  1e-4,
                                  std::nextafter(1e-4, 0.0),
                                  9.99999999999999e-5,
                                  0.000099999999999999995,
                                  1e15,
                                  std::nextafter(1e15, 0.0),
                                  999999999999999.4,
                                  999999999999999.5,
                                  99999999999999.95,
                                  9.999999999999995,
                                  0.1,
                                  0.2 + 0.1,
                                  1.0 / 3.0,
                                  -2.0 / 3.0,
                                  12.5,
                                  -30,
                                  123456789012345.0,
                                  1234567890123455.0, // a tie at the 16th digit
                                  1234567890123465.0,
                                  12345678901234.5,
                                  12345678901235.5,
                                  0.000123456789012345,
                                  25.049999999999997,
                                  1e20,
                                  -1.5e-5,
                                  6.02214076e23,
                                  1.602176634e-19};
    // Integers and halves, where the 15 digits fall on a tie.
    for (std::int64_t k = 999999999999990; k < 1000000000000010; ++k) {
        values.push_back(static_cast<double>(k));
        values.push_back(static_cast<double>(k) + 0.5);
        values.push_back(static_cast<double>(k) / 16);
    }
    // Powers of ten and their neighbours, over the whole range.
    for (int e = -320; e <= 308; ++e)
        for (const double m : {1.0, 5.0, 9.5, 9.99999999999999}) {
            const double v = m * std::pow(10.0, e);
            values.push_back(v);
            values.push_back(std::nextafter(v, 0.0));
            values.push_back(std::nextafter(v, inf));
        }
    return values;
}

} // namespace

TEST(WriteGeneral, GivesTheLiteralTextOfEveryClassOfValue) {
    for (const double value : Classes()) {
        ExpectLiteral(value);
        ExpectLiteral(-value);
    }
}

// The fine decimals of converted values and line centres (a pixel and a
// fraction, scaled), and any bit pattern at all.
TEST(WriteGeneral, GivesTheLiteralTextOfRandomValues) {
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> axis(-50.0, 50.0);
    std::uniform_int_distribution<int> pixel(0, 1800);
    for (int i = 0; i < 40000; ++i) {
        ExpectLiteral(axis(rng));
        ExpectLiteral((pixel(rng) + (pixel(rng) % 64) / 64.0 - 100) * 0.05 + 0.1);
        const double any = std::bit_cast<double>(rng());
        ExpectLiteral(any);
    }
}

// A long double that no double holds keeps its own digits.
TEST(FormatGeneral, KeepsTheDigitsOfALongDouble) {
    const long double third = 1.0L / 3.0L;
    EXPECT_EQ(FormatGeneral(third, "."), literal::FormatGeneral(third, "."));
    const long double near = 0.1L + 1e-18L;
    EXPECT_EQ(FormatGeneral(near, ","), literal::FormatGeneral(near, ","));
    EXPECT_EQ(FormatGeneral(-1e-4000L, "."), literal::FormatGeneral(-1e-4000L, "."));
}
