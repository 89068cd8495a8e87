// The search votes the thin dark pixels into a grid of (slope, offset) lines,
// then walks along each strong vote to keep only the unbroken ones and fits
// them to the darkness-weighted centres of their columns, which places a line
// to a fraction of a pixel whatever its antialiasing.
#include "axisfind/axis_lines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

TGreyPicture::TGreyPicture(const TPixelView& picture)
    : width_(picture.Width), height_(picture.Height),
      lum_(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height)),
      source_(picture) {
    std::uint8_t* out = lum_.data();
    for (std::int32_t y = 0; y < height_; ++y) {
        const std::uint32_t* line = picture.Line(y);
        for (std::int32_t x = 0; x < width_; ++x) {
            const std::uint32_t c = line[x];
            *out++ =
                static_cast<std::uint8_t>(std::max({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF}));
        }
    }
}

TGreyPicture TGreyPicture::Transposed() const {
    TGreyPicture t;
    t.width_ = height_;
    t.height_ = width_;
    t.source_ = source_;
    t.transposed_ = !transposed_;
    t.lum_.resize(lum_.size());
    // In tiles, so that both the reads and the writes stay in the cache.
    constexpr std::int32_t kTile = 64;
    for (std::int32_t y0 = 0; y0 < height_; y0 += kTile)
        for (std::int32_t x0 = 0; x0 < width_; x0 += kTile)
            for (std::int32_t y = y0; y < std::min(height_, y0 + kTile); ++y)
                for (std::int32_t x = x0; x < std::min(width_, x0 + kTile); ++x)
                    t.lum_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
                           static_cast<std::size_t>(y)] = At(x, y);
    return t;
}

double TGreyPicture::Sample(double u, double v) const {
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    const auto u0 = static_cast<std::int32_t>(fu);
    const auto v0 = static_cast<std::int32_t>(fv);
    const double au = u - fu;
    const double av = v - fv;
    const double top = (1.0 - au) * AtOrWhite(u0, v0) + au * AtOrWhite(u0 + 1, v0);
    const double bottom = (1.0 - au) * AtOrWhite(u0, v0 + 1) + au * AtOrWhite(u0 + 1, v0 + 1);
    return (1.0 - av) * top + av * bottom;
}

bool TGreyPicture::Neutral(std::int32_t u, std::int32_t v) const {
    // JPEG's colour noise around black text stays well under this.
    constexpr std::uint32_t kMaxSpread = 40;
    if (u < 0 || v < 0 || u >= width_ || v >= height_)
        return true;
    const std::uint32_t c = transposed_ ? source_.Line(u)[v] : source_.Line(v)[u];
    const std::uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return std::max({r, g, b}) - std::min({r, g, b}) <= kMaxSpread;
}

