#include "gui_test_support.h"
#include "picture/picture_loader.h"
#include "work/region.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr std::array<QRgb, 4> kQuadrantColours{0xFFDC1E1E, 0xFF1E1EDC, 0xFF1EC81E, 0xFF000000};

// Four quadrants of clearly different colours, so that a stretched picture
// shows where every part went.
QImage Quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, QColor(kQuadrantColours[0]));
    p.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(kQuadrantColours[1]));
    p.fillRect(0, height / 2, width / 2, height - height / 2, QColor(kQuadrantColours[2]));
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2,
               QColor(kQuadrantColours[3]));
    return image;
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The message LoadPictureStretched throws, or an empty text when it opens.
QString LoadError(const QString& path, QSize size = QSize(30, 20)) {
    try {
        LoadPictureStretched(path, size);
    } catch (const std::runtime_error& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void PutBigEndian(QByteArray& bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (24 - 8 * i));
}

// Qt reads GIF but cannot write it. This writes a GIF of four colours, one
// image per frame, with a clear code after every two pixels so that the LZW
// codes stay three bits wide and need no compression table.
QByteArray GifFile(const QList<QImage>& frames, const std::array<QRgb, 4>& palette) {
    const int width = frames.first().width();
    const int height = frames.first().height();
    QByteArray gif("GIF89a");
    auto put16 = [&](int v) {
        gif.append(char(v & 0xFF));
        gif.append(char(v >> 8));
    };
    put16(width);
    put16(height);
    gif.append(char(0x91)); // global colour table of 4 entries
    gif.append(char(0));
    gif.append(char(0));
    for (QRgb c : palette) {
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    for (const QImage& frame : frames) {
        gif.append("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8); // 0.1 s per frame
        gif.append(char(0x2C));
        put16(0);
        put16(0);
        put16(width);
        put16(height);
        gif.append(char(0));
        gif.append(char(2)); // LZW minimum code size
        QByteArray data;
        quint32 bits = 0;
        int bitCount = 0;
        auto code = [&](int c) {
            bits |= quint32(c) << bitCount;
            bitCount += 3;
            while (bitCount >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        int written = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (written % 2 == 0)
                    code(4); // clear
                const QRgb pixel = frame.pixel(x, y) | 0xFF000000;
                code(int(std::find(palette.begin(), palette.end(), pixel) - palette.begin()));
                ++written;
            }
        code(5); // end of information
        if (bitCount > 0)
            data.append(char(bits & 0xFF));
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

// Loads a picture that must open whole: a damage report on a whole file would
// be a false alarm that asks every user a needless question.
QImage WholePicture(const QString& path, QSize size) {
    TLoadedPicture loaded = LoadPictureStretched(path, size);
    if (!loaded.Damage.isEmpty())
        throw std::runtime_error("reported as damaged: " + loaded.Damage.toStdString());
    return loaded.Picture;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TPictureLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void listsOnlyAvailableFormats();
    void formatsRoundTripAndFillTheTarget_data();
    void formatsRoundTripAndFillTheTarget();
    void stretchTakesNearestPixel();
    void stretchTakesThePixelUnderEachCentre_data();
    void stretchTakesThePixelUnderEachCentre();
    void transparentPartsOverWhite();
    void contentDecidesNotTheName();
    void unlistedFormatRefused_data();
    void unlistedFormatRefused();
    void corruptFileGivesDecoderMessage();
    void hugeHeaderRefusedBeforeDecoding_data();
    void hugeHeaderRefusedBeforeDecoding();
    void bigPhotoAboveQtDefaultLimitOpens();
    void decodingMemoryFromTheHeader_data();
    void decodingMemoryFromTheHeader();
    void areaBeyondTheLimitRefused();
    void wholeFilesReadInChunksAreWhole_data();
    void wholeFilesReadInChunksAreWhole();
    void exifOrientationApplied();
    void animationGivesFirstFrame();

private:
    QTemporaryDir folder_;
};

// The list holds the wanted formats that have a decoder here, bmp and jpeg at
// least, and none that is not wanted.
void TPictureLoaderTest::listsOnlyAvailableFormats() {
    const QStringList formats = SupportedPictureFormats();
    QVERIFY(formats.contains("bmp"));
    QVERIFY(formats.contains("jpeg"));
    QVERIFY(formats.contains("png"));
    const QStringList wanted{"bmp", "jpeg", "jpg", "png", "gif", "tiff", "tif", "ico", "webp"};
    for (const QString& f : formats) {
        QVERIFY(wanted.contains(f));
        QVERIFY(QImageReader::supportedImageFormats().contains(f.toLatin1()));
    }
}

// Every listed format opens and a 100 x 50 picture covers the whole target,
// each quadrant stretched onto its part.
void TPictureLoaderTest::formatsRoundTripAndFillTheTarget_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("tolerance"); // lossy encoders
    for (const QString& format : SupportedPictureFormats())
        QTest::newRow(qPrintable(format)) << format << (format.startsWith("jp") ? 24 : 0);
}

void TPictureLoaderTest::formatsRoundTripAndFillTheTarget() {
    QFETCH(QString, format);
    QFETCH(int, tolerance);
    const QImage source = Quadrants(100, 50);
    const QString path = folder_.filePath("quadrants." + format);
    if (format == "gif") {
        QVERIFY(WriteFile(path, GifFile({source}, kQuadrantColours)));
    } else {
        QImageWriter writer(path, format.toLatin1());
        writer.setQuality(100); // lossless where the encoder can
        QVERIFY2(writer.write(source), qPrintable(writer.errorString()));
    }

    const QSize target(300, 200);
    const QImage loaded = WholePicture(path, target);
    QCOMPARE(loaded.size(), target);
    QCOMPARE(loaded.format(), QImage::Format_RGB32);
    const struct {
        QPoint at;
        QPoint from;
    } probes[] = {{{0, 0}, {0, 0}},       {{299, 0}, {99, 0}},   {{0, 199}, {0, 49}},
                  {{299, 199}, {99, 49}}, {{75, 50}, {25, 12}},  {{225, 50}, {75, 12}},
                  {{75, 150}, {25, 37}},  {{225, 150}, {75, 37}}};
    for (const auto& probe : probes)
        QVERIFY2(Near(loaded.pixel(probe.at), source.pixel(probe.from), tolerance),
                 qPrintable(QString("pixel %1,%2 is %3")
                                .arg(probe.at.x())
                                .arg(probe.at.y())
                                .arg(loaded.pixel(probe.at), 8, 16)));
}

// Stretching takes the nearest picture pixel and never blends: every pixel
// of the result is one of the picture's own colours, boundaries stay sharp.
void TPictureLoaderTest::stretchTakesNearestPixel() {
    QImage stripes(7, 3, QImage::Format_RGB32);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 3; ++y)
            stripes.setPixel(x, y, (x + y) % 2 ? 0xFF0000FF : 0xFFFFFF00);
    const QString path = SaveFixture(stripes, "stripes.png");
    const QImage loaded = WholePicture(path, QSize(21, 9));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 21; ++x)
            QCOMPARE(loaded.pixel(x, y), stripes.pixel(x / 3, y / 3));
}

// The stretch takes for each area pixel the original pixel under its centre,
// as TStretch maps places between them: shrunk, grown, by whole and by
// fractional factors, each axis its own, of the whole picture and of a region.
void TPictureLoaderTest::stretchTakesThePixelUnderEachCentre_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("bottom");
    QTest::newRow("shrunk 0.3") << QSize(59, 37) << 0.0 << 0.0 << 1.0 << 1.0;
    QTest::newRow("shrunk, unequal") << QSize(41, 17) << 0.0 << 0.0 << 1.0 << 1.0;
    QTest::newRow("grown 4") << QSize(784, 492) << 0.0 << 0.0 << 1.0 << 1.0;
    QTest::newRow("grown 2.7") << QSize(529, 332) << 0.0 << 0.0 << 1.0 << 1.0;
    QTest::newRow("region grown") << QSize(500, 300) << 0.2 << 0.1 << 0.8 << 0.95;
    QTest::newRow("region shrunk") << QSize(37, 23) << 0.3 << 0.25 << 0.9 << 0.7;
}

void TPictureLoaderTest::stretchTakesThePixelUnderEachCentre() {
    QFETCH(QSize, area);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, right);
    QFETCH(double, bottom);
    // Each pixel tells where it is: red and green its column, blue its row.
    QImage original(196, 123, QImage::Format_RGB32);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y, qRgb(x & 0xFF, x >> 8, y));
    const TRegion region{left, top, right, bottom};
    const QImage stretched = StretchedRegion(original, region, area);
    const TStretch stretch =
        StretchOf(region, original.width(), original.height(), area.width(), area.height());
    // Qt steps through the original in fixed point (1/65536 of a pixel per
    // step): a centre within a small fraction of a pixel of a border may take
    // the pixel on either side.
    auto under = [](double place, int taken) {
        const double nearest = std::floor(place + 0.5);
        const double fromBorder = place + 0.5 - nearest; // 0 to 1
        return taken == int(nearest) || (fromBorder < 1.0 / 64 && taken == int(nearest) - 1) ||
               (fromBorder > 1 - 1.0 / 64 && taken == int(nearest) + 1);
    };
    for (int v = 0; v < area.height(); ++v)
        for (int u = 0; u < area.width(); ++u) {
            const QRgb pixel = stretched.pixel(u, v);
            const int column = qRed(pixel) + (qGreen(pixel) << 8), row = qBlue(pixel);
            if (!under(stretch.ToOriginalX(u), column) || !under(stretch.ToOriginalY(v), row))
                QFAIL(qPrintable(QStringLiteral("area pixel %1, %2 took %3, %4; under it: %5, %6")
                                     .arg(u)
                                     .arg(v)
                                     .arg(column)
                                     .arg(row)
                                     .arg(stretch.ToOriginalX(u))
                                     .arg(stretch.ToOriginalY(v))));
        }
}

