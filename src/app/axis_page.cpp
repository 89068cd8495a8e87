// The axis page: its controls and the handlers of its choices.
#include "app/axis_page.h"

#include "app/control_makers.h"
#include "ui/error_report.h"
#include "work/work_document.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Keeps the axis controls and the work document in step, in both directions. A user's choice is
// stored in the document and then either announced for redrawing or reported as a scale or
// crossing decision; the Show methods carry the document's state back to the controls with signals
// blocked, so that showing never counts as choosing. The four selectors also have a second path: a
// change of index, whoever made it, copies all four into the document. The document and dialogs
// are held by reference and must outlive the page.
constexpr int kChoiceSim = 0;
constexpr int kScaleLogarithmic = 1;

// An index other than the logarithmic one, including -1 for no selection, reads as linear.
TScaleKind ScaleOf(const QComboBox* box) {
    return box->currentIndex() == kScaleLogarithmic ? TScaleKind::Logarithmic : TScaleKind::Linear;
}

} // namespace

TAxisPage::TAxisPage(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), doc_(doc), dialogs_(dialogs) {
    setObjectName("tabsheetAxis");
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);

    auto* eixos = new QGroupBox(tr("Eixos"), this);
    eixos->setObjectName("groupbox_eixos");
    auto* eixosForm = new QFormLayout(eixos);
    eixosForm->setRowWrapPolicy(QFormLayout::WrapAllRows);
    colorbox_eixos = NewColorBox("colorbox_eixos", 0x000000FF, eixos);
    combobox_esp_eixos =
        NewEditableList("combobox_esp_eixos", {"1", "2", "3", "4", "5"}, "2", eixos);
    eixosForm->addRow(tr("Cor:"), colorbox_eixos);
    eixosForm->addRow(tr("Espessura:"), combobox_esp_eixos);
    page->addWidget(eixos);

    // The selectors are read by their index (kScaleLogarithmic, kChoiceSim),
    // never by their text, so that they read the same in any language.
    const QStringList scales{tr("Linear"), tr("Logarítmica")};
    // The order is fixed by the code that reads and writes indexes: "Sim" must stay at 0 and "Não"
    // at 1, just as "Logarítmica" must stay second in the list above.
    const QStringList yesNo{tr("Sim"), tr("Não")};
    // The two selectors are passed as references to the member pointers, so the call fills in the
    // members themselves. They must be filled before the connections below use them.
    auto addAxisGroup = [&](const char* name, const QString& caption, QComboBox*& scale,
                            const char* scaleName, QComboBox*& crossing, const char* crossingName,
                            const QString& crossingLabel) {
        auto* group = new QGroupBox(caption, this);
        group->setObjectName(name);
        group->setAlignment(Qt::AlignRight);
        auto* form = new QFormLayout(group);
        form->setRowWrapPolicy(QFormLayout::WrapAllRows);
        scale = NewList(scaleName, scales, group);
        crossing = NewList(crossingName, yesNo, group);
        form->addRow(tr("Escala:"), scale);
        // The side panel is narrow: the question wraps instead of being cut.
        auto* question = new QLabel(crossingLabel, group);
        question->setWordWrap(true);
        form->addRow(question, crossing);
        page->addWidget(group);
    };
    // The crossing names run against the group: combobox_cy0 asks about X=0 and belongs to the X
    // axis, combobox_cx0 asks about Y=0 and belongs to the Y axis.
    addAxisGroup("GroupBox_eixo_x", tr("Eixo X"), combobox_esc_x, "combobox_esc_x", combobox_cy0,
                 "combobox_cy0", tr("Cruza o eixo Y em X=0 ?"));
    addAxisGroup("groupbox_eixo_y", tr("Eixo Y"), combobox_esc_y, "combobox_esc_y", combobox_cx0,
                 "combobox_cx0", tr("Cruza o eixo X em Y=0 ?"));
    page->addStretch(1);

    // Wraps a handler so that it runs through RunHandler. The returned lambda copies the page
    // pointer and the handler pointer, because the signal arrives long after this constructor has
    // returned.
    auto guarded = [this](void (TAxisPage::*handler)()) {
        return [this, handler] { RunHandler(dialogs_, this, [&] { (this->*handler)(); }); };
    };
    // A choice made by the user; choices set from the program run nothing.
    connect(colorbox_eixos, &QComboBox::activated, this, guarded(&TAxisPage::colorbox_eixosChange));
    connect(combobox_esc_x, &QComboBox::activated, this, guarded(&TAxisPage::combobox_esc_xChange));
    connect(combobox_cy0, &QComboBox::activated, this, guarded(&TAxisPage::combobox_cy0Change));
    connect(combobox_esc_y, &QComboBox::activated, this, guarded(&TAxisPage::combobox_esc_yChange));
    connect(combobox_cx0, &QComboBox::activated, this, guarded(&TAxisPage::combobox_cx0Change));
    // The width box answers every edit of its text.
    connect(combobox_esp_eixos, &QComboBox::editTextChanged, this,
            guarded(&TAxisPage::combobox_esp_eixosChange));
    // The document reads the selectors as they stand, however they changed.
    for (QComboBox* box : {combobox_esc_x, combobox_cy0, combobox_esc_y, combobox_cx0})
        connect(box, &QComboBox::currentIndexChanged, this, &TAxisPage::ReadChoices);
}

