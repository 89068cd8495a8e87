// The main window: layout, start-up, the side panel's buttons, and showing the document.
#include "app/main_window.h"

#include "app/axis_page.h"
#include "app/color_scan_page.h"
#include "app/loupe_actions.h"
#include "app/manual_points_page.h"
#include "app/picture_area.h"
#include "app/picture_inputs.h"
#include "app/picture_region.h"
#include "app/proposal_actions.h"
#include "app/undo_actions.h"
#include "app/work_file_actions.h"
#include "calib/rounding.h"
#include "picture/pdf_loader.h"
#include "picture/picture_file.h"
#include "picture/picture_loader.h"
#include "table/tabela.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/icons.h"
#include "ui/shared_bytes_qt.h"
#include "ui/user_locale.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPageAxis = 0;
constexpr int kPageManualPts = 1;
constexpr int kPageAutomaticPts = 2;

const char* const kValueBoxTitle = "Ajuste de escala";

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The option page a click condition is worked on: the colour page while a
// scan rectangle is awaited, the manual page while picking or erasing, the
// axis page during the calibration.
int PageOf(TClickCondition condition) {
    switch (condition) {
    case ckcPtsClr:
        return kPageAutomaticPts;
    case ckcPontos:
    case ckcApagar:
        return kPageManualPts;
    default:
        return kPageAxis;
    }
}

} // namespace

Tf_mirelda::Tf_mirelda(TDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs) {
    setObjectName("f_mirelda");
    doc_.SetDecimalSeparator(UserDecimalSeparator());
    doc_.SetView(this);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setWindowIcon(ProgramIcon());

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setCentralWidget(central);
    BuildSidePanel();
    Panel2 = new TPictureArea(doc_, dialogs_, central);
    row->addWidget(Panel1);
    row->addWidget(Panel2, 1);
    BuildStatusBar();

    f_tabela = new Tf_tabela(dialogs_, doc_.DecimalSeparator(), this);
    f_tabela->setObjectName("f_tabela");
    ConnectHandlers();
    FormCreate();
}

Tf_mirelda::~Tf_mirelda() {
    qApp->removeEventFilter(this);
    doc_.SetView(nullptr);
    // The pages and the picture area hold the document: they go before it.
    delete takeCentralWidget();
}

// ---- construction ----------------------------------------------------------

void Tf_mirelda::BuildSidePanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedWidth(131);
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    b_abrir = new QPushButton("&Abrir Figura", Panel1);
    b_abrir->setObjectName("b_abrir");
    b_gerar_tabela = new QPushButton("&Gerar Tabela", Panel1);
    b_gerar_tabela->setObjectName("b_gerar_tabela");
    b_redefinir_eixos = new QPushButton("&Redefinir Eixos", Panel1);
    b_redefinir_eixos->setObjectName("b_redefinir_eixos");
    // "&Mais" comes after the three buttons, and opens the menu of the
    // further actions.
    b_mais = new QPushButton("&Mais", Panel1);
    b_mais->setObjectName("b_mais");
    for (QPushButton* b : {b_abrir, b_gerar_tabela, b_redefinir_eixos, b_mais}) {
        b->setFixedHeight(25);
        column->addWidget(b);
    }
    b_redefinir_eixos->setEnabled(false);
    BuildMoreMenu();

    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setIconSize(QSize(20, 25));
    // Three icon tabs must fit the 131-pixel panel side by side.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->tabBar()->setStyleSheet("QTabBar::tab { padding: 2px 3px; min-width: 20px; }");
    tabsheetAxis = new TAxisPage(doc_, dialogs_);
    tabsheetManualPts = new TManualPointsPage(doc_, dialogs_);
    tabsheetAutomaticPts = new TColorScanPage(doc_, dialogs_);
    PageControl1->addTab(tabsheetAxis, AxisTabIcon(), QString());
    PageControl1->addTab(tabsheetManualPts, ManualPointsTabIcon(), QString());
    PageControl1->addTab(tabsheetAutomaticPts, AutoPointsTabIcon(), QString());
    // The tabs show icons only and no hints; their names are there for
    // screen readers.
    PageControl1->tabBar()->setAccessibleTabName(0, "Definição de eixos");
    PageControl1->tabBar()->setAccessibleTabName(1, "Pontos por clique (manual)");
    PageControl1->tabBar()->setAccessibleTabName(2, "Pontos por varredura (automático)");
    column->addWidget(PageControl1, 1);

    checkbox_mensagens = new QCheckBox("Mensagens", Panel1);
    checkbox_mensagens->setObjectName("checkbox_mensagens");
    checkbox_mensagens->setChecked(true);
    checkbox_mensagens->setFixedHeight(17);
    column->addWidget(checkbox_mensagens);
}

