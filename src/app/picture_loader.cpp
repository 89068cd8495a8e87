#include "app/picture_loader.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace {

// The formats Mirelda decodes, as QImageReader names them. Others that Qt
// may have plug-ins for are left out on purpose: one of the extra decoders
// that Debian ships with Qt 6.4 is known to crash on some files.
const char* const kWantedFormats[] = {"bmp",  "jpeg", "jpg", "png", "gif",
                                      "tiff", "tif",  "ico", "webp"};

// QImageReader refuses pictures above its allocation limit (128 MB by
// default, less than a 48-megapixel photo needs) with only "Unable to read
// image data". The limit is set just above the program's own, so that the
// header check below decides and can say why.
constexpr int kReaderAllocationLimitMB = int(kMaxDecodedBytes / (1024 * 1024)) + 64;

// What one decoded pixel takes: 4 bytes at least, since the picture becomes
// 32-bit; more for the 64-bit formats of 16-bit PNG and TIFF files.
qint64 BytesPerPixel(QImage::Format format) {
    if (format == QImage::Format_Invalid)
        return 4;
    return std::max<qint64>(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
}

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QString Megabytes(qint64 bytes) {
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

} // namespace

QStringList SupportedPictureFormats() {
    const QList<QByteArray> available = QImageReader::supportedImageFormats();
    QStringList formats;
    for (const char* format : kWantedFormats)
        if (available.contains(QByteArray(format)))
            formats << QString::fromLatin1(format);
    return formats;
}

namespace {

QImage LoadStretched(QImageReader& reader, const QString& path, QSize size) {
    // What the file holds decides, not its name: a PNG saved as .bmp opens,
    // and a file of another kind under a listed name is refused below.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // EXIF orientation of photos
    reader.setAllocationLimit(kReaderAllocationLimitMB);

    const QByteArray format = reader.format().toLower();
    if (format.isEmpty())
        Fail(reader.errorString());
    if (!SupportedPictureFormats().contains(QString::fromLatin1(format)))
        Fail(QStringLiteral("O arquivo \"%1\" contém uma imagem no formato %2, que o Mirelda não "
                            "abre. Formatos aceitos: %3")
                 .arg(QFileInfo(path).fileName(), QString::fromLatin1(format).toUpper(),
                      SupportedPictureFormats().join(QStringLiteral(", "))));

    // Refuse a picture too big to decode from its header, before any memory
    // is taken for its pixels.
    const QSize declared = reader.size();
    if (declared.isValid()) {
        const qint64 bytes =
            qint64(declared.width()) * declared.height() * BytesPerPixel(reader.imageFormat());
        if (bytes > kMaxDecodedBytes)
            Fail(QStringLiteral("A imagem \"%1\" tem %2 × %3 pixels e precisaria de %4 MB de "
                                "memória para ser aberta; o limite é de %5 MB")
                     .arg(QFileInfo(path).fileName())
                     .arg(declared.width())
                     .arg(declared.height())
                     .arg(Megabytes(bytes), Megabytes(kMaxDecodedBytes)));
    }

    QImage decoded; // the first frame of an animation
    if (!reader.read(&decoded))
        Fail(reader.errorString());

    // Nearest pixel, never smooth scaling: blending neighbours would make
    // colours that the picture does not have, and change which pixels the
    // colour scan finds. Stretching before composing keeps the memory at one
    // decoded picture; both steps work pixel by pixel, so the order does not
    // change the result.
    const QImage stretched = decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    decoded = QImage();

    if (!stretched.hasAlphaChannel())
        return stretched.convertToFormat(QImage::Format_RGB32);
    // Transparent parts show as on paper: over white. Dropping the alpha
    // instead would turn a transparent background black, hiding a black curve
    // and making the background look like points to the colour scan.
    QImage onWhite(stretched.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, stretched);
    painter.end();
    return onWhite;
}

} // namespace

QImage LoadPictureStretched(const QString& path, QSize size) {
    QImageReader reader(path);
    return LoadStretched(reader, path, size);
}

QImage LoadPictureStretched(QIODevice& device, const QString& name, QSize size) {
    QImageReader reader(&device);
    return LoadStretched(reader, name, size);
}
