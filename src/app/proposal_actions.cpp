// The calibration read off the picture: searched when asked or on opening, offered, never imposed.
#include "app/proposal_actions.h"

#include "app/picture_area.h"
#include "app/proposal_search.h"
#include "app/window_services.h"
#include "calib/number_text.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "work/work_document.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

// How often a proposal that found a box open looks again.
constexpr int kRetryMilliseconds = 250;

// One axis of the proposal: "X = 1 e 10 (logarítmica)", the scale's word in
// each pattern, so that a language may place it where it belongs.
QString AxisText(const char* name, const TProposedAxis& axis, const std::string& separator) {
    const QString pattern = axis.Scale == TScaleKind::Logarithmic
                                ? TProposalActions::tr("%1 = %2 e %3 (logarítmica)")
                                : TProposalActions::tr("%1 = %2 e %3 (linear)");
    // All three places are filled in one call, so a "%" that came in with a value could not be
    // taken for a place still to fill.
    return pattern.arg(QLatin1String(name),
                       QString::fromStdString(FormatGeneral(axis.RefVal1, separator)),
                       QString::fromStdString(FormatGeneral(axis.RefVal2, separator)));
}

} // namespace

TProposalActions::TProposalActions(TWorkDocument& doc, TWindowServices& window)
    : QObject(window.Window()), doc_(doc), window_(window) {
    action_propor = window.AddMoreAction("action_propor", tr("Propor calibração"),
                                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
                                         [this] { action_proporClick(); });
    // No shortcut and no handler: nothing happens when it is toggled, its check mark is just read
    // at the next opening.
    action_propor_ao_abrir =
        window.AddMoreAction("action_propor_ao_abrir", tr("Propor calibração ao abrir figura"), {});
    action_propor_ao_abrir->setCheckable(true);
    action_propor_ao_abrir->setChecked(false);
    // A child of this object, so it is destroyed with it, and its destructor waits for a search
    // still running.
    search_ = new TProposalSearch(this);
    connect(search_, &TProposalSearch::Found, this, [this](const TCalibProposal& found) {
        // Kept before it is offered, because Offer may have to leave and come back by timer.
        waiting_ = found;
        Offer();
    });
    connect(search_, &TProposalSearch::NothingFound, this, [this] {
        // A search started by an opening ends silently; the message answers a request from the
        // menu.
        if (!asked_)
            return;
        asked_ = false;
        RunHandler(window_.Dialogs(), window_.Window(), [&] {
            window_.Dialogs().Information(
                window_.Window(), tr("Não foram encontrados na figura eixos com valores legíveis. "
                                     "Defina os eixos com cliques, como de costume."));
        });
    });
}

void TProposalActions::action_proporClick() {
    if (!doc_.PictureOpen())
        return;
    // StartSearch leaves this flag alone, so it lasts until the result arrives or a click drops
    // the search.
    asked_ = true;
    StartSearch();
}

void TProposalActions::ProposeOnOpen() {
    asked_ = false;
    if (action_propor_ao_abrir->isChecked())
        StartSearch();
    else
        Drop();
}

void TProposalActions::StartSearch() {
    // A proposal of the search before may still be waiting for a box to close; without this its
    // timer would offer it during the new search.
    waiting_.reset();
    search_->Start(doc_.Picture());
}

void TProposalActions::Drop() {
    // Two stages to stop: this makes a result still to come be ignored, the reset below discards
    // one already delivered.
    search_->Drop();
    waiting_.reset();
    asked_ = false;
}

bool TProposalActions::Pending() const {
    return search_->Pending() || waiting_.has_value();
}

void TProposalActions::ShowState() {
    action_propor->setEnabled(doc_.PictureOpen());
}

void TProposalActions::Offer() {
    // A timer set earlier can arrive after Drop, or after the proposal was already offered.
    if (!waiting_)
        return;
    // A box already open (the opening's instructions, a value being typed)
    // is answered first; the proposal waits for it, unless a click drops it.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || doc_.Dragging()) {
        // With this object as context the timer does not fire once the object is gone.
        QTimer::singleShot(kRetryMilliseconds, this, [this] { Offer(); });
        return;
    }
    const TCalibProposal proposal = *waiting_;
    // Emptied before the question, so that another Offer arriving while it is open finds nothing
    // and cannot ask twice; the local copy serves from here on.
    waiting_.reset();
    asked_ = false;
    // The wait for a box may have outlasted the picture.
    if (!doc_.PictureOpen())
        return;
    TPictureArea& area = window_.PictureArea();
    RunHandler(window_.Dialogs(), window_.Window(), [&] {
        area.ClearTransient();
        area.ShowProposal(proposal, doc_.DecimalSeparator());
        const QString question =
            tr("Os eixos e os valores de duas marcas de cada eixo foram lidos da "
               "figura: %1; %2. As linhas tracejadas e os círculos mostram onde. "
               "Usar esta calibração?")
                .arg(AxisText("X", proposal.X, doc_.DecimalSeparator()),
                     AxisText("Y", proposal.Y, doc_.DecimalSeparator()));
        const bool accepted = window_.Dialogs().AskYesNo(window_.Window(), question);
        // Done for either answer, and before the calibration is accepted.
        area.ClearTransient();
        if (accepted)
            doc_.AcceptProposal(proposal);
    });
}
