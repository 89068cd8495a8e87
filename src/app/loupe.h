// TLoupe: the enlarged view of the picture around the pointer, over the picture area.
#pragma once

#include "calib/point.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class TWorkDocument;

// A square over the picture area's top layer showing the picture around the
// pointer enlarged, pixel by pixel, from the original where it has more
// pixels than the layers, with a crosshair, the placed points, the axes and a
// caption (read-out and the colour under the pointer). It takes no mouse
// event and keeps to the corner away from the pointer, so it never hides what
// is being pointed at.
class TLoupe : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 200;

    // layer is the top layer, whose pixels the pointer positions are in; the
    // loupe is placed in the parent over it.
    TLoupe(TWorkDocument& doc, QWidget* layer, QWidget* parent);

    // Shown while SHIFT is held or always on; hidden otherwise. P is in layer
    // pixels.
    void ShowAt(TPoint P, bool shiftHeld);
    void SetAlways(bool always);
    bool Always() const { return always_; }
    // Layer pixels to loupe pixels: 4 or 8.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }

    // What was drawn last, for the tests and the benchmark.
    const QImage& Image() const { return image_; }
    const QString& Caption() const { return caption_; }

    // Draws the view at P into Image() without showing or placing anything:
    // the cost of one pointer move.
    void Render(TPoint P);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillPixels(TPoint P);
    void DrawOverlay(TPoint P);
    void DrawCaption(TPoint P);
    // The corner of the layer the loupe takes, in parent coordinates; an
    // empty rectangle when no corner leaves the pointer uncovered.
    QRect PlaceFor(TPoint P);

    TWorkDocument& doc_;
    QWidget* layer_;
    bool always_ = false;
    int zoom_ = 4;
    int corner_ = 1; // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    TPoint last_;
    QImage image_;
    QString caption_;
    bool centreKnown_ = false;
    std::uint32_t centre_ = 0;        // the source pixel under the pointer
    std::vector<int> columns_, rows_; // source pixel per loupe column / row
};
