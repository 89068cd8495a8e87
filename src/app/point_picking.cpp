// The picture's mouse: inserting points by clicks, dragging rectangles that
// erase points or are scanned for colours, the coordinate read-out under the
// pointer and the slow pointer given by SHIFT.

#include "ui/error_report.h"
#include "app/layer.h"
#include "app/mirelda_unit.h"
#include "app/overlay_drawing.h"
#include "calib/number_text.h"
#include "calib/rounding.h"
#include "colorscan/rect_helpers.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Status panel 0 while the read-out cannot be computed; the error box has
// already said why.
const QString kReadOutFailedText = QStringLiteral(" Coordenadas: erro de cálculo");

QPoint ToQPoint(TPoint p) {
    return QPoint(p.X, p.Y);
}

// The point halfway between where the pointer was last used and where it is
// reported now, halves to even.
TPoint Halfway(TPoint last, TPoint reported) {
    return TPoint{RoundToInt32((static_cast<long double>(last.X) + reported.X) / 2),
                  RoundToInt32((static_cast<long double>(last.Y) + reported.Y) / 2)};
}

} // namespace

void Tf_mirelda::i_paintMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    // Every mouse button makes the same step.
    if (ClickCond == ckcApagar || ClickCond == ckcPtsClr) {
        // A press while a drag is still set (a second button) starts a new
        // rectangle; its predecessor's frame is taken off first, or nothing
        // would ever remove it but the release.
        if (Dragging) {
            DrawFocusFrame(*i_back, NormRect(SelRect));
            i_back->Changed();
        }
        Dragging = true;
        SelRect = TRect{X, Y, X, Y};
        return;
    }
    if (ClickCond == ckcPontos) {
        // While "Apagar" is checked a click inserts nothing; "Inserir" must
        // be chosen again first.
        if (rb_apagar->isChecked())
            return;
        // No look for a point already there: two clicks give two points.
        PtsPixel.AddXY(X, Y);
        DrawMarker(TPoint{X, Y}, *i_paint, ClrPts, WidthPts, SizePts);
        i_paint->Changed();
        b_gerar_tabela->setEnabled(true);
        return;
    }
    if (ClickCond != ckcNone) {
        // A calibration done again, even to the very same numbers, is a new
        // one: the user expects to hear if its read-out fails too.
        reportedReadOutFailure_.reset();
        CalibrationClick(TPoint{X, Y});
    }
}

void Tf_mirelda::i_paintMouseMove(Qt::KeyboardModifiers shift, int X, int Y) {
    // Everything here costs the same whatever the number of points: the read-
    // out looks at the calibration only, and the overlay of markers is left
    // alone.
    TPoint P{X, Y};
    if (shift.testFlag(Qt::ShiftModifier)) {
        P = Halfway(MouseCoor, P);
        // Moving the system pointer may report one more move, at P itself,
        // which then halves to P again; a pointer already there is left alone.
        if (P.X != X || P.Y != Y)
            QCursor::setPos(i_paint->mapToGlobal(ToQPoint(P)));
    }
    MouseCoor = P;

    if (Dragging) {
        // The frame is drawn by inversion: drawing the old one again removes it.
        DrawFocusFrame(*i_back, NormRect(SelRect));
        SelRect.Right = P.X;
        SelRect.Bottom = P.Y;
        DrawFocusFrame(*i_back, NormRect(SelRect));
        i_back->Changed();
    }

    if (ClickCond == ckcPontos || ClickCond == ckcPtsClr)
        ShowReadOut(P);

    if (ClickCond == ckcEixoY2 || ClickCond == ckcEixoX2) {
        const TPoint from = ClickCond == ckcEixoY2 ? Calib.AxisY.Origin : Calib.AxisX.Origin;
        ClearImage(*i_back, kEmptyColor);
        DrawLine(from, P, *i_back, ClrAxes, WidthAxes);
    }
}

void Tf_mirelda::i_paintMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (!Dragging)
        return;
    // The drag ends here even when a spacing box cannot be read below: the
    // frame must not linger, and the next move must not stretch a rectangle
    // whose button is no longer held. The rectangle is the one the last move
    // left; the release position is not used.
    Dragging = false;
    ClearImage(*i_back, kEmptyColor);

    if (ClickCond == ckcPtsClr) {
        // A box that does not read ends the release here: nothing is scanned,
        // the condition stays, the overlay is not redrawn.
        const std::int32_t dX = SpacingOf(edPtsClrDX);
        const std::int32_t dY = SpacingOf(edPtsClrDY);
        ColorRange->FindPtsByColor(i_grafico->View(), NormRect(SelRect), PtsPixel, dX, dY);
        DefState(ckcPontos);
    } else if (ClickCond == ckcApagar) {
        ErasePointsInRect(PtsPixel, SelRect);
    }
    b_gerar_tabela->setEnabled(PtsPixel.Count() > 0);
    // In the condition now current: after a scan the axes come back, after an
    // erase only the markers are shown.
    RedrawOverlay(*i_paint);
}

void Tf_mirelda::i_paintMouseEnter() {
    // The slow pointer halves from here, so that entering with SHIFT held
    // does not jump.
    const QPoint p = i_paint->mapFromGlobal(QCursor::pos());
    MouseCoor = TPoint{p.x(), p.y()};
}

void Tf_mirelda::rb_apagarMouseUp() {
    if (rb_apagar->isEnabled())
        DefState(ckcApagar);
}

void Tf_mirelda::rb_inserirMouseUp() {
    if (rb_inserir->isEnabled() && ClickCond == ckcApagar)
        DefState(ckcPontos);
}

QString Tf_mirelda::ReadOut(TPoint P) {
    const TCalibChoices choices = Choices();
    Calib.CalcDecimals(P, choices);
    const long double x = ReadOutValue(Calib.PixelToX(P, choices), Calib.DecX);
    const long double y = ReadOutValue(Calib.PixelToY(P, choices), Calib.DecY);
    return QStringLiteral(" Coordenadas: X = ") +
           QString::fromStdString(FormatGeneral(x, DecimalSeparator())) +
           QStringLiteral(" ; Y = ") + QString::fromStdString(FormatGeneral(y, DecimalSeparator()));
}

void Tf_mirelda::ShowReadOut(TPoint P) {
    try {
        SetPanelText(0, ReadOut(P));
    } catch (const std::exception& e) {
        // Reference values that leave no change of value per pixel make every
        // read-out fail. An error box at each move would come back before the
        // user could click anything, so a calibration's failure is reported
        // once and the panel says it from then on; the read-out is still tried
        // at every move, as it may work elsewhere on the picture.
        SetPanelText(0, kReadOutFailedText);
        const TReadOutBasis basis = ReadOutBasisOf(Calib, Choices());
        if (reportedReadOutFailure_ && SameBits(*reportedReadOutFailure_, basis))
            return;
        // Remembered before the box: moves that arrive while it is open are
        // then quiet.
        reportedReadOutFailure_ = basis;
        ReportError(dialogs_, this, e);
    }
}

std::int32_t Tf_mirelda::SpacingOf(const QLineEdit* box) const {
    return StrToInt(box->text().toStdString());
}
