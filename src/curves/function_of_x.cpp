// Whether a curve's points can be read as a function of x: two branches side by side in pixels.
#include "curves/function_of_x.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// The narrowest window across, in pixels: three columns of a scan.
constexpr double kNarrowestWindow = 2.0;
// Windows are this many typical spacings wide.
constexpr double kSpacingsPerWindow = 4.0;
// Below this share of the product of their spreads, the points' spread in
// pixel X and Y is one straight line.
constexpr double kCollinear = 1e-9;

struct TPlaced {
    double across = 0; // perpendicular to the lines of constant x
    double along = 0;  // on them
    double x = 0;      // the point's x value
};

double InScale(double v, TScaleKind scale) {
    return scale == TScaleKind::Logarithmic ? std::log10(v) : v;
}

// The points measured across and along the lines of constant x, which the
// fit of the scale's x as an affine function of the pixel gives: exact on
// both kinds of axis, whose scale is affine in the pixels. Empty when the
// points lie on one straight line or x does not change.
std::vector<TPlaced> Placed(const TCurveSamples& curve, TScaleKind xScale) {
    struct TRaw {
        double px, py, u, x;
    };
    std::vector<TRaw> raw;
    const std::int32_t count = std::min(curve.Pixels.Count(), curve.Values.Count());
    raw.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const double u = InScale(curve.Values[i].X, xScale);
        if (std::isfinite(u) && std::isfinite(curve.Pixels[i].X) &&
            std::isfinite(curve.Pixels[i].Y))
            raw.push_back({curve.Pixels[i].X, curve.Pixels[i].Y, u, curve.Values[i].X});
    }
    if (raw.size() < 4)
        return {};
    long double mx = 0, my = 0, mu = 0;
    for (const TRaw& r : raw) {
        mx += r.px;
        my += r.py;
        mu += r.u;
    }
    mx /= raw.size();
    my /= raw.size();
    mu /= raw.size();
    long double sxx = 0, sxy = 0, syy = 0, sxu = 0, syu = 0;
    for (const TRaw& r : raw) {
        const long double dx = r.px - mx, dy = r.py - my, du = r.u - mu;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
        sxu += dx * du;
        syu += dy * du;
    }
    const long double det = sxx * syy - sxy * sxy;
    if (!(det > kCollinear * sxx * syy))
        return {};
    const long double a = (sxu * syy - syu * sxy) / det;
    const long double b = (syu * sxx - sxu * sxy) / det;
    const long double norm = std::hypot(a, b);
    if (!(norm > 0) || !std::isfinite(norm))
        return {};
    const double ax = static_cast<double>(a / norm), ay = static_cast<double>(b / norm);
    std::vector<TPlaced> placed;
    placed.reserve(raw.size());
    for (const TRaw& r : raw)
        placed.push_back({ax * r.px + ay * r.py, -ay * r.px + ax * r.py, r.x});
    return placed;
}

// The median of the positive spacings across between neighbours sorted
// across; zero when all points share one line of constant x.
double TypicalSpacing(std::span<const TPlaced> sorted) {
    std::vector<double> gaps;
    gaps.reserve(sorted.size());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (const double gap = sorted[i].across - sorted[i - 1].across; gap > 0)
            gaps.push_back(gap);
    if (gaps.empty())
        return 0;
    const auto middle = gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2);
    std::nth_element(gaps.begin(), middle, gaps.end());
    return *middle;
}

struct TGroup {
    std::size_t begin = 0, end = 0; // in the window sorted along
    double first = 0, last = 0;     // its extent across
};

// A point of inner lying inside outer's extent across, margin from its ends.
const TPlaced* PointInside(std::span<const TPlaced> window, const TGroup& inner,
                           const TGroup& outer, double margin) {
    for (std::size_t i = inner.begin; i < inner.end; ++i)
        if (window[i].across >= outer.first + margin && window[i].across <= outer.last - margin)
            return &window[i];
    return nullptr;
}

std::optional<double> TwoBranches(std::span<TPlaced> window, double margin) {
    std::sort(window.begin(), window.end(),
              [](const TPlaced& p, const TPlaced& q) { return p.along < q.along; });
    std::vector<TGroup> wide;
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= window.size(); ++i) {
        if (i < window.size() && window[i].along - window[i - 1].along <= kBranchGap)
            continue;
        TGroup group{begin, i, window[begin].across, window[begin].across};
        for (std::size_t k = begin; k < i; ++k) {
            group.first = std::min(group.first, window[k].across);
            group.last = std::max(group.last, window[k].across);
        }
        if (group.last - group.first >= 2 * margin)
            wide.push_back(group);
        begin = i;
    }
    for (std::size_t g = 1; g < wide.size(); ++g) {
        const TPlaced* lower = PointInside(window, wide[g - 1], wide[g], margin);
        if (lower && PointInside(window, wide[g], wide[g - 1], margin))
            return lower->x;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> WhereNotAFunctionOfX(const TCurveSamples& curve, TScaleKind xScale) {
    std::vector<TPlaced> points = Placed(curve, xScale);
    if (points.empty())
        return std::nullopt;
    std::sort(points.begin(), points.end(),
              [](const TPlaced& p, const TPlaced& q) { return p.across < q.across; });
    const double spacing = TypicalSpacing(points);
    if (spacing == 0)
        return std::nullopt;
    const double width = std::max(kNarrowestWindow, kSpacingsPerWindow * spacing);
    const double margin = width / 5;
    std::vector<TPlaced> window;
    std::size_t first = 0;
    double start = points.front().across;
    while (first < points.size()) {
        window.clear();
        for (std::size_t i = first; i < points.size() && points[i].across <= start + width; ++i)
            window.push_back(points[i]);
        if (const auto where = TwoBranches(window, margin))
            return where;
        start += width / 2;
        while (first < points.size() && points[first].across < start)
            ++first;
        // Over a stretch with no point the next window starts at the next one.
        if (first < points.size())
            start = std::max(start, points[first].across - width / 2);
    }
    return std::nullopt;
}
