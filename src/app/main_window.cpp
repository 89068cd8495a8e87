// The main window: layout, start-up, the side panel's buttons, and showing the document.
#include "app/main_window.h"
#include "app/version.h"

#include "app/curve_actions.h"
#include "app/loupe_actions.h"
#include "app/picture_area.h"
#include "app/picture_inputs.h"
#include "app/picture_keys.h"
#include "app/picture_opening.h"
#include "app/picture_region.h"
#include "app/proposal_actions.h"
#include "app/side_panel.h"
#include "app/status_panels.h"
#include "app/undo_actions.h"
#include "app/window_services.h"
#include "app/work_file_actions.h"
#include "calib/rounding.h"
#include "table/tabela.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/icons.h"
#include "ui/language.h"
#include "ui/user_locale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

namespace {

const char* const kValueBoxTitle = QT_TRANSLATE_NOOP("Tf_mirelda", "Ajuste de escala");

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
    Panel1 = new TSidePanel(doc_, dialogs_, central);
    Panel2 = new TPictureArea(doc_, dialogs_, central);
    row->addWidget(Panel1);
    row->addWidget(Panel2, 1);
    status_ = std::make_unique<TStatusPanels>(*statusBar());

    f_tabela = new Tf_tabela(dialogs_, doc_.DecimalSeparator(), this);
    f_tabela->setObjectName("f_tabela");
    ComposeFeatures();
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

void Tf_mirelda::ComposeFeatures() {
    services_ =
        std::make_unique<TWindowServices>(*this, dialogs_, Panel1->MoreMenu(), *Panel2, *status_);
    TWindowServices& services = *services_;
    // In the order of their actions in "&Mais".
    opening_ = new TPictureOpening(doc_, services);
    inputs_ =
        new TPictureInputs(services, *opening_, [this](const QString& path) { OpenPath(path); });
    workFile_ = new TWorkFileActions(doc_, services);
    region_ = new TPictureRegion(doc_, services, *opening_);
    undoActions_ = new TUndoActions(doc_, services);
    curveActions_ = new TCurveActions(doc_, services, *Panel1);
    loupeActions_ = new TLoupeActions(services);
    proposalActions_ = new TProposalActions(doc_, services);
    keys_ = std::make_unique<TPictureKeys>(doc_, *Panel2);
}

template <typename TSender, typename TSignal>
void Tf_mirelda::OnSignal(TSender* sender, TSignal signal, void (Tf_mirelda::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { RunHandler(dialogs_, this, [&] { (this->*handler)(); }); });
}

void Tf_mirelda::ConnectHandlers() {
    connect(Panel1, &TSidePanel::OpenClicked, this,
            [this] { RunHandler(dialogs_, this, [&] { inputs_->OpenChosenFile(); }); });
    OnSignal(Panel1, &TSidePanel::TableClicked, &Tf_mirelda::b_gerar_tabelaClick);
    OnSignal(Panel1, &TSidePanel::RedefineAxesClicked, &Tf_mirelda::b_redefinir_eixosClick);
    connect(Panel1, &TSidePanel::PageChosen, this,
            [this](int index) { RunHandler(dialogs_, this, [&] { PageControl1Change(index); }); });
    connect(Panel1, &TSidePanel::MensagensToggled, this,
            [this](bool checked) { doc_.SetMensagens(checked); });
    connect(Panel1, &TSidePanel::AppearanceChanged, this, &Tf_mirelda::OverlayChanged);
    connect(Panel2, &TPictureArea::ReadOutChanged, this,
            [this](const QString& text) { status_->SetText(0, text); });
    // The user's own click wins over a calibration still being searched.
    connect(Panel2, &TPictureArea::Pressed, proposalActions_, &TProposalActions::Drop);
    connect(Panel2, &TPictureArea::CropChosen, region_, [this](const QRect& rect) {
        RunHandler(dialogs_, this, [&] { region_->UseRegionOf(rect); });
    });
    connect(Panel2, &TPictureArea::CropCancelled, region_, &TPictureRegion::CropModeEnded);

    // Every opening of a picture: a new one starts a work no work file holds
    // yet, the axis page comes to the front, and once the picture shows, a
    // calibration may be read off it.
    connect(opening_, &TPictureOpening::SourceReplaced, this, [this](bool sameWork) {
        workFile_->PictureReplaced(sameWork);
        Panel1->ShowAxisPage();
    });
    connect(opening_, &TPictureOpening::PictureOpened, proposalActions_,
            &TProposalActions::ProposeOnOpen);
    connect(workFile_, &TWorkFileActions::Restored, this, &Tf_mirelda::ShowRestoredWork);

    // The window sees every key before the focused control.
    qApp->installEventFilter(this);

    // The usual desktop way out, besides the close box.
    auto* quit = new QShortcut(QKeySequence::Quit, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void Tf_mirelda::FormCreate() {
    setWindowTitle("Mirelda " MIRELDA_VERSION);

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
        status_->SetText(i, QString());
    doc_.DefState(ckcNone);
    Panel1->ReadInitialSettings();
    doc_.Start(Translated(FirstCurveName()).toStdString());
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
    Panel1->ShowAxisPage();
    Panel1->FillPresets();
}

void Tf_mirelda::OpenPath(const QString& path) {
    // What the file holds decides, not its name: a work file under any name
    // opens as a work, and a PDF named .png is a PDF.
    if (TWorkFileActions::Holds(path))
        workFile_->Open(path);
    else
        opening_->OpenPictureFile(path);
}

void Tf_mirelda::b_gerar_tabelaClick() {
    doc_.MakeTable();
    std::vector<TTableCurve> curves;
    for (std::size_t i = 0; i < doc_.Curves().size(); ++i)
        curves.push_back({QString::fromStdString(doc_.Curves()[i].Name), &doc_.CurveValues()[i],
                          &doc_.Curves()[i].Points, doc_.Curves()[i].Colour});
    f_tabela->ShowModal(curves, doc_.Choices().EscX, doc_.Choices().EscY);
}

void Tf_mirelda::b_redefinir_eixosClick() {
    doc_.RedefineAxes();
}

void Tf_mirelda::PageControl1Change(int index) {
    doc_.PageChosen(index);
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
                used = keys_->TakesKey(key);
                if (used)
                    keys_->KeyPressed(key);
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
    Panel1->ShowSettings();
    curveActions_->ShowCurves();
    ConditionChanging(doc_.ClickCond());
    Panel1->ShowPageOf(doc_.ClickCond());
    status_->SetText(0, QString());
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

// ---- what the document's steps ask and show -----------------------------------

std::string Tf_mirelda::AskValue(const TText& prompt) {
    return dialogs_.InputBox(this, tr(kValueBoxTitle), Translated(prompt)).toStdString();
}

bool Tf_mirelda::AskYesNo(const TText& question) {
    return dialogs_.AskYesNo(this, Translated(question));
}

void Tf_mirelda::Inform(const TText& message) {
    dialogs_.Information(this, Translated(message));
}

void Tf_mirelda::ConditionChanging(TClickCondition next) {
    Panel1->ShowCondition(next);
}

void Tf_mirelda::StatusChanged() {
    if (const QString instruction = Translated(doc_.Instruction()); !instruction.isEmpty())
        status_->SetText(1, instruction);
    Panel1->ShowState();
    workFile_->ShowState();
    proposalActions_->ShowState();
}

void Tf_mirelda::ChoicesChanged() {
    Panel1->ShowChoices();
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

void Tf_mirelda::CurvesChanged() {
    curveActions_->ShowCurves();
    Panel1->ShowCurveSettings();
}
