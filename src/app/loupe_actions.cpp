// The loupe's actions in the "&Mais" menu.
#include "app/main_window.h"
#include "app/picture_area.h"

#include <QAction>
#include <QMenu>

void Tf_mirelda::AddLoupeActions() {
    // Ctrl+L ("lupa") and Ctrl+Shift+L for the stronger one: clear of the
    // paste, undo, redo and quit keys, of Ctrl+Shift+R/F/Z and of the side
    // panel's Alt accelerators.
    action_lupa = menu_mais->addAction(QStringLiteral("Lupa sempre visível"));
    action_lupa->setObjectName("action_lupa");
    action_lupa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    action_lupa_8x = menu_mais->addAction(QStringLiteral("Lupa 8×"));
    action_lupa_8x->setObjectName("action_lupa_8x");
    action_lupa_8x->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    for (QAction* action : {action_lupa, action_lupa_8x}) {
        action->setCheckable(true);
        action->setShortcutContext(Qt::WindowShortcut);
        // The menu is seen only while open: the window holds the actions too,
        // so that the shortcuts work with the menu closed.
        addAction(action);
    }
    // The picture area is made after the menu, so it is looked up when the
    // action is used.
    connect(action_lupa, &QAction::toggled, this, [this](bool on) { Panel2->SetLoupeAlways(on); });
    connect(action_lupa_8x, &QAction::toggled, this,
            [this](bool on) { Panel2->SetLoupeZoom(on ? 8 : 4); });
}
