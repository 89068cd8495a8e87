// Running Mirelda's PDF reader process (mirelda-pdf): QtPdf reads hostile documents there, under
// CPU, memory and time limits, so that a document that loops, explodes or crashes takes only
// that process with it. The window keeps painting meanwhile; a long reading shows a wait box
// whose Cancelar ends it.
#pragma once

#include "picture/pdf_protocol.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;
class TDialogs;

// Where a reading that takes long shows its wait box. With no dialogs none is
// shown and the reading cannot be called off; it still ends at its limits.
struct TPdfWaitBox {
    TDialogs* Dialogs = nullptr;
    QWidget* Parent = nullptr;
};

// The limits a reading runs under.
struct TPdfReaderLimits {
    // Time from the start to the answer; then the reader is killed.
    int WallMilliseconds = 8000;
    // The reader's processor time (RLIMIT_CPU): a document that keeps it busy
    // is stopped even when the machine is slow to say so.
    int CpuSeconds = 6;
    // The reader's memory (RLIMIT_DATA) besides the document's own bytes,
    // which it holds whole: enough for a page at a large screen's size.
    qint64 MemoryBytes = qint64(512) << 20;
    // How long the reading runs under the wait cursor before the wait box shows.
    int WaitBoxMilliseconds = 2000;
};

// The environment variable that names the reader to run, for a build tree
// whose tests are not beside it; otherwise the reader beside the program,
// then the installed one (relative to the program, then at its configured path).
inline constexpr char kPdfReaderVariable[] = "MIRELDA_PDF_READER";

// The reader's path, or empty when there is none.
QString PdfReaderPath();

// What the reader answered.
struct TPdfReading {
    int PageCount = 0; // CountPages: 1 to kMaxPdfPages
    QImage Picture;    // RenderPage: the size asked for, Format_RGB32
};

// Asks the reader for request's operation on the PDF bytes (name is what
// messages call it; the request's sizes of name and bytes are filled in
// here). Returns when the reader has answered, with its answer checked as
// outside input. Throws std::runtime_error with a message in the user's
// language naming the file for a refusal, a reader that found no end within
// its limits, crashed, answered nonsense or is missing; TCancelledByUser for
// Cancelar in the wait box. No reader process outlives the call.
TPdfReading ReadWithPdfReader(const QByteArray& bytes, const QString& name, TPdfRequest request,
                              const TPdfWaitBox& waitBox,
                              const TPdfReaderLimits& limits = TPdfReaderLimits{});
