// TText: a text the user reads, as the core writes it: Portuguese, with %1..%9
// standing for the values put in, so that a window can translate the whole
// sentence before the values go in.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a core text for the translation tools (lupdate reads it as
// QT_TRANSLATE_NOOP) and gives its context and source, the first two
// arguments of a TText:
//     throw TTextError({MIRELDA_TEXT("TCurveNaming", "A curva \"%1\" ..."), {name}});
// The core holds no Qt, so the translation is looked up by the windows.
#define MIRELDA_TEXT(context, source) context, source

struct TText {
    const char* Context = "";
    const char* Source = ""; // given through MIRELDA_TEXT, so that it is translated
    std::vector<std::string> Args;

    TText() = default;
    TText(const char* context, const char* source, std::vector<std::string> args = {})
        : Context(context), Source(source), Args(std::move(args)) {}

    // The text in Portuguese, its values put in.
    std::string Portuguese() const;

    bool operator==(const TText& other) const {
        return std::string_view(Context) == other.Context &&
               std::string_view(Source) == other.Source && Args == other.Args;
    }
};

// Puts args into pattern in one pass: %1 is args[0] .. %9 is args[8]. What an
// argument holds is never read again, so a "%2" in a file name stays as it is;
// a % not followed by the number of a given argument stays too.
std::string PutArgs(std::string_view pattern, const std::vector<std::string>& args);

// An error whose text the user reads; what() is its Portuguese, Text() lets a
// window show it in the user's language.
class TTextError : public std::invalid_argument {
public:
    explicit TTextError(TText text)
        : std::invalid_argument(text.Portuguese()), text_(std::move(text)) {}
    const TText& Text() const { return text_; }

private:
    TText text_;
};
