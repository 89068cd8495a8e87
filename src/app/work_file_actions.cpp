// The work file in the window: saving the work, opening it again, and asking before it is lost.
#include "app/work_file_actions.h"

#include "app/picture_area.h"
#include "app/window_services.h"
#include "picture/pdf_loader.h"
#include "picture/picture_file.h"
#include "picture/picture_loader.h"
#include "picture/source_loader.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/shared_bytes_qt.h"
#include "ui/system_reason.h"
#include "work/work_document.h"
#include "workfile/stored_picture.h"
#include "workfile/work_file.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <stdexcept>

namespace {

const QString kWorkSuffix = QStringLiteral(".mirelda");

// The condition whose overlay the window shows in condition. The overlay is
// drawn anew only by some steps: the calibration's later references and the
// point pages' modes are entered without it, and keep what the condition
// before them drew, both axes and the markers.
TClickCondition DrawnAs(TClickCondition condition) {
    switch (condition) {
    case ckcEscalaX2:
    case ckcEscalaX22:
    case ckcEscalaY2:
    case ckcApagar:
    case ckcPtsClr:
        return ckcPontos;
    default:
        return condition;
    }
}

// The platform's "save as" keys; some platforms have none, and then the
// usual Ctrl+Shift+S.
QList<QKeySequence> SaveAsKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (keys.isEmpty())
        keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    return keys;
}

} // namespace

TWorkFileActions::TWorkFileActions(TWorkDocument& doc, TWindowServices& window)
    : QObject(window.Window()), doc_(doc), window_(window) {
    action_salvar =
        window.AddMoreAction("action_salvar", tr("Salvar trabalho"),
                             QKeySequence::keyBindings(QKeySequence::Save), [this] { Save(); });
    action_salvar_como = window.AddMoreAction("action_salvar_como", tr("Salvar trabalho como..."),
                                              SaveAsKeys(), [this] { SaveAs(); });
    ShowState();
}

void TWorkFileActions::ShowState() {
    action_salvar->setEnabled(doc_.PictureOpen());
    action_salvar_como->setEnabled(doc_.PictureOpen());
}

bool TWorkFileActions::Save() {
    if (!doc_.PictureOpen())
        return false;
    if (path_.isEmpty())
        return SaveAs();
    Write(path_);
    return true;
}

bool TWorkFileActions::SaveAs() {
    if (!doc_.PictureOpen())
        return false;
    // Offered: the work file in use, else the picture's name as a work file
    // beside it, else a name only.
    QString offered = path_;
    if (offered.isEmpty()) {
        const QFileInfo picture(QString::fromStdString(doc_.Source().Path));
        offered = doc_.Source().Path.empty()
                      ? tr("trabalho") + kWorkSuffix
                      : picture.absolutePath() + u'/' + picture.completeBaseName() + kWorkSuffix;
    }
    QString path = window_.Dialogs().SaveWorkFile(window_.Window(), offered);
    if (path.isEmpty())
        return false;
    // A name typed without the suffix gets it, so that the file is listed
    // among work files.
    if (!path.endsWith(kWorkSuffix, Qt::CaseInsensitive))
        path += kWorkSuffix;
    Write(path);
    return true;
}

void TWorkFileActions::Write(const QString& path) {
    const QByteArray bytes = WorkFileBytes(doc_.Work());
    // Written beside and renamed over the old file at the end: a failure on
    // the way (a full disk, a folder not writable) leaves the old one whole.
    QSaveFile file(path);
    const auto fail = [&](int error, const QString& systemText) {
        throw std::runtime_error(tr("Não foi possível salvar o trabalho \"%1\": %2")
                                     .arg(ShownFileName(path), SystemReason(error, systemText))
                                     .toStdString());
    };
    // Called right after the failing call, before anything else sets errno.
    const auto failed = [&] {
        const int error = errno;
        fail(error, file.errorString());
    };
    // Said in the system's own words; the temporary file would report it in
    // Qt's English.
    if (QFileInfo(path).isDir())
        fail(EISDIR, QString());
    if (!file.open(QIODevice::WriteOnly))
        failed();
    if (file.write(bytes) != bytes.size())
        failed();
    if (!file.commit())
        failed();
    path_ = QFileInfo(path).absoluteFilePath();
    doc_.MarkSaved();
    ShowSourcePanel();
}

bool TWorkFileActions::Holds(const QString& path) {
    if (!QFileInfo(path).isFile()) // not a pipe, a device, a folder
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && LooksLikeWorkFile(file.read(1024));
}

void TWorkFileActions::Open(const QString& path) {
    TSavedWork saved = ReadWorkFileAt(path);
    const QString name = ShownFileName(path);
    // The points are pixels of the picture area they were picked on. The
    // area is the window's, fixed by the screen; on another size they would
    // fall on other places of the picture, so the work is refused rather
    // than shown wrong.
    TPictureArea& pictureArea = window_.PictureArea();
    const QSize area = pictureArea.PictureSize();
    if (area != QSize(saved.Work.AreaWidth, saved.Work.AreaHeight))
        throw TWorkFileError(tr("O trabalho \"%1\" foi feito numa área de figura de "
                                "%2 × %3 pixels, e a desta janela tem %4 × %5; os "
                                "pontos não cairiam nos mesmos lugares da figura")
                                 .arg(name, QString::number(saved.Work.AreaWidth),
                                      QString::number(saved.Work.AreaHeight),
                                      QString::number(area.width()), QString::number(area.height()))
                                 .toStdString());
    // The usual checks of the picture, in the work file's name; a refused
    // picture, or a damaged one the user does not want, changes nothing.
    TDialogs& dialogs = window_.Dialogs();
    const TLoadedPicture loaded = StoredPicture(saved, name, {&dialogs, window_.Window()});
    if (!loaded.Damage.isEmpty() &&
        !dialogs.AskYesNo(
            window_.Window(),
            tr("%1. Abrir o trabalho assim mesmo?").arg(StoredPictureDamage(name, loaded.Damage))))
        return;

    pictureArea.ClearTransient();
    pictureArea.ShowPicture(loaded.Picture);
    pictureArea.ClearOverlay();
    doc_.Restore(saved.Work, PixelsOf(loaded.Picture),
                 KeptOriginal(loaded, saved.Work.Source, saved.Work.SourceBytes));
    path_ = QFileInfo(path).absoluteFilePath();
    emit Restored();
    ShowSourcePanel();
    pictureArea.DrawOverlay(DrawnAs(doc_.ClickCond()));
    doc_.MarkSaved();
}

void TWorkFileActions::PictureReplaced(bool sameWork) {
    if (!sameWork)
        path_.clear();
    ShowSourcePanel();
}

void TWorkFileActions::ShowSourcePanel() {
    window_.SetPanelText(2, path_.isEmpty() ? QString::fromStdString(doc_.PicturePath())
                                            : QDir::toNativeSeparators(path_));
}

bool TWorkFileActions::MayClose() {
    if (!doc_.Unsaved())
        return true;
    switch (window_.Dialogs().AskYesNoCancel(window_.Window(),
                                             tr("Salvar o trabalho antes de fechar?"))) {
    case TDialogs::TAnswer::Yes:
        // A cancelled save dialog, or a failed save, keeps the window.
        return Save();
    case TDialogs::TAnswer::No:
        return true;
    case TDialogs::TAnswer::Cancel:
        break;
    }
    return false;
}
