// Medians and percentiles of distances to the truth, as the accuracy targets state them.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The q-quantile (0..1) by the nearest rank; 0 for no values.
inline double Quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}
