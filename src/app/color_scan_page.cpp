// The colour scan page: its controls and handlers.
#include "app/color_scan_page.h"

#include "app/bar_widget.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/language.h"
#include "work/work_document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

// Lets the user set up a search for points by colour: the colour range, the spacing between points
// and the way each point is placed. The page holds no settings of its own; edits go straight to
// the work document, and the Show methods read them back. Its handlers run through RunHandler,
// while spacing and marker size are stored directly as they change. After construction,
// FillPresets must run to fill the preset list and choose the starting range. The document and
// dialogs are held by reference and must outlive the page.
TColorScanPage::TColorScanPage(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), doc_(doc), dialogs_(dialogs) {
    setObjectName("tabsheetAutomaticPts");
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);

    GroupBox1 = new QGroupBox(tr("Busca por cor"), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFixedSize(121, 209);
    // Coordinates are relative to the widget's parent, here the group box, so the fixed size of
    // that box bounds them all.
    auto place = [](QWidget* w, const char* name, int x, int y, int width, int height) {
        w->setObjectName(name);
        w->setGeometry(x, y, width, height);
    };
    cbColorRange = new QComboBox(GroupBox1);
    place(cbColorRange, "cbColorRange", 5, 23, 113, 21);
    lblColorRange = new QLabel(tr("Faixa de cores"), GroupBox1);
    lblColorRange->setObjectName("lblColorRange");
    lblColorRange->move(24, 69);
    btnColorA = new QPushButton(tr("A"), GroupBox1);
    place(btnColorA, "btnColorA", 4, 88, 21, 25);
    imgColorRange = new TBarWidget(73, 25, GroupBox1);
    // The bar overlaps each button by one pixel, so the borders meet: button A covers x 4 to 24,
    // the bar 24 to 96, button B 96 to 116.
    place(imgColorRange, "imgColorRange", 24, 88, 73, 25);
    btnColorB = new QPushButton(tr("B"), GroupBox1);
    place(btnColorB, "btnColorB", 96, 88, 21, 25);

    // The spacing boxes take digits only, like the rest of the program's
    // whole-number fields; an empty box is still possible and is refused when read.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), GroupBox1);
    // Builds one spacing box, with the axis deciding both which text it starts from and which one
    // its edits change. The start text is given before the connection is made, so filling the box
    // writes nothing back. Later edits are stored as typed, an empty text included.
    auto addSpacing = [&](QLineEdit*& edit, const char* name, const QString& label, int x,
                          const QString& hint, TAxisKind axis) {
        const std::string& spacing = axis == TAxisKind::X ? doc_.SpacingX() : doc_.SpacingY();
        edit = new QLineEdit(QString::fromStdString(spacing), GroupBox1);
        place(edit, name, x, 133, 25, 21);
        edit->setValidator(digits);
        edit->setToolTip(hint);
        auto* caption = new QLabel(label, GroupBox1);
        caption->setBuddy(edit);
        caption->adjustSize();
        // Sets the caption to end 3 pixels left of the box, which needs the width adjustSize has
        // just worked out: a caption 14 wide beside the box at 24 starts at 7.
        caption->move(x - caption->width() - 3, 136);
        connect(edit, &QLineEdit::textChanged, this,
                [this, axis](const QString& text) { doc_.SetSpacing(axis, text.toStdString()); });
    };
    addSpacing(edPtsClrDX, "edPtsClrDX", tr("dX"), 24, tr("Espaçamento horizontal entre pontos"),
               TAxisKind::X);
    addSpacing(edPtsClrDY, "edPtsClrDY", tr("dY"), 82, tr("Espaçamento vertical entre pontos"),
               TAxisKind::Y);
    btnAddPtsColor = new QPushButton(tr("Busca em retângulo"), GroupBox1);
    place(btnAddPtsColor, "btnAddPtsColor", 2, 168, 116, 33);

    page->addWidget(GroupBox1);
    // Has to come after both addSpacing calls, because it ends up in ShowScanSettings, which
    // writes to the two spacing boxes; before them those pointers are still null. It also creates
    // the group that the next line adds.
    BuildFinePositionBox();
    page->addWidget(gboxPosicaoFina);
    page->addStretch(1);

    auto onClick = [this](QPushButton* button, void (TColorScanPage::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { RunHandler(dialogs_, this, [&] { (this->*handler)(); }); });
    };
    onClick(btnAddPtsColor, &TColorScanPage::btnAddPtsColorClick);
    onClick(btnColorA, &TColorScanPage::btnColorAClick);
    onClick(btnColorB, &TColorScanPage::btnColorBClick);
    // A choice made by the user; choices set from the program run nothing.
    connect(cbColorRange, &QComboBox::activated, this,
            [this] { RunHandler(dialogs_, this, [&] { cbColorRangeChange(); }); });
}

