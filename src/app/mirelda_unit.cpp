/*
 * Runs the main window, where clicks on a chart picture are turned into a table of values. The
 * constructor builds the panels and the status bar, connects the handlers, and then lets
 * FormCreate copy the controls' choices into the drawing settings. FormShow finishes the work at
 * the first show, once the picture panel has its real size. Handlers run inside Guarded and change
 * the shared click state, calibration, points or pens, which RedrawOverlay gathers for drawing.
 * Opening a picture resets the points and restarts the axis definition; the table button converts
 * the marked pixels and shows the result.
 */
#include "app/mirelda_unit.h"

#include "app/bar_widget.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/icons.h"
#include "app/layer.h"
#include "app/overlay_drawing.h"
#include "picture/picture_file.h"
#include "picture/picture_loader.h"
#include "ui/user_locale.h"
#include "calib/number_text.h"
#include "calib/rounding.h"
#include "table/tabela.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Color holds red in its lowest byte, then green, then blue: "Vermelho" is 0x000000FF, "Azul" is
// 0x00FF0000, and "Laranja", 0x000080FF, is full red with half green. TColorToRgb turns it into
// Qt's order.
struct TNamedColor {
    const char* Name;
    TColor Color;
};

// The colours of the two colour drop-downs: the sixteen standard ones, a few
// extended ones, by their Portuguese names.
constexpr TNamedColor kNamedColors[] = {
    {"Preto", 0x00000000},         {"Marrom", 0x00000080},         {"Verde", 0x00008000},
    {"Oliva", 0x00008080},         {"Azul-marinho", 0x00800000},   {"Roxo", 0x00800080},
    {"Azul-petróleo", 0x00808000}, {"Cinza", 0x00808080},          {"Prata", 0x00C0C0C0},
    {"Vermelho", 0x000000FF},      {"Lima", 0x0000FF00},           {"Amarelo", 0x0000FFFF},
    {"Azul", 0x00FF0000},          {"Fúcsia", 0x00FF00FF},         {"Água", 0x00FFFF00},
    {"Branco", 0x00FFFFFF},        {"Verde-dinheiro", 0x00C0DCC0}, {"Azul-céu", 0x00F0CAA6},
    {"Creme", 0x00F0FBFF},         {"Cinza-médio", 0x00A4A0A0},    {"Laranja", 0x000080FF},
};

// The colour itself is stored as each item's data, so ColorOf does not depend on the name or the
// position in the list. A selected colour that is not in the table gives index -1, a box with
// nothing chosen.
QComboBox* NewColorBox(const QString& name, TColor selected, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const TNamedColor& c : kNamedColors) {
        QPixmap swatch(12, 12);
        swatch.fill(QColor::fromRgb(TColorToRgb(c.Color)));
        // The one-pixel outline covers columns and rows 0 to 11, the edge of the 12 x 12 swatch.
        // The temporary painter ends with this statement, before the pixmap is copied into the
        // icon.
        QPainter(&swatch).drawRect(0, 0, 11, 11);
        box->addItem(QIcon(swatch), QString::fromUtf8(c.Name), QVariant::fromValue(c.Color));
    }
    box->setCurrentIndex(box->findData(QVariant::fromValue(selected)));
    return box;
}

// An empty QComboBox makes its first item current when items are added, so the order of the items
// also decides the starting choice.
QComboBox* NewList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

QComboBox* NewEditableList(const QString& name, const QStringList& items, const QString& text,
                           QWidget* parent) {
    QComboBox* box = NewList(name, items, parent);
    box->setEditable(true);
    // Typed text stays in the edit field and does not become a new item when Enter is pressed.
    box->setInsertPolicy(QComboBox::NoInsert);
    // A text missing from the list gives index -1; the next call still puts it in the edit field,
    // so the starting value need not be one of the items.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
    return box;
}

QPushButton* NewButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// A width or size typed in an editable box: the integer, held in 8 bits.
std::uint8_t PenSizeOf(const QComboBox* box) {
    // The clamp comes before the narrowing: 300 gives 255, where the bare cast would give 44, and
    // -4 gives 0.
    const std::int32_t value = StrToInt(box->currentText().toStdString());
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

TColor ColorOf(const QComboBox* box) {
    // With no current item the data is an invalid QVariant, and value() then returns a default
    // TColor instead of failing.
    return box->currentData().value<TColor>();
}

} // namespace

