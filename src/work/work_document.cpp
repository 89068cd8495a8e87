// The steps of the work on a picture: calibration dialogue, picking, erasing and scanning.
#include "work/work_document.h"

#include "calib/number_text.h"
#include "colorscan/constants.h"
#include "colorscan/rect_helpers.h"
#include "text/user_text.h"
#include "work/curve_naming.h"
#include "work/field_count.h"
#include "work/region.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// What the instruction says and the information box repeats when a condition
// begins. An empty instruction leaves the one shown as it is; an empty
// message shows no box.
struct TStateText {
    TText Instruction;
    TText Message;
};

bool IsEmpty(const TText& text) {
    return *text.Source == '\0';
}

TStateText StateTextOf(TClickCondition clk) {
    switch (clk) {
    case ckcEixoX1:
        return {
            {MIRELDA_TEXT("TWorkDocument", "Identifique o ponto da origem (interseção X e Y)")},
            {MIRELDA_TEXT("TWorkDocument", "Siga as instruções descritas no inferior da tela.")}};
    case ckcEixoX2:
        return {{MIRELDA_TEXT("TWorkDocument", "Identifique o eixo das abiscissas (x)")}, {}};
    case ckcEixoY2:
        return {{MIRELDA_TEXT("TWorkDocument", "Defina o eixo das ordenadas (y)")}, {}};
    case ckcEscalaX:
        return {
            {MIRELDA_TEXT("TWorkDocument", "Defina um ponto para ajuste de escala de x")},
            {MIRELDA_TEXT("TWorkDocument", "Indique um ponto para ajuste da escala do eixo x")}};
    case ckcEscalaX2:
    case ckcEscalaX22:
        return {{MIRELDA_TEXT("TWorkDocument", "Defina outro ponto para ajuste de escala de x")},
                {MIRELDA_TEXT("TWorkDocument",
                              "Indique outro ponto para ajuste da escala do eixo x o mais "
                              "afastado possível do primeiro ponto indicado.")}};
    case ckcEscalaY2:
        return {{MIRELDA_TEXT("TWorkDocument", "Defina outro ponto para ajuste de escala de y")},
                {MIRELDA_TEXT("TWorkDocument",
                              "Indique outro ponto para ajuste da escala do eixo y o mais "
                              "afastado possível do primeiro ponto indicado.")}};
    case ckcPontos:
        return {{MIRELDA_TEXT("TWorkDocument", "Defina pontos sobre o gráfico a ser discretizado")},
                {MIRELDA_TEXT("TWorkDocument",
                              "Defina pontos sobre o gráfico a ser discretizado. Dica: mantenha "
                              "SHIFT pressionado para mouse mais lento.")}};
    case ckcApagar:
        return {{MIRELDA_TEXT("TWorkDocument", "Selecione a área cujos pontos serão apagados")},
                {}};
    case ckcPtsClr:
        return {
            {MIRELDA_TEXT("TWorkDocument", "Selecione uma área para procura de pontos pela cor")},
            {MIRELDA_TEXT("TWorkDocument",
                          "Selecione no gráfico uma área para procura de pontos com cor entre "
                          "os limites estabelecidos")}};
    case ckcNone:
    case ckcEscalaY: // the click step that enters it sets the text itself
        break;
    }
    return {};
}

// The first Y reference's instruction, by whether the X axis' second
// reference was given on the way.
TText FirstYReferenceInstruction(bool xRefAtOrigin) {
    return xRefAtOrigin
               ? TText{MIRELDA_TEXT("TWorkDocument", "Defina um ponto para ajuste de escala de y")}
               : TText{MIRELDA_TEXT("TWorkDocument",
                                    "Defina um ponto para ajuste de escala do eixo y")};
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

// The instruction a work shows in its condition, as the step that entered it
// set it. The first Y reference's depends on whether the X axis got its
// second reference on the way (its origin stand-in is then gone); with no
// condition the opening's first instruction stays.
TText RestoredInstruction(const TWork& work) {
    if (work.ClickCond == ckcEscalaY)
        return FirstYReferenceInstruction(work.Calib.AxisX.RefAtOrigin);
    TStateText text = StateTextOf(work.ClickCond);
    return IsEmpty(text.Instruction) ? StateTextOf(ckcEixoX1).Instruction
                                     : std::move(text.Instruction);
}

// The original as the colour scan weighs centres on it: the source's region
// of it stretched onto the picture. A PDF page's region is rendered on its
// own, so its original is the region already.
TOriginalPixels OriginalOf(const TPixels& original, const TPictureSource& source,
                           const TPixels& picture) {
    if (original.IsEmpty() || picture.IsEmpty())
        return {};
    const TRegion region =
        source.Kind == TPictureSource::TKind::PdfPage ? TRegion{} : source.Region;
    return {original.View, StretchOf(region, original.View.Width, original.View.Height,
                                     picture.View.Width, picture.View.Height)};
}

} // namespace

