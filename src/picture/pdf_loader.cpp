// Recognising PDF documents, and asking the PDF reader process for their pages.
#include "picture/pdf_loader.h"

#include "picture/picture_file.h"

#include <memory>
#include <stdexcept>

// Looks at the first five bytes whatever the device's position is, and puts that position back
// before judging them, so a caller can go on reading where it was. A device that cannot seek to
// its start counts as no PDF.
bool IsPdf(QIODevice& device) {
    const qint64 at = device.pos();
    if (!device.seek(0))
        return false;
    const QByteArray head = device.read(5);
    device.seek(at);
    return IsPdfBytes(head);
}

bool IsPdfBytes(const QByteArray& bytes) {
    return bytes.startsWith("%PDF-");
}

bool IsPdfFile(const QString& path) {
    try {
        const std::unique_ptr<QFile> file = OpenPictureFileForReading(path);
        return IsPdf(*file);
    } catch (const std::runtime_error&) {
        return false; // the picture path refuses it with the reason
    }
}

int PdfPageCountOfBytes(const QByteArray& bytes, const QString& name, const TPdfWaitBox& waitBox) {
    TPdfRequest request;
    request.Operation = TPdfRequest::CountPages;
    return ReadWithPdfReader(bytes, name, request, waitBox).PageCount;
}

TLoadedPicture LoadPdfPageFromBytes(const QByteArray& bytes, const QString& name, int page,
                                    QSize size, const TRegion& region, const TPdfWaitBox& waitBox) {
    // A caller's mistake, refused before a reader process is started. std::invalid_argument is not
    // a std::runtime_error, so handlers of unreadable documents do not catch it.
    if (size.isEmpty())
        throw std::invalid_argument("LoadPdfPage: empty picture size");
    TPdfRequest request;
    request.Operation = TPdfRequest::RenderPage;
    request.Page = page;
    request.Width = size.width();
    request.Height = size.height();
    request.Left = region.Left;
    request.Top = region.Top;
    request.Right = region.Right;
    request.Bottom = region.Bottom;
    // ReadWithPdfReader returns a picture only if it has exactly the width and height asked for,
    // so no scaling is needed here.
    const QImage picture = ReadWithPdfReader(bytes, name, request, waitBox).Picture;
    // QImage shares its pixels until one copy is changed: Picture and Original cost one buffer.
    return TLoadedPicture{picture, picture, QString()};
}

int PdfPageCount(const QString& path) {
    return PdfPageCountOfBytes(ReadPictureFile(path), ShownFileName(path));
}

TLoadedPicture LoadPdfPage(const QString& path, int page, QSize size, const TRegion& region) {
    return LoadPdfPageFromBytes(ReadPictureFile(path), ShownFileName(path), page, size, region);
}
