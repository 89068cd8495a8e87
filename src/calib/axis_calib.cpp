// The axis calibration in extended precision: the fit, the mapping, the decimals, the proposal.
#include "calib/axis_calib.h"

#include "calib/fp_errors.h"
#include "calib/rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Every failing operation is caught by a test of its operands before it runs
// (or of its result, for exp), never by reading floating-point status flags:
// the optimiser may move, merge or drop operations, but not these tests.

namespace {

using Real = long double;

// The throws stay out of line, so that the tests before every operation are
// small enough for the arithmetic around them to be inlined.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowZeroDivide() {
    throw TZeroDivideError();
}
[[noreturn, gnu::cold, gnu::noinline]] void ThrowInvalidOp() {
    throw TInvalidOpError();
}
[[noreturn, gnu::cold, gnu::noinline]] void ThrowOverflow() {
    throw TOverflowError();
}

// Values from here on round to +-infinity when stored as a double
// (DBL_MAX plus half its last place; the tie goes to the even infinity).
constexpr Real kDoubleOverflowAt = 0x1p1024L - 0x1p970L;

[[gnu::always_inline]] inline double StoreDouble(Real v) {
    if (std::fabs(v) >= kDoubleOverflowAt && !std::isinf(v))
        ThrowOverflow();
    return static_cast<double>(v);
}

[[gnu::always_inline]] inline Real Div(Real a, Real b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            ThrowInvalidOp();
        ThrowZeroDivide();
    }
    const Real q = a / b;
    if (std::isinf(q) && std::isfinite(a))
        ThrowOverflow();
    return q;
}

Real Ln(Real v) {
    if (v == 0)
        ThrowZeroDivide();
    if (v < 0 || std::isnan(v))
        ThrowInvalidOp();
    return std::log(v);
}

Real Exp(Real v) {
    const Real r = std::exp(v);
    if (std::isinf(r) && std::isfinite(v))
        ThrowOverflow();
    return r;
}

Real Sqrt(Real v) {
    if (v < 0 || std::isnan(v))
        ThrowInvalidOp();
    return std::sqrt(v);
}

// Rounds to a 64-bit integer, ties to even; a value outside its range is an
// invalid operation, as the FPU's integer store reports it.
std::int64_t RoundChecked(Real v) {
    // Well inside the range (a NaN is not) the range test cannot fail, and
    // the test's nearbyint, which saves and restores the whole floating-point
    // environment, would cost more than all the rest of a conversion.
    if (std::fabs(v) < 0x1p62L)
        return RoundToInt64(v);
    const Real r = std::nearbyint(v);
    if (!(r >= -0x1p63L && r < 0x1p63L))
        ThrowInvalidOp();
    return RoundToInt64(v);
}

// 10^n correctly rounded to extended precision. Repeated multiplication
// would round at every step and drift from 10^30 on; the decimal reader
// rounds once. ("1e<n>" holds no decimal separator, so no locale is involved.)
Real ReadTenTo(std::int64_t n) {
    const Real r = std::strtold(("1e" + std::to_string(n)).c_str(), nullptr);
    if (std::isinf(r))
        ThrowOverflow();
    return r;
}

// The decimals of real charts lie well inside this range; the powers for them
// are read once, by the same reader, so a point costs no string.
constexpr std::int64_t kTenToTableEnd = 64;

Real TenTo(std::int64_t n) {
    static const std::array<Real, 2 * kTenToTableEnd + 1> table = [] {
        std::array<Real, 2 * kTenToTableEnd + 1> powers{};
        for (std::int64_t k = -kTenToTableEnd; k <= kTenToTableEnd; ++k)
            powers[static_cast<std::size_t>(k + kTenToTableEnd)] = ReadTenTo(k);
        return powers;
    }();
    if (n < -kTenToTableEnd || n > kTenToTableEnd)
        return ReadTenTo(n);
    return table[static_cast<std::size_t>(n + kTenToTableEnd)];
}

struct TUnitVector {
    double x;
    double y;
};

