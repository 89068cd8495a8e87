#pragma once

// A picture for a document to open, made in memory: white, with at most one
// stroke of another colour.

#include "calib/point.h"
#include "work/pixels.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

inline constexpr TRect kNoStroke{0, 0, -1, -1};

// width x height white pixels (0xAARRGGBB), those of stroke (borders
// included) in argb.
inline TPixels WhitePixels(std::int32_t width, std::int32_t height, TRect stroke = kNoStroke,
                           std::uint32_t argb = 0xFF000000) {
    auto pixels = std::make_shared<std::vector<std::uint32_t>>(width * height, 0xFFFFFFFF);
    for (std::int32_t y = stroke.Top; y <= stroke.Bottom; ++y)
        for (std::int32_t x = stroke.Left; x <= stroke.Right; ++x)
            (*pixels)[static_cast<std::size_t>(y * width + x)] = argb;
    TPixels p;
    p.View = {reinterpret_cast<const std::uint8_t*>(pixels->data()), width, height, width * 4};
    p.Owner = pixels;
    return p;
}
