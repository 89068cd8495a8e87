// Opening a picture: mutated BMP, JPEG, PNG, GIF, TIFF and ICO files go
// through the load-and-stretch path of "&Abrir Figura", cut-off and lying
// headers among the seeds. Every input either opens as a picture of exactly
// the picture area's size (whole, or with what is damaged said), or is
// refused with a message; never a crash, a hang or unbounded memory.
#include "fuzz_check.h"
#include "fuzz_gui_app.h"
#include "picture/picture_loader.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureGuiApplication("picture_fuzz");
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // A few header bytes may promise a picture of hundreds of megabytes,
    // which the loader accepts up to its limit and decodes in seconds: valid,
    // but it would starve the search. Big pictures have tests of their own.
    {
        QImageReader probe(&buffer);
        const QSize declared = probe.size();
        if (declared.isValid() && qint64(declared.width()) * declared.height() > 4'000'000)
            return 0;
        buffer.seek(0);
    }
    const QSize area(97, 61);
    try {
        const TLoadedPicture loaded = LoadPictureStretched(buffer, QStringLiteral("fuzz"), area);
        FUZZ_CHECK(loaded.Picture.size() == area);
        FUZZ_CHECK(loaded.Picture.format() == QImage::Format_RGB32);
    } catch (const std::runtime_error& e) {
        FUZZ_CHECK(e.what()[0] != '\0');
    }
    return 0;
}
