// The colour scan page: its controls and handlers.
#include "app/color_scan_page.h"

#include "app/bar_widget.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "work/work_document.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

TColorScanPage::TColorScanPage(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), doc_(doc), dialogs_(dialogs) {
    setObjectName("tabsheetAutomaticPts");
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);

    GroupBox1 = new QGroupBox("Busca por cor", this);
    GroupBox1->setObjectName("GroupBox1");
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
    btnColorA = new QPushButton("A", GroupBox1);
    place(btnColorA, "btnColorA", 4, 88, 21, 25);
    imgColorRange = new TBarWidget(73, 25, GroupBox1);
    place(imgColorRange, "imgColorRange", 24, 88, 73, 25);
    btnColorB = new QPushButton("B", GroupBox1);
    place(btnColorB, "btnColorB", 96, 88, 21, 25);

    // The spacing boxes take digits only, like the rest of the program's
    // whole-number fields; an empty box is still possible and is refused when read.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), GroupBox1);
    auto addSpacing = [&](QLineEdit*& edit, const char* name, const char* label, int x,
                          const char* hint, std::string& spacing) {
        edit = new QLineEdit(QString::fromStdString(spacing), GroupBox1);
        place(edit, name, x, 133, 25, 21);
        edit->setValidator(digits);
        edit->setToolTip(QString::fromUtf8(hint));
        auto* caption = new QLabel(label, GroupBox1);
        caption->setBuddy(edit);
        caption->adjustSize();
        caption->move(x - caption->width() - 3, 136);
        connect(edit, &QLineEdit::textChanged, this,
                [&spacing](const QString& text) { spacing = text.toStdString(); });
    };
    addSpacing(edPtsClrDX, "edPtsClrDX", "dX", 24, "Espaçamento horizontal entre pontos",
               doc_.SpacingX);
    addSpacing(edPtsClrDY, "edPtsClrDY", "dY", 82, "Espaçamento vertical entre pontos",
               doc_.SpacingY);
    btnAddPtsColor = new QPushButton("Busca em retângulo", GroupBox1);
    place(btnAddPtsColor, "btnAddPtsColor", 2, 168, 116, 33);

    page->addWidget(GroupBox1);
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

void TColorScanPage::FillPresets() {
    ShowColorRange();
    {
        const QSignalBlocker quiet(cbColorRange);
        cbColorRange->clear();
        for (const TColorPreset& preset : ColorPresets)
            cbColorRange->addItem(QString::fromUtf8(preset.Name.data(), preset.Name.size()));
        cbColorRange->setCurrentIndex(1);
    }
    cbColorRangeChange();
}

void TColorScanPage::ShowColorRange() {
    doc_.ColorRange.DrawClrBar(*imgColorRange);
}

void TColorScanPage::btnAddPtsColorClick() {
    doc_.ScanClicked();
}

void TColorScanPage::btnColorAClick() {
    // Cancelling leaves the range and the bar as they were.
    if (const std::optional<TColor> chosen = dialogs_.ChooseColor(this, doc_.ColorRange.ColorA())) {
        doc_.ColorRange.SetColorA(*chosen);
        ShowColorRange();
    }
}

void TColorScanPage::btnColorBClick() {
    if (const std::optional<TColor> chosen = dialogs_.ChooseColor(this, doc_.ColorRange.ColorB())) {
        doc_.ColorRange.SetColorB(*chosen);
        ShowColorRange();
    }
}

void TColorScanPage::cbColorRangeChange() {
    // "Custom" (index 0) keeps the colours last chosen, by a preset or by the
    // colour dialogs.
    doc_.PresetChosen(cbColorRange->currentIndex());
    ShowColorRange();
}