TWorkView& TWorkDocument::NoView() {
    static TWorkView none;
    return none;
}

void TWorkDocument::SetInstruction(TText text) {
    instruction_ = std::move(text);
    view_->StatusChanged();
}

void TWorkDocument::Start(const std::string& firstCurveName) {
    // Only a new work's curve, as it was made: a name the user gave, or one
    // a work file holds, is never changed.
    if (work_.Curves.size() == 1 && work_.Curves.front().Name == kFirstCurveName &&
        work_.Curves.front().Points.Count() == 0 && firstCurveName != kFirstCurveName) {
        CheckCurveName({}, firstCurveName);
        work_.Curves.front().Name = firstCurveName;
        saved_.Curves.front().Name = firstCurveName;
        view_->CurvesChanged();
    }
    for (TCurve& curve : work_.Curves)
        curve.Points.Clear();
    curveValues_.assign(work_.Curves.size(), TPointList{});
    work_.Calib.AxisX.RefAtOrigin = true;
    work_.Calib.AxisY.RefAtOrigin = true;
    dragging_ = false;
    selRect_ = TRect{};
    SetInstruction(
        {MIRELDA_TEXT("TWorkDocument", "Abra a imagem que contém o gráfico a ser discretizado")});
}

void TWorkDocument::SourceChosen(TPictureSource source, TSharedBytes bytes, std::string shownPath) {
    work_.Source = std::move(source);
    work_.SourceBytes = std::move(bytes);
    work_.PicturePath = std::move(shownPath);
}

void TWorkDocument::OpenPicture(TPixels picture, TOriginal original, std::string path) {
    picture_ = std::move(picture);
    original_ = std::move(original);
    work_.AreaWidth = picture_.View.Width;
    work_.AreaHeight = picture_.View.Height;
    work_.PicturePath = std::move(path);
    tableEnabled_ = false;
    // The curves stay, with no points: a chart of the same kind is digitized
    // into the same curves.
    for (TCurve& curve : work_.Curves)
        curve.Points.Clear();
    view_->CurvesChanged();
    // The points are gone, so no step of theirs can be undone.
    History_.Clear();
    work_.Calib.AxisX.RefAtOrigin = true;
    work_.Calib.AxisY.RefAtOrigin = true;
    view_->StatusChanged();
    DefState(ckcEixoX1);
}

// Every field of the work is taken as saved; none is derived from another
// here, so a field added to TWork needs a look at this step.
static_assert(FieldCount<TWork>() == 16, "a field of TWork is not considered by Restore");

void TWorkDocument::Restore(const TWork& work, TPixels picture, TOriginal original) {
    // The points are pixels of the work's area: on a picture of another size
    // they would fall elsewhere.
    if (picture.View.Width != work.AreaWidth || picture.View.Height != work.AreaHeight)
        throw std::invalid_argument("the picture is not of the work's area size");
    if (work.Curves.empty() || work.ActiveCurve < 0 ||
        work.ActiveCurve >= static_cast<std::int32_t>(work.Curves.size()))
        throw std::invalid_argument("the work's active curve is not one of its curves");
    work_ = work;
    picture_ = std::move(picture);
    original_ = std::move(original);
    curveValues_.assign(work_.Curves.size(), TPointList{});
    // No step before the opening can be undone on the work opened.
    History_.Clear();
    dragging_ = false;
    selRect_ = TRect{};
    tableEnabled_ = PointPagesEnabled() && work_.HasPoints();
    instruction_ = RestoredInstruction(work_);
}

