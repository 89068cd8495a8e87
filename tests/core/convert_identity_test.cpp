#include "calib/axis_calib.h"
#include "calib/fp_errors.h"
#include "calib/point_list.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// The conversion of pixel points into axis values is made faster from time to
// time; its digits must never move. This test converts a large fixed set of
// points through many calibrations (linear, logarithmic, oblique,
// perpendicular, huge and tiny slopes, values where the rounding's range or
// the double's range runs out) and folds every result bit, every decimal
// count and every failure thrown into one FNV-1a hash. The expected hashes
// were computed with the conversion as it was before any of it was made
// faster: they are the digits of the conversion as they have always been.
// A change of a hash means some result or failure changed: find which
// before touching the number.

namespace {

class THash {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            Value_ ^= p[i];
            Value_ *= 0x100000001b3ULL;
        }
    }
    void Int(std::int64_t v) { Bytes(&v, sizeof v); }
    void Double(double v) { Int(std::bit_cast<std::int64_t>(v)); }
    // The ten bytes of an 80-bit value; the rest is padding.
    void Extended(long double v) {
        const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(long double)>>(v);
        Bytes(bytes.data(), 10);
    }
    std::uint64_t Value() const { return Value_; }

private:
    std::uint64_t Value_ = 0xcbf29ce484222325ULL;
};

// Which failure a call threw: 0 for none.
template <class Call> std::int64_t FailureOf(Call call) {
    try {
        call();
    } catch (const TZeroDivideError&) {
        return 1;
    } catch (const TInvalidOpError&) {
        return 2;
    } catch (const TOverflowError&) {
        return 3;
    } catch (const std::exception&) {
        return 4;
    }
    return 0;
}

