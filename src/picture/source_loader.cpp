// Loading a work's picture from its source.
#include "picture/source_loader.h"

#include "picture/pdf_loader.h"
#include "ui/shared_bytes_qt.h"

#include <QCoreApplication>

TLoadedPicture LoadSource(const QByteArray& bytes, const TPictureSource& source,
                          const QString& name, QSize area, const TPdfWaitBox& waitBox,
                          const QImage& decoded) {
    if (source.Kind == TPictureSource::TKind::PdfPage)
        return LoadPdfPageFromBytes(bytes, name, source.Page, area, source.Region, waitBox);
    TLoadedPicture loaded;
    if (decoded.isNull()) {
        loaded = LoadPictureFromBytes(bytes, name, area);
        if (source.Region.IsWhole())
            return loaded;
    } else {
        loaded.Original = decoded;
    }
    loaded.Picture = StretchedRegion(loaded.Original, source.Region, area);
    return loaded;
}

TOriginal KeptOriginal(const TLoadedPicture& loaded, const TPictureSource& source,
                       const TSharedBytes& bytes) {
    const QImage& original = loaded.Original;
    const QSize area = loaded.Picture.size();
    // A PDF page is rendered for the area and is the picture itself; so is
    // a picture of the area's size.
    const bool samePixels = original.constBits() == loaded.Picture.constBits();
    if (samePixels || source.Kind == TPictureSource::TKind::PdfPage ||
        original.width() > area.width() || original.height() > area.height())
        return PixelsOf(original);
    // Decoded at its own size, so that nothing is stretched; the bytes
    // decoded once before decode the same again.
    const QSize size = original.size();
    return TOriginal([bytes, size] {
        return PixelsOf(LoadPictureFromBytes(ByteArrayOf(bytes),
                                             QCoreApplication::translate("TSourceLoader", "figura"),
                                             size)
                            .Original);
    });
}
