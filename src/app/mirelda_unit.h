#pragma once

#include "calib/axis_calib.h"
#include "calib/point.h"
#include "calib/point_list.h"
#include "colorscan/color_range.h"
#include "colorscan/constants.h"
#include "work/click_condition.h"

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TBarWidget;
class TDialogs;
class TLayer;
class Tf_tabela;

// The main window: side panel with buttons, option pages and "Mensagens";
// the picture area of three stacked layers; the status bar. It holds the
// state of the work on a picture; the handlers keep the names of the events
// they answer.
class Tf_mirelda : public QMainWindow {
    Q_OBJECT
public:
    explicit Tf_mirelda(TDialogs& dialogs, QWidget* parent = nullptr);
    ~Tf_mirelda() override;

    // ---- the work on a picture ----
    TCalibration Calib; // AxisX, AxisY, DecX, DecY
    TClickCondition ClickCond = ckcNone;
    TPointList PtsPixel; // picked points in layer pixels, in picking order
    TPointList PtsValue; // their axis values, handed to the table
    TColor ClrAxes = 0x000000FF;
    TColor ClrPts = 0x00008000;
    std::uint8_t WidthAxes = 2;
    std::uint8_t WidthPts = 2;
    std::uint8_t SizePts = 2;
    bool Dragging = false;
    TRect SelRect;
    std::unique_ptr<TColorRange> ColorRange;
    TPoint MouseCoor;

    // ---- controls, named after their role ----
    QWidget* Panel1 = nullptr;
    QPushButton* b_abrir = nullptr;
    QPushButton* b_gerar_tabela = nullptr;
    QPushButton* b_redefinir_eixos = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tabsheetAxis = nullptr;
    QWidget* tabsheetManualPts = nullptr;
    QWidget* tabsheetAutomaticPts = nullptr;
    QCheckBox* checkbox_mensagens = nullptr;
    QComboBox* colorbox_eixos = nullptr;
    QComboBox* combobox_esp_eixos = nullptr;
    QComboBox* combobox_esc_x = nullptr;
    QComboBox* combobox_cy0 = nullptr;
    QComboBox* combobox_esc_y = nullptr;
    QComboBox* combobox_cx0 = nullptr;
    QComboBox* colorbox_pontos = nullptr;
    QComboBox* combobox_tam_pontos = nullptr;
    QRadioButton* rb_inserir = nullptr;
    QRadioButton* rb_apagar = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* cbColorRange = nullptr;
    QLabel* lblColorRange = nullptr;
    QPushButton* btnColorA = nullptr;
    TBarWidget* imgColorRange = nullptr;
    QPushButton* btnColorB = nullptr;
    QLineEdit* edPtsClrDX = nullptr;
    QLineEdit* edPtsClrDY = nullptr;
    QPushButton* btnAddPtsColor = nullptr;
    QFrame* Panel2 = nullptr;
    TLayer* i_grafico = nullptr;
    TLayer* i_back = nullptr;
    TLayer* i_paint = nullptr;
    QLabel* StatusPanel[3] = {nullptr, nullptr, nullptr};
    Tf_tabela* f_tabela = nullptr;

    QString PanelText(int i) const;
    void SetPanelText(int i, const QString& text);

    // The four calibration selectors as they stand now.
    TCalibChoices Choices() const;

    // Brings an option page to the front from the program; unlike a page the
    // user chooses, this does not run PageControl1Change.
    void ShowPage(int index);

    // The decimal separator the user reads and types, read once.
    const std::string& DecimalSeparator() const { return decimalSeparator_; }

    // ---- start-up and appearance ----
    void FormShow();
    void b_abrirClick();
    void colorbox_eixosChange();
    void combobox_esp_eixosChange();
    void colorbox_pontosChange();
    void combobox_tam_pontosChange();
    void PageControl1Change();

    // ---- click conditions and calibration dialogue ----
    void DefState(TClickCondition clk);
    void b_redefinir_eixosClick();
    void combobox_cy0Change();
    void combobox_cx0Change();
    void combobox_esc_xChange();
    void combobox_esc_yChange();
    // Esc in ckcEixoX2 or ckcEixoY2; true when the key was used.
    bool FormKeyDown(int key);

    // ---- the picture's mouse ----
    void i_paintMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void i_paintMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void i_paintMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void i_paintMouseEnter();
    void rb_apagarMouseUp();
    void rb_inserirMouseUp();

    // ---- colour scan ----
    void btnAddPtsColorClick();
    void btnColorAClick();
    void btnColorBClick();
    void cbColorRangeChange();

    // ---- result table ----
    void b_gerar_tabelaClick();

    // Draws the lasting overlay anew from the state above.
    void RedrawOverlay(TLayer& layer);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSidePanel();
    void BuildAxisPage();
    void BuildManualPointsPage();
    void BuildAutomaticPointsPage();
    void BuildPictureArea();
    void BuildStatusBar();
    void ConnectHandlers();
    void FormCreate();

    // A step of i_paintMouseDown in a calibration condition.
    void CalibrationClick(TPoint P);
    // A scale selector changed by the user (shared by both axes).
    void ScaleChanged(QComboBox* scale, QComboBox* crossing, TClickCondition askSecond);
    // Asks for the value of a clicked reference point; false when the box
    // came back empty or was cancelled.
    bool ReadRefValue(const QString& prompt, double& V);
    // The read-out of the axis values at P for status panel 0.
    QString ReadOut(TPoint P);
    // Writes the read-out at P to status panel 0, or that it failed; a failure
    // is reported once per calibration.
    void ShowReadOut(TPoint P);
    // The question asked before a damaged picture replaces the work.
    QString DamagedPictureQuestion(const QString& path, const QString& damage) const;
    // Reads a spacing box of the colour scan as a 32-bit integer.
    std::int32_t SpacingOf(const QLineEdit* box) const;

    // Runs a handler's body under the error report.
    template <class Body> void Guarded(Body&& body);

    TDialogs& dialogs_;
    std::string decimalSeparator_;
    bool shownOnce_ = false;
    // The calibration whose failing read-out was last reported.
    std::optional<TReadOutBasis> reportedReadOutFailure_;
};
