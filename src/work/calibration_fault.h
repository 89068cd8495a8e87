// CalibrationFault: what of a work's calibration no sequence of steps leaves.
#pragma once

#include "work/work.h"

#include <cstdint>

// What of a work's calibration no sequence of steps leaves in its click
// condition (see CalibrationFault).
enum class TCalibFault : std::uint8_t {
    None,
    OriginsDiffer, // the Y axis does not start at the X axis' origin
    NoAxes,        // an axis has no direction, or both axes have the same
    FitX,          // the X axis' slope and intercept are no fit of its references
    FitY,
};

// For a work restored from elsewhere: what of its calibration the steps
// could not have left in its click condition. Once the Y axis is defined
// both axes start at the same origin. Points are picked, erased or scanned
// only after a fit that succeeded, so there both axes have directions and
// each holds a fit of its references: on either scale, as a scale chosen
// while erasing or scanning refits nothing, or slope 1 and intercept 0,
// which a refit that failed leaves (on both axes when the X axis' fit
// failed). During the calibration the fit may still be the one of an
// earlier picture, and is not checked.
TCalibFault CalibrationFault(const TWork& work);
