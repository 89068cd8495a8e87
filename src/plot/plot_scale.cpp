// TPlotScale: values to coordinates, the span shown, coordinates to pixels.
#include "plot/plot_scale.h"

#include <cmath>

bool Drawable(TScaleKind kind, double value) {
    if (!std::isfinite(value))
        return false;
    return kind == TScaleKind::Linear || value > 0;
}

double AxisCoordinate(TScaleKind kind, double value) {
    return kind == TScaleKind::Logarithmic ? std::log10(value) : value;
}

double ValueAtCoordinate(TScaleKind kind, double coordinate) {
    return kind == TScaleKind::Logarithmic ? std::pow(10.0, coordinate) : coordinate;
}

TAxisSpan ShownSpan(TScaleKind kind, bool any, double lo, double hi) {
    if (!any)
        return {0, 1};
    if (lo < hi)
        return {lo, hi};
    const double at = lo;
    if (kind == TScaleKind::Logarithmic)
        return {at - 1, at + 1};
    const double half = at != 0 ? std::fabs(at) / 10 : 1;
    TAxisSpan span{at - half, at + half};
    // A tenth of the smallest subnormals is nothing.
    if (!(span.Lo < span.Hi))
        span = {at - 1, at + 1};
    return span;
}

TPlotScale::TPlotScale(TScaleKind kind, TAxisSpan span, double pixelLo, double pixelHi)
    : kind_(kind), span_(span), pixelLo_(pixelLo), pixelHi_(pixelHi), halfLo_(span.Lo * 0.5) {
    // Halves, so that the width of a span of the largest doubles is finite.
    const double halfWidth = span.Hi * 0.5 - halfLo_;
    pixelsPerHalf_ = halfWidth > 0 ? (pixelHi - pixelLo) / halfWidth : 0;
}
