// TSharedBytes: bytes read once and shared, never changed, by whoever holds them.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// A picture's source bytes (a file, a PDF, a pasted picture as PNG) as the
// work keeps them. Whoever read them keeps them alive through the owner (the
// window hands in the buffer it read, the work file the one it decoded), so
// copies of a work share one buffer and no byte is copied to hand it over.
class TSharedBytes {
public:
    TSharedBytes() = default;
    TSharedBytes(std::shared_ptr<const void> owner, const char* data, std::size_t size)
        : owner_(std::move(owner)), data_(data), size_(size) {}

    const char* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    std::string_view View() const { return {data_, size_}; }

    // The same bytes, wherever they are kept.
    friend bool operator==(const TSharedBytes& a, const TSharedBytes& b) {
        return a.size_ == b.size_ &&
               (a.data_ == b.data_ || a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_) == 0);
    }

private:
    std::shared_ptr<const void> owner_;
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};
