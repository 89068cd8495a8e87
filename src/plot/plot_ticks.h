// The ticks of a plot's axis and the numbers written at them.
#pragma once

#include "calib/axis_calib.h"
#include "plot/plot_scale.h"

#include <string>
#include <string_view>
#include <vector>

// A tick: where it is (an axis coordinate, as AxisCoordinate gives it),
// whether it is a major tick, and the number written at it (empty for an
// unlabelled minor tick).
struct TTick {
    double Coordinate = 0;
    bool Major = true;
    std::string Label;
    friend bool operator==(const TTick&, const TTick&) = default;
};

// The ticks of an axis showing span over lengthPixels pixels, labelled ticks
// at least minSpacing pixels apart, ordered from span.Lo to span.Hi.
//
// Linear: "nice" steps of 1, 2 or 5 times a power of ten, the smallest that
// keeps the labels apart, at the step's multiples inside the span.
// Logarithmic: the decades inside the span (every second, fifth, tenth...
// when they crowd), and the unlabelled minor ticks at 2..9 times each decade
// where a decade has room for them (the narrowest gap, from 9 to 10, at
// least kMinorGap pixels). A span too short to hold two decades labels 1..9
// (or 1, 2 and 5) times its decades instead, and one too short for even
// those takes nice linear steps of the values themselves.
std::vector<TTick> AxisTicks(TScaleKind kind, TAxisSpan span, double lengthPixels,
                             double minSpacing, std::string_view decimalSeparator);

// The narrowest gap between minor ticks a logarithmic axis draws.
inline constexpr double kMinorGap = 3;

// The number written at a tick: the general number format with the user's
// decimal separator for decimal exponents -3..5 (0.001 to 999999); beyond,
// d[.ddd]E[-]n where that is shorter, so that labels stay short.
std::string TickLabel(double value, std::string_view decimalSeparator);

// The step of linear ticks: the smallest of 1, 2 or 5 times a power of ten
// not below rough (positive and finite).
double NiceStep(double rough);
