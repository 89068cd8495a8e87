#include "axisfind/calib_proposal.h"
#include "test_picture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Answers from a script: the text of each label box, keyed by its top-left corner.
class TScriptedReader : public TLabelReader {
public:
    std::map<std::pair<int, int>, std::string> Texts;
    double Confidence = 90.0;

    TLabelText Read(const TPixelView&, TRect box) override {
        const auto it = Texts.find({box.Left, box.Top});
        return it == Texts.end() ? TLabelText{} : TLabelText{it->second, Confidence};
    }
};

constexpr int kSpacing = 60;

// Axes as a search would find them: ticks every kSpacing pixels from the
// first, label boxes below the X ticks and left of the Y ticks, each label
// scripted ("" for a tick whose label reads as nothing).
struct TScriptedChart {
    TFoundAxes Axes;
    TScriptedReader Reader;
};

TScriptedChart MakeChart(TPointF origin, TFoundLine axisX, TFoundLine axisY, double firstX,
                         const std::vector<std::string>& labelsX, double firstY,
                         const std::vector<std::string>& labelsY) {
    TScriptedChart chart;
    chart.Axes = {axisX, axisY, origin, {}, {}};
    for (std::size_t k = 0; k < labelsX.size(); ++k) {
        const int x = static_cast<int>(firstX) + kSpacing * static_cast<int>(k);
        const int y = static_cast<int>(origin.Y);
        chart.Axes.TicksX.push_back({{double(x), origin.Y}, {x - 8, y + 10, x + 8, y + 20}});
        chart.Reader.Texts[{x - 8, y + 10}] = labelsX[k];
    }
    for (std::size_t k = 0; k < labelsY.size(); ++k) {
        const int x = static_cast<int>(origin.X);
        const int y = static_cast<int>(firstY) - kSpacing * static_cast<int>(k);
        chart.Axes.TicksY.push_back({{origin.X, double(y)}, {x - 40, y - 5, x - 10, y + 5}});
        chart.Reader.Texts[{x - 40, y - 5}] = labelsY[k];
    }
    return chart;
}

// Axes meeting at (100, 400): X to (700, 400), Y up to (100, 40).
TScriptedChart CornerChart(const std::vector<std::string>& labelsX,
                           const std::vector<std::string>& labelsY) {
    return MakeChart({100, 400}, {{100, 400}, {700, 400}}, {{100, 400}, {100, 40}}, 100, labelsX,
                     400, labelsY);
}

const std::vector<std::string> kZeroToTen = {"0", "1", "2", "3", "4", "5",
                                             "6", "7", "8", "9", "10"};
const std::vector<std::string> kZeroTo120 = {"0", "20", "40", "60", "80", "100", "120"};

std::optional<TCalibProposal> Propose(TScriptedChart& chart) {
    const TPixelView none{};
    return ProposeCalibration(none, chart.Axes, chart.Reader);
}

void ExpectAxis(const TProposedAxis& axis, TPoint ref1, double val1, TPoint ref2, double val2,
                TScaleKind scale) {
    EXPECT_EQ(axis.RefPt1, ref1);
    EXPECT_EQ(axis.RefVal1, val1);
    EXPECT_EQ(axis.RefPt2, ref2);
    EXPECT_EQ(axis.RefVal2, val2);
    EXPECT_EQ(axis.Scale, scale);
}

} // namespace

TEST(ProposeCalibration, TakesTheFarthestTicksOfLinearAxes) {
    TScriptedChart chart = CornerChart(kZeroToTen, kZeroTo120);
    const std::optional<TCalibProposal> p = Propose(chart);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Origin, (TPoint{100, 400}));
    EXPECT_EQ(p->AxisPtX, (TPoint{700, 400}));
    EXPECT_EQ(p->AxisPtY, (TPoint{100, 40}));
    ExpectAxis(p->X, {100, 400}, 0, {700, 400}, 10, TScaleKind::Linear);
    ExpectAxis(p->Y, {100, 400}, 0, {100, 40}, 120, TScaleKind::Linear);
}

TEST(ProposeCalibration, TellsALogarithmicAxisByItsEqualRatios) {
    TScriptedChart chart = CornerChart({"0.5", "1", "1.5", "2", "2.5", "3"},
                                       {"1", "10", "100", "1000", "1E4", "1e5", "1000000"});
    const std::optional<TCalibProposal> p = Propose(chart);
    ASSERT_TRUE(p);
    ExpectAxis(p->X, {100, 400}, 0.5, {400, 400}, 3, TScaleKind::Linear);
    ExpectAxis(p->Y, {100, 400}, 1, {100, 40}, 1e6, TScaleKind::Logarithmic);
}

