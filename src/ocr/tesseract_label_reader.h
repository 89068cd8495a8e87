// Reads tick labels with Tesseract, restricted to the characters of a number.
#pragma once

#include "axisfind/label_reader.h"

#include <memory>

// One engine, one thread, English data; created once and used for every
// label of a search. Not shared between threads.
class TTesseractLabelReader : public TLabelReader {
public:
    TTesseractLabelReader();
    ~TTesseractLabelReader() override;
    // False when the engine or its data could not be loaded; Read then gives nothing.
    bool Ready() const;
    TLabelText Read(const TPixelView& picture, TRect box) override;

private:
    struct TEngine;
    std::unique_ptr<TEngine> engine_;
};
