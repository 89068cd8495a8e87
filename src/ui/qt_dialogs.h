// The dialogs seam on Qt's standard dialogs.
#pragma once

#include "ui/dialogs.h"

#include <utility>

// The dialogs seam on Qt's standard dialogs and message boxes. Boxes are
// titled "Mirelda"; the open dialog starts in the folder of the last picture.
class TQtDialogs : public TDialogs {
    Q_DECLARE_TR_FUNCTIONS(TQtDialogs)

public:
    // pictureFilter: the open dialog's list of file kinds.
    explicit TQtDialogs(QString pictureFilter = QString())
        : pictureFilter_(std::move(pictureFilter)) {}

    QString OpenPictureFile(QWidget* parent) override;
    QString InputBox(QWidget* parent, const QString& title, const QString& prompt) override;
    std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& prompt,
                                   const QString& initial) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) override;
    QString SaveFileOfType(QWidget* parent, const QString& lastName, const QStringList& fileTypes,
                           QString& fileType) override;
    std::optional<int> ChoosePage(QWidget* parent, const QString& name, int pageCount) override;
    TAnswer AskYesNoCancel(QWidget* parent, const QString& text) override;
    QString SaveWorkFile(QWidget* parent, const QString& lastName) override;
    bool WaitBox(QWidget* parent, const QString& text, const std::function<bool()>& done) override;
    // Opens with the last answer's fields.
    std::optional<TCommonXRequest> AskCommonX(QWidget* parent, const QStringList& curveNames,
                                              TScaleKind xScale) override;

private:
    QString pictureFilter_;
    QString lastPictureFolder_;
    // The save dialog of every kind of file: a bare name gets the chosen
    // type's extension, a pattern accepted as it stands reopens the dialog,
    // and lastFolder is where the next one of its kind opens.
    QString SaveDialog(QWidget* parent, const QString& title, const QString& lastName,
                       const QStringList& fileTypes, QString& fileType, QString& lastFolder);

    QString lastTextFolder_;
    QString lastWorkFolder_;
    TCommonXRequest lastCommonX_;
};
