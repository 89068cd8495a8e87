// Proposing a calibration: the printed tick values that agree with the tick positions.
#include "axisfind/calib_proposal.h"

#include "axisfind/label_number.h"
#include "axisfind/label_power.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Recognition misreads a label now and then, and a misread label must not
// bend the calibration: each axis keeps only the largest set of ticks whose
// values follow their positions, linearly or by powers, and is proposed only
// when that set is clearly the chart's own. Offering nothing costs the user
// four clicks; a wrong proposal costs a table of wrong numbers.

namespace {

// A tick's printed value may sit this far (in tick spacings) from where the
// others put it: ticks are found to a pixel or so, spacings are tens.
constexpr double kResidualOfSpacing = 0.15;
// Fewer agreeing ticks prove nothing: any two values fit a line.
constexpr std::size_t kMinAgreeing = 3;
// Tesseract's mean confidence over the agreeing labels. It is low for some
// correct readings (an exponent, a Unicode minus), so agreement does most of
// the work and this only turns away labels the recogniser itself doubts.
constexpr double kMinMeanConfidence = 25.0;
// Relative error of a printed round number once read into a double.
constexpr double kRoundingError = 1e-9;
// Closer ticks are more likely the bits of one label than separate ticks.
constexpr double kMinTickSpacing = 4.0;

struct TReading {
    std::size_t Tick = 0; // index in the axis' ticks
    double Along = 0.0;   // pixels from the origin along the axis
    double Value = 0.0;
    double Confidence = 0.0;
};

struct TUnit {
    double X = 0.0;
    double Y = 0.0;
};

TUnit Direction(const TFoundLine& line) {
    const double dx = line.To.X - line.From.X;
    const double dy = line.To.Y - line.From.Y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? TUnit{dx / length, dy / length} : TUnit{};
}

double AlongAxis(TPointF p, TPointF origin, TUnit dir) {
    return (p.X - origin.X) * dir.X + (p.Y - origin.Y) * dir.Y;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The value as it lies along the axis: itself, or its logarithm.
double Measure(double value, TScaleKind scale) {
    return scale == TScaleKind::Linear ? value : std::log10(value);
}

// Position as a straight function of the measure, fitted to the readings.
struct TLine {
    double At0 = 0.0;        // position of measure 0
    double PerMeasure = 0.0; // pixels per unit of measure
    double Position(double measure) const { return At0 + PerMeasure * measure; }
};

std::optional<TLine> LineThrough(const TReading& a, const TReading& b, TScaleKind scale) {
    const double ma = Measure(a.Value, scale);
    const double mb = Measure(b.Value, scale);
    if (ma == mb || a.Along == b.Along)
        return std::nullopt;
    const double per = (b.Along - a.Along) / (mb - ma);
    return TLine{a.Along - per * ma, per};
}

std::optional<TLine> LeastSquares(const std::vector<TReading>& readings, TScaleKind scale) {
    double sm = 0, sp = 0, smm = 0, smp = 0;
    for (const TReading& r : readings) {
        const double m = Measure(r.Value, scale);
        sm += m;
        sp += r.Along;
        smm += m * m;
        smp += m * r.Along;
    }
    const auto n = static_cast<double>(readings.size());
    const double det = n * smm - sm * sm;
    if (!(det > 0))
        return std::nullopt;
    const double per = (n * smp - sm * sp) / det;
    return TLine{(sp - per * sm) / n, per};
}

std::vector<TReading> Agreeing(const std::vector<TReading>& readings, const TLine& line,
                               TScaleKind scale, double tolerance) {
    std::vector<TReading> kept;
    for (const TReading& r : readings)
        if (std::fabs(r.Along - line.Position(Measure(r.Value, scale))) <= tolerance)
            kept.push_back(r);
    return kept;
}

// Printed ticks are round numbers, and a label misread the same way on
// every tick ("0" as "8") still makes a line, or a series of powers, of
// numbers that are not round: 8, 18, 28; 7, 70, 700.

// Linear ticks are multiples of their step: the smallest difference between
// neighbours (ticks left out for a misread label only make larger ones).
bool MultiplesOfOneStep(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    double step = 0.0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double d = values[i] - values[i - 1];
        if (d > 0 && (step == 0.0 || d < step))
            step = d;
    }
    if (!(step > 0))
        return false;
    for (double v : values) {
        const double steps = v / step;
        if (std::fabs(steps - std::round(steps)) > kRoundingError * std::max(1.0, std::fabs(steps)))
            return false;
    }
    return true;
}

// Logarithmic ticks are decades, or the 2s, 3s and 5s between them.
bool RoundForPowers(const std::vector<double>& values) {
    for (double v : values) {
        const double mantissa = v / std::pow(10.0, std::floor(std::log10(v)));
        bool round = false;
        for (double m : {1.0, 2.0, 3.0, 5.0, 10.0})
            round = round || std::fabs(mantissa - m) <= kRoundingError * m;
        if (!round)
            return false;
    }
    return true;
}

bool RoundNumbers(const std::vector<TReading>& kept, TScaleKind scale) {
    std::vector<double> values;
    for (const TReading& r : kept)
        values.push_back(r.Value);
    return scale == TScaleKind::Linear ? MultiplesOfOneStep(values) : RoundForPowers(values);
}

struct TAxisFit {
    std::vector<TReading> Kept;
    TScaleKind Scale = TScaleKind::Linear;
    TLine Line;
};

// The largest set of readings on one line through two of them, refitted to
// all of them, for one scale.
std::optional<TAxisFit> BestFit(const std::vector<TReading>& readings, TScaleKind scale,
                                double tolerance, double sense) {
    std::vector<TReading> usable;
    for (const TReading& r : readings)
        if (scale == TScaleKind::Linear || r.Value > 0)
            usable.push_back(r);
    std::vector<TReading> best;
    for (std::size_t i = 0; i < usable.size(); ++i)
        for (std::size_t j = i + 1; j < usable.size(); ++j) {
            const std::optional<TLine> line = LineThrough(usable[i], usable[j], scale);
            if (!line || !(line->PerMeasure * sense > 0))
                continue;
            std::vector<TReading> kept = Agreeing(usable, *line, scale, tolerance);
            if (kept.size() > best.size())
                best = std::move(kept);
        }
    if (best.size() < kMinAgreeing)
        return std::nullopt;
    const std::optional<TLine> refit = LeastSquares(best, scale);
    if (!refit || !(refit->PerMeasure * sense > 0) ||
        Agreeing(best, *refit, scale, tolerance).size() != best.size())
        return std::nullopt;
    return TAxisFit{std::move(best), scale, *refit};
}

// The scale and ticks one axis shows, or nothing when its labels do not
// make one clear case.
// sense: +1 when values must grow along the axis line's direction, -1 when
// against it.
std::optional<TAxisFit> FitAxis(const std::vector<TReading>& readings, double tolerance,
                                double sense) {
    std::optional<TAxisFit> linear = BestFit(readings, TScaleKind::Linear, tolerance, sense);
    std::optional<TAxisFit> log = BestFit(readings, TScaleKind::Logarithmic, tolerance, sense);
    // Values with a ratio close to 1 fit both; over so short a range they
    // are the same, and linear is what such a chart means.
    std::optional<TAxisFit>& fit =
        log && (!linear || log->Kept.size() > linear->Kept.size()) ? log : linear;
    if (!fit)
        return std::nullopt;
    // Most of the labels read must agree: three out of ten is chance. A label
    // that reads as the agreeing line's value there but for its sign lost its
    // minus sign in the reading (a hairline U+2212): it neither agrees nor
    // counts against.
    std::size_t signless = 0;
    if (fit->Scale == TScaleKind::Linear)
        for (const TReading& r : readings)
            signless += r.Value > 0 &&
                        std::fabs(r.Along - fit->Line.Position(-r.Value)) <= tolerance &&
                        std::fabs(r.Along - fit->Line.Position(r.Value)) > tolerance;
    if (2 * fit->Kept.size() <= readings.size() - signless)
        return std::nullopt;
    if (!RoundNumbers(fit->Kept, fit->Scale))
        return std::nullopt;
    double confidence = 0.0;
    for (const TReading& r : fit->Kept)
        confidence += r.Confidence;
    if (confidence / static_cast<double>(fit->Kept.size()) < kMinMeanConfidence)
        return std::nullopt;
    return fit;
}

TPoint Rounded(TPointF p) {
    return {static_cast<std::int32_t>(std::lround(p.X)),
            static_cast<std::int32_t>(std::lround(p.Y))};
}

// The end of the axis line the user would click: away from the origin, or
// where the axes cross in the middle, towards the larger values.
TPointF FarEnd(const TFoundLine& line, TPointF origin, const TAxisFit& fit) {
    const double from = std::hypot(line.From.X - origin.X, line.From.Y - origin.Y);
    const double to = std::hypot(line.To.X - origin.X, line.To.Y - origin.Y);
    constexpr double kNearEnd = 0.2; // of the line's length
    if (std::min(from, to) < kNearEnd * (from + to))
        return from > to ? line.From : line.To;
    // The direction runs from From to To.
    return fit.Line.PerMeasure > 0 ? line.To : line.From;
}

// A whole pixel near the far end of the axis line: the axis' direction runs
// from the origin, itself rounded to a whole pixel, through it; so of the
// pixels over the last tenth of the line, the one nearest the line moved
// with the origin's rounding (the end on a tie).
TPoint WholePointNear(TPointF end, TPointF origin) {
    const double dx = origin.X - end.X, dy = origin.Y - end.Y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0))
        return Rounded(end);
    const double ux = dx / length, uy = dy / length;
    const TPoint o = Rounded(origin);
    const double shiftX = o.X - origin.X, shiftY = o.Y - origin.Y;
    TPoint best = Rounded(end);
    double bestOff = 1e9;
    for (int k = 0; k <= static_cast<int>(0.1 * length); ++k) {
        const TPointF p{end.X + k * ux + shiftX, end.Y + k * uy + shiftY};
        const TPoint whole = Rounded(p);
        const double off = std::fabs((whole.X - p.X) * uy - (whole.Y - p.Y) * ux);
        if (off < bestOff - 1e-9) {
            best = whole;
            bestOff = off;
        }
    }
    return best;
}

