// What Mirelda and its PDF reader process (mirelda-pdf) say to each other over the reader's
// standard input and output. Both are the same build, so the headers are plain structs in the
// machine's own layout; the reader's answer is still checked by Mirelda as outside input.
#pragma once

#include <cstdint>

// The most pages a PDF may have: a document of more is refused, since asking
// for one of them makes no sense and loading it takes long.
inline constexpr int kMaxPdfPages = 10000;

// The largest side of a page, in points: PDF's own limit (200 inches). A page
// smaller than a point on a side, or bigger than this, is refused.
inline constexpr double kMaxPdfPagePoints = 14400.0;

// Asked of the reader: a fixed header, then the document's name (UTF-8, for
// the messages) and the PDF's bytes.
struct TPdfRequest {
    enum TOperation : std::int32_t { CountPages = 1, RenderPage = 2 };
    char Magic[8] = {'M', 'I', 'R', 'P', 'D', 'F', '?', '1'};
    std::int32_t Operation = CountPages;
    // RenderPage: the page (from 1), the picture's size in pixels and the
    // region of the page, as fractions of its width and height.
    std::int32_t Page = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    double Left = 0.0;
    double Top = 0.0;
    double Right = 1.0;
    double Bottom = 1.0;
    std::int64_t NameBytes = 0;
    std::int64_t PdfBytes = 0;
};

// The reader's answer: a fixed header, then PayloadBytes bytes: the refusal's
// text or the picture's pixels (Width * Height 32-bit pixels of
// Format_RGB32, row after row, no padding). The reader loads no translation,
// so a refusal is its Portuguese source text (UTF-8, with %1..%9 for its
// values; context kPdfRefusalContext), then each value after a NUL byte:
// Mirelda translates the source and puts the values in.
struct TPdfReply {
    enum TStatus : std::int32_t { Counted = 1, Rendered = 2, Refused = 3, OutOfMemory = 4 };
    char Magic[8] = {'M', 'I', 'R', 'P', 'D', 'F', '!', '1'};
    std::int32_t Status = Refused;
    std::int32_t PageCount = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int64_t PayloadBytes = 0;
};

// The translation context of the reader's refusals.
inline constexpr char kPdfRefusalContext[] = "TPdfRender";

// The longest refusal text the reader sends; a longer one is no answer.
inline constexpr std::int64_t kMaxPdfRefusalBytes = 64 * 1024;

// The longest name the reader accepts.
inline constexpr std::int64_t kMaxPdfNameBytes = 64 * 1024;