void TWorkDocument::DefState(TClickCondition clk) {
    view_->ConditionChanging(clk);
    if (clk != ckcPontos && clk != ckcApagar)
        tableEnabled_ = false;
    TStateText text = StateTextOf(clk);
    if (!IsEmpty(text.Instruction))
        instruction_ = std::move(text.Instruction);
    view_->StatusChanged();
    if (!IsEmpty(text.Message) && ShowsMessage(clk, work_.ClickCond, work_.Mensagens))
        view_->Inform(text.Message);
    work_.ClickCond = clk;
    view_->StatusChanged();
}

void TWorkDocument::PressAt(TPoint P) {
    // Every mouse button makes the same step.
    if (work_.ClickCond == ckcApagar || work_.ClickCond == ckcPtsClr) {
        dragging_ = true;
        selRect_ = TRect{P.X, P.Y, P.X, P.Y};
        return;
    }
    if (work_.ClickCond == ckcPontos) {
        // While "Apagar" is checked a click inserts nothing; "Inserir" must
        // be chosen again first.
        if (work_.EraseChosen)
            return;
        // Only pixels of the picture are points: a second button pressed
        // while the first holds the pointer beyond the area is reported there.
        if (P.X < 0 || P.Y < 0 || P.X >= picture_.View.Width || P.Y >= picture_.View.Height)
            return;
        // No look for a point already there: two clicks give two points.
        work_.Active().Points.AddXY(P.X, P.Y);
        // Recorded as soon as the list changed, so the history always
        // describes the list even if drawing the marker fails.
        History_.Clicked(P.X, P.Y, work_.ActiveCurve);
        view_->PointAdded(P);
        tableEnabled_ = true;
        view_->StatusChanged();
        return;
    }
    if (work_.ClickCond != ckcNone)
        CalibrationClick(P);
}

void TWorkDocument::DragTo(TPoint P) {
    selRect_.Right = P.X;
    selRect_.Bottom = P.Y;
}

void TWorkDocument::Release() {
    if (!dragging_)
        return;
    // The drag ends here even when a spacing cannot be read below: the frame
    // must not linger, and the next move must not stretch a rectangle whose
    // button is no longer held. The rectangle is the one the last move left.
    dragging_ = false;
    view_->ClearTransient();

    if (work_.ClickCond == ckcPtsClr) {
        // A spacing that does not read ends the release here: nothing is
        // scanned, the condition stays, the overlay is not redrawn.
        TCurve& curve = work_.Active();
        const std::int32_t dX = StrToInt(curve.SpacingX);
        const std::int32_t dY = StrToInt(curve.SpacingY);
        const std::int32_t before = curve.Points.Count();
        curve.HasLastScan = true;
        curve.LastScanRect = NormRect(selRect_);
        // Only centres are weighed on the original: one not held is decoded
        // again for such a scan alone, never for a plain one.
        const bool weighsCentres = curve.ScanOptions.LineCentres || curve.ScanOptions.Markers;
        const TPixels original = weighsCentres ? original_.Pixels() : TPixels{};
        ScanRectangle(picture_.View, curve.ColorRange, curve.ScanOptions, curve.LastScanRect,
                      curve.Points, dX, dY, OriginalOf(original, work_.Source, picture_));
        // The scan appends at the end: the step keeps only what it found.
        // A scan that found nothing changed nothing and is no step.
        if (curve.Points.Count() > before) {
            std::vector<TPointClass> added(curve.Points.begin() + before, curve.Points.end());
            History_.Scanned(std::move(added), work_.ActiveCurve);
        }
        DefState(ckcPontos);
    } else if (work_.ClickCond == ckcApagar) {
        // Only the active curve's points: the others are not in the way.
        std::vector<TRemovedPoint> removed =
            ErasePointsInRectReporting(work_.Active().Points, selRect_);
        // An erase that took nothing is no step: its undo would show nothing.
        if (!removed.empty())
            History_.Erased(std::move(removed), work_.ActiveCurve);
    }
    tableEnabled_ = work_.HasPoints();
    view_->StatusChanged();
    // In the condition now current: after a scan the axes come back, after
    // an erase only the markers are shown.
    view_->OverlayChanged();
}

bool TWorkDocument::ReadRefValue(const TText& prompt, double& V) {
    const std::string text = view_->AskValue(prompt);
    if (text.empty())
        return false;
    // A text that is not a number throws here, before the step stores anything.
    V = StrToFloat(text, decimalSeparator_);
    return true;
}