namespace {

constexpr double kMaxSlope = 0.114; // tan 6.5 degrees
constexpr int kDarkLum = 180;       // lighter pixels do not vote: a light grey grid
constexpr int kThinContrast = 60;   // a thin pixel has paper this much lighter on both sides
constexpr std::int32_t kThinReach = 5;
constexpr std::int32_t kProfileHalf = 3; // rows summed across a line at each column
constexpr double kCoveredInk = 0.55;     // of a full black pixel: a 1-pixel black line gives 1
constexpr std::int32_t kMaxGap = 3;      // columns a line may miss (JPEG, a light crossing)
constexpr double kMinCleanShare = 0.6;   // of the columns, with paper on both sides
constexpr double kBusyShare = 0.03; // of the pixels thin and dark: a photo (charts: under 1.5%)
constexpr std::size_t kMaxCandidates = 16;

// A pixel that could be part of a thin line along the rows: dark, with
// clearly lighter pixels within a few rows above and below.
bool IsThinDark(const TGreyPicture& grey, std::int32_t u, std::int32_t v) {
    const int lum = grey.At(u, v);
    if (lum >= kDarkLum)
        return false;
    const int lighter = lum + kThinContrast;
    bool above = false;
    for (std::int32_t d = 1; d <= kThinReach && !above; ++d)
        above = grey.AtOrWhite(u, v - d) >= lighter;
    if (!above)
        return false;
    for (std::int32_t d = 1; d <= kThinReach; ++d)
        if (grey.AtOrWhite(u, v + d) >= lighter)
            return true;
    return false;
}

struct TVoteGrid {
    double SlopeStep = 0.0;
    std::int32_t HalfSlopes = 0;
    std::int32_t Slopes = 0;
    std::int32_t OffsetPad = 0;
    std::int32_t Offsets = 0;
    double CentreU = 0.0;
    std::vector<std::int32_t> Votes; // [slope][offset at the centre column]
};

// Lines are voted by their row at the centre column, so that turning the
// chart about its centre keeps the offsets inside the grid. The slope step
// moves a line's end by less than a pixel across half the width.
std::optional<TVoteGrid> Vote(const TGreyPicture& grey) {
    TVoteGrid grid;
    const std::int32_t w = grey.Width();
    const std::int32_t h = grey.Height();
    grid.SlopeStep = 1.5 / w;
    grid.HalfSlopes = static_cast<std::int32_t>(std::ceil(kMaxSlope / grid.SlopeStep));
    grid.Slopes = 2 * grid.HalfSlopes + 1;
    grid.CentreU = (w - 1) / 2.0;
    grid.OffsetPad = static_cast<std::int32_t>(std::ceil(kMaxSlope * grid.CentreU)) + 2;
    grid.Offsets = h + 2 * grid.OffsetPad;

    // Counted first, so that a photograph is given up on before any voting.
    struct TThin {
        std::int32_t U, V, Weight;
    };
    std::vector<TThin> thin;
    const auto busyLimit = static_cast<std::size_t>(kBusyShare * w * h);
    for (std::int32_t v = 0; v < h; ++v)
        for (std::int32_t u = 0; u < w; ++u)
            if (IsThinDark(grey, u, v)) {
                if (thin.size() == busyLimit)
                    return std::nullopt;
                thin.push_back({u, v, 255 - grey.At(u, v)});
            }
    grid.Votes.assign(static_cast<std::size_t>(grid.Slopes) * grid.Offsets, 0);
    for (const TThin& p : thin) {
        const double du = p.U - grid.CentreU;
        const double step = -du * grid.SlopeStep;
        double row = p.V + grid.OffsetPad + 0.5 - step * grid.HalfSlopes;
        std::int32_t* votes = grid.Votes.data();
        for (std::int32_t k = 0; k < grid.Slopes; ++k, row += step, votes += grid.Offsets)
            votes[static_cast<std::int32_t>(std::floor(row))] += p.Weight;
    }
    return grid;
}

struct TCandidate {
    double Offset; // v at u = 0
    double Slope;
    std::int64_t Votes;
};

// The strongest lines of the grid, at most one for any few neighbouring rows.
std::vector<TCandidate> Candidates(const TVoteGrid& grid, std::int32_t width) {
    std::vector<std::int64_t> best(static_cast<std::size_t>(grid.Offsets), 0);
    std::vector<std::int32_t> bestSlope(static_cast<std::size_t>(grid.Offsets), 0);
    for (std::int32_t k = 0; k < grid.Slopes; ++k) {
        const std::int32_t* votes = grid.Votes.data() + static_cast<std::size_t>(k) * grid.Offsets;
        for (std::int32_t b = 1; b + 1 < grid.Offsets; ++b) {
            const std::int64_t sum = std::int64_t{votes[b - 1]} + votes[b] + votes[b + 1];
            if (sum > best[b]) {
                best[b] = sum;
                bestSlope[b] = k;
            }
        }
    }
    // Half the ink of a black line over the shortest length worth a look.
    const auto minVotes = static_cast<std::int64_t>(kMinLineShare * width * 255 * 0.45);
    std::vector<TCandidate> found;
    for (std::int32_t b = 0; b < grid.Offsets; ++b) {
        if (best[b] < minVotes)
            continue;
        bool peak = true;
        for (std::int32_t d = -3; d <= 3 && peak; ++d) {
            const std::int32_t n = b + d;
            if (d == 0 || n < 0 || n >= grid.Offsets)
                continue;
            peak = d < 0 ? best[b] > best[n] : best[b] >= best[n];
        }
        if (!peak)
            continue;
        const double slope = (bestSlope[b] - grid.HalfSlopes) * grid.SlopeStep;
        const double centreRow = b - grid.OffsetPad;
        found.push_back({centreRow - slope * grid.CentreU, slope, best[b]});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TCandidate& a, const TCandidate& b) { return a.Votes > b.Votes; });
    if (found.size() > kMaxCandidates)
        found.resize(kMaxCandidates);
    return found;
}

struct TColumn {
    bool Covered = false;
    bool Clean = false;
    double Centre = 0.0;
    double Ink = 0.0;
};