TUnitVector AxisDirection(const TAxisCalib& axis) {
    // 64-bit sums: pixel rows proposed off the picture must not wrap around.
    const std::int64_t dx = std::int64_t{axis.AxisPt.X} - axis.Origin.X;
    const std::int64_t dy = std::int64_t{axis.AxisPt.Y} - axis.Origin.Y;
    // The squares in extended precision: a difference reaches 2^32 - 1, whose
    // square overflows a 64-bit integer but is exact in the 64-bit mantissa.
    const Real rx = static_cast<Real>(dx);
    const Real ry = static_cast<Real>(dy);
    const double length = StoreDouble(Sqrt(rx * rx + ry * ry));
    return {StoreDouble(Div(rx, length)), StoreDouble(Div(ry, length))};
}

// The frame of the oblique decomposition: both unit vectors and the origin
// shared by both mappings.
struct TFrame {
    TUnitVector ex;
    TUnitVector ey;
    Real ox;
    Real oy;
    // The denominators of the decomposition along each axis.
    Real denX;
    Real denY;
};

// The denominator of the coordinate along the axis `along`, measured
// parallel to the axis `other`.
Real AlongDenominator(const TUnitVector& along, const TUnitVector& other) {
    return Real{along.x} * other.y - Real{along.y} * other.x;
}

TFrame MakeFrame(const TCalibration& c) {
    const TUnitVector ex = AxisDirection(c.AxisX);
    const TUnitVector ey = AxisDirection(c.AxisY);
    return {ex,
            ey,
            static_cast<Real>(c.AxisX.Origin.X),
            static_cast<Real>(c.AxisX.Origin.Y),
            AlongDenominator(ex, ey),
            AlongDenominator(ey, ex)};
}

// The coordinate of (px, py) along the axis whose denominator is den,
// measured parallel to the axis `other`: with (denX, ey) it is t, with
// (denY, ex) it is s.
[[gnu::always_inline]] inline double Along(const TFrame& f, Real den, const TUnitVector& other,
                                           Real px, Real py) {
    const double qx = StoreDouble(px - f.ox);
    const double qy = StoreDouble(py - f.oy);
    const Real num = Real{qx} * other.y - Real{qy} * other.x;
    // Axes along the picture's edges, most charts, have a denominator of
    // exactly 1 or -1, by which a division is exact; a NaN divides still, so
    // that its sign stays the division's.
    if (den == 1 && !std::isnan(num))
        return StoreDouble(num);
    if (den == -1 && !std::isnan(num))
        return StoreDouble(-num);
    return StoreDouble(Div(num, den));
}

[[gnu::always_inline]] inline double AlongX(const TFrame& f, Real px, Real py) {
    return Along(f, f.denX, f.ey, px, py);
}
[[gnu::always_inline]] inline double AlongY(const TFrame& f, Real px, Real py) {
    return Along(f, f.denY, f.ex, px, py);
}

[[gnu::always_inline]] inline double AxisValue(Real distance, const TAxisCalib& axis,
                                               TScaleKind kind) {
    if (kind == TScaleKind::Linear)
        return StoreDouble(distance * axis.Slope + axis.Intercept);
    return StoreDouble(Exp((distance / 100) * axis.Slope + axis.Intercept));
}

// The axis values of (px, py) in a frame made once for all the values a
// routine needs (the frame costs two square roots and four divisions).
[[gnu::always_inline]] inline double XAt(const TCalibration& c, const TFrame& f, Real px, Real py,
                                         const TCalibChoices& choices) {
    return AxisValue(AlongX(f, px, py), c.AxisX, choices.EscX);
}

[[gnu::always_inline]] inline double YAt(const TCalibration& c, const TFrame& f, Real px, Real py,
                                         const TCalibChoices& choices) {
    return AxisValue(AlongY(f, px, py), c.AxisY, choices.EscY);
}

struct TFit {
    double Slope;
    double Intercept;
};