// Transparent parts of a picture come out white, as on paper; opaque black
// stays black.
void TPictureLoaderTest::transparentPartsOverWhite() {
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(0, 0, 10, 10, Qt::black);
    const QString path = SaveFixture(picture, "transparent.png");
    const QImage loaded = WholePicture(path, QSize(20, 10));
    QCOMPARE(loaded.format(), QImage::Format_RGB32);
    QCOMPARE(loaded.pixel(2, 2), QRgb(0xFF000000));
    QCOMPARE(loaded.pixel(15, 5), QRgb(0xFFFFFFFF));
}

// A PNG file named .bmp opens: the content decides.
void TPictureLoaderTest::contentDecidesNotTheName() {
    const QString path = folder_.filePath("really_a_png.bmp");
    QVERIFY(Quadrants(10, 10).save(path, "PNG"));
    const QImage loaded = WholePicture(path, QSize(10, 10));
    QCOMPARE(loaded.pixel(0, 0), Quadrants(10, 10).pixel(0, 0));
    QCOMPARE(loaded.pixel(9, 9), QRgb(0xFF000000));
}

// A file of a format Mirelda does not list is refused by its content, under
// any name, with a message naming the file and the format found.
void TPictureLoaderTest::unlistedFormatRefused_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("fileName");
    for (const char* format : {"xpm", "ppm", "pgm", "xbm", "tga", "wbmp"})
        if (QImageWriter::supportedImageFormats().contains(format))
            QTest::newRow(format) << QByteArray(format) << QString("disguised_%1.png").arg(format);
}

