// Line and marker centres on the charts drawn by matplotlib and gnuplot
// (tests/accuracy/corpus), stretched onto picture areas as the window
// stretches them, measured against the charts' truth in their own pixels.
#include "colorscan/color_range.h"
#include "colorscan/scan_refine.h"
#include "corpus_chart.h"
#include "truth_stats.h"
#include "view_of.h"
#include "work/region.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using TPlace = TCorpusPlace;

// Every chart of the corpus, read once.
const std::vector<TCorpusChart>& Corpus() {
    static const std::vector<TCorpusChart> charts = [] {
        std::vector<TCorpusChart> all;
        for (const QString& name : CorpusNames())
            if (std::optional<TCorpusChart> chart = LoadCorpusChart(name))
                all.push_back(std::move(*chart));
        return all;
    }();
    return charts;
}

// The family a chart's figures are counted in; a JPEG apart from its family.
std::string FamilyOf(const TCorpusChart& chart) {
    std::string family = chart.Family.toStdString();
    if (chart.JpegQuality != 0)
        family += ", JPEG " + std::to_string(chart.JpegQuality);
    return family;
}

// A range as a user would choose it for one colour on white paper: the
// colour and darker by up to 40, and lighter by under a third of the way to
// white (the pale edges are left to the weights), so that no grey of the
// black text and axes falls in it.
TColorRange RangeAround(const QColor& c) {
    const auto lo = [](int v) { return static_cast<TColor>(std::max(0, v - 40)); };
    const auto hi = [](int v) { return static_cast<TColor>(v + (255 - v) * 3 / 10); };
    return TColorRange(lo(c.red()) | lo(c.green()) << 8 | lo(c.blue()) << 16,
                       hi(c.red()) | hi(c.green()) << 8 | hi(c.blue()) << 16, nullptr);
}

double DistanceToPolyline(const std::vector<TPlace>& line, double x, double y) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double ax = line[i - 1].X, ay = line[i - 1].Y;
        const double dx = line[i].X - ax, dy = line[i].Y - ay;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 > 0.0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
    }
    return best;
}

// The picture areas the charts are opened in: the window's usual one, and a
// smaller one that shrinks most of them.
const QSize kAreas[] = {{1800, 950}, {1300, 800}};

// A point farther than this from its curve is no point of it: a line sample
// of the key, a tick or text of the curve's colour.
constexpr double kOffTheCurve = 2.0;

struct TFigures {
    std::vector<double> Alone, Fine;
    int OffAlone = 0, OffFine = 0;

    void Add(const TFigures& other) {
        Alone.insert(Alone.end(), other.Alone.begin(), other.Alone.end());
        Fine.insert(Fine.end(), other.Fine.begin(), other.Fine.end());
        OffAlone += other.OffAlone;
        OffFine += other.OffFine;
    }
};

void PrintLine(const char* what, const std::string& name, const TFigures& f) {
    std::printf("[ %s ] %-42s alone n=%4zu median %.3f p95 %.3f (%d off) | on the original "
                "n=%4zu median %.3f p95 %.3f (%d off)\n",
                what, name.c_str(), f.Alone.size(), Quantile(f.Alone, 0.5), Quantile(f.Alone, 0.95),
                f.OffAlone, f.Fine.size(), Quantile(f.Fine, 0.5), Quantile(f.Fine, 0.95),
                f.OffFine);
}

// Measures every chart that has series of the kind (its Curves or Markers)
// on each picture area: measure(chart, picture, stretch, figures) scans the
// chart as the window shows it, stretched; the chart's figures are printed
// as what, and the figures of each family come back.
template <class Measure>
std::map<std::string, TFigures>
MeasureCorpus(const char* what, std::vector<TCorpusSeries> TCorpusChart::*series, Measure measure) {
    std::map<std::string, TFigures> families;
    for (const QSize area : kAreas)
        for (const TCorpusChart& chart : Corpus()) {
            if ((chart.*series).empty())
                continue;
            const TStretch stretch = StretchOf(TRegion{}, chart.Picture.width(),
                                               chart.Picture.height(), area.width(), area.height());
            const QImage picture =
                StretchedLikeTheProgram(chart.Picture, area.width(), area.height());
            TFigures figures;
            measure(chart, picture, stretch, figures);
            PrintLine(what,
                      chart.Name.toStdString() + " onto " + std::to_string(area.width()) + "x" +
                          std::to_string(area.height()),
                      figures);
            families[FamilyOf(chart)].Add(figures);
        }
    return families;
}

} // namespace

