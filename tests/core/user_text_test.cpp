// The values put into a text of the core.
#include "text/user_text.h"

#include <gtest/gtest.h>

namespace {

struct PutArgsCase {
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

// One pass from left to right: what an argument holds is not read again, and
// a % that names no given argument stays as written.
TEST(UserText, PutArgs) {
    const PutArgsCase cases[] = {
        {"sem valores", {}, "sem valores"},
        {"%1 e %2", {"a", "b"}, "a e b"},
        {"%2 antes de %1", {"a", "b"}, "b antes de a"},
        {"%1", {"100%2"}, "100%2"},
        {"%1%", {"50"}, "50%"},
        {"%3 %0 %", {"a"}, "%3 %0 %"},
        {"\"%1\" não é um número.", {"x,y"}, "\"x,y\" não é um número."},
    };
    for (const PutArgsCase& c : cases)
        EXPECT_EQ(PutArgs(c.pattern, c.args), c.expected) << c.pattern;
}

// The error says its Portuguese to anyone who reads what(), and keeps the
// text with its values apart for a window that translates it.
TEST(UserText, ErrorKeepsItsText) {
    const TTextError error({MIRELDA_TEXT("TUserTextTest", "A curva \"%1\" já existe."), {"C"}});
    EXPECT_STREQ(error.what(), "A curva \"C\" já existe.");
    EXPECT_STREQ(error.Text().Source, "A curva \"%1\" já existe.");
    EXPECT_STREQ(error.Text().Context, "TUserTextTest");
    EXPECT_EQ(error.Text().Args, std::vector<std::string>{"C"});
}

} // namespace