// A fixed generator written out here, so that the set of cases is the same
// with any standard library.
class TSplitMix {
public:
    std::uint64_t Next() {
        std::uint64_t z = (State_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // An integer in [lo, hi].
    std::int64_t Between(std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // A fraction in [0, 1) with 53 bits.
    double Fraction() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
    // m * 10^e with m in [1, 10) and a random sign.
    double Scaled(int lowExponent, int highExponent) {
        double v = 1.0 + 9.0 * Fraction();
        // Steps of ten in plain double arithmetic: no library function
        // whose last bit could differ from one system to another.
        const std::int64_t exponent = Between(lowExponent, highExponent);
        for (std::int64_t e = exponent; e > 0; --e)
            v *= 10.0;
        for (std::int64_t e = exponent; e < 0; ++e)
            v /= 10.0;
        return (Next() & 1) != 0 ? -v : v;
    }

private:
    std::uint64_t State_ = 0x5eed;
};

struct TCase {
    TCalibration Calib;
    TCalibChoices Choices;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<TCase> Calibrations() {
    std::vector<TCase> cases;
    struct TAxes {
        TPoint origin, xEnd, yEnd;
    };
    const TAxes axes[] = {
        {{100, 1000}, {1100, 1000}, {100, 0}},                           // perpendicular
        {{37, 811}, {913, 760}, {80, 12}},                               // oblique
        {{500, 500}, {500, 0}, {1000, 500}},                             // X vertical, Y horizontal
        {{0, 0}, {3, 4}, {-4, 3}},                                       // small, rotated
        {{10, 10}, {10, 10}, {10, 0}},                                   // X axis of zero length
        {{200, 300}, {900, 300}, {900, 301}},                            // almost parallel axes
        {{200, 300}, {900, 300}, {1600, 300}},                           // parallel axes
        {{-2000000000, 5}, {2000000000, 7}, {-2000000000, -2000000000}}, // far apart
    };
    const double slopes[] = {0.05, -0.05, 1e-12, 1e-6,  1e-3, 0.37, 1,   1e3,
                             1e9,  1e15,  1e100, 1e300, 0,    kNaN, kInf};
    const double intercepts[] = {
        0,    -0.0, -5,    1e6,    4.7e15, 9.2233720368547758e15, -9.2233720368547758e15, 6e18,
        1e19, 1e30, 1e300, -1e300, kNaN};
    const TScaleKind kinds[] = {TScaleKind::Linear, TScaleKind::Logarithmic};
    TSplitMix random;
    for (const TAxes& a : axes)
        for (TScaleKind kx : kinds)
            for (TScaleKind ky : kinds)
                for (int k = 0; k < 12; ++k) {
                    TCase c;
                    c.Calib.AxisX.Origin = a.origin;
                    c.Calib.AxisX.AxisPt = a.xEnd;
                    c.Calib.AxisY.Origin = a.origin;
                    c.Calib.AxisY.AxisPt = a.yEnd;
                    c.Choices.EscX = kx;
                    c.Choices.EscY = ky;
                    // Every slope and intercept is met by some axis; the
                    // rest are random, from tiny to huge.
                    const int nS = static_cast<int>(std::size(slopes));
                    const int nI = static_cast<int>(std::size(intercepts));
                    const int ix = static_cast<int>(kx);
                    const int iy = static_cast<int>(ky);
                    if (k < 4) {
                        c.Calib.AxisX.Slope = slopes[(k * 4 + ix * 2 + iy) % nS];
                        c.Calib.AxisX.Intercept = intercepts[(k * 3 + iy) % nI];
                        c.Calib.AxisY.Slope = slopes[(k * 7 + 3 + ix) % nS];
                        c.Calib.AxisY.Intercept = intercepts[(k * 5 + 1 + ix + iy) % nI];
                    } else if (k < 8) {
                        c.Calib.AxisX.Slope = random.Scaled(-15, 15);
                        c.Calib.AxisX.Intercept = random.Scaled(-3, 16);
                        c.Calib.AxisY.Slope = random.Scaled(-300, 300);
                        c.Calib.AxisY.Intercept = random.Scaled(-300, 300);
                    } else {
                        c.Calib.AxisX.Slope = random.Scaled(-4, 2);
                        c.Calib.AxisX.Intercept = random.Scaled(-2, 3);
                        c.Calib.AxisY.Slope = random.Scaled(-4, 2);
                        c.Calib.AxisY.Intercept = random.Scaled(-2, 3);
                    }
                    if (kx == TScaleKind::Logarithmic && k >= 8)
                        c.Calib.AxisX.Slope = std::fabs(c.Calib.AxisX.Slope) * 0.01;
                    cases.push_back(c);
                }
    // Every pair of slopes and intercepts on the perpendicular chart.
    for (double slope : slopes)
        for (double intercept : intercepts)
            for (TScaleKind kind : kinds) {
                TCase c;
                c.Calib.AxisX.Origin = axes[0].origin;
                c.Calib.AxisX.AxisPt = axes[0].xEnd;
                c.Calib.AxisY.Origin = axes[0].origin;
                c.Calib.AxisY.AxisPt = axes[0].yEnd;
                c.Calib.AxisX.Slope = slope;
                c.Calib.AxisX.Intercept = intercept;
                c.Calib.AxisY.Slope = 0.05;
                c.Calib.AxisY.Intercept = 1;
                c.Choices.EscX = kind;
                cases.push_back(c);
            }
    // Charts fitted as the user fits them, with the decimals of their centre.
    for (int k = 0; k < 40; ++k) {
        TCase c;
        c.Calib.AxisX.Origin = {static_cast<std::int32_t>(random.Between(0, 400)),
                                static_cast<std::int32_t>(random.Between(600, 1000))};
        c.Calib.AxisX.AxisPt = {static_cast<std::int32_t>(random.Between(700, 1200)),
                                static_cast<std::int32_t>(random.Between(500, 1100))};
        c.Calib.ProposeAxisY(1200);
        c.Calib.AxisX.RefPt1 = {static_cast<std::int32_t>(random.Between(500, 700)),
                                c.Calib.AxisX.Origin.Y};
        c.Calib.AxisY.RefPt1 = {c.Calib.AxisX.Origin.X,
                                static_cast<std::int32_t>(random.Between(100, 400))};
        c.Calib.AxisX.RefVal1 = std::fabs(random.Scaled(-3, 6));
        c.Calib.AxisY.RefVal1 = std::fabs(random.Scaled(-3, 6));
        c.Choices.EscX = k % 3 == 0 ? TScaleKind::Logarithmic : TScaleKind::Linear;
        c.Choices.EscY = k % 4 == 1 ? TScaleKind::Logarithmic : TScaleKind::Linear;
        c.Choices.Cy0Sim = c.Choices.EscX == TScaleKind::Linear;
        c.Choices.Cx0Sim = c.Choices.EscY == TScaleKind::Linear;
        c.Calib.AxisX.RefPt2 = {c.Calib.AxisX.Origin.X + 10, c.Calib.AxisX.Origin.Y};
        c.Calib.AxisX.RefVal2 = c.Calib.AxisX.RefVal1 / 20;
        c.Calib.AxisY.RefPt2 = {c.Calib.AxisX.Origin.X, c.Calib.AxisX.Origin.Y - 10};
        c.Calib.AxisY.RefVal2 = c.Calib.AxisY.RefVal1 / 20;
        try {
            c.Calib.CalcScales(c.Choices);
        } catch (const std::exception&) {
        }
        cases.push_back(c);
    }
    return cases;
}

// Pixel positions: whole and fractional, near the origin and far from it,
// where a whole pixel stops being told apart from its truncation, and
// positions no picture has.
std::vector<TPointClass> Positions() {
    std::vector<TPointClass> points;
    TSplitMix random;
    for (int k = 0; k < 40; ++k)
        points.emplace_back(static_cast<double>(random.Between(-50, 1300)),
                            static_cast<double>(random.Between(-50, 1300)));
    for (int k = 0; k < 40; ++k)
        points.emplace_back(static_cast<double>(random.Between(-50, 1300)) + random.Fraction(),
                            static_cast<double>(random.Between(-50, 1300)) + random.Fraction());
    const double odd[] = {
        0.5,           -0.5,          2.5,    1e-300,        -0.0,           0x1p-1074,
        1.0 - 0x1p-53, 0x1p31 - 0.5,  0x1p31, 3e9,           1e12 + 0.25,    0x1p52 + 1,
        0x1p53,        0x1p62 - 1024, 0x1p62, 0x1p62 + 1024, 0x1p63 - 2048,  0x1p63,
        0x1p64,        1e300,         -1e300, -0x1p62,       -0x1p62 + 1024, -0x1p63,
        kInf,          -kInf,         kNaN};
    for (double v : odd) {
        points.emplace_back(v, 500.0);
        points.emplace_back(300.0, v);
        points.emplace_back(v, -v);
    }
    return points;
}

void HashList(THash& hash, const TPointList& list) {
    hash.Int(list.Count());
    for (const TPointClass& p : list) {
        hash.Double(p.X);
        hash.Double(p.Y);
    }
}

using TConvert = void (TCalibration::*)(const TPointList&, TPointList&, const TCalibChoices&);

std::uint64_t ConversionHash(TConvert convert) {
    THash hash;
    const std::vector<TCase> cases = Calibrations();
    const std::vector<TPointClass> positions = Positions();
    for (const TCase& c : cases) {
        // Each point alone: its values, its decimals, its failure.
        for (const TPointClass& p : positions) {
            TCalibration calib = c.Calib;
            calib.DecX = 99;
            calib.DecY = -99;
            TPointList source;
            source.AddXY(p.X, p.Y);
            TPointList values;
            hash.Int(FailureOf([&] { (calib.*convert)(source, values, c.Choices); }));
            hash.Int(calib.DecX);
            hash.Int(calib.DecY);
            HashList(hash, values);
        }
        // Each point after one on its column and one on its row: a
        // conversion may reuse what a line gave before.
        for (const TPointClass& p : positions) {
            TCalibration calib = c.Calib;
            TPointList source;
            source.AddXY(p.X, 517.0);
            source.AddXY(733.0, p.Y);
            source.AddXY(p.X, p.Y);
            TPointList values;
            hash.Int(FailureOf([&] { (calib.*convert)(source, values, c.Choices); }));
            hash.Int(calib.DecX);
            hash.Int(calib.DecY);
            HashList(hash, values);
        }
        // A grid through the origin's lines and their neighbours, twice over,
        // whole and between pixels.
        for (double fraction : {0.0, 0.5}) {
            const TPoint o = c.Calib.AxisX.Origin;
            TPointList grid;
            for (int pass = 0; pass < 2; ++pass)
                for (double x : {o.X - 1.0, o.X + 0.0, o.X + 1.0, 17.0, 600.0})
                    for (double y : {o.Y - 1.0, o.Y + 0.0, o.Y + 1.0, 23.0, 480.0})
                        grid.AddXY(x + fraction * (pass == 0 ? 1 : 0), y);
            TCalibration calib = c.Calib;
            TPointList values;
            hash.Int(FailureOf([&] { (calib.*convert)(grid, values, c.Choices); }));
            hash.Int(calib.DecX);
            hash.Int(calib.DecY);
            HashList(hash, values);
        }
        // All the points at once, and into the same list, up to the first
        // failure.
        TCalibration calib = c.Calib;
        TPointList source;
        for (const TPointClass& p : positions)
            if (std::isfinite(p.X) && std::fabs(p.X) < 2000 && std::fabs(p.Y) < 2000)
                source.AddXY(p.X, p.Y);
        TPointList values;
        hash.Int(FailureOf([&] { (calib.*convert)(source, values, c.Choices); }));
        hash.Int(calib.DecX);
        hash.Int(calib.DecY);
        HashList(hash, values);
        hash.Int(FailureOf([&] { (calib.*convert)(source, source, c.Choices); }));
        HashList(hash, source);
    }
    return hash.Value();
}

// The single-point routines share the conversion's arithmetic.
std::uint64_t SinglePointHash() {
    THash hash;
    const std::vector<TCase> cases = Calibrations();
    for (const TCase& c : cases) {
        for (TPoint P : {TPoint{600, 500}, TPoint{0, 0}, TPoint{-7, 1999}, TPoint{2147483647, 3}}) {
            TCalibration calib = c.Calib;
            hash.Int(FailureOf([&] { hash.Double(calib.PixelToX(P, c.Choices)); }));
            hash.Int(FailureOf([&] { hash.Double(calib.PixelToY(P, c.Choices)); }));
            hash.Int(FailureOf([&] {
                const TDecomposition d = calib.Decompose(P);
                for (double v : {d.t, d.s, d.exX, d.exY, d.eyX, d.eyY})
                    hash.Double(v);
            }));
            hash.Int(FailureOf([&] { calib.CalcDecimals(P, c.Choices); }));
            hash.Int(calib.DecX);
            hash.Int(calib.DecY);
        }
    }
    return hash.Value();
}

// Rounding to decimals near the ends of the 64-bit rounding's range and of
// the powers of ten.
std::uint64_t RoundingHash() {
    THash hash;
    TSplitMix random;
    std::vector<double> values = {0.0,  -0.0, 0.5,   1.5,    2.5,     -2.5,   0.125,  1e-300,
                                  kNaN, kInf, -kInf, 0x1p62, -0x1p62, 0x1p63, -0x1p63};
    for (double v : {0x1p62, 0x1p63}) {
        for (double w = v; w > v - 8192; w = std::nextafter(w, 0.0))
            values.push_back(w);
        for (double w = v; w < v + 8192; w = std::nextafter(w, 2 * v))
            values.push_back(w);
    }
    const std::size_t fixed = values.size();
    for (std::size_t i = 0; i < fixed; ++i)
        values.push_back(-values[i]);
    for (int k = 0; k < 3000; ++k)
        values.push_back(random.Scaled(-320, 308));
    for (int k = 0; k < 1000; ++k)
        values.push_back(std::ldexp(random.Fraction(), static_cast<int>(random.Between(50, 70))));
    std::vector<std::int32_t> decimals;
    for (std::int32_t n = -40; n <= 40; ++n)
        decimals.push_back(n);
    for (std::int32_t n : {-5000,
                           -4951,
                           -4950,
                           -4933,
                           -4932,
                           -400,
                           -350,
                           -309,
                           -308,
                           300,
                           308,
                           309,
                           324,
                           350,
                           400,
                           4931,
                           4932,
                           4933,
                           5000,
                           std::numeric_limits<std::int32_t>::max(),
                           std::numeric_limits<std::int32_t>::min()})
        decimals.push_back(n);
    // Whether n lies within m of 0, without negating the lowest int32; that
    // one is always rounded with, never sampled away, and not read out, as
    // when the digits were first taken.
    const auto within = [](std::int32_t n, std::int32_t m) { return n >= -m && n <= m; };
    const auto lowest = [](std::int32_t n) {
        return n == std::numeric_limits<std::int32_t>::min();
    };
    for (double v : values)
        for (std::int32_t n : decimals) {
            // Far from their ranges every value fails the same way: a sample.
            if (!within(n, 40) && !lowest(n) && (random.Next() & 7) != 0)
                continue;
            hash.Int(FailureOf([&] { hash.Double(RoundDec(n, v)); }));
            if (within(n, 30))
                hash.Int(FailureOf([&] { hash.Extended(ReadOutValue(v, n)); }));
        }
    return hash.Value();
}

TEST(ConvertIdentity, PixelPointsConvertAsTheyAlwaysHave) {
    EXPECT_EQ(ConversionHash(&TCalibration::ConvertPoints), 0x534d500d68a1631aULL);
}

TEST(ConvertIdentity, PositionsConvertAsTheyAlwaysHave) {
    EXPECT_EQ(ConversionHash(&TCalibration::ConvertPointsAsTheyAre), 0xe6d843a94bc0d822ULL);
}

TEST(ConvertIdentity, SinglePointsAsTheyAlwaysHave) {
    EXPECT_EQ(SinglePointHash(), 0x1b1a2166cbcfe20fULL);
}

TEST(ConvertIdentity, RoundingAsItAlwaysHas) {
    EXPECT_EQ(RoundingHash(), 0x1772d3667f48e107ULL);
}

} // namespace