// Takes the controls as the source and the document as the target, the reverse of ShowSettings;
// calling it after loading a document's state would overwrite that state with what the controls
// show.
void TAxisPage::ReadInitialSettings() {
    doc_.SetAxesColour(ColorOf(colorbox_eixos));
    doc_.SetAxesWidth(PenSizeOf(combobox_esp_eixos));
    ReadChoices();
}

// Copies all four at once, so a change in one box also writes the other three as they stand. Qt
// changes the index before it emits activated, so the document already holds the new choice when a
// handler below reports it.
void TAxisPage::ReadChoices() {
    doc_.SetChoices(
        TCalibChoices{ScaleOf(combobox_esc_x), combobox_cy0->currentIndex() == kChoiceSim,
                      ScaleOf(combobox_esc_y), combobox_cx0->currentIndex() == kChoiceSim});
}

// Without the blockers, setting the first box would run ReadChoices while the second still shows
// its old entry, and that old entry would replace the document's value. Disabled boxes still show
// their choice.
void TAxisPage::ShowChoices() {
    const TCalibChoices& c = doc_.Choices();
    const QSignalBlocker quietX(combobox_cy0);
    const QSignalBlocker quietY(combobox_cx0);
    combobox_cy0->setCurrentIndex(c.Cy0Sim ? 0 : 1);
    combobox_cx0->setCurrentIndex(c.Cx0Sim ? 0 : 1);
    combobox_cy0->setEnabled(doc_.CrossingUnlocked(TAxisKind::X));
    combobox_cx0->setEnabled(doc_.CrossingUnlocked(TAxisKind::Y));
}

void TAxisPage::ShowSettings() {
    ShowColorQuietly(colorbox_eixos, doc_.ClrAxes());
    ShowSizeQuietly(combobox_esp_eixos, doc_.WidthAxes());
    const auto scaleIndex = [](TScaleKind kind) { return kind == TScaleKind::Logarithmic ? 1 : 0; };
    {
        // Blocked for the same reason as in ShowChoices: setting the X scale alone would send the
        // old Y scale back to the document.
        const QSignalBlocker quietX(combobox_esc_x);
        const QSignalBlocker quietY(combobox_esc_y);
        combobox_esc_x->setCurrentIndex(scaleIndex(doc_.Choices().EscX));
        combobox_esc_y->setCurrentIndex(scaleIndex(doc_.Choices().EscY));
    }
    ShowChoices();
}

// Stores first and signals second, so that whoever redraws on the signal finds the new colour in
// the document.
void TAxisPage::colorbox_eixosChange() {
    doc_.SetAxesColour(ColorOf(colorbox_eixos));
    emit AppearanceChanged();
}

// Runs at each keystroke, so PenSizeOf also meets half-typed and empty texts, not just the listed
// widths.
void TAxisPage::combobox_esp_eixosChange() {
    doc_.SetAxesWidth(PenSizeOf(combobox_esp_eixos));
    emit AppearanceChanged();
}

// Passes only the axis, since ReadChoices has already stored the scale itself. Picking the entry
// that is already current also comes here, though no index changed.
void TAxisPage::combobox_esc_xChange() {
    doc_.ScaleChosen(TAxisKind::X);
}

void TAxisPage::combobox_cy0Change() {
    doc_.CrossingChosen(TAxisKind::X);
}

void TAxisPage::combobox_esc_yChange() {
    doc_.ScaleChosen(TAxisKind::Y);
}

void TAxisPage::combobox_cx0Change() {
    doc_.CrossingChosen(TAxisKind::Y);
}
