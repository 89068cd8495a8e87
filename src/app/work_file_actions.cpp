// The work file in the window: saving the work, opening it again, and asking before it is lost.
#include "app/main_window.h"

#include "app/axis_page.h"
#include "app/color_scan_page.h"
#include "app/manual_points_page.h"
#include "app/picture_area.h"
#include "picture/pdf_loader.h"
#include "picture/picture_file.h"
#include "picture/picture_loader.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/shared_bytes_qt.h"
#include "ui/system_reason.h"
#include "workfile/stored_picture.h"
#include "workfile/work_file.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalBlocker>

#include <cerrno>
#include <stdexcept>

namespace {

const QString kWorkSuffix = QStringLiteral(".mirelda");
const QString kCloseQuestion = QStringLiteral("Salvar o trabalho antes de fechar?");

// The option page a click condition is worked on: the colour page while a
// scan rectangle is awaited, the manual page while picking or erasing, the
// axis page during the calibration.
int PageOf(TClickCondition condition) {
    switch (condition) {
    case ckcPtsClr:
        return 2;
    case ckcPontos:
    case ckcApagar:
        return 1;
    default:
        return 0;
    }
}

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

void Tf_mirelda::AddWorkFileActions() {
    action_salvar = AddMoreAction("action_salvar", QStringLiteral("Salvar trabalho"),
                                  QKeySequence::keyBindings(QKeySequence::Save),
                                  &Tf_mirelda::action_salvarClick);
    action_salvar_como =
        AddMoreAction("action_salvar_como", QStringLiteral("Salvar trabalho como..."), SaveAsKeys(),
                      &Tf_mirelda::action_salvar_comoClick);
    ShowWorkFileActionsState();
}

void Tf_mirelda::ShowWorkFileActionsState() {
    // With no picture there is no work to save, by the menu or by the keys.
    action_salvar->setEnabled(doc_.PictureOpen());
    action_salvar_como->setEnabled(doc_.PictureOpen());
}

bool Tf_mirelda::SaveWork() {
    if (!doc_.PictureOpen())
        return false;
    if (workPath_.isEmpty())
        return SaveWorkAs();
    WriteWorkFile(workPath_);
    return true;
}

bool Tf_mirelda::SaveWorkAs() {
    if (!doc_.PictureOpen())
        return false;
    // Offered: the work file in use, else the picture's name as a work file
    // beside it, else a name only.
    QString offered = workPath_;
    if (offered.isEmpty()) {
        const QFileInfo picture(QString::fromStdString(doc_.Source().Path));
        offered = doc_.Source().Path.empty()
                      ? QStringLiteral("trabalho") + kWorkSuffix
                      : picture.absolutePath() + u'/' + picture.completeBaseName() + kWorkSuffix;
    }
    QString path = dialogs_.SaveWorkFile(this, offered);
    if (path.isEmpty())
        return false;
    // A name typed without the suffix gets it, so that the file is listed
    // among work files.
    if (!path.endsWith(kWorkSuffix, Qt::CaseInsensitive))
        path += kWorkSuffix;
    WriteWorkFile(path);
    return true;
}

void Tf_mirelda::WriteWorkFile(const QString& path) {
    const QByteArray bytes = WorkFileBytes(doc_.Work());
    // Written beside and renamed over the old file at the end: a failure on
    // the way (a full disk, a folder not writable) leaves the old one whole.
    QSaveFile file(path);
    const auto fail = [&](int error, const QString& systemText) {
        throw std::runtime_error(QStringLiteral("Não foi possível salvar o trabalho \"%1\": %2")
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
    workPath_ = QFileInfo(path).absoluteFilePath();
    doc_.MarkSaved();
    ShowSourcePanel();
}

bool Tf_mirelda::HoldsWorkFile(const QString& path) {
    if (!QFileInfo(path).isFile()) // not a pipe, a device, a folder
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && LooksLikeWorkFile(file.read(1024));
}

void Tf_mirelda::OpenWorkFile(const QString& path) {
    TSavedWork saved = ReadWorkFileAt(path);
    const QString name = ShownFileName(path);
    // The points are pixels of the picture area they were picked on. The
    // area is the window's, fixed by the screen; on another size they would
    // fall on other places of the picture, so the work is refused rather
    // than shown wrong.
    const QSize area = Panel2->PictureSize();
    if (area != QSize(saved.Work.AreaWidth, saved.Work.AreaHeight))
        throw TWorkFileError(QStringLiteral("O trabalho \"%1\" foi feito numa área de figura de "
                                            "%2 × %3 pixels, e a desta janela tem %4 × %5; os "
                                            "pontos não cairiam nos mesmos lugares da figura")
                                 .arg(name)
                                 .arg(saved.Work.AreaWidth)
                                 .arg(saved.Work.AreaHeight)
                                 .arg(area.width())
                                 .arg(area.height())
                                 .toStdString());
    // The usual checks of the picture, in the work file's name; a refused
    // picture, or a damaged one the user does not want, changes nothing.
    const TLoadedPicture loaded = StoredPicture(saved, name, {&dialogs_, this});
    if (!loaded.Damage.isEmpty() &&
        !dialogs_.AskYesNo(this, StoredPictureDamage(name, loaded.Damage) +
                                     QStringLiteral(". Abrir o trabalho assim mesmo?")))
        return;

    // A calibration still searched for belongs to the picture going away.
    DropProposal();
    Panel2->ClearTransient();
    Panel2->ShowPicture(loaded.Picture);
    Panel2->ClearOverlay();
    doc_.Restore(saved.Work, PixelsOf(loaded.Picture), PixelsOf(loaded.Original));
    workPath_ = QFileInfo(path).absoluteFilePath();

    ShowRestoredSettings();
    ConditionChanging(doc_.ClickCond());
    ShowPage(PageOf(doc_.ClickCond()));
    SetPanelText(0, QString());
    ShowSourcePanel();
    StatusChanged();
    Panel2->DrawOverlay(DrawnAs(doc_.ClickCond()));
    doc_.MarkSaved();
}

void Tf_mirelda::ShowRestoredSettings() {
    {
        const QSignalBlocker quiet(checkbox_mensagens);
        checkbox_mensagens->setChecked(doc_.Mensagens());
    }
    tabsheetAxis->ShowSettings();
    tabsheetManualPts->ShowSettings();
    tabsheetAutomaticPts->ShowSettings();
}

void Tf_mirelda::ShowSourcePanel() {
    SetPanelText(2, workPath_.isEmpty() ? QString::fromStdString(doc_.PicturePath())
                                        : QDir::toNativeSeparators(workPath_));
}

void Tf_mirelda::closeEvent(QCloseEvent* event) {
    bool closes = false;
    RunHandler(dialogs_, this, [&] {
        if (!doc_.Unsaved()) {
            closes = true;
            return;
        }
        switch (dialogs_.AskYesNoCancel(this, kCloseQuestion)) {
        case TDialogs::TAnswer::Yes:
            // A cancelled save dialog, or a failed save, keeps the window.
            closes = SaveWork();
            break;
        case TDialogs::TAnswer::No:
            closes = true;
            break;
        case TDialogs::TAnswer::Cancel:
            break;
        }
    });
    if (closes)
        event->accept();
    else
        event->ignore();
}
