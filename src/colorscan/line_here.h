// The line through a colour-scan hit: its centre, direction and width there.
#pragma once

#include "colorscan/line_geometry.h"
#include "colorscan/line_tracks.h"
#include "colorscan/pixel_facts.h"

#include <cstdint>
#include <vector>

// The line through one hit, as far as the pixels around it tell.
struct TLineHere {
    bool IsLine = false;
    TVec Centre;
    TVec Along;         // the line's direction there
    double Width = 0.0; // its weight across, in pixels
};

// A picture as the line test reads it, with the lines followed on it so far.
struct TLineCanvas {
    TLineCanvas(const TPixelView& picture, TLineColours& colours)
        : Facts(picture, colours), Tracks(picture.Width, picture.Height) {}

    TPixelFacts Facts;
    TLineTracks Tracks;
    std::vector<TVec> Track; // the track being followed
};

// The line through pixel (hx, hy) of the canvas' picture, centred across it.
// IsLine is false where the pixels there make no line: a spot, text, a
// tangle of curves, another colour, a stroke too short.
TLineHere LineAt(TLineCanvas& canvas, std::int32_t hx, std::int32_t hy);

// How far (in whole pixels, up to enough) the line goes on from centre along
// direction, band the half width of its cross-sections. The places the track
// passed are appended to track.
std::int32_t FollowLine(TPixelFacts& facts, TVec centre, TVec direction, double band,
                        std::int32_t enough, std::vector<TVec>& track);
