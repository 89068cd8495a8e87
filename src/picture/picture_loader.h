// Decoding a picture for the picture area: the accepted formats, the memory
// limit, and telling a damaged picture from a whole one.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "work/picture_source.h"
#include "work/pixels.h"

// The picture formats Mirelda decodes (by the content's detected format).
QStringList SupportedPictureFormats();

// The open dialog's filter: the decoded formats, PDF and work files, then
// work files alone, then every file.
QString PictureFileFilter();

// The pixels of image for the work, sharing its data.
TPixels PixelsOf(const QImage& image);

// The largest decoded picture accepted, in bytes; a bigger one is refused from
// its header, before memory is taken for it.
inline constexpr qint64 kMaxDecodedBytes = qint64(1) << 30;

// Whether a picture may be stretched to area, the size of a picture area:
// the stretched picture takes no more memory than a decoded one may. The
// window's area, its screen's less its controls, is always far below; a work
// file says the area it was made in, and a bigger one is refused (by the
// loaders below too) before anything is decoded.
bool PictureAreaAccepted(QSize area);
// Why area is not accepted, for the user.
QString PictureAreaRefusal(QSize area);

// The memory that decoding the picture file at path takes at most, in bytes,
// from its header before any pixel is decoded: the picture as it decodes and,
// when that is not 32-bit RGB (transparent, 16-bit), its 32-bit copy; as
// much as the decoder may take when the header tells no size. Throws
// std::runtime_error as LoadPictureStretched does for a file it refuses
// before decoding (not a regular file, empty, not a picture, a format not
// accepted, too big to decode).
qint64 DecodingBytes(const QString& path);

struct TLoadedPicture {
    // Exactly the size asked for, Format_RGB32.
    QImage Picture;
    // The same at the picture's own resolution, Format_RGB32.
    QImage Original;
    // Empty when the picture was read whole; otherwise what is wrong with it
    // (the data end early, the decoder met corrupt data), for asking the user
    // whether to open it anyway.
    QString Damage;
};

// Decodes the file and stretches it to exactly size (Format_RGB32, nearest
// pixel so that colours stay the picture's own; transparent parts over white;
// the first frame of an animation; EXIF orientation applied). Throws
// std::runtime_error with a message for the error box, naming the file and
// saying what is wrong, when it cannot: not a regular file, empty, not a
// picture, a format not accepted, too big to decode, damaged beyond reading.
TLoadedPicture LoadPictureStretched(const QString& path, QSize size);

// The same for a picture held in a random-access device (name is what
// messages call it).
TLoadedPicture LoadPictureStretched(QIODevice& device, const QString& name, QSize size);

// The same for a picture file's content held in memory, read in place (bytes
// are not copied).
TLoadedPicture LoadPictureFromBytes(const QByteArray& bytes, const QString& name, QSize size);

// The same for a picture already in memory, such as one pasted or dropped
// (name is what messages call it): refused by its size before any pixel is
// converted, transparent parts over white, stretched as above. image keeps its
// format; the conversion to Format_RGB32 is the one copy made.
TLoadedPicture LoadPictureFromImage(QImage image, const QString& name, QSize size);

// The part region of original (Format_RGB32, as the loaders give it)
// stretched to size by nearest pixel, as a picture file is stretched when
// opened. The region is read in place, not copied first: on a big scan the
// copy would cost more than the stretch.
QImage StretchedRegion(const QImage& original, const TRegion& region, QSize size);
