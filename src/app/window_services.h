// TWindowServices: what the main window lends the features it composes.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class TDialogs;
class TPictureArea;
class TStatusPanels;

// The narrow face of the main window that each feature (undo, the loupe, the
// proposal, ...) talks to, besides the document: where its boxes open, the
// dialogs seam, the "&Mais" menu its actions go in, the picture area and the
// status panels.
class TWindowServices {
public:
    TWindowServices(QWidget& window, TDialogs& dialogs, QMenu& moreMenu, TPictureArea& area,
                    TStatusPanels& status)
        : window_(window), dialogs_(dialogs), moreMenu_(moreMenu), area_(area), status_(status) {}

    // The parent of the boxes a feature opens.
    QWidget* Window() const { return &window_; }
    TDialogs& Dialogs() const { return dialogs_; }

    // An action of the "&Mais" menu, named name, with its keys. The window
    // holds it too, so the keys work with the menu closed; they act for the
    // window, so a focused text field keeps its own paste and undo keys.
    // handler, if given, runs under the error report when it is triggered.
    QAction* AddMoreAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                           std::function<void()> handler = {}) const;
    QMenu& MoreMenu() const { return moreMenu_; }

    TPictureArea& PictureArea() const { return area_; }

    // Status panel i (0 the read-out, 1 the instruction, 2 the source).
    void SetPanelText(int i, const QString& text) const;

private:
    QWidget& window_;
    TDialogs& dialogs_;
    QMenu& moreMenu_;
    TPictureArea& area_;
    TStatusPanels& status_;
};
