// The work on one picture as a document: its state and the step each user action makes.
#pragma once

#include "axisfind/calib_proposal.h"
#include "calib/axis_calib.h"
#include "calib/point.h"
#include "calib/point_list.h"
#include "colorscan/color_range.h"
#include "colorscan/pixel_view.h"
#include "colorscan/scan_refine.h"
#include "text/user_text.h"
#include "work/click_condition.h"
#include "work/curve.h"
#include "work/curve_naming.h"
#include "work/picture_source.h"
#include "work/pixels.h"
#include "work/point_history.h"
#include "work/work.h"
#include "work/work_view.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Which axis a calibration selector belongs to.
enum class TAxisKind : std::uint8_t { X, Y };

// Everything the user has done to a picture, and the decisions of each step:
// which condition follows a click, what is stored, which points a rectangle
// erases, when the table can be made. Each step runs to its end or stops
// where it throws; what it changed before stays changed. Questions asked in
// the middle of a step, and what is to be shown, go to the view.
class TWorkDocument {
public:
    TWorkDocument() = default;

    // Where questions go and what shows the work; none by default.
    void SetView(TWorkView* view) { view_ = view ? view : &NoView(); }

    // ---- reading the work ----
    // The work as a value: what a work file keeps of it.
    const TWork& Work() const { return work_; }
    const TSharedBytes& SourceBytes() const { return work_.SourceBytes; }
    const TPictureSource& Source() const { return work_.Source; }
    const std::string& PicturePath() const { return work_.PicturePath; }
    const TCalibration& Calib() const { return work_.Calib; }
    const TCalibChoices& Choices() const { return work_.Choices; }
    TClickCondition ClickCond() const { return work_.ClickCond; }
    // The curves, in the order the user made them, and the one clicks,
    // erasing and scans act on.
    const std::vector<TCurve>& Curves() const { return work_.Curves; }
    std::int32_t ActiveCurve() const { return work_.ActiveCurve; }
    // The active curve's points, marker colour and colour scan.
    const TPointList& PtsPixel() const { return work_.Active().Points; }
    TColor ClrPts() const { return work_.Active().Colour; }
    const TColorRange& ColorRange() const { return work_.Active().ColorRange; }
    const std::string& SpacingX() const { return work_.Active().SpacingX; }
    const std::string& SpacingY() const { return work_.Active().SpacingY; }
    const TScanOptions& ScanOptions() const { return work_.Active().ScanOptions; }
    bool HasLastScan() const { return work_.Active().HasLastScan; }
    const TRect& LastScanRect() const { return work_.Active().LastScanRect; }
    TColor ClrAxes() const { return work_.ClrAxes; }
    std::uint8_t WidthAxes() const { return work_.WidthAxes; }
    std::uint8_t WidthPts() const { return work_.WidthPts; }
    std::uint8_t SizePts() const { return work_.SizePts; }
    bool Mensagens() const { return work_.Mensagens; }
    bool EraseChosen() const { return work_.EraseChosen; }

    // ---- reading what is made of it while it is worked on ----
    // The picture stretched to the picture area (one pixel per layer pixel),
    // and as decoded, at its own resolution (its pixels empty where they are
    // not held, see TOriginal).
    const TPixels& Picture() const { return picture_; }
    const TOriginal& Original() const { return original_; }
    // The picked points' axis values, made for the table: the active
    // curve's, and every curve's in the curves' order.
    const TPointList& PtsValue() const;
    const std::vector<TPointList>& CurveValues() const { return curveValues_; }
    // The position the pointer was last used at.
    TPoint MouseCoor() const { return mouseCoor_; }
    // A rectangle is being dragged, and where.
    bool Dragging() const { return dragging_; }
    const TRect& SelRect() const { return selRect_; }
    // The instruction of the current step; empty (no source) before the start.
    const TText& Instruction() const { return instruction_; }
    bool TableEnabled() const { return tableEnabled_; }
    // The separator of typed values and of the read-out.
    const std::string& DecimalSeparator() const { return decimalSeparator_; }

