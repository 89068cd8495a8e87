// The loupe's actions in the "&Mais" menu.
#include "app/main_window.h"
#include "app/picture_area.h"

#include <QAction>

void Tf_mirelda::AddLoupeActions() {
    // Ctrl+L ("lupa") and Ctrl+Shift+L for the stronger one: clear of the
    // paste, undo, redo and quit keys, of Ctrl+Shift+R/F/Z and of the side
    // panel's Alt accelerators.
    action_lupa = AddMoreAction("action_lupa", QStringLiteral("Lupa sempre visível"),
                                {QKeySequence(Qt::CTRL | Qt::Key_L)});
    action_lupa_8x = AddMoreAction("action_lupa_8x", QStringLiteral("Lupa 8×"),
                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)});
    action_lupa->setCheckable(true);
    action_lupa_8x->setCheckable(true);
    // The picture area is made after the menu, so it is looked up when the
    // action is used.
    connect(action_lupa, &QAction::toggled, this, [this](bool on) { Panel2->SetLoupeAlways(on); });
    connect(action_lupa_8x, &QAction::toggled, this,
            [this](bool on) { Panel2->SetLoupeZoom(on ? 8 : 4); });
}
