// TWorkFileActions: the work file in the window: saving the work, opening it again, asking before
// it is lost.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class TWindowServices;
class TWorkDocument;

// "Salvar trabalho" and "Salvar trabalho como...", opening a work file in
// place of the work, and the question before a window with unsaved work
// closes. Holds the work file last saved or opened.
class TWorkFileActions : public QObject {
    Q_OBJECT
public:
    TWorkFileActions(TWorkDocument& doc, TWindowServices& window);

    // Whether the file at path is a work file, by its opening bytes; false
    // for anything that cannot be read, which the picture path then refuses
    // with its reason.
    static bool Holds(const QString& path);
    // Opens the work file at path in place of the work; a damaged file, or a
    // picture that fails its checks, changes nothing.
    void Open(const QString& path);

    // A picture replaced the work: a new one starts a work that no work
    // file holds yet; a region of the same picture stays that file's work.
    void PictureReplaced(bool sameWork);
    // Status panel 2: the work file when there is one, else the picture's source.
    void ShowSourcePanel();
    // With no picture there is no work to save, by the menu or by the keys.
    void ShowState();
    // Whether the window may close: unsaved work is asked about first, and
    // saved when the user says so. False keeps the window.
    bool MayClose();

signals:
    // A saved work was put in place of the work: the side panel, the pages
    // and the status bar are to show it, and a calibration still searched
    // for on the picture before is to be dropped.
    void Restored();

private:
    // "Salvar trabalho": to the work file last saved or opened, else as
    // "Salvar trabalho como...". False when nothing was saved.
    bool Save();
    // "Salvar trabalho como...": to a file chosen in the save dialog.
    bool SaveAs();
    // Writes the work file at path whole or not at all; throws with the
    // reason, and the file there before stays as it was.
    void Write(const QString& path);

    TWorkDocument& doc_;
    TWindowServices& window_;
    QAction* action_salvar = nullptr;
    QAction* action_salvar_como = nullptr;
    QString path_; // the work file last saved or opened; empty for none
};
