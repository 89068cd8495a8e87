// The colour scan of a rectangle with its options: hits, line centres or marker centres.
#include "colorscan/scan_refine.h"

void ScanRectangle(const TPixelView& picture, const TColorRange& range, const TScanOptions& options,
                   TRect limits, TPointList& points, std::int32_t dXmin, std::int32_t dYmin,
                   const TOriginalPixels& original) {
    if (options.Markers) {
        FindMarkerCentres(picture, range, limits, points, options.MinMarkerPixels, original);
        return;
    }
    const std::int32_t first = points.Count();
    range.FindPtsByColor(picture, limits, points, dXmin, dYmin);
    if (options.LineCentres)
        CentreOnLines(picture, range, limits, points, first, original);
}
