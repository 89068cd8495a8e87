// TPlotScale: where a value lies along a plot's axis, linear or logarithmic.
#pragma once

#include "calib/axis_calib.h"

// Whether a value can be drawn on an axis of that kind: finite, and positive
// on a logarithmic axis, where zero and negative values have no place.
bool Drawable(TScaleKind kind, double value);

// The coordinate of a drawable value along the axis: the value itself on a
// linear axis, its decimal logarithm on a logarithmic one, so that decades
// lie evenly spaced.
double AxisCoordinate(TScaleKind kind, double value);

// The value at a coordinate: the inverse of AxisCoordinate.
double ValueAtCoordinate(TScaleKind kind, double coordinate);

// The coordinates an axis shows, Lo < Hi.
struct TAxisSpan {
    double Lo = 0;
    double Hi = 1;
    friend bool operator==(const TAxisSpan&, const TAxisSpan&) = default;
};

// The span shown for data whose coordinates run from lo to hi (any = false
// when there is no drawable value at all). The data's own extremes, with no
// padding: the plot leaves a few pixels inside its frame instead. A single
// coordinate (one point, or all values equal) is widened so that it lies in
// the middle: a tenth of the value either side on a linear axis (1 around
// zero), a decade either side on a logarithmic one. With no data: 0..1, that
// is values 1..10 on a logarithmic axis.
TAxisSpan ShownSpan(TScaleKind kind, bool any, double lo, double hi);

// The mapping of an axis' coordinates to pixels: span.Lo to pixelLo and
// span.Hi to pixelHi, linearly in between (pixelHi may be the smaller, as on
// a Y axis drawn upwards). Never divides by the whole span, so a span from
// -DBL_MAX to DBL_MAX maps without overflow.
class TPlotScale {
public:
    TPlotScale(TScaleKind kind, TAxisSpan span, double pixelLo, double pixelHi);

    TScaleKind Kind() const { return kind_; }
    const TAxisSpan& Span() const { return span_; }
    double PixelLo() const { return pixelLo_; }
    double PixelHi() const { return pixelHi_; }

    // The pixel of a coordinate (AxisCoordinate of a value).
    double PixelOfCoordinate(double coordinate) const {
        return pixelLo_ + (coordinate * 0.5 - halfLo_) * pixelsPerHalf_;
    }
    // The pixel of a drawable value.
    double Pixel(double value) const { return PixelOfCoordinate(AxisCoordinate(kind_, value)); }

private:
    TScaleKind kind_;
    TAxisSpan span_;
    double pixelLo_;
    double pixelHi_;
    double halfLo_;
    double pixelsPerHalf_;
};
