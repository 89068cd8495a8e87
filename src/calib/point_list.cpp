// The point list: sorting and item access.
#include "calib/point_list.h"

#include "calib/rounding.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

::TPoint TPointClass::TPoint() const {
    return {RoundToInt32(X), RoundToInt32(Y)};
}

namespace {

// Ascending by key, NaN last. A plain `<` is not a strict weak ordering once a
// NaN is present, and std::sort may then run past the end of the range.
bool KeyLess(double a, double b) {
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

void ThrowIndexError(std::int32_t i) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
}

} // namespace

void TPointList::SortX() {
    std::sort(Items_.begin(), Items_.end(),
              [](const TPointClass& a, const TPointClass& b) { return KeyLess(a.X, b.X); });
}

void TPointList::SortY() {
    std::sort(Items_.begin(), Items_.end(),
              [](const TPointClass& a, const TPointClass& b) { return KeyLess(a.Y, b.Y); });
}

void TPointList::Copy(const TPointList& PtsListA) {
    // Copying a list onto itself must keep its points, not empty it first.
    if (&PtsListA == this)
        return;
    Items_.assign(PtsListA.Items_.begin(), PtsListA.Items_.end());
}

const TPointClass& TPointList::Items(std::int32_t i) const {
    if (i < 0 || i >= Count())
        ThrowIndexError(i);
    return Items_[static_cast<std::size_t>(i)];
}

void TPointList::Delete(std::int32_t i) {
    if (i < 0 || i >= Count())
        ThrowIndexError(i);
    Items_.erase(Items_.begin() + i);
}
