// The dialogs seam on Qt's standard dialogs and message boxes.
#include "ui/qt_dialogs.h"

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

// The boxes wrap text only between words, and a message box stops growing at
// 1000 pixels: a long typed number in a message ("'1234…' is not a valid
// floating point value") would be cut off, and a long prompt would stretch
// the value box across the screen. A zero-width space every so many
// characters of an unbroken run lets such text wrap; ordinary words are left
// alone.
QString Wrappable(const QString& text) {
    constexpr int kLongestRun = 20;
    QString wrappable;
    wrappable.reserve(text.size() + text.size() / kLongestRun);
    int run = 0;
    for (const QChar c : text) {
        // Never between the halves of a surrogate pair or before a combining mark.
        const bool joined = c.isLowSurrogate() || c.isMark();
        if (run >= kLongestRun && !joined) {
            wrappable += QChar(0x200B);
            run = 0;
        }
        wrappable += c;
        run = c.isSpace() ? 0 : run + 1;
    }
    return wrappable;
}

// A name with wildcards is a pattern of names, not a file: the save dialog
// returns the offered "*.txt" as it stands when it is accepted unchanged.
bool IsNamePattern(const QString& name) {
    return name.contains(u'*') || name.contains(u'?');
}

} // namespace

QString TQtDialogs::OpenPictureFile(QWidget* parent) {
    const QString path = QFileDialog::getOpenFileName(parent, QStringLiteral("Abrir figura"),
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
    box.setLabelText(Wrappable(prompt));
    // QInputDialog puts its prompt on one line however long it is. A prompt
    // that fits stays so; a longer one wraps within the message boxes' width.
    // A long typed value scrolls in its field and never widens the box. The
    // box sizes itself from its layout (made by sizeHint()), so the width is
    // set on the prompt.
    const int oneLineWidth = box.sizeHint().width();
    auto* label = box.findChild<QLabel*>();
    if (oneLineWidth > kBoxWidth && label && box.layout()) {
        const QMargins margins = box.layout()->contentsMargins();
        label->setWordWrap(true);
        label->setFixedWidth(kBoxWidth - margins.left() - margins.right());
    }
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}

bool TQtDialogs::AskYesNo(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, kTitle, Wrappable(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void TQtDialogs::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, kTitle, Wrappable(text));
}

void TQtDialogs::Error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, kTitle, Wrappable(text));
}

std::optional<TColor> TQtDialogs::ChooseColor(QWidget* parent, TColor initial) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return RgbToTColor(chosen.rgb());
}

QString TQtDialogs::SaveFileOfType(QWidget* parent, const QString& lastName,
                                   const QStringList& fileTypes, QString& fileType) {
    return SaveDialog(parent, QStringLiteral("Salvar tabela"), lastName, fileTypes, fileType,
                      lastTextFolder_);
}

QString TQtDialogs::SaveDialog(QWidget* parent, const QString& title, const QString& lastName,
                               const QStringList& fileTypes, QString& fileType,
                               QString& lastFolder) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(fileTypes);
    const QString opening = fileTypes.contains(fileType) ? fileType : fileTypes.value(0);
    dialog.selectNameFilter(opening);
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
    fileType = dialog.selectedNameFilter();
    return path;
}

std::optional<int> TQtDialogs::ChoosePage(QWidget* parent, const QString& name, int pageCount) {
    bool ok = false;
    const int page = QInputDialog::getInt(
        parent, QStringLiteral("Página do PDF"),
        Wrappable(QStringLiteral("O PDF \"%1\" tem %2 páginas. Qual delas abrir?")
                      .arg(name)
                      .arg(pageCount)),
        1, 1, pageCount, 1, &ok);
    if (!ok)
        return std::nullopt;
    return page;
}

TDialogs::TAnswer TQtDialogs::AskYesNoCancel(QWidget* parent, const QString& text) {
    switch (QMessageBox::question(parent, kTitle, Wrappable(text),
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
    return SaveDialog(parent, QStringLiteral("Salvar trabalho"), lastName, {kWorkFileType},
                      fileType, lastWorkFolder_);
}

bool TQtDialogs::WaitBox(QWidget* parent, const QString& text, const std::function<bool()>& done) {
    if (done())
        return true;
    // A busy bar (no range): how long is left is not known.
    QProgressDialog box(Wrappable(text), QStringLiteral("Cancelar"), 0, 0, parent);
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
