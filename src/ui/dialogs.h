// TDialogs: the seam every modal interaction goes through.
#pragma once

#include "colorscan/constants.h"
#include "curves/common_x_request.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The file types below are the names the program and the seam know them by,
// in Portuguese whatever the language; a dialog shows each translated
// (context "TDialogs", see FileTypeShown) and gives back the name it was
// offered, so that a type chosen can be told by comparing it with these.

// The file type of the text file, as the save dialogs name it.
inline const QString kTextFileType =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TDialogs", "Arquivo texto (*.txt)"));

// The file type of Mirelda's work file, as the dialogs name it.
inline const QString kWorkFileType =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TDialogs", "Trabalho do Mirelda (*.mirelda)"));

// A file type as a dialog shows it: in the user's language.
inline QString FileTypeShown(const QString& fileType) {
    return QCoreApplication::translate("TDialogs", fileType.toUtf8().constData());
}

// The extension of a file type's pattern: "csv" for "CSV (*.csv)".
inline QString FileTypeSuffix(const QString& fileType) {
    const qsizetype dot = fileType.indexOf(QLatin1String("*."));
    if (dot < 0)
        return QString();
    return fileType.mid(dot + 2).section(u')', 0, 0).section(u' ', 0, 0);
}

// Every modal interaction of Mirelda goes through this seam. The program uses
// the Qt standard dialogs (TQtDialogs); tests script the answers.
class TDialogs {
public:
    virtual ~TDialogs() = default;

    // The open-picture dialog; an empty path means the user cancelled.
    virtual QString OpenPictureFile(QWidget* parent) = 0;

    // A one-line input box with OK and Cancel; Cancel gives an empty text.
    virtual QString InputBox(QWidget* parent, const QString& title, const QString& prompt) = 0;

    // A confirmation box with Yes and No; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;

    // An information box with OK.
    virtual void Information(QWidget* parent, const QString& text) = 0;

    // The error box: title "Mirelda", error icon, the text as given.
    virtual void Error(QWidget* parent, const QString& text) = 0;

    // The colour dialog, opened on initial; nothing when cancelled.
    virtual std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) = 0;

    // The save dialog of the result table offering fileTypes (kTextFileType
    // and the like; the suffix of the type chosen is appended to a bare name,
    // overwrite confirmed); empty when cancelled. fileType selects the type at
    // opening (the first when empty or not offered) and gets the one chosen,
    // as it was offered: the dialog shows each type translated (FileTypeShown).
    // lastName is the name offered: a path opens its folder, a bare name (the
    // pattern "*.txt" before the first save) is only put in the name box.
    virtual QString SaveFileOfType(QWidget* parent, const QString& lastName,
                                   const QStringList& fileTypes, QString& fileType) = 0;

    // The answer to a question that may also be called off.
    enum class TAnswer { Yes, No, Cancel };

    // A question with Yes, No and Cancel; Esc and the close box are Cancel.
    // A seam that knows only Yes and No asks with AskYesNo.
    virtual TAnswer AskYesNoCancel(QWidget* parent, const QString& text) {
        return AskYesNo(parent, text) ? TAnswer::Yes : TAnswer::No;
    }

    // The save dialog of a work file (filter kWorkFileType, suffix mirelda
    // appended to a bare name, overwrite confirmed); empty when cancelled.
    // lastName is the name offered; a path opens its folder. A seam with no
    // such dialog saves nothing.
    virtual QString SaveWorkFile(QWidget* parent, const QString& lastName) {
        Q_UNUSED(parent);
        Q_UNUSED(lastName);
        return QString();
    }

    // Which page of the PDF document name (pageCount pages, more than one) to
    // open, from 1; page 1 is proposed. Nothing when cancelled.
    virtual std::optional<int> ChoosePage(QWidget* parent, const QString& name, int pageCount) = 0;

    // A wait box over parent saying text, with a "Cancelar" button, for work
    // that goes on meanwhile: it stays until done() is true (looked at a few
    // times a second) or the user presses Cancelar, and is false for
    // Cancelar. A seam with no wait box is true at once, and the caller waits
    // without one.
    virtual bool WaitBox(QWidget* parent, const QString& text, const std::function<bool()>& done) {
        Q_UNUSED(parent);
        Q_UNUSED(text);
        Q_UNUSED(done);
        return true;
    }

    // A one-line input box offering initial, selected, to keep or type
    // over; nothing when cancelled. A seam with no such box asks with
    // InputBox, where an empty answer counts as cancelled.
    virtual std::optional<QString> AskText(QWidget* parent, const QString& title,
                                           const QString& prompt, const QString& initial) {
        Q_UNUSED(initial);
        const QString typed = InputBox(parent, title, prompt);
        return typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
    }

    // The x values of "Tabela em x comuns": a range ("Do", "Até", and
    // "Passo" or "Quantidade"; on a logarithmic X axis, xScale, the step is a
    // factor) or the x values of one of curveNames. The fields come as typed;
    // nothing when cancelled. A seam with no such dialog asks nothing.
    virtual std::optional<TCommonXRequest>
    AskCommonX(QWidget* parent, const QStringList& curveNames, TScaleKind xScale) {
        Q_UNUSED(parent);
        Q_UNUSED(curveNames);
        Q_UNUSED(xScale);
        return std::nullopt;
    }
};
