// TUndoActions: undo and redo of the point edits, from the "&Mais" menu and the usual shortcuts.
#pragma once

#include <QObject>

class QAction;
class TWindowServices;
class TWorkDocument;

// "Desfazer" and "Refazer", named after the step they would take back or
// make again, enabled only with such a step while the menu is open.
class TUndoActions : public QObject {
    Q_OBJECT
public:
    TUndoActions(TWorkDocument& doc, TWindowServices& window);

private:
    void ShowState();
    void action_desfazerClick();
    void action_refazerClick();

    TWorkDocument& doc_;
    QAction* action_desfazer = nullptr;
    QAction* action_refazer = nullptr;
};