    // Whether "&Redefinir Eixos" and the point pages can be used.
    bool PictureOpen() const { return work_.ClickCond != ckcNone; }
    bool PointPagesEnabled() const { return work_.PointPagesEnabled(); }

    // ---- the work as a whole ----

    // A saved work takes the place of this one, on its picture made again
    // (picture at the work's area size, original as decoded, see TOriginal). It is left as
    // its condition's step would have left it, instruction included, with no
    // undo history, no rectangle dragged and no table made; nothing is asked
    // or shown. A picture of another size than the work's area throws
    // std::invalid_argument and changes nothing.
    void Restore(const TWork& work, TPixels picture, TOriginal original);
    // The work as it is now is the one saved (or opened).
    void MarkSaved() { saved_ = work_; }
    // A picture is open and its work changed since it was last saved or
    // opened (see SameSavedParts).
    bool Unsaved() const { return PictureOpen() && !SameSavedParts(work_, saved_); }

    // ---- the settings, as the user sets them ----
    void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
    // The program starts: no picture, and what to do first. A new work's only
    // curve takes firstCurveName, FirstCurveName() in the user's language; a
    // curve named otherwise, or with points, keeps its name.
    void Start(const std::string& firstCurveName = kFirstCurveName);
    void SetMensagens(bool on) { work_.Mensagens = on; }
    void SetEraseChosen(bool on) { work_.EraseChosen = on; }
    void SetAxesColour(TColor colour) { work_.ClrAxes = colour; }
    void SetAxesWidth(std::uint8_t width) { work_.WidthAxes = width; }
    // The active curve's markers' colour, and the size of every marker,
    // which is also their pen's width.
    void SetPointsColour(TColor colour);
    void SetPointsSize(std::uint8_t size) {
        work_.SizePts = size;
        work_.WidthPts = size;
    }
    // The four selectors as they stand; the steps read them when they act.
    void SetChoices(const TCalibChoices& choices) { work_.Choices = choices; }
    // A spacing of the colour scan, as typed.
    void SetSpacing(TAxisKind axis, std::string text);
    // The scan's refinements: line centres and markers exclude each other.
    void SetLineCentres(bool on);
    void SetMarkers(bool on);
    void SetMinMarkerPixels(std::int32_t pixels) {
        work_.Active().ScanOptions.MinMarkerPixels = pixels;
    }
    // The active curve's colour range's limits.
    void SetColorA(TColor colour) { work_.Active().ColorRange.SetColorA(colour); }
    void SetColorB(TColor colour) { work_.Active().ColorRange.SetColorB(colour); }
    // The pointer was used at P (a move, a key, a press).
    void PointerAt(TPoint P) { mouseCoor_ = P; }

    // ---- the curves ----
    // Each throws TTextError (an std::invalid_argument) with the message the user reads
    // and changes nothing when the name is refused (see CheckCurveName).

    // "Nova curva": a curve with no points, in the next colour of the
    // palette, becomes the active one.
    void AddCurve(std::string name);
    // The name "Nova curva" offers, after pattern: CurveNamePattern() in the
    // user's language.
    std::string SuggestedCurveName(std::string_view pattern = CurveNamePattern().Source) const;
    void RenameCurve(std::int32_t index, std::string name);
    // "Excluir curva": the curve, its points and its undo steps go; the only
    // curve cannot go (throws). The curve before it becomes the active one
    // when it was.
    void DeleteCurve(std::int32_t index);
    // The curve clicks, erasing and scans act on; an index with no curve
    // changes nothing.
    void ChooseCurve(std::int32_t index);

    // ---- steps ----

    // Where the next picture comes from: its source, its bytes as read and
    // the text that shows it to the user.
    void SourceChosen(TPictureSource source, TSharedBytes bytes, std::string shownPath);
    // A decoded picture becomes the work's: the points are emptied and the
    // axis definition restarts; the calibration values are kept.
    void OpenPicture(TPixels picture, TOriginal original, std::string path);

