// CalibrationFault: a work's calibration checked against what the steps make of it.
#include "work/calibration_fault.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

namespace {

struct TFit {
    double Slope;
    double Intercept;
};

bool SameFit(const TFit& a, const TFit& b) {
    return std::bit_cast<std::uint64_t>(a.Slope) == std::bit_cast<std::uint64_t>(b.Slope) &&
           std::bit_cast<std::uint64_t>(a.Intercept) == std::bit_cast<std::uint64_t>(b.Intercept);
}

TFit FitOf(const TAxisCalib& axis) {
    return {axis.Slope, axis.Intercept};
}

// The fit of the X axis' references on scale, as CalcScales makes it; nothing
// when it fails. The crossing choice is "Não" so that the references are
// taken as stored: under "Sim" the fit stored the origin as the second one.
std::optional<TFit> FitOfX(const TCalibration& calib, TScaleKind scale) {
    TCalibration copy = calib;
    try {
        copy.CalcScales(TCalibChoices{scale, false, TScaleKind::Linear, false});
    } catch (const std::exception&) {
        // The X axis is fitted first: a failure of the Y axis leaves it
        // fitted. A fit of exactly slope 1 and intercept 0 is taken for a
        // failure, which accepts nothing more: a failure leaves those values.
        if (SameFit(FitOf(copy.AxisX), TFit{1.0, 0.0}))
            return std::nullopt;
    }
    return FitOf(copy.AxisX);
}

// The fit of the Y axis' references, with the axes swapped: X is fitted
// first and alone, and its readings along itself measured parallel to the
// other axis are, operation for operation, the Y axis' own once both axes
// start at the same origin.
std::optional<TFit> FitOfY(const TCalibration& calib, TScaleKind scale) {
    TCalibration swapped = calib;
    std::swap(swapped.AxisX, swapped.AxisY);
    return FitOfX(swapped, scale);
}

// Whether stored is the fit on either scale, or the slope 1 and intercept 0
// of a failed refit when failedFitLeavesUnit.
bool AFitOf(const TFit& stored, const std::optional<TFit>& linear,
            const std::optional<TFit>& logarithmic, bool failedFitLeavesUnit) {
    for (const std::optional<TFit>& fit : {linear, logarithmic})
        if (fit && SameFit(stored, *fit))
            return true;
    return failedFitLeavesUnit && SameFit(stored, TFit{1.0, 0.0});
}

} // namespace

TCalibFault CalibrationFault(const TWork& work) {
    const TAxisCalib& x = work.Calib.AxisX;
    const TAxisCalib& y = work.Calib.AxisY;
    if (work.ClickCond >= ckcEixoY2 && !(y.Origin == x.Origin))
        return TCalibFault::OriginsDiffer;
    if (work.ClickCond < ckcPontos)
        return TCalibFault::None;
    try {
        (void)work.Calib.Decompose(x.Origin);
    } catch (const std::exception&) {
        return TCalibFault::NoAxes;
    }
    const std::optional<TFit> xLinear = FitOfX(work.Calib, TScaleKind::Linear);
    const std::optional<TFit> xLog = FitOfX(work.Calib, TScaleKind::Logarithmic);
    const bool xFails = !xLinear || !xLog;
    if (!AFitOf(FitOf(x), xLinear, xLog, xFails))
        return TCalibFault::FitX;
    const std::optional<TFit> yLinear = FitOfY(work.Calib, TScaleKind::Linear);
    const std::optional<TFit> yLog = FitOfY(work.Calib, TScaleKind::Logarithmic);
    if (!AFitOf(FitOf(y), yLinear, yLog, xFails || !yLinear || !yLog))
        return TCalibFault::FitY;
    return TCalibFault::None;
}
