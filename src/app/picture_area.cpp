// The picture area: layers, drawing what the document holds, and the mouse on the picture.
#include "app/picture_area.h"

#include "app/layer.h"
#include "app/loupe.h"
#include "app/overlay_drawing.h"
#include "calib/rounding.h"
#include "colorscan/rect_helpers.h"
#include "ui/error_report.h"
#include "ui/language.h"
#include "work/work_document.h"

#include <QCursor>
#include <QShortcut>

namespace {

// Status panel 0 while the read-out cannot be computed; the error box has
// already said why.
QString ReadOutFailedText() {
    return TPictureArea::tr(" Coordenadas: erro de cálculo");
}

QPoint ToQPoint(TPoint p) {
    return QPoint(p.X, p.Y);
}

// The point halfway between where the pointer was last used and where it is
// reported now, halves to even.
TPoint Halfway(TPoint last, TPoint reported) {
    return TPoint{RoundToInt32((static_cast<long double>(last.X) + reported.X) / 2),
                  RoundToInt32((static_cast<long double>(last.Y) + reported.Y) / 2)};
}

bool DragsRectangle(TClickCondition c) {
    return c == ckcApagar || c == ckcPtsClr;
}

// A crop rectangle narrower or lower than this is taken for a slip of the
// hand, not a region.
constexpr int kMinCropPixels = 2;

} // namespace

TPictureArea::TPictureArea(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent)
    : QFrame(parent), doc_(doc), dialogs_(dialogs) {
    setObjectName("Panel2");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    i_grafico = new TLayer("i_grafico", false, this);
    i_back = new TLayer("i_back", true, this);
    i_paint = new TLayer("i_paint", true, this);
    // Only the top layer takes the mouse.
    i_grafico->setAttribute(Qt::WA_TransparentForMouseEvents);
    i_back->setAttribute(Qt::WA_TransparentForMouseEvents);
    i_paint->setCursor(Qt::CrossCursor);

    auto guarded = [this](auto&& body) { RunHandler(dialogs_, this, body); };
    connect(i_paint, &TLayer::MouseDown, this,
            [this, guarded](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                guarded([&] { i_paintMouseDown(b, m, x, y); });
            });
    connect(i_paint, &TLayer::MouseMove, this,
            [this, guarded](Qt::KeyboardModifiers m, int x, int y) {
                // A move the keyboard already handled is not handled twice.
                guarded([&] {
                    if (!moveEcho_ || !moveEcho_(x, y))
                        i_paintMouseMove(m, x, y);
                });
            });
    connect(i_paint, &TLayer::MouseUp, this,
            [this, guarded](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                guarded([&] { i_paintMouseUp(b, m, x, y); });
            });
    connect(i_paint, &TLayer::MouseEnter, this,
            [this, guarded] { guarded([&] { i_paintMouseEnter(); }); });

    // A shortcut, not a key handler: it is seen before the window's own Esc,
    // which would otherwise drop a half-drawn axis instead. It is enabled
    // only in the crop mode, so Esc keeps its meaning at all other times.
    cropEscape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cropEscape_->setContext(Qt::WindowShortcut);
    cropEscape_->setEnabled(false);
    connect(cropEscape_, &QShortcut::activated, this, &TPictureArea::CancelCrop);

    loupe_ = new TLoupe(doc_, i_paint, this);
}

void TPictureArea::Prepare() {
    const QRect area = contentsRect().adjusted(3, 3, -3, -3);
    for (TLayer* layer : {i_grafico, i_back, i_paint})
        layer->setGeometry(area);
    i_back->lower();
    i_grafico->lower();
    i_paint->raise();

    ClearImage(*i_grafico, 0x00FFFFFF);
    ClearImage(*i_paint, kEmptyColor);
    ClearImage(*i_back, kEmptyColor);

    // Until a picture is opened the area is white with a black diagonal cross.
    const int W = i_back->Bitmap().width();
    const int H = i_back->Bitmap().height();
    DrawLine({1, 1}, {W - 2, H - 2}, *i_back, 0x00000000, 1);
    DrawLine({1, H - 2}, {W - 2, 1}, *i_back, 0x00000000, 1);
}

QSize TPictureArea::PictureSize() const {
    return i_grafico->Bitmap().size();
}

void TPictureArea::ShowPicture(const QImage& picture) {
    // A region chosen on the picture that goes would mean nothing on the new one.
    CancelCrop();
    i_grafico->Bitmap() = picture;
    i_grafico->Changed();
}

void TPictureArea::ClearTransient() {
    ClearImage(*i_back, kEmptyColor);
}