// Ties RunHandler to this window and its dialogs. A handler may let an exception leave it, as
// b_abrirClick does after a failed load; it then arrives in RunHandler and not in Qt's event loop.
template <class Body> void Tf_mirelda::Guarded(Body&& body) {
    RunHandler(dialogs_, this, std::forward<Body>(body));
}

// With CustomizeWindowHint only the hints listed here apply: title, system menu and close box, but
// no minimise or maximise button. That suits a window whose size FormCreate fixes.
Tf_mirelda::Tf_mirelda(TDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs), decimalSeparator_(UserDecimalSeparator()) {
    setObjectName("f_mirelda");
    QFont font(QStringLiteral("Tahoma"));
    // The size is in pixels, like the fixed sizes of the side panel and its controls, so text and
    // boxes keep their proportion at another screen resolution.
    font.setPixelSize(11);
    setFont(font);
    setWindowIcon(ProgramIcon());

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setCentralWidget(central);
    // These two calls assign Panel1 and Panel2, so they must come before the row takes the panels.
    BuildSidePanel();
    BuildPictureArea();
    row->addWidget(Panel1);
    // The stretch of 1 gives the picture panel all the width that the fixed 131-pixel side panel
    // leaves.
    row->addWidget(Panel2, 1);
    BuildStatusBar();

    f_tabela = new Tf_tabela(dialogs_, decimalSeparator_, this);
    // Comes after the controls exist, since connect needs their pointers, and after their starting
    // values are set, so that building the window runs no handler.
    ConnectHandlers();
    FormCreate();
}

Tf_mirelda::~Tf_mirelda() {
    // Undoes the installEventFilter of ConnectHandlers while this object is still whole; events
    // sent while the child widgets are destroyed must not pass through it.
    qApp->removeEventFilter(this);
}

// ---- construction ----------------------------------------------------------

void Tf_mirelda::BuildSidePanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedWidth(131);
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    b_abrir = NewButton("b_abrir", "&Abrir Figura", Panel1);
    b_gerar_tabela = NewButton("b_gerar_tabela", "&Gerar Tabela", Panel1);
    b_redefinir_eixos = NewButton("b_redefinir_eixos", "&Redefinir Eixos", Panel1);
    for (QPushButton* b : {b_abrir, b_gerar_tabela, b_redefinir_eixos}) {
        b->setFixedHeight(25);
        column->addWidget(b);
    }
    // There are no axes to redefine yet; b_abrirClick enables the button once a picture has been
    // accepted.
    b_redefinir_eixos->setEnabled(false);

    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setIconSize(QSize(20, 25));
    // Three icon tabs must fit the 131-pixel panel side by side.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->tabBar()->setStyleSheet("QTabBar::tab { padding: 2px 3px; min-width: 20px; }");
    // The pages are made without a parent and belong to the tab widget only after addTab, so each
    // must be built before it is added.
    BuildAxisPage();
    BuildManualPointsPage();
    BuildAutomaticPointsPage();
    // The order of the tabs is relied on elsewhere: ShowPage(0) means the axis page, and
    // PageControl1Change tests for index 2, the automatic page.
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

