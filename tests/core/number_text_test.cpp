/*
 * Checks how numbers become text and how text becomes numbers, through tables of inputs and their
 * exact results. Formatting is tried with both decimal separators from one table, whose texts are
 * turned into the comma form on the way. Reading is tested in two halves: texts that must give an
 * exact value, and texts that must throw std::invalid_argument with a message quoting the input. A
 * last float test joins the two directions by reading back what was written for random values of
 * widely differing size.
 */
#include "calib/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Writes the expected text with ',' for every '.' (our tables use '.').
std::string WithComma(std::string text) {
    // Texts without a '.', such as "1E15" or "INF", come back unchanged, so one table serves both
    // separators.
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

} // namespace

// 15 significant digits, plain form for exponents -3..15, scientific form
// otherwise, with either decimal separator.
TEST(FormatGeneral, WritesTheGeneralNumberFormat) {
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Case {
        long double value;
        const char* text; // with '.' as separator
    };
    // The exponent is that of the form 0.d x 10^e: 0.0001 is 0.1 x 10^-3 and stays plain, 0.00001
    // has exponent -4 and turns scientific. At the upper end 123456789012345 has exponent 15 and
    // stays plain, while 1e15 has 16. Negative zero loses its sign.
    const Case cases[] = {
        {1234.5L, "1234.5"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {0.000015, "1.5E-5"},
        {-0.000015, "-1.5E-5"},
        {123456789012345.0L, "123456789012345"},
        {-999999999999999.0L, "-999999999999999"},
        {1e15L, "1E15"},
        {1e16L, "1E16"},
        {static_cast<double>(1.0L / 3.0L), "0.333333333333333"},
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {-2.5L, "-2.5"},
        {123456789012345678.0L, "1.23456789012346E17"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {100.0L, "100"},
        {1.23, "1.23"},                     // the double nearest 1.23
        {0.1 + 0.2, "0.3"},                 // 15 digits hide the last bit
        {999999999999999.5L, "1E15"},       // rounding carries into a new digit
        {0.00099999999999999999L, "0.001"}, // carry back into the plain range
        {0.0012345L, "0.0012345"},
        {1229.99999999999993L, "1230"}, // an extended read-out quotient
        {DBL_MAX, "1.79769313486232E308"},
        {5e-324, "4.94065645841247E-324"},
        {-1e-100L, "-1E-100"},
        {inf, "INF"},
        {-inf, "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, "."), c.text) << static_cast<double>(c.value);
        EXPECT_EQ(FormatGeneral(c.value, ","), WithComma(c.text)) << static_cast<double>(c.value);
    }
}

// Valid number texts read with the given separator, blanks around allowed.
TEST(StrToFloat, ReadsDecimalNumbers) {
    struct Case {
        const char* text;
        const char* separator;
        double value;
    };
    // A value too small for a double is read as zero (1e-400), whereas one too large (1e400, in
    // the next test) is refused.
    const Case cases[] = {
        {"1.5", ".", 1.5},
        {"1,5", ",", 1.5},
        {"  -2.5  ", ".", -2.5},
        {"\t+3\t", ".", 3},
        {"1e3", ".", 1000},
        {"1,5E-2", ",", 0.015},
        {"2.5e+2", ".", 250},
        {",5", ",", 0.5},
        {"5.", ".", 5},
        {"007", ".", 7},
        {"0", ".", 0},
        {"-0", ".", -0.0},
        {"0.1", ".", 0.1},
        {"1E308", ".", 1e308},
        {"1e-400", ".", 0},
        {"123456789012345678", ".", 123456789012345678.0},
        {"1.7976931348623157e308", ".", DBL_MAX},
    };
    for (const Case& c : cases) {
        const double read = StrToFloat(c.text, c.separator);
        EXPECT_EQ(read, c.value) << c.text;
        // -0.0 == 0.0 holds, so the comparison above cannot tell them apart; the sign bit shows
        // that "-0" keeps its sign.
        EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.text;
    }
}

// Anything else is refused with the conversion's text naming the input.
TEST(StrToFloat, RefusesInvalidTextsWithTheirText) {
    struct Case {
        const char* text;
        const char* separator;
    };
    // The separator must be the one given, and grouping as in "1,000.5" is refused. INF and NAN
    // are refused too, although FormatGeneral writes them.
    const Case cases[] = {
        {"", "."},     {"   ", "."},   {"1,5", "."},     {"1.5", ","},     {"abc", "."},
        {"1e", "."},   {"1e+", "."},   {"--1", "."},     {"1 2", "."},     {"INF", "."},
        {"NAN", "."},  {"1e400", "."}, {"-1e400", "."},  {"0x10", "."},    {"1.5.2", "."},
        {".", "."},    {"-", "."},     {"1.5e3.2", "."}, {"1,000.5", "."}, {"e5", "."},
        {"1.5f", "."},
    };
    for (const Case& c : cases) {
        // A try block instead of EXPECT_THROW, because the message is compared as well.
        try {
            (void)StrToFloat(c.text, c.separator);
            ADD_FAILURE() << "'" << c.text << "' was read";
        } catch (const std::invalid_argument& e) {
            // The input is quoted as given, blanks included: "   " appears with its three blanks.
            EXPECT_EQ(e.what(),
                      "'" + std::string(c.text) + "' is not a valid floating point value");
        }
    }
}

// Formatting and reading back agree to the 15 digits shown, with either
// separator.
TEST(StrToFloat, ReadsBackWhatFormatGeneralWrites) {
    // The fixed seed gives the same generator sequence on every run, so a failure can be repeated.
    std::mt19937_64 random(20190201);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        // Magnitudes stay below about 1e301, so the product cannot overflow.
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        for (const char* separator : {".", ","}) {
            const double back = StrToFloat(FormatGeneral(value, separator), separator);
            // Rounding to 15 digits is off by at most half a unit of the last one, relatively
            // 5e-15 when the leading digits are 1.00; 1e-14 leaves twice that.
            EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << value;
        }
    }
}

// Decimal integers that fit 32 bits are read; anything else is refused.
TEST(StrToInt, ReadsOnly32BitDecimalIntegers) {
    struct Good {
        const char* text;
        std::int32_t value;
    };
    // The smallest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit
    // int.
    const Good good[] = {{"42", 42},
                         {" -7 ", -7},
                         {"+5", 5},
                         {"007", 7},
                         {"2147483647", 2147483647},
                         {"-2147483648", -2147483647 - 1}};
    for (const Good& c : good)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;

    // The first two lie one beyond each limit, and the twenty-digit text exceeds 64 bits as well.
    // "1.0" and "1e3" are refused although their values are whole.
    const char* bad[] = {"2147483648",           "-2147483649", "",    " ",    "1.0", "12a",
                         "99999999999999999999", "-",           "1 2", "0x10", "1e3", "+-1"};
    for (const char* text : bad) {
        try {
            (void)StrToInt(text);
            ADD_FAILURE() << "'" << text << "' was read";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}