// The two references: whole pixels, as the user would click, each up to half
// a pixel from its tick, which tilts the calibration; and the ticks
// themselves may be drawn snapped to whole pixels. Of the pairs of agreeing
// ticks at least half their spread apart, the one whose calibration puts
// every agreeing tick's value nearest that tick, and the values at the ends
// of the axis line nearest where all the agreeing ticks together put them.
std::pair<const TReading*, const TReading*> ReferencePair(const TAxisFit& fit,
                                                          const std::vector<TFoundTick>& ticks,
                                                          TPointF origin, TUnit dir,
                                                          const TFoundLine& line) {
    const std::vector<TReading>& kept = fit.Kept;
    auto clicked = [&](const TReading& r) {
        const TPoint p = Rounded(ticks[r.Tick].At);
        return AlongAxis({double(p.X), double(p.Y)}, origin, dir);
    };
    double lowest = kept.front().Along, highest = kept.front().Along;
    for (const TReading& r : kept) {
        lowest = std::min(lowest, r.Along);
        highest = std::max(highest, r.Along);
    }
    // Where the agreeing ticks put the measures at the ends of the line.
    std::vector<std::pair<double, double>> checks; // measure, position
    for (const TReading& r : kept)
        checks.push_back({Measure(r.Value, fit.Scale), r.Along});
    for (const TPointF end : {line.From, line.To}) {
        const double along = AlongAxis(end, origin, dir);
        checks.push_back({(along - fit.Line.At0) / fit.Line.PerMeasure, along});
    }
    std::pair<const TReading*, const TReading*> best{nullptr, nullptr};
    double bestError = 0.0, bestSpan = 0.0;
    for (const TReading& a : kept)
        for (const TReading& b : kept) {
            const double span = b.Along - a.Along;
            if (span < 0.5 * (highest - lowest))
                continue;
            const double ma = Measure(a.Value, fit.Scale), mb = Measure(b.Value, fit.Scale);
            const double pa = clicked(a), pb = clicked(b);
            double error = 0.0;
            for (const auto& [m, position] : checks)
                error =
                    std::max(error, std::fabs(pa + (m - ma) * (pb - pa) / (mb - ma) - position));
            if (!best.first || error < bestError - 1e-9 ||
                (error < bestError + 1e-9 && span > bestSpan)) {
                best = {&a, &b};
                bestError = error;
                bestSpan = span;
            }
        }
    return best;
}

