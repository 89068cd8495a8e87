// What of a work counts when it is asked whether it is unsaved.
#include "work/work.h"

bool SameSavedParts(const TWork& a, const TWork& b) {
    // The read-out sets the decimals at every move of the pointer.
    TCalibration calibA = a.Calib;
    TCalibration calibB = b.Calib;
    calibA.DecX = calibB.DecX = 0;
    calibA.DecY = calibB.DecY = 0;
    return a.Source == b.Source && calibA == calibB && a.Choices == b.Choices &&
           a.ClickCond == b.ClickCond && a.PtsPixel == b.PtsPixel;
}
