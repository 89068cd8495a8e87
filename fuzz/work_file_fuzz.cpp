// Reading a work file: mutated saved works go through ReadWorkFile. Every
// input is either refused with a message or read into a work whose values
// are within their limits; a work read is saved again and reads back to the
// very same bytes. Never a crash, a hang or unbounded memory.
#include "fuzz_check.h"
#include "workfile/work_file.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)LooksLikeWorkFile(bytes);
    // Small limits, so that a lying size costs the search nothing.
    const TWorkFileLimits limits{1 << 20, 100000};
    TSavedWork saved;
    try {
        saved = ReadWorkFile(bytes, limits);
    } catch (const TWorkFileError& e) {
        FUZZ_CHECK(e.what()[0] != '\0');
        return 0;
    }
    FUZZ_CHECK(saved.Work.AreaWidth >= 1 && saved.Work.AreaWidth <= 20000);
    FUZZ_CHECK(saved.Work.AreaHeight >= 1 && saved.Work.AreaHeight <= 20000);
    const TRegion& r = saved.Work.Source.Region;
    FUZZ_CHECK(0.0 <= r.Left && r.Left < r.Right && r.Right <= 1.0);
    FUZZ_CHECK(0.0 <= r.Top && r.Top < r.Bottom && r.Bottom <= 1.0);
    FUZZ_CHECK(!saved.Work.SourceBytes.Empty());
    for (const TPointClass& p : saved.Work.PtsPixel)
        FUZZ_CHECK(std::isfinite(p.X) && std::isfinite(p.Y));

    const QByteArray again = WorkFileBytes(saved.Work);
    FUZZ_CHECK(LooksLikeWorkFile(again));
    const TSavedWork reread = ReadWorkFile(again, limits);
    FUZZ_CHECK(WorkFileBytes(reread.Work) == again);
    return 0;
}
