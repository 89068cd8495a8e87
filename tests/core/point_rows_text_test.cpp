// The rows of a table of points written in parts: put together in order they
// are the rows written one after another, whatever part a curve ends in.
#include "calib/number_text.h"
#include "calib/point_rows_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TPointList Points(int rows) {
    TPointList points;
    for (int r = 0; r < rows; ++r)
        points.AddXY(r * 0.125 - 7, -r / 3.0);
    return points;
}

// Every row written one after another, as the text says.
std::string OneByOne(const TPointList& points, const TPointRowsText& text) {
    std::string all;
    std::size_t curve = 0;
    for (std::int32_t r = 0; r < points.Count(); ++r) {
        all += text.RowStart;
        if (!text.CurveCells.empty()) {
            while (r >= text.CurveEnds[curve])
                ++curve;
            all += text.CurveCells[curve] + text.Between;
        }
        all += FormatGeneral(points[r].X, text.DecimalSeparator) + text.Between +
               FormatGeneral(points[r].Y, text.DecimalSeparator) + text.RowEnd;
    }
    return all;
}

std::string InParts(const TPointList& points, const TPointRowsText& text) {
    std::vector<std::string> parts(PointRowParts(points.Count()));
    WritePointRows(points, text, [&](std::size_t part, TRowBytes&& bytes) {
        parts[part] = std::string(bytes.View());
    });
    std::string all;
    for (const std::string& part : parts)
        all += part;
    return all;
}

} // namespace

TEST(WritePointRows, PartsPutTogetherAreTheRowsInOrder) {
    struct Case {
        int rows;
        std::vector<std::string> curves;
        std::vector<std::int32_t> ends;
    };
    const Case cases[] = {
        {0, {}, {}},
        {1, {}, {}},
        {70000, {}, {}},
        {3, {"a", "b"}, {1, 3}},
        // A curve ends in every part, one spans several, one is empty.
        {70000, {"\"a, b\"", "c", "vazia", "d"}, {5, 40000, 40000, 70000}},
    };
    for (const Case& c : cases) {
        const TPointList points = Points(c.rows);
        const TPointRowsText text{",", ";", "", "\r\n", c.curves, c.ends};
        EXPECT_EQ(InParts(points, text), OneByOne(points, text)) << c.rows;
        const TPointRowsText clipboard{".", "\t", "\r", "", c.curves, c.ends};
        EXPECT_EQ(InParts(points, clipboard), OneByOne(points, clipboard)) << c.rows;
    }
}

TEST(WritePointRows, SplitsOnlyTablesWorthAThread) {
    EXPECT_EQ(PointRowParts(0), 1u);
    EXPECT_EQ(PointRowParts(1000), 1u);
    EXPECT_GE(PointRowParts(1000000), 1u);
    EXPECT_LE(PointRowParts(1000000), 8u);
}
