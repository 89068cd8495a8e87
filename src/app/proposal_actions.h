// TProposalActions: a calibration read off the picture, searched when asked or on opening, offered.
#pragma once

#include "axisfind/calib_proposal.h"

#include <QObject>
#include <optional>

class QAction;
class TProposalSearch;
class TWindowServices;
class TWorkDocument;

// "Propor calibração" and "Propor calibração ao abrir figura": the search
// runs on a thread of its own, and what it finds is shown and asked about,
// never applied without Sim. A click on the picture drops it.
class TProposalActions : public QObject {
    Q_OBJECT
public:
    TProposalActions(TWorkDocument& doc, TWindowServices& window);

    // After a picture opened: searches when "Propor calibração ao abrir
    // figura" is checked; drops any search of the picture before.
    void ProposeOnOpen();
    // A click on the picture came first: what the search brings is not asked.
    void Drop();
    // A search is running, or its proposal waits for a box to close.
    bool Pending() const;
    // A calibration is searched for on a picture only.
    void ShowState();

private:
    // "Propor calibração": searches now, and says so when nothing is found.
    void action_proporClick();
    void StartSearch();
    // Asks about the proposal found, now or as soon as no box is open; Sim
    // calibrates with it, Não leaves the usual clicks.
    void Offer();

    TWorkDocument& doc_;
    TWindowServices& window_;
    QAction* action_propor = nullptr;
    QAction* action_propor_ao_abrir = nullptr;
    TProposalSearch* search_ = nullptr;
    std::optional<TCalibProposal> waiting_;
    bool asked_ = false; // by the action: "nothing found" is told
};
