#pragma once

#include "app/dialogs.h"

// The dialogs seam on Qt's standard dialogs and message boxes. Boxes are
// titled "Mirelda"; the open dialog starts in the folder of the last picture.
class TQtDialogs : public TDialogs {
public:
    QString OpenPictureFile(QWidget* parent) override;
    QString InputBox(QWidget* parent, const QString& title, const QString& prompt) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) override;
    QString SaveTextFile(QWidget* parent, const QString& lastName) override;

private:
    QString lastPictureFolder_;
    QString lastTextFolder_;
};

// The open dialog's filter: the decoded formats, then every file.
QString PictureFileFilter();
