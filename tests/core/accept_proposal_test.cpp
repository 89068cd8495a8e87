// A calibration read off the picture and accepted: what the document stores, and a proposal that
// fails.
#include "work/work_document.h"

#include "calib/fp_errors.h"
#include "test_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TPixels BlankPicture() {
    return WhitePixels(640, 480);
}

class TRecordingView : public TWorkView {
public:
    std::vector<std::string> Calls;
    void ConditionChanging(TClickCondition) override { Calls.push_back("condition"); }
    void ChoicesChanged() override { Calls.push_back("choices"); }
    void OverlayChanged() override { Calls.push_back("redraw"); }
};

// Oblique axes, X linear from 0 at (100, 400) by 0.1 per pixel along the
// axis, Y logarithmic, 1 at (100, 350) and 1000 at (100, 50).
TCalibProposal ObliqueProposal() {
    TCalibProposal p;
    p.Origin = {100, 400};
    p.AxisPtX = {600, 390};
    p.AxisPtY = {110, 20};
    p.X = {{200, 398}, {500, 392}, 10, 40, TScaleKind::Linear};
    p.Y = {{101, 350}, {109, 50}, 1, 1000, TScaleKind::Logarithmic};
    return p;
}

} // namespace

TEST(AcceptProposal, StoresBothAxesAndPicksPoints) {
    TWorkDocument doc;
    TRecordingView view;
    doc.SetView(&view);
    doc.OpenPicture(BlankPicture(), BlankPicture(), "chart.png");
    view.Calls.clear();
    const TCalibProposal p = ObliqueProposal();
    doc.AcceptProposal(p);

    EXPECT_EQ(doc.ClickCond(), ckcPontos);
    EXPECT_EQ(doc.Calib().AxisX.Origin, p.Origin);
    EXPECT_EQ(doc.Calib().AxisY.Origin, p.Origin);
    EXPECT_EQ(doc.Calib().AxisX.AxisPt, p.AxisPtX);
    EXPECT_EQ(doc.Calib().AxisY.AxisPt, p.AxisPtY);
    EXPECT_FALSE(doc.Calib().AxisX.RefAtOrigin);
    EXPECT_FALSE(doc.Calib().AxisY.RefAtOrigin);
    EXPECT_EQ(doc.Choices().EscX, TScaleKind::Linear);
    EXPECT_EQ(doc.Choices().EscY, TScaleKind::Logarithmic);
    EXPECT_FALSE(doc.Choices().Cy0Sim);
    EXPECT_FALSE(doc.Choices().Cx0Sim);
    // The references read back their values, as after typing them.
    EXPECT_NEAR(doc.Calib().PixelToX(p.X.RefPt1, doc.Choices()), 10, 1e-9);
    EXPECT_NEAR(doc.Calib().PixelToX(p.X.RefPt2, doc.Choices()), 40, 1e-9);
    EXPECT_NEAR(doc.Calib().PixelToY(p.Y.RefPt1, doc.Choices()), 1, 1e-9);
    EXPECT_NEAR(doc.Calib().PixelToY(p.Y.RefPt2, doc.Choices()), 1000, 1e-6);
    ASSERT_FALSE(view.Calls.empty());
    EXPECT_EQ(view.Calls.front(), "choices"); // the selectors show the scales first
    EXPECT_EQ(view.Calls.back(), "redraw");
}

// Two references of one axis on the same tick cannot be fitted: the error
// ends the step and the calibration, selectors and condition stay.
TEST(AcceptProposal, ProposalThatCannotBeFittedChangesNothing) {
    TWorkDocument doc;
    doc.OpenPicture(BlankPicture(), BlankPicture(), "chart.png");
    const TCalibration before = doc.Calib();
    TCalibProposal p = ObliqueProposal();
    p.X.RefPt2 = p.X.RefPt1;
    EXPECT_THROW(doc.AcceptProposal(p), TZeroDivideError);
    EXPECT_EQ(doc.ClickCond(), ckcEixoX1);
    EXPECT_TRUE(doc.Choices().Cy0Sim);
    EXPECT_EQ(doc.Calib().AxisX.Origin, before.AxisX.Origin);
    EXPECT_TRUE(doc.Calib().AxisX.RefAtOrigin);
}

TEST(AcceptProposal, WithoutPictureDoesNothing) {
    TWorkDocument doc;
    doc.AcceptProposal(ObliqueProposal());
    EXPECT_EQ(doc.ClickCond(), ckcNone);
    EXPECT_EQ(doc.Calib().AxisX.Origin, (TPoint{}));
}