// Fits one axis from the unit readings u1, u2 of its references (the value
// the mapping gives with Slope 1 and Intercept 0) and their typed values.
TFit FitAxis(Real u1, Real u2, Real v1, Real v2, TScaleKind kind) {
    if (kind == TScaleKind::Linear) {
        const Real slope = Div(v2 - v1, u2 - u1);
        const Real intercept = Div(u1 * v2 - u2 * v1, u1 - u2);
        return {StoreDouble(slope), StoreDouble(intercept)};
    }
    const Real lnRatioV = Ln(Div(v2, v1));
    const Real slope = Div(lnRatioV, Ln(Div(u2, u1)));
    const Real lnV2 = Ln(v2);
    const Real lnU1 = Ln(u1);
    const Real lnV1 = Ln(v1);
    const Real lnU2 = Ln(u2);
    const Real intercept = Div(lnV2 * lnU1 - lnV1 * lnU2, Ln(Div(u1, u2)));
    return {StoreDouble(slope), StoreDouble(intercept)};
}

// The decimals that resolve the largest change of value from a, the value at
// (px, py), to its right, lower and lower-right neighbours. The factor is
// deliberately 0.4343, not 1/ln 10, so that borderline changes round the way
// users know.
template <class ValueAt>
std::int32_t DecimalsAround(double valueHere, Real px, Real py, ValueAt valueAt) {
    const Real a = valueHere;
    Real d = std::fabs(a - valueAt(px + 1, py));
    const Real below = std::fabs(a - valueAt(px, py + 1));
    if (below > d)
        d = below;
    const Real diagonal = std::fabs(a - valueAt(px + 1, py + 1));
    if (diagonal > d)
        d = diagonal;
    return static_cast<std::int32_t>(-RoundChecked(Ln(d) * 0.4343L));
}

// The value at (px, py), setting the decimals there on the way: the value is
// read first, as the decimals around it need it.
template <class ValueAt>
double ValueAndDecimalsAt(std::int32_t& decimals, Real px, Real py, const ValueAt& valueAt) {
    const double value = valueAt(px, py);
    decimals = DecimalsAround(value, px, py, valueAt);
    return value;
}

// The X value at (px, py) in the frame f, and DecX there.
double XValueAndDecimalsAt(TCalibration& c, const TFrame& f, Real px, Real py,
                           const TCalibChoices& choices) {
    return ValueAndDecimalsAt(c.DecX, px, py,
                              [&](Real x, Real y) { return XAt(c, f, x, y, choices); });
}

// The Y value and DecY.
double YValueAndDecimalsAt(TCalibration& c, const TFrame& f, Real px, Real py,
                           const TCalibChoices& choices) {
    return ValueAndDecimalsAt(c.DecY, px, py,
                              [&](Real x, Real y) { return YAt(c, f, x, y, choices); });
}

// Both values at (px, py), setting DecX and then DecY.
std::pair<double, double> ValuesAndDecimalsAt(TCalibration& c, const TFrame& f, Real px, Real py,
                                              const TCalibChoices& choices) {
    const double x = XValueAndDecimalsAt(c, f, px, py, choices);
    const double y = YValueAndDecimalsAt(c, f, px, py, choices);
    return {x, y};
}

// The decimals a point between pixels (a line or marker centre) is written
// with beyond a whole-pixel point's. A whole pixel's decimals resolve about
// one pixel's change of value; two more keep the rounding within 1/60 of
// that change, far below what the centre gained.
constexpr std::int32_t kFineExtraDecimals = 2;

bool IsWhole(Real p) {
    // Inside the 64-bit range the truncation tells it, without nearbyint's
    // save and restore of the floating-point environment.
    if (std::fabs(p) < 0x1p62L)
        return p == static_cast<Real>(static_cast<std::int64_t>(p));
    return p == std::nearbyint(p);
}

bool IsWholePixel(Real px, Real py) {
    return IsWhole(px) && IsWhole(py);
}

// v at dec decimals, or at dec + extra where those still fit the rounding's
// range: a value that large holds no such digits in a double anyway.
double RoundFine(std::int32_t dec, std::int32_t extra, double v) {
    if (extra != 0 && std::fabs(v) < 0x1p62L / TenTo(std::int64_t{dec} + extra))
        return RoundDec(dec + extra, v);
    return RoundDec(dec, v);
}

