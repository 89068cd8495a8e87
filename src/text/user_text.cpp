// Putting values into a text of the core.
#include "text/user_text.h"

// Fills the untranslated Source through PutArgs, which scans the pattern once and copies whatever
// is not a usable marker.
std::string TText::Portuguese() const {
    return PutArgs(Source, Args);
}

std::string PutArgs(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit is read: with the single argument "a", "%12" gives "a2". A '%' ending the
        // pattern is copied.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            if (n < args.size()) {
                text += args[n];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}