void TWorkDocument::CalibrationClick(TPoint P) {
    TAxisCalib& AxisX = work_.Calib.AxisX;
    TAxisCalib& AxisY = work_.Calib.AxisY;
    const bool cy0Nao = !work_.Choices.Cy0Sim;
    // The X axis got one reference under "Sim" and the choice was turned to
    // "Não" since: its second reference is asked before the fit.
    auto secondXStillOwed = [&] { return AxisX.RefAtOrigin && cy0Nao; };
    // The last reference is in: fit, then pick points. A failing fit ends the
    // step here, so the condition stays and the next click repeats it.
    auto fitAndPick = [&] {
        work_.Calib.CalcScales(work_.Choices);
        DefState(ckcPontos);
    };
    // After the Y references: the owed X reference first, else the fit.
    auto yReferencesDone = [&] {
        if (secondXStillOwed())
            DefState(ckcEscalaX22);
        else
            fitAndPick();
    };
    const TText kSecondXPrompt{MIRELDA_TEXT(
        "TWorkDocument", "Digite o valor de X correspondente ao segundo ponto indicado")};
    double V = 0.0;
    // A second reference replaces the origin's stand-in value 0.
    auto takeSecondReference = [&](TAxisCalib& axis) {
        axis.RefAtOrigin = false;
        axis.RefVal2 = V;
        axis.RefPt2 = P;
    };
    // The X references are in; the first Y reference is asked for.
    auto askFirstYReference = [&] {
        SetInstruction(FirstYReferenceInstruction(AxisX.RefAtOrigin));
        DefState(ckcEscalaY);
        if (work_.Mensagens)
            view_->Inform({MIRELDA_TEXT("TWorkDocument",
                                        "Indique um ponto para ajuste da escala do eixo y")});
    };

    // Each click makes the step of the condition it found, and only that one.
    switch (work_.ClickCond) {
    case ckcEixoX1:
        AxisX.Origin = P;
        DefState(ckcEixoX2);
        break;

    case ckcEixoX2: {
        AxisX.AxisPt = P;
        SetInstruction(StateTextOf(ckcEixoY2).Instruction);
        work_.Calib.ProposeAxisY(picture_.View.Width);
        view_->ShowProposedAxisY();
        const bool accepted = view_->AskYesNo({MIRELDA_TEXT(
            "TWorkDocument", "A linha tracejada coincide com o eixo das ordenadas (y) ?")});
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
        if (!ReadRefValue({MIRELDA_TEXT("TWorkDocument",
                                        "Digite o valor de X correspondente ao ponto indicado")},
                          V))
            return;
        AxisX.RefVal1 = V;
        AxisX.RefPt1 = P;
        if (cy0Nao) {
            DefState(ckcEscalaX2);
        } else {
            AxisX.RefAtOrigin = true;
            askFirstYReference();
        }
        break;

    case ckcEscalaX2:
        if (!ReadRefValue(kSecondXPrompt, V))
            return;
        takeSecondReference(AxisX);
        askFirstYReference();
        break;

    case ckcEscalaX22:
        if (!ReadRefValue(kSecondXPrompt, V))
            return;
        takeSecondReference(AxisX);
        fitAndPick();
        break;

    case ckcEscalaY:
        if (!ReadRefValue({MIRELDA_TEXT("TWorkDocument",
                                        "Digite o valor de Y correspondente ao ponto indicado")},
                          V))
            return;
        AxisY.RefVal1 = V;
        AxisY.RefPt1 = P;
        if (work_.Choices.Cx0Sim) {
            AxisY.RefAtOrigin = true;
            yReferencesDone();
        } else {
            AxisY.RefAtOrigin = false;
            DefState(ckcEscalaY2);
        }
        break;

    case ckcEscalaY2:
        if (!ReadRefValue(
                {MIRELDA_TEXT("TWorkDocument",
                              "Digite o valor de Y correspondente ao segundo ponto indicado")},
                V))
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
    TCalibration calib = work_.Calib;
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
    work_.Calib = calib;
    work_.Choices = choices;
    view_->ChoicesChanged();
    DefState(ckcPontos);
    view_->ClearTransient();
    view_->OverlayChanged();
}

void TWorkDocument::RedefineAxes() {
    work_.Calib.AxisX.RefAtOrigin = true;
    work_.Calib.AxisY.RefAtOrigin = true;
    DefState(ckcEixoX1);
    view_->ClearTransient();
    view_->OverlayChanged();
}

bool TWorkDocument::EscapePressed() {
    if (work_.ClickCond != ckcEixoX2 && work_.ClickCond != ckcEixoY2)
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
    if (work_.ClickCond != ckcPontos)
        return;
    const bool x = axis == TAxisKind::X;
    const bool refAtOrigin = x ? work_.Calib.AxisX.RefAtOrigin : work_.Calib.AxisY.RefAtOrigin;
    const bool crossingSim = x ? work_.Choices.Cy0Sim : work_.Choices.Cx0Sim;
    if (refAtOrigin && !crossingSim)
        DefState(x ? ckcEscalaX22 : ckcEscalaY2);
    else
        work_.Calib.CalcScales(work_.Choices);
}

bool TWorkDocument::CrossingUnlocked(TAxisKind axis) const {
    return (axis == TAxisKind::X ? work_.Choices.EscX : work_.Choices.EscY) == TScaleKind::Linear;
}

// "Linear" unlocks the crossing choice without changing it; "Logarítmica"
// locks it at "Não", and while picking either refits or, when the axis still
// leaned on the origin, asks for its second reference point.
void TWorkDocument::ScaleChosen(TAxisKind axis) {
    const bool x = axis == TAxisKind::X;
    if (CrossingUnlocked(axis)) {
        view_->ChoicesChanged();
        if (work_.ClickCond == ckcPontos)
            work_.Calib.CalcScales(work_.Choices);
        return;
    }
    // A logarithmic axis has no value 0 at the origin. The lock is set and
    // shown before any refit, so a fit that fails cannot leave a logarithmic
    // axis with an unlocked crossing choice.
    bool& crossingSim = x ? work_.Choices.Cy0Sim : work_.Choices.Cx0Sim;
    const bool crossingWasNao = !crossingSim;
    crossingSim = false;
    view_->ChoicesChanged();
    if (work_.ClickCond != ckcPontos)
        return;
    if (crossingWasNao)
        work_.Calib.CalcScales(work_.Choices);
    else
        DefState(x ? ckcEscalaX22 : ckcEscalaY2);
}

void TWorkDocument::SetSpacing(TAxisKind axis, std::string text) {
    TCurve& curve = work_.Active();
    (axis == TAxisKind::X ? curve.SpacingX : curve.SpacingY) = std::move(text);
}

void TWorkDocument::SetLineCentres(bool on) {
    TScanOptions& options = work_.Active().ScanOptions;
    options.LineCentres = on;
    if (on)
        options.Markers = false;
}

void TWorkDocument::SetMarkers(bool on) {
    TScanOptions& options = work_.Active().ScanOptions;
    options.Markers = on;
    if (on)
        options.LineCentres = false;
}

void TWorkDocument::SetPointsColour(TColor colour) {
    work_.Active().Colour = colour;
    view_->CurvesChanged();
}

void TWorkDocument::PageChosen(int index) {
    if (index != kPageAutomaticPts && work_.ClickCond == ckcPtsClr)
        DefState(ckcPontos);
}

void TWorkDocument::EraseClicked() {
    if (PointPagesEnabled())
        DefState(ckcApagar);
}

void TWorkDocument::InsertClicked() {
    if (PointPagesEnabled() && work_.ClickCond == ckcApagar)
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
    work_.Active().ColorRange.SetColorA(preset.ColorA);
    work_.Active().ColorRange.SetColorB(preset.ColorB);
}

TWorkDocument::TReadOutValues TWorkDocument::ReadOutValues(TPoint P) {
    work_.Calib.CalcDecimals(P, work_.Choices);
    const long double x = ReadOutValue(work_.Calib.PixelToX(P, work_.Choices), work_.Calib.DecX);
    const long double y = ReadOutValue(work_.Calib.PixelToY(P, work_.Choices), work_.Calib.DecY);
    return {FormatGeneral(x, decimalSeparator_), FormatGeneral(y, decimalSeparator_)};
}

TText TWorkDocument::ReadOut(TPoint P) {
    TReadOutValues values = ReadOutValues(P);
    return {MIRELDA_TEXT("TWorkDocument", " Coordenadas: X = %1 ; Y = %2"),
            {std::move(values.X), std::move(values.Y)}};
}

void TWorkDocument::MakeTable() {
    // Every curve is converted before any is kept: a conversion that throws
    // leaves the values of the last table as they were.
    std::vector<TPointList> values(work_.Curves.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        work_.Calib.ConvertPointsAsTheyAre(work_.Curves[i].Points, values[i], work_.Choices);
    curveValues_ = std::move(values);
}

const TPointList& TWorkDocument::PtsValue() const {
    static const TPointList kNone;
    const auto active = static_cast<std::size_t>(work_.ActiveCurve);
    return active < curveValues_.size() ? curveValues_[active] : kNone;
}

// ---- undo and redo ----------------------------------------------------------
// "&Redefinir Eixos" keeps the points and so the history; opening a picture
// empties both.

void TWorkDocument::Undo() {
    if (!History_.CanUndo())
        return;
    const std::int32_t curve = History_.UndoCurve();
    History_.Undo(work_.Curves.at(static_cast<std::size_t>(curve)).Points);
    PointsRestored(curve);
}

void TWorkDocument::Redo() {
    if (!History_.CanRedo())
        return;
    const std::int32_t curve = History_.RedoCurve();
    History_.Redo(work_.Curves.at(static_cast<std::size_t>(curve)).Points);
    PointsRestored(curve);
}

void TWorkDocument::PointsRestored(std::int32_t curve) {
    // The user sees the points come and go on the curve they belong to.
    if (curve != work_.ActiveCurve) {
        work_.ActiveCurve = curve;
        view_->CurvesChanged();
    }
    EnableTableByPoints();
    view_->StatusChanged();
    view_->OverlayChanged();
}

void TWorkDocument::EnableTableByPoints() {
    // As after an erase: the table needs points, and only while they are
    // picked or erased (DefState disables it in every other condition).
    tableEnabled_ = PointPagesEnabled() && work_.HasPoints();
}

// ---- the curves -------------------------------------------------------------

void TWorkDocument::AddCurve(std::string name) {
    if (static_cast<std::int32_t>(work_.Curves.size()) >= kMaxCurves)
        throw TTextError({MIRELDA_TEXT("TWorkDocument", "Um trabalho tem no máximo %1 curvas."),
                          {std::to_string(kMaxCurves)}});
    CheckCurveName(work_.Curves, name);
    work_.Curves.push_back(NewCurve(work_.Curves, std::move(name), work_.Active()));
    work_.ActiveCurve = static_cast<std::int32_t>(work_.Curves.size()) - 1;
    view_->CurvesChanged();
    view_->StatusChanged();
    view_->OverlayChanged();
}

std::string TWorkDocument::SuggestedCurveName(std::string_view pattern) const {
    return ::SuggestedCurveName(work_.Curves, pattern);
}

void TWorkDocument::RenameCurve(std::int32_t index, std::string name) {
    if (index < 0 || index >= static_cast<std::int32_t>(work_.Curves.size()))
        return;
    CheckCurveName(work_.Curves, name, index);
    work_.Curves[static_cast<std::size_t>(index)].Name = std::move(name);
    view_->CurvesChanged();
}

void TWorkDocument::DeleteCurve(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(work_.Curves.size()))
        return;
    if (work_.Curves.size() == 1)
        throw TTextError(
            {MIRELDA_TEXT("TWorkDocument", "A única curva do trabalho não pode ser excluída.")});
    work_.Curves.erase(work_.Curves.begin() + index);
    if (static_cast<std::size_t>(index) < curveValues_.size())
        curveValues_.erase(curveValues_.begin() + index);
    History_.CurveDeleted(index);
    if (work_.ActiveCurve >= index && work_.ActiveCurve > 0)
        --work_.ActiveCurve;
    EnableTableByPoints();
    view_->CurvesChanged();
    view_->StatusChanged();
    view_->OverlayChanged();
}

void TWorkDocument::ChooseCurve(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(work_.Curves.size()) ||
        index == work_.ActiveCurve)
        return;
    work_.ActiveCurve = index;
    view_->CurvesChanged();
    view_->OverlayChanged();
}
