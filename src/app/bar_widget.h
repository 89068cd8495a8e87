// The picture that shows the colour range's gradient bar.
#pragma once

#include "colorscan/color_range.h"

#include <QImage>
#include <QWidget>

// The picture that shows the colour range's gradient bar.
class TBarWidget : public QWidget, public TBarCanvas {
    Q_OBJECT
public:
    TBarWidget(int width, int height, QWidget* parent);

    std::int32_t Width() const override { return bitmap_.width(); }
    std::int32_t Height() const override { return bitmap_.height(); }
    void FillColumn(std::int32_t x, TColor c) override;
    void Refresh() override { update(); }

    const QImage& Bitmap() const { return bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
};
