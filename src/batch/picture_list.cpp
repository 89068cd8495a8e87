// A list of pictures, one name a line, read as a stream: a file, a pipe, a FIFO or the standard
// input.
#include "batch/picture_list.h"

#include "ui/system_reason.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Throws and never returns, so callers go on without an else. When ReadPictureList is the one
// running, unwinding closes its list file.
[[noreturn]] void Refuse(const QString& message) {
    throw TPictureListError(message.toStdString());
}

// The list as the texts below name it, for their %1: its name in quotes, or
// the standard input.
QString ShownList(const QString& path) {
    if (path != QLatin1String("-"))
        return QStringLiteral("\"%1\"").arg(path);
    //: Put in for %1 after "a lista de figuras" (the picture list): where it is read from.
    return QCoreApplication::translate("TBatchExtract", "a entrada padrão");
}

// Closes the list it opened, never the standard input.
class TListFile {
public:
    // A failed open leaves a negative descriptor, which the caller must check through Fd() before
    // reading.
    explicit TListFile(const QString& path)
        : fd_(path == QLatin1String("-")
                  ? STDIN_FILENO
                  : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~TListFile() {
        if (fd_ > STDIN_FILENO)
            ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    TListFile(const TListFile&) = delete;
    TListFile& operator=(const TListFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

// Cuts the piece at each '\n' and keeps an unfinished line in line_ for the next call. Fed
// "a.png\nb" and then ".png\n", it gives a.png and b.png.
void TPictureListParser::Feed(const char* bytes, qsizetype size) {
    const char* const end = bytes + size;
    while (bytes < end) {
        const char* const newline =
            static_cast<const char*>(std::memchr(bytes, '\n', std::size_t(end - bytes)));
        // With no newline left, the rest of the piece is the start of a line that a later call or
        // Finish completes. The checks below look only as far as this point, so the line number
        // they report is that of the line at fault.
        const char* const stop = newline ? newline : end;
        if (std::memchr(bytes, '\0', std::size_t(stop - bytes)))
            Refuse(QCoreApplication::translate(
                       "TBatchExtract", "a lista de figuras %1 tem um byte nulo na linha %2; não é "
                                        "uma lista de nomes")
                       .arg(ShownList(shown_), QString::number(lineNumber_)));
        // One byte more than a name: the '\r' of a Windows line.
        if (line_.size() + (stop - bytes) > kMaxPictureListLine + 1)
            Refuse(QCoreApplication::translate(
                       "TBatchExtract",
                       "a lista de figuras %1 tem na linha %2 um nome de mais de %3 "
                       "bytes")
                       .arg(ShownList(shown_), QString::number(lineNumber_),
                            QString::number(kMaxPictureListLine)));
        // Appended only after the length check, so line_ never holds more than kMaxPictureListLine
        // + 1 bytes, even when the input has no newline at all.
        line_.append(bytes, stop - bytes);
        bytes = stop;
        // The '\n' is stepped over and never stored; an unfinished line leaves bytes at end and
        // stops the loop.
        if (newline) {
            EndLine();
            ++bytes;
        }
    }
}

// Takes line_ as one complete line, without its '\n', and leaves it empty for the next.
void TPictureListParser::EndLine() {
    if (line_.endsWith('\r'))
        line_.chop(1);
    // Feed lets one extra byte through, so the exact limit is checked here once the '\r' is gone:
    // 4096 bytes and a '\r' pass, 4097 bytes without one are refused.
    if (line_.size() > kMaxPictureListLine)
        Refuse(QCoreApplication::translate(
                   "TBatchExtract",
                   "a lista de figuras %1 tem na linha %2 um nome de mais de %3 bytes")
                   .arg(ShownList(shown_), QString::number(lineNumber_),
                        QString::number(kMaxPictureListLine)));
    if (!line_.isEmpty()) {
        // Checked before adding, so name 1000000 is accepted and the next one refused. Empty lines
        // do not count.
        if (names_.size() == kMaxPictureListNames)
            Refuse(QCoreApplication::translate(
                       "TBatchExtract", "a lista de figuras %1 tem mais de %2 nomes; divida-a em "
                                        "listas menores")
                       .arg(ShownList(shown_), QString::number(kMaxPictureListNames)));
        // Decoded only when the line is whole, because a piece may end in the middle of a
        // multi-byte character.
        names_ << QString::fromLocal8Bit(line_);
    }
    line_.clear();
    // Empty lines are numbered too, so that messages give the line's place in the list as written.
    ++lineNumber_;
}

// Called once, after the last Feed: the names are moved out of the parser. An empty list gives no
// names and no error.
QStringList TPictureListParser::Finish() {
    if (!line_.isEmpty())
        EndLine();
    return std::move(names_);
}

QStringList ReadPictureList(const QString& path) {
    const TListFile file(path);
    if (file.Fd() < 0) {
        // Saved before the message is built, since those calls may change errno.
        const int error = errno;
        Refuse(QCoreApplication::translate("TBatchExtract",
                                           "não foi possível abrir a lista de figuras %1: %2")
                   .arg(ShownList(path), SystemReason(error)));
    }
    TPictureListParser parser(path);
    char buffer[1 << 16];
    for (;;) {
        // May return fewer bytes than asked, as a pipe often does; the parser accepts pieces of
        // any size, so the buffer need not be filled.
        const ssize_t got = ::read(file.Fd(), buffer, sizeof buffer);
        // Zero is the end of the input; for a pipe it comes once every writer has closed its end.
        if (got == 0)
            break;
        if (got < 0) {
            // A signal interrupted the read before any data came, so nothing is lost by reading
            // again.
            if (errno == EINTR)
                continue;
            const int error = errno;
            Refuse(QCoreApplication::translate("TBatchExtract",
                                               "não foi possível ler a lista de figuras %1: %2")
                       .arg(ShownList(path), SystemReason(error)));
        }
        parser.Feed(buffer, got);
    }
    // Hands over a last line that had no '\n', which may still be refused here.
    return parser.Finish();
}
