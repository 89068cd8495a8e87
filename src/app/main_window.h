// The main window: side panel, picture area and status bar over one work document.
#pragma once

#include "app/window_services.h"
#include "picture/picture_loader.h"
#include "work/work_document.h"
#include "work/work_view.h"

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <optional>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TAxisPage;
class TColorScanPage;
class TDialogs;
class TManualPointsPage;
class TPictureArea;
class TPictureInputs;
class TLoupeActions;
class TProposalActions;
class TPictureRegion;
class TUndoActions;
class TWorkFileActions;
class Tf_tabela;

// Composes the three option pages, the picture area and the status bar; turns
// the buttons, keys and the "Mensagens" switch into steps of the document and
// shows what the steps change. The document is the state of the work.
class Tf_mirelda : public QMainWindow, private TWorkView, private TWindowServices {
    Q_OBJECT
public:
    explicit Tf_mirelda(TDialogs& dialogs, QWidget* parent = nullptr);
    ~Tf_mirelda() override;

    TWorkDocument& Document() { return doc_; }
    const TWorkDocument& Document() const { return doc_; }

    // Opens a picture file as "&Abrir Figura" does once its dialog has given
    // the path; the way in for the command line, a dropped file, a pasted path.
    // A refused file throws and changes nothing of the work.
    void OpenPath(const QString& path) override;

    // A search for a calibration is running, or its proposal waits for a
    // box to close.
    bool ProposalPending() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSidePanel();
    void BuildStatusBar();
    void ConnectHandlers();
    void FormCreate();
    void FormShow();

    void b_abrirClick();
    void b_gerar_tabelaClick();
    void b_redefinir_eixosClick();
    void PageControl1Change();
    // Esc in ckcEixoX2 or ckcEixoY2; true when the key was used.
    bool FormKeyDown(int key);

    bool ReplaceWork(const TLoadedPicture& loaded, const QString& shownSource,
                     const TPictureSource& source, const QString& name,
                     const QByteArray& sourceBytes, bool sameWork) override;
    // The "&Mais" button's menu: the actions beyond the side panel's buttons.
    void BuildMoreMenu();

    // ---- what the window lends the features it composes ----
    QWidget* Window() override { return this; }
    TDialogs& Dialogs() override { return dialogs_; }
    QAction* AddMoreAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                           std::function<void()> handler = {}) override;
    QMenu& MoreMenu() override { return *menu_mais; }
    TPictureArea& PictureArea() override { return *Panel2; }

    // ---- ways in: drag-and-drop and paste; undo and redo; the loupe's switches ----
    TPictureInputs* inputs_ = nullptr;
    TUndoActions* undoActions_ = nullptr;
    TLoupeActions* loupeActions_ = nullptr;

    // ---- a region at full resolution, and back ----
    TPictureRegion* region_ = nullptr;

    // ---- a calibration read off the picture ----
    TProposalActions* proposalActions_ = nullptr;

    // ---- the work file ----
    TWorkFileActions* workFile_ = nullptr;
    void ShowRestoredWork() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Brings an option page to the front from the program; unlike a page the
    // user chooses, this does not run PageControl1Change.
    void ShowPage(int index);
    void SetPanelText(int i, const QString& text) override;
    // The question asked before a damaged picture replaces the work.
    QString DamagedPictureQuestion(const QString& name, const QString& damage) const;

    // ---- what the document's steps ask and show ----
    std::string AskValue(const std::string& prompt) override;
    bool AskYesNo(const std::string& question) override;
    void Inform(const std::string& message) override;
    void ConditionChanging(TClickCondition next) override;
    void StatusChanged() override;
    void ChoicesChanged() override;
    void ShowProposedAxisY() override;
    void ClearTransient() override;
    void OverlayChanged() override;
    void PointAdded(TPoint P) override;

    TDialogs& dialogs_;
    TWorkDocument doc_;
    bool shownOnce_ = false;

    QWidget* Panel1 = nullptr;
    QPushButton* b_abrir = nullptr;
    QPushButton* b_gerar_tabela = nullptr;
    QPushButton* b_redefinir_eixos = nullptr;
    QPushButton* b_mais = nullptr;
    QMenu* menu_mais = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TAxisPage* tabsheetAxis = nullptr;
    TManualPointsPage* tabsheetManualPts = nullptr;
    TColorScanPage* tabsheetAutomaticPts = nullptr;
    QCheckBox* checkbox_mensagens = nullptr;
    TPictureArea* Panel2 = nullptr;
    QLabel* StatusPanel[3] = {nullptr, nullptr, nullptr};
    Tf_tabela* f_tabela = nullptr;
};
