// The report of "mirelda --extract --report": one JSON line per picture, written as it ends.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What became of one picture, as its report line says it.
struct TReportEntry {
    QString Input;  // the picture, as given
    QString Output; // its CSV, as the printed line names it (written or not)
    // "written", "skipped" (its CSV was there already) or "failed"
    QString Status;
    std::optional<qsizetype> Points; // when written
    QString Error;                   // when failed: why, as the printed line says it
    double Seconds = 0;              // what reading it took; 0 when not read
};

// entry as one line of JSON and its '\n', the keys in the order of their
// names: {"error":..,"input":..,"output":..,"points":..,"seconds":..,
// "status":..}; points and error null when they do not apply. Strings are UTF-8 with quotes,
// backslashes and control characters escaped, so that a name with a newline still makes one line.
QByteArray ReportLine(const TReportEntry& entry);

// The report file, opened to append: a run taken up again adds its lines to
// the ones of the run before. Each line is handed to the system whole as
// its picture ends, so that a run stopped half-way leaves a report of
// exactly the pictures that ended.
class TExtractReport {
public:
    // Throws std::runtime_error naming path when it cannot be opened.
    explicit TExtractReport(const QString& path);
    ~TExtractReport();
    TExtractReport(const TExtractReport&) = delete;
    TExtractReport& operator=(const TExtractReport&) = delete;

    // Empty when written; otherwise why it could not be, naming the report.
    QString Add(const TReportEntry& entry);

private:
    QString path_;
    int fd_;
};
