// Opening a PDF page: mutated documents (one and two pages, empty, truncated among the seeds) go
// through the loader's checks, page count and rendering of page 1 at a small size. Every input
// either gives a picture of exactly that size or is refused with a message; never a crash, a hang
// or unbounded memory.
#include "fuzz_check.h"
#include "fuzz_gui_app.h"
#include "picture/pdf_loader.h"

#include <QBuffer>
#include <cstdint>
#include <stdexcept>

// QtPdf 6.4 leaks about a kilobyte of its engine's loading state for every
// document it fails to load (header_only.pdf shows it; every frame is inside
// libQt6Pdf). Not ours to fix; the search must go on past it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Pdf.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureGuiApplication("pdf_fuzz");
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize area(97, 61);
    try {
        // The window routes by content; anything else is the picture path's.
        if (!IsPdf(buffer))
            return 0;
        const int pages = PdfPageCount(buffer, QStringLiteral("fuzz"));
        FUZZ_CHECK(pages >= 1 && pages <= kMaxPdfPages);
        const TLoadedPicture loaded = LoadPdfPage(buffer, QStringLiteral("fuzz"), 1, area);
        FUZZ_CHECK(loaded.Picture.size() == area);
        FUZZ_CHECK(loaded.Picture.format() == QImage::Format_RGB32);
        FUZZ_CHECK(loaded.Damage.isEmpty());
        // A region of the page comes out at the same size.
        const TLoadedPicture part =
            LoadPdfPage(buffer, QStringLiteral("fuzz"), 1, area, TRegion{0.25, 0.5, 0.75, 1.0});
        FUZZ_CHECK(part.Picture.size() == area);
    } catch (const std::runtime_error& e) {
        FUZZ_CHECK(e.what()[0] != '\0');
    }
    return 0;
}
