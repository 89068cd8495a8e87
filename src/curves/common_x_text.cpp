// The table at common x as text: its cells, the CSV file and the clipboard.
#include "curves/common_x_text.h"

#include "calib/number_text.h"

namespace {

// Room for a typical cell and its mark, so that long tables do not
// reallocate at every row.
constexpr std::size_t kTypicalCellLength = 12;

void AppendCsvField(std::string& text, std::string_view field, char between) {
    if (field.find_first_of(std::string{between, '"', '\r', '\n'}) == std::string_view::npos) {
        text += field;
        return;
    }
    text += '"';
    for (char c : field) {
        if (c == '"')
            text += '"';
        text += c;
    }
    text += '"';
}

void AppendClipboardField(std::string& text, std::string_view field) {
    for (char c : field)
        text += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

// The header row, then one row per x, between before every cell but the
// first; rowStart before every row but the header, rowEnd after every row.
// appendName writes a curve's name into the header.
template <class AppendName>
std::string Rows(const TCommonXTable& table, char between, std::string_view decimals,
                 std::string_view rowStart, std::string_view rowEnd, AppendName appendName) {
    const std::size_t columns = table.Columns.size() + 1;
    std::string text;
    text.reserve(kTypicalCellLength * columns * (table.RowCount() + 1));
    text += kCommonXHeader;
    for (const TCommonXColumn& column : table.Columns) {
        text += between;
        appendName(text, column.Name);
    }
    text += rowEnd;
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        text += rowStart;
        text += FormatGeneral(table.X[r], decimals);
        for (std::size_t c = 0; c < table.Columns.size(); ++c) {
            text += between;
            if (const auto value = table.Value(r, c))
                text += FormatGeneral(*value, decimals);
        }
        text += rowEnd;
    }
    return text;
}

} // namespace

std::string CommonXCellText(const TCommonXTable& table, std::size_t row, std::size_t column,
                            std::string_view decimalSeparator) {
    if (column == 0)
        return FormatGeneral(table.X.at(row), decimalSeparator);
    const auto value = table.Value(row, column - 1);
    return value ? FormatGeneral(*value, decimalSeparator) : std::string();
}

std::string CommonXCsv(const TCommonXTable& table, TCsvMarks marks) {
    return Rows(table, marks.Between, marks.Decimals, "", "\n",
                [between = marks.Between](std::string& text, std::string_view name) {
                    AppendCsvField(text, name, between);
                });
}

std::string CommonXClipboardText(const TCommonXTable& table, std::string_view decimalSeparator) {
    return Rows(table, '\t', decimalSeparator, "\r", "", AppendClipboardField);
}
