// The picture area: the three stacked layers and what the mouse does on them.
#pragma once

#include "calib/axis_calib.h"
#include "calib/point.h"

#include <QFrame>
#include <QImage>
#include <optional>

class TDialogs;
class TLayer;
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
    // The lasting overlay drawn anew from the document (RedrawOverlay).
    void DrawOverlay();
    void ShowProposedAxisY();
    void ShowMarker(TPoint P);

signals:
    // What status panel 0 is to show.
    void ReadOutChanged(const QString& text);

private:
    void i_paintMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void i_paintMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void i_paintMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void i_paintMouseEnter();
    // Shows the read-out at P, or that it failed; a failure is reported once
    // per calibration.
    void ShowReadOut(TPoint P);

    TWorkDocument& doc_;
    TDialogs& dialogs_;
    TLayer* i_grafico = nullptr;
    TLayer* i_back = nullptr;
    TLayer* i_paint = nullptr;
    // The calibration whose failing read-out was last reported.
    std::optional<TReadOutBasis> reportedReadOutFailure_;
};
