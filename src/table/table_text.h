#pragma once

#include <QByteArray>
#include <QString>

class QAbstractItemModel;

// The clipboard text of the table: X tab Y, then each row after a lone CR,
// nothing after the last row.
QString ClipboardText(const QAbstractItemModel& table);

// The text file: header, twelve hyphens, one row per line, CR LF after every
// line, in the locale's 8-bit encoding without byte-order mark.
QByteArray FileBytes(const QAbstractItemModel& table);

// Writes bytes to path without ever leaving a damaged file: the old file stays
// untouched unless every byte reached the disk. Throws std::runtime_error with
// the system's message.
void WriteFileSafely(const QString& path, const QByteArray& bytes);
