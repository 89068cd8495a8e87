// The lines followed so far in a scan, so that the hits along one are not followed again.
#pragma once

#include "colorscan/grid_lists.h"
#include "colorscan/line_geometry.h"

#include <cstdint>
#include <vector>

// Each hit of a scan is told a line only when the line goes on far enough
// from its centre both ways without turning back, which costs following it
// pixel by pixel; a curve's hits lie a pixel or two apart along it. A track
// followed from one hit and found long enough holds for a hit whose centre
// lies on it, heading its way, where the whole track keeps within the turn
// a line may take from that hit's own heading: following the line from there
// would pass over the same pixels, and as far.
class TLineTracks {
public:
    TLineTracks(std::int32_t width, std::int32_t height) : grid_(width, height, kCell) {}

    // Whether centre lies on a track kept that holds for a line heading
    // along there (either way).
    bool Covers(TVec centre, TVec along) const;
    // Keeps the track through places, a line followed far enough.
    void Add(const std::vector<TVec>& places);

private:
    static constexpr double kCell = 8.0;
    // A track's places, as floats: they are sure to a tenth of a pixel at best.
    struct TPlace {
        float X, Y;
    };
    // The step from places_[From] to the next place, of the track whose
    // places are places_[First] to places_[Last].
    struct TStep {
        std::int32_t From, First, Last;
    };
    // Whether the track of step keeps within the turn a line may take from
    // along, oriented the track's way.
    bool KeepsHeading(const TStep& step, TVec along) const;

    std::vector<TPlace> places_;
    TGridLists<TStep> grid_;
};
