// The rows of a table of points as text bytes, made in parts on several threads.
#pragma once

#include "calib/point_list.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// How a table's rows are written: each cell in the general number format
// (FormatGeneral), the cells of a row between Between, RowStart before each
// row and RowEnd after it. In a table of several curves each row starts with
// its curve's cell, as already encoded (quoted, say): curve c holds the rows
// before CurveEnds[c]. Every piece is bytes in the file's own encoding.
struct TPointRowsText {
    std::string DecimalSeparator;
    std::string Between;
    std::string RowStart;
    std::string RowEnd;
    std::vector<std::string> CurveCells; // empty for a table of one curve
    std::vector<std::int32_t> CurveEnds;
};

// How many parts WritePointRows splits rows into: one per processor, but no
// part under a few thousand rows, where a thread would cost more than it
// saves.
std::size_t PointRowParts(std::int32_t rows);

// The bytes of a part of the rows, owned.
struct TRowBytes {
    std::unique_ptr<char[]> Data;
    std::size_t Size = 0;
    std::string_view View() const { return {Data.get(), Size}; }
};

// Writes every row of points as text says, in PointRowParts(points.Count())
// parts of consecutive rows, each on a thread of its own (the last on the
// calling one). done(part, bytes) gets each part's bytes on the part's thread,
// to keep or to convert there; the caller puts the parts together in order.
// An exception in a part reaches the caller once every part has ended.
void WritePointRows(const TPointList& points, const TPointRowsText& text,
                    const std::function<void(std::size_t part, TRowBytes&& bytes)>& done);
