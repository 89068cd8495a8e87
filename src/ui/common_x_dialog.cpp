// The dialog of "Tabela em x comuns": which x values the curves are read at.
#include "ui/common_x_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The parent owns the field and deletes it with the dialog.
QLineEdit* Field(const char* name, const std::string& text, QWidget* parent) {
    auto* field = new QLineEdit(QString::fromStdString(text), parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

QRadioButton* Choice(const QString& text, const char* name, QWidget* parent) {
    auto* choice = new QRadioButton(text, parent);
    choice->setObjectName(QString::fromLatin1(name));
    return choice;
}

} // namespace

// Fills the controls from proposal, then lets EnableChosen open those that fit the checked
// choices; Request later reads the same controls back. Numbers stay text all the way and OK
// accepts without checking them, so the caller has to parse them and handle bad input.
TCommonXDialog::TCommonXDialog(const QStringList& curveNames, TScaleKind xScale,
                               const TCommonXRequest& proposal, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Tabela em x comuns"));
    // The scale changes only the wording of the step and the hint; Request does not report it.
    const bool logarithmic = xScale == TScaleKind::Logarithmic;

    rbIntervalo = Choice(tr("Intervalo de x"), "rbIntervalo", this);
    edDo = Field("edDo", proposal.From, this);
    edAte = Field("edAte", proposal.To, this);
    rbPasso = Choice(logarithmic ? tr("Passo (fator):") : tr("Passo:"), "rbPasso", this);
    edPasso = Field("edPasso", proposal.Step, this);
    rbQuantidade = Choice(tr("Quantidade:"), "rbQuantidade", this);
    edQuantidade = Field("edQuantidade", proposal.Count, this);
    rbCurva = Choice(tr("x de uma curva:"), "rbCurva", this);
    cbCurva = new QComboBox(this);
    cbCurva->setObjectName(QStringLiteral("cbCurva"));
    cbCurva->addItems(curveNames);
    // An index outside the list, such as -1, leaves the box on its first curve, or on none when
    // the list is empty.
    if (proposal.Curve >= 0 && proposal.Curve < cbCurva->count())
        cbCurva->setCurrentIndex(proposal.Curve);

    // Two groups: the source of the x values, and how a range is spaced.
    auto* source = new QButtonGroup(this);
    // Radio buttons with the same parent exclude one another by default. Without separate groups,
    // checking rbPasso would uncheck rbIntervalo.
    source->addButton(rbIntervalo);
    source->addButton(rbCurva);
    auto* spacing = new QButtonGroup(this);
    spacing->addButton(rbPasso);
    spacing->addButton(rbQuantidade);
    (proposal.Source == TCommonXRequest::TSource::CurveX ? rbCurva : rbIntervalo)->setChecked(true);
    (proposal.ByCount ? rbQuantidade : rbPasso)->setChecked(true);

    auto* grid = new QGridLayout;
    grid->addWidget(rbIntervalo, 0, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Do:"), this), 1, 0);
    grid->addWidget(edDo, 1, 1);
    grid->addWidget(new QLabel(tr("Até:"), this), 1, 2);
    grid->addWidget(edAte, 1, 3);
    grid->addWidget(rbPasso, 2, 0);
    grid->addWidget(edPasso, 2, 1);
    grid->addWidget(rbQuantidade, 2, 2);
    grid->addWidget(edQuantidade, 2, 3);
    // The hint, when shown, takes row 3 and moves the curve choice to row 4.
    int row = 3;
    if (logarithmic) {
        auto* hint = new QLabel(tr("O eixo x é logarítmico: o passo é o fator entre "
                                   "dois valores de x vizinhos (2 dá 1, 2, 4, 8...)."),
                                this);
        hint->setWordWrap(true);
        grid->addWidget(hint, row++, 0, 1, 4);
    }
    grid->addWidget(rbCurva, row, 0);
    grid->addWidget(cbCurva, row, 1, 1, 3);
    // EnableChosen never touches rbCurva, so with no curves it stays disabled while the dialog is
    // open.
    rbCurva->setEnabled(!curveNames.isEmpty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // A switch within a group emits toggled from both buttons, so EnableChosen may run twice for
    // one click.
    for (QRadioButton* choice : {rbIntervalo, rbCurva, rbPasso, rbQuantidade})
        connect(choice, &QRadioButton::toggled, this, &TCommonXDialog::EnableChosen);
    // The initial checks were made before the connections, so the first state has to be applied
    // here.
    EnableChosen();
}

// Works out every state afresh from the checked buttons, so repeated calls and their order do no
// harm.
void TCommonXDialog::EnableChosen() {
    const bool range = rbIntervalo->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(edDo), static_cast<QWidget*>(edAte),
                             static_cast<QWidget*>(rbPasso), static_cast<QWidget*>(rbQuantidade)})
        control->setEnabled(range);
    // A disabled rbPasso keeps its check, so range is tested too: with rbCurva chosen, edPasso
    // stays closed even though rbPasso is checked.
    edPasso->setEnabled(range && rbPasso->isChecked());
    edQuantidade->setEnabled(range && rbQuantidade->isChecked());
    cbCurva->setEnabled(!range);
}

// Copies the disabled fields as well, so Source and ByCount tell which of the values apply.
TCommonXRequest TCommonXDialog::Request() const {
    TCommonXRequest request;
    request.Source =
        rbCurva->isChecked() ? TCommonXRequest::TSource::CurveX : TCommonXRequest::TSource::Range;
    request.From = edDo->text().toStdString();
    request.To = edAte->text().toStdString();
    request.ByCount = rbQuantidade->isChecked();
    request.Step = edPasso->text().toStdString();
    request.Count = edQuantidade->text().toStdString();
    // Counts from 0 in the order of curveNames; -1 when there are no curves.
    request.Curve = cbCurva->currentIndex();
    return request;
}
