// The click conditions and the calibration dialogue of the main window: what
// the next click on the picture means, the instruction shown for it, and the
// steps that take the user from the origin to point picking.

#include "ui/dialogs.h"
#include "app/layer.h"
#include "app/mirelda_unit.h"
#include "app/overlay_drawing.h"
#include "calib/number_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int kPageManualPts = 1;
constexpr int kChoiceSim = 0;
constexpr int kChoiceNao = 1;
constexpr int kScaleLinear = 0;

const char* const kValueBoxTitle = "Ajuste de escala";

// What status panel 1 says and the information box repeats when a condition
// begins. An empty instruction leaves the panel as it is.
struct TStateText {
    const char* Instruction;
    const char* Message;
};

TStateText StateTextOf(TClickCondition clk) {
    static const char* const kOtherX =
        "Indique outro ponto para ajuste da escala do eixo x o mais afastado possível do "
        "primeiro ponto indicado.";
    switch (clk) {
    case ckcEixoX1:
        return {"Identifique o ponto da origem (interseção X e Y)",
                "Siga as instruções descritas no inferior da tela."};
    case ckcEixoX2:
        return {"Identifique o eixo das abiscissas (x)", nullptr};
    case ckcEixoY2:
        return {"Defina o eixo das ordenadas (y)", nullptr};
    case ckcEscalaX:
        return {"Defina um ponto para ajuste de escala de x",
                "Indique um ponto para ajuste da escala do eixo x"};
    case ckcEscalaX2:
    case ckcEscalaX22:
        return {"Defina outro ponto para ajuste de escala de x", kOtherX};
    case ckcEscalaY2:
        return {"Defina outro ponto para ajuste de escala de y",
                "Indique outro ponto para ajuste da escala do eixo y o mais afastado possível do "
                "primeiro ponto indicado."};
    case ckcPontos:
        return {"Defina pontos sobre o gráfico a ser discretizado",
                "Defina pontos sobre o gráfico a ser discretizado. Dica: mantenha SHIFT "
                "pressionado para mouse mais lento."};
    case ckcApagar:
        return {"Selecione a área cujos pontos serão apagados", nullptr};
    case ckcPtsClr:
        return {"Selecione uma área para procura de pontos pela cor",
                "Selecione no gráfico uma área para procura de pontos com cor entre os limites "
                "estabelecidos"};
    case ckcNone:
    case ckcEscalaY: // the click step that enters it sets the text itself
        break;
    }
    return {nullptr, nullptr};
}

// Whether the information box repeats the instruction. The very first
// picture of the run always explains where the instructions are; otherwise
// the "Mensagens" switch decides, and returning from erasing or a colour
// scan to picking does not repeat what the user already knows.
bool ShowsMessage(TClickCondition clk, TClickCondition old, bool mensagens) {
    switch (clk) {
    case ckcEixoX1:
        return old == ckcNone;
    case ckcPontos:
        return mensagens && old != ckcApagar && old != ckcPtsClr;
    case ckcEscalaX:
    case ckcEscalaX2:
    case ckcEscalaX22:
    case ckcEscalaY2:
    case ckcPtsClr:
        return mensagens;
    default:
        return false;
    }
}

} // namespace

void Tf_mirelda::DefState(TClickCondition clk) {
    if (clk == ckcPontos || clk == ckcApagar) {
        ShowPage(kPageManualPts);
        tabsheetManualPts->setEnabled(true);
        tabsheetAutomaticPts->setEnabled(true);
    } else {
        b_gerar_tabela->setEnabled(false);
        tabsheetManualPts->setEnabled(false);
        tabsheetAutomaticPts->setEnabled(false);
    }

    const TStateText text = StateTextOf(clk);
    if (text.Instruction)
        SetPanelText(1, text.Instruction);
    if (text.Message && ShowsMessage(clk, ClickCond, checkbox_mensagens->isChecked()))
        dialogs_.Information(this, text.Message);

    ClickCond = clk;
}

