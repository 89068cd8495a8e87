#include "axisfind/label_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ParseLabelNumber, ReadsTheFormsTickLabelsArePrintedIn) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12", 12.0},
        {"0", 0.0},
        {"-2.5", -2.5},
        {"\xE2\x88\x92"
         "2,5",
         -2.5}, // the Unicode minus
        {"+4", 4.0},
        {"- 3", -3.0}, // recognition set the sign apart
        {" 7\n", 7.0},
        {".5", 0.5},
        {"0,125", 0.125}, // a leading 0 is no thousands group
        {"12.25", 12.25},
        {"1234.5", 1234.5},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"2.5e+1", 25.0},
        {"1,000e3", 1000.0}, // with an exponent, one mark is decimal
        {"1,000,000", 1e6},  // a mark repeated groups thousands
        {"1.000.000", 1e6},  //
        {"1,000.5", 1000.5}, // both marks: the last is decimal
        {"1.000,5", 1000.5}, //
        {"12,345,678.25", 12345678.25},
        {"1,000", std::nullopt}, // one thousand or one: not read
        {"2.500", std::nullopt}, //
        {"-10,000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"5.", std::nullopt},
        {"1..5", std::nullopt},
        {"1.2.3", std::nullopt},    // repeated mark, but not groups of three
        {"1,00,000", std::nullopt}, //
        {"1.000,5.5", std::nullopt},
        {"0,000,000", std::nullopt},
        {"1e", std::nullopt},
        {"e3", std::nullopt},
        {"1e3e3", std::nullopt},
        {"1 000", std::nullopt},
        {"--4", std::nullopt},
        {"4-", std::nullopt},
        {"12a", std::nullopt},
        {"1e400", std::nullopt}, // beyond a double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = ParseLabelNumber(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(*value, *c.value);
        }
    }
}