// Creates the placement options, fills them from the document and only then connects them, so that
// setting up the controls changes nothing in the document.
void TColorScanPage::BuildFinePositionBox() {
    gboxPosicaoFina = new QGroupBox(tr("Posição fina"), this);
    gboxPosicaoFina->setObjectName("gboxPosicaoFina");
    gboxPosicaoFina->setFixedSize(121, 92);
    auto* box = new QVBoxLayout(gboxPosicaoFina);
    box->setContentsMargins(5, 4, 4, 4);
    box->setSpacing(2);
    chkCentroLinha = new QCheckBox(tr("Centro da linha"), gboxPosicaoFina);
    chkCentroLinha->setObjectName("chkCentroLinha");
    chkCentroLinha->setToolTip(
        tr("Cada ponto encontrado vai para o centro da linha, entre pixels; manchas que não "
           "fazem parte de uma linha são descartadas"));
    chkMarcadores = new QCheckBox(tr("Marcadores"), gboxPosicaoFina);
    chkMarcadores->setObjectName("chkMarcadores");
    chkMarcadores->setToolTip(tr("Um ponto no centro de cada marcador preenchido"));
    auto* sizeRow = new QHBoxLayout;
    auto* sizeCaption = new QLabel(tr("Mín. (px)"), gboxPosicaoFina);
    spinMarcadorMin = new QSpinBox(gboxPosicaoFina);
    spinMarcadorMin->setObjectName("spinMarcadorMin");
    // Raising the minimum to 1 moves the box from its initial 0 and emits valueChanged; the
    // connection is made further down, so this does not reach the document.
    spinMarcadorMin->setRange(1, 100000);
    spinMarcadorMin->setToolTip(tr("Manchas com menos pixels que isto não são marcadores"));
    sizeCaption->setBuddy(spinMarcadorMin);
    sizeRow->addWidget(sizeCaption);
    sizeRow->addWidget(spinMarcadorMin, 1);
    box->addWidget(chkCentroLinha);
    box->addWidget(chkMarcadores);
    // The row was made without a parent; adding it here hands it to the box's layout, which then
    // owns it.
    box->addLayout(sizeRow);
    ShowScanSettings();

    // The two are alternatives: a marker's centre is no line's centre.
    connect(chkCentroLinha, &QCheckBox::clicked, this,
            [this] { RunHandler(dialogs_, this, [&] { chkCentroLinhaClick(); }); });
    connect(chkMarcadores, &QCheckBox::clicked, this,
            [this] { RunHandler(dialogs_, this, [&] { chkMarcadoresClick(); }); });
    // Unlike clicked on the tick boxes, valueChanged also fires when the program sets the value,
    // which is why ShowScanSettings must block this control.
    connect(spinMarcadorMin, &QSpinBox::valueChanged, this,
            [this](int value) { doc_.SetMinMarkerPixels(value); });
}

// Copies the document's scan settings to the controls. The blockers keep the spacing and size
// boxes from sending each value back as if the user had entered it.
void TColorScanPage::ShowScanSettings() {
    const QSignalBlocker quietLine(chkCentroLinha);
    const QSignalBlocker quietMarkers(chkMarcadores);
    const QSignalBlocker quietSize(spinMarcadorMin);
    const QSignalBlocker quietDX(edPtsClrDX);
    const QSignalBlocker quietDY(edPtsClrDY);
    edPtsClrDX->setText(QString::fromStdString(doc_.SpacingX()));
    edPtsClrDY->setText(QString::fromStdString(doc_.SpacingY()));
    chkCentroLinha->setChecked(doc_.ScanOptions().LineCentres);
    chkMarcadores->setChecked(doc_.ScanOptions().Markers);
    spinMarcadorMin->setValue(doc_.ScanOptions().MinMarkerPixels);
    // The minimum size matters only to the marker search, so it can be edited only while that is
    // on; its value stays visible either way.
    spinMarcadorMin->setEnabled(doc_.ScanOptions().Markers);
}

