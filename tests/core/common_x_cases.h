// Curves and requests of the tables at common x, as the core's tests make them.
#pragma once

#include "calib/axis_calib.h"
#include "curves/common_x.h"
#include "curves/common_x_request.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

// A curve through the given values, its pixels on an upright chart of ten
// pixels a unit (in the axes' own scales).
inline TCurveSamples CurveOf(std::string name, const std::vector<std::pair<double, double>>& values,
                             TScaleKind xScale = TScaleKind::Linear,
                             TScaleKind yScale = TScaleKind::Linear) {
    const auto scaled = [](double v, TScaleKind s) {
        return s == TScaleKind::Logarithmic ? std::log10(v) : v;
    };
    TCurveSamples curve{std::move(name), {}, {}};
    for (const auto& [x, y] : values) {
        curve.Values.AddXY(x, y);
        curve.Pixels.AddXY(100 + 10 * scaled(x, xScale), 400 - 10 * scaled(y, yScale));
    }
    return curve;
}

// The x values from..to by step, as typed.
inline TCommonXRequest Range(std::string from, std::string to, std::string step) {
    TCommonXRequest request;
    request.From = std::move(from);
    request.To = std::move(to);
    request.Step = std::move(step);
    return request;
}