// What one axis gives on a whole pixel column (for X) or row (for Y) when
// the other coordinate does not matter there: with axes along the picture's
// edges the other axis's direction has an exact zero across this one, so the
// other coordinate's product is a zero, and subtracting a zero leaves a
// nonzero product exactly as it was. The value and the decimals around it
// are then the same for every point of the line, and so is the rounding of a
// whole pixel's value. Each is computed at the first point that needs it,
// by the ordinary arithmetic and at the same moment of the conversion, so a
// failure comes where and as it always did; a failure is never kept.
class TLineMemo {
public:
    struct TEntry {
        enum class TState : std::uint8_t { Unknown, Kept, Varies };
        TState State = TState::Unknown;
        bool HasRounded = false;
        std::int32_t Decimals = 0;
        double Value = 0;
        double Rounded = 0;
    };

    // A memo of the lines first..last; none when the axis's value depends on
    // both coordinates or the lines are too many for the points.
    TLineMemo(bool applies, std::int64_t first, std::int64_t last, std::int64_t points) {
        if (!applies || first > last || last - first > 4 * points + 65536)
            return;
        First_ = first;
        Entries_.resize(static_cast<std::size_t>(last - first + 1));
    }

    // The line p's entry, if p is a whole line of the memo and the other
    // coordinate q is finite (its offset then is too).
    TEntry* Find(Real p, Real q) {
        if (Entries_.empty() || !IsLine(p) || !std::isfinite(q))
            return nullptr;
        const std::int64_t i = static_cast<std::int64_t>(p) - First_;
        if (i < 0 || i >= static_cast<std::int64_t>(Entries_.size()))
            return nullptr;
        return &Entries_[static_cast<std::size_t>(i)];
    }

    static bool IsLine(Real p) { return std::fabs(p) < 0x1p31L && IsWhole(p); }

private:
    std::int64_t First_ = 0;
    std::vector<TEntry> Entries_;
};

// The value and decimals of one axis at (px, py) through its line memo:
// along is the point's coordinate across the lines, other the remaining one;
// lineProduct(p) is the product the line p puts into the numerator, which
// must not be zero at p and p + 1 for the line to be kept.
template <class Compute, class LineProduct>
double ThroughMemo(TLineMemo& memo, Real along, Real other, std::int32_t& decimals,
                   TLineMemo::TEntry*& entry, Compute compute, LineProduct lineProduct) {
    using TState = TLineMemo::TEntry::TState;
    entry = memo.Find(along, other);
    if (entry != nullptr && entry->State == TState::Unknown &&
        (lineProduct(along) == 0 || lineProduct(along + 1) == 0))
        entry->State = TState::Varies;
    if (entry == nullptr || entry->State == TState::Varies) {
        entry = nullptr;
        return compute();
    }
    if (entry->State == TState::Kept) {
        decimals = entry->Decimals;
        return entry->Value;
    }
    const double value = compute();
    entry->State = TState::Kept;
    entry->Decimals = decimals;
    entry->Value = value;
    return value;
}

// RoundFine of a point's value, kept in its lines' entries for whole pixels.
double RoundThroughMemo(TLineMemo::TEntry* entry, std::int32_t dec, std::int32_t extra, double v) {
    if (entry == nullptr || extra != 0)
        return RoundFine(dec, extra, v);
    if (!entry->HasRounded) {
        entry->Rounded = RoundFine(dec, extra, v);
        entry->HasRounded = true;
    }
    return entry->Rounded;
}