void TPictureLoaderTest::unlistedFormatRefused() {
    QFETCH(QByteArray, format);
    QFETCH(QString, fileName);
    const QString path = folder_.filePath(fileName);
    QVERIFY(Quadrants(8, 8).convertToFormat(QImage::Format_RGB32).save(path, format));
    const QString message = LoadError(path);
    QVERIFY2(message.contains(fileName), qPrintable(message));
    QVERIFY2(message.contains(QString::fromLatin1(format), Qt::CaseInsensitive),
             qPrintable(message));
    QVERIFY2(message.contains("formato"), qPrintable(message));
}

// A file that claims to be a listed format but does not decode is refused
// as damaged, with its name and format.
void TPictureLoaderTest::corruptFileGivesDecoderMessage() {
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(Quadrants(40, 40).save(&buffer, "PNG"));
    }
    const QString path = folder_.filePath("broken.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png.left(33)); // signature and header, then garbage
    file.write(QByteArray(200, '\x5a'));
    file.close();

    QCOMPARE(LoadError(path),
             QString("A imagem \"broken.png\" (PNG) está danificada e não pôde ser lida"));
}

// A PNG whose header promises more than the memory limit (20000 x 20000 RGB
// needs 1.5 GB decoded; 12000 x 12000 at 16 bits per channel, 1.1 GB) is
// refused from its header, with the pixel size and the memory it would need.
void TPictureLoaderTest::hugeHeaderRefusedBeforeDecoding_data() {
    QTest::addColumn<int>("pixelFormat"); // of the tiny picture whose header is patched
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("memory");
    QTest::newRow("8-bit RGB") << int(QImage::Format_RGB32) << 20000 << "1526 MB";
    QTest::newRow("16-bit RGBA") << int(QImage::Format_RGBA64) << 12000 << "1099 MB";
}

