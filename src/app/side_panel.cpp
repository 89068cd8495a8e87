// The side panel: its buttons, the "&Mais" menu, the option pages and "Mensagens".
#include "app/side_panel.h"

#include "app/axis_page.h"
#include "app/color_scan_page.h"
#include "app/manual_points_page.h"
#include "ui/icons.h"
#include "work/work_document.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These are the positions given by the order of the addTab calls in BuildPages; changing one
// without the other would bring the wrong page to the front.
constexpr int kPageAxis = 0;
constexpr int kPageManualPts = 1;
constexpr int kPageAutomaticPts = 2;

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
    // Every other condition lands here, ckcNone included.
    default:
        return kPageAxis;
    }
}

} // namespace

TSidePanel::TSidePanel(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), doc_(doc), dialogs_(dialogs) {
    setObjectName("Panel1");
    setFixedWidth(131);
    // Must exist before BuildButtons and BuildPages, which add their widgets through layout(). The
    // order of the calls is the order from top to bottom: buttons, pages, then "Mensagens".
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    BuildButtons();
    BuildPages();

    checkbox_mensagens = new QCheckBox(tr("Mensagens"), this);
    checkbox_mensagens->setObjectName("checkbox_mensagens");
    // Set before the signal is connected, so no MensagensToggled goes out; the document learns the
    // value in ReadInitialSettings.
    checkbox_mensagens->setChecked(true);
    checkbox_mensagens->setFixedHeight(17);
    column->addWidget(checkbox_mensagens);

    connect(b_abrir, &QAbstractButton::clicked, this, &TSidePanel::OpenClicked);
    connect(b_gerar_tabela, &QAbstractButton::clicked, this, &TSidePanel::TableClicked);
    connect(b_redefinir_eixos, &QAbstractButton::clicked, this, &TSidePanel::RedefineAxesClicked);
    // Connected after the pages are in place: adding the first tab already changes the current
    // index, and would otherwise be reported as a choice of the user.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TSidePanel::PageChosen);
    connect(checkbox_mensagens, &QCheckBox::toggled, this, &TSidePanel::MensagensToggled);
    connect(tabsheetAxis, &TAxisPage::AppearanceChanged, this, &TSidePanel::AppearanceChanged);
    connect(tabsheetManualPts, &TManualPointsPage::AppearanceChanged, this,
            &TSidePanel::AppearanceChanged);
}

void TSidePanel::BuildButtons() {
    b_abrir = new QPushButton(tr("&Abrir Figura"), this);
    b_abrir->setObjectName("b_abrir");
    b_gerar_tabela = new QPushButton(tr("&Gerar Tabela"), this);
    b_gerar_tabela->setObjectName("b_gerar_tabela");
    b_redefinir_eixos = new QPushButton(tr("&Redefinir Eixos"), this);
    b_redefinir_eixos->setObjectName("b_redefinir_eixos");
    // "&Mais" comes after the three buttons, and opens the menu of the
    // further actions.
    b_mais = new QPushButton(tr("&Mais"), this);
    b_mais->setObjectName("b_mais");
    for (QPushButton* b : {b_abrir, b_gerar_tabela, b_redefinir_eixos, b_mais}) {
        b->setFixedHeight(25);
        layout()->addWidget(b);
    }
    b_redefinir_eixos->setEnabled(false);
    menu_mais = new QMenu(b_mais);
    menu_mais->setObjectName("menu_mais");
    // With a menu set, a click on the button opens it, so "&Mais" needs no connection in the
    // constructor. The button does not take ownership through this call; the menu is deleted as
    // its child.
    b_mais->setMenu(menu_mais);
}

