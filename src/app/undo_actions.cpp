// Undo and redo of the point edits, from the "&Mais" menu and the usual shortcuts.
#include "app/main_window.h"

#include "ui/error_report.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>

namespace {

// The step's name follows the verb: "Desfazer inserir ponto".
QString ActionText(const QString& verb, const std::string& step) {
    return step.empty() ? verb : verb + QLatin1Char(' ') + QString::fromStdString(step);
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

void Tf_mirelda::AddUndoActions() {
    action_desfazer = AddMoreAction("action_desfazer", QStringLiteral("Desfazer"),
                                    QKeySequence::keyBindings(QKeySequence::Undo),
                                    &Tf_mirelda::action_desfazerClick);
    action_refazer = AddMoreAction("action_refazer", QStringLiteral("Refazer"), RedoKeys(),
                                   &Tf_mirelda::action_refazerClick);

    // The window hears of no step here, so the names and the state are shown
    // as the menu opens; once it closes the actions are enabled again, so
    // that a shortcut always reaches its handler, which does nothing when
    // there is nothing to undo or redo.
    connect(menu_mais, &QMenu::aboutToShow, this, &Tf_mirelda::ShowUndoActionsState);
    connect(menu_mais, &QMenu::aboutToHide, this, [this] {
        action_desfazer->setEnabled(true);
        action_refazer->setEnabled(true);
    });
}

void Tf_mirelda::ShowUndoActionsState() {
    action_desfazer->setText(ActionText(QStringLiteral("Desfazer"), doc_.UndoName()));
    action_desfazer->setEnabled(doc_.CanUndo());
    action_refazer->setText(ActionText(QStringLiteral("Refazer"), doc_.RedoName()));
    action_refazer->setEnabled(doc_.CanRedo());
}

// While a rectangle is dragged the points stay as they are: the release
// still to come belongs to the list the drag began on.
void Tf_mirelda::action_desfazerClick() {
    if (!doc_.Dragging)
        doc_.Undo();
}

void Tf_mirelda::action_refazerClick() {
    if (!doc_.Dragging)
        doc_.Redo();
}
