// The calibration proposed for charts drawn by real plotting programs (the
// corpus), at the size the window shows them, judged against their truth:
// right, none, or wrong. A wrong proposal is worse than none.
#include "corpus_chart.h"
#include "view_of.h"

#include "axisfind/calib_proposal.h"
#include "calib/axis_calib.h"
#include "ocr/tesseract_label_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The window's picture area: every picture is stretched into it.
constexpr int kAreaWidth = 1800;
constexpr int kAreaHeight = 950;
// How far, in area pixels, the proposed calibration may put a tick's value
// from the tick: a pixel (the references and the origin are whole pixels,
// each rounding moving a reading by up to half a pixel), and half a pixel
// of the chart as drawn, enlarged or reduced as the window shows it (both
// programs draw each tick on whole pixels, up to half a pixel from where its
// value lies, so no two ticks fix the others exactly).
constexpr double kMaxErrorPixels = 1.0;
constexpr double kDrawnTickSnap = 0.5;

TTesseractLabelReader& Reader() {
    static TTesseractLabelReader reader;
    return reader;
}

// Passes every reading on and keeps it, to show what a proposal rests on.
class TRecordingReader : public TLabelReader {
public:
    std::string Readings;
    TLabelText Read(const TPixelView& picture, TRect box) override {
        const TLabelText text = Reader().Read(picture, box);
        char line[96];
        std::snprintf(line, sizeof line, " '%s'(%.0f)", text.Text.c_str(), text.Confidence);
        Readings += line;
        return text;
    }
};

enum class EVerdict { Right, None, Wrong };

struct TJudgement {
    EVerdict Verdict = EVerdict::None;
    double WorstPixels = 0.0;
    std::string Why;
};

TCalibration CalibrationOf(const TCalibProposal& p, const TCalibChoices& choices) {
    TCalibration c;
    c.AxisX = {p.Origin, p.AxisPtX, p.X.RefPt1, p.X.RefPt2, p.X.RefVal1, p.X.RefVal2, false};
    c.AxisY = {p.Origin, p.AxisPtY, p.Y.RefPt1, p.Y.RefPt2, p.Y.RefVal1, p.Y.RefVal2, false};
    c.CalcScales(choices);
    return c;
}

// How far, in area pixels, the calibration puts value from the point
// (program coordinates: the centre of the top-left pixel at (0, 0)): the
// calibration is straight in the measure, so its slope at the nearest whole
// pixel carries it to the point exactly.
template <class ValueAt> double ErrorPixels(ValueAt valueAt, bool log, QPointF at, double value) {
    auto measure = [log](double v) { return log ? std::log10(v) : v; };
    const TPoint r{static_cast<std::int32_t>(std::lround(at.x())),
                   static_cast<std::int32_t>(std::lround(at.y()))};
    const double m0 = measure(valueAt(r));
    const double gx = measure(valueAt({r.X + 1, r.Y})) - m0;
    const double gy = measure(valueAt({r.X, r.Y + 1})) - m0;
    const double slope = std::hypot(gx, gy);
    const double predicted = m0 + gx * (at.x() - r.X) + gy * (at.y() - r.Y);
    const double error = std::fabs(measure(value) - predicted) / slope;
    return std::isfinite(error) ? error : 1e9;
}

// Each labelled tick, where it meets its axis and straight across the plot
// on its far side, against the calibration.
TJudgement Judge(const TCorpusChart& chart, const TStretched& stretched,
                 const std::optional<TCalibProposal>& p) {
    TJudgement j;
    if (!p)
        return j;
    j.Verdict = EVerdict::Wrong;
    j.WorstPixels = 0.0;
    const TScaleKind wantX = chart.X.Log ? TScaleKind::Logarithmic : TScaleKind::Linear;
    const TScaleKind wantY = chart.Y.Log ? TScaleKind::Logarithmic : TScaleKind::Linear;
    if (p->X.Scale != wantX || p->Y.Scale != wantY) {
        j.Why = "scale kind";
        return j;
    }
    const TCalibChoices choices{p->X.Scale, false, p->Y.Scale, false};
    TCalibration calib;
    try {
        calib = CalibrationOf(*p, choices);
    } catch (...) {
        j.Why = "no calibration";
        return j;
    }
    auto toProgram = [&](QPointF picture) { return stretched.ToArea(picture) - QPointF(0.5, 0.5); };
    const QRectF& box = chart.PlotBox;
    bool off = false;
    for (const bool isX : {true, false}) {
        const TCorpusAxis& axis = isX ? chart.X : chart.Y;
        const double allowed =
            kMaxErrorPixels + kDrawnTickSnap * (isX ? stretched.ScaleX : stretched.ScaleY);
        auto valueAt = [&](TPoint pt) {
            return isX ? calib.PixelToX(pt, choices) : calib.PixelToY(pt, choices);
        };
        for (const TCorpusTick& tick : axis.Ticks) {
            const QPointF drawn = chart.Untransformed(tick.At);
            const QPointF across =
                isX ? QPointF(drawn.x(),
                              std::fabs(drawn.y() - box.top()) > std::fabs(drawn.y() - box.bottom())
                                  ? box.top()
                                  : box.bottom())
                    : QPointF(std::fabs(drawn.x() - box.left()) > std::fabs(drawn.x() - box.right())
                                  ? box.left()
                                  : box.right(),
                              drawn.y());
            for (const QPointF& q : {tick.At, chart.Transformed(across)}) {
                const double error = ErrorPixels(valueAt, axis.Log, toProgram(q), tick.Value);
                j.WorstPixels = std::max(j.WorstPixels, error);
                off = off || error > allowed;
            }
        }
    }
    if (off) {
        j.Why = "ticks off";
        return j;
    }
    j.Verdict = EVerdict::Right;
    return j;
}