bool Tf_mirelda::ReadRefValue(const QString& prompt, double& V) {
    const QString text = dialogs_.InputBox(this, kValueBoxTitle, prompt);
    if (text.isEmpty())
        return false;
    // A text that is not a number throws here, before the step stores anything.
    V = StrToFloat(text.toStdString(), DecimalSeparator());
    return true;
}

void Tf_mirelda::CalibrationClick(TPoint P) {
    TAxisCalib& AxisX = Calib.AxisX;
    TAxisCalib& AxisY = Calib.AxisY;
    const bool mensagens = checkbox_mensagens->isChecked();
    const bool cy0Nao = combobox_cy0->currentIndex() == kChoiceNao;
    // The X axis got one reference under "Sim" and the choice was turned to
    // "Não" since: its second reference is asked before the fit.
    auto secondXStillOwed = [&] { return AxisX.RefAtOrigin && cy0Nao; };
    // The last reference is in: fit, then pick points. A failing fit ends the
    // step here, so the condition stays and the next click repeats it.
    auto fitAndPick = [&] {
        Calib.CalcScales(Choices());
        DefState(ckcPontos);
    };
    // After the Y references: the owed X reference first, else the fit.
    auto yReferencesDone = [&] {
        if (secondXStillOwed())
            DefState(ckcEscalaX22);
        else
            fitAndPick();
    };
    double V = 0.0;
    // A second reference replaces the origin's stand-in value 0.
    auto takeSecondReference = [&](TAxisCalib& axis) {
        axis.RefAtOrigin = false;
        axis.RefVal2 = V;
        axis.RefPt2 = P;
    };
    // The X references are in; the first Y reference is asked for.
    auto askFirstYReference = [&](const char* instruction) {
        SetPanelText(1, instruction);
        DefState(ckcEscalaY);
        if (mensagens)
            dialogs_.Information(this, "Indique um ponto para ajuste da escala do eixo y");
    };

    // Each click makes the step of the condition it found, and only that one.
    switch (ClickCond) {
    case ckcEixoX1:
        AxisX.Origin = P;
        DefState(ckcEixoX2);
        break;

    case ckcEixoX2: {
        AxisX.AxisPt = P;
        SetPanelText(1, "Defina o eixo das ordenadas (y)");
        Calib.ProposeAxisY(i_paint->Bitmap().width());
        i_back->PenDashed = true;
        DrawLine(AxisY.Origin, AxisY.AxisPt, *i_back, ClrAxes, 1);
        i_back->PenDashed = false;
        const bool accepted =
            dialogs_.AskYesNo(this, "A linha tracejada coincide com o eixo das ordenadas (y) ?");
        DefState(accepted ? ckcEscalaX : ckcEixoY2);
        ClearImage(*i_back, kEmptyColor);
        RedrawOverlay(*i_paint);
        break;
    }

    case ckcEixoY2:
        AxisY.AxisPt = P;
        DefState(ckcEscalaX);
        ClearImage(*i_back, kEmptyColor);
        RedrawOverlay(*i_paint);
        break;

    case ckcEscalaX:
        if (!ReadRefValue("Digite o valor de X correspondente ao ponto indicado", V))
            return;
        AxisX.RefVal1 = V;
        AxisX.RefPt1 = P;
        if (cy0Nao) {
            DefState(ckcEscalaX2);
        } else {
            AxisX.RefAtOrigin = true;
            askFirstYReference("Defina um ponto para ajuste de escala de y");
        }
        break;

    case ckcEscalaX2:
        if (!ReadRefValue("Digite o valor de X correspondente ao segundo ponto indicado", V))
            return;
        takeSecondReference(AxisX);
        askFirstYReference("Defina um ponto para ajuste de escala do eixo y");
        break;

    case ckcEscalaX22:
        if (!ReadRefValue("Digite o valor de X correspondente ao segundo ponto indicado", V))
            return;
        takeSecondReference(AxisX);
        fitAndPick();
        break;

    case ckcEscalaY:
        if (!ReadRefValue("Digite o valor de Y correspondente ao ponto indicado", V))
            return;
        AxisY.RefVal1 = V;
        AxisY.RefPt1 = P;
        if (combobox_cx0->currentIndex() == kChoiceSim) {
            AxisY.RefAtOrigin = true;
            yReferencesDone();
        } else {
            AxisY.RefAtOrigin = false;
            DefState(ckcEscalaY2);
        }
        break;

    case ckcEscalaY2:
        if (!ReadRefValue("Digite o valor de Y correspondente ao segundo ponto indicado", V))
            return;
        takeSecondReference(AxisY);
        yReferencesDone();
        break;

    case ckcNone:
    case ckcPontos:
    case ckcApagar:
    case ckcPtsClr:
        // Not calibration steps: nothing here.
        break;
    }
}

