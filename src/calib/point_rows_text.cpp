// The rows of a table of points as text bytes, made in parts on several threads.
#include "calib/point_rows_text.h"

#include "calib/number_text.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Below this many rows in a part, starting a thread costs more than it saves.
constexpr std::int32_t kRowsPerPart = 16384;
constexpr std::size_t kMostParts = 8;

char* Append(char* out, std::string_view piece) {
    return std::copy(piece.begin(), piece.end(), out);
}

// The curve of row: the first whose end lies after it.
std::size_t CurveOf(const TPointRowsText& text, std::int32_t row) {
    return static_cast<std::size_t>(
        std::upper_bound(text.CurveEnds.begin(), text.CurveEnds.end(), row) -
        text.CurveEnds.begin());
}

// The most bytes any row of text takes.
std::size_t MostRowBytes(const TPointRowsText& text) {
    std::size_t curve = 0;
    for (const std::string& cell : text.CurveCells)
        curve = std::max(curve, cell.size() + text.Between.size());
    return text.RowStart.size() + curve + 2 * (kGeneralMaxChars + text.DecimalSeparator.size()) +
           text.Between.size() + text.RowEnd.size();
}

// Rows first..last-1, written into one buffer that no row can overflow; no
// byte is set twice, so a million rows cost only their own writing.
void WritePart(const TPointList& points, const TPointRowsText& text, std::int32_t first,
               std::int32_t last, std::size_t part,
               const std::function<void(std::size_t, TRowBytes&&)>& done) {
    const std::size_t room = MostRowBytes(text) * static_cast<std::size_t>(last - first);
    TRowBytes bytes{std::unique_ptr<char[]>(new char[room])};
    char* out = bytes.Data.get();
    const bool curves = !text.CurveCells.empty();
    std::size_t curve = curves ? CurveOf(text, first) : 0;
    for (std::int32_t r = first; r < last; ++r) {
        const TPointClass& point = points[r];
        out = Append(out, text.RowStart);
        if (curves) {
            while (curve + 1 < text.CurveCells.size() && r >= text.CurveEnds[curve])
                ++curve;
            out = Append(out, text.CurveCells[curve]);
            out = Append(out, text.Between);
        }
        out = WriteGeneral(out, point.X, text.DecimalSeparator);
        out = Append(out, text.Between);
        out = WriteGeneral(out, point.Y, text.DecimalSeparator);
        out = Append(out, text.RowEnd);
    }
    bytes.Size = static_cast<std::size_t>(out - bytes.Data.get());
    done(part, std::move(bytes));
}

} // namespace

std::size_t PointRowParts(std::int32_t rows) {
    const std::size_t processors =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostParts);
    const auto worth = static_cast<std::size_t>(std::max(rows / kRowsPerPart, 1));
    return std::min(processors, worth);
}

void WritePointRows(const TPointList& points, const TPointRowsText& text,
                    const std::function<void(std::size_t part, TRowBytes&& bytes)>& done) {
    const std::int32_t rows = points.Count();
    const std::size_t parts = PointRowParts(rows);
    const auto firstOf = [&](std::size_t part) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(rows) *
                                         static_cast<std::int64_t>(part) /
                                         static_cast<std::int64_t>(parts));
    };
    std::vector<std::exception_ptr> failures(parts);
    const auto run = [&](std::size_t part) {
        try {
            WritePart(points, text, firstOf(part), firstOf(part + 1), part, done);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t part = 0; part + 1 < parts; ++part) {
        try {
            threads.emplace_back(run, part);
        } catch (const std::system_error&) {
            run(part); // no thread to be had: the part is written here
        }
    }
    run(parts - 1);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}
