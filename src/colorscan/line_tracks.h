// The lines followed so far in a scan, so that the hits along one are not followed again.
#pragma once

#include "colorscan/grid_lists.h"
#include "colorscan/line_geometry.h"

#include <cstdint>
#include <vector>

// Each hit of a scan is told a line only when the line goes on far enough
// from its centre both ways without turning back, which costs following it
// pixel by pixel; a curve's hits lie a pixel or two apart along it. A track
// followed from one hit holds for a later hit whose centre lies on it,
// heading its way, where the track goes on from there one way as far as the
// later hit would be followed, keeping within the turn a line may take from
// that hit's own heading: following the line from there would pass over the
// same pixels.
class TLineTracks {
public:
    TLineTracks(std::int32_t width, std::int32_t height) : grid_(width, height, kCell) {}

    // Whether centre lies on a track kept that goes on at least reach
    // pixels from there one way, and keeps within the turn a line may take
    // from along (either way).
    bool Covers(TVec centre, TVec along, double reach) const;
    // Keeps the track through places, a line followed.
    void Add(const std::vector<TVec>& places);

private:
    static constexpr double kCell = 8.0;
    // A track's place, as floats: they are sure to a tenth of a pixel at
    // best; Arc is the length of track from its first place.
    struct TPlace {
        float X, Y, Arc;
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