void Tf_mirelda::BuildAxisPage() {
    tabsheetAxis = new QWidget;
    tabsheetAxis->setObjectName("tabsheetAxis");
    auto* page = new QVBoxLayout(tabsheetAxis);
    page->setContentsMargins(2, 2, 2, 2);

    auto* eixos = new QGroupBox("Eixos", tabsheetAxis);
    eixos->setObjectName("groupbox_eixos");
    auto* eixosForm = new QFormLayout(eixos);
    // Puts each label above its field, as the narrow panel has little room for the two side by
    // side.
    eixosForm->setRowWrapPolicy(QFormLayout::WrapAllRows);
    colorbox_eixos = NewColorBox("colorbox_eixos", 0x000000FF, eixos);
    combobox_esp_eixos =
        NewEditableList("combobox_esp_eixos", {"1", "2", "3", "4", "5"}, "2", eixos);
    eixosForm->addRow("Cor:", colorbox_eixos);
    eixosForm->addRow("Espessura:", combobox_esp_eixos);
    page->addWidget(eixos);

    // The order of the items carries meaning. Choices reads index 1 here as logarithmic and index
    // 0 of the next list as yes, so an untouched page stands for two linear axes that cross at
    // zero.
    const QStringList scales{"Linear", "Logarítmica"};
    const QStringList yesNo{"Sim", "Não"};
    // scale and crossing are references to the window's own pointers, which the lambda fills in;
    // ConnectHandlers and Choices use them later.
    auto addAxisGroup = [&](const char* name, const char* caption, QComboBox*& scale,
                            const char* scaleName, QComboBox*& crossing, const char* crossingName,
                            const char* crossingLabel) {
        auto* group = new QGroupBox(caption, tabsheetAxis);
        group->setObjectName(name);
        group->setAlignment(Qt::AlignRight);
        auto* form = new QFormLayout(group);
        form->setRowWrapPolicy(QFormLayout::WrapAllRows);
        scale = NewList(scaleName, scales, group);
        crossing = NewList(crossingName, yesNo, group);
        form->addRow("Escala:", scale);
        // The side panel is narrow: the question wraps instead of being cut.
        auto* question = new QLabel(QString::fromUtf8(crossingLabel), group);
        question->setWordWrap(true);
        form->addRow(question, crossing);
        page->addWidget(group);
    };
    // Mind the names: the question in the X group belongs to combobox_cy0 and the one in the Y
    // group to combobox_cx0. Choices pairs them with the scales in the same way.
    addAxisGroup("GroupBox_eixo_x", "Eixo X", combobox_esc_x, "combobox_esc_x", combobox_cy0,
                 "combobox_cy0", "Cruza o eixo Y em X=0 ?");
    addAxisGroup("groupbox_eixo_y", "Eixo Y", combobox_esc_y, "combobox_esc_y", combobox_cx0,
                 "combobox_cx0", "Cruza o eixo X em Y=0 ?");
    page->addStretch(1);
}

void Tf_mirelda::BuildManualPointsPage() {
    tabsheetManualPts = new QWidget;
    tabsheetManualPts->setObjectName("tabsheetManualPts");
    auto* page = new QVBoxLayout(tabsheetManualPts);
    page->setContentsMargins(2, 2, 2, 2);

    auto* pontos = new QGroupBox("Pontos", tabsheetManualPts);
    pontos->setObjectName("groupbox_pontos");
    auto* form = new QFormLayout(pontos);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    colorbox_pontos = NewColorBox("colorbox_pontos", 0x00008000, pontos);
    combobox_tam_pontos = NewEditableList("combobox_tam_pontos", {"1", "2", "3", "4"}, "2", pontos);
    form->addRow("Cor:", colorbox_pontos);
    form->addRow("Tamamaho:", combobox_tam_pontos);
    // Both radio buttons have the group box as parent, which is what makes them exclude each
    // other; with different parents both could be checked.
    rb_inserir = new QRadioButton("Inserir", pontos);
    rb_inserir->setObjectName("rb_inserir");
    rb_apagar = new QRadioButton("Apagar", pontos);
    rb_apagar->setObjectName("rb_apagar");
    form->addRow(rb_inserir);
    form->addRow(rb_apagar);
    page->addWidget(pontos);
    page->addStretch(1);
}

