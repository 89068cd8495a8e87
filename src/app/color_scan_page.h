// The colour scan page: the colour range, its presets, the spacings, the scan button.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TBarWidget;
class TDialogs;
class TWorkDocument;

class TColorScanPage : public QWidget {
    Q_OBJECT
public:
    TColorScanPage(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent = nullptr);

    // Lists the presets and chooses "Azul", as when the window is first shown.
    void FillPresets();
    // Paints the gradient bar of the document's colour range.
    void ShowColorRange();
    // The document's spacings and scan options in their controls.
    void ShowScanSettings();
    // Everything the document holds of this page: the preset its range is
    // (or "Custom"), the bar, the spacings and the scan options.
    void ShowSettings();

    // A control of the window's at the page's foot, below the page's own
    // controls, which keep their places.
    void AddAtFoot(QWidget* control);

private:
    void btnAddPtsColorClick();
    void btnColorAClick();
    void btnColorBClick();
    void cbColorRangeChange();
    // The box of the options beyond whole pixels, under the scan's box.
    void BuildFinePositionBox();
    void chkCentroLinhaClick();
    void chkMarcadoresClick();

    TWorkDocument& doc_;
    TDialogs& dialogs_;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* cbColorRange = nullptr;
    QLabel* lblColorRange = nullptr;
    QPushButton* btnColorA = nullptr;
    TBarWidget* imgColorRange = nullptr;
    QPushButton* btnColorB = nullptr;
    QLineEdit* edPtsClrDX = nullptr;
    QLineEdit* edPtsClrDY = nullptr;
    QPushButton* btnAddPtsColor = nullptr;
    QGroupBox* gboxPosicaoFina = nullptr;
    QCheckBox* chkCentroLinha = nullptr;
    QCheckBox* chkMarcadores = nullptr;
    QSpinBox* spinMarcadorMin = nullptr;
};
