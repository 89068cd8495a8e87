// The manual points page: its controls and handlers.
#include "app/manual_points_page.h"

#include "app/control_makers.h"
#include "ui/error_report.h"
#include "work/work_document.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Lets the user set the colour and size of the point markers and choose between inserting and
// erasing, writing each choice straight to the work document. A change of colour or size sets the
// document first and then emits AppearanceChanged, so whoever redraws reads the new value. The
// radio buttons have two paths: the toggled signal keeps the erase flag in step, while a mouse
// release, caught by the event filter, runs the document's click step. ShowSettings goes the other
// way, from document to controls.
TManualPointsPage::TManualPointsPage(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), doc_(doc), dialogs_(dialogs) {
    setObjectName("tabsheetManualPts");
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);

    auto* pontos = new QGroupBox(tr("Pontos"), this);
    pontos->setObjectName("groupbox_pontos");
    auto* form = new QFormLayout(pontos);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    colorbox_pontos = NewColorBox("colorbox_pontos", 0x00008000, pontos);
    combobox_tam_pontos = NewEditableList("combobox_tam_pontos", {"1", "2", "3", "4"}, "2", pontos);
    form->addRow(tr("Cor:"), colorbox_pontos);
    form->addRow(tr("Tamamaho:"), combobox_tam_pontos);
    rb_inserir = new QRadioButton(tr("Inserir"), pontos);
    rb_inserir->setObjectName("rb_inserir");
    rb_apagar = new QRadioButton(tr("Apagar"), pontos);
    rb_apagar->setObjectName("rb_apagar");
    form->addRow(rb_inserir);
    form->addRow(rb_apagar);
    page->addWidget(pontos);
    page->addStretch(1);

    connect(colorbox_pontos, &QComboBox::activated, this,
            [this] { RunHandler(dialogs_, this, [&] { colorbox_pontosChange(); }); });
    // The size box answers every edit of its text.
    connect(combobox_tam_pontos, &QComboBox::editTextChanged, this,
            [this] { RunHandler(dialogs_, this, [&] { combobox_tam_pontosChange(); }); });
    // A click inserts nothing while "Apagar" is checked, however it got checked.
    connect(rb_apagar, &QRadioButton::toggled, this,
            [this](bool checked) { doc_.SetEraseChosen(checked); });
    // The radio buttons act on a mouse release only, not on a keyboard choice.
    rb_apagar->installEventFilter(this);
    rb_inserir->installEventFilter(this);
}

// The boxes get their first values before their signals are connected, so the document learns of
// them only through this call.
void TManualPointsPage::ReadInitialSettings() {
    doc_.SetPointsSize(PenSizeOf(combobox_tam_pontos));
    doc_.SetPointsColour(ColorOf(colorbox_pontos));
}

// If "Apagar" was checked, the exclusive buttons uncheck it and its toggled signal clears the
// document's erase flag. InsertClicked does not run, since no mouse is released.
void TManualPointsPage::ChooseInsert() {
    rb_inserir->setChecked(true);
}

bool TManualPointsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == rb_apagar)
            RunHandler(dialogs_, this, [&] { rb_apagarMouseUp(); });
        else if (watched == rb_inserir)
            RunHandler(dialogs_, this, [&] { rb_inserirMouseUp(); });
    }
    // The filter runs before the button handles the release, so EraseClicked comes before
    // SetEraseChosen(true). Passing the event on lets the button still check itself.
    return QWidget::eventFilter(watched, event);
}

void TManualPointsPage::ShowSettings() {
    ShowCurveColourQuietly(colorbox_pontos, doc_.ClrPts());
    // editTextChanged also fires when code changes the text, so an ordinary update here would
    // write back to the document and ask for a redraw.
    ShowSizeQuietly(combobox_tam_pontos, doc_.SizePts());
    QRadioButton* chosen = doc_.EraseChosen() ? rb_apagar : rb_inserir;
    const QSignalBlocker quiet(chosen);
    chosen->setChecked(true);
}

void TManualPointsPage::colorbox_pontosChange() {
    doc_.SetPointsColour(ColorOf(colorbox_pontos));
    emit AppearanceChanged();
}

void TManualPointsPage::combobox_tam_pontosChange() {
    doc_.SetPointsSize(PenSizeOf(combobox_tam_pontos));
    emit AppearanceChanged();
}

void TManualPointsPage::rb_apagarMouseUp() {
    doc_.EraseClicked();
}

void TManualPointsPage::rb_inserirMouseUp() {
    doc_.InsertClicked();
}

// The cast relies on the constructor having installed a QVBoxLayout. Further controls stack
// downwards in call order.
void TManualPointsPage::AddAtFoot(QWidget* control) {
    // The page's controls stand at its top above a stretch; what comes
    // after the stretch sits at the bottom.
    static_cast<QVBoxLayout*>(layout())->addWidget(control);
}