    // Changes the click condition and tells the user what to do next.
    void DefState(TClickCondition clk);

    // A press on the picture, any button: the step of the current condition.
    void PressAt(TPoint P);
    // The pointer moved to P while a rectangle is dragged.
    void DragTo(TPoint P);
    // The button was released: the dragged rectangle is scanned or erased.
    void Release();
    // The drag ends with no step: nothing is erased or scanned.
    void DropDrag() { dragging_ = false; }

    // "&Redefinir Eixos".
    void RedefineAxes();
    // Esc: drops a half-drawn axis. True when the key was used.
    bool EscapePressed();

    // A calibration selector was chosen by the user (Choices already hold
    // the choice): while picking, the axes are fitted again or a reference
    // still owed is asked for. A logarithmic scale locks its crossing choice
    // at "Não".
    void CrossingChosen(TAxisKind axis);
    void ScaleChosen(TAxisKind axis);
    // Whether an axis' crossing choice can be changed (not on a log scale).
    bool CrossingUnlocked(TAxisKind axis) const;

    // An option page was chosen: leaving the colour page ends a scan.
    void PageChosen(int index);
    // "Apagar" / "Inserir" chosen with the mouse.
    void EraseClicked();
    void InsertClicked();
    // "Busca em retângulo": the next rectangle is scanned.
    void ScanClicked();
    // A preset of the colour range was chosen; 0 ("Custom") keeps the colours.
    void PresetChosen(int index);

    // A calibration read off the picture, accepted by the user: both axes,
    // their references and scales are stored as if clicked and typed, with
    // two references each (crossing choices "Não"), and points are picked
    // next. A proposal whose fit fails changes nothing and throws.
    void AcceptProposal(const TCalibProposal& proposal);

    // The axis values at P, rounded to the decimals the picture's resolution
    // supports there, as FormatGeneral writes them with the decimal separator.
    struct TReadOutValues {
        std::string X;
        std::string Y;
    };
    TReadOutValues ReadOutValues(TPoint P);
    // The status bar's read-out of them: " Coordenadas: X = %1 ; Y = %2".
    TText ReadOut(TPoint P);
    // CurveValues := the rounded axis values of every curve's points.
    void MakeTable();

    // ---- undo and redo of the point edits ----
    // A clicked point, an erase rectangle and a colour scan are each one
    // step; calibration steps and opening a picture are not undone. Undo
    // gives back the points exactly as they were, order included; redo makes
    // the step again with the same result. Both act on the curve the step
    // was made on and make it the active one. Nothing happens when there is
    // nothing to undo or redo.
    void Undo();
    void Redo();
    bool CanUndo() const { return History_.CanUndo(); }
    bool CanRedo() const { return History_.CanRedo(); }
    // The step's name ("inserir ponto", "apagar pontos", "busca por cor");
    // empty when there is none.
    TText UndoName() const { return History_.UndoName(); }
    TText RedoName() const { return History_.RedoName(); }
    const TPointHistory& History() const { return History_; }

private:
    void CalibrationClick(TPoint P);
    // Asks for a reference value; false when the box came back empty.
    bool ReadRefValue(const TText& prompt, double& V);
    void SetInstruction(TText text);
    // After an undo or a redo on curve: it is the active one, and the overlay
    // and "&Gerar Tabela" follow the points.
    void PointsRestored(std::int32_t curve);
    // "&Gerar Tabela" is enabled when points are picked or erased and any
    // curve has a point.
    void EnableTableByPoints();

    static TWorkView& NoView();

    TWorkView* view_ = &NoView();
    TWork work_;
    TWork saved_; // the work at the last save or opening
    TPixels picture_;
    TOriginal original_;
    std::vector<TPointList> curveValues_{TPointList{}};
    TPoint mouseCoor_;
    bool dragging_ = false;
    TRect selRect_;
    TText instruction_;
    bool tableEnabled_ = false;
    std::string decimalSeparator_ = ".";
    TPointHistory History_;
};
