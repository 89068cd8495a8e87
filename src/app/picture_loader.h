#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The picture formats Mirelda decodes (by the content's detected format).
QStringList SupportedPictureFormats();

// The largest decoded picture accepted, in bytes.
inline constexpr qint64 kMaxDecodedBytes = qint64(1) << 30;

// Decodes the file and stretches it to exactly size (Format_RGB32, nearest
// pixel so that colours stay the picture's own; transparent parts over white;
// the first frame of an animation; EXIF orientation applied). Throws
// std::runtime_error with a message for the error box when it cannot.
QImage LoadPictureStretched(const QString& path, QSize size);
