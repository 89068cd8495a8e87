// What the main window lends its features: the "&Mais" menu's actions and the status panels.
#include "app/window_services.h"

#include "app/status_panels.h"
#include "ui/error_report.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

QAction* TWindowServices::AddMoreAction(const char* name, const QString& text,
                                        const QList<QKeySequence>& keys,
                                        std::function<void()> handler) const {
    // The menu owns the action; adding it to the window below only lends it there for its keys.
    QAction* action = moreMenu_.addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(action);
    // The connection ends with the window, but the lambda keeps this, so the TWindowServices
    // object must live as long as the action can be triggered. An action without a handler, such
    // as a checkable one, is simply read by its feature.
    if (handler)
        QObject::connect(action, &QAction::triggered, &window_,
                         [this, handler] { RunHandler(dialogs_, &window_, handler); });
    return action;
}

void TWindowServices::SetPanelText(int i, const QString& text) const {
    status_.SetText(i, text);
}
