// The steps of the work on a picture: calibration dialogue, picking, erasing and scanning.
#include "work/work_document.h"

#include "calib/number_text.h"
#include "colorscan/constants.h"
#include "colorscan/rect_helpers.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What the instruction says and the information box repeats when a condition
// begins. An empty instruction leaves the one shown as it is.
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
// "Mensagens" decides, and returning from erasing or a colour scan to
// picking does not repeat what the user already knows.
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

constexpr int kPageAutomaticPts = 2;

struct TFit {
    double Slope;
    double Intercept;
};

bool SameFit(const TFit& a, const TFit& b) {
    return std::bit_cast<std::uint64_t>(a.Slope) == std::bit_cast<std::uint64_t>(b.Slope) &&
           std::bit_cast<std::uint64_t>(a.Intercept) == std::bit_cast<std::uint64_t>(b.Intercept);
}

TFit FitOf(const TAxisCalib& axis) {
    return {axis.Slope, axis.Intercept};
}

// The fit of the X axis' references on scale, as CalcScales makes it; nothing
// when it fails. The crossing choice is "Não" so that the references are
// taken as stored: under "Sim" the fit stored the origin as the second one.
std::optional<TFit> FitOfX(const TCalibration& calib, TScaleKind scale) {
    TCalibration copy = calib;
    try {
        copy.CalcScales(TCalibChoices{scale, false, TScaleKind::Linear, false});
    } catch (const std::exception&) {
        // The X axis is fitted first: a failure of the Y axis leaves it
        // fitted. A fit of exactly slope 1 and intercept 0 is taken for a
        // failure, which accepts nothing more: a failure leaves those values.
        if (SameFit(FitOf(copy.AxisX), TFit{1.0, 0.0}))
            return std::nullopt;
    }
    return FitOf(copy.AxisX);
}

// The fit of the Y axis' references, with the axes swapped: X is fitted
// first and alone, and its readings along itself measured parallel to the
// other axis are, operation for operation, the Y axis' own once both axes
// start at the same origin.
std::optional<TFit> FitOfY(const TCalibration& calib, TScaleKind scale) {
    TCalibration swapped = calib;
    std::swap(swapped.AxisX, swapped.AxisY);
    return FitOfX(swapped, scale);
}

// Whether stored is the fit on either scale, or the slope 1 and intercept 0
// of a failed refit when failedFitLeavesUnit.
bool AFitOf(const TFit& stored, const std::optional<TFit>& linear,
            const std::optional<TFit>& logarithmic, bool failedFitLeavesUnit) {
    for (const std::optional<TFit>& fit : {linear, logarithmic})
        if (fit && SameFit(stored, *fit))
            return true;
    return failedFitLeavesUnit && SameFit(stored, TFit{1.0, 0.0});
}

} // namespace

TWorkView& TWorkDocument::NoView() {
    static TWorkView none;
    return none;
}

TWorkDocument::TWorkDocument() : ColorRange(0x00640007, 0x00FFB0B8, nullptr) {
    Calib.AxisX.RefAtOrigin = true;
    Calib.AxisY.RefAtOrigin = true;
}

void TWorkDocument::SetInstruction(const char* text) {
    Instruction = text;
    view_->StatusChanged();
}

void TWorkDocument::OpenPicture(TPixels picture, TPixels original, std::string path) {
    Picture = std::move(picture);
    Original = std::move(original);
    PicturePath = std::move(path);
    TableEnabled = false;
    PtsPixel.Clear();
    // The points are gone, so no step of theirs can be undone.
    History_.Clear();
    Calib.AxisX.RefAtOrigin = true;
    Calib.AxisY.RefAtOrigin = true;
    view_->StatusChanged();
    DefState(ckcEixoX1);
}

void TWorkDocument::DefState(TClickCondition clk) {
    view_->ConditionChanging(clk);
    if (clk != ckcPontos && clk != ckcApagar)
        TableEnabled = false;
    const TStateText text = StateTextOf(clk);
    if (text.Instruction)
        Instruction = text.Instruction;
    view_->StatusChanged();
    if (text.Message && ShowsMessage(clk, ClickCond, Mensagens))
        view_->Inform(text.Message);
    ClickCond = clk;
    view_->StatusChanged();
}