void Tf_mirelda::BuildMoreMenu() {
    menu_mais = new QMenu(b_mais);
    menu_mais->setObjectName("menu_mais");
    b_mais->setMenu(menu_mais);
    inputs_ = new TPictureInputs(*this);
    workFile_ = new TWorkFileActions(doc_, *this);
    region_ = new TPictureRegion(doc_, *this);
    undoActions_ = new TUndoActions(doc_, *this);
    loupeActions_ = new TLoupeActions(*this);
    proposalActions_ = new TProposalActions(doc_, *this);
}

QAction* Tf_mirelda::AddMoreAction(const char* name, const QString& text,
                                   const QList<QKeySequence>& keys, std::function<void()> handler) {
    QAction* action = menu_mais->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    if (handler)
        connect(action, &QAction::triggered, this,
                [this, handler] { RunHandler(dialogs_, this, handler); });
    return action;
}

void Tf_mirelda::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    bar->setFixedHeight(19);
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        StatusPanel[i] = new QLabel(bar);
        StatusPanel[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanel[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    // The read-out has 250 pixels; the instruction at least 300, more when a
    // wider font needs it, so that it is never cut; the path takes the rest.
    StatusPanel[0]->setFixedWidth(250);
    StatusPanel[1]->setMinimumWidth(300);
    StatusPanel[2]->setMinimumWidth(1);
    bar->addWidget(StatusPanel[0]);
    bar->addWidget(StatusPanel[1]);
    bar->addWidget(StatusPanel[2], 1);
}

void Tf_mirelda::ConnectHandlers() {
    auto onClick = [this](QAbstractButton* button, void (Tf_mirelda::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { RunHandler(dialogs_, this, [&] { (this->*handler)(); }); });
    };
    onClick(b_abrir, &Tf_mirelda::b_abrirClick);
    onClick(b_gerar_tabela, &Tf_mirelda::b_gerar_tabelaClick);
    onClick(b_redefinir_eixos, &Tf_mirelda::b_redefinir_eixosClick);

    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { RunHandler(dialogs_, this, [&] { PageControl1Change(); }); });
    connect(checkbox_mensagens, &QCheckBox::toggled, this,
            [this](bool checked) { doc_.SetMensagens(checked); });
    connect(tabsheetAxis, &TAxisPage::AppearanceChanged, this, &Tf_mirelda::OverlayChanged);
    connect(tabsheetManualPts, &TManualPointsPage::AppearanceChanged, this,
            &Tf_mirelda::OverlayChanged);
    connect(Panel2, &TPictureArea::ReadOutChanged, this,
            [this](const QString& text) { SetPanelText(0, text); });
    // The user's own click wins over a calibration still being searched.
    connect(Panel2, &TPictureArea::Pressed, proposalActions_, &TProposalActions::Drop);
    connect(Panel2, &TPictureArea::CropChosen, region_, [this](const QRect& rect) {
        RunHandler(dialogs_, this, [&] { region_->CropChosen(rect); });
    });
    connect(Panel2, &TPictureArea::CropCancelled, region_, &TPictureRegion::CropCancelled);

    // The window sees every key before the focused control.
    qApp->installEventFilter(this);

    // The usual desktop way out, besides the close box.
    auto* quit = new QShortcut(QKeySequence::Quit, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void Tf_mirelda::FormCreate() {
    setWindowTitle("Mirelda 2.2");

    // 95 % x 90 % of the screen, halves to even, centred; the window keeps
    // that size, so the picture layers never change size either.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenArea = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int width = RoundToInt32(screenArea.width() * 0.95L);
    const int height = RoundToInt32(screenArea.height() * 0.9L);
    setFixedSize(width, height);
    move(screenArea.x() + (screenArea.width() - width) / 2,
         screenArea.y() + (screenArea.height() - height) / 2);

    for (int i = 0; i < 3; ++i)
        SetPanelText(i, QString());
    doc_.DefState(ckcNone);

    tabsheetAxis->ReadInitialSettings();
    tabsheetManualPts->ReadInitialSettings();
    doc_.SetMensagens(checkbox_mensagens->isChecked());

    tabsheetManualPts->ChooseInsert();
    doc_.Start();
}

// ---- start-up and the side panel's buttons -----------------------------------

void Tf_mirelda::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        RunHandler(dialogs_, this, [&] { FormShow(); });
    }
}

