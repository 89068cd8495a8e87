// A picture layer of the picture area: a widget backed by a bitmap.
#pragma once

#include "calib/point.h"
#include "colorscan/constants.h"
#include "colorscan/pixel_view.h"

#include <QImage>
#include <QWidget>

// A picture layer: a widget backed by a Format_RGB32 bitmap with the drawing
// state of its surface (pen colour, width and style, fill colour). An overlay
// layer shows every pixel except those holding kEmptyColor, through which the
// layers below show.
//
// The window stacks three layers as siblings at one geometry; the lower two
// are made transparent for the mouse, so the top one gets every event,
// including moves outside it while a button is held (Qt's implicit grab).
class TLayer : public QWidget {
    Q_OBJECT
public:
    TLayer(const QString& name, bool overlay, QWidget* parent);

    // The bitmap, made at the layer's size the first time it is asked for;
    // its size does not follow later resizes of the widget. A fresh bitmap is
    // white, or empty (kEmptyColor) for an overlay.
    QImage& Bitmap();
    const QImage& Bitmap() const { return bitmap_; }
    TPixelView View() const;

    bool IsOverlay() const { return overlay_; }

    // Call after drawing on the bitmap: the layer is repainted once, when the
    // event in progress has been handled.
    void Changed();

    // What the layer shows on screen: the bitmap, or for an overlay the
    // bitmap with kEmptyColor made transparent (premultiplied ARGB).
    const QImage& Shown() const;

    TColor PenColor = 0;
    std::uint8_t PenWidth = 1;
    bool PenDashed = false;
    TColor FillColor = 0x00FFFFFF;

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseEnter();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    bool overlay_;
    QImage bitmap_;
    mutable QImage shown_; // the overlay with its empty colour made transparent
    mutable bool shownStale_ = true;
};
