// Bytes still coming: read once made, the same as copies of themselves before, their making's
// error thrown where they are read.
#include "work/shared_bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TSharedBytes Held(const std::string& text) {
    auto owner = std::make_shared<const std::string>(text);
    return TSharedBytes(owner, owner->data(), owner->size());
}

TEST(ComingBytes, ReadOnceMadeAndEqualToTheSameBytesHeld) {
    std::promise<TSharedBytes> made;
    const TSharedBytes coming(made.get_future().share());
    const TSharedBytes copy = coming;
    // Nothing made yet: a copy is the same bytes without waiting.
    EXPECT_TRUE(copy == coming);
    made.set_value(Held("PNG bytes"));
    EXPECT_EQ(coming.View(), "PNG bytes");
    EXPECT_EQ(copy.Size(), 9u);
    EXPECT_FALSE(copy.Empty());
    EXPECT_TRUE(coming == Held("PNG bytes"));
    EXPECT_FALSE(coming == Held("PNG bytez"));
}

TEST(ComingBytes, AFailedMakingIsThrownWhereTheyAreRead) {
    std::promise<TSharedBytes> made;
    const TSharedBytes coming(made.get_future().share());
    made.set_exception(std::make_exception_ptr(std::runtime_error("not encoded")));
    EXPECT_THROW(coming.Data(), std::runtime_error);
    EXPECT_THROW((void)(coming == Held("")), std::runtime_error);
}

} // namespace
