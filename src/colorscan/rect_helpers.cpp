// Rectangle helpers: normalising, containment, erasing the points inside.
#include "colorscan/rect_helpers.h"

#include "colorscan/near_box.h"

#include <algorithm>

TRect NormRect(TRect r) {
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
            std::max(r.Top, r.Bottom)};
}

TRect ClipToPicture(TRect r, std::int32_t width, std::int32_t height) {
    const TRect n = NormRect(r);
    return {std::max(n.Left, 0), std::max(n.Top, 0), std::min(n.Right, width - 1),
            std::min(n.Bottom, height - 1)};
}

bool PtInRectIncl(TPoint P, TRect r) {
    const TRect n = NormRect(r);
    return n.Left <= P.X && P.X <= n.Right && n.Top <= P.Y && P.Y <= n.Bottom;
}

bool HasPointNear(const TPointList& list, TPoint P, std::int32_t dX, std::int32_t dY) {
    if (list.Count() == 0)
        return false;
    // The box is formed in 64 bits: P.X + dX overflows an int32 for points
    // near the edge of the range or for very large spacings.
    const TNearBox box = TNearBox::Around(P, dX, dY);
    for (const TPointClass& item : list) {
        if (box.Contains(item.TPoint()))
            return true;
    }
    return false;
}

std::int32_t ErasePointsInRect(TPointList& list, TRect r) {
    const TRect n = NormRect(r);
    return list.DeleteWhere(
        [&n](const TPointClass& item) { return PtInRectIncl(item.TPoint(), n); });
}