void TPictureLoaderTest::hugeHeaderRefusedBeforeDecoding() {
    QFETCH(int, pixelFormat);
    QFETCH(int, side);
    QFETCH(QString, memory);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage tiny(1, 1, QImage::Format(pixelFormat));
        tiny.fill(Qt::white);
        QVERIFY(tiny.save(&buffer, "PNG"));
    }
    // Signature (8), IHDR length (4), "IHDR" (4), width, height at 16 and 20;
    // the chunk's CRC covers type and data and follows the 13 data bytes.
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    PutBigEndian(png, 16, quint32(side));
    PutBigEndian(png, 20, quint32(side));
    PutBigEndian(png, 29, Crc32(png.mid(12, 17)));
    const QString path = folder_.filePath("huge.png");
    QVERIFY(WriteFile(path, png));
    QCOMPARE(QImageReader(path).size(), QSize(side, side));

    const QString message = LoadError(path);
    QVERIFY2(message.contains(QString("%1 × %1").arg(side)), qPrintable(message));
    QVERIFY2(message.contains(memory), qPrintable(message));
    QVERIFY2(message.contains("huge.png"), qPrintable(message));
    // The memory a run must hold for it is asked with the same refusal.
    QString asked;
    try {
        DecodingBytes(path);
    } catch (const std::runtime_error& e) {
        asked = QString::fromUtf8(e.what());
    }
    QCOMPARE(asked, message);
}

// What decoding takes is read from the header: 4 bytes a pixel for a picture
// that decodes to 32-bit RGB, and the 32-bit copy on top of what it decodes
// to otherwise (transparent, 16-bit, grey).
void TPictureLoaderTest::decodingMemoryFromTheHeader_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("pixelFormat");
    QTest::addColumn<qint64>("bytesPerPixel");
    QTest::newRow("PNG, RGB") << "png" << int(QImage::Format_RGB32) << qint64(4);
    QTest::newRow("PNG, transparent") << "png" << int(QImage::Format_ARGB32) << qint64(8);
    QTest::newRow("PNG, 16 bits") << "png" << int(QImage::Format_RGBA64) << qint64(12);
    QTest::newRow("PNG, grey") << "png" << int(QImage::Format_Grayscale8) << qint64(8);
    QTest::newRow("JPEG") << "jpg" << int(QImage::Format_RGB32) << qint64(4);
    QTest::newRow("BMP") << "bmp" << int(QImage::Format_RGB32) << qint64(4);
}

void TPictureLoaderTest::decodingMemoryFromTheHeader() {
    QFETCH(QString, format);
    QFETCH(int, pixelFormat);
    QFETCH(qint64, bytesPerPixel);
    QImage picture(300, 200, QImage::Format(pixelFormat));
    picture.fill(Qt::white);
    const QString path = folder_.filePath("picture." + format);
    QVERIFY(picture.save(path));
    QCOMPARE(DecodingBytes(path), 300 * 200 * bytesPerPixel);
}

