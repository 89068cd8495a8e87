// TPointClass and TPointList: the ordered list of points the windows hand around.
#pragma once

#include "calib/point.h"

#include <cstdint>
#include <vector>

// A point of two doubles: pixel column and row in a pixel list, axis values
// in a value list.
class TPointClass {
public:
    TPointClass(double x, double y) : X(x), Y(y) {}

    // The integer pixel point, each field rounded half to even.
    ::TPoint TPoint() const;

    double X;
    double Y;
    friend bool operator==(const TPointClass&, const TPointClass&) = default;
};

// The ordered list of points. It owns its points by value: copies are deep and
// nothing is ever shared between two lists.
class TPointList {
public:
    void AddXY(double x, double y) { Items_.emplace_back(x, y); }

    // In-place ascending sorts; not stable (equal keys may come in any order).
    void SortX();
    void SortY();

    // Makes this list a deep copy of PtsListA, in its order.
    void Copy(const TPointList& PtsListA);

    std::int32_t Count() const { return static_cast<std::int32_t>(Items_.size()); }

    // Item access; an index outside 0..Count-1 throws std::out_of_range.
    const TPointClass& Items(std::int32_t i) const;
    const TPointClass& operator[](std::int32_t i) const { return Items(i); }

    // Removes the point at i; later points move down by one. Range-checked.
    void Delete(std::int32_t i);

    void Clear() { Items_.clear(); }

    // Removes, in one pass, every point for which doomed(point) holds; the
    // remaining points keep their relative order. Returns how many went.
    template <class Pred> std::int32_t DeleteWhere(Pred doomed) {
        return static_cast<std::int32_t>(std::erase_if(Items_, doomed));
    }

    auto begin() const { return Items_.begin(); }
    auto end() const { return Items_.end(); }

    // The same points in the same order.
    friend bool operator==(const TPointList&, const TPointList&) = default;

private:
    std::vector<TPointClass> Items_;
};
