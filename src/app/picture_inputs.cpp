// The ways a picture comes in: the open dialog, the command line, drag-and-drop and paste.
#include "app/picture_inputs.h"

#include "app/picture_area.h"
#include "app/picture_opening.h"
#include "app/window_services.h"
#include "picture/picture_loader.h"
#include "picture/source_loader.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/shared_bytes_qt.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <future>
#include <memory>
#include <stdexcept>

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

// Where a pasted or dropped picture came from, as the status bar shows it,
// and its name in the messages about it.
QString PastedSource() {
    return TPictureInputs::tr("Figura colada da área de transferência");
}
QString PastedName() {
    return TPictureInputs::tr("figura colada");
}
QString DroppedSource() {
    return TPictureInputs::tr("Figura arrastada para a janela");
}
QString DroppedName() {
    return TPictureInputs::tr("figura arrastada");
}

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
        throw std::runtime_error(
            TPictureInputs::tr("Não foi possível guardar a figura colada para salvá-la depois")
                .toStdString());
    return bytes;
}

// The same, made on a worker thread: the encoding takes several times what
// showing the picture does, and nothing needs the bytes before a save or a
// crop, which wait for them. The pool's threads are waited for when the
// application ends, so a quit while encoding loses nothing half made; a
// work replaced meanwhile just lets its bytes go when they are done.
TSharedBytes PngBytesComing(const QImage& original) {
    auto made = std::make_shared<std::promise<TSharedBytes>>();
    TSharedBytes coming(made->get_future().share());
    QThreadPool::globalInstance()->start([made, original] {
        try {
            made->set_value(SharedBytesOf(PngBytesOf(original)));
        } catch (...) {
            made->set_exception(std::current_exception());
        }
    });
    return coming;
}

} // namespace

TPictureInputs::TPictureInputs(TWindowServices& window, TPictureOpening& opening,
                               std::function<void(const QString& path)> openPath)
    : QObject(window.Window()), window_(window), opening_(opening), openPath_(std::move(openPath)) {
    action_colar = window.AddMoreAction("action_colar", tr("Colar figura"),
                                        QKeySequence::keyBindings(QKeySequence::Paste),
                                        [this] { action_colarClick(); });
    window.Window()->setAcceptDrops(true);
    window.Window()->installEventFilter(this);
}

void TPictureInputs::OpenChosenFile() {
    const QString path = window_.Dialogs().OpenPictureFile(window_.Window());
    if (path.isEmpty())
        return;
    try {
        openPath_(path);
    } catch (...) {
        // A refused picture changes nothing of the work; the transient
        // drawings go as at every opening.
        window_.PictureArea().ClearTransient();
        throw;
    }
}

void TPictureInputs::action_colarClick() {
    const TInput input = PastedInput(QGuiApplication::clipboard()->mimeData());
    if (input.Kind == TInput::TKind::None) {
        window_.Dialogs().Information(window_.Window(), tr("A área de transferência não contém uma "
                                                           "figura nem o caminho de um arquivo."));
        return;
    }
    OpenInput(input, PastedSource(), PastedName());
}

void TPictureInputs::OpenInput(const TPictureInput& input, const QString& shownSource,
                               const QString& name) {
    TPictureArea& area = window_.PictureArea();
    try {
        if (input.Kind == TInput::TKind::File) {
            openPath_(input.Path);
            return;
        }
        TPictureSource source;
        source.Kind = TPictureSource::TKind::Clipboard;
        TLoadedPicture loaded;
        TSharedBytes bytes;
        if (input.Kind == TInput::TKind::Encoded) {
            bytes = SharedBytesOf(input.Bytes);
            loaded = LoadSource(input.Bytes, source, name, area.PictureSize());
        } else {
            // Pixels already decoded are shown as they are; their encoding,
            // kept for saving, is made from them once they are shown.
            loaded = LoadPictureFromImage(input.Image, name, area.PictureSize());
            bytes = PngBytesComing(loaded.Original);
        }
        opening_.ReplaceWork(loaded, shownSource, source, name, bytes, false);
    } catch (...) {
        // As with "&Abrir Figura": a refused picture changes nothing of the
        // work, and the transient drawings go as at every opening.
        area.ClearTransient();
        throw;
    }
}

bool TPictureInputs::eventFilter(QObject* watched, QEvent* event) {
    // Only what is dropped on the window itself; the window is asked for
    // nothing else, since it sends events of its own while it is destroyed.
    if (watched != parent())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Refused here, the pointer shows the drop would do nothing.
        if (!DropUsable(drag->mimeData()) || !ChooseDropAction(drag))
            drag->ignore();
        return true;
    }
    case QEvent::Drop:
        Drop(static_cast<QDropEvent*>(event));
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void TPictureInputs::Drop(QDropEvent* event) {
    if (!DropUsable(event->mimeData()) || !ChooseDropAction(event)) {
        event->ignore();
        return;
    }
    // The data belong to the drag and go with it; the picture is opened
    // after the drop has returned, so that a question or an error box never
    // holds the program the drag came from.
    const TInput input = DroppedInput(*event->mimeData());
    QTimer::singleShot(0, this, [this, input] {
        RunHandler(window_.Dialogs(), window_.Window(),
                   [&] { OpenInput(input, DroppedSource(), DroppedName()); });
    });
}
