#include "calib/point_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

TPointList ListOf(const std::vector<std::pair<double, double>>& points) {
    TPointList list;
    for (const auto& [x, y] : points)
        list.AddXY(x, y);
    return list;
}

std::vector<double> Xs(const TPointList& list) {
    std::vector<double> out;
    for (const TPointClass& p : list)
        out.push_back(p.X);
    return out;
}

std::vector<double> Ys(const TPointList& list) {
    std::vector<double> out;
    for (const TPointClass& p : list)
        out.push_back(p.Y);
    return out;
}

} // namespace

// The first argument of AddXY is X; points keep the order of addition.
TEST(PointList, AddXYAppendsInOrder) {
    TPointList list;
    list.AddXY(3, 7);
    list.AddXY(3, 7);
    list.AddXY(-1, 0.5);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0).X, 3);
    EXPECT_EQ(list.Items(0).Y, 7);
    EXPECT_EQ(list[1].X, 3); // identical points may both be held
    EXPECT_EQ(list[2].Y, 0.5);
}

// The pixel point rounds each field to the nearest integer, halves to even.
TEST(PointList, PixelPointRoundsHalvesToEven) {
    struct Case {
        double x, y;
        TPoint expected;
    };
    const Case cases[] = {
        {2.5, 3.5, {2, 4}},   {-0.5, 1.5, {0, 2}},  {-1.5, 7, {-2, 7}},
        {12, -40, {12, -40}}, {0.49, 0.51, {0, 1}}, {305.5, 306.5, {306, 306}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TPointClass(c.x, c.y).TPoint(), c.expected) << c.x << ", " << c.y;
}

// SortX and SortY order ascending by their key; equal keys in any order.
TEST(PointList, SortsAscendingByKey) {
    TPointList byX = ListOf({{5, 1}, {2, 9}, {5, 0}, {-1, 4}});
    byX.SortX();
    EXPECT_EQ(Xs(byX), (std::vector<double>{-1, 2, 5, 5}));
    // The two X = 5 points carry their own Y along, whichever comes first.
    EXPECT_EQ(Ys(byX)[0], 4);
    EXPECT_EQ(Ys(byX)[1], 9);
    EXPECT_TRUE((Ys(byX)[2] == 1 && Ys(byX)[3] == 0) || (Ys(byX)[2] == 0 && Ys(byX)[3] == 1));

    TPointList byY = ListOf({{5, 1}, {2, 9}, {5, 0}, {-1, 4}});
    byY.SortY();
    EXPECT_EQ(Ys(byY), (std::vector<double>{0, 1, 4, 9}));
    EXPECT_EQ(Xs(byY), (std::vector<double>{5, 5, -1, 2}));
}

// Sorting an empty list or a single point leaves it as it was.
TEST(PointList, SortingTinyListsChangesNothing) {
    TPointList empty;
    empty.SortX();
    empty.SortY();
    EXPECT_EQ(empty.Count(), 0);
    TPointList one = ListOf({{4, 2}});
    one.SortX();
    one.SortY();
    ASSERT_EQ(one.Count(), 1);
    EXPECT_EQ(one[0].X, 4);
    EXPECT_EQ(one[0].Y, 2);
}

// A NaN key can neither crash the sort nor lose a point: NaN goes last.
TEST(PointList, SortWithNaNKeepsEveryPointAndPutsNaNLast) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TPointList list;
    for (int i = 0; i < 200; ++i)
        list.AddXY(i % 3 == 0 ? nan : 100 - i, i % 5 == 0 ? nan : i);
    list.SortX();
    ASSERT_EQ(list.Count(), 200);
    int firstNaN = list.Count();
    for (int i = 0; i < list.Count(); ++i)
        if (std::isnan(list[i].X)) {
            firstNaN = i;
            break;
        }
    for (int i = firstNaN; i < list.Count(); ++i)
        EXPECT_TRUE(std::isnan(list[i].X)) << i;
    for (int i = 1; i < firstNaN; ++i)
        EXPECT_LE(list[i - 1].X, list[i].X) << i;
    list.SortY();
    EXPECT_EQ(list.Count(), 200);
    EXPECT_TRUE(std::isnan(list[199].Y));
}

// Copy replaces the whole list by the source's points in order and shares
// nothing with the source afterwards.
TEST(PointList, CopyIsDeepAndReplacesEverything) {
    auto source = std::make_unique<TPointList>(ListOf({{1, 2}, {3, 4}, {5, 6}}));
    TPointList target;
    for (int i = 0; i < 10; ++i)
        target.AddXY(i, -i);
    target.Copy(*source);
    source->Delete(0);
    source->Clear();
    source.reset();
    EXPECT_EQ(Xs(target), (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(Ys(target), (std::vector<double>{2, 4, 6}));

    TPointList empty;
    target.Copy(empty);
    EXPECT_EQ(target.Count(), 0);

    TPointList self = ListOf({{7, 8}});
    self.Copy(self);
    EXPECT_EQ(Xs(self), std::vector<double>{7});
}

// Delete moves the later points down; indices outside 0..Count-1 are errors
// that change nothing.
TEST(PointList, DeleteAndItemsAreRangeChecked) {
    TPointList list = ListOf({{1, 1}, {2, 2}, {3, 3}});
    list.Delete(0);
    EXPECT_EQ(Xs(list), (std::vector<double>{2, 3}));

    struct Case {
        std::int32_t index;
        const char* text;
    };
    const Case cases[] = {{2, "List index out of bounds (2)"},
                          {-1, "List index out of bounds (-1)"},
                          {5, "List index out of bounds (5)"}};
    for (const Case& c : cases) {
        try {
            (void)list.Items(c.index);
            ADD_FAILURE() << "Items(" << c.index << ") did not throw";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_THROW(list.Delete(c.index), std::out_of_range);
        EXPECT_EQ(list.Count(), 2);
    }
}

// DeleteWhere removes every doomed point in one pass and keeps the order.
TEST(PointList, DeleteWhereKeepsOrderOfTheRest) {
    TPointList list = ListOf({{1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 0}});
    const std::int32_t removed = list.DeleteWhere([](const TPointClass& p) { return p.Y == 1; });
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(Xs(list), (std::vector<double>{1, 3, 5}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.AddXY(9, 9); // still usable after clearing
    EXPECT_EQ(list.Count(), 1);
}
