// mirelda-pdf: Mirelda's PDF reader process. Reads one request on its standard input (see
// pdf_protocol.h), counts the pages or renders one, and writes the answer on its standard output.
// Mirelda starts it under CPU, memory and time limits, so that a hostile document can take only
// this process with it, never the window and the work.
#include "picture/pdf_protocol.h"
#include "picture/pdf_render.h"
#include "picture/picture_file.h"
#include "text/user_text.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <unistd.h>

namespace {

// What the exit status says when no answer could be written at all.
constexpr int kExitBadRequest = 2;
constexpr int kExitCannotAnswer = 3;

// Loops because one read from a pipe may bring fewer bytes than asked for. Input that ends before
// the last byte counts as failure, so a request cut short is never taken for a whole one. Asking
// for 0 bytes succeeds without reading.
bool ReadExactly(void* data, std::int64_t bytes) {
    auto* at = static_cast<char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::read(STDIN_FILENO, at, size_t(bytes));
        // A signal came before any byte did: at and bytes are unchanged, so the same read is
        // simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        bytes -= n;
    }
    return true;
}

// Sends what a partial write left over from where it stopped. With 0 bytes it returns true without
// touching data, which is why Answer can take a null payload as long as PayloadBytes is 0.
bool WriteExactly(const void* data, std::int64_t bytes) {
    const auto* at = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, at, size_t(bytes));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        bytes -= n;
    }
    return true;
}

// PayloadBytes must be set before the call: it is both what the header announces and how much of
// payload is sent.
bool Answer(TPdfReply reply, const char* payload) {
    return WriteExactly(&reply, sizeof reply) && WriteExactly(payload, reply.PayloadBytes);
}

bool Refuse(TPdfReply::TStatus status, const QByteArray& text) {
    TPdfReply reply;
    reply.Status = status;
    // Counts the text after the cut, so that the header and the bytes that follow it agree.
    reply.PayloadBytes = std::min<std::int64_t>(text.size(), kMaxPdfRefusalBytes);
    return Answer(reply, text.constData());
}

// Must pass before main uses the sizes, which it allocates by. The page number and the region are
// not checked here; RenderPdfPage refuses bad ones with a message.
bool Plausible(const TPdfRequest& request) {
    const TPdfRequest expected;
    if (std::memcmp(request.Magic, expected.Magic, sizeof expected.Magic) != 0)
        return false;
    if (request.NameBytes < 0 || request.NameBytes > kMaxPdfNameBytes || request.PdfBytes < 0 ||
        request.PdfBytes > kMaxPictureFileBytes)
        return false;
    return request.Operation == TPdfRequest::CountPages ||
           (request.Operation == TPdfRequest::RenderPage && request.Width > 0 &&
            request.Height > 0);
}

// The buffer reads straight from pdf without a copy, so pdf must stay unchanged during the call. A
// false result means the answer could not be written. Trouble with the document comes as an
// exception, thrown before the first byte of a reply, so main can still send a refusal.
bool Run(const TPdfRequest& request, const QString& name, QByteArray& pdf) {
    QBuffer device(&pdf);
    device.open(QIODevice::ReadOnly);
    TPdfReply reply;
    if (request.Operation == TPdfRequest::CountPages) {
        reply.Status = TPdfReply::Counted;
        reply.PageCount = CountPdfPages(device, name);
        return Answer(reply, nullptr);
    }
    const QSize size(request.Width, request.Height);
    const QImage picture =
        RenderPdfPage(device, name, request.Page, size,
                      TRegion{request.Left, request.Top, request.Right, request.Bottom});
    reply.Status = TPdfReply::Rendered;
    reply.Width = picture.width();
    reply.Height = picture.height();
    // Four bytes a pixel in Format_RGB32: 800 × 600 gives 1,920,000.
    reply.PayloadBytes = std::int64_t(picture.width()) * picture.height() * 4;
    if (!WriteExactly(&reply, sizeof reply))
        return false;
    // Row by row, so that exactly width × 4 bytes go out for each row whatever the image's line
    // stride.
    for (int y = 0; y < picture.height(); ++y)
        if (!WriteExactly(picture.constScanLine(y), std::int64_t(picture.width()) * 4))
            return false;
    return true;
}

} // namespace

int main() {
    TPdfRequest request;
    if (!ReadExactly(&request, sizeof request) || !Plausible(request))
        return kExitBadRequest;
    QByteArray nameBytes(request.NameBytes, Qt::Uninitialized);
    QByteArray pdf;
    try {
        pdf.resize(request.PdfBytes);
    } catch (const std::bad_alloc&) {
        return Refuse(TPdfReply::OutOfMemory, QByteArray()) ? 0 : kExitCannotAnswer;
    }
    // The name comes before the document, and the sender must write them in that order.
    if (!ReadExactly(nameBytes.data(), nameBytes.size()) || !ReadExactly(pdf.data(), pdf.size()))
        return kExitBadRequest;
    const QString name = QString::fromUtf8(nameBytes);
    bool answered = false;
    try {
        answered = Run(request, name, pdf);
    } catch (const std::bad_alloc&) {
        answered = Refuse(TPdfReply::OutOfMemory, QByteArray());
    } catch (const TTextError& e) {
        // Mirelda says it in the user's language: the source, then the values.
        QByteArray text(e.Text().Source);
        // A zero byte goes before each value, so a missing page 7 of a.pdf travels as the source,
        // 0, "a.pdf", 0, "7".
        for (const std::string& arg : e.Text().Args) {
            text += '\0';
            text += QByteArray::fromStdString(arg);
        }
        answered = Refuse(TPdfReply::Refused, text);
    } catch (const std::exception& e) {
        // Has to stay after the bad_alloc handler, since bad_alloc is a std::exception too and
        // would otherwise be reported as Refused.
        answered = Refuse(TPdfReply::Refused, QByteArray(e.what()));
    }
    // A refusal that was delivered also exits with 0: the reply's status tells it apart, not the
    // exit status.
    return answered ? 0 : kExitCannotAnswer;
}
