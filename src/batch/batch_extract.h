// Extracting many pictures with one work: "mirelda --extract", with no window.
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// What the pictures being read at once may hold in memory together, unless
// asked otherwise: a picture at the largest size decoded runs alone.
inline constexpr qint64 kDefaultExtractMemory = qint64(1) << 30;

struct TExtractRequest {
    QString WorkPath;     // the .mirelda file whose calibration and scan are repeated
    QStringList Pictures; // in the order their lines are printed
    QString OutputFolder; // empty: the current folder
    int Threads = 0;      // at most this many pictures at once; 0: one per core
    qint64 MemoryBudget = kDefaultExtractMemory; // what the pictures at work hold together, bytes
    bool ShowProgress = false; // a progress bar on err (only when out is a terminal)
    bool Force = false;        // a CSV already there is made again, not skipped
    QString ReportPath;        // not empty: a JSON line per picture appended there
};

// The exit codes of RunExtract.
inline constexpr int kExtractAllWritten = 0;
inline constexpr int kExtractSomeFailed = 1;
inline constexpr int kExtractUnusable = 2; // the work or the report cannot be used

// text on one line: a control character (a newline in a file name, say) is
// written as an escape, so that every picture keeps a line of its own: "\n",
// "\r" and "\t" as such, any other as "\u{" and its hexadecimal code "}"
// (U+001B as "\u{1b}"), and the Unicode line and paragraph separators too.
// A backslash stays as it is.
QString OneLine(const QString& text);

// Reads the work, then for each picture: the picture stretched to the work's
// picture area (and cut to the work's region), the last colour scan of each
// curve that has one repeated with that curve's range, spacings and options,
// the points converted with the work's calibration and written, ordered by x
// within each curve as the table shows them first, as CSV in the output
// folder under the picture's name with ".csv" (the long form curva,x,y for a
// work of several curves). Prints
// one line per picture on out, in the order given, whatever the order they
// finish in; a failing picture is said and the others go on. Two pictures
// whose CSV would have the same name: the later one is refused, so that no
// result is silently overwritten. A picture starts only once its memory (the
// picture as it decodes, from its header, and a picture of the work's area)
// fits in what the pictures at work leave of the memory budget; a picture
// that alone needs more is refused. Names are printed through OneLine.
// A picture whose CSV is there already is skipped, unless Force, so that a
// run taken up again does only what is missing; skipped counts as written.
// With ReportPath, each picture's report line is appended as it ends (see
// TExtractReport); a report that cannot be opened is unusable, before any
// picture.
// Needs a QCoreApplication, no display.
int RunExtract(const TExtractRequest& request, QTextStream& out, QTextStream& err);
