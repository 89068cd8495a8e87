// The axes, ticks and label boxes found on painted charts, against what was painted.
#include "axis_chart.h"
#include "axisfind/axis_search.h"
#include "view_of.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// One painted chart and how it is tested: MakeAxisChart paints Layout and records where the ticks,
// labels and origin went, FindAxes searches the picture, and Measure compares the two for each
// axis. Name becomes part of the test's name.
struct TChartCase {
    const char* Name;
    TAxisChartLayout Layout;
    int JpegQuality = 0; // 0: as painted
};

double Distance(const TPointF& a, const QPointF& b) {
    return std::hypot(a.X - b.x(), a.Y - b.y());
}

// The edges are the first and last pixel of the box, both included, so half a pixel is allowed on
// each side: a box from 10 to 20 holds x from 9.5 to 20.5. A box with Left past Right stands for
// no label and holds nothing.
bool Contains(const TRect& box, const QPointF& p) {
    return box.Left <= box.Right && box.Left - 0.5 <= p.x() && p.x() <= box.Right + 0.5 &&
           box.Top - 0.5 <= p.y() && p.y() <= box.Bottom + 0.5;
}

// The box is normalised and lies inside the picture.
bool Inside(const TRect& box, const QImage& image) {
    return box.Left >= 0 && box.Top >= 0 && box.Left <= box.Right && box.Top <= box.Bottom &&
           box.Right < image.width() && box.Bottom < image.height();
}

// The figures of one axis, counted from both sides: TrueTicks and Matched go through the painted
// ticks and show what was missed, the others go through the found ticks and show what was
// misplaced or invented.
struct TAxisFigures {
    double WorstTick = 0.0; // px from the nearest true tick
    int TrueTicks = 0;      // away from the crossing
    int Matched = 0;        // of those, found within 1 px
    int Labelled = 0;       // found ticks whose true tick has a label
    int LabelsInside = 0;   // of those, boxes holding the label's centre
};

// Checks the found ticks of one axis against the painted ones.
void Measure(const std::vector<TFoundTick>& found, const std::vector<TAxisChartTick>& truth,
             const QPointF& origin, const QImage& image, TAxisFigures& figures) {
    for (const TAxisChartTick& t : truth) {
        // A painted tick within 4 px of the crossing need not be found. One that is found there
        // still goes through the second loop and must be as exact as the others.
        if (QLineF(t.At, origin).length() <= 4.0)
            continue;
        ++figures.TrueTicks;
        figures.Matched += std::any_of(found.begin(), found.end(), [&](const TFoundTick& f) {
            return Distance(f.At, t.At) <= 1.0;
        });
    }
    for (const TFoundTick& tick : found) {
        const TAxisChartTick* nearest = nullptr;
        for (const TAxisChartTick& t : truth)
            if (!nearest || Distance(tick.At, t.At) < Distance(tick.At, nearest->At))
                nearest = &t;
        // The pointer stays null only when no tick was painted on this axis. The assertion then
        // leaves Measure alone; the calling test goes on with the figures gathered so far.
        ASSERT_NE(nearest, nullptr);
        const double error = Distance(tick.At, nearest->At);
        figures.WorstTick = std::max(figures.WorstTick, error);
        EXPECT_LE(error, 1.0) << "tick at " << tick.At.X << ", " << tick.At.Y;
        if (nearest->Label.isEmpty())
            continue;
        ++figures.Labelled;
        const bool holds = Contains(tick.LabelBox, nearest->LabelCentre);
        figures.LabelsInside += holds;
        EXPECT_TRUE(holds) << "label " << nearest->Label.toStdString() << " box "
                           << tick.LabelBox.Left << "," << tick.LabelBox.Top << " - "
                           << tick.LabelBox.Right << "," << tick.LabelBox.Bottom;
        // An empty box has already failed the check above, so its size and place are not judged as
        // well.
        if (tick.LabelBox.Left <= tick.LabelBox.Right) {
            EXPECT_TRUE(Inside(tick.LabelBox, image));
            // No more than the label's ink and its antialiased rim.
            const QRectF bound = nearest->LabelBox.adjusted(-2, -2, 2, 2);
            EXPECT_TRUE(bound.contains(QPointF(tick.LabelBox.Left, tick.LabelBox.Top)) &&
                        bound.contains(QPointF(tick.LabelBox.Right, tick.LabelBox.Bottom)))
                << "label " << nearest->Label.toStdString() << " box too large";
        }
    }
}

