// The result table as clipboard text and as file bytes, and the safe file write.
#pragma once

#include <QByteArray>
#include <QString>

class QAbstractItemModel;

// The text a cell shows in the grid.
QString CellText(const QAbstractItemModel& table, int row, int column);

// Room for a row of two typical cells, so that building 100,000 rows does
// not reallocate at every step.
inline constexpr qsizetype kTypicalRowLength = 24;

// Both texts are built from the table's cells as the grid shows them: the
// horizontal header ("X", "Y"; "curva", "X", "Y" in a table of several
// curves, "curva" in every language) and then every row. The rows of a model of points
// (TPointTableModel) are written straight from its points on every processor:
// the same bytes, without a QString per cell.

// The clipboard text of the table: X tab Y, then each row after a lone CR,
// nothing after the last row.
QString ClipboardText(const QAbstractItemModel& table);

// The text file: header, twelve hyphens, one row per line, CR LF after every
// line, in the locale's 8-bit encoding without byte-order mark.
QByteArray FileBytes(const QAbstractItemModel& table);

// Writes bytes to path without ever leaving a damaged file: the old file stays
// untouched unless every byte reached the disk. A path that names a device or
// another non-regular file is written in place, since there is no file to
// replace; so is an existing file whose folder takes no new file (read-only or
// immutable), the only way it can be saved at all. Throws std::runtime_error
// with the system's message.
void WriteFileSafely(const QString& path, const QByteArray& bytes);