void Tf_mirelda::FormShow() {
    // The layers fill the picture panel less its bevel and a 3-pixel margin.
    if (QLayout* layout = centralWidget()->layout())
        layout->activate();
    Panel2->Prepare();
    ShowPage(kPageAxis);
    tabsheetAutomaticPts->FillPresets();
}

void Tf_mirelda::b_abrirClick() {
    const QString path = dialogs_.OpenPictureFile(this);
    if (path.isEmpty())
        return;
    try {
        OpenPath(path);
    } catch (...) {
        // A refused picture changes nothing of the work; the transient
        // drawings go as at every opening.
        Panel2->ClearTransient();
        throw;
    }
}

void Tf_mirelda::OpenPath(const QString& path) {
    // What the file holds decides, not its name: a work file under any name
    // opens as a work, and a PDF named .png is a PDF.
    if (TWorkFileActions::Holds(path)) {
        workFile_->Open(path);
        return;
    }
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString name = ShownFileName(path);
    TPictureSource source;
    source.Path = shownPath.toStdString();
    // Read whole once: the picture is decoded from these bytes, and a save
    // writes them, whatever happens to the file afterwards.
    const QByteArray bytes = ReadPictureFile(path);
    if (IsPdfBytes(bytes)) {
        // The reader process reads the document: a long one, a rich page or
        // a hostile one takes it with it, never the window.
        const int pageCount = PdfPageCountOfBytes(bytes, name, {&dialogs_, this});
        int page = 1;
        if (pageCount > 1) {
            const std::optional<int> chosen = dialogs_.ChoosePage(this, name, pageCount);
            if (!chosen)
                return;
            page = *chosen;
        }
        const QSize size = Panel2->PictureSize();
        const TLoadedPicture loaded =
            LoadPdfPageFromBytes(bytes, name, page, size, TRegion{}, {&dialogs_, this});
        source.Kind = TPictureSource::TKind::PdfPage;
        source.Page = page;
        ReplaceWork(loaded, QStringLiteral("%1 (página %2)").arg(shownPath).arg(page), source, name,
                    bytes, false);
        return;
    }
    const TLoadedPicture loaded = LoadPictureFromBytes(bytes, name, Panel2->PictureSize());
    source.Kind = TPictureSource::TKind::File;
    ReplaceWork(loaded, shownPath, source, name, bytes, false);
}

bool Tf_mirelda::ReplaceWork(const TLoadedPicture& loaded, const QString& shownSource,
                             const TPictureSource& source, const QString& name,
                             const QByteArray& sourceBytes, bool sameWork) {
    // A picture the decoder could not read whole replaces the work only when
    // the user says so.
    if (!loaded.Damage.isEmpty() &&
        !dialogs_.AskYesNo(this, DamagedPictureQuestion(name, loaded.Damage)))
        return false;
    Panel2->ClearTransient();
    Panel2->ShowPicture(loaded.Picture);

    // The picture's bytes as they were read, so that a save writes the
    // picture the work was done on even when its file changed since. A
    // region of the same work is cut from the bytes the work already holds.
    doc_.SourceChosen(source, sameWork ? doc_.SourceBytes() : SharedBytesOf(sourceBytes),
                      shownSource.toStdString());
    workFile_->PictureReplaced(sameWork);
    SetPanelText(0, QString());
    Panel2->ClearOverlay();
    ShowPage(kPageAxis);
    doc_.OpenPicture(PixelsOf(loaded.Picture), PixelsOf(loaded.Original),
                     shownSource.toStdString());
    proposalActions_->ProposeOnOpen();
    if (!sameWork)
        doc_.MarkSaved();
    return true;
}