void TPictureArea::ClearOverlay() {
    ClearImage(*i_paint, kEmptyColor);
}

void TPictureArea::DrawOverlay() {
    DrawOverlay(doc_.ClickCond());
}

void TPictureArea::DrawOverlay(TClickCondition drawnAs) {
    TOverlayScene scene;
    scene.ClickCond = drawnAs;
    scene.AxisX = &doc_.Calib().AxisX;
    scene.AxisY = &doc_.Calib().AxisY;
    scene.Points = &doc_.PtsPixel();
    scene.ClrAxes = doc_.ClrAxes();
    scene.WidthAxes = doc_.WidthAxes();
    scene.ClrPts = doc_.ClrPts();
    scene.WidthPts = doc_.WidthPts();
    scene.SizePts = doc_.SizePts();
    for (std::size_t i = 0; i < doc_.Curves().size(); ++i)
        if (static_cast<std::int32_t>(i) != doc_.ActiveCurve())
            scene.Others.push_back({&doc_.Curves()[i].Points, doc_.Curves()[i].Colour});
    ::RedrawOverlay(*i_paint, scene);
}

void TPictureArea::ShowProposedAxisY() {
    i_back->PenDashed = true;
    DrawLine(doc_.Calib().AxisY.Origin, doc_.Calib().AxisY.AxisPt, *i_back, doc_.ClrAxes(), 1);
    i_back->PenDashed = false;
}

void TPictureArea::ShowProposal(const TCalibProposal& proposal,
                                const std::string& decimalSeparator) {
    i_back->PenDashed = true;
    DrawLine(proposal.Origin, proposal.AxisPtX, *i_back, doc_.ClrAxes(), 1);
    DrawLine(proposal.Origin, proposal.AxisPtY, *i_back, doc_.ClrAxes(), 1);
    i_back->PenDashed = false;
    DrawReferenceMark(*i_back, proposal.X.RefPt1, proposal.X.RefVal1, decimalSeparator,
                      doc_.ClrAxes());
    DrawReferenceMark(*i_back, proposal.X.RefPt2, proposal.X.RefVal2, decimalSeparator,
                      doc_.ClrAxes());
    DrawReferenceMark(*i_back, proposal.Y.RefPt1, proposal.Y.RefVal1, decimalSeparator,
                      doc_.ClrAxes());
    DrawReferenceMark(*i_back, proposal.Y.RefPt2, proposal.Y.RefVal2, decimalSeparator,
                      doc_.ClrAxes());
    i_back->Changed();
}

void TPictureArea::ShowMarker(TPoint P) {
    DrawMarker(P, *i_paint, doc_.ClrPts(), doc_.WidthPts(), doc_.SizePts());
    i_paint->Changed();
}

QWidget& TPictureArea::PointerLayer() const {
    return *i_paint;
}

void TPictureArea::ShowLoupeAt(TPoint P, bool shiftHeld) {
    loupe_->ShowAt(P, shiftHeld);
}

void TPictureArea::SetLoupeAlways(bool always) {
    loupe_->SetAlways(always);
}

void TPictureArea::SetLoupeZoom(int zoom) {
    loupe_->SetZoom(zoom);
}

void TPictureArea::StartCrop() {
    cropMode_ = true;
    cropDragging_ = false;
    cropEscape_->setEnabled(true);
}

void TPictureArea::CancelCrop() {
    if (!cropMode_)
        return;
    if (cropDragging_) {
        ToggleCropFrame();
        i_back->Changed();
    }
    EndCrop();
    emit CropCancelled();
}

void TPictureArea::EndCrop() {
    cropMode_ = false;
    cropDragging_ = false;
    cropEscape_->setEnabled(false);
}

void TPictureArea::DropDrag() {
    if (!doc_.Dragging())
        return;
    DrawFocusFrame(*i_back, NormRect(doc_.SelRect()));
    i_back->Changed();
    doc_.DropDrag();
}

void TPictureArea::ToggleCropFrame() {
    DrawFocusFrame(*i_back, NormRect(cropRect_));
}

bool TPictureArea::CropMouseDown(int X, int Y) {
    if (!cropMode_)
        return false;
    // A second button while dragging changes nothing: the next release ends
    // the rectangle.
    if (!cropDragging_) {
        cropDragging_ = true;
        cropRect_ = TRect{X, Y, X, Y};
    }
    return true;
}

bool TPictureArea::CropMouseMove(int X, int Y) {
    if (!cropMode_)
        return false;
    doc_.PointerAt(TPoint{X, Y});
    if (cropDragging_) {
        ToggleCropFrame();
        cropRect_.Right = X;
        cropRect_.Bottom = Y;
        ToggleCropFrame();
        i_back->Changed();
    }
    return true;
}

