// TDialogs: the seam every modal interaction goes through.
#pragma once

#include "colorscan/constants.h"

#include <QString>
#include <optional>

class QWidget;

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

    // The save dialog for a text file (filter "Arquivo texto (*.txt)", suffix
    // txt appended to a bare name, overwrite confirmed); empty when cancelled.
    // lastName is the name offered: a path opens its folder, a bare name (the
    // pattern "*.txt" before the first save) is only put in the name box.
    virtual QString SaveTextFile(QWidget* parent, const QString& lastName) = 0;

    // Which page of the PDF document name (pageCount pages, more than one) to
    // open, from 1; page 1 is proposed. Nothing when cancelled.
    virtual std::optional<int> ChoosePage(QWidget* parent, const QString& name, int pageCount) = 0;
};
