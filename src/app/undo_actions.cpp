// Undo and redo of the point edits, from the "&Mais" menu and the usual shortcuts.
#include "app/undo_actions.h"

#include "app/window_services.h"
#include "ui/language.h"
#include "work/work_document.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>

namespace {

// The verb alone, or pattern with the step's name: "Desfazer inserir ponto".
QString ActionText(const QString& verb, const QString& pattern, const TText& step) {
    const QString name = Translated(step);
    return name.isEmpty() ? verb : pattern.arg(name);
}

// The platform's redo keys, and Ctrl+Y where the platform does not have it
// already, since users of other desktops type it out of habit.
QList<QKeySequence> RedoKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    if (!keys.contains(ctrlY))
        keys.append(ctrlY);
    return keys;
}

} // namespace

TUndoActions::TUndoActions(TWorkDocument& doc, TWindowServices& window)
    : QObject(window.Window()), doc_(doc) {
    action_desfazer = window.AddMoreAction("action_desfazer", tr("Desfazer"),
                                           QKeySequence::keyBindings(QKeySequence::Undo),
                                           [this] { action_desfazerClick(); });
    action_refazer = window.AddMoreAction("action_refazer", tr("Refazer"), RedoKeys(),
                                          [this] { action_refazerClick(); });

    // The window hears of no step here, so the names and the state are shown
    // as the menu opens; once it closes the actions are enabled again, so
    // that a shortcut always reaches its handler, which does nothing when
    // there is nothing to undo or redo.
    QMenu& menu = window.MoreMenu();
    connect(&menu, &QMenu::aboutToShow, this, &TUndoActions::ShowState);
    connect(&menu, &QMenu::aboutToHide, this, [this] {
        action_desfazer->setEnabled(true);
        action_refazer->setEnabled(true);
    });
}

void TUndoActions::ShowState() {
    action_desfazer->setText(ActionText(tr("Desfazer"), tr("Desfazer %1"), doc_.UndoName()));
    action_desfazer->setEnabled(doc_.CanUndo());
    action_refazer->setText(ActionText(tr("Refazer"), tr("Refazer %1"), doc_.RedoName()));
    action_refazer->setEnabled(doc_.CanRedo());
}

// While a rectangle is dragged the points stay as they are: the release
// still to come belongs to the list the drag began on.
void TUndoActions::action_desfazerClick() {
    if (!doc_.Dragging())
        doc_.Undo();
}

void TUndoActions::action_refazerClick() {
    if (!doc_.Dragging())
        doc_.Redo();
}