void Tf_mirelda::b_redefinir_eixosClick() {
    Calib.AxisX.RefAtOrigin = true;
    Calib.AxisY.RefAtOrigin = true;
    DefState(ckcEixoX1);
    ClearImage(*i_back, kEmptyColor);
    RedrawOverlay(*i_paint);
}

bool Tf_mirelda::FormKeyDown(int key) {
    if (key != Qt::Key_Escape || (ClickCond != ckcEixoX2 && ClickCond != ckcEixoY2))
        return false;
    DefState(ckcEixoX1);
    ClearImage(*i_back, kEmptyColor);
    RedrawOverlay(*i_paint);
    return true;
}

// ---- the calibration selectors ----------------------------------------------
// They only act at once while points are picked; in every other condition the
// choice is read later by the click steps and the fit.

void Tf_mirelda::combobox_cy0Change() {
    if (ClickCond != ckcPontos)
        return;
    if (Calib.AxisX.RefAtOrigin && combobox_cy0->currentIndex() == kChoiceNao)
        DefState(ckcEscalaX22);
    else
        Calib.CalcScales(Choices());
}

void Tf_mirelda::combobox_cx0Change() {
    if (ClickCond != ckcPontos)
        return;
    if (Calib.AxisY.RefAtOrigin && combobox_cx0->currentIndex() == kChoiceNao)
        DefState(ckcEscalaY2);
    else
        Calib.CalcScales(Choices());
}

namespace {

// A logarithmic axis has no value 0 at the origin: its crossing choice is
// forced to "Não" and locked. The lock is set before any refit, so a fit that
// fails cannot leave a logarithmic axis with an unlocked crossing choice.
// Returns whether the crossing choice was already "Não".
bool LockCrossingForLog(QComboBox* crossing) {
    const bool wasNao = crossing->currentIndex() == kChoiceNao;
    crossing->setCurrentIndex(kChoiceNao); // from the program: runs no handler
    crossing->setEnabled(false);
    return wasNao;
}

} // namespace

void Tf_mirelda::combobox_esc_xChange() {
    ScaleChanged(combobox_esc_x, combobox_cy0, ckcEscalaX22);
}

void Tf_mirelda::combobox_esc_yChange() {
    ScaleChanged(combobox_esc_y, combobox_cx0, ckcEscalaY2);
}

// "Linear" unlocks the crossing choice without changing it; "Logarítmica"
// locks it at "Não", and while picking either refits or, when the axis still
// leaned on the origin, asks for its second reference point (askSecond).
void Tf_mirelda::ScaleChanged(QComboBox* scale, QComboBox* crossing, TClickCondition askSecond) {
    if (scale->currentIndex() == kScaleLinear) {
        crossing->setEnabled(true);
        if (ClickCond == ckcPontos)
            Calib.CalcScales(Choices());
        return;
    }
    const bool crossingWasNao = LockCrossingForLog(crossing);
    if (ClickCond != ckcPontos)
        return;
    if (crossingWasNao)
        Calib.CalcScales(Choices());
    else
        DefState(askSecond);
}