// A picture is never stretched to more memory than a decoded one may take.
void TPictureLoaderTest::areaBeyondTheLimitRefused() {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(PictureAreaAccepted(QSize(16384, 16384)));
    QVERIFY(!PictureAreaAccepted(QSize(16384, 16385)));
    QString message;
    try {
        LoadPictureFromBytes(PngOf(picture), "small.png", QSize(20000, 20000));
    } catch (const std::runtime_error& e) {
        message = QString::fromUtf8(e.what());
    }
    QCOMPARE(message, QString("Uma área de figura de 20000 × 20000 pixels precisaria de 1526 MB "
                              "de memória para cada figura; o limite é de 1024 MB"));
}

// A picture above Qt's default allocation limit of 128 MB (6000 x 6000 RGB,
// 144 MB decoded) still opens.
void TPictureLoaderTest::bigPhotoAboveQtDefaultLimitOpens() {
    QImage big(6000, 6000, QImage::Format_RGB32);
    big.fill(QColor(10, 20, 200));
    QPainter(&big).fillRect(5900, 5900, 100, 100, Qt::black);
    const QString path = folder_.filePath("big.png");
    QVERIFY(big.save(path, "PNG", 0));
    big = QImage();
    const QImage loaded = WholePicture(path, QSize(60, 60));
    QCOMPARE(loaded.pixel(0, 0), qRgb(10, 20, 200));
    QCOMPARE(loaded.pixel(59, 59), QRgb(0xFF000000));
}

// Decoders that read their file in fixed chunks (JPEG in 4 KB blocks, GIF)
// read across the end of a whole file: a file many chunks long is not
// reported as damaged.
void TPictureLoaderTest::wholeFilesReadInChunksAreWhole_data() {
    QTest::addColumn<QString>("format");
    for (const char* format : {"jpeg", "png", "bmp", "tiff", "webp"})
        if (SupportedPictureFormats().contains(format))
            QTest::newRow(format) << QString(format);
}

void TPictureLoaderTest::wholeFilesReadInChunksAreWhole() {
    QFETCH(QString, format);
    QImage noise(600, 400, QImage::Format_RGB32);
    quint32 state = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            state = state * 1103515245u + 12345u;
            noise.setPixel(x, y, 0xFF000000 | (state >> 8));
        }
    const QString path = folder_.filePath("noise." + format);
    QImageWriter writer(path, format.toLatin1());
    writer.setQuality(90);
    QVERIFY2(writer.write(noise), qPrintable(writer.errorString()));
    QVERIFY(QFileInfo(path).size() > 64 * 1024);
    const TLoadedPicture loaded = LoadPictureStretched(path, QSize(60, 40));
    QCOMPARE(loaded.Damage, QString());
    QCOMPARE(loaded.Original.size(), noise.size());
}

// A photo's orientation tag is applied before stretching.
void TPictureLoaderTest::exifOrientationApplied() {
    const QString path = folder_.filePath("rotated.jpg");
    QImageWriter writer(path, "jpeg");
    writer.setQuality(100);
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    if (!writer.supportsOption(QImageIOHandler::ImageTransformation))
        QSKIP("the JPEG writer here cannot tag the orientation");
    QVERIFY(writer.write(Quadrants(100, 50)));
    // Turned a quarter clockwise, the red top-left quadrant ends up top right.
    const QImage loaded = WholePicture(path, QSize(50, 100));
    QVERIFY(Near(loaded.pixel(45, 5), qRgb(220, 30, 30), 24));
    QVERIFY(Near(loaded.pixel(5, 5), qRgb(30, 200, 30), 24));
}

// An animated GIF shows its first frame.
void TPictureLoaderTest::animationGivesFirstFrame() {
    QImage first(6, 4, QImage::Format_RGB32), second(6, 4, QImage::Format_RGB32);
    first.fill(kQuadrantColours[0]);
    second.fill(kQuadrantColours[1]);
    const QString path = folder_.filePath("animation.gif");
    QVERIFY(WriteFile(path, GifFile({first, second}, kQuadrantColours)));
    QCOMPARE(QImageReader(path).imageCount(), 2);
    const QImage loaded = WholePicture(path, QSize(12, 8));
    QCOMPARE(loaded.pixel(0, 0), kQuadrantColours[0]);
    QCOMPARE(loaded.pixel(11, 7), kQuadrantColours[0]);
}

MIRELDA_GUI_TEST_MAIN(TPictureLoaderTest)
#include "picture_loader_test.moc"
