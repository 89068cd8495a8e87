// Running the PDF reader process under its limits and checking what it answers.
#include "picture/pdf_reader.h"

#include "picture/picture_file.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs a separate reader process for one PDF request and turns its output into a page count or a
// picture. ReadWithPdfReader finds the program, starts it under memory, processor and wall-clock
// limits, and drives it from a local event loop: the request header, name and document go out
// through its standard input while the answer gathers from its standard output. Once the process
// has ended, the reason for the end is examined first, then the exit status, and only then does
// CheckedAnswer look at the bytes. Failures leave as exceptions, so a returned reading has passed
// the checks.
const QString kReaderName = QStringLiteral("mirelda-pdf");

// The document is handed over a piece at a time: never a second copy of it
// waiting in the pipe's buffer.
constexpr qint64 kPieceBytes = qint64(1) << 20;

// Both values go into one arg call, so a file named "a%2.pdf" keeps its "%2" instead of having the
// reason put there. Being noreturn, it can end a switch case or a function that returns a value.
[[noreturn]] void Fail(const QString& name, const QString& why) {
    throw std::runtime_error(
        QCoreApplication::translate("TPdfReader", "O PDF \"%1\" não pôde ser aberto: %2")
            .arg(name, why)
            .toStdString());
}

[[noreturn]] void FailOnNonsense(const QString& name) {
    Fail(name, QCoreApplication::translate("TPdfReader",
                                           "o leitor de PDF do Mirelda deu uma resposta inválida"));
}

// The reader's refusal, payloadBytes bytes at payload (see TPdfReply), in the
// user's language: its source translated, then its values put in.
QString RefusalText(const char* payload, qint64 payloadBytes, const QString& name) {
    // The length is given explicitly because the payload holds NUL bytes. A payload "x %1", NUL,
    // "a.pdf" splits into the source "x %1" and the value "a.pdf"; an empty value between two NULs
    // keeps its place, so the numbering of the later ones holds.
    const QList<QByteArray> parts = QByteArray(payload, qsizetype(payloadBytes)).split('\0');
    if (parts.constFirst().isEmpty())
        FailOnNonsense(name);
    std::vector<std::string> values;
    for (qsizetype i = 1; i < parts.size(); ++i)
        values.push_back(parts[i].toStdString());
    // The source pointer points into parts, which therefore has to outlive this call.
    return Translated({kPdfRefusalContext, parts.constFirst().constData(), std::move(values)});
}

