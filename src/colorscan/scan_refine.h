// Beyond whole pixels: points of a colour scan moved to line centres, and marker centres.
#pragma once

#include "calib/point.h"
#include "calib/point_list.h"
#include "colorscan/color_range.h"
#include "colorscan/pixel_view.h"
#include "colorscan/stretch.h"

#include <cstdint>

// Moves each point of points from index first on (the hits a scan of limits
// just appended) to the centre of the line at that place, across the line's
// direction, to a fractional pixel position: each pixel of the cross-section
// weighs by how far its colour lies from the background toward the range.
// A hit that is no part of a line (an isolated spot, much shorter than it
// is wide) is removed. Points before first are neither moved nor removed.
// Picture is the stretched one the hits were found on; where original adds
// detail to it, each hit's line is centred on the original's pixels and its
// centre carried back into the picture's coordinates. Whether a hit is on a
// line is then told where the line is drawn thinner: on picture when the
// stretch shrinks the original, on the original when it grows it.
void CentreOnLines(const TPixelView& picture, const TColorRange& range, TRect limits,
                   TPointList& points, std::int32_t first,
                   const TOriginalPixels& original = TOriginalPixels{});

// Appends one point at the weighted centre of each connected blob of pixels
// in range within limits, skipping blobs of fewer than minPixels pixels; a
// blob clearly made of touching markers is split into its markers. Where
// original adds detail to picture, the blobs (and minPixels) are still the
// picture's, but their centres are weighed on the original's pixels under
// each blob and its rim, and carried back into the picture's coordinates.
void FindMarkerCentres(const TPixelView& picture, const TColorRange& range, TRect limits,
                       TPointList& points, std::int32_t minPixels,
                       const TOriginalPixels& original = TOriginalPixels{});

// What a colour scan gives beyond the hits of FindPtsByColor.
struct TScanOptions {
    bool LineCentres = false;          // each hit moved to its line's centre
    bool Markers = false;              // one point at each marker's centre instead of the hits
    std::int32_t MinMarkerPixels = 12; // smaller blobs are no markers
    friend bool operator==(const TScanOptions&, const TScanOptions&) = default;
};

// The colour scan of limits with the options: FindPtsByColor as it is when
// both are off; markers win over line centres when both are on. The hits
// are the stretched picture's; the centres are weighed on original where it
// adds detail.
void ScanRectangle(const TPixelView& picture, const TColorRange& range, const TScanOptions& options,
                   TRect limits, TPointList& points, std::int32_t dXmin, std::int32_t dYmin,
                   const TOriginalPixels& original = TOriginalPixels{});
