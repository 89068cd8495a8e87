#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The picture formats Mirelda decodes (by the content's detected format).
QStringList SupportedPictureFormats();

// The largest decoded picture accepted, in bytes; a bigger one is refused from
// its header, before memory is taken for it.
inline constexpr qint64 kMaxDecodedBytes = qint64(1) << 30;

// Decodes the file and stretches it to exactly size (Format_RGB32, nearest
// pixel so that colours stay the picture's own; transparent parts over white;
// the first frame of an animation; EXIF orientation applied). Throws
// std::runtime_error with a message for the error box when it cannot: the
// decoder's own message, or one naming the file and what is wrong with it (a
// format not listed, a picture too big to decode).
QImage LoadPictureStretched(const QString& path, QSize size);

// The same for a picture held in a device (name is what messages call it).
QImage LoadPictureStretched(QIODevice& device, const QString& name, QSize size);
