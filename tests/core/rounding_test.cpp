#include "calib/rounding.h"

#include <gtest/gtest.h>

// Halves go to the even neighbour, never away from zero.
TEST(Rounding, HalvesGoToEven) {
    struct Case {
        long double value;
        std::int64_t expected;
    };
    const Case cases[] = {{2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-0.5L, 0}, {1.5L, 2},
                          {0.4999L, 0}, {305.5L, 306}, {-1.5L, -2}, {7.0L, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundToInt64(c.value), c.expected) << static_cast<double>(c.value);
}
