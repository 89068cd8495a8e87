// The tracks of lines followed from earlier hits of a scan.
#include "colorscan/line_tracks.h"

#include <algorithm>
#include <cmath>

namespace {

// A centre this close across a track, and a line heading this close to the
// track's way (the cosine of 15 degrees), is on it. Centres along one line
// scatter by a few hundredths of a pixel, a track's places by a tenth or two;
// two lines are told apart only when more than a pixel lies between them.
constexpr double kOnTrack = 0.35;
constexpr double kSameWayCos = 0.966;
// Following a line gives up where it has turned 70 degrees from its heading
// at the start; a track holds for a hit only where it keeps within 60.
constexpr double kKeepsHeadingCos = 0.5;

} // namespace

bool TLineTracks::Covers(TVec centre, TVec along, double reach) const {
    return grid_.Any(centre.X, centre.Y, centre.X, centre.Y, [&](const TStep& step) {
        // In multiples of the step's length, which is never 0 (a step of a
        // track moves at least a pixel).
        const TPlace from = places_[static_cast<std::size_t>(step.From)];
        const TPlace to = places_[static_cast<std::size_t>(step.From) + 1];
        const double ux = to.X - from.X, uy = to.Y - from.Y;
        const double length2 = ux * ux + uy * uy;
        const double dx = centre.X - from.X, dy = centre.Y - from.Y;
        const double s = dx * ux + dy * uy;
        const double d = dx * uy - dy * ux;
        const double way = along.X * ux + along.Y * uy;
        if (s < 0.0 || s > length2 || d * d > kOnTrack * kOnTrack * length2 ||
            way * way < kSameWayCos * kSameWayCos * length2)
            return false;
        const double arc = from.Arc + (to.Arc - from.Arc) * s / length2;
        const double before = arc - places_[static_cast<std::size_t>(step.First)].Arc;
        const double after = places_[static_cast<std::size_t>(step.Last)].Arc - arc;
        return std::max(before, after) >= reach &&
               KeepsHeading(step, way >= 0.0 ? along : TVec{-along.X, -along.Y});
    });
}

bool TLineTracks::KeepsHeading(const TStep& step, TVec along) const {
    for (std::int32_t i = step.First; i < step.Last; ++i) {
        const TPlace from = places_[static_cast<std::size_t>(i)];
        const TPlace to = places_[static_cast<std::size_t>(i) + 1];
        const double ux = to.X - from.X, uy = to.Y - from.Y;
        const double way = along.X * ux + along.Y * uy;
        if (way < 0.0 || way * way < kKeepsHeadingCos * kKeepsHeadingCos * (ux * ux + uy * uy))
            return false;
    }
    return true;
}

void TLineTracks::Add(const std::vector<TVec>& places) {
    const auto first = static_cast<std::int32_t>(places_.size());
    const auto last = first + static_cast<std::int32_t>(places.size()) - 1;
    double arc = 0.0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i > 0)
            arc += std::hypot(places[i].X - places[i - 1].X, places[i].Y - places[i - 1].Y);
        places_.push_back({static_cast<float>(places[i].X), static_cast<float>(places[i].Y),
                           static_cast<float>(arc)});
    }
    for (std::size_t i = 1; i < places.size(); ++i) {
        const TVec a = places[i - 1], b = places[i];
        grid_.Add({first + static_cast<std::int32_t>(i) - 1, first, last},
                  std::min(a.X, b.X) - kOnTrack, std::min(a.Y, b.Y) - kOnTrack,
                  std::max(a.X, b.X) + kOnTrack, std::max(a.Y, b.Y) + kOnTrack);
    }
}
