// Whether a curve's points can be read as a function of x: two branches side by side in pixels.
#include "curves/function_of_x.h"

#include "curves/curve_body.h"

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
    struct TUsable {
        double px, py, u, x;
    };
    // Calls each point the axis can place, with its x in the axis' scale.
    const auto forEachUsable = [&](auto&& use) {
        auto value = curve.Values.begin();
        for (auto pixel = curve.Pixels.begin();
             pixel != curve.Pixels.end() && value != curve.Values.end(); ++pixel, ++value) {
            const double u = InScale(value->X, xScale);
            if (std::isfinite(u) && std::isfinite(pixel->X) && std::isfinite(pixel->Y))
                use(TUsable{pixel->X, pixel->Y, u, value->X});
        }
    };
    // Two passes, the means first, so that no copy of the points is made.
    double mx = 0, my = 0, mu = 0;
    std::size_t n = 0;
    forEachUsable([&](const TUsable& p) {
        mx += p.px;
        my += p.py;
        mu += p.u;
        ++n;
    });
    if (n < 4)
        return {};
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    mu /= static_cast<double>(n);
    double sxx = 0, sxy = 0, syy = 0, sxu = 0, syu = 0;
    forEachUsable([&](const TUsable& p) {
        const double dx = p.px - mx, dy = p.py - my, du = p.u - mu;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
        sxu += dx * du;
        syu += dy * du;
    });
    const double det = sxx * syy - sxy * sxy;
    if (!(det > kCollinear * sxx * syy))
        return {};
    const double a = (sxu * syy - syu * sxy) / det;
    const double b = (syu * sxx - sxu * sxy) / det;
    const double norm = std::hypot(a, b);
    if (!(norm > 0) || !std::isfinite(norm))
        return {};
    const double ax = a / norm, ay = b / norm;
    std::vector<TPlaced> placed;
    placed.reserve(n);
    forEachUsable([&](const TUsable& p) {
        placed.push_back({ax * p.px + ay * p.py, -ay * p.px + ax * p.py, p.x});
    });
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

// wide: room for the groups, kept from window to window.
std::optional<double> TwoBranches(std::span<TPlaced> window, double margin,
                                  std::vector<TGroup>& wide) {
    if (window.empty())
        return std::nullopt;
    // Most windows of a function hold one group: no sort needed to see that.
    const auto [lowest, highest] =
        std::minmax_element(window.begin(), window.end(),
                            [](const TPlaced& p, const TPlaced& q) { return p.along < q.along; });
    if (highest->along - lowest->along <= kBranchGap)
        return std::nullopt;
    std::sort(window.begin(), window.end(),
              [](const TPlaced& p, const TPlaced& q) { return p.along < q.along; });
    wide.clear();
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
    // A key's line sample in the curve's colour runs across the same x as the
    // curve, apart from it: it is no second branch.
    const std::optional<TCurveSamples> body = WithoutStrays(curve);
    std::vector<TPlaced> points = Placed(body ? *body : curve, xScale);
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
    std::vector<TGroup> groups;
    std::size_t first = 0;
    double start = points.front().across;
    while (first < points.size()) {
        window.clear();
        for (std::size_t i = first; i < points.size() && points[i].across <= start + width; ++i)
            window.push_back(points[i]);
        if (const auto where = TwoBranches(window, margin, groups))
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
