// TCurveActions: the curves of a work in the window: the chooser on the point pages, "Nova curva",
// "Renomear curva", "Excluir curva" and Ctrl+1 to Ctrl+9.
#pragma once

#include <QObject>
#include <vector>

class QAction;
class TCurveChooser;
class TSidePanel;
class TWindowServices;
class TWorkDocument;

// The active curve is chosen from a list at the foot of both point pages, or
// with Ctrl+1 to Ctrl+9 for the first nine curves; "&Mais" adds, renames and
// deletes curves, each step the document's. The actions are enabled only
// with a picture open while the menu is open.
class TCurveActions : public QObject {
    Q_OBJECT
public:
    TCurveActions(TWorkDocument& doc, TWindowServices& window, TSidePanel& panel);

    // The lists show the document's curves, the active one chosen.
    void ShowCurves();

private:
    void ShowState();
    // Makes the curve at index the active one; nothing while a rectangle is
    // dragged, whose release belongs to the curve it began on.
    void Choose(int index);
    void action_nova_curvaClick();
    void action_renomear_curvaClick();
    void action_excluir_curvaClick();
    // Whether the curves can be changed now: a picture is open and no
    // rectangle is being dragged.
    bool CurvesChangeable() const;

    TWorkDocument& doc_;
    TWindowServices& window_;
    std::vector<TCurveChooser*> choosers_;
    std::vector<QAction*> actions_;
};
