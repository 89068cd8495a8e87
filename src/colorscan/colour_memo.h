// What a colour is worth to a scan, worked out once per colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An antialiased chart holds a few thousand colours while a scan asks about
// millions of pixels: each colour's value is worked out once and kept in a
// direct-mapped table of 2^Bits entries (a colour meeting another in its slot
// is worked out again, which costs time, never a different answer).
template <class TValue, unsigned Bits> class TColourMemo {
public:
    TColourMemo() : entries_(std::size_t{1} << Bits) {}

    // The value of argb's colour (its alpha ignored): work(rgb) the first time.
    template <class Work> const TValue& Get(std::uint32_t argb, Work&& work) {
        const std::uint32_t key = (argb & 0xFFFFFFu) | 0x1000000u;
        TEntry& entry = entries_[(key * 2654435761u) >> (32 - Bits)];
        if (entry.Key != key) {
            entry.Key = key;
            entry.Value = work(argb & 0xFFFFFFu);
        }
        return entry.Value;
    }

private:
    struct TEntry {
        std::uint32_t Key = 0; // the colour with bit 24 set; 0 for an empty entry
        TValue Value{};
    };
    std::vector<TEntry> entries_;
};
