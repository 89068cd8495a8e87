#pragma once

// A picture for a document to open, made in memory: white, with strokes of
// other colours.

#include "calib/point.h"
#include "work/pixels.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

inline constexpr TRect kNoStroke{0, 0, -1, -1};

// A stroke of a picture: the pixels of a rectangle (borders included) in one colour.
struct TStroke {
    TRect Rect;
    std::uint32_t Argb; // 0xAARRGGBB
};

// width x height white pixels, then the strokes painted in order.
inline TPixels WhitePixels(std::int32_t width, std::int32_t height,
                           std::initializer_list<TStroke> strokes) {
    auto pixels = std::make_shared<std::vector<std::uint32_t>>(width * height, 0xFFFFFFFF);
    for (const TStroke& stroke : strokes)
        for (std::int32_t y = stroke.Rect.Top; y <= stroke.Rect.Bottom; ++y)
            for (std::int32_t x = stroke.Rect.Left; x <= stroke.Rect.Right; ++x)
                (*pixels)[static_cast<std::size_t>(y * width + x)] = stroke.Argb;
    TPixels p;
    p.View = {reinterpret_cast<const std::uint8_t*>(pixels->data()), width, height, width * 4};
    p.Owner = pixels;
    return p;
}

// width x height white pixels, those of stroke (borders included) in argb.
inline TPixels WhitePixels(std::int32_t width, std::int32_t height, TRect stroke = kNoStroke,
                           std::uint32_t argb = 0xFF000000) {
    return WhitePixels(width, height, {TStroke{stroke, argb}});
}
