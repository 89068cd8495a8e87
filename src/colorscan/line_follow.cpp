// Following a line from its centre to tell a curve from the short strokes of text and ticks.
#include "colorscan/line_here.h"

#include <algorithm>
#include <cmath>

namespace {

// Following a line, a step with less weight across it is past its end (a
// 1-pixel pen weighs about 1 across), and a track turned more than 70 degrees
// from where it set out has left any curve a chart draws.
constexpr double kMinTrackMass = 0.4;
constexpr std::int32_t kFollowStep = 2;
constexpr double kMaxTurnCos = 0.34;

// std::floor of a place in the picture or near it, without a call into the
// maths library.
std::int32_t Floor(double v) {
    const auto whole = static_cast<std::int32_t>(v);
    return whole - (v < whole ? 1 : 0);
}

// The weight at a fractional place, bilinear between the four pixels around
// it; outside the picture nothing weighs.
double WeightAt(TPixelFacts& facts, double x, double y) {
    const std::int32_t x0 = Floor(x), y0 = Floor(y);
    const double fx = x0, fy = y0;
    const double ax = x - fx, ay = y - fy;
    float w[4];
    facts.SquareWeights(x0, y0, w);
    double sum = 0.0;
    sum += (1.0 - ax) * (1.0 - ay) * w[0];
    sum += ax * (1.0 - ay) * w[1];
    sum += (1.0 - ax) * ay * w[2];
    sum += ax * ay * w[3];
    return sum;
}

} // namespace

// At each step of kFollowStep pixels the weighted centre of the cross-section
// pulls the track back onto the line. Ends at a step with almost nothing
// across, or where the track has turned too far from where it set out (the
// bowl of a "0" or a "5" is long but turns all the way round within a few
// pixels).
std::int32_t FollowLine(TPixelFacts& facts, TVec centre, TVec direction, double band,
                        std::int32_t enough, std::vector<TVec>& track) {
    const TVec start = direction;
    std::int32_t length = 0;
    while (length < enough) {
        const TVec previous = centre;
        centre = {centre.X + kFollowStep * direction.X, centre.Y + kFollowStep * direction.Y};
        const TVec across{-direction.Y, direction.X};
        double mass = 0.0, sum = 0.0;
        for (double d = -band; d <= band; d += 1.0) {
            const double w = WeightAt(facts, centre.X + d * across.X, centre.Y + d * across.Y);
            mass += w;
            sum += w * d;
        }
        if (mass < kMinTrackMass)
            break;
        const double shift = std::clamp(sum / mass, -0.5, 0.5);
        centre = {centre.X + shift * across.X, centre.Y + shift * across.Y};
        // Turn with the line, smoothly: one step's pull is mostly the grid.
        const double tx = kFollowStep * direction.X + centre.X - previous.X;
        const double ty = kFollowStep * direction.Y + centre.Y - previous.Y;
        const double norm = std::sqrt(tx * tx + ty * ty);
        direction = {tx / norm, ty / norm};
        if (direction.X * start.X + direction.Y * start.Y < kMaxTurnCos)
            break;
        length += kFollowStep;
        track.push_back(centre);
    }
    return length;
}
