// Tick labels read by Tesseract: a grey, enlarged copy of the label's box, one line of number text.
#include "ocr/tesseract_label_reader.h"

#include "axisfind/label_number.h"

#include "colorscan/rect_helpers.h"

#include <omp.h>
#include <tesseract/baseapi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The characters of a number. The English data has no Unicode minus
// (U+2212), so Tesseract reads one as '-'.
constexpr const char* kNumberCharacters = "0123456789+-.,eE";

// The recogniser is most sure of digits about this tall.
constexpr double kTargetTextHeight = 30.0;
// Enlarging further only blurs: a label 5 pixels tall has nothing more to give.
constexpr double kMaxScale = 6.0;
// Picture pixels kept around the box, in case its ink was cut close.
constexpr std::int32_t kPictureMargin = 2;
// White added around the enlarged label: Tesseract finds no text that touches the border.
constexpr std::int32_t kWhiteBorder = 12;

std::uint8_t GreyOf(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    const std::uint32_t r = (argb >> 16) & 0xFF;
    const std::uint32_t g = (argb >> 8) & 0xFF;
    const std::uint32_t b = argb & 0xFF;
    const std::uint32_t luma = (299 * r + 587 * g + 114 * b) / 1000;
    // Transparent pixels are taken as lying on white paper.
    return static_cast<std::uint8_t>((luma * a + 255 * (255 - a)) / 255);
}

