// Decoding and stretching a picture, with the checks that come before and
// after the decoder.
#include "picture/picture_loader.h"

#include "picture/picture_file.h"
#include "picture/read_end_watch.h"
#include "work/region.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstdlib>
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

QString FormatName(const QByteArray& format) {
    return QString::fromLatin1(format).toUpper();
}

// The pixel format the picture decodes to, where it may take more than 32
// bits: only PNG and TIFF files hold 16-bit channels. Other decoders are not
// asked: Qt 6.4's JPEG decoder answers with an unset value for some damaged
// files.
QImage::Format DecodedPixelFormat(QImageReader& reader, const QByteArray& format) {
    if (format == "png" || format == "tiff" || format == "tif")
        return reader.imageFormat();
    return QImage::Format_Invalid; // counted as 32 bits
}

// The canvas a header promises where Qt's reader does not tell it: a GIF is
// drawn on its "logical screen", which may be far bigger than its first
// frame; a BMP too big for the reader reports no size at all.
QSize CanvasFromHeader(QIODevice& device, const QByteArray& format) {
    char head[26] = {};
    const qint64 at = device.pos();
    device.seek(0);
    const qint64 got = device.read(head, sizeof head);
    device.seek(at);
    if (format == "gif" && got >= 10)
        return QSize(qFromLittleEndian<quint16>(head + 6), qFromLittleEndian<quint16>(head + 8));
    if (format == "bmp" && got >= 26 && head[0] == 'B' && head[1] == 'M' &&
        qFromLittleEndian<quint32>(head + 14) >= 40) {
        // Rows may be stored bottom-up (a positive height) or top-down.
        const qint64 width = qFromLittleEndian<qint32>(head + 18);
        const qint64 height = std::abs(qint64(qFromLittleEndian<qint32>(head + 22)));
        if (width > 0 && height > 0 && height <= INT_MAX)
            return QSize(int(width), int(height));
    }
    return QSize();
}

// Refuses a picture too big to decode from its header, before any memory is
// taken for its pixels.
void CheckDecodedSize(QSize declared, QImage::Format format, const QString& name) {
    if (!declared.isValid())
        return;
    const qint64 bytes = qint64(declared.width()) * declared.height() * BytesPerPixel(format);
    if (bytes > kMaxDecodedBytes)
        Fail(QCoreApplication::translate("TPictureLoader",
                                         "A imagem \"%1\" tem %2 × %3 pixels e precisaria de "
                                         "%4 MB de memória para ser aberta; o limite é de %5 MB")
                 .arg(name, QString::number(declared.width()), QString::number(declared.height()),
                      Megabytes(bytes), Megabytes(kMaxDecodedBytes)));
}

// What a picture's header tells before any pixel is decoded.
struct THeader {
    QByteArray Format;                                   // lower case, as QImageReader names it
    QImage::Format PixelFormat = QImage::Format_Invalid; // unknown: counted as 32 bits
    QSize Size; // the largest the header promises; invalid when it tells none
};

// Sets reader up as every picture is read, then checks what the header says
// against the accepted formats and the memory limit.
THeader CheckedHeader(QImageReader& reader, QIODevice& device, const QString& name) {
    // What the file holds decides, not its name: a PNG saved as .bmp opens,
    // and a file of another kind under a listed name is refused below.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // EXIF orientation of photos
    reader.setAllocationLimit(kReaderAllocationLimitMB);

    THeader header;
    header.Format = reader.format().toLower();
    const QByteArray& format = header.Format;
    const QString accepted = SupportedPictureFormats().join(QStringLiteral(", "));
    if (format.isEmpty())
        Fail(QCoreApplication::translate("TPictureLoader",
                                         "O arquivo \"%1\" não contém uma imagem que o Mirelda "
                                         "reconheça. Formatos aceitos: %2")
                 .arg(name, accepted));
    if (!SupportedPictureFormats().contains(QString::fromLatin1(format)))
        Fail(QCoreApplication::translate("TPictureLoader",
                                         "O arquivo \"%1\" contém uma imagem no formato %2, que "
                                         "o Mirelda não abre. Formatos aceitos: %3")
                 .arg(name, FormatName(format), accepted));

    header.PixelFormat = DecodedPixelFormat(reader, format);
    const auto pixels = [](QSize size) { return qint64(size.width()) * size.height(); };
    for (const QSize declared : {reader.size(), CanvasFromHeader(device, format)}) {
        CheckDecodedSize(declared, header.PixelFormat, name);
        if (declared.isValid() &&
            (!header.Size.isValid() || pixels(declared) > pixels(header.Size)))
            header.Size = declared;
    }
    return header;
}

