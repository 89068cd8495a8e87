// TSharedBytes: bytes read once and shared, never changed, by whoever holds them.
#pragma once

#include <cstddef>
#include <cstring>
#include <future>
#include <memory>
#include <string_view>

struct TComingBytes;

// A picture's source bytes (a file, a PDF, a pasted picture as PNG) as the
// work keeps them. Whoever read them keeps them alive through the owner (the
// window hands in the buffer it read, the work file the one it decoded), so
// copies of a work share one buffer and no byte is copied to hand them over.
//
// Bytes may also be still coming: made on another thread after the picture
// is shown (a pasted picture's PNG). Every read waits for them, and throws
// what their making threw, so nothing reads them half made.
class TSharedBytes {
public:
    TSharedBytes() = default;
    TSharedBytes(std::shared_ptr<const void> owner, const char* data, std::size_t size)
        : owner_(std::move(owner)), data_(data), size_(size) {}
    // The bytes coming has when it is ready.
    explicit TSharedBytes(std::shared_future<TSharedBytes> coming);

    const char* Data() const { return Made().data_; }
    std::size_t Size() const { return Made().size_; }
    bool Empty() const { return Size() == 0; }
    std::string_view View() const { return {Data(), Size()}; }

    // The same bytes, wherever they are kept. Copies of the same coming
    // bytes are the same without waiting for them.
    friend bool operator==(const TSharedBytes& a, const TSharedBytes& b) {
        if (a.coming_ && a.coming_ == b.coming_)
            return true;
        const TSharedBytes& x = a.Made();
        const TSharedBytes& y = b.Made();
        return x.size_ == y.size_ &&
               (x.data_ == y.data_ || x.size_ == 0 || std::memcmp(x.data_, y.data_, x.size_) == 0);
    }

private:
    // The bytes held: these, or the coming ones once made.
    const TSharedBytes& Made() const;

    std::shared_ptr<const void> owner_;
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    std::shared_ptr<const TComingBytes> coming_;
};

struct TComingBytes {
    std::shared_future<TSharedBytes> Bytes;
};

inline TSharedBytes::TSharedBytes(std::shared_future<TSharedBytes> coming)
    : coming_(std::make_shared<const TComingBytes>(TComingBytes{std::move(coming)})) {}

inline const TSharedBytes& TSharedBytes::Made() const {
    return coming_ ? coming_->Bytes.get().Made() : *this;
}