// Starts from the default layout and lets the change alter it, so that a case names only what sets
// it apart. The parameter is auto so that each lambda can be passed as it is.
TAxisChartLayout Layout(auto change) {
    TAxisChartLayout layout;
    change(layout);
    return layout;
}

// Both ranges are symmetric about zero, so the middle of each axis is the value 0. Cases call this
// first and then set their own fields, which lets them override what it chose, as XStep is set
// after it below.
void Crossing(TAxisChartLayout& s) {
    s.CrossInMiddle = true;
    s.XMin = -5;
    s.XMax = 5;
    s.YMin = -50;
    s.YMax = 50;
    s.YStep = 10;
    s.TickSide = ETickSide::Across;
}

const TChartCase kCharts[] = {
    {"L", {}},
    {"L_grid_curve", Layout([](TAxisChartLayout& s) {
         s.Grid = true;
         s.Curve = true;
     })},
    {"L_serif_2px", Layout([](TAxisChartLayout& s) {
         s.FontFamily = "DejaVu Serif";
         s.FontPointSize = 12;
         s.AxisWidth = 2.0;
         s.TickLength = 8.0;
         s.LabelDecimals = 1;
         s.XStep = 2.0;
     })},
    {"crossing", Layout([](TAxisChartLayout& s) {
         Crossing(s);
         s.Curve = true;
     })},
    {"crossing_rotated", Layout([](TAxisChartLayout& s) {
         Crossing(s);
         s.Grid = true;
         s.RotationDegrees = -3.0;
     })},
    {"crossing_in_box", Layout([](TAxisChartLayout& s) {
         Crossing(s);
         s.Box = true;
     })},
    {"box_inside_grid", Layout([](TAxisChartLayout& s) {
         s.Box = true;
         s.Grid = true;
         s.Curve = true;
         s.TickSide = ETickSide::Inside;
         s.FontFamily = "DejaVu Sans Mono";
         s.FontPointSize = 9;
     })},
    {"log_y", Layout([](TAxisChartLayout& s) {
         s.LogY = true;
         s.YMin = 1.0;
         s.YMax = 10000.0;
         s.TickLength = 5.0;
     })},
    {"rotated_3", Layout([](TAxisChartLayout& s) {
         s.RotationDegrees = 3.0;
         s.Curve = true;
     })},
    {"rotated_minus_6", Layout([](TAxisChartLayout& s) {
         s.RotationDegrees = -6.0;
         s.Grid = true;
         s.MarginLeft = 110;
         s.MarginBottom = 90;
     })},
    {"box_rotated_3", Layout([](TAxisChartLayout& s) {
         s.Box = true;
         s.Grid = true;
         s.RotationDegrees = 3.0;
         s.AxisWidth = 2.0;
     })},
    {"jpeg_75", Layout([](TAxisChartLayout& s) {
         s.Grid = true;
         s.Curve = true;
     }),
     75},
    {"crossing_rotated_jpeg_75", Layout([](TAxisChartLayout& s) {
         Crossing(s);
         s.Curve = true;
         s.RotationDegrees = 3.0;
         s.FontFamily = "DejaVu Serif";
         // Steps of 2.5 give values such as -2.5, which need one decimal to be printed exactly.
         s.LabelDecimals = 1;
         s.XStep = 2.5;
     }),
     75},
    {"large", Layout([](TAxisChartLayout& s) {
         s.Width = 1800;
         s.Height = 950;
         s.MarginLeft = 150;
         s.MarginBottom = 110;
         s.MarginTop = 60;
         s.MarginRight = 60;
         s.FontPointSize = 16;
         s.AxisWidth = 2.0;
         s.TickLength = 8.0;
         s.Grid = true;
         s.Curve = true;
         s.XMax = 20;
     })},
};

class AxisSearchChart : public ::testing::TestWithParam<TChartCase> {};