void Tf_mirelda::BuildAutomaticPointsPage() {
    tabsheetAutomaticPts = new QWidget;
    tabsheetAutomaticPts->setObjectName("tabsheetAutomaticPts");
    auto* page = new QVBoxLayout(tabsheetAutomaticPts);
    page->setContentsMargins(2, 2, 2, 2);

    GroupBox1 = new QGroupBox("Busca por cor", tabsheetAutomaticPts);
    GroupBox1->setObjectName("GroupBox1");
    // This box has no layout: its controls stand at fixed pixel positions inside 121 x 209, so
    // moving or widening one means checking its neighbours by hand.
    GroupBox1->setFixedSize(121, 209);
    auto place = [](QWidget* w, const char* name, int x, int y, int width, int height) {
        w->setObjectName(name);
        w->setGeometry(x, y, width, height);
    };
    cbColorRange = new QComboBox(GroupBox1);
    place(cbColorRange, "cbColorRange", 5, 23, 113, 21);
    lblColorRange = new QLabel("Faixa de cores", GroupBox1);
    lblColorRange->setObjectName("lblColorRange");
    lblColorRange->move(24, 69);
    // Button A covers columns 4 to 24, the bar 24 to 96 and button B 96 to 116, so each button
    // shares one column with the bar and the row reads as one strip.
    btnColorA = new QPushButton("A", GroupBox1);
    place(btnColorA, "btnColorA", 4, 88, 21, 25);
    imgColorRange = new TBarWidget(73, 25, GroupBox1);
    place(imgColorRange, "imgColorRange", 24, 88, 73, 25);
    btnColorB = new QPushButton("B", GroupBox1);
    place(btnColorB, "btnColorB", 96, 88, 21, 25);

    // The spacing boxes take digits only, like the rest of the program's
    // whole-number fields; an empty box is still possible and is refused when read.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), GroupBox1);
    // Makes one spacing box and its caption, and stores the box in the member passed by reference.
    // Both boxes share the one validator, which the group box owns.
    auto addSpacing = [&](QLineEdit*& edit, const char* name, const char* label, int x,
                          const char* hint) {
        edit = new QLineEdit("2", GroupBox1);
        place(edit, name, x, 133, 25, 21);
        edit->setValidator(digits);
        edit->setToolTip(QString::fromUtf8(hint));
        auto* caption = new QLabel(label, GroupBox1);
        caption->setBuddy(edit);
        // Must come before the move, which uses the caption's width to end it 3 pixels left of the
        // box. For x = 24 and a caption 12 pixels wide, it starts at 9.
        caption->adjustSize();
        caption->move(x - caption->width() - 3, 136);
    };
    addSpacing(edPtsClrDX, "edPtsClrDX", "dX", 24, "Espaçamento horizontal entre pontos");
    addSpacing(edPtsClrDY, "edPtsClrDY", "dY", 82, "Espaçamento vertical entre pontos");
    btnAddPtsColor = new QPushButton("Busca em retângulo", GroupBox1);
    place(btnAddPtsColor, "btnAddPtsColor", 2, 168, 116, 33);

    page->addWidget(GroupBox1);
    page->addStretch(1);
}

void Tf_mirelda::BuildPictureArea() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(1);
    // The three layers are children of Panel2 with no layout between them; FormShow gives them one
    // common rectangle and sets their stacking.
    i_grafico = new TLayer("i_grafico", false, Panel2);
    i_back = new TLayer("i_back", true, Panel2);
    i_paint = new TLayer("i_paint", true, Panel2);
    // Only the top layer takes the mouse.
    i_grafico->setAttribute(Qt::WA_TransparentForMouseEvents);
    i_back->setAttribute(Qt::WA_TransparentForMouseEvents);
    i_paint->setCursor(Qt::CrossCursor);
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
    // A label's own minimum width follows its text. With a minimum of 1, a long path is cut at the
    // panel's edge instead of pressing on the other two.
    StatusPanel[2]->setMinimumWidth(1);
    bar->addWidget(StatusPanel[0]);
    bar->addWidget(StatusPanel[1]);
    bar->addWidget(StatusPanel[2], 1);
}

