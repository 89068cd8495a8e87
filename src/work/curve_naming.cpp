// A new curve's name and colour, and the refusal of names that cannot be told apart.
#include "work/curve_naming.h"

#include "text/user_text.h"

#include <algorithm>
#include <iterator>

namespace {

// Characters, not bytes: the name is UTF-8.
std::int32_t CharacterCount(const std::string& text) {
    return static_cast<std::int32_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the top bits 10, so counting the others counts code
        // points: "ação" is six bytes but counts as 4.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The comparison is byte for byte, so "curva 1" and "Curva 1" are different names. An except of -1
// matches no index and leaves no curve out.
bool NameTaken(const std::vector<TCurve>& curves, const std::string& name, std::int32_t except) {
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (static_cast<std::int32_t>(i) != except && curves[i].Name == name)
            return true;
    return false;
}

} // namespace

void CheckCurveName(const std::vector<TCurve>& curves, const std::string& name,
                    std::int32_t except) {
    if (name.find_first_not_of(" \t") == std::string::npos)
        throw TTextError({MIRELDA_TEXT("TCurveNaming", "O nome da curva não pode ficar vazio.")});
    if (CharacterCount(name) > kMaxCurveNameChars)
        throw TTextError({MIRELDA_TEXT("TCurveNaming", "O nome da curva passa de %1 caracteres."),
                          {std::to_string(kMaxCurveNameChars)}});
    if (name.find_first_of("\r\n") != std::string::npos)
        throw TTextError(
            {MIRELDA_TEXT("TCurveNaming", "O nome da curva deve caber em uma linha.")});
    if (NameTaken(curves, name, except))
        throw TTextError(
            {MIRELDA_TEXT("TCurveNaming", "Já existe uma curva chamada \"%1\"."), {name}});
}

TText CurveNamePattern() {
    return {MIRELDA_TEXT("TCurveNaming", "Curva %1")};
}

TText FirstCurveName() {
    TText name = CurveNamePattern();
    // The number goes in as an argument, so the source text stays the one CurveNamePattern()
    // gives.
    name.Args = {"1"};
    return name;
}

std::string SuggestedCurveName(const std::vector<TCurve>& curves, std::string_view pattern) {
    // A pattern that leaves the number out would offer one name for ever.
    if (PutArgs(pattern, {"1"}) == PutArgs(pattern, {"2"}))
        pattern = CurveNamePattern().Source;
    // Starting past the count skips lower numbers left free: with "Curva 1" and "Curva 3", n = 3
    // is taken and "Curva 4" is returned.
    for (std::size_t n = curves.size() + 1;; ++n) {
        std::string name = PutArgs(pattern, {std::to_string(n)});
        if (!NameTaken(curves, name, -1))
            return name;
    }
}

// The name is taken as given; CheckCurveName is not called here.
TCurve NewCurve(const std::vector<TCurve>& curves, std::string name, const TCurve& like) {
    TCurve curve;
    curve.Name = std::move(name);
    const auto taken = [&](TColor colour) {
        return std::any_of(curves.begin(), curves.end(),
                           [&](const TCurve& c) { return c.Colour == colour; });
    };
    const auto free = std::find_if_not(std::begin(kCurvePalette), std::end(kCurvePalette), taken);
    // With green and all eight palette colours in use, nine curves give index (9 - 1) % 8 = 0,
    // orange again. An empty list never gets to the subtraction, as no colour is then taken.
    curve.Colour = free != std::end(kCurvePalette)
                       ? *free
                       : kCurvePalette[(curves.size() - 1) % std::size(kCurvePalette)];
    // Settings are copied one by one so that like's points and last scan stay behind; a scan
    // setting added to TCurve must be copied here too.
    curve.ColorRange = like.ColorRange;
    curve.SpacingX = like.SpacingX;
    curve.SpacingY = like.SpacingY;
    curve.ScanOptions = like.ScanOptions;
    return curve;
}
