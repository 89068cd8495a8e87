// The picture area: the three stacked layers and what the mouse does on them.
#pragma once

#include "axisfind/calib_proposal.h"
#include "calib/axis_calib.h"
#include "calib/point.h"
#include "work/click_condition.h"

#include <QFrame>
#include <QImage>
#include <QRect>
#include <functional>
#include <optional>

class QShortcut;
class TDialogs;
class TLayer;
class TLoupe;
class TWorkDocument;

// The layers i_grafico (the picture), i_back (transient drawings: rubber
// lines, the dashed proposal, selection frames) and i_paint (axes and
// markers; it takes every mouse event of the area). Mouse events become steps
// of the document; the layers show what it holds.
class TPictureArea : public QFrame {
    Q_OBJECT
public:
    TPictureArea(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent = nullptr);

    // Places the layers over the area less a 3-pixel margin and shows the
    // placeholder cross; the layers keep that size from then on.
    void Prepare();
    QSize PictureSize() const;
    // Shows a picture of PictureSize() as the bottom layer.
    void ShowPicture(const QImage& picture);

    void ClearTransient();
    void ClearOverlay();
    // The lasting overlay drawn anew from the document (RedrawOverlay), as
    // its condition shows it, or as the condition drawnAs shows it.
    void DrawOverlay();
    void DrawOverlay(TClickCondition drawnAs);
    void ShowProposedAxisY();
    // A calibration read off the picture, on the transient layer: both axes
    // dashed, a circle on each reference tick with the value read there.
    void ShowProposal(const TCalibProposal& proposal, const std::string& decimalSeparator);
    void ShowMarker(TPoint P);

    // The crop mode of "Recortar": the next press-drag-release on the picture
    // draws a focus frame and reports its rectangle instead of making a step
    // of the document; the click condition is left as it is. Esc ends it.
    void StartCrop();
    // Ends the crop mode, taking off a frame being dragged, and reports
    // CropCancelled; nothing when the mode is off.
    void CancelCrop();
    bool Cropping() const { return cropMode_; }
    // In the crop mode, whether a frame is being dragged.
    bool CropDragging() const { return cropDragging_; }

    // ---- the pointer, for the keyboard's moves and presses ----
    // The top layer, whose pixels the pointer's positions are in.
    QWidget& PointerLayer() const;
    // What a press, a move and a release of the mouse at (X, Y) do.
    void i_paintMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void i_paintMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void i_paintMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    // Moves of the mouse for which isEcho is true are passed over: reports
    // of moves already handled.
    void SkipMoves(std::function<bool(int X, int Y)> isEcho) { moveEcho_ = std::move(isEcho); }
    // Ends the document's rectangle being dragged without its work: its
    // frame, drawn by inversion, is drawn again to take it off, and the drag
    // is dropped so that moves stop stretching it. Nothing when none is.
    void DropDrag();

    // ---- the loupe ----
    // Shows the loupe around P (layer pixels) while SHIFT is held or it is
    // always on, hides it otherwise; the pointer's moves and keys call it.
    void ShowLoupeAt(TPoint P, bool shiftHeld);
    void SetLoupeAlways(bool always);
    // 4 or 8 loupe pixels per layer pixel.
    void SetLoupeZoom(int zoom);

signals:
    // A press on the picture, before anything is made of it.
    void Pressed();
    // What status panel 0 is to show.
    void ReadOutChanged(const QString& text);
    // The crop mode ended with a rectangle in layer pixels, within the layers
    // and at least 2 x 2 pixels.
    void CropChosen(const QRect& rect);
    // The crop mode ended without a rectangle: Esc, a click without a drag,
    // a rectangle under 2 pixels either way, a new picture shown.
    void CropCancelled();

private:
    void i_paintMouseEnter();
    // Shows the read-out at P, or that it failed; a failure is reported once
    // per calibration.
    void ShowReadOut(TPoint P);
    // The crop mode's share of the mouse; each one true when it took the event.
    bool CropMouseDown(int X, int Y);
    bool CropMouseMove(int X, int Y);
    bool CropMouseUp(int X, int Y);
    // Draws the crop frame, or takes it off: it is drawn by inversion.
    void ToggleCropFrame();
    void EndCrop();

    TWorkDocument& doc_;
    TDialogs& dialogs_;
    TLayer* i_grafico = nullptr;
    TLayer* i_back = nullptr;
    TLayer* i_paint = nullptr;
    // The calibration whose failing read-out was last reported.
    std::optional<TReadOutBasis> reportedReadOutFailure_;

    bool cropMode_ = false;
    bool cropDragging_ = false;
    TRect cropRect_;                  // as dragged: from the press to the pointer
    QShortcut* cropEscape_ = nullptr; // Esc, enabled only in the crop mode

    TLoupe* loupe_ = nullptr;
    std::function<bool(int X, int Y)> moveEcho_;
};