void Tf_mirelda::ConnectHandlers() {
    // Takes a pointer to a member function, so a new button needs one line below. Having the
    // window as context object ends the connection when the window goes.
    auto onClick = [this](QAbstractButton* button, void (Tf_mirelda::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    onClick(b_abrir, &Tf_mirelda::b_abrirClick);
    onClick(b_gerar_tabela, &Tf_mirelda::b_gerar_tabelaClick);
    onClick(b_redefinir_eixos, &Tf_mirelda::b_redefinir_eixosClick);
    onClick(btnAddPtsColor, &Tf_mirelda::btnAddPtsColorClick);
    onClick(btnColorA, &Tf_mirelda::btnColorAClick);
    onClick(btnColorB, &Tf_mirelda::btnColorBClick);

    // A choice made by the user; choices set from the program run nothing.
    auto onChoice = [this](QComboBox* box, void (Tf_mirelda::*handler)()) {
        connect(box, &QComboBox::activated, this,
                [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    onChoice(colorbox_eixos, &Tf_mirelda::colorbox_eixosChange);
    onChoice(colorbox_pontos, &Tf_mirelda::colorbox_pontosChange);
    onChoice(combobox_esc_x, &Tf_mirelda::combobox_esc_xChange);
    onChoice(combobox_cy0, &Tf_mirelda::combobox_cy0Change);
    onChoice(combobox_esc_y, &Tf_mirelda::combobox_esc_yChange);
    onChoice(combobox_cx0, &Tf_mirelda::combobox_cx0Change);
    onChoice(cbColorRange, &Tf_mirelda::cbColorRangeChange);

    // The width and size boxes answer every edit of their text.
    connect(combobox_esp_eixos, &QComboBox::editTextChanged, this,
            [this] { Guarded([&] { combobox_esp_eixosChange(); }); });
    connect(combobox_tam_pontos, &QComboBox::editTextChanged, this,
            [this] { Guarded([&] { combobox_tam_pontosChange(); }); });

    // Unlike activated above, currentChanged is also emitted when the program changes the page,
    // which is why ShowPage blocks it.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { Guarded([&] { PageControl1Change(); }); });

    connect(i_paint, &TLayer::MouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                Guarded([&] { i_paintMouseDown(b, m, x, y); });
            });
    connect(i_paint, &TLayer::MouseMove, this, [this](Qt::KeyboardModifiers m, int x, int y) {
        Guarded([&] { i_paintMouseMove(m, x, y); });
    });
    connect(i_paint, &TLayer::MouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                Guarded([&] { i_paintMouseUp(b, m, x, y); });
            });
    connect(i_paint, &TLayer::MouseEnter, this, [this] { Guarded([&] { i_paintMouseEnter(); }); });

    // The window sees every key before the focused control, and the mouse
    // releases on the radio buttons, which act on the release only (not on a
    // keyboard choice).
    qApp->installEventFilter(this);

    // The usual desktop way out, besides the close box.
    auto* quit = new QShortcut(QKeySequence::Quit, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void Tf_mirelda::FormCreate() {
    setWindowTitle("Mirelda 2.2");
    // Keeps a pointer to the bar widget, so BuildAutomaticPointsPage must have run before.
    ColorRange = std::make_unique<TColorRange>(0x00640007, 0x00FFB0B8, imgColorRange);
    PtsPixel.Clear();
    PtsValue.Clear();

    // 95 % x 90 % of the screen, halves to even, centred; the window keeps
    // that size, so the picture layers never change size either.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenArea = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // On a 1920 x 1080 screen this gives 1824 x 972, and the move below leaves 48 pixels at each
    // side and 54 above and below.
    const int width = RoundToInt32(screenArea.width() * 0.95L);
    const int height = RoundToInt32(screenArea.height() * 0.9L);
    setFixedSize(width, height);
    // The screen's own x and y are added because the primary screen need not start at (0, 0) when
    // there are several.
    move(screenArea.x() + (screenArea.width() - width) / 2,
         screenArea.y() + (screenArea.height() - height) / 2);

    Calib.AxisX.RefAtOrigin = true;
    Calib.AxisY.RefAtOrigin = true;
    for (int i = 0; i < 3; ++i)
        SetPanelText(i, QString());
    // ckcNone is the state before the first picture: b_abrirClick leaves it for ckcEixoX1, and
    // DamagedPictureQuestion takes it to mean that there is no work to lose.
    DefState(ckcNone);

    // Read here because the boxes got their starting values before the handlers were connected.
    // From now on the change handlers keep these members in step with the controls.
    ClrAxes = ColorOf(colorbox_eixos);
    WidthAxes = PenSizeOf(combobox_esp_eixos);
    WidthPts = PenSizeOf(combobox_tam_pontos);
    SizePts = WidthPts;
    ClrPts = ColorOf(colorbox_pontos);

    Dragging = false;
    rb_inserir->setChecked(true);
    SelRect = TRect{};
    SetPanelText(1, "Abra a imagem que contém o gráfico a ser discretizado");
}

// ---- start-up and appearance ---------------------------------------------------

void Tf_mirelda::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window can get several show events, for instance after being hidden. FormShow clears the
    // layers, so a second run would wipe the drawing. The flag is set first, so a failed FormShow
    // is not repeated either.
    if (!shownOnce_) {
        shownOnce_ = true;
        Guarded([&] { FormShow(); });
    }
}

void Tf_mirelda::FormShow() {
    // The layers fill the picture panel less its bevel and a 3-pixel margin.
    if (QLayout* layout = centralWidget()->layout())
        layout->activate();
    // The layout is activated just above because Panel2 may otherwise still have its default size.
    // contentsRect leaves out the bevel, and the adjustment takes 3 more pixels from each side.
    const QRect area = Panel2->contentsRect().adjusted(3, 3, -3, -3);
    for (TLayer* layer : {i_grafico, i_back, i_paint})
        layer->setGeometry(area);
    // Each lower() sends its layer to the very bottom, so the order counts: from the bottom up the
    // result is i_grafico, i_back, i_paint. With these two calls swapped, the picture would lie
    // above i_back.
    i_back->lower();
    i_grafico->lower();
    i_paint->raise();

    ClearImage(*i_grafico, 0x00FFFFFF);
    ClearImage(*i_paint, kEmptyColor);
    ClearImage(*i_back, kEmptyColor);
    ShowPage(0);

    // Until a picture is opened the area is white with a black diagonal cross.
    const int W = i_back->Bitmap().width();
    const int H = i_back->Bitmap().height();
    // The cross goes on i_back and not on the picture layer, so the ClearImage of i_back in
    // b_abrirClick removes it when a picture is opened.
    DrawLine({1, 1}, {W - 2, H - 2}, *i_back, 0x00000000, 1);
    DrawLine({1, H - 2}, {W - 2, 1}, *i_back, 0x00000000, 1);

    ColorRange->DrawClrBar();
    {
        // Clearing and filling the list changes the current index several times; the blocker keeps
        // those passing values from any listener.
        const QSignalBlocker quiet(cbColorRange);
        cbColorRange->clear();
        for (const TColorPreset& preset : ColorPresets)
            cbColorRange->addItem(QString::fromUtf8(preset.Name.data(), preset.Name.size()));
        cbColorRange->setCurrentIndex(1);
    }
    // Called by hand, since setting the index from the program does not emit activated, the signal
    // this handler is connected to.
    cbColorRangeChange();
}

// Nothing of the work is replaced until the last refusal is past: a cancelled dialog, a failed
// load and a declined damaged picture all leave before the points and axes are touched. Steps that
// can refuse belong above that point.
void Tf_mirelda::b_abrirClick() {
    const QString path = dialogs_.OpenPictureFile(this);
    if (path.isEmpty())
        return;
    TLoadedPicture loaded;
    try {
        // Loaded at the size of the layer's present bitmap, so picture and overlay share one set
        // of pixel coordinates. FormShow must have sized the layers before.
        loaded = LoadPictureStretched(path, i_grafico->Bitmap().size());
    } catch (...) {
        // A refused picture changes nothing of the work; the transient
        // drawings go as at every opening.
        ClearImage(*i_back, kEmptyColor);
        // Passes the same exception on to RunHandler, through the Guarded call that started this
        // handler.
        throw;
    }
    // A picture the decoder could not read whole replaces the work only when
    // the user says so.
    if (!loaded.Damage.isEmpty() &&
        !dialogs_.AskYesNo(this, DamagedPictureQuestion(path, loaded.Damage)))
        return;
    ClearImage(*i_back, kEmptyColor);

    // The picture is moved out of loaded, so loaded.Picture must not be read after this line.
    i_grafico->Bitmap() = std::move(loaded.Picture);
    i_grafico->Changed();

    SetPanelText(2, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    SetPanelText(0, QString());
    ClearImage(*i_paint, kEmptyColor);
    // The points are about to be dropped, so there is nothing to tabulate until new ones are
    // marked.
    b_gerar_tabela->setEnabled(false);
    PtsPixel.Clear();
    Calib.AxisX.RefAtOrigin = true;
    Calib.AxisY.RefAtOrigin = true;
    // ShowPage does not run PageControl1Change, so the click state is set only by the DefState
    // below, after the old points and axis settings are gone.
    ShowPage(0);
    DefState(ckcEixoX1);
    b_redefinir_eixos->setEnabled(true);
}

QString Tf_mirelda::DamagedPictureQuestion(const QString& path, const QString& damage) const {
    // The two-argument arg() fills both places in one pass, so a file name that itself contains
    // "%2" is not mistaken for the place of the damage text.
    QString question = QStringLiteral("A imagem \"%1\" está danificada ou incompleta: %2. "
                                      "Abri-la assim mesmo?")
                           .arg(ShownFileName(path), damage);
    // The warning about lost work is added only once a picture has been opened, when there are
    // axes or points to lose.
    if (ClickCond != ckcNone)
        question += QStringLiteral(" A definição dos eixos recomeça e os pontos marcados serão "
                                   "descartados.");
    return question;
}

void Tf_mirelda::colorbox_eixosChange() {
    ClrAxes = ColorOf(colorbox_eixos);
    RedrawOverlay(*i_paint);
}

void Tf_mirelda::combobox_esp_eixosChange() {
    // Runs at every keystroke: typing 12 into an emptied box sets the width to 1 and then to 12,
    // with a redraw each time. If PenSizeOf throws, the old width stays and nothing is redrawn.
    WidthAxes = PenSizeOf(combobox_esp_eixos);
    RedrawOverlay(*i_paint);
}

void Tf_mirelda::colorbox_pontosChange() {
    ClrPts = ColorOf(colorbox_pontos);
    RedrawOverlay(*i_paint);
}

void Tf_mirelda::combobox_tam_pontosChange() {
    // One box feeds both the size of the markers and the width of their lines; FormCreate starts
    // the two equal in the same way.
    SizePts = PenSizeOf(combobox_tam_pontos);
    WidthPts = SizePts;
    RedrawOverlay(*i_paint);
}

void Tf_mirelda::PageControl1Change() {
    // Leaving the automatic page ends ckcPtsClr and goes back to ckcPontos. Any other state is
    // kept, so an axis definition under way survives a look at another tab.
    if (PageControl1->currentIndex() != 2 && ClickCond == ckcPtsClr)
        DefState(ckcPontos);
}

// ---- shared pieces ---------------------------------------------------------------

QString Tf_mirelda::PanelText(int i) const {
    return StatusPanel[i]->text();
}

void Tf_mirelda::SetPanelText(int i, const QString& text) {
    StatusPanel[i]->setText(text);
}

// Read from the controls at the moment of the call, so a conversion uses what the boxes show now.
// The positions follow the lists made in BuildAxisPage: index 1 is logarithmic, index 0 is yes.
TCalibChoices Tf_mirelda::Choices() const {
    auto scaleOf = [](const QComboBox* box) {
        return box->currentIndex() == 1 ? TScaleKind::Logarithmic : TScaleKind::Linear;
    };
    return TCalibChoices{scaleOf(combobox_esc_x), combobox_cy0->currentIndex() == 0,
                         scaleOf(combobox_esc_y), combobox_cx0->currentIndex() == 0};
}

void Tf_mirelda::ShowPage(int index) {
    // Keeps PageControl1Change from running, so a caller that also wants another click state must
    // set it itself, as b_abrirClick does.
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentIndex(index);
}

void Tf_mirelda::RedrawOverlay(TLayer& layer) {
    // The scene is filled afresh for each drawing and holds pointers to the window's axes and
    // points, not copies, so it must not outlive this call. The leading :: below picks the free
    // function, which this method's name would otherwise hide.
    TOverlayScene scene;
    scene.ClickCond = ClickCond;
    scene.AxisX = &Calib.AxisX;
    scene.AxisY = &Calib.AxisY;
    scene.Points = &PtsPixel;
    scene.ClrAxes = ClrAxes;
    scene.WidthAxes = WidthAxes;
    scene.ClrPts = ClrPts;
    scene.WidthPts = WidthPts;
    scene.SizePts = SizePts;
    ::RedrawOverlay(layer, scene);
}

// Installed on the application, so it sees the events of other windows too; each branch must first
// make sure that the event concerns this window.
bool Tf_mirelda::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The handler runs before the button itself gets the release, so the button's checked
        // state may still be the old one.
        if (watched == rb_apagar)
            Guarded([&] { rb_apagarMouseUp(); });
        else if (watched == rb_inserir)
            Guarded([&] { rb_inserirMouseUp(); });
    } else if (event->type() == QEvent::KeyPress) {
        // Qt also offers a key press to the native window object, which is no QWidget; the cast
        // gives null there and the event passes by. The test of window() leaves keys typed in
        // dialogs alone.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            // Stays false unless FormKeyDown returns true, so a key whose handling fails still
            // goes on to the focused control.
            bool used = false;
            Guarded([&] { used = FormKeyDown(static_cast<QKeyEvent*>(event)->key()); });
            // Returning true ends the event here, and the focused control does not see the key.
            if (used)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- result table ----------------------------------------------------------------

void Tf_mirelda::b_gerar_tabelaClick() {
    // Converted again at each click, so a scale or crossing changed since the last table counts.
    // If the conversion throws, ShowModal is not reached and no table appears.
    Calib.ConvertPoints(PtsPixel, PtsValue, Choices());
    f_tabela->ShowModal(PtsValue);
}
