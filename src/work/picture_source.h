// Where the work's picture came from, and which region of it is shown.
#pragma once

#include <cstdint>
#include <string>

// A part of a picture in fractions of its width and height, so that the same
// region can be taken from the decoded original at any resolution or
// rendered anew from a PDF page.
struct TRegion {
    double Left = 0.0;
    double Top = 0.0;
    double Right = 1.0;
    double Bottom = 1.0;

    bool IsWhole() const { return Left == 0.0 && Top == 0.0 && Right == 1.0 && Bottom == 1.0; }
    friend bool operator==(const TRegion&, const TRegion&) = default;
};

struct TPictureSource {
    enum class TKind : std::uint8_t { None, File, PdfPage, Clipboard };
    TKind Kind = TKind::None;
    std::string Path;      // the file; empty for the clipboard
    std::int32_t Page = 0; // the PDF page, from 1
    TRegion Region;        // the part shown in the picture area
    friend bool operator==(const TPictureSource&, const TPictureSource&) = default;
};
