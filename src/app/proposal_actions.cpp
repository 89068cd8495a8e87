// The calibration read off the picture: searched when asked or on opening, offered, never imposed.
#include "app/main_window.h"
#include "app/picture_area.h"
#include "app/proposal_search.h"
#include "calib/number_text.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

// How often a proposal that found a box open looks again.
constexpr int kRetryMilliseconds = 250;

QString AxisText(const char* name, const TProposedAxis& axis, const std::string& separator) {
    const bool logarithmic = axis.Scale == TScaleKind::Logarithmic;
    return QStringLiteral("%1 = %2 e %3 (%4)")
        .arg(QLatin1String(name), QString::fromStdString(FormatGeneral(axis.RefVal1, separator)),
             QString::fromStdString(FormatGeneral(axis.RefVal2, separator)),
             logarithmic ? QStringLiteral("logarítmica") : QStringLiteral("linear"));
}

} // namespace

void Tf_mirelda::AddProposalActions() {
    action_propor = AddMoreAction("action_propor", "Propor calibração",
                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
                                  &Tf_mirelda::action_proporClick);
    action_propor_ao_abrir =
        AddMoreAction("action_propor_ao_abrir", "Propor calibração ao abrir figura", {});
    action_propor_ao_abrir->setCheckable(true);
    action_propor_ao_abrir->setChecked(false);
    proposalSearch_ = new TProposalSearch(this);
    connect(proposalSearch_, &TProposalSearch::Found, this, [this](const TCalibProposal& found) {
        waitingProposal_ = found;
        OfferProposal();
    });
    connect(proposalSearch_, &TProposalSearch::NothingFound, this, [this] {
        if (!proposalAsked_)
            return;
        proposalAsked_ = false;
        RunHandler(dialogs_, this, [&] {
            dialogs_.Information(this,
                                 "Não foram encontrados na figura eixos com valores legíveis. "
                                 "Defina os eixos com cliques, como de costume.");
        });
    });
}

void Tf_mirelda::action_proporClick() {
    if (!doc_.PictureOpen())
        return;
    proposalAsked_ = true;
    StartProposalSearch();
}

void Tf_mirelda::ProposeOnOpen() {
    proposalAsked_ = false;
    if (action_propor_ao_abrir->isChecked())
        StartProposalSearch();
    else
        DropProposal();
}

void Tf_mirelda::StartProposalSearch() {
    waitingProposal_.reset();
    proposalSearch_->Start(doc_.Picture);
}

void Tf_mirelda::DropProposal() {
    proposalSearch_->Drop();
    waitingProposal_.reset();
    proposalAsked_ = false;
}

bool Tf_mirelda::ProposalPending() const {
    return proposalSearch_->Pending() || waitingProposal_.has_value();
}

void Tf_mirelda::OfferProposal() {
    if (!waitingProposal_)
        return;
    // A box already open (the opening's instructions, a value being typed)
    // is answered first; the proposal waits for it, unless a click drops it.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || doc_.Dragging) {
        QTimer::singleShot(kRetryMilliseconds, this, [this] { OfferProposal(); });
        return;
    }
    const TCalibProposal proposal = *waitingProposal_;
    waitingProposal_.reset();
    proposalAsked_ = false;
    if (!doc_.PictureOpen())
        return;
    RunHandler(dialogs_, this, [&] {
        Panel2->ClearTransient();
        Panel2->ShowProposal(proposal, doc_.DecimalSeparator);
        const QString question =
            QStringLiteral("Os eixos e os valores de duas marcas de cada eixo foram lidos da "
                           "figura: %1; %2. As linhas tracejadas e os círculos mostram onde. "
                           "Usar esta calibração?")
                .arg(AxisText("X", proposal.X, doc_.DecimalSeparator),
                     AxisText("Y", proposal.Y, doc_.DecimalSeparator));
        const bool accepted = dialogs_.AskYesNo(this, question);
        Panel2->ClearTransient();
        if (accepted)
            doc_.AcceptProposal(proposal);
    });
}