// The reader's answer, checked against what was asked: every size must be
// the one asked for and the length exact.
TPdfReading CheckedAnswer(const QByteArray& answer, const TPdfRequest& request, const QString& name,
                          qint64 memoryBytes) {
    // Copied out of the byte array rather than read through a cast pointer, as the array promises
    // no alignment for the struct. The size check has to come first: it also keeps the subtraction
    // below from going negative.
    TPdfReply reply;
    if (answer.size() < qsizetype(sizeof reply))
        FailOnNonsense(name);
    std::memcpy(&reply, answer.constData(), sizeof reply);
    const TPdfReply expected;
    if (std::memcmp(reply.Magic, expected.Magic, sizeof reply.Magic) != 0 ||
        reply.PayloadBytes < 0 || reply.PayloadBytes != answer.size() - qsizetype(sizeof reply))
        FailOnNonsense(name);
    const char* const payload = answer.constData() + sizeof reply;
    const qint64 payloadBytes = reply.PayloadBytes;
    TPdfReading reading;
    // Status is a plain integer from outside, so it may hold a value that is no TStatus; default
    // refuses it. Each case also checks that this answer fits the operation asked for.
    switch (reply.Status) {
    case TPdfReply::Counted:
        if (request.Operation != TPdfRequest::CountPages || payloadBytes != 0 ||
            reply.PageCount < 1 || reply.PageCount > kMaxPdfPages)
            FailOnNonsense(name);
        reading.PageCount = reply.PageCount;
        return reading;
    case TPdfReply::Rendered:
        // The product is taken in 64 bits: 30000 by 30000 pixels make 3,600,000,000 bytes, more
        // than a 32-bit int holds. With the length exact, the row copies below stay inside the
        // payload.
        if (request.Operation != TPdfRequest::RenderPage || reply.Width <= 0 || reply.Height <= 0 ||
            reply.Width != request.Width || reply.Height != request.Height ||
            payloadBytes != qint64(reply.Width) * reply.Height * 4)
            FailOnNonsense(name);
        // The image allocates its own pixels, so the reading does not depend on the answer's
        // buffer after the return. A null image here means the allocation failed.
        reading.Picture = QImage(reply.Width, reply.Height, QImage::Format_RGB32);
        if (reading.Picture.isNull())
            throw std::bad_alloc();
        for (int y = 0; y < reply.Height; ++y)
            std::memcpy(reading.Picture.scanLine(y), payload + qsizetype(y) * reply.Width * 4,
                        size_t(reply.Width) * 4);
        return reading;
    case TPdfReply::Refused:
        if (payloadBytes == 0 || payloadBytes > kMaxPdfRefusalBytes)
            FailOnNonsense(name);
        // The reader's own text, which names the file.
        throw std::runtime_error(RefusalText(payload, payloadBytes, name).toStdString());
    case TPdfReply::OutOfMemory:
        if (payloadBytes != 0)
            FailOnNonsense(name);
        Fail(name, QCoreApplication::translate("TPdfReader",
                                               "a leitura precisa de mais de %1 MB de memória")
                       .arg(Megabytes(memoryBytes)));
    default:
        FailOnNonsense(name);
    }
}

// The most bytes an answer to request may have.
qint64 LongestAnswer(const TPdfRequest& request) {
    // A refusal may come instead of a picture, so its limit is the least allowed. A 100 by 100
    // page needs 40,000 bytes and leaves the limit at 65,536; a 1000 by 800 page raises it to
    // 3,200,000. The header is added on top.
    qint64 payload = kMaxPdfRefusalBytes;
    if (request.Operation == TPdfRequest::RenderPage)
        payload = std::max(payload, qint64(request.Width) * request.Height * 4);
    return qint64(sizeof(TPdfReply)) + payload;
}

