// Reading a work file: mutated saved works go through ReadWorkFile. Every
// input is either refused with a message naming the file or read into a work
// the program could have saved: values within their limits, finite numbers,
// points on the picture area, a calibration its steps leave; a work read is
// saved again and reads back to the very same bytes. Never a crash, a hang or
// unbounded memory.
#include "fuzz_check.h"
#include "work/calibration_fault.h"
#include "workfile/work_file.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)LooksLikeWorkFile(bytes);
    // Small limits, so that a lying size costs the search nothing.
    const TWorkFileLimits limits{1 << 20, 100000};
    const QString name = QStringLiteral("fuzz.mirelda");
    TSavedWork saved;
    try {
        saved = ReadWorkFile(bytes, name, limits);
    } catch (const TWorkFileError& e) {
        FUZZ_CHECK(std::strstr(e.what(), "\"fuzz.mirelda\"") != nullptr);
        return 0;
    }
    FUZZ_CHECK(saved.Work.AreaWidth >= 1 && saved.Work.AreaWidth <= 20000);
    FUZZ_CHECK(saved.Work.AreaHeight >= 1 && saved.Work.AreaHeight <= 20000);
    const TRegion& r = saved.Work.Source.Region;
    FUZZ_CHECK(0.0 <= r.Left && r.Left < r.Right && r.Right <= 1.0);
    FUZZ_CHECK(0.0 <= r.Top && r.Top < r.Bottom && r.Bottom <= 1.0);
    FUZZ_CHECK(!saved.Work.SourceBytes.Empty());
    FUZZ_CHECK(!saved.Work.Curves.empty());
    FUZZ_CHECK(saved.Work.ActiveCurve >= 0 &&
               saved.Work.ActiveCurve < static_cast<std::int32_t>(saved.Work.Curves.size()));
    for (const TCurve& curve : saved.Work.Curves)
        for (const TPointClass& p : curve.Points)
            FUZZ_CHECK(p.X >= 0 && p.X < saved.Work.AreaWidth && p.Y >= 0 &&
                       p.Y < saved.Work.AreaHeight);
    for (const TAxisCalib* axis : {&saved.Work.Calib.AxisX, &saved.Work.Calib.AxisY})
        for (double v : {axis->RefVal1, axis->RefVal2, axis->Slope, axis->Intercept})
            FUZZ_CHECK(std::isfinite(v));
    FUZZ_CHECK(CalibrationFault(saved.Work) == TCalibFault::None);

    const QByteArray again = WorkFileBytes(saved.Work);
    FUZZ_CHECK(LooksLikeWorkFile(again));
    const TSavedWork reread = ReadWorkFile(again, name, limits);
    FUZZ_CHECK(WorkFileBytes(reread.Work) == again);
    return 0;
}