struct TLabelValue {
    double Value = 0.0;
    double Confidence = 0.0;
};

// The number a label prints: a power (10 and a raised exponent, each read
// on its own) or a plain number. A power's exponent is a whole number.
std::optional<TLabelValue> ReadLabel(const TPixelView& picture, TRect box, TLabelReader& reader) {
    const std::optional<TPowerLabel> power = FindPowerLabel(picture, box);
    if (!power) {
        const TLabelText text = reader.Read(picture, box);
        const std::optional<double> value = ParseLabelNumber(text.Text);
        if (!value)
            return std::nullopt;
        return TLabelValue{*value, text.Confidence};
    }
    const TLabelText baseText = reader.Read(picture, power->Base);
    const TLabelText exponentText = reader.Read(picture, power->Exponent);
    const std::optional<double> base = ParseLabelNumber(baseText.Text);
    std::optional<double> exponent = ParseLabelNumber(exponentText.Text);
    if (!base || !exponent || !(*base > 1) || *exponent != std::round(*exponent))
        return std::nullopt;
    if (power->NegativeExponent) {
        // The dash was seen; a sign read as well would be the same dash.
        exponent = -std::fabs(*exponent);
    }
    const double value = std::pow(*base, *exponent);
    if (!std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return TLabelValue{value, std::min(baseText.Confidence, exponentText.Confidence)};
}

struct TAxisResult {
    TProposedAxis Axis;
    TPoint AxisPt;
};

// growing: the way values grow on the picture, (1, 0) for X, (0, -1) for Y.
std::optional<TAxisResult> ProposeAxis(const TPixelView& picture, const TFoundLine& line,
                                       const std::vector<TFoundTick>& ticks, TPointF origin,
                                       TUnit growing, TLabelReader& reader) {
    const TUnit dir = Direction(line);
    if (dir.X == 0 && dir.Y == 0)
        return std::nullopt;

    std::vector<double> positions;
    std::vector<TReading> readings;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double along = AlongAxis(ticks[i].At, origin, dir);
        positions.push_back(along);
        const TRect box = ticks[i].LabelBox;
        if (box.Right < box.Left || box.Bottom < box.Top)
            continue;
        if (const std::optional<TLabelValue> value = ReadLabel(picture, box, reader))
            readings.push_back({i, along, value->Value, value->Confidence});
    }

    std::sort(positions.begin(), positions.end());
    std::vector<double> spacings;
    for (std::size_t i = 1; i < positions.size(); ++i)
        spacings.push_back(positions[i] - positions[i - 1]);
    const double spacing = Median(spacings);
    if (spacing < kMinTickSpacing)
        return std::nullopt;

    // Values grow to the right along X and upwards along Y: printed the
    // other way round, they are more likely negative values whose minus
    // signs went unread, or exponents whose did.
    const double sense = dir.X * growing.X + dir.Y * growing.Y > 0 ? 1.0 : -1.0;
    const std::optional<TAxisFit> fit = FitAxis(readings, kResidualOfSpacing * spacing, sense);
    if (!fit)
        return std::nullopt;

    const auto [first, last] = ReferencePair(*fit, ticks, origin, dir, line);
    TAxisResult result;
    result.Axis.RefPt1 = Rounded(ticks[first->Tick].At);
    result.Axis.RefPt2 = Rounded(ticks[last->Tick].At);
    result.Axis.RefVal1 = first->Value;
    result.Axis.RefVal2 = last->Value;
    result.Axis.Scale = fit->Scale;
    result.AxisPt = WholePointNear(FarEnd(line, origin, *fit), origin);
    return result;
}

} // namespace