// Finds which preset, if any, matches the document's range, then redraws the bar and the scan
// settings. It selects the entry without applying it, so the document's colours stay as they are.
void TColorScanPage::ShowSettings() {
    int preset = 0; // "Custom" unless the range is one of the presets
    // Starts at 1 because entry 0 stands for "Custom" and its colours are not compared. Both
    // limits must match in the same order: a preset's colours with A and B swapped do not match
    // that preset. Should two presets be equal, the later one is shown.
    for (std::size_t i = 1; i < ColorPresets.size(); ++i)
        if (ColorPresets[i].ColorA == doc_.ColorRange().ColorA() &&
            ColorPresets[i].ColorB == doc_.ColorRange().ColorB())
            preset = static_cast<int>(i);
    {
        const QSignalBlocker quiet(cbColorRange);
        cbColorRange->setCurrentIndex(preset);
    }
    ShowColorRange();
    ShowScanSettings();
}

// Stores the new state, then reads all the options back instead of changing the other box here.
// The document decides how the two options affect each other, and the page shows the outcome.
void TColorScanPage::chkCentroLinhaClick() {
    doc_.SetLineCentres(chkCentroLinha->isChecked());
    ShowScanSettings();
}

// Reading back also switches the minimum size box on or off to suit the new state.
void TColorScanPage::chkMarcadoresClick() {
    doc_.SetMarkers(chkMarcadores->isChecked());
    ShowScanSettings();
}

// Rebuilds the list and applies its first real preset, so it replaces the document's current
// colour range. To show a range already held by the document, call ShowSettings after this, not
// before.
void TColorScanPage::FillPresets() {
    ShowColorRange();
    {
        const QSignalBlocker quiet(cbColorRange);
        cbColorRange->clear();
        for (const TColorPreset& preset : ColorPresets)
            cbColorRange->addItem(Translated(preset.Text()));
        // Entry 0 is "Custom", which brings no colours of its own, so the start is entry 1.
        // Selecting from the program does not emit activated; the handler is therefore called by
        // hand below.
        cbColorRange->setCurrentIndex(1);
    }
    cbColorRangeChange();
}

// Has the range paint itself on the bar widget, which serves as its canvas. The bar does not
// follow the document by itself, so each handler that changes a limit calls this afterwards.
void TColorScanPage::ShowColorRange() {
    doc_.ColorRange().DrawClrBar(*imgColorRange);
}

// Takes no settings along: colours, spacing and options are already in the document, stored when
// they were edited.
void TColorScanPage::btnAddPtsColorClick() {
    doc_.ScanClicked();
}

void TColorScanPage::btnColorAClick() {
    // Cancelling leaves the range and the bar as they were.
    if (const std::optional<TColor> chosen =
            dialogs_.ChooseColor(this, doc_.ColorRange().ColorA())) {
        // The document must have the new limit before the bar is drawn, since the drawing reads
        // the range from there.
        doc_.SetColorA(*chosen);
        ShowColorRange();
    }
}

void TColorScanPage::btnColorBClick() {
    if (const std::optional<TColor> chosen =
            dialogs_.ChooseColor(this, doc_.ColorRange().ColorB())) {
        doc_.SetColorB(*chosen);
        ShowColorRange();
    }
}

// Hands over only the list position, so the list must keep the order of ColorPresets, as
// FillPresets builds it. The bar is redrawn for "Custom" too, which then shows the colours kept.
void TColorScanPage::cbColorRangeChange() {
    // "Custom" (index 0) keeps the colours last chosen, by a preset or by the
    // colour dialogs.
    doc_.PresetChosen(cbColorRange->currentIndex());
    ShowColorRange();
}

// The cast relies on the constructor having installed a QVBoxLayout; a different layout there
// would make it invalid. Adding the control makes it a child of the page, and further calls place
// theirs below the earlier ones.
void TColorScanPage::AddAtFoot(QWidget* control) {
    // The page's controls stand at its top above a stretch; what comes
    // after the stretch sits at the bottom.
    static_cast<QVBoxLayout*>(layout())->addWidget(control);
}
