// The loupe's switches in the "&Mais" menu.
#include "app/loupe_actions.h"

#include "app/picture_area.h"
#include "app/window_services.h"

#include <QAction>

TLoupeActions::TLoupeActions(TWindowServices& window) : QObject(window.Window()) {
    // Ctrl+L ("lupa") and Ctrl+Shift+L for the stronger one: clear of the
    // paste, undo, redo and quit keys, of Ctrl+Shift+R/F/Z and of the side
    // panel's Alt accelerators.
    QAction* action_lupa = window.AddMoreAction("action_lupa", tr("Lupa sempre visível"),
                                                {QKeySequence(Qt::CTRL | Qt::Key_L)});
    QAction* action_lupa_8x = window.AddMoreAction(
        "action_lupa_8x", tr("Lupa 8×"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)});
    action_lupa->setCheckable(true);
    action_lupa_8x->setCheckable(true);
    // The picture area is made after the menu, so it is looked up when the
    // action is used.
    connect(action_lupa, &QAction::toggled, this,
            [&window](bool on) { window.PictureArea().SetLoupeAlways(on); });
    connect(action_lupa_8x, &QAction::toggled, this,
            [&window](bool on) { window.PictureArea().SetLoupeZoom(on ? 8 : 4); });
}
