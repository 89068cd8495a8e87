// TWindowServices: what the main window lends the features it composes.
#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class TDialogs;
class TPictureArea;
struct TLoadedPicture;
struct TPictureSource;

// The narrow face of the main window that each feature (undo, the loupe, the
// proposal, ...) talks to, besides the document: where its boxes open, the
// dialogs seam, the "&Mais" menu its actions go in, and the picture area.
class TWindowServices {
public:
    virtual ~TWindowServices() = default;

    // The parent of the boxes a feature opens.
    virtual QWidget* Window() = 0;
    virtual TDialogs& Dialogs() = 0;

    // An action of the "&Mais" menu, named name, with its keys. The window
    // holds it too, so the keys work with the menu closed; they act for the
    // window, so a focused text field keeps its own paste and undo keys.
    // handler, if given, runs under the error report when it is triggered.
    virtual QAction* AddMoreAction(const char* name, const QString& text,
                                   const QList<QKeySequence>& keys,
                                   std::function<void()> handler = {}) = 0;
    virtual QMenu& MoreMenu() = 0;

    // The picture area; made after the menu, so asked for when used.
    virtual TPictureArea& PictureArea() = 0;

    // Status panel i (0 the read-out, 1 the instruction, 2 the source).
    virtual void SetPanelText(int i, const QString& text) = 0;

    // A saved work was restored into the document: the side panel, the
    // pages and the status bar show it, and a calibration still searched for
    // on the picture before is dropped.
    virtual void ShowRestoredWork() = 0;

    // Opens the file at path as "&Abrir Figura" does: a picture, a page of a
    // PDF or a work file. A refused file throws and changes nothing.
    virtual void OpenPath(const QString& path) = 0;
    // The decoded picture replaces the work: the steps of opening a picture
    // after decoding. shownSource goes to status panel 2. A damaged picture
    // asks first; false when the user kept the work. sourceBytes are what
    // the picture was decoded from, kept for saving. sameWork: a region of
    // the same picture (whose bytes the work already holds), still the work
    // of the same work file; otherwise the work starts anew, saved in no
    // work file.
    virtual bool ReplaceWork(const TLoadedPicture& loaded, const QString& shownSource,
                             const TPictureSource& source, const QString& name,
                             const QByteArray& sourceBytes, bool sameWork) = 0;
};
