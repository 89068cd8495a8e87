// The curves of a work in the window: choosing the active one, adding, renaming, deleting.
#include "app/curve_actions.h"

#include "app/curve_chooser.h"
#include "app/side_panel.h"
#include "app/window_services.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/language.h"
#include "work/work_document.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

// Ctrl+1 to Ctrl+9 choose the first nine curves.
constexpr int kCurvesByKey = 9;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TCurveActions::TCurveActions(TWorkDocument& doc, TWindowServices& window, TSidePanel& panel)
    : QObject(window.Window()), doc_(doc), window_(window) {
    panel.AddToPointPages([this] {
        auto* chooser = new TCurveChooser;
        connect(chooser, &TCurveChooser::Chosen, this, [this](int index) {
            RunHandler(window_.Dialogs(), window_.Window(), [&] { Choose(index); });
        });
        choosers_.push_back(chooser);
        return chooser;
    });

    // Ctrl+N: the program has no other "new" to give the platform's key to.
    actions_.push_back(window.AddMoreAction("action_nova_curva", tr("Nova curva"),
                                            QKeySequence::keyBindings(QKeySequence::New),
                                            [this] { action_nova_curvaClick(); }));
    actions_.push_back(window.AddMoreAction("action_renomear_curva", tr("Renomear curva"), {},
                                            [this] { action_renomear_curvaClick(); }));
    actions_.push_back(window.AddMoreAction("action_excluir_curva", tr("Excluir curva"), {},
                                            [this] { action_excluir_curvaClick(); }));

    // The keys of the curves are the window's, not the menu's: nine items
    // would crowd it, and the lists already show the curves.
    QWidget& owner = *window.Window();
    for (int i = 0; i < kCurvesByKey; ++i) {
        auto* action = new QAction(&owner);
        action->setObjectName(QStringLiteral("action_curva_%1").arg(i + 1));
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
        action->setShortcutContext(Qt::WindowShortcut);
        owner.addAction(action);
        connect(action, &QAction::triggered, this,
                [this, i] { RunHandler(window_.Dialogs(), window_.Window(), [&] { Choose(i); }); });
    }

    // As for the other actions of "&Mais": the state is shown as the menu
    // opens, and once it closes the actions are enabled again, so that a
    // shortcut always reaches its handler, which does nothing without a
    // picture.
    QMenu& menu = window.MoreMenu();
    connect(&menu, &QMenu::aboutToShow, this, &TCurveActions::ShowState);
    connect(&menu, &QMenu::aboutToHide, this, [this] {
        for (QAction* action : actions_)
            action->setEnabled(true);
    });
}

void TCurveActions::ShowCurves() {
    for (TCurveChooser* chooser : choosers_)
        chooser->Show(doc_.Curves(), doc_.ActiveCurve());
}

void TCurveActions::ShowState() {
    for (QAction* action : actions_)
        action->setEnabled(doc_.PictureOpen());
}

bool TCurveActions::CurvesChangeable() const {
    return doc_.PictureOpen() && !doc_.Dragging();
}

void TCurveActions::Choose(int index) {
    if (CurvesChangeable())
        doc_.ChooseCurve(index);
    // A choice refused, or of the curve already active, leaves the lists
    // showing the active curve.
    ShowCurves();
}

void TCurveActions::action_nova_curvaClick() {
    if (!CurvesChangeable())
        return;
    const std::optional<QString> typed = window_.Dialogs().AskText(
        window_.Window(), tr("Nova curva"), tr("Nome da nova curva:"),
        FromStd(doc_.SuggestedCurveName(Translated(CurveNamePattern()).toStdString())));
    if (typed)
        doc_.AddCurve(typed->toStdString());
}

void TCurveActions::action_renomear_curvaClick() {
    if (!CurvesChangeable())
        return;
    const std::string& name = doc_.Curves()[static_cast<std::size_t>(doc_.ActiveCurve())].Name;
    const std::optional<QString> typed = window_.Dialogs().AskText(
        window_.Window(), tr("Renomear curva"), tr("Novo nome da curva \"%1\":").arg(FromStd(name)),
        FromStd(name));
    if (typed)
        doc_.RenameCurve(doc_.ActiveCurve(), typed->toStdString());
}

void TCurveActions::action_excluir_curvaClick() {
    if (!CurvesChangeable())
        return;
    const std::int32_t active = doc_.ActiveCurve();
    const TCurve& curve = doc_.Curves()[static_cast<std::size_t>(active)];
    const int points = curve.Points.Count();
    // The only curve is refused by the document, with no question before.
    if (doc_.Curves().size() > 1 && points > 0) {
        const QString question =
            points == 1 ? tr("Excluir a curva \"%1\" e seu ponto?").arg(FromStd(curve.Name))
                        : tr("Excluir a curva \"%1\" e seus %2 pontos?")
                              .arg(FromStd(curve.Name), QString::number(points));
        if (!window_.Dialogs().AskYesNo(window_.Window(), question))
            return;
    }
    doc_.DeleteCurve(active);
}