void TSidePanel::BuildPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setIconSize(QSize(20, 25));
    // Three icon tabs must fit the 131-pixel panel side by side.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->tabBar()->setStyleSheet("QTabBar::tab { padding: 2px 3px; min-width: 20px; }");
    tabsheetAxis = new TAxisPage(doc_, dialogs_);
    tabsheetManualPts = new TManualPointsPage(doc_, dialogs_);
    tabsheetAutomaticPts = new TColorScanPage(doc_, dialogs_);
    // addTab makes each page a child of the tab widget, which deletes it in the end.
    PageControl1->addTab(tabsheetAxis, AxisTabIcon(), QString());
    PageControl1->addTab(tabsheetManualPts, ManualPointsTabIcon(), QString());
    PageControl1->addTab(tabsheetAutomaticPts, AutoPointsTabIcon(), QString());
    // The tabs show icons only and no hints; their names are there for
    // screen readers.
    PageControl1->tabBar()->setAccessibleTabName(0, tr("Definição de eixos"));
    PageControl1->tabBar()->setAccessibleTabName(1, tr("Pontos por clique (manual)"));
    PageControl1->tabBar()->setAccessibleTabName(2, tr("Pontos por varredura (automático)"));
    // The cast is needed for the stretch factor, which QLayout's own addWidget does not take; it
    // holds because the constructor installs a QVBoxLayout. The stretch of 1 gives the pages the
    // height the fixed-height controls leave.
    static_cast<QVBoxLayout*>(layout())->addWidget(PageControl1, 1);
}

void TSidePanel::ReadInitialSettings() {
    tabsheetAxis->ReadInitialSettings();
    tabsheetManualPts->ReadInitialSettings();
    doc_.SetMensagens(checkbox_mensagens->isChecked());
    tabsheetManualPts->ChooseInsert();
}

void TSidePanel::FillPresets() {
    tabsheetAutomaticPts->FillPresets();
}

void TSidePanel::ShowPage(int index) {
    // Silences currentChanged, and with it PageChosen, until the function returns; the page itself
    // still changes.
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentIndex(index);
}

void TSidePanel::ShowPageOf(TClickCondition condition) {
    ShowPage(PageOf(condition));
}

void TSidePanel::ShowAxisPage() {
    ShowPage(kPageAxis);
}

void TSidePanel::ShowCondition(TClickCondition next) {
    // ckcPtsClr does not count as picking: while a scan rectangle is awaited both point pages are
    // disabled, the colour page too, and the page in front stays where it is.
    const bool picking = next == ckcPontos || next == ckcApagar;
    if (picking)
        ShowPage(kPageManualPts);
    tabsheetManualPts->setEnabled(picking);
    tabsheetAutomaticPts->setEnabled(picking);
}

void TSidePanel::ShowState() {
    b_gerar_tabela->setEnabled(doc_.TableEnabled());
    // Both buttons follow the document at the moment of the call, so this has to be called again
    // after a step that changes it. "&Abrir Figura" and "&Mais" are left as they are.
    b_redefinir_eixos->setEnabled(doc_.PictureOpen());
}

void TSidePanel::ShowChoices() {
    tabsheetAxis->ShowChoices();
}

void TSidePanel::ShowSettings() {
    {
        // Without this, showing the document's value would send MensagensToggled as if the user
        // had clicked. The block ends with the braces, before the pages are refreshed.
        const QSignalBlocker quiet(checkbox_mensagens);
        checkbox_mensagens->setChecked(doc_.Mensagens());
    }
    tabsheetAxis->ShowSettings();
    ShowCurveSettings();
}

// Leaves the axis page and "Mensagens" alone, so it can run by itself when just the curve's
// settings are to be shown.
void TSidePanel::ShowCurveSettings() {
    tabsheetManualPts->ShowSettings();
    tabsheetAutomaticPts->ShowSettings();
}

void TSidePanel::AddToPointPages(const std::function<QWidget*()>& make) {
    // make is called once for each page because a widget can have one parent only; it must return
    // a new control each time, or the second page would take the control from the first.
    tabsheetManualPts->AddAtFoot(make());
    tabsheetAutomaticPts->AddAtFoot(make());
}