// Refuses to stretch a picture to a size bigger than any picture may be.
void CheckStretchedSize(QSize size) {
    if (!PictureAreaAccepted(size))
        Fail(PictureAreaRefusal(size));
}

// Collects the warnings a decoder writes while it reads: the JPEG decoder
// reports corrupt or missing data only this way and still gives a picture.
class TDecoderWarnings {
public:
    TDecoderWarnings() {
        current_ = this;
        previous_ = qInstallMessageHandler(&TDecoderWarnings::Handle);
    }
    ~TDecoderWarnings() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    TDecoderWarnings(const TDecoderWarnings&) = delete;
    TDecoderWarnings& operator=(const TDecoderWarnings&) = delete;

    // Whether a warning said the data were corrupt or ended early.
    bool SawCorruption() const { return sawCorruption_; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("Corrupt"), Qt::CaseInsensitive) ||
            text.contains(QLatin1String("Premature end"), Qt::CaseInsensitive)) {
            current_->sawCorruption_ = true;
            return; // said to the user instead
        }
        if (current_->previous_)
            current_->previous_(type, context, text);
    }

    static inline TDecoderWarnings* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    bool sawCorruption_ = false;
};

// The BMP and PNG decoders ask for exactly the bytes they expect to find, so
// a read that comes back short means the file ends early. Others ask for
// fixed chunks (GIF, and JPEG in 4 KB blocks) and read across the end of a
// whole file too: for them only a read that finds nothing left counts.
bool ReadsExactly(const QByteArray& format) {
    return format == "bmp" || format == "png";
}

QString DamageOf(const TReadEndWatch& watch, const TDecoderWarnings& warnings,
                 const QByteArray& format) {
    if (watch.ReadsPastEnd() > 0 || (ReadsExactly(format) && watch.ReadsAcrossEnd() > 0))
        return QCoreApplication::translate("TPictureLoader",
                                           "o arquivo termina antes do fim da imagem");
    if (warnings.SawCorruption())
        return QCoreApplication::translate("TPictureLoader",
                                           "o decodificador encontrou dados corrompidos");
    return QString();
}

// The picture as on paper: transparent parts over white. Dropping the alpha
// instead would turn a transparent background black, hiding a black curve
// and making the background look like points to the colour scan.
QImage OnWhite(QImage decoded) {
    if (!decoded.hasAlphaChannel())
        return decoded.convertToFormat(QImage::Format_RGB32);
    QImage onWhite(decoded.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, decoded);
    painter.end();
    return onWhite;
}