const char* Name(EVerdict v) {
    return v == EVerdict::Right ? "right" : v == EVerdict::None ? "none" : "WRONG";
}

struct TCounts {
    int Right = 0, None = 0, Wrong = 0;
};

} // namespace

TEST(CorpusProposalAccuracy, RealChartsAtTheWindowsSize) {
    ASSERT_TRUE(Reader().Ready());
    const QStringList names = CorpusNames();
    ASSERT_GE(names.size(), 15);
    std::map<std::string, TCounts> families;
    TCounts all;
    // Axes labelled 10^n: read as logarithmic, left without a proposal, or
    // proposed linear (read as 100, 101, 102: the fault this guards against).
    int powersLog = 0, powersNone = 0, powersLinear = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<TCorpusChart> chart = LoadCorpusChart(name);
        ASSERT_TRUE(chart);
        const TStretched stretched = StretchToArea(chart->Picture, kAreaWidth, kAreaHeight);
        TRecordingReader reader;
        const std::optional<TCalibProposal> p = ProposeCalibration(ViewOf(stretched.Area), reader);
        const TJudgement j = Judge(*chart, stretched, p);

        TCounts& family = families[chart->Family.toStdString()];
        (j.Verdict == EVerdict::Right  ? family.Right
         : j.Verdict == EVerdict::None ? family.None
                                       : family.Wrong)++;
        (j.Verdict == EVerdict::Right  ? all.Right
         : j.Verdict == EVerdict::None ? all.None
                                       : all.Wrong)++;
        for (const bool isX : {true, false}) {
            const TCorpusAxis& axis = isX ? chart->X : chart->Y;
            if (std::none_of(axis.Ticks.begin(), axis.Ticks.end(),
                             [](const TCorpusTick& t) { return t.Label.startsWith("10^"); }))
                continue;
            const TScaleKind read =
                isX ? (p ? p->X.Scale : TScaleKind::Linear) : (p ? p->Y.Scale : TScaleKind::Linear);
            (!p ? powersNone : read == TScaleKind::Logarithmic ? powersLog : powersLinear)++;
        }

        std::printf("%-20s %-28s %-5s", name.toStdString().c_str(),
                    chart->Family.toStdString().c_str(), Name(j.Verdict));
        if (p)
            std::printf(" worst %.2f px%s%s; X %g..%g%s, Y %g..%g%s", j.WorstPixels,
                        j.Why.empty() ? "" : ", ", j.Why.c_str(), p->X.RefVal1, p->X.RefVal2,
                        p->X.Scale == TScaleKind::Logarithmic ? " log" : "", p->Y.RefVal1,
                        p->Y.RefVal2, p->Y.Scale == TScaleKind::Logarithmic ? " log" : "");
        std::printf("\n");
        if (j.Verdict != EVerdict::Right)
            std::printf("   read:%s\n", reader.Readings.c_str());
        EXPECT_NE(j.Verdict, EVerdict::Wrong);
    }
    std::printf("\nper family (right / none / wrong):\n");
    for (const auto& [family, c] : families)
        std::printf("  %-28s %d / %d / %d\n", family.c_str(), c.Right, c.None, c.Wrong);
    std::printf("  %-28s %d / %d / %d of %lld\n", "all", all.Right, all.None, all.Wrong,
                static_cast<long long>(names.size()));
    std::printf("  axes labelled 10^n: %d read as logarithmic, %d without a proposal, %d linear\n",
                powersLog, powersNone, powersLinear);

    EXPECT_EQ(all.Wrong, 0);
    EXPECT_GE(all.Right * 10, 9 * static_cast<int>(names.size()));
    EXPECT_EQ(powersLinear, 0);
    EXPECT_GT(powersLog, 0);
}