TEST_P(AxisSearchChart, FindsOriginTicksAndLabels) {
    const TChartCase& c = GetParam();
    const TAxisChart chart = MakeAxisChart(c.Layout);
    // Only the searched picture goes through JPEG; the truth stays that of the painted chart, so
    // the same 1 px limits hold for both.
    const QImage image =
        c.JpegQuality > 0 ? RoundTripJpeg(chart.Image, c.JpegQuality) : chart.Image;

    const auto axes = FindAxes(ViewOf(image));
    // An assertion, not an expectation, because everything below reads the found axes.
    ASSERT_TRUE(axes.has_value());
    const double originError = Distance(axes->Origin, chart.Origin);
    EXPECT_LE(originError, 1.0);

    TAxisFigures x, y;
    Measure(axes->TicksX, chart.TicksX, chart.Origin, image, x);
    Measure(axes->TicksY, chart.TicksY, chart.Origin, image, y);
    // A fifth of the ticks may be missed: of 11 painted away from the crossing, 0.8 * 11 = 8.8, so
    // at least 9 must be found. Found ticks have no such allowance, as Measure expects each of
    // them within 1 px.
    EXPECT_GE(x.Matched, 0.8 * x.TrueTicks);
    EXPECT_GE(y.Matched, 0.8 * y.TrueTicks);
    // X ticks must come from left to right, with no two at the same x. Starting at 1 keeps i - 1
    // from wrapping round when the list is empty.
    for (std::size_t i = 1; i < axes->TicksX.size(); ++i)
        EXPECT_LT(axes->TicksX[i - 1].At.X, axes->TicksX[i].At.X);
    // Pixel y grows downwards, so a falling y means that the Y ticks come from the bottom of the
    // picture to the top.
    for (std::size_t i = 1; i < axes->TicksY.size(); ++i)
        EXPECT_GT(axes->TicksY[i - 1].At.Y, axes->TicksY[i].At.Y);

    // Printed for passing charts too, so that a slow loss of accuracy within the limits can be
    // seen.
    std::printf("[ figures  ] %-17s origin %.2f px; X ticks %d/%d worst %.2f px, labels %d/%d; "
                "Y ticks %d/%d worst %.2f px, labels %d/%d\n",
                c.Name, originError, x.Matched, x.TrueTicks, x.WorstTick, x.LabelsInside,
                x.Labelled, y.Matched, y.TrueTicks, y.WorstTick, y.LabelsInside, y.Labelled);
}

// GoogleTest takes only letters, digits and underscores in these names, and each must be unique,
// so a new case in kCharts needs such a Name.
INSTANTIATE_TEST_SUITE_P(Charts, AxisSearchChart, ::testing::ValuesIn(kCharts),
                         [](const auto& info) { return std::string(info.param.Name); });

// Smooth light and shade with grain: a photograph, no axes in it.
QImage PhotoLike() {
    QImage image(900, 600, QImage::Format_RGB32);
    // The fixed seed gives the same grain on each run of one build. Another standard library may
    // draw other numbers from it.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> grain(-40, 40);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The shade runs from 28 to 228. With grain of up to 40 either way a channel can leave
            // the byte range, for example 228 + 40 = 268, hence the clamp below.
            const double shade = 128 + 100 * std::sin(x / 130.0) * std::cos(y / 90.0);
            auto channel = [&](double scale) {
                return std::clamp(static_cast<int>(shade * scale) + grain(rng), 0, 255);
            };
            image.setPixel(x, y, qRgb(channel(1.0), channel(0.9), channel(0.7)));
        }
    return image;
}

QImage TextPage() {
    QImage image(900, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(QFont("DejaVu Serif", 12));
    // The baselines run from 40 to 40 + 22 * 24 = 568, so all 25 lines fit in the 600 rows. Their
    // common left edge and even spacing are the regular structure that must not pass for an axis
    // with ticks.
    for (int line = 0; line < 25; ++line)
        painter.drawText(40, 40 + 22 * line,
                         "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod "
                         "tempor incididunt ut labore.");
    return image;
}

TEST(AxisSearchNothing, OnPicturesWithoutAxes) {
    QImage blank(900, 600, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QImage photo = PhotoLike();
    const QImage text = TextPage();
    EXPECT_FALSE(FindAxes(ViewOf(blank)).has_value());
    EXPECT_FALSE(FindAxes(ViewOf(photo)).has_value());
    // JPEG codes a picture in blocks of 8 by 8 pixels, whose borders can show as faint straight
    // edges at even steps; these must not be taken for axes either.
    EXPECT_FALSE(FindAxes(ViewOf(RoundTripJpeg(photo, 75))).has_value());
    EXPECT_FALSE(FindAxes(ViewOf(text)).has_value());
}

} // namespace
