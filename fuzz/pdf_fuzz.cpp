// Opening a PDF page: mutated documents (one and two pages, empty, truncated, a page tree that
// loops, a content stream that inflates to 1 GiB among the seeds) go to the PDF reader process as
// the window sends them: page count, then page 1 rendered at a small size, whole and a region of
// it. Every input either gives a picture of exactly that size or is refused with a message;
// never a crash, a hang or unbounded memory here, whatever the reader does.
#include "fuzz_check.h"
#include "fuzz_gui_app.h"
#include "picture/pdf_loader.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureGuiApplication("pdf_fuzz");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz");
    const QSize area(97, 61);
    try {
        // The window routes by content; anything else is the picture path's.
        if (!IsPdfBytes(bytes))
            return 0;
        const int pages = PdfPageCountOfBytes(bytes, name);
        FUZZ_CHECK(pages >= 1 && pages <= kMaxPdfPages);
        const TLoadedPicture loaded = LoadPdfPageFromBytes(bytes, name, 1, area);
        FUZZ_CHECK(loaded.Picture.size() == area);
        FUZZ_CHECK(loaded.Picture.format() == QImage::Format_RGB32);
        FUZZ_CHECK(loaded.Damage.isEmpty());
        // A region of the page comes out at the same size.
        const TLoadedPicture part =
            LoadPdfPageFromBytes(bytes, name, 1, area, TRegion{0.25, 0.5, 0.75, 1.0});
        FUZZ_CHECK(part.Picture.size() == area);
    } catch (const std::runtime_error& e) {
        FUZZ_CHECK(e.what()[0] != '\0');
    }
    return 0;
}