// Across the line at column u: how much ink, where its centre is, and
// whether paper lies on both sides.
TColumn Across(const TGreyPicture& grey, std::int32_t u, double v) {
    TColumn col;
    const auto r0 = static_cast<std::int32_t>(std::lround(v));
    const int sideA = grey.AtOrWhite(u, r0 - kProfileHalf - 2);
    const int sideB = grey.AtOrWhite(u, r0 + kProfileHalf + 2);
    const int paper = std::max(sideA, sideB);
    int darkest = 255;
    double sum = 0.0;
    double moment = 0.0;
    for (std::int32_t r = r0 - kProfileHalf; r <= r0 + kProfileHalf; ++r) {
        const int lum = grey.AtOrWhite(u, r);
        darkest = std::min(darkest, lum);
        const double ink = std::max(0, paper - lum) / 255.0;
        sum += ink;
        moment += ink * r;
    }
    if (sum <= 0.0)
        return col;
    col.Ink = sum;
    col.Centre = moment / sum;
    col.Covered = sum >= kCoveredInk && std::abs(col.Centre - v) <= 2.0;
    col.Clean = col.Covered && std::min(sideA, sideB) >= darkest + 80;
    return col;
}

// Walks along v = offset + slope * u; the longest stretch of covered
// columns, refitted to their centres. Nothing when too short or not thin.
std::optional<TRowLine> Walk(const TGreyPicture& grey, double offset, double slope) {
    const std::int32_t w = grey.Width();
    std::vector<TColumn> cols(static_cast<std::size_t>(w));
    for (std::int32_t u = 0; u < w; ++u)
        cols[u] = Across(grey, u, offset + slope * u);

    std::int32_t bestFrom = 0, bestTo = -1;
    std::int32_t from = -1, last = -1;
    for (std::int32_t u = 0; u <= w; ++u) {
        const bool covered = u < w && cols[u].Covered;
        if (!covered && u < w)
            continue; // a gap is judged when the line shows again
        if (covered && from >= 0 && u - last - 1 <= kMaxGap) {
            last = u;
            continue;
        }
        if (from >= 0 && last - from > bestTo - bestFrom) {
            bestFrom = from;
            bestTo = last;
        }
        from = covered ? u : -1;
        last = covered ? u : -1;
    }
    if (bestTo - bestFrom + 1 < kMinLineShare * w)
        return std::nullopt;

    std::vector<std::int32_t> clean;
    for (std::int32_t u = bestFrom; u <= bestTo; ++u)
        if (cols[u].Clean)
            clean.push_back(u);
    if (static_cast<double>(clean.size()) < kMinCleanShare * (bestTo - bestFrom + 1))
        return std::nullopt;

    // Least squares on the column centres, twice leaving out the columns a
    // tick or a crossing pulls off the line.
    TRowLine line{offset, slope, static_cast<double>(bestFrom), static_cast<double>(bestTo), 1.0};
    double tolerance = 2.0;
    for (int pass = 0; pass < 3; ++pass, tolerance = 0.75) {
        double n = 0, su = 0, sv = 0, suu = 0, suv = 0;
        for (std::int32_t u : clean) {
            if (std::abs(cols[u].Centre - line.At(u)) > tolerance)
                continue;
            n += 1;
            su += u;
            sv += cols[u].Centre;
            suu += double(u) * u;
            suv += double(u) * cols[u].Centre;
        }
        const double det = n * suu - su * su;
        if (n < 2 || det <= 0.0)
            return std::nullopt;
        line.Slope = (n * suv - su * sv) / det;
        line.Offset = (sv - line.Slope * su) / n;
    }
    std::vector<double> inks;
    for (std::int32_t u : clean)
        inks.push_back(cols[u].Ink);
    std::nth_element(inks.begin(), inks.begin() + inks.size() / 2, inks.end());
    line.Thickness = inks[inks.size() / 2];
    return line;
}

bool SameLine(const TRowLine& a, const TRowLine& b) {
    const double from = std::max(a.From, b.From);
    const double to = std::min(a.To, b.To);
    if (from > to)
        return false;
    const double mid = (from + to) / 2.0;
    return std::abs(a.At(mid) - b.At(mid)) < 3.0 + (a.Thickness + b.Thickness) / 2.0;
}

} // namespace

std::vector<TRowLine> FindRowLines(const TGreyPicture& grey) {
    std::vector<TRowLine> lines;
    if (grey.Width() < 8 || grey.Height() < 8)
        return lines;
    const auto grid = Vote(grey);
    if (!grid)
        return lines;
    for (const TCandidate& c : Candidates(*grid, grey.Width())) {
        auto line = Walk(grey, c.Offset, c.Slope);
        // Once more along the fitted line, which finds its ends exactly.
        if (line)
            line = Walk(grey, line->Offset, line->Slope);
        if (!line || std::abs(line->Slope) > kMaxSlope)
            continue;
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const TRowLine& kept) { return SameLine(kept, *line); }))
            lines.push_back(*line);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const TRowLine& a, const TRowLine& b) { return a.Length() > b.Length(); });
    return lines;
}
