// Loading a work's picture from its source.
#include "picture/source_loader.h"

#include "picture/pdf_loader.h"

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
