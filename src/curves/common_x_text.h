// The table at common x as text: its cells, the CSV file and the clipboard.
#pragma once

#include "curves/common_x.h"

#include <cstddef>
#include <string>
#include <string_view>

// The marks of the two CSV kinds the result table is saved as: RFC 4180
// with a point as decimal separator, and semicolons between values with a
// comma as decimal separator, for spreadsheets of a comma locale.
struct TCsvMarks {
    char Between;
    std::string_view Decimals;
};
inline constexpr TCsvMarks kCommaCsvMarks{',', "."};
inline constexpr TCsvMarks kSemicolonCsvMarks{';', ","};

// The header of the x column.
inline constexpr std::string_view kCommonXHeader = "x";

// A cell as the grid shows it: column 0 is x, column c the curve c - 1; an
// empty cell is an empty text. Numbers in the general format.
std::string CommonXCellText(const TCommonXTable& table, std::size_t row, std::size_t column,
                            std::string_view decimalSeparator);

// The CSV file, UTF-8 without byte-order mark: a header row x and the
// curves' names (between quotes, quotes doubled, when a name holds the mark
// between values, a quote or a line end), then one row per x; LF after
// every row.
std::string CommonXCsv(const TCommonXTable& table, TCsvMarks marks);

// The clipboard text, as the result table's: tabs between the cells, the
// header row first and each further row after a lone CR, nothing after the
// last. A tab or line end in a name becomes a blank, keeping the columns.
std::string CommonXClipboardText(const TCommonXTable& table, std::string_view decimalSeparator);