QString Tf_mirelda::DamagedPictureQuestion(const QString& name, const QString& damage) const {
    QString question = QStringLiteral("A imagem \"%1\" está danificada ou incompleta: %2. "
                                      "Abri-la assim mesmo?")
                           .arg(name, damage);
    if (doc_.ClickCond() != ckcNone)
        question += QStringLiteral(" A definição dos eixos recomeça e os pontos marcados serão "
                                   "descartados.");
    return question;
}

void Tf_mirelda::b_gerar_tabelaClick() {
    doc_.MakeTable();
    f_tabela->ShowModal(doc_.PtsValue());
}

void Tf_mirelda::b_redefinir_eixosClick() {
    doc_.RedefineAxes();
}

void Tf_mirelda::PageControl1Change() {
    doc_.PageChosen(PageControl1->currentIndex());
}

bool Tf_mirelda::FormKeyDown(int key) {
    return key == Qt::Key_Escape && doc_.EscapePressed();
}

bool Tf_mirelda::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            bool used = false;
            RunHandler(dialogs_, this, [&] {
                // The picture's keys come first: Esc ends a keyboard drag
                // before it drops a half-drawn axis. A key taken stays taken
                // when its step fails, as a click would.
                used = Panel2->TakesKey(key);
                if (used)
                    Panel2->KeyPressed(key);
                else
                    used = FormKeyDown(key.key());
            });
            if (used)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tf_mirelda::ShowRestoredWork() {
    // A calibration still searched for belongs to the picture gone.
    proposalActions_->Drop();
    {
        const QSignalBlocker quiet(checkbox_mensagens);
        checkbox_mensagens->setChecked(doc_.Mensagens());
    }
    tabsheetAxis->ShowSettings();
    tabsheetManualPts->ShowSettings();
    tabsheetAutomaticPts->ShowSettings();
    ConditionChanging(doc_.ClickCond());
    ShowPage(PageOf(doc_.ClickCond()));
    SetPanelText(0, QString());
    StatusChanged();
}

void Tf_mirelda::closeEvent(QCloseEvent* event) {
    bool closes = false;
    RunHandler(dialogs_, this, [&] { closes = workFile_->MayClose(); });
    if (closes)
        event->accept();
    else
        event->ignore();
}

bool Tf_mirelda::ProposalPending() const {
    return proposalActions_->Pending();
}

void Tf_mirelda::ShowPage(int index) {
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentIndex(index);
}

void Tf_mirelda::SetPanelText(int i, const QString& text) {
    StatusPanel[i]->setText(text);
}

// ---- what the document's steps ask and show -----------------------------------

std::string Tf_mirelda::AskValue(const std::string& prompt) {
    return dialogs_.InputBox(this, kValueBoxTitle, FromStd(prompt)).toStdString();
}

bool Tf_mirelda::AskYesNo(const std::string& question) {
    return dialogs_.AskYesNo(this, FromStd(question));
}

void Tf_mirelda::Inform(const std::string& message) {
    dialogs_.Information(this, FromStd(message));
}

void Tf_mirelda::ConditionChanging(TClickCondition next) {
    const bool picking = next == ckcPontos || next == ckcApagar;
    if (picking)
        ShowPage(kPageManualPts);
    tabsheetManualPts->setEnabled(picking);
    tabsheetAutomaticPts->setEnabled(picking);
}

void Tf_mirelda::StatusChanged() {
    if (!doc_.Instruction().empty())
        SetPanelText(1, FromStd(doc_.Instruction()));
    b_gerar_tabela->setEnabled(doc_.TableEnabled());
    b_redefinir_eixos->setEnabled(doc_.PictureOpen());
    workFile_->ShowState();
    proposalActions_->ShowState();
}

void Tf_mirelda::ChoicesChanged() {
    tabsheetAxis->ShowChoices();
}

void Tf_mirelda::ShowProposedAxisY() {
    Panel2->ShowProposedAxisY();
}

void Tf_mirelda::ClearTransient() {
    Panel2->ClearTransient();
}

void Tf_mirelda::OverlayChanged() {
    Panel2->DrawOverlay();
}

void Tf_mirelda::PointAdded(TPoint P) {
    Panel2->ShowMarker(P);
}
