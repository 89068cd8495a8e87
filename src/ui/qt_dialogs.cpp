// The dialogs seam on Qt's standard dialogs and message boxes.
#include "ui/qt_dialogs.h"

#include "ui/common_x_dialog.h"
#include "ui/wrapping_label.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

namespace {

const QString kTitle = QStringLiteral("Mirelda");

QColor ToQColor(TColor c) {
    return QColor::fromRgb(TColorToRgb(c));
}

// The width at which Qt's message boxes start wrapping their text; the value
// box keeps to it too.
constexpr int kBoxWidth = 500;

// Qt's boxes wrap text only between words, and a message box grows to
// 1000 pixels before it wraps anywhere: a long name or typed number would
// stretch a box across the screen. Their text goes in a label that also
// wraps inside a run too long for a line, within this width, and keeps the
// text exactly as given.
constexpr int kTextWidth = 400;

// QInputDialog puts its prompt on one line however long it is. A prompt that
// fits stays so; a longer one wraps within the message boxes' width. A long
// typed value scrolls in its field and never widens the box.
void WrapPrompt(QInputDialog& box) {
    // The box makes its layout, and its prompt, when first asked its size.
    box.sizeHint();
    auto* label = box.findChild<QLabel*>();
    if (!label || !box.layout())
        return;
    const QMargins margins = box.layout()->contentsMargins();
    ReplaceWithWrappingLabel(box, *label, kBoxWidth - margins.left() - margins.right());
}

// A message box of icon with text and buttons, whose text wraps as above.
QMessageBox::StandardButton RunMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                          const QString& text, QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, kTitle, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        ReplaceWithWrappingLabel(box, *label, kTextWidth);
    box.exec();
    return box.standardButton(box.clickedButton());
}

// A name with wildcards is a pattern of names, not a file: the save dialog
// returns the offered "*.txt" as it stands when it is accepted unchanged.
bool IsNamePattern(const QString& name) {
    return name.contains(u'*') || name.contains(u'?');
}

} // namespace

QString TQtDialogs::OpenPictureFile(QWidget* parent) {
    const QString path = QFileDialog::getOpenFileName(parent, tr("Abrir figura"),
                                                      lastPictureFolder_, pictureFilter_);
    if (!path.isEmpty())
        lastPictureFolder_ = QFileInfo(path).absolutePath();
    return path;
}

QString TQtDialogs::InputBox(QWidget* parent, const QString& title, const QString& prompt) {
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(QLineEdit::Normal);
    box.setLabelText(prompt);
    WrapPrompt(box);
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}

std::optional<QString> TQtDialogs::AskText(QWidget* parent, const QString& title,
                                           const QString& prompt, const QString& initial) {
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(QLineEdit::Normal);
    box.setLabelText(prompt);
    box.setTextValue(initial);
    WrapPrompt(box);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

bool TQtDialogs::AskYesNo(QWidget* parent, const QString& text) {
    return RunMessageBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::Yes) == QMessageBox::Yes;
}

void TQtDialogs::Information(QWidget* parent, const QString& text) {
    RunMessageBox(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtDialogs::Error(QWidget* parent, const QString& text) {
    RunMessageBox(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<TColor> TQtDialogs::ChooseColor(QWidget* parent, TColor initial) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return RgbToTColor(chosen.rgb());
}

QString TQtDialogs::SaveFileOfType(QWidget* parent, const QString& lastName,
                                   const QStringList& fileTypes, QString& fileType) {
    return SaveDialog(parent, tr("Salvar tabela"), lastName, fileTypes, fileType, lastTextFolder_);
}

QString TQtDialogs::SaveDialog(QWidget* parent, const QString& title, const QString& lastName,
                               const QStringList& fileTypes, QString& fileType,
                               QString& lastFolder) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Shown in the user's language; the type chosen is given back as offered.
    QStringList shown;
    for (const QString& type : fileTypes)
        shown << FileTypeShown(type);
    dialog.setNameFilters(shown);
    const QString opening = fileTypes.contains(fileType) ? fileType : fileTypes.value(0);
    dialog.selectNameFilter(FileTypeShown(opening));
    // A bare name gets the extension of the type chosen, whichever it is when
    // the name is accepted.
    dialog.setDefaultSuffix(FileTypeSuffix(opening));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& chosen) { dialog.setDefaultSuffix(FileTypeSuffix(chosen)); });
    // The save dialog asks before replacing an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // A path opens its folder; a bare name (the pattern "*.txt" before the
    // first save) names no folder and goes only into the name box.
    const QFileInfo last(lastName);
    if (!lastName.isEmpty() && last.isAbsolute())
        dialog.setDirectory(last.absolutePath());
    else if (!lastFolder.isEmpty())
        dialog.setDirectory(lastFolder);
    if (!lastName.isEmpty())
        dialog.selectFile(last.fileName());
    // A pattern accepted as it stands is no name to save under: the dialog
    // opens again as it was left, until a name is given or it is cancelled.
    QString path;
    do {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        path = dialog.selectedFiles().constFirst();
    } while (IsNamePattern(QFileInfo(path).fileName()));
    lastFolder = QFileInfo(path).absolutePath();
    const qsizetype chosen = shown.indexOf(dialog.selectedNameFilter());
    fileType = chosen >= 0 ? fileTypes[chosen] : opening;
    return path;
}

std::optional<int> TQtDialogs::ChoosePage(QWidget* parent, const QString& name, int pageCount) {
    QInputDialog box(parent);
    box.setWindowTitle(tr("Página do PDF"));
    box.setInputMode(QInputDialog::IntInput);
    box.setIntRange(1, pageCount);
    box.setIntValue(1);
    box.setLabelText(
        tr("O PDF \"%1\" tem %2 páginas. Qual delas abrir?").arg(name, QString::number(pageCount)));
    WrapPrompt(box);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.intValue();
}

TDialogs::TAnswer TQtDialogs::AskYesNoCancel(QWidget* parent, const QString& text) {
    switch (RunMessageBox(parent, QMessageBox::Question, text,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                          QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    default:
        return TAnswer::Cancel;
    }
}

QString TQtDialogs::SaveWorkFile(QWidget* parent, const QString& lastName) {
    QString fileType;
    return SaveDialog(parent, tr("Salvar trabalho"), lastName, {kWorkFileType}, fileType,
                      lastWorkFolder_);
}

bool TQtDialogs::WaitBox(QWidget* parent, const QString& text, const std::function<bool()>& done) {
    if (done())
        return true;
    // A busy bar (no range): how long is left is not known.
    QProgressDialog box(QString(), tr("Cancelar"), 0, 0, parent);
    // Its text wraps as the message boxes' does, the file's name kept whole.
    box.setLabel(new TWrappingLabel(text, kTextWidth));
    box.setWindowTitle(kTitle);
    box.setWindowModality(Qt::ApplicationModal);
    box.setMinimumDuration(0);
    box.setAutoReset(false);
    box.setAutoClose(false);
    QObject::connect(&box, &QProgressDialog::canceled, &box, &QDialog::reject);
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        if (done())
            box.accept();
    });
    poll.start();
    return box.exec() == QDialog::Accepted;
}

std::optional<TCommonXRequest>
TQtDialogs::AskCommonX(QWidget* parent, const QStringList& curveNames, TScaleKind xScale) {
    TCommonXDialog box(curveNames, xScale, lastCommonX_, parent);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    lastCommonX_ = box.Request();
    return lastCommonX_;
}
