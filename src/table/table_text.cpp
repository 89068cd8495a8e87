// The result table as clipboard text and as file bytes, and the safe file write.
#include "table/table_text.h"

#include "table/point_rows_bytes.h"
#include "table/point_table_model.h"
#include "ui/system_reason.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace {

// The file's header, not the grid's: the curve column keeps its one name in
// every language, so that a file reads the same whoever wrote it.
QString HeaderText(const QAbstractItemModel& table, int column) {
    if (table.headerData(column, Qt::Horizontal, kNameColumnRole).toBool())
        return QString::fromLatin1(kCurveHeader);
    return table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Appends one row, its cells between tabs: "x<tab>y", or "curva<tab>x<tab>y"
// in a table of several curves. Row -1 is the header.
void AppendRow(QString& text, const QAbstractItemModel& table, int row) {
    const int columns = table.columnCount();
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            text += QLatin1Char('\t');
        text += row < 0 ? HeaderText(table, c) : CellText(table, row, c);
    }
}

QByteArray SystemBytes(const QString& text) {
    // The system's own 8-bit encoding; the encoder writes no byte-order mark
    // unless asked to.
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

const QLatin1StringView kFileLineEnd("\r\n");
const QLatin1StringView kHeaderRule("------------");

// The clipboard text of a model of points: the rows made from the points on
// every processor, each part turned into a QString on its own thread.
QString PointsClipboardText(const QAbstractItemModel& table, const TPointTableModel& points) {
    const TPointRowsText text =
        PointRowsText(points, {QStringLiteral("\t"), QStringLiteral("\r"), QString(), QString()},
                      [](const QString& piece) { return piece.toUtf8(); });
    std::vector<QString> parts(PointRowParts(points.Points().Count()));
    WritePointRows(points.Points(), text, [&](std::size_t part, TRowBytes&& bytes) {
        parts[part] = QString::fromUtf8(bytes.Data.get(), static_cast<qsizetype>(bytes.Size));
    });
    QString all;
    AppendRow(all, table, -1);
    qsizetype size = all.size();
    for (const QString& part : parts)
        size += part.size();
    all.reserve(size);
    for (const QString& part : parts)
        all += part;
    return all;
}

QByteArray PointsFileBytes(const QAbstractItemModel& table, const TPointTableModel& points) {
    QString header;
    AppendRow(header, table, -1);
    header += kFileLineEnd;
    header += kHeaderRule;
    header += kFileLineEnd;
    const TPointRowsText text = PointRowsText(
        points, {QStringLiteral("\t"), QString(), QString(kFileLineEnd), QString()}, SystemBytes);
    return PointRowsBytes(points, SystemBytes(header), text);
}

// error is errno as the failing call left it, before anything else could
// change it.
[[noreturn]] void ThrowWriteError(const QString& path, int error, const QString& systemText) {
    const QString message =
        QCoreApplication::translate("TTableText", "Não foi possível gravar \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), SystemReason(error, systemText));
    throw std::runtime_error(message.toStdString());
}

[[noreturn]] void ThrowWriteError(const QString& path, int error, const QFileDevice& failed) {
    ThrowWriteError(path, error, failed.errorString());
}

// Writes every byte; a short write is retried, so that a full disk shows as
// the system's own error ("No space left on device") and not as a count.
bool WriteAll(QFileDevice& file, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.flush();
}

// A device (say /dev/null) or a pipe cannot be replaced by a new file, nor can
// a file in a folder that takes no new file: the bytes go to it directly, and
// any failure is still reported.
void WriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ThrowWriteError(path, errno, file);
    if (!WriteAll(file, bytes))
        ThrowWriteError(path, errno, file);
    file.close();
    if (file.error() != QFileDevice::NoError)
        ThrowWriteError(path, errno, file);
}

// True when the temporary file could not be made because the folder takes no
// new file (read-only for this user, or immutable, where even root gets
// "Operation not permitted"), while the existing file itself may be written:
// truncating and rewriting it is then the only way to save. Any other
// failure (a full disk, say) is reported instead, since writing in place
// would destroy the old file.
bool CanOnlyWriteInPlace(const QFileInfo& target, const QSaveFile& failed) {
    if (failed.error() != QFileDevice::OpenError || !target.isFile() || !target.isWritable())
        return false;
    const QFileInfo folder(QFileInfo(target.canonicalFilePath()).absolutePath());
    return !folder.isWritable();
}

} // namespace

QString CellText(const QAbstractItemModel& table, int row, int column) {
    return table.data(table.index(row, column), Qt::DisplayRole).toString();
}

QString ClipboardText(const QAbstractItemModel& table) {
    if (const TPointTableModel* points = PointModelOf(table))
        return PointsClipboardText(table, *points);
    const int rows = table.rowCount();
    QString text;
    text.reserve(kTypicalRowLength * (qsizetype(rows) + 1));
    AppendRow(text, table, -1);
    for (int r = 0; r < rows; ++r) {
        text += QLatin1Char('\r');
        AppendRow(text, table, r);
    }
    return text;
}

QByteArray FileBytes(const QAbstractItemModel& table) {
    if (const TPointTableModel* points = PointModelOf(table))
        return PointsFileBytes(table, *points);
    const int rows = table.rowCount();
    QString text;
    text.reserve(kTypicalRowLength * (qsizetype(rows) + 2));
    AppendRow(text, table, -1);
    text += kFileLineEnd;
    text += kHeaderRule;
    text += kFileLineEnd;
    for (int r = 0; r < rows; ++r) {
        AppendRow(text, table, r);
        text += kFileLineEnd;
    }
    return SystemBytes(text);
}

void WriteFileSafely(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    // Said in the system's own words; the temporary file would report it in
    // Qt's English.
    if (target.isDir())
        ThrowWriteError(path, EISDIR, QString());
    if (target.exists() && !target.isFile()) {
        WriteInPlace(path, bytes);
        return;
    }
    // The bytes go to a temporary file beside the target, which replaces it
    // only after every byte was written; any failure discards it and leaves
    // the old file as it was.
    // Unbuffered, so that a failing write shows in write() itself and not
    // only in a flush inside commit(), which could still replace the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        if (CanOnlyWriteInPlace(target, file)) {
            WriteInPlace(path, bytes);
            return;
        }
        ThrowWriteError(path, error, file);
    }
    if (!WriteAll(file, bytes)) {
        const int error = errno;
        const QString reason = file.errorString();
        file.cancelWriting();
        ThrowWriteError(path, error, reason);
    }
    if (!file.commit())
        ThrowWriteError(path, errno, file);
}