bool TPictureArea::CropMouseUp(int X, int Y) {
    if (!cropMode_)
        return false;
    if (!cropDragging_)
        return true; // a release of a press made before the mode began
    ToggleCropFrame();
    i_back->Changed();
    cropRect_.Right = X;
    cropRect_.Bottom = Y;
    const QRect layer(QPoint(0, 0), PictureSize());
    const TRect r = NormRect(cropRect_);
    // Right and Bottom are exclusive, as for the selection rectangles; what
    // the pointer dragged beyond the area is cut off.
    const QRect chosen = QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)) & layer;
    EndCrop();
    if (chosen.width() < kMinCropPixels || chosen.height() < kMinCropPixels)
        emit CropCancelled();
    else
        emit CropChosen(chosen);
    return true;
}

void TPictureArea::i_paintMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    emit Pressed();
    if (CropMouseDown(X, Y))
        return;
    if (DragsRectangle(doc_.ClickCond()) && doc_.Dragging()) {
        // A press while a drag is still set (a second button) starts a new
        // rectangle; its predecessor's frame is taken off first, or nothing
        // would ever remove it but the release.
        DrawFocusFrame(*i_back, NormRect(doc_.SelRect()));
        i_back->Changed();
    }
    if (doc_.ClickCond() != ckcNone && doc_.ClickCond() < ckcPontos) {
        // A calibration done again, even to the very same numbers, is a new
        // one: the user expects to hear if its read-out fails too.
        reportedReadOutFailure_.reset();
    }
    doc_.PressAt(TPoint{X, Y});
}

void TPictureArea::i_paintMouseMove(Qt::KeyboardModifiers shift, int X, int Y) {
    if (CropMouseMove(X, Y))
        return;
    // The read-out looks at the calibration only, and the overlay of markers
    // is left alone; only the loupe, when shown, looks at the points, and
    // passes over those far from the pointer at once.
    TPoint P{X, Y};
    if (shift.testFlag(Qt::ShiftModifier)) {
        P = Halfway(doc_.MouseCoor(), P);
        // Moving the system pointer may report one more move, at P itself,
        // which then halves to P again; a pointer already there is left alone.
        if (P.X != X || P.Y != Y)
            QCursor::setPos(i_paint->mapToGlobal(ToQPoint(P)));
    }
    doc_.PointerAt(P);
    ShowLoupeAt(P, shift.testFlag(Qt::ShiftModifier));

    if (doc_.Dragging()) {
        // The frame is drawn by inversion: drawing the old one again removes it.
        DrawFocusFrame(*i_back, NormRect(doc_.SelRect()));
        doc_.DragTo(P);
        DrawFocusFrame(*i_back, NormRect(doc_.SelRect()));
        i_back->Changed();
    }

    const TClickCondition cond = doc_.ClickCond();
    if (cond == ckcPontos || cond == ckcPtsClr)
        ShowReadOut(P);

    if (cond == ckcEixoY2 || cond == ckcEixoX2) {
        const TAxisCalib& axis = cond == ckcEixoY2 ? doc_.Calib().AxisY : doc_.Calib().AxisX;
        ClearImage(*i_back, kEmptyColor);
        DrawLine(axis.Origin, P, *i_back, doc_.ClrAxes(), doc_.WidthAxes());
    }
}

void TPictureArea::i_paintMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (CropMouseUp(X, Y))
        return;
    doc_.Release();
}

void TPictureArea::i_paintMouseEnter() {
    // The slow pointer halves from here, so that entering with SHIFT held
    // does not jump.
    const QPoint p = i_paint->mapFromGlobal(QCursor::pos());
    doc_.PointerAt(TPoint{p.x(), p.y()});
}

void TPictureArea::ShowReadOut(TPoint P) {
    try {
        emit ReadOutChanged(Translated(doc_.ReadOut(P)));
    } catch (const std::exception& e) {
        // Reference values that leave no change of value per pixel make every
        // read-out fail. An error box at each move would come back before the
        // user could click anything, so a calibration's failure is reported
        // once and the panel says it from then on; the read-out is still tried
        // at every move, as it may work elsewhere on the picture.
        emit ReadOutChanged(ReadOutFailedText());
        const TReadOutBasis basis = ReadOutBasisOf(doc_.Calib(), doc_.Choices());
        if (reportedReadOutFailure_ && SameBits(*reportedReadOutFailure_, basis))
            return;
        // Remembered before the box: moves that arrive while it is open are
        // then quiet.
        reportedReadOutFailure_ = basis;
        ReportError(dialogs_, this, e);
    }
}
