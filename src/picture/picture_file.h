// Opening a file that the user chose as a picture, before any decoding.
#pragma once

#include "work/picture_source.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

// The largest picture file read, in bytes. Decoding never needs more input
// than the decoded picture's memory limit (an uncompressed picture is about
// that size), and some decoders read a whole file into memory first.
inline constexpr qint64 kMaxPictureFileBytes = qint64(1) << 30;

// Opens path for reading. Only a regular file of 1 to kMaxPictureFileBytes
// bytes is opened: a named pipe would block until something writes to it, a
// device may never end, a folder holds no picture. Throws std::runtime_error
// with a message naming the file and saying what is wrong.
std::unique_ptr<QFile> OpenPictureFileForReading(const QString& path);

// The whole content of the picture file at path, opened and checked as
// OpenPictureFileForReading does; throws std::runtime_error the same way, and
// when the file cannot be read to its end.
QByteArray ReadPictureFile(const QString& path);

// The name that messages give a file: its name without the folders.
QString ShownFileName(const QString& path);

// The name that messages give a work's picture: its file's name, or for a
// picture with no file (a pasted one) what the window called it.
QString PictureName(const TPictureSource& source, const std::string& shownSource);

// A size in whole megabytes, rounded up, for messages.
QString Megabytes(qint64 bytes);