struct TGreyImage {
    std::vector<std::uint8_t> Pixels;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// The grey of the enlarged label: paper white, and with darken, light grey
// ink made darker. The hairline minus sign (U+2212) of a small font is a
// grey line a pixel thick, which enlarged is a pale band the recogniser
// passes over; darkened, it is read, but a decimal point may swell into the
// digits beside it, so the darkened reading only lends its sign.
std::uint8_t Shade(double grey, bool darken) {
    constexpr double kPaper = 235.0;
    const double g = grey >= kPaper ? 255.0
                     : darken       ? grey * (grey / kPaper) * (grey / kPaper)
                                    : grey;
    return static_cast<std::uint8_t>(std::clamp(std::lround(g), 0L, 255L));
}

// The box grown by up to kPictureMargin on each side, clipped to the
// picture, over the pale rim of its ink only: a line of the margin holding
// dark ink is another glyph's (the base beside an exponent).
TRect Margined(const TPixelView& picture, TRect box) {
    constexpr std::uint8_t kDarkInk = 110;
    const TRect clipped = ClipToPicture(box, picture.Width, picture.Height);
    auto darkColumn = [&](std::int32_t x) {
        for (std::int32_t y = clipped.Top; y <= clipped.Bottom; ++y)
            if (GreyOf(picture.Pixel(x, y)) < kDarkInk)
                return true;
        return false;
    };
    auto darkRow = [&](std::int32_t y) {
        for (std::int32_t x = clipped.Left; x <= clipped.Right; ++x)
            if (GreyOf(picture.Pixel(x, y)) < kDarkInk)
                return true;
        return false;
    };
    TRect r = clipped;
    for (std::int32_t k = 0; k < kPictureMargin; ++k) {
        if (r.Left > 0 && !darkColumn(r.Left - 1))
            --r.Left;
        if (r.Right + 1 < picture.Width && !darkColumn(r.Right + 1))
            ++r.Right;
        if (r.Top > 0 && !darkRow(r.Top - 1))
            --r.Top;
        if (r.Bottom + 1 < picture.Height && !darkRow(r.Bottom + 1))
            ++r.Bottom;
    }
    return r;
}

// The box and the pale rim of its ink, in grey, enlarged so that the text
// is about kTargetTextHeight tall, on a white border.
TGreyImage PrepareLabel(const TPixelView& picture, TRect box, double squeeze, bool darken) {
    const TRect crop = Margined(picture, box);
    const std::int32_t left = crop.Left, top = crop.Top, right = crop.Right, bottom = crop.Bottom;
    const std::int32_t cropWidth = right - left + 1;
    const std::int32_t cropHeight = bottom - top + 1;
    const std::int32_t textHeight = std::max(1, box.Bottom - box.Top + 1);
    const double scale = std::clamp(kTargetTextHeight / textHeight, 1.0, kMaxScale);

    TGreyImage out;
    const double scaleX = scale * squeeze;
    const auto innerWidth = static_cast<std::int32_t>(std::lround(cropWidth * scaleX));
    const auto innerHeight = static_cast<std::int32_t>(std::lround(cropHeight * scale));
    out.Width = innerWidth + 2 * kWhiteBorder;
    out.Height = innerHeight + 2 * kWhiteBorder;
    out.Pixels.assign(static_cast<std::size_t>(out.Width) * out.Height, 255);

    auto source = [&](std::int32_t x, std::int32_t y) -> double {
        return GreyOf(picture.Pixel(left + std::clamp(x, 0, cropWidth - 1),
                                    top + std::clamp(y, 0, cropHeight - 1)));
    };
    // Bilinear: nearest neighbours would hand the recogniser staircase edges.
    for (std::int32_t y = 0; y < innerHeight; ++y) {
        const double sy = (y + 0.5) / scale - 0.5;
        const auto y0 = static_cast<std::int32_t>(std::floor(sy));
        const double fy = sy - y0;
        std::uint8_t* row =
            out.Pixels.data() + static_cast<std::size_t>(y + kWhiteBorder) * out.Width;
        for (std::int32_t x = 0; x < innerWidth; ++x) {
            const double sx = (x + 0.5) / scaleX - 0.5;
            const auto x0 = static_cast<std::int32_t>(std::floor(sx));
            const double fx = sx - x0;
            const double top0 = source(x0, y0) * (1 - fx) + source(x0 + 1, y0) * fx;
            const double bottom0 = source(x0, y0 + 1) * (1 - fx) + source(x0 + 1, y0 + 1) * fx;
            row[x + kWhiteBorder] = Shade(top0 * (1 - fy) + bottom0 * fy, darken);
        }
    }
    return out;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

TLabelText Recognised(tesseract::TessBaseAPI& api) {
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    TLabelText result;
    if (text)
        result.Text = Trimmed(text.get());
    if (!result.Text.empty())
        result.Confidence = std::clamp(api.MeanTextConf(), 0, 100);
    return result;
}

// The label read from its prepared image. A picture stretched wider than
// tall into the window makes its digits wide, and a wide 0 or 8 is nothing
// the recogniser knows: when the label reads as no number, it is tried
// again narrowed (the last reading is kept if none is a number).
TLabelText ReadShaded(tesseract::TessBaseAPI& api, const TPixelView& picture, TRect box,
                      bool darken) {
    TLabelText result;
    for (const double squeeze : {1.0, 0.75, 0.6}) {
        const TGreyImage label = PrepareLabel(picture, box, squeeze, darken);
        api.SetImage(label.Pixels.data(), label.Width, label.Height, 1, label.Width);
        // The enlarged label stands for print at about this resolution;
        // without it Tesseract warns and guesses.
        api.SetSourceResolution(300);
        result = Recognised(api);
        // A lone digit often reads as nothing as a line of text, and as
        // itself as a word.
        if (result.Text.empty()) {
            api.SetPageSegMode(tesseract::PSM_SINGLE_WORD);
            result = Recognised(api);
            api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
        }
        if (ParseLabelNumber(result.Text))
            break;
    }
    return result;
}

} // namespace

struct TTesseractLabelReader::TEngine {
    tesseract::TessBaseAPI Api;
    bool Ready = false;
};

TTesseractLabelReader::TTesseractLabelReader() : engine_(std::make_unique<TEngine>()) {
    // Tesseract's OpenMP threads would fight over the few cores for labels a
    // few dozen pixels wide, and the program reads them one after another:
    // one thread. OpenMP reads its environment once, when the library is
    // loaded (before main), and changing the environment of a running
    // program with threads is a race; allowing no active parallel level
    // makes every parallel region of the engine run on the calling thread.
    omp_set_max_active_levels(0);

    // Dictionaries only pull digits towards words; they can be turned off at
    // Init alone.
    std::vector<std::string> names = {"load_system_dawg", "load_freq_dawg"};
    std::vector<std::string> values = {"0", "0"};
    tesseract::TessBaseAPI& api = engine_->Api;
    if (api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0)
        return;
    api.SetVariable("debug_file", "/dev/null");
    api.SetVariable("tessedit_char_whitelist", kNumberCharacters);
    api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    engine_->Ready = true;
}

TTesseractLabelReader::~TTesseractLabelReader() = default;

bool TTesseractLabelReader::Ready() const {
    return engine_->Ready;
}

TLabelText TTesseractLabelReader::Read(const TPixelView& picture, TRect box) {
    if (!engine_->Ready || box.Right < box.Left || box.Bottom < box.Top)
        return {};
    if (box.Right < 0 || box.Bottom < 0 || box.Left >= picture.Width || box.Top >= picture.Height)
        return {};

    const TLabelText plain = ReadShaded(engine_->Api, picture, box, false);
    TLabelText result = plain;
    if (!ParseLabelNumber(plain.Text) || plain.Text[0] != '-') {
        const TLabelText dark = ReadShaded(engine_->Api, picture, box, true);
        const bool onlySign = dark.Text.size() == plain.Text.size() + 1 && dark.Text[0] == '-' &&
                              dark.Text.compare(1, std::string::npos, plain.Text) == 0;
        // The same text read both ways: as sure as the surer reading.
        if (!ParseLabelNumber(plain.Text) || onlySign ||
            (dark.Text == plain.Text && dark.Confidence > plain.Confidence))
            result = dark;
    }
    engine_->Api.Clear();
    return result;
}
