// The number a tick label shows, from the text read off it.
#pragma once

#include <optional>
#include <string>

// "12", "-2.5", "−2,5" (a comma or point as decimal separator), "1e3",
// "1E-2", "+4"; nothing when the text is not one number.
std::optional<double> ParseLabelNumber(const std::string& text);
