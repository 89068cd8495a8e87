// Splitting a blob of touching markers: weighted k-means seeded as far apart as the blob allows.
#include "colorscan/marker_split.h"

#include <algorithm>
#include <utility>

namespace {

// Lloyd's iterations on a blob of two or three discs settle in a handful.
constexpr int kMostIterations = 20;

double Dist2(double x, double y, const TCentre& c) {
    return (x - c.X) * (x - c.X) + (y - c.Y) * (y - c.Y);
}

// The sample farthest from every centre so far; ties go to the first.
TCentre FarthestSample(const TSample* s, std::size_t n, const std::vector<TCentre>& centres) {
    double best = -1.0;
    TCentre pick{s[0].X, s[0].Y};
    for (std::size_t i = 0; i < n; ++i) {
        double nearest = Dist2(s[i].X, s[i].Y, centres[0]);
        for (const TCentre& c : centres)
            nearest = std::min(nearest, Dist2(s[i].X, s[i].Y, c));
        if (nearest > best) {
            best = nearest;
            pick = {s[i].X, s[i].Y};
        }
    }
    return pick;
}

} // namespace

TCentre WeightedCentre(const TSample* s, std::size_t n) {
    double sx = 0.0, sy = 0.0, sw = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sx += s[i].X * s[i].W;
        sy += s[i].Y * s[i].W;
        sw += s[i].W;
    }
    return {sx / sw, sy / sw};
}

// On the pixel positions of one blob.
void Lloyd(const TSample* s, std::size_t n, std::vector<TCentre> centres,
           std::vector<TCentre>& out) {
    const auto k = static_cast<int>(centres.size());
    std::vector<int> owner(n, -1);
    std::vector<double> sx(k), sy(k), sw(k);
    for (int iteration = 0; iteration < kMostIterations; ++iteration) {
        bool changed = false;
        for (std::size_t i = 0; i < n; ++i) {
            int nearest = 0;
            double best = Dist2(s[i].X, s[i].Y, centres[0]);
            for (int j = 1; j < k; ++j) {
                const double d = Dist2(s[i].X, s[i].Y, centres[j]);
                if (d < best) {
                    best = d;
                    nearest = j;
                }
            }
            changed = changed || owner[i] != nearest;
            owner[i] = nearest;
        }
        if (!changed)
            break;
        std::fill(sx.begin(), sx.end(), 0.0);
        std::fill(sy.begin(), sy.end(), 0.0);
        std::fill(sw.begin(), sw.end(), 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            sx[owner[i]] += s[i].X * s[i].W;
            sy[owner[i]] += s[i].Y * s[i].W;
            sw[owner[i]] += s[i].W;
        }
        for (int j = 0; j < k; ++j)
            if (sw[j] > 0.0)
                centres[j] = {sx[j] / sw[j], sy[j] / sw[j]};
    }
    for (int j = 0; j < k; ++j)
        if (std::find(owner.begin(), owner.end(), j) != owner.end())
            out.push_back(centres[j]);
}

// Weighted k-means on the pixel positions of one blob. The seeds are spread
// as far apart as the blob allows (the first farthest from its centre, each
// next farthest from those before), so that touching discs, which lie at the
// ends of their blob, each start with a seed of their own and the result is
// the same on every run.
void SplitBlob(const TSample* s, std::size_t n, int k, std::vector<TCentre>& out) {
    std::vector<TCentre> centres{WeightedCentre(s, n)};
    centres[0] = FarthestSample(s, n, centres);
    while (static_cast<int>(centres.size()) < k)
        centres.push_back(FarthestSample(s, n, centres));
    Lloyd(s, n, std::move(centres), out);
}