// Every curve of every chart scanned whole with line centres, on the
// stretched picture alone and weighed on the original; each point taken
// back to the chart's pixels and measured against its curve's polyline.
TEST(CorpusAccuracy, LineCentres) {
    ASSERT_FALSE(Corpus().empty());
    const auto families = MeasureCorpus(
        "corpus lines  ", &TCorpusChart::Curves,
        [](const TCorpusChart& chart, const QImage& picture, const TStretch& stretch,
           TFigures& figures) {
            const TRect whole{0, 0, picture.width() - 1, picture.height() - 1};
            for (const TCorpusSeries& curve : chart.Curves)
                for (const bool onOriginal : {false, true}) {
                    TPointList points;
                    ScanRectangle(ViewOf(picture), RangeAround(curve.Colour),
                                  TScanOptions{.LineCentres = true}, whole, points, 2, 2,
                                  onOriginal ? TOriginalPixels{ViewOf(chart.Picture), stretch}
                                             : TOriginalPixels{});
                    for (const TPointClass& p : points) {
                        const double d =
                            DistanceToPolyline(curve.Places, stretch.ToOriginalX(p.X) + 0.5,
                                               stretch.ToOriginalY(p.Y) + 0.5);
                        if (d > kOffTheCurve)
                            ++(onOriginal ? figures.OffFine : figures.OffAlone);
                        else
                            (onOriginal ? figures.Fine : figures.Alone).push_back(d);
                    }
                }
        });
    // In the charts' pixels, as close as on charts painted at the area's own
    // size; a JPEG's noise costs twice that.
    for (const auto& [family, figures] : families) {
        PrintLine("corpus family ", family, figures);
        const bool jpeg = family.find("JPEG") != std::string::npos;
        EXPECT_LE(Quantile(figures.Fine, 0.5), jpeg ? 0.06 : 0.03) << family;
        EXPECT_LE(Quantile(figures.Fine, 0.95), jpeg ? 0.2 : 0.10) << family;
        EXPECT_LE(figures.Alone.size(), figures.Fine.size() * 5 / 4) << family;
    }
}

// Every series of markers found with marker centres, each truth marker
// matched to the nearest point found.
TEST(CorpusAccuracy, MarkerCentres) {
    const auto families = MeasureCorpus(
        "corpus markers", &TCorpusChart::Markers,
        [](const TCorpusChart& chart, const QImage& picture, const TStretch& stretch,
           TFigures& figures) {
            const TRect whole{0, 0, picture.width() - 1, picture.height() - 1};
            for (const TCorpusSeries& series : chart.Markers)
                for (const bool onOriginal : {false, true}) {
                    TPointList found;
                    FindMarkerCentres(ViewOf(picture), RangeAround(series.Colour), whole, found, 4,
                                      onOriginal ? TOriginalPixels{ViewOf(chart.Picture), stretch}
                                                 : TOriginalPixels{});
                    for (const TPlace& truth : series.Places) {
                        double nearest = std::numeric_limits<double>::infinity();
                        for (const TPointClass& p : found)
                            nearest = std::min(
                                nearest, std::hypot(stretch.ToOriginalX(p.X) + 0.5 - truth.X,
                                                    stretch.ToOriginalY(p.Y) + 0.5 - truth.Y));
                        if (nearest > 0.5 * series.MarkerSize)
                            ++(onOriginal ? figures.OffFine : figures.OffAlone);
                        else
                            (onOriginal ? figures.Fine : figures.Alone).push_back(nearest);
                    }
                }
        });
    for (const auto& [family, figures] : families) {
        PrintLine("corpus family ", family, figures);
        EXPECT_EQ(figures.OffFine, 0) << family;
        EXPECT_LE(Quantile(figures.Fine, 0.5), 0.05) << family;
    }
}
