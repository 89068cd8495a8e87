// The dialog of "Tabela em x comuns": which x values the curves are read at.
#pragma once

#include "curves/common_x_request.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Asks for the common x values: a range, "Do", "Até", and "Passo" or
// "Quantidade" (on a logarithmic X axis the step is a factor, and the box
// says so), or "x de uma curva" with a list of the curves. OK and Cancelar.
// Controls by object name: "rbIntervalo", "edDo", "edAte", "rbPasso",
// "edPasso", "rbQuantidade", "edQuantidade", "rbCurva", "cbCurva".
class TCommonXDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with proposal's fields.
    TCommonXDialog(const QStringList& curveNames, TScaleKind xScale,
                   const TCommonXRequest& proposal, QWidget* parent);

    // The fields as they stand, as typed.
    TCommonXRequest Request() const;

private:
    // Only the fields of the chosen way are open for typing.
    void EnableChosen();

    QRadioButton* rbIntervalo = nullptr;
    QLineEdit* edDo = nullptr;
    QLineEdit* edAte = nullptr;
    QRadioButton* rbPasso = nullptr;
    QLineEdit* edPasso = nullptr;
    QRadioButton* rbQuantidade = nullptr;
    QLineEdit* edQuantidade = nullptr;
    QRadioButton* rbCurva = nullptr;
    QComboBox* cbCurva = nullptr;
};
