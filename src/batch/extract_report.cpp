// The report of "--extract": JSON lines appended with one write each.
#include "batch/extract_report.h"

#include "ui/system_reason.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

// Points counts as absent only when the optional is empty, so a picture with zero points gives 0
// and not null. Seconds are rounded through whole milliseconds: 1.23456 becomes 1234.56, then
// 1235, then 1.235.
QByteArray ReportLine(const TReportEntry& entry) {
    // QJsonDocument escapes what JSON asks (quotes, backslashes, every
    // control character) and writes UTF-8; it orders the keys by name.
    QJsonObject line{
        {QStringLiteral("input"), entry.Input},
        {QStringLiteral("output"), entry.Output},
        {QStringLiteral("status"), entry.Status},
        {QStringLiteral("points"),
         entry.Points ? QJsonValue(qint64(*entry.Points)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("error"),
         entry.Error.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(entry.Error)},
        // To the millisecond: the clock says no more.
        {QStringLiteral("seconds"), std::round(entry.Seconds * 1000) / 1000},
    };
    // Compact output holds no line break of its own, so the added '\n' is the only one and ends
    // the record.
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

// Without O_TRUNC the earlier lines stay, and O_APPEND puts each write at the current end of the
// file. The file is created when absent, its 0666 mode reduced by the umask.
TExtractReport::TExtractReport(const QString& path)
    : path_(path), fd_(::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666)) {
    // Throwing here skips the destructor, which is harmless because no descriptor was opened.
    if (fd_ < 0) {
        const int error = errno;
        throw std::runtime_error(
            QCoreApplication::translate("TBatchExtract",
                                        "não foi possível abrir o relatório \"%1\": %2")
                .arg(path, SystemReason(error))
                .toStdString());
    }
}

TExtractReport::~TExtractReport() {
    ::close(fd_);
}

QString TExtractReport::Add(const TReportEntry& entry) {
    // The line is built in full before the first write, so one call normally carries it all.
    const QByteArray line = ReportLine(entry);
    qsizetype written = 0;
    // A write may take only part of the line; the loop goes on from the first byte not yet taken.
    while (written < line.size()) {
        const ssize_t n = ::write(fd_, line.constData() + written, line.size() - written);
        // A signal came before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Kept at once, since building the message may itself change errno.
            const int error = errno;
            return QCoreApplication::translate("TBatchExtract",
                                               "não foi possível escrever no relatório \"%1\": %2")
                .arg(path_, SystemReason(error));
        }
        written += n;
    }
    return QString();
}