std::optional<TCalibProposal> ProposeCalibration(const TPixelView& picture, TLabelReader& reader) {
    const std::optional<TFoundAxes> axes = FindAxes(picture);
    if (!axes)
        return std::nullopt;
    return ProposeCalibration(picture, *axes, reader);
}

std::optional<TCalibProposal> ProposeCalibration(const TPixelView& picture, const TFoundAxes& axes,
                                                 TLabelReader& reader) {
    const std::optional<TAxisResult> x =
        ProposeAxis(picture, axes.AxisX, axes.TicksX, axes.Origin, {1.0, 0.0}, reader);
    if (!x)
        return std::nullopt;
    const std::optional<TAxisResult> y =
        ProposeAxis(picture, axes.AxisY, axes.TicksY, axes.Origin, {0.0, -1.0}, reader);
    if (!y)
        return std::nullopt;
    TCalibProposal proposal;
    proposal.Origin = Rounded(axes.Origin);
    proposal.AxisPtX = x->AxisPt;
    proposal.AxisPtY = y->AxisPt;
    proposal.X = x->Axis;
    proposal.Y = y->Axis;
    // A far end rounded onto the origin would give the axis no direction.
    if (proposal.AxisPtX == proposal.Origin || proposal.AxisPtY == proposal.Origin)
        return std::nullopt;
    return proposal;
}
