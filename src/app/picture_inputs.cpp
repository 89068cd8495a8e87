// The ways a picture comes in besides "&Abrir Figura": drag-and-drop and paste.
#include "app/main_window.h"

#include "app/picture_area.h"
#include "picture/picture_loader.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <stdexcept>

// What a paste or a drop brings: a file, a picture still encoded, or
// decoded pixels.
struct TPictureInput {
    enum class TKind { None, File, Encoded, Image };
    TKind Kind = TKind::None;
    QString Path;     // File
    QByteArray Bytes; // Encoded: a picture file's content
    QImage Image;     // Image: pixels decoded by Qt
};

namespace {

using TInput = TPictureInput;

// Encoded pictures a paste or a drop may carry, best first: the lossless
// ones before those a copying program may have compressed with loss. What
// the bytes hold still decides, as for a file.
const char* const kEncodedTypes[] = {"image/png",
                                     "image/bmp",
                                     "image/tiff",
                                     "image/webp",
                                     "image/gif",
                                     "image/jpeg",
                                     "image/vnd.microsoft.icon",
                                     "image/x-icon"};

const QString kPastedSource = QStringLiteral("Figura colada da área de transferência");
const QString kPastedName = QStringLiteral("figura colada");
const QString kDroppedSource = QStringLiteral("Figura arrastada para a janela");
const QString kDroppedName = QStringLiteral("figura arrastada");

// The first encoded picture type the data holds; empty when none.
QString EncodedType(const QMimeData& data) {
    for (const char* type : kEncodedTypes)
        if (data.hasFormat(QString::fromLatin1(type)))
            return QString::fromLatin1(type);
    return QString();
}

// The first local file among the data's URLs; empty when none.
QString FirstLocalFile(const QMimeData& data) {
    if (!data.hasUrls())
        return QString();
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return QString();
}

// A text that names an existing file or folder by its whole path (or as a
// file URL); empty for any other text. Relative paths are not taken: they
// would depend on the folder the program was started from.
QString PathInText(const QMimeData& data) {
    if (!data.hasText())
        return QString();
    const QString text = data.text().trimmed();
    if (text.isEmpty() || text.contains(u'\n'))
        return QString();
    const QUrl url(text);
    const QString path = url.isLocalFile() ? url.toLocalFile() : text;
    if (!QDir::isAbsolutePath(path) || !QFileInfo::exists(path))
        return QString();
    return path;
}

TInput PictureOf(const QMimeData& data) {
    TInput input;
    // Bytes still encoded are decoded with a file's checks, the size first;
    // Qt's own decoding for imageData() refuses big pictures without saying why.
    const QString type = EncodedType(data);
    if (!type.isEmpty()) {
        input.Bytes = data.data(type);
        if (!input.Bytes.isEmpty()) {
            input.Kind = TInput::TKind::Encoded;
            return input;
        }
    }
    if (data.hasImage()) {
        input.Image = qvariant_cast<QImage>(data.imageData());
        input.Kind = TInput::TKind::Image;
    }
    return input;
}

TInput FileOf(const QString& path) {
    TInput input;
    if (!path.isEmpty()) {
        input.Kind = TInput::TKind::File;
        input.Path = path;
    }
    return input;
}

// What a paste takes: a picture first (a screenshot), then a local file URL,
// then a text that is the path of a file.
TInput PastedInput(const QMimeData* data) {
    if (!data)
        return TInput();
    TInput input = PictureOf(*data);
    if (input.Kind == TInput::TKind::None)
        input = FileOf(FirstLocalFile(*data));
    if (input.Kind == TInput::TKind::None)
        input = FileOf(PathInText(*data));
    return input;
}

// What a drop takes: a local file first, so that a file dragged from a file
// manager keeps its path, then a picture. Text is not taken: a dragged
// selection of text is not a picture.
TInput DroppedInput(const QMimeData& data) {
    TInput input = FileOf(FirstLocalFile(data));
    if (input.Kind == TInput::TKind::None)
        input = PictureOf(data);
    return input;
}

// Whether a drag carries something a drop would take. Only the types are
// looked at: while dragging, reading the data itself asks the program it
// comes from, at every move.
bool DropUsable(const QMimeData* data) {
    return data &&
           (!EncodedType(*data).isEmpty() || data->hasImage() || !FirstLocalFile(*data).isEmpty());
}

// Copy, never move: accepting a move would let a file manager delete the
// dropped file. False when the drag offers neither copy nor link.
bool ChooseDropAction(QDropEvent* event) {
    for (Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction})
        if (event->possibleActions() & action) {
            event->setDropAction(action);
            event->accept();
            return true;
        }
    return false;
}

// Decoded pixels kept as a picture file would keep them, for the work file:
// the original as the loader left it (on white, 32 bits), so that decoding
// the PNG gives back the very same pixels. Lossless, unlike the formats a
// copying program may offer.
QByteArray PngBytesOf(const QImage& original) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!original.save(&buffer, "PNG"))
        throw std::runtime_error("Não foi possível guardar a figura colada para salvá-la depois");
    return bytes;
}

} // namespace

void Tf_mirelda::AddInputActions() {
    action_colar = AddMoreAction("action_colar", QStringLiteral("Colar figura"),
                                 QKeySequence::keyBindings(QKeySequence::Paste),
                                 &Tf_mirelda::action_colarClick);
    setAcceptDrops(true);
}

void Tf_mirelda::action_colarClick() {
    const TInput input = PastedInput(QGuiApplication::clipboard()->mimeData());
    if (input.Kind == TInput::TKind::None) {
        dialogs_.Information(this, QStringLiteral("A área de transferência não contém uma figura "
                                                  "nem o caminho de um arquivo."));
        return;
    }
    OpenInput(input, kPastedSource, kPastedName);
}

void Tf_mirelda::OpenInput(const TPictureInput& input, const QString& shownSource,
                           const QString& name) {
    try {
        if (input.Kind == TInput::TKind::File) {
            OpenPath(input.Path);
            return;
        }
        TLoadedPicture loaded;
        QByteArray bytes;
        if (input.Kind == TInput::TKind::Encoded) {
            bytes = input.Bytes;
            loaded = LoadPictureFromBytes(bytes, name, Panel2->PictureSize());
        } else {
            loaded = LoadPictureFromImage(input.Image, name, Panel2->PictureSize());
            bytes = PngBytesOf(loaded.Original);
        }
        TPictureSource source;
        source.Kind = TPictureSource::TKind::Clipboard;
        ReplaceWork(loaded, shownSource, source, name, bytes, false);
    } catch (...) {
        // As with "&Abrir Figura": a refused picture changes nothing of the
        // work, and the transient drawings go as at every opening.
        Panel2->ClearTransient();
        throw;
    }
}

void Tf_mirelda::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void Tf_mirelda::dragMoveEvent(QDragMoveEvent* event) {
    // Refused here, the pointer shows the drop would do nothing.
    if (!DropUsable(event->mimeData()) || !ChooseDropAction(event))
        event->ignore();
}

void Tf_mirelda::dropEvent(QDropEvent* event) {
    if (!DropUsable(event->mimeData()) || !ChooseDropAction(event)) {
        event->ignore();
        return;
    }
    // The data belong to the drag and go with it; the picture is opened
    // after the drop has returned, so that a question or an error box never
    // holds the program the drag came from.
    const TInput input = DroppedInput(*event->mimeData());
    QTimer::singleShot(0, this, [this, input] {
        RunHandler(dialogs_, this, [&] { OpenInput(input, kDroppedSource, kDroppedName); });
    });
}