// Converts source into destination, each point taken at the position
// positionOf gives it; a position between pixels gets kFineExtraDecimals more.
template <class PositionOf>
void ConvertEach(TCalibration& c, const TPointList& source, TPointList& destination,
                 const TCalibChoices& choices, PositionOf positionOf) {
    // Converting a list into itself must read the pixel points before the
    // destination is emptied.
    TPointList aliasCopy;
    const TPointList* from = &source;
    if (&source == &destination) {
        aliasCopy.Copy(source);
        from = &aliasCopy;
    }
    destination.Clear();
    if (from->Count() == 0)
        return;
    // The axes do not change while converting: one frame serves every point.
    const TFrame f = MakeFrame(c);
    std::int64_t firstColumn = INT64_MAX, lastColumn = INT64_MIN;
    std::int64_t firstRow = INT64_MAX, lastRow = INT64_MIN;
    for (const TPointClass& point : *from) {
        const auto [px, py] = positionOf(point);
        if (TLineMemo::IsLine(px)) {
            firstColumn = std::min(firstColumn, static_cast<std::int64_t>(px));
            lastColumn = std::max(lastColumn, static_cast<std::int64_t>(px));
        }
        if (TLineMemo::IsLine(py)) {
            firstRow = std::min(firstRow, static_cast<std::int64_t>(py));
            lastRow = std::max(lastRow, static_cast<std::int64_t>(py));
        }
    }
    // X along columns needs Y's direction without a horizontal part; Y
    // along rows needs X's without a vertical one.
    TLineMemo columns(f.ey.x == 0, firstColumn, lastColumn, from->Count());
    TLineMemo rows(f.ex.y == 0, firstRow, lastRow, from->Count());
    const auto columnProduct = [&](Real x) { return Real{StoreDouble(x - f.ox)} * f.ey.y; };
    const auto rowProduct = [&](Real y) { return Real{StoreDouble(y - f.oy)} * f.ex.x; };
    for (const TPointClass& point : *from) {
        const auto [px, py] = positionOf(point);
        TLineMemo::TEntry* column = nullptr;
        TLineMemo::TEntry* row = nullptr;
        const double valueX = ThroughMemo(
            columns, px, py, c.DecX, column,
            [&] { return XValueAndDecimalsAt(c, f, px, py, choices); }, columnProduct);
        const double valueY = ThroughMemo(
            rows, py, px, c.DecY, row, [&] { return YValueAndDecimalsAt(c, f, px, py, choices); },
            rowProduct);
        const std::int32_t extra = IsWholePixel(px, py) ? 0 : kFineExtraDecimals;
        const double x = RoundThroughMemo(column, c.DecX, extra, valueX);
        const double y = RoundThroughMemo(row, c.DecY, extra, valueY);
        destination.AddXY(x, y);
    }
}

} // namespace

double Pow10(std::int32_t n) {
    double r = 1.0;
    if (n > 0) {
        for (std::int32_t k = 0; k < n; ++k) {
            r *= 10.0;
            if (std::isinf(r))
                ThrowOverflow();
        }
    } else {
        // Once the quotient has underflowed to zero it stays there.
        for (std::int32_t k = n; k < 0 && r != 0.0; ++k)
            r /= 10.0;
    }
    return r;
}

double RoundDec(std::int32_t n, double x) {
    const Real p = n >= 0 ? TenTo(n) : Div(1, TenTo(-std::int64_t{n}));
    const std::int64_t c = RoundChecked(p * x);
    return StoreDouble(Div(static_cast<Real>(c), p));
}

TDecomposition TCalibration::Decompose(TPoint P) const {
    const TFrame f = MakeFrame(*this);
    return {AlongX(f, P.X, P.Y), AlongY(f, P.X, P.Y), f.ex.x, f.ex.y, f.ey.x, f.ey.y};
}

double TCalibration::PixelToX(TPoint P, const TCalibChoices& choices) const {
    return XAt(*this, MakeFrame(*this), P.X, P.Y, choices);
}

double TCalibration::PixelToY(TPoint P, const TCalibChoices& choices) const {
    return YAt(*this, MakeFrame(*this), P.X, P.Y, choices);
}

void TCalibration::CalcScales(const TCalibChoices& choices) {
    AxisX.Slope = 1;
    AxisX.Intercept = 0;
    AxisY.Slope = 1;
    AxisY.Intercept = 0;

    // One axis at a time: its second reference becomes the origin with value
    // 0 under "Sim", then it is fitted from the unit readings (Slope 1,
    // Intercept 0) of its two references. The X fit is stored before the Y
    // fit is tried, so a failing Y fit leaves X fitted.
    auto fit = [&](TAxisCalib& axis, bool atOrigin, TScaleKind scale, auto reading) {
        if (atOrigin) {
            axis.RefPt2 = axis.Origin;
            axis.RefVal2 = 0;
        }
        const TFit f =
            FitAxis(reading(axis.RefPt1), reading(axis.RefPt2), axis.RefVal1, axis.RefVal2, scale);
        axis.Slope = f.Slope;
        axis.Intercept = f.Intercept;
    };
    fit(AxisX, choices.Cy0Sim, choices.EscX, [&](TPoint P) { return PixelToX(P, choices); });
    fit(AxisY, choices.Cx0Sim, choices.EscY, [&](TPoint P) { return PixelToY(P, choices); });
}