// The wait cursor of a program with windows; --extract has none, and no cursor.
struct TWaitCursor {
    // The cast gives null for a plain QCoreApplication, and shown_ remembers that for the
    // destructor. Override cursors form a stack, so each one set must be restored exactly once;
    // hence no copies.
    TWaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (shown_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TWaitCursor() {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool shown_;
};

QString WaitText(const TPdfRequest& request, const QString& name) {
    if (request.Operation == TPdfRequest::CountPages)
        return QCoreApplication::translate("TPdfReader", "Abrindo o PDF \"%1\"...").arg(name);
    return QCoreApplication::translate("TPdfReader", "Desenhando a página %1 do PDF \"%2\"...")
        .arg(QString::number(request.Page), name);
}

} // namespace

// A path given in the environment is the only candidate: if it is no executable file, the result
// is empty and the usual places are not tried. Otherwise the first match wins, beginning with the
// program's own folder.
QString PdfReaderPath() {
    const QByteArray given = qgetenv(kPdfReaderVariable);
    QStringList candidates;
    if (!given.isEmpty())
        candidates << QFile::decodeName(given);
    else {
        const QString programFolder = QCoreApplication::applicationDirPath();
        candidates << programFolder + u'/' + kReaderName;
#ifdef MIRELDA_PDF_READER_FROM_PROGRAM
        // Where the install put it relative to the program, whatever prefix
        // the install was given: a package built from a tree configured for
        // /usr/local, or cmake --install --prefix elsewhere.
        candidates << programFolder + u'/' + QStringLiteral(MIRELDA_PDF_READER_FROM_PROGRAM);
#endif
#ifdef MIRELDA_PDF_READER_INSTALLED
        candidates << QStringLiteral(MIRELDA_PDF_READER_INSTALLED);
#endif
    }
    for (const QString& candidate : candidates) {
        const QFileInfo file(candidate);
        // Folders usually carry the execute permission too, so being executable is not enough.
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return QString();
}

TPdfReading ReadWithPdfReader(const QByteArray& bytes, const QString& name, TPdfRequest request,
                              const TPdfWaitBox& waitBox, const TPdfReaderLimits& limits) {
    const QString program = PdfReaderPath();
    if (program.isEmpty())
        Fail(name, QCoreApplication::translate("TPdfReader",
                                               "o leitor de PDF do Mirelda, \"%1\", não foi "
                                               "encontrado junto do programa")
                       .arg(kReaderName));
    // Cut to the longest name the reader accepts. Both lengths must be in request before its bytes
    // are copied into head.
    const QByteArray nameBytes = name.toUtf8().left(kMaxPdfNameBytes);
    request.NameBytes = nameBytes.size();
    request.PdfBytes = bytes.size();
    const QByteArray head =
        QByteArray(reinterpret_cast<const char*>(&request), sizeof request) + nameBytes;

    QProcess reader;
    reader.setProgram(program);
    reader.setStandardErrorFile(QProcess::nullDevice());
    // The document's size is added because the reader has to hold the document as well; a big file
    // thus leaves it as much working memory as a small one.
    const rlim_t memory = rlim_t(limits.MemoryBytes + bytes.size());
    const rlim_t cpu = rlim_t(limits.CpuSeconds);
    const pid_t mirelda = ::getpid();
    reader.setChildProcessModifier([memory, cpu, mirelda] {
        // In the reader, between fork and exec: system calls only. It dies
        // with Mirelda, however Mirelda ends; the limits are its own.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal is sent only for a parent that dies after prctl. If Mirelda ended
        // between the fork and that call, the parent is already another process, and the child
        // leaves by itself.
        if (::getppid() != mirelda)
            ::_exit(127);
        const rlimit data{memory, memory};
        // The soft limit sends SIGXCPU, which is recognised below and gets its own message; the
        // hard limit a second later kills a process that survives it.
        const rlimit processor{cpu, cpu + 1};
        const rlimit core{0, 0};
        if (::setrlimit(RLIMIT_DATA, &data) != 0 || ::setrlimit(RLIMIT_CPU, &processor) != 0 ||
            ::setrlimit(RLIMIT_CORE, &core) != 0)
            ::_exit(127);
    });

    enum class TEnd { None, Finished, FailedToStart, OutOfTime, Cancelled, TooLong };
    TEnd end = TEnd::None;
    // The first reason stands: a cancel arriving after the time ran out changes nothing. It does
    // not leave the loop; that waits for finished, so the killed process is really gone before the
    // function goes on.
    const auto stop = [&](TEnd why) {
        if (end == TEnd::None) {
            end = why;
            reader.kill();
        }
    };
    bool ended = false;
    QByteArray answer;
    const qint64 longestAnswer = LongestAnswer(request);
    bool headSent = false;
    qint64 handedOver = 0;
    bool inputClosed = false;
    // Declared after reader and therefore destroyed before it. As the context of the connections,
    // it takes them along, so no lambda runs on dead locals while reader is destroyed.
    QEventLoop loop;

    const auto handOver = [&] {
        if (!headSent) {
            headSent = true;
            reader.write(head);
        }
        // Called at the start and again whenever bytes were written. A piece is added only while
        // less than one piece waits, so the buffer stays under 2 MiB: a 2.5 MiB document goes as
        // 1, 1 and 0.5 MiB. An empty document skips the loop and just closes the input.
        while (reader.bytesToWrite() < kPieceBytes && handedOver < bytes.size()) {
            const qint64 piece = std::min(kPieceBytes, bytes.size() - handedOver);
            reader.write(bytes.constData() + handedOver, piece);
            handedOver += piece;
        }
        if (handedOver == bytes.size() && !inputClosed) {
            inputClosed = true;
            reader.closeWriteChannel(); // once what is buffered is written
        }
    };
    const auto takeAnswer = [&] {
        answer += reader.readAllStandardOutput();
        // Checked as the bytes arrive, so that a reader that never stops writing cannot fill
        // Mirelda's memory.
        if (answer.size() > longestAnswer)
            stop(TEnd::TooLong);
    };
    QObject::connect(&reader, &QProcess::started, &loop, handOver);
    QObject::connect(&reader, &QProcess::bytesWritten, &loop, handOver);
    QObject::connect(&reader, &QProcess::readyReadStandardOutput, &loop, takeAnswer);
    QObject::connect(&reader, &QProcess::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QObject::connect(&reader, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        // Only a failed start is handled here, since finished never follows it. After a crash
        // finished still comes, and a write error may just mean that the reader answered without
        // taking all its input.
        if (error == QProcess::FailedToStart) {
            end = TEnd::FailedToStart;
            ended = true;
            loop.quit();
        }
    });
    QTimer clock;
    clock.setSingleShot(true);
    QObject::connect(&clock, &QTimer::timeout, &loop, [&] { stop(TEnd::OutOfTime); });

    reader.start(QIODevice::ReadWrite);
    // Runs on through the wait box, so the limit covers the whole reading and not just the part
    // before the box.
    clock.start(limits.WallMilliseconds);
    {
        // Painting and timers go on; clicks and keys are kept for afterwards,
        // so that no handler runs in the middle of this one.
        const TWaitCursor waitCursor;
        QTimer boxDue;
        boxDue.setSingleShot(true);
        // Leaves the loop without setting ended, which is how the code below tells a slow reading
        // from a finished one.
        QObject::connect(&boxDue, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (waitBox.Dialogs)
            boxDue.start(limits.WaitBoxMilliseconds);
        // A start that fails at once has already called quit, which has no effect on a loop not
        // yet running; entering it then would wait for a signal that never comes.
        if (!ended)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Taking long: the wait box's own modal loop takes over, and its Cancelar
    // is the one thing the user can press.
    if (!ended && waitBox.Dialogs &&
        !waitBox.Dialogs->WaitBox(waitBox.Parent, WaitText(request, name), [&] { return ended; }))
        stop(TEnd::Cancelled);
    // After a cancel the killed process still has to be reaped; its finished signal ends this
    // wait.
    while (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    clock.stop();

    // Looked at before the exit status, because a reader killed by stop also counts as crashed and
    // would get the wrong message.
    switch (end) {
    case TEnd::FailedToStart:
        Fail(name, QCoreApplication::translate("TPdfReader",
                                               "o leitor de PDF do Mirelda, \"%1\", não pôde ser "
                                               "iniciado: %2")
                       .arg(program, reader.errorString()));
    case TEnd::Cancelled:
        throw TCancelledByUser();
    case TEnd::OutOfTime:
        Fail(name,
             QCoreApplication::translate("TPdfReader", "a leitura não terminou em %1 segundos")
                 .arg(limits.WallMilliseconds / 1000));
    case TEnd::TooLong:
        FailOnNonsense(name);
    default:
        break;
    }
    if (reader.exitStatus() == QProcess::CrashExit) {
        // Qt gives the signal as the exit code of a crashed process.
        if (reader.exitCode() == SIGXCPU)
            Fail(name,
                 QCoreApplication::translate(
                     "TPdfReader", "a leitura passou do limite de %1 segundos de processamento")
                     .arg(limits.CpuSeconds));
        Fail(name, QCoreApplication::translate("TPdfReader",
                                               "o leitor de PDF parou de repente (o arquivo pode "
                                               "estar danificado ou precisar de mais de %1 MB de "
                                               "memória)")
                       .arg(Megabytes(limits.MemoryBytes)));
    }
    // Collects output still in the buffer. This may be what passes the limit, so TooLong is tested
    // once more; a non-zero exit code refuses even a well-formed answer.
    takeAnswer();
    if (end == TEnd::TooLong || reader.exitCode() != 0)
        FailOnNonsense(name);
    return CheckedAnswer(answer, request, name, limits.MemoryBytes);
}