void TWorkDocument::PressAt(TPoint P) {
    // Every mouse button makes the same step.
    if (ClickCond == ckcApagar || ClickCond == ckcPtsClr) {
        Dragging = true;
        SelRect = TRect{P.X, P.Y, P.X, P.Y};
        return;
    }
    if (ClickCond == ckcPontos) {
        // While "Apagar" is checked a click inserts nothing; "Inserir" must
        // be chosen again first.
        if (EraseChosen)
            return;
        // Only pixels of the picture are points: a second button pressed
        // while the first holds the pointer beyond the area is reported there.
        if (P.X < 0 || P.Y < 0 || P.X >= Picture.View.Width || P.Y >= Picture.View.Height)
            return;
        // No look for a point already there: two clicks give two points.
        PtsPixel.AddXY(P.X, P.Y);
        // Recorded as soon as the list changed, so the history always
        // describes the list even if drawing the marker fails.
        History_.Clicked(P.X, P.Y);
        view_->PointAdded(P);
        TableEnabled = true;
        view_->StatusChanged();
        return;
    }
    if (ClickCond != ckcNone)
        CalibrationClick(P);
}

void TWorkDocument::DragTo(TPoint P) {
    SelRect.Right = P.X;
    SelRect.Bottom = P.Y;
}

void TWorkDocument::Release() {
    if (!Dragging)
        return;
    // The drag ends here even when a spacing cannot be read below: the frame
    // must not linger, and the next move must not stretch a rectangle whose
    // button is no longer held. The rectangle is the one the last move left.
    Dragging = false;
    view_->ClearTransient();

    if (ClickCond == ckcPtsClr) {
        // A spacing that does not read ends the release here: nothing is
        // scanned, the condition stays, the overlay is not redrawn.
        const std::int32_t dX = StrToInt(SpacingX);
        const std::int32_t dY = StrToInt(SpacingY);
        const std::int32_t before = PtsPixel.Count();
        HasLastScan = true;
        LastScanRect = NormRect(SelRect);
        ScanRectangle(Picture.View, ColorRange, ScanOptions, LastScanRect, PtsPixel, dX, dY);
        // The scan appends at the end: the step keeps only what it found.
        // A scan that found nothing changed nothing and is no step.
        if (PtsPixel.Count() > before) {
            std::vector<TPointClass> added(PtsPixel.begin() + before, PtsPixel.end());
            History_.Scanned(std::move(added));
        }
        DefState(ckcPontos);
    } else if (ClickCond == ckcApagar) {
        std::vector<TRemovedPoint> removed = ErasePointsInRectReporting(PtsPixel, SelRect);
        // An erase that took nothing is no step: its undo would show nothing.
        if (!removed.empty())
            History_.Erased(std::move(removed));
    }
    TableEnabled = PtsPixel.Count() > 0;
    view_->StatusChanged();
    // In the condition now current: after a scan the axes come back, after
    // an erase only the markers are shown.
    view_->OverlayChanged();
}

bool TWorkDocument::ReadRefValue(const char* prompt, double& V) {
    const std::string text = view_->AskValue(prompt);
    if (text.empty())
        return false;
    // A text that is not a number throws here, before the step stores anything.
    V = StrToFloat(text, DecimalSeparator);
    return true;
}