void TCalibration::CalcDecimals(TPoint P, const TCalibChoices& choices) {
    ValuesAndDecimalsAt(*this, MakeFrame(*this), P.X, P.Y, choices);
}

void TCalibration::ProposeAxisY(std::int32_t pictureWidth) {
    AxisY.Origin = AxisX.Origin;
    const Real x0 = AxisX.Origin.X;
    const Real y0 = AxisX.Origin.Y;
    const Real x1 = AxisX.AxisPt.X;
    const Real y1 = AxisX.AxisPt.Y;
    const Real w = pictureWidth;

    if (x1 == x0) { // a vertical X axis wins over a horizontal one
        AxisY.AxisPt = {0, AxisX.Origin.Y};
        return;
    }
    if (y1 == y0) {
        AxisY.AxisPt = {AxisX.Origin.X, 0};
        return;
    }
    // The perpendicular through the origin meets the top edge at column xT.
    const Real xT = (y1 - y0) * y0 / (x1 - x0) + x0;
    if (xT >= 0 && xT <= w) {
        AxisY.AxisPt = {RoundToInt32(xT), 0};
    } else if (xT < 0) {
        const Real yL = (x1 - x0) * x0 / (y1 - y0) + y0;
        AxisY.AxisPt = {0, RoundToInt32(yL)};
    } else {
        const Real column = w - 10;
        AxisY.AxisPt = {static_cast<std::int32_t>(pictureWidth - 10),
                        RoundToInt32(y0 - (column - x0) * (x1 - x0) / (y1 - y0))};
    }
}

void TCalibration::ConvertPoints(const TPointList& source, TPointList& destination,
                                 const TCalibChoices& choices) {
    ConvertEach(*this, source, destination, choices, [](const TPointClass& point) {
        const TPoint P = point.TPoint();
        return std::pair<Real, Real>(P.X, P.Y);
    });
}

void TCalibration::ConvertPointsAsTheyAre(const TPointList& source, TPointList& destination,
                                          const TCalibChoices& choices) {
    ConvertEach(*this, source, destination, choices,
                [](const TPointClass& point) { return std::pair<Real, Real>(point.X, point.Y); });
}

long double ReadOutValue(double v, std::int32_t dec) {
    const Real scale = Pow10(dec);
    const std::int64_t c = RoundChecked(v * scale);
    return Div(static_cast<Real>(c), scale);
}

namespace {

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Four points, two values, the flag in a word of its own, slope and intercept.
static_assert(sizeof(TAxisCalib) == 4 * sizeof(TPoint) + 5 * sizeof(double),
              "a field added to TAxisCalib must join the comparison below");

bool SameBits(const TAxisCalib& a, const TAxisCalib& b) {
    return a.Origin == b.Origin && a.AxisPt == b.AxisPt && a.RefPt1 == b.RefPt1 &&
           a.RefPt2 == b.RefPt2 && SameBits(a.RefVal1, b.RefVal1) &&
           SameBits(a.RefVal2, b.RefVal2) && a.RefAtOrigin == b.RefAtOrigin &&
           SameBits(a.Slope, b.Slope) && SameBits(a.Intercept, b.Intercept);
}

} // namespace

TReadOutBasis ReadOutBasisOf(const TCalibration& calib, const TCalibChoices& choices) {
    return {calib.AxisX, calib.AxisY, choices};
}

bool SameBits(const TReadOutBasis& a, const TReadOutBasis& b) {
    return SameBits(a.AxisX, b.AxisX) && SameBits(a.AxisY, b.AxisY) && a.Choices == b.Choices;
}
