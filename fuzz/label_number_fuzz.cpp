// Reading tick label numbers from whatever text recognition returns.
// - reading never crashes, and a number read is finite and came from a text
//   made only of blanks, signs, digits, marks, exponent letters and minus signs;
// - the two decimal marks play the same roles: swapping them changes nothing;
// - blanks around the text change nothing, and a '-' before an unsigned
//   text negates its number;
// - any finite double printed in scientific form reads back exactly, with
//   either mark.
#include "axisfind/label_number.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool OnlyNumberCharacters(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (text.compare(i, 3, "\xE2\x88\x92") == 0) {
            i += 2;
            continue;
        }
        if (!(std::strchr(" \t\n\r+-,.eE", c) != nullptr && c != '\0') && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

std::string SwapMarks(std::string text) {
    for (char& c : text)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return text;
}

bool SameReading(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

void CheckReading(const std::string& text) {
    const std::optional<double> value = ParseLabelNumber(text);
    if (value) {
        FUZZ_CHECK(std::isfinite(*value));
        FUZZ_CHECK(OnlyNumberCharacters(text));
    }
    FUZZ_CHECK(SameReading(ParseLabelNumber(SwapMarks(text)), value));
    FUZZ_CHECK(SameReading(ParseLabelNumber(" " + text + "\n"), value));
    const bool unsigned_ = !text.empty() && text[0] >= '0' && text[0] <= '9';
    if (unsigned_) {
        const std::optional<double> negated = ParseLabelNumber("-" + text);
        FUZZ_CHECK(negated.has_value() == value.has_value());
        if (value)
            FUZZ_CHECK(*negated == -*value);
    }
}

void CheckRoundTrip(double value) {
    if (!std::isfinite(value))
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%.17e", value);
    const std::optional<double> back = ParseLabelNumber(text);
    FUZZ_CHECK(back.has_value() && *back == value);
    FUZZ_CHECK(SameReading(ParseLabelNumber(SwapMarks(text)), back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckReading(text);
    if (size == sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        CheckRoundTrip(value);
    }
    return 0;
}