// Crossing in the middle, each axis line reaches beyond the origin both
// ways; the far points lie towards the positive values, whichever end of
// the found line that is.
TEST(ProposeCalibration, PointsCrossingAxesTowardsTheirPositiveValues) {
    TScriptedChart chart =
        MakeChart({400, 300}, {{700, 300}, {100, 300}}, {{400, 60}, {400, 540}}, 100,
                  {"-5", "-4", "-3", "-2", "-1", "", "1", "2", "3", "4", "5"}, 420,
                  {"\xE2\x88\x92"
                   "2",
                   "\xE2\x88\x92"
                   "1",
                   "", "1", "2"});
    const std::optional<TCalibProposal> p = Propose(chart);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Origin, (TPoint{400, 300}));
    EXPECT_EQ(p->AxisPtX, (TPoint{700, 300}));
    EXPECT_EQ(p->AxisPtY, (TPoint{400, 60}));
    ExpectAxis(p->X, {700, 300}, 5, {100, 300}, -5, TScaleKind::Linear);
    ExpectAxis(p->Y, {400, 180}, 2, {400, 420}, -2, TScaleKind::Linear);
}

// A misread label is outvoted; when it is one of the ends, the farthest
// agreeing tick takes its place.
TEST(ProposeCalibration, LeavesOutMisreadLabels) {
    std::vector<std::string> labelsX = kZeroToTen;
    labelsX[3] = "8";
    labelsX[10] = "18";
    labelsX[6] = "6.";
    TScriptedChart chart = CornerChart(labelsX, kZeroTo120);
    const std::optional<TCalibProposal> p = Propose(chart);
    ASSERT_TRUE(p);
    ExpectAxis(p->X, {100, 400}, 0, {640, 400}, 9, TScaleKind::Linear);
}

TEST(ProposeCalibration, ProposesNothingWithoutClearAgreement) {
    struct Case {
        const char* why;
        std::vector<std::string> labelsX;
        double confidence = 90.0;
    };
    const Case cases[] = {
        {"two ticks read", {"0", "", "", "3", "", "", "", "", "", "", ""}},
        {"no line through the values", {"0", "5", "1", "7", "2", "9", "3", "4", "10", "6", "8"}},
        {"as many disagree as agree", {"0", "1", "2", "7", "11", "13"}},
        {"every 0 read as 8", {"8", "18", "28", "38", "48", "58"}},
        {"every 1 read as 7", {"7", "70", "700", "7000"}},
        {"the recogniser doubts them", kZeroToTen, 10.0},
        // Falling to the right: negative values whose minus signs went unread.
        {"values falling to the right", {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TScriptedChart chart = CornerChart(c.labelsX, kZeroTo120);
        chart.Reader.Confidence = c.confidence;
        EXPECT_FALSE(Propose(chart));
    }
}

// Powers of ten printed as 10 and a raised exponent: each part read on its
// own. Read whole, "10" and a raised "2" is "102", and 100, 101, 102, 103
// would make a linear axis.
TEST(ProposeCalibration, ReadsPowersOfTenAsABaseAndARaisedExponent) {
    TScriptedChart chart = CornerChart(kZeroToTen, {});
    TTestPicture pic(800, 500, 0x00FFFFFF);
    for (int k = 0; k < 4; ++k) {
        const int y = 400 - kSpacing * k;
        chart.Axes.TicksY.push_back({{100.0, double(y)}, {60, y - 5, 90, y + 5}});
        pic.Fill({62, y - 2, 63, y + 5}, 0x00000000); // 1
        pic.Fill({66, y - 2, 71, y + 5}, 0x00000000); // 0, as a block
        pic.Fill({74, y - 5, 77, y}, 0x00000000);     // the exponent
        chart.Reader.Texts[{60, y - 5}] = "10" + std::to_string(k);
        chart.Reader.Texts[{62, y - 2}] = "10";
        chart.Reader.Texts[{74, y - 5}] = std::to_string(k);
    }
    const std::optional<TCalibProposal> p =
        ProposeCalibration(pic.View(), chart.Axes, chart.Reader);
    ASSERT_TRUE(p);
    ExpectAxis(p->Y, {100, 400}, 1, {100, 220}, 1000, TScaleKind::Logarithmic);
}
