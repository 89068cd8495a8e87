// The main window: side panel, picture area and status bar over one work document.
#pragma once

#include "work/work_document.h"
#include "work/work_view.h"

#include <QMainWindow>
#include <memory>
#include <string>

class TCurveActions;
class TDialogs;
class TLoupeActions;
class TPictureArea;
class TPictureInputs;
class TPictureKeys;
class TPictureOpening;
class TPictureRegion;
class TProposalActions;
class TSidePanel;
class TStatusPanels;
class TUndoActions;
class TWindowServices;
class TWorkFileActions;
class Tf_tabela;

// Composes the side panel, the picture area, the status bar and the features
// (the ways in, the work file, the region, undo, the curves, the loupe, the
// proposal); turns the side panel's buttons and the keys into steps of the document and
// shows what the steps change. The document is the state of the work.
class Tf_mirelda : public QMainWindow, private TWorkView {
    Q_OBJECT
public:
    explicit Tf_mirelda(TDialogs& dialogs, QWidget* parent = nullptr);
    ~Tf_mirelda() override;

    TWorkDocument& Document() { return doc_; }
    const TWorkDocument& Document() const { return doc_; }

    // Opens a file as "&Abrir Figura" does once its dialog has given the
    // path: a picture, a page of a PDF or a work file. A refused file throws
    // and changes nothing of the work.
    void OpenPath(const QString& path);

    // A search for a calibration is running, or its proposal waits for a
    // box to close.
    bool ProposalPending() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComposeFeatures();
    void ConnectHandlers();
    // Runs handler under the error report whenever signal is sent.
    template <typename TSender, typename TSignal>
    void OnSignal(TSender* sender, TSignal signal, void (Tf_mirelda::*handler)());
    void FormCreate();
    void FormShow();

    void b_gerar_tabelaClick();
    void b_redefinir_eixosClick();
    void PageControl1Change(int index);
    // Esc in ckcEixoX2 or ckcEixoY2; true when the key was used.
    bool FormKeyDown(int key);
    // A saved work was restored into the document: the side panel, the
    // pages and the status bar show it.
    void ShowRestoredWork();

    // ---- what the document's steps ask and show ----
    std::string AskValue(const TText& prompt) override;
    bool AskYesNo(const TText& question) override;
    void Inform(const TText& message) override;
    void ConditionChanging(TClickCondition next) override;
    void StatusChanged() override;
    void ChoicesChanged() override;
    void ShowProposedAxisY() override;
    void ClearTransient() override;
    void OverlayChanged() override;
    void PointAdded(TPoint P) override;
    void CurvesChanged() override;

    TDialogs& dialogs_;
    TWorkDocument doc_;
    bool shownOnce_ = false;

    TSidePanel* Panel1 = nullptr;
    TPictureArea* Panel2 = nullptr;
    std::unique_ptr<TStatusPanels> status_;
    Tf_tabela* f_tabela = nullptr;
    // What the window lends the features; they hold it, so it goes after them.
    std::unique_ptr<TWindowServices> services_;
    std::unique_ptr<TPictureKeys> keys_;

    // ---- the features ----
    TPictureOpening* opening_ = nullptr;
    TWorkFileActions* workFile_ = nullptr;
    TPictureInputs* inputs_ = nullptr;
    TPictureRegion* region_ = nullptr;
    TUndoActions* undoActions_ = nullptr;
    TCurveActions* curveActions_ = nullptr;
    TLoupeActions* loupeActions_ = nullptr;
    TProposalActions* proposalActions_ = nullptr;
};