// picture stretched to size by nearest pixel, never by smooth scaling:
// blending neighbours would make colours that the picture does not have, and
// change which pixels the colour scan finds. A picture already of the size is
// handed back as it is.
QImage Stretched(const QImage& picture, QSize size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The decoded picture as both loaders give it: over white at its own
// resolution, and stretched to size.
TLoadedPicture Loaded(QImage decoded, QSize size, QString damage) {
    QImage original = OnWhite(std::move(decoded));
    QImage picture = Stretched(original, size);
    return TLoadedPicture{std::move(picture), std::move(original), std::move(damage)};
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

TPixels PixelsOf(const QImage& image) {
    auto owner = std::make_shared<const QImage>(image);
    const TPixelView view{owner->constBits(), owner->width(), owner->height(),
                          owner->bytesPerLine()};
    return TPixels{std::move(owner), view};
}

QString PictureFileFilter() {
    // Both cases: the dialog matches names case-sensitively here, and cameras
    // write .JPG.
    QStringList patterns;
    for (const QString& format : SupportedPictureFormats())
        patterns << QStringLiteral("*.") + format << QStringLiteral("*.") + format.toUpper();
    // PDF pages open as pictures too (rendered, see pdf_loader.h).
    patterns << QStringLiteral("*.pdf") << QStringLiteral("*.PDF");
    // Work files open from the same dialog, in the first list and on their own.
    patterns << QStringLiteral("*.mirelda") << QStringLiteral("*.MIRELDA");
    return QCoreApplication::translate("TPictureLoader", "Imagens, PDF e trabalhos (%1)")
               .arg(patterns.join(u' ')) +
           QStringLiteral(";;") +
           QCoreApplication::translate("TPictureLoader",
                                       "Trabalho do Mirelda (*.mirelda *.MIRELDA)") +
           QStringLiteral(";;") +
           QCoreApplication::translate("TPictureLoader", "Todos os arquivos (*)");
}

bool PictureAreaAccepted(QSize area) {
    return qint64(area.width()) * area.height() * 4 <= kMaxDecodedBytes;
}

QString PictureAreaRefusal(QSize area) {
    return QCoreApplication::translate("TPictureLoader",
                                       "Uma área de figura de %1 × %2 pixels precisaria de %3 MB "
                                       "de memória para cada figura; o limite é de %4 MB")
        .arg(QString::number(area.width()), QString::number(area.height()),
             Megabytes(qint64(area.width()) * area.height() * 4), Megabytes(kMaxDecodedBytes));
}

qint64 DecodingBytes(const QString& path) {
    const std::unique_ptr<QFile> file = OpenPictureFileForReading(path);
    QImageReader reader(file.get());
    const THeader header = CheckedHeader(reader, *file, ShownFileName(path));
    // A header that tells no size: as much as the reader may take.
    if (!header.Size.isValid())
        return qint64(kReaderAllocationLimitMB) * 1024 * 1024;
    const qint64 pixels = qint64(header.Size.width()) * header.Size.height();
    // The picture as it decodes, and its 32-bit copy when it decodes to
    // another format (transparent, 16-bit). An unknown format is counted as
    // the 32 bits the common decoders give.
    qint64 bytes = pixels * BytesPerPixel(header.PixelFormat);
    if (header.PixelFormat != QImage::Format_Invalid && header.PixelFormat != QImage::Format_RGB32)
        bytes += pixels * 4;
    return bytes;
}

TLoadedPicture LoadPictureStretched(const QString& path, QSize size) {
    const std::unique_ptr<QFile> file = OpenPictureFileForReading(path);
    return LoadPictureStretched(*file, ShownFileName(path), size);
}

TLoadedPicture LoadPictureStretched(QIODevice& device, const QString& name, QSize size) {
    if (device.size() == 0)
        Fail(
            QCoreApplication::translate("TPictureLoader", "O arquivo \"%1\" está vazio").arg(name));
    CheckStretchedSize(size);
    TReadEndWatch watch(device);
    QImageReader reader(&watch);
    const THeader header = CheckedHeader(reader, watch, name);
    const QByteArray& format = header.Format;

    // Only what the decoder reads for the pixels counts; the size queries
    // above may read the whole file.
    watch.ResetCounts();
    QImage decoded; // the first frame of an animation
    QString damage;
    {
        TDecoderWarnings warnings;
        const bool read = reader.read(&decoded);
        damage = DamageOf(watch, warnings, format);
        if (!read)
            Fail(QCoreApplication::translate("TPictureLoader",
                                             "A imagem \"%1\" (%2) está danificada e não pôde "
                                             "ser lida")
                     .arg(name, FormatName(format)));
    }
    if (decoded.isNull() || decoded.width() <= 0 || decoded.height() <= 0)
        Fail(QCoreApplication::translate("TPictureLoader",
                                         "A imagem \"%1\" (%2) não tem nenhum pixel que possa "
                                         "ser mostrado")
                 .arg(name, FormatName(format)));
    return Loaded(std::move(decoded), size, damage);
}

TLoadedPicture LoadPictureFromBytes(const QByteArray& bytes, const QString& name, QSize size) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    return LoadPictureStretched(device, name, size);
}

TLoadedPicture LoadPictureFromImage(QImage image, const QString& name, QSize size) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        Fail(QCoreApplication::translate("TPictureLoader",
                                         "A imagem \"%1\" não tem nenhum pixel que possa ser "
                                         "mostrado")
                 .arg(name));
    // The same limit as for a file: the picture becomes 32-bit whatever its
    // format, so a 1-bit picture of 30000 x 30000 is refused here, before the
    // conversion would take its 3.4 GB.
    CheckDecodedSize(image.size(), image.format(), name);
    CheckStretchedSize(size);
    return Loaded(std::move(image), size, QString());
}

QImage StretchedRegion(const QImage& original, const TRegion& region, QSize size) {
    const TRect r = PixelRectOf(region, original.width(), original.height());
    const QImage part(
        original.constBits() + qsizetype(r.Top) * original.bytesPerLine() + qsizetype(r.Left) * 4,
        r.Right - r.Left, r.Bottom - r.Top, original.bytesPerLine(), QImage::Format_RGB32);
    // A part already of the size is handed back by scaled() as it is, still
    // lending the original's bits: it must own its pixels.
    if (part.size() == size)
        return part.copy();
    return Stretched(part, size);
}
