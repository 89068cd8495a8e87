// TPictureInputs: the ways a picture comes in: the open dialog, the command line, drag-and-drop and
// paste.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QDropEvent;
class TPictureOpening;
class TWindowServices;

// What a paste or a drop brings: a file, a picture still encoded, or
// decoded pixels.
struct TPictureInput {
    enum class TKind { None, File, Encoded, Image };
    TKind Kind = TKind::None;
    QString Path;     // File
    QByteArray Bytes; // Encoded: a picture file's content
    QImage Image;     // Image: pixels decoded by Qt
};

// The ways a picture or a work comes in: "&Abrir Figura"'s dialog, a path
// given at start, "Colar figura" with the paste keys, and drops on the window:
// a picture, a file URL or (pasted only) the path of a file. Drops are copies,
// never moves.
class TPictureInputs : public QObject {
    Q_OBJECT
public:
    // openPath opens a file given by its path: a picture, a page of a PDF or
    // a work file, by what the file holds; a refused file throws and changes
    // nothing.
    TPictureInputs(TWindowServices& window, TPictureOpening& opening,
                   std::function<void(const QString& path)> openPath);

    // "&Abrir Figura": the file chosen in the open dialog.
    void OpenChosenFile();

protected:
    // The window's drag and drop events.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void action_colarClick();
    void Drop(QDropEvent* event);
    // Opens it as the picture; shownSource goes to status panel 2 for a
    // picture held in memory, name to the messages about it.
    void OpenInput(const TPictureInput& input, const QString& shownSource, const QString& name);

    TWindowServices& window_;
    TPictureOpening& opening_;
    std::function<void(const QString& path)> openPath_;
    QAction* action_colar = nullptr;
};
