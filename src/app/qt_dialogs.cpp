/*
 * Puts the program's questions, messages and file choices on Qt's standard modal dialogs, each
 * call returning once the user has answered. Cancelling comes back as an empty string, or as no
 * value for a colour, so callers need no separate flag. The open and save dialogs each remember
 * the folder of their last accepted file, apart from each other and only as long as the object
 * lives.
 */
#include "app/qt_dialogs.h"

#include "app/picture_loader.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace {

const QString kTitle = QStringLiteral("Mirelda");

QColor ToQColor(TColor c) {
    // fromRgb ignores any alpha bits, so the colour is always opaque.
    return QColor::fromRgb(TColorToRgb(c));
}

} // namespace

QString PictureFileFilter() {
    // Both cases: the dialog matches names case-sensitively here, and cameras
    // write .JPG.
    QStringList patterns;
    // A format "jpg" adds "*.jpg" and "*.JPG"; a mixed "*.Jpg" is not added.
    for (const QString& format : SupportedPictureFormats())
        patterns << QStringLiteral("*.") + format << QStringLiteral("*.") + format.toUpper();
    return QStringLiteral("Imagens (%1);;Todos os arquivos (*)").arg(patterns.join(u' '));
}

QString TQtDialogs::OpenPictureFile(QWidget* parent) {
    const QString path = QFileDialog::getOpenFileName(parent, QStringLiteral("Abrir figura"),
                                                      lastPictureFolder_, PictureFileFilter());
    if (!path.isEmpty())
        lastPictureFolder_ = QFileInfo(path).absolutePath();
    return path;
}

QString TQtDialogs::InputBox(QWidget* parent, const QString& title, const QString& prompt) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &accepted);
    // Cancel and OK on an empty field both return an empty string.
    return accepted ? text : QString();
}

bool TQtDialogs::AskYesNo(QWidget* parent, const QString& text) {
    // Yes is the default button, so Enter accepts; closing the box with Escape counts as No.
    return QMessageBox::question(parent, kTitle, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void TQtDialogs::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, kTitle, text);
}

void TQtDialogs::Error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, kTitle, text);
}

std::optional<TColor> TQtDialogs::ChooseColor(QWidget* parent, TColor initial) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return RgbToTColor(chosen.rgb());
}

QString TQtDialogs::SaveTextFile(QWidget* parent, const QString& lastName) {
    QFileDialog dialog(parent, QStringLiteral("Salvar tabela"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Arquivo texto (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The save dialog asks before replacing an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QFileInfo last(lastName);
    // The folder of lastName wins when it is a full path. A bare name such as "tabela.txt" opens
    // in the folder of the last save instead, and is still filled in as the suggestion.
    if (!lastName.isEmpty() && last.isAbsolute())
        dialog.setDirectory(last.absolutePath());
    else if (!lastTextFolder_.isEmpty())
        dialog.setDirectory(lastTextFolder_);
    if (!lastName.isEmpty())
        dialog.selectFile(last.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().constFirst();
    lastTextFolder_ = QFileInfo(path).absolutePath();
    return path;
}
