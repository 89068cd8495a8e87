// The work on one picture as a document: its state and the step each user action makes.
#pragma once

#include "axisfind/calib_proposal.h"
#include "calib/axis_calib.h"
#include "calib/point.h"
#include "calib/point_list.h"
#include "colorscan/color_range.h"
#include "colorscan/pixel_view.h"
#include "colorscan/scan_refine.h"
#include "work/click_condition.h"
#include "work/picture_source.h"
#include "work/pixels.h"
#include "work/point_history.h"
#include "work/work_view.h"

#include <cstdint>
#include <string>

// Which axis a calibration selector belongs to.
enum class TAxisKind : std::uint8_t { X, Y };

// What of a work's calibration no sequence of steps leaves in its click
// condition (see TWorkDocument::CalibrationFault).
enum class TCalibFault : std::uint8_t {
    None,
    OriginsDiffer, // the Y axis does not start at the X axis' origin
    NoAxes,        // an axis has no direction, or both axes have the same
    FitX,          // the X axis' slope and intercept are no fit of its references
    FitY,
};

// Everything the user has done to a picture, and the decisions of each step:
// which condition follows a click, what is stored, which points a rectangle
// erases, when the table can be made. Each step runs to its end or stops
// where it throws; what it changed before stays changed. Questions asked in
// the middle of a step, and what is to be shown, go to the view.
class TWorkDocument {
public:
    TWorkDocument();

    // Where questions go and what shows the work; none by default.
    void SetView(TWorkView* view) { view_ = view ? view : &NoView(); }

    // ---- the picture ----
    TPixels Picture;         // stretched to the picture area: one pixel per layer pixel
    TPixels Original;        // as decoded, at its own resolution
    std::string PicturePath; // where it came from, as shown to the user
    TPictureSource Source;   // where it came from, to take it again

    // ---- calibration and points ----
    TCalibration Calib;    // AxisX, AxisY, DecX, DecY
    TCalibChoices Choices; // the four calibration selectors
    TClickCondition ClickCond = ckcNone;
    TPointList PtsPixel; // picked points in layer pixels, in picking order
    TPointList PtsValue; // their axis values, made for the table

    // ---- appearance ----
    TColor ClrAxes = 0x000000FF;
    std::uint8_t WidthAxes = 2;
    TColor ClrPts = 0x00008000;
    std::uint8_t WidthPts = 2;
    std::uint8_t SizePts = 2;

    // ---- colour scan ----
    TColorRange ColorRange;
    // The spacings as typed; read as integers when a rectangle is released.
    std::string SpacingX = "2";
    std::string SpacingY = "2";
    // Beyond the whole-pixel hits: line centres or marker centres; both off
    // by default.
    TScanOptions ScanOptions;
    // The rectangle of the last colour scan, normalised; none before the first.
    bool HasLastScan = false;
    TRect LastScanRect;

    // ---- the pointer and the rectangle being dragged ----
    TPoint MouseCoor; // the position the pointer was last used at
    bool Dragging = false;
    TRect SelRect;

    // ---- what the user is told ----
    std::string Instruction;  // the instruction of the current step
    bool Mensagens = true;    // information boxes repeat the instructions
    bool EraseChosen = false; // "Apagar" is checked: a click inserts nothing
    bool TableEnabled = false;
    // The separator of typed values and of the read-out.
    std::string DecimalSeparator = ".";

    // Whether "&Redefinir Eixos" and the point pages can be used.
    bool PictureOpen() const { return ClickCond != ckcNone; }
    bool PointPagesEnabled() const { return ClickCond == ckcPontos || ClickCond == ckcApagar; }

    // For a work restored from elsewhere: what of its calibration the steps
    // could not have left in its click condition. Once the Y axis is defined
    // both axes start at the same origin. Points are picked, erased or
    // scanned only after a fit that succeeded, so there both axes have
    // directions and each holds a fit of its references: on either scale, as
    // a scale chosen while erasing or scanning refits nothing, or slope 1 and
    // intercept 0, which a refit that failed leaves (on both axes when the X
    // axis' fit failed). During the calibration the fit may still be the one
    // of an earlier picture, and is not checked.
    TCalibFault CalibrationFault() const;

    // ---- steps ----

    // A decoded picture becomes the work's: the points are emptied and the
    // axis definition restarts; the calibration values are kept.
    void OpenPicture(TPixels picture, TPixels original, std::string path);

    // Changes the click condition and tells the user what to do next.
    void DefState(TClickCondition clk);

    // A press on the picture, any button: the step of the current condition.
    void PressAt(TPoint P);
    // The pointer moved to P while a rectangle is dragged.
    void DragTo(TPoint P);
    // The button was released: the dragged rectangle is scanned or erased.
    void Release();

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

    // The read-out of the axis values at P (" Coordenadas: X = ... ; Y = ...").
    std::string ReadOut(TPoint P);
    // PtsValue := the rounded axis values of every picked point.
    void MakeTable();

    // ---- undo and redo of the point edits ----
    // A clicked point, an erase rectangle and a colour scan are each one
    // step; calibration steps and opening a picture are not undone. Undo
    // gives back the points exactly as they were, order included; redo makes
    // the step again with the same result. Nothing happens when there is
    // nothing to undo or redo.
    void Undo();
    void Redo();
    bool CanUndo() const { return History_.CanUndo(); }
    bool CanRedo() const { return History_.CanRedo(); }
    // The step's name ("inserir ponto", "apagar pontos", "busca por cor");
    // empty when there is none.
    std::string UndoName() const { return History_.UndoName(); }
    std::string RedoName() const { return History_.RedoName(); }
    const TPointHistory& History() const { return History_; }

private:
    void CalibrationClick(TPoint P);
    // Asks for a reference value; false when the box came back empty.
    bool ReadRefValue(const char* prompt, double& V);
    void SetInstruction(const char* text);
    // After an undo or a redo: the overlay and "&Gerar Tabela" follow the points.
    void PointsRestored();

    static TWorkView& NoView();

    TWorkView* view_ = &NoView();
    TPointHistory History_;
};