void TWorkDocument::CalibrationClick(TPoint P) {
    TAxisCalib& AxisX = Calib.AxisX;
    TAxisCalib& AxisY = Calib.AxisY;
    const bool cy0Nao = !Choices.Cy0Sim;
    // The X axis got one reference under "Sim" and the choice was turned to
    // "Não" since: its second reference is asked before the fit.
    auto secondXStillOwed = [&] { return AxisX.RefAtOrigin && cy0Nao; };
    // The last reference is in: fit, then pick points. A failing fit ends the
    // step here, so the condition stays and the next click repeats it.
    auto fitAndPick = [&] {
        Calib.CalcScales(Choices);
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
        SetInstruction(instruction);
        DefState(ckcEscalaY);
        if (Mensagens)
            view_->Inform("Indique um ponto para ajuste da escala do eixo y");
    };

    // Each click makes the step of the condition it found, and only that one.
    switch (ClickCond) {
    case ckcEixoX1:
        AxisX.Origin = P;
        DefState(ckcEixoX2);
        break;

    case ckcEixoX2: {
        AxisX.AxisPt = P;
        SetInstruction("Defina o eixo das ordenadas (y)");
        Calib.ProposeAxisY(Picture.View.Width);
        view_->ShowProposedAxisY();
        const bool accepted =
            view_->AskYesNo("A linha tracejada coincide com o eixo das ordenadas (y) ?");
        DefState(accepted ? ckcEscalaX : ckcEixoY2);
        view_->ClearTransient();
        view_->OverlayChanged();
        break;
    }

    case ckcEixoY2:
        AxisY.AxisPt = P;
        DefState(ckcEscalaX);
        view_->ClearTransient();
        view_->OverlayChanged();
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
        if (Choices.Cx0Sim) {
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

void TWorkDocument::AcceptProposal(const TCalibProposal& proposal) {
    if (!PictureOpen())
        return;
    TCalibChoices choices;
    choices.EscX = proposal.X.Scale;
    choices.Cy0Sim = false;
    choices.EscY = proposal.Y.Scale;
    choices.Cx0Sim = false;
    // Fitted on a copy first: a proposal that cannot be fitted leaves the
    // calibration and the selectors as they were.
    TCalibration calib = Calib;
    auto place = [&](TAxisCalib& axis, TPoint axisPt, const TProposedAxis& refs) {
        axis.Origin = proposal.Origin;
        axis.AxisPt = axisPt;
        axis.RefPt1 = refs.RefPt1;
        axis.RefPt2 = refs.RefPt2;
        axis.RefVal1 = refs.RefVal1;
        axis.RefVal2 = refs.RefVal2;
        axis.RefAtOrigin = false;
    };
    place(calib.AxisX, proposal.AxisPtX, proposal.X);
    place(calib.AxisY, proposal.AxisPtY, proposal.Y);
    calib.CalcScales(choices);
    Calib = calib;
    Choices = choices;
    view_->ChoicesChanged();
    DefState(ckcPontos);
    view_->ClearTransient();
    view_->OverlayChanged();
}

void TWorkDocument::RedefineAxes() {
    Calib.AxisX.RefAtOrigin = true;
    Calib.AxisY.RefAtOrigin = true;
    DefState(ckcEixoX1);
    view_->ClearTransient();
    view_->OverlayChanged();
}

bool TWorkDocument::EscapePressed() {
    if (ClickCond != ckcEixoX2 && ClickCond != ckcEixoY2)
        return false;
    DefState(ckcEixoX1);
    view_->ClearTransient();
    view_->OverlayChanged();
    return true;
}

// ---- the calibration selectors ----------------------------------------------
// They only act at once while points are picked; in every other condition the
// choice is read later by the click steps and the fit.

void TWorkDocument::CrossingChosen(TAxisKind axis) {
    if (ClickCond != ckcPontos)
        return;
    const bool x = axis == TAxisKind::X;
    const bool refAtOrigin = x ? Calib.AxisX.RefAtOrigin : Calib.AxisY.RefAtOrigin;
    const bool crossingSim = x ? Choices.Cy0Sim : Choices.Cx0Sim;
    if (refAtOrigin && !crossingSim)
        DefState(x ? ckcEscalaX22 : ckcEscalaY2);
    else
        Calib.CalcScales(Choices);
}

bool TWorkDocument::CrossingUnlocked(TAxisKind axis) const {
    return (axis == TAxisKind::X ? Choices.EscX : Choices.EscY) == TScaleKind::Linear;
}

// "Linear" unlocks the crossing choice without changing it; "Logarítmica"
// locks it at "Não", and while picking either refits or, when the axis still
// leaned on the origin, asks for its second reference point.
void TWorkDocument::ScaleChosen(TAxisKind axis) {
    const bool x = axis == TAxisKind::X;
    if (CrossingUnlocked(axis)) {
        view_->ChoicesChanged();
        if (ClickCond == ckcPontos)
            Calib.CalcScales(Choices);
        return;
    }
    // A logarithmic axis has no value 0 at the origin. The lock is set and
    // shown before any refit, so a fit that fails cannot leave a logarithmic
    // axis with an unlocked crossing choice.
    bool& crossingSim = x ? Choices.Cy0Sim : Choices.Cx0Sim;
    const bool crossingWasNao = !crossingSim;
    crossingSim = false;
    view_->ChoicesChanged();
    if (ClickCond != ckcPontos)
        return;
    if (crossingWasNao)
        Calib.CalcScales(Choices);
    else
        DefState(x ? ckcEscalaX22 : ckcEscalaY2);
}

void TWorkDocument::PageChosen(int index) {
    if (index != kPageAutomaticPts && ClickCond == ckcPtsClr)
        DefState(ckcPontos);
}

void TWorkDocument::EraseClicked() {
    if (PointPagesEnabled())
        DefState(ckcApagar);
}

void TWorkDocument::InsertClicked() {
    if (PointPagesEnabled() && ClickCond == ckcApagar)
        DefState(ckcPontos);
}

void TWorkDocument::ScanClicked() {
    // The next rectangle dragged on the picture is scanned (on its release).
    // Only while points are picked or erased, as with the page's button: a
    // scan in the middle of a calibration would leave it unfitted.
    if (PointPagesEnabled())
        DefState(ckcPtsClr);
}

void TWorkDocument::PresetChosen(int index) {
    if (index <= 0 || index >= static_cast<int>(ColorPresets.size()))
        return;
    const TColorPreset& preset = ColorPresets[static_cast<std::size_t>(index)];
    ColorRange.SetColorA(preset.ColorA);
    ColorRange.SetColorB(preset.ColorB);
}

TCalibFault TWorkDocument::CalibrationFault() const {
    const TAxisCalib& x = Calib.AxisX;
    const TAxisCalib& y = Calib.AxisY;
    if (ClickCond >= ckcEixoY2 && !(y.Origin == x.Origin))
        return TCalibFault::OriginsDiffer;
    if (ClickCond < ckcPontos)
        return TCalibFault::None;
    try {
        (void)Calib.Decompose(x.Origin);
    } catch (const std::exception&) {
        return TCalibFault::NoAxes;
    }
    const std::optional<TFit> xLinear = FitOfX(Calib, TScaleKind::Linear);
    const std::optional<TFit> xLog = FitOfX(Calib, TScaleKind::Logarithmic);
    const bool xFails = !xLinear || !xLog;
    if (!AFitOf(FitOf(x), xLinear, xLog, xFails))
        return TCalibFault::FitX;
    const std::optional<TFit> yLinear = FitOfY(Calib, TScaleKind::Linear);
    const std::optional<TFit> yLog = FitOfY(Calib, TScaleKind::Logarithmic);
    if (!AFitOf(FitOf(y), yLinear, yLog, xFails || !yLinear || !yLog))
        return TCalibFault::FitY;
    return TCalibFault::None;
}

std::string TWorkDocument::ReadOut(TPoint P) {
    Calib.CalcDecimals(P, Choices);
    const long double x = ReadOutValue(Calib.PixelToX(P, Choices), Calib.DecX);
    const long double y = ReadOutValue(Calib.PixelToY(P, Choices), Calib.DecY);
    return " Coordenadas: X = " + FormatGeneral(x, DecimalSeparator) +
           " ; Y = " + FormatGeneral(y, DecimalSeparator);
}

void TWorkDocument::MakeTable() {
    Calib.ConvertPointsAsTheyAre(PtsPixel, PtsValue, Choices);
}

// ---- undo and redo ----------------------------------------------------------
// "&Redefinir Eixos" keeps the points and so the history; opening a picture
// empties both.

void TWorkDocument::Undo() {
    if (!History_.CanUndo())
        return;
    History_.Undo(PtsPixel);
    PointsRestored();
}

void TWorkDocument::Redo() {
    if (!History_.CanRedo())
        return;
    History_.Redo(PtsPixel);
    PointsRestored();
}

void TWorkDocument::PointsRestored() {
    // As after an erase: the table needs points, and only while they are
    // picked or erased (DefState disables it in every other condition).
    TableEnabled = PointPagesEnabled() && PtsPixel.Count() > 0;
    view_->StatusChanged();
    view_->OverlayChanged();
}
