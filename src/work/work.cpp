// What of a work counts when it is asked whether it is unsaved.
#include "work/work.h"

#include <algorithm>

bool TWork::HasPoints() const {
    return std::any_of(Curves.begin(), Curves.end(),
                       [](const TCurve& curve) { return curve.Points.Count() > 0; });
}

bool SameSavedParts(const TWork& a, const TWork& b) {
    // The read-out sets the decimals at every move of the pointer.
    TCalibration calibA = a.Calib;
    TCalibration calibB = b.Calib;
    calibA.DecX = calibB.DecX = 0;
    calibA.DecY = calibB.DecY = 0;
    const auto sameNameAndPoints = [](const TCurve& x, const TCurve& y) {
        return x.Name == y.Name && x.Points == y.Points;
    };
    return a.Source == b.Source && calibA == calibB && a.Choices == b.Choices &&
           a.ClickCond == b.ClickCond &&
           std::equal(a.Curves.begin(), a.Curves.end(), b.Curves.begin(), b.Curves.end(),
                      sameNameAndPoints);
}
