// The colour scan and erasing with random pictures, rectangles (also outside
// the picture), spacings and point lists: no access outside the picture, and
// the fast forms give exactly what the literal forms give.
#include "calib/point_list.h"
#include "colorscan/color_range.h"
#include "colorscan/rect_helpers.h"
#include "fuzz_check.h"
#include "literal_algorithms.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Reads the input front to back; zeros once it runs out.
class TBytes {
public:
    TBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    template <class T> T Take() {
        T value{};
        const std::size_t n = std::min(sizeof(T), size_ - at_);
        if (n > 0)
            std::memcpy(&value, data_ + at_, n);
        at_ += n;
        return value;
    }
    std::size_t Left() const { return size_ - at_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBytes in(data, size);
    const int width = 1 + in.Take<std::uint8_t>() % 64;
    const int height = 1 + in.Take<std::uint8_t>() % 64;
    // Few colours, so that ranges catch many pixels.
    const std::uint32_t palette[4] = {0xFFFFFFFF, 0xFF0000FF, 0xFF000000, in.Take<std::uint32_t>()};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (std::uint32_t& p : pixels)
        p = palette[in.Left() ? in.Take<std::uint8_t>() % 4 : 0];
    const TPixelView view{reinterpret_cast<const std::uint8_t*>(pixels.data()), width, height,
                          static_cast<std::ptrdiff_t>(width * sizeof(std::uint32_t))};

    const TColorRange range(in.Take<std::uint32_t>(), in.Take<std::uint32_t>(), nullptr);
    // Rectangles anywhere, mostly near the picture, sometimes at the int32 ends.
    auto coordinate = [&in](int extent) {
        const std::int16_t raw = in.Take<std::int16_t>();
        if (raw == INT16_MIN)
            return std::int32_t(INT32_MIN);
        if (raw == INT16_MAX)
            return std::int32_t(INT32_MAX);
        return std::int32_t(raw % (3 * extent));
    };
    const TRect rect{coordinate(width), coordinate(height), coordinate(width), coordinate(height)};
    const std::int32_t dX = in.Take<std::int8_t>();
    const std::int32_t dY = in.Take<std::int8_t>();

    TPointList before;
    const int existing = in.Take<std::uint8_t>() % 16;
    for (int i = 0; i < existing; ++i)
        before.AddXY(in.Take<std::int8_t>() + in.Take<std::uint8_t>() / 256.0,
                     in.Take<std::int8_t>() + in.Take<std::uint8_t>() / 256.0);

    auto [fast, slow] = literal::ScanBothWays(range, view, NormRect(rect), before, dX, dY);
    FUZZ_CHECK(literal::SameLists(fast, slow));
    for (const TPointClass& p : fast)
        FUZZ_CHECK(p.X >= -128 && p.Y >= -128 && p.X < 256 && p.Y < 256);

    const TRect eraseRect{coordinate(width), coordinate(height), coordinate(width),
                          coordinate(height)};
    const std::int32_t erasedFast = ErasePointsInRect(fast, eraseRect);
    const std::int32_t erasedSlow = literal::ErasePointsInRect(slow, eraseRect);
    FUZZ_CHECK(erasedFast == erasedSlow);
    FUZZ_CHECK(literal::SameLists(fast, slow));
    return 0;
}
